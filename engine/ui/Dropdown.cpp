/*
 * Keeps a chosen index into options and the caption that shows it. SetValue, SetValueWithoutNotify
 * and Select all go through Set, which updates the caption before it notifies, so listeners see
 * the new text.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Dropdown::Set(int value, bool notify) {
    if (options.empty()) {
        if (value != 0)
            Log::Error("Dropdown: \"" + gameObject->name + "\" has no options for value " + std::to_string(value));
        return;
    }
    const int last = static_cast<int>(options.size()) - 1;
    if (value < 0 || value > last) {
        Log::Error("Dropdown: value " + std::to_string(value) + " of \"" + gameObject->name + "\" is outside 0.." +
                   std::to_string(last) + "; clamped");
        // With three options, 7 becomes 2 and -1 becomes 0. If that is already the value, nothing
        // is notified.
        value = value < 0 ? 0 : last;
    }
    if (value == value_) return;
    value_ = value;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) options.push_back({text, {}});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Written directly, because Set leaves the value alone when there are no options.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    Text* caption = captionText.get();
    if (!caption) return;
    // options is public and may have shrunk under value_.
    const bool inRange = value_ >= 0 && value_ < static_cast<int>(options.size());
    caption->text = inRange ? options[static_cast<size_t>(value_)].text : std::string();
}

bool Dropdown::Select(int index) {
    // Unlike Set, a bad index is refused and not clamped. Picking the current option returns true
    // without an event.
    if (!IsUsable() || index < 0 || index >= static_cast<int>(options.size())) return false;
    SetValue(index);
    return true;
}

}  // namespace engine
