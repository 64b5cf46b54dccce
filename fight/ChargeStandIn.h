#pragma once

#include <string>

#include "engine/core/Routine.h"

class BaseController;

// The one thing only a fighter kit does for the state graph: at a charge state's entry it
// sets the skill's parameter to 0 (charging) and after 1 s of real time to 2 (release).
// Used by the stand-in kits until the roster's fighter kits replace them.
class ChargeStandIn {
public:
    static void Begin(BaseController& fighter, const std::string& parameter);

private:
    static engine::Routine IeRelease(BaseController* fighter, std::string parameter);
};
