#pragma once

#include <vector>

#include "fight/BaseController.h"

// A fighter that only records the hits it takes, also into journal when set, which outlives
// the fighter.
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
    std::vector<Hit>* journal = nullptr;

    void OnUpdate() override {}
    void GetHit(float dmg, bool isKnockBack, bool isPush, float timeLoopHit, bool isHitByCombo) override {
        hits.push_back({dmg, isKnockBack, isPush, timeLoopHit, isHitByCombo});
        if (journal) journal->push_back(hits.back());
    }
};
