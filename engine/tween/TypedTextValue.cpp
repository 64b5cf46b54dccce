/*
 * Precomputes in cuts_ the byte length that shows each number of characters, then maps eased
 * progress to one of those lengths. The constructor does all the parsing, so Apply only picks a
 * prefix and hands it to the setter when the count changes.
 */
#include "engine/tween/TypedTextValue.h"

#include <cmath>
#include <utility>

namespace engine {

TypedTextValue::TypedTextValue(std::function<void(const std::string&)> setter, std::string text, bool richText)
    : setter_(std::move(setter)), text_(std::move(text)) {
    cuts_.push_back(0);
    size_t i = 0;
    while (i < text_.size()) {
        if (richText && text_[i] == '<') {
            const size_t close = text_.find('>', i);
            if (close != std::string::npos) {
                i = close + 1;
                // A tag joins the cut of the character before it, while leading tags leave cut 0
                // empty: a 3-byte tag, "hi" and a 4-byte tag give cuts 0, 4, 9.
                if (cuts_.size() > 1) cuts_.back() = i;
                continue;
            }
        }
        ++i;
        while (i < text_.size() && (static_cast<unsigned char>(text_[i]) & 0xC0) == 0x80) ++i;
        cuts_.push_back(i);
    }
    // A text of tags alone still ends whole.
    cuts_.back() = text_.size();
}

void TypedTextValue::Startup(bool /*from*/) { started_ = false; }

void TypedTextValue::Apply(float eased) {
    const size_t count = cuts_.size() - 1;
    const float scaled = std::floor(eased * static_cast<float>(count));
    // Clamped before the cast, since eases may overshoot and size_t cannot hold a negative value:
    // with 5 characters, 0.5 shows 2 and 1.1 shows 5.
    const size_t shown = scaled <= 0 ? 0 : (scaled >= static_cast<float>(count) ? count : static_cast<size_t>(scaled));
    if (started_ && shown == shown_) return;
    started_ = true;
    shown_ = shown;
    setter_(text_.substr(0, cuts_[shown]));
}

}  // namespace engine
