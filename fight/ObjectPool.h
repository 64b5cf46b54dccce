#pragma once

#include <string>

#include "engine/json/Record.h"
#include "fight/EffectEnum.h"

// One entry of the effect pool table.
struct ObjectPool {
    EffectEnum tag = EffectEnum::HitAtkFx;
    int amountToPool = 0;      // copies made by each fill of the member
    std::string objectToPool;  // key of the template the copies are made from
    // The member may grow by one copy whenever a request finds its oldest copy still in use.
    bool shouldExpand = false;

    ENGINE_RECORD(tag, amountToPool, objectToPool, shouldExpand);
};
