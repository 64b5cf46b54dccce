#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/i18n/LocalizationManager.h"

namespace engine {

// The named parameters ("value", "name", "iconResource") of the localised text on the
// same object; the Localize there fills them into its term's text.
class LocalizationParamsManager : public Component {
public:
    LocalizationParamsManager() { SetReceivesFrames(false); }

    // With localize, the object's text is redrawn at once.
    void SetParameterValue(const std::string& name, const std::string& value, bool localize = true);
    // Empty when the parameter was never set.
    std::string GetParameterValue(const std::string& name) const;
    const LocalizationManager::Parameters& parameters() const { return parameters_; }

private:
    LocalizationManager::Parameters parameters_;
};

}  // namespace engine
