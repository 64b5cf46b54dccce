#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/tween/TweenValue.h"

namespace engine {

// Types a text: shows the first characters of the given string, more of them as the
// tween goes on. Characters are UTF-8 code points; with rich text on, a tag such as
// <color=red> counts as no character and is never cut in half.
class TypedTextValue : public TweenValue {
public:
    TypedTextValue(std::function<void(const std::string&)> setter, std::string text, bool richText);

    // Typing always starts from an empty text; From changes nothing here.
    void Startup(bool from) override;
    void Apply(float eased) override;

private:
    std::function<void(const std::string&)> setter_;
    std::string text_;
    // cuts_[k]: how many bytes show k characters (and the tags that follow the k-th).
    std::vector<size_t> cuts_;
    size_t shown_ = 0;
    bool started_ = false;
};

}  // namespace engine
