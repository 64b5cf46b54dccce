/*
 * Keeps the list of toggles that joined and switches off the rivals of one just turned on; Toggle
 * drives it through Register, Unregister and TurnOthersOff.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& toggle : toggles_) {
        if (toggle && toggle->isOn()) on.push_back(toggle.get());
    }
    return on;
}

void ToggleGroup::Register(Toggle* toggle) {
    // Empty references are swept only on joining or leaving, so the methods that walk the list
    // must still skip them.
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    toggles_.emplace_back(toggle);
}

void ToggleGroup::Unregister(const Toggle* toggle) {
    std::erase_if(toggles_, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::TurnOthersOff(const Toggle* keep, bool notify) {
    // A listener may regroup toggles, so walk a copy.
    const std::vector<Ref<Toggle>> members = toggles_;
    for (const Ref<Toggle>& toggle : members) {
        if (!toggle || toggle.get() == keep || !toggle->isOn()) continue;
        // Written directly rather than through Set, so the group's refusal to switch off is not
        // consulted. The state changes before the listeners run, so they already read it as off.
        toggle->isOn_ = false;
        if (notify) toggle->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyOtherOn(const Toggle* toggle) const {
    return std::any_of(toggles_.begin(), toggles_.end(),
                       [toggle](const Ref<Toggle>& t) { return t && t.get() != toggle && t->isOn(); });
}

}  // namespace engine
