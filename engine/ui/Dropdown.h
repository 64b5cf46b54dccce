#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

struct DropdownOption {
    std::string text;
    std::string image;  // sprite name, may be empty
};

// A choice among options. Setting the value from code runs onValueChanged when the
// value changes, as a player's pick does; the game relies on that to refresh what
// depends on the choice. SetValueWithoutNotify changes it silently.
class Dropdown : public Selectable {
public:
    std::vector<DropdownOption> options;
    // The label showing the chosen option; may be unset.
    Ref<Text> captionText;
    UiEvent<int> onValueChanged;

    int value() const { return value_; }
    // A value outside the options is logged and clamped to them; without options the value stays 0.
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }

    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();  // the value goes back to 0, silently
    // Shows the chosen option's text in captionText (empty when it is out of range).
    void RefreshShownValue();

    // A player's pick from the open list. False when the drop-down is not usable or
    // index is not an option.
    bool Select(int index);

private:
    void Set(int value, bool notify);

    int value_ = 0;
};

}  // namespace engine
