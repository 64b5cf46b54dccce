#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {

class Toggle;

// At most one of its toggles is on; without allowSwitchOff the one that is on stays on
// until another is turned on.
class ToggleGroup : public Component {
public:
    ToggleGroup() { SetReceivesFrames(false); }

    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    // The toggles that are on (one at most, unless states were set around the group).
    std::vector<Toggle*> ActiveToggles() const;

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(const Toggle* toggle);
    void TurnOthersOff(const Toggle* keep, bool notify);
    bool AnyOtherOn(const Toggle* toggle) const;

    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
