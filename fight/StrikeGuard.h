#pragma once

#include "engine/core/Object.h"

class BaseController;

// Lets a hit box or a projectile strike each fighter once per swing or launch, and none once
// a clash with an opposing skill has cancelled it. A fighter meets it with both its trigger
// capsule and its solid box, so without the guard each of them would strike.
class StrikeGuard {
public:
    // A new swing or launch: the fighter struck before may be struck again.
    void Arm() {
        struck_.reset();
        cancelled_ = false;
    }
    // A clash: nothing is struck from now until the next launch.
    void Cancel() { cancelled_ = true; }
    bool cancelled() const { return cancelled_; }
    // True when this contact with the fighter may strike, and from then on false for it.
    bool Admit(BaseController* fighter) {
        if (cancelled_ || (fighter && struck_.get() == fighter)) return false;
        struck_ = fighter;
        return true;
    }

private:
    engine::Ref<BaseController> struck_;
    bool cancelled_ = false;
};
