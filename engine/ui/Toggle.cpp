/*
 * Changes an on/off state under its group's rules: a tap passes the usability test, then the
 * observer, then Set, which settles the group's other toggles before announcing its own change.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiDriver.h"

namespace engine {

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    if (!on && GroupKeepsOn()) return;
    isOn_ = on;
    if (on) {
        if (ToggleGroup* g = group_.get()) g->TurnOthersOff(this, notify);
    }
    if (notify) onValueChanged.Invoke(isOn_);
}

bool Toggle::Click() {
    if (!IsUsable() || GroupKeepsOn()) return false;
    const UiDriver::ActionNote note(UiDriver::Action::Kind::Toggle, *gameObject);
    if (!note.admitted) return false;
    SetIsOn(!isOn_);
    return true;
}

bool Toggle::GroupKeepsOn() const {
    const ToggleGroup* g = group_.get();
    // With two toggles on at once either may go off; only the last one on is held.
    return isOn_ && g && !g->allowSwitchOff && !g->AnyOtherOn(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    // Leaving first keeps a repeat call with the same group from listing the toggle twice.
    if (ToggleGroup* old = group_.get()) old->Unregister(this);
    group_ = group;
    if (!group) return;
    group->Register(this);
    if (isOn_) group->TurnOthersOff(this, true);
}

}  // namespace engine
