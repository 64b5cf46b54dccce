#pragma once

#include <vector>

#include "fight/BaseController.h"

// A fighter that only records the hits it takes.
class HitRecorder : public BaseController {
public:
    struct Hit {
        float dmg;
        bool isKnockBack;
        bool isPush;
        float timeLoopHit;
        bool isHitByCombo;
        bool operator==(const Hit&) const = default;
    };

    std::vector<Hit> hits;

    void OnUpdate() override {}
    void GetHit(float dmg, bool isKnockBack, bool isPush, float timeLoopHit, bool isHitByCombo) override {
        hits.push_back({dmg, isKnockBack, isPush, timeLoopHit, isHitByCombo});
    }
};
