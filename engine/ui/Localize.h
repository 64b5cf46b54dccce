#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {

// Shows a localisation term in the Text of its object, with the parameters of a
// LocalizationParamsManager on the same object. The text is redrawn when the term is
// set, when a parameter is set, when the object is enabled and when the language
// changes while it is enabled. An empty term leaves the text alone.
class Localize : public Component {
public:
    Localize() { SetReceivesFrames(false); }

    const std::string& Term() const { return term_; }
    void SetTerm(const std::string& term);
    // Redraws the text now.
    void OnLocalize();

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string term_;
    int languageListener_ = 0;
    bool reportedNoText_ = false;
};

}  // namespace engine
