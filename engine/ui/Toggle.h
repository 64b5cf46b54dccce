#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ToggleGroup;

// An on/off switch. onValueChanged runs on every change, on and off, with the new state.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Runs onValueChanged when the state changes. In a group, turning on turns the
    // others off; a group that allows no switch-off keeps its last toggle on.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    // A player's tap: flips the state. False when the toggle is not usable or its group keeps it on.
    bool Click();
    // True when this toggle is on and its group would refuse to turn it off.
    bool GroupKeepsOn() const;

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
