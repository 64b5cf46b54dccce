#pragma once

#include <vector>

#include "engine/json/Record.h"

// Tuning shared by every fighter. Positions are world units, times seconds, energy in the
// fighters' energy points.
struct CharacterGeneralData {
    // The arena: the rectangle fighters stay in.
    float topBound = 0;
    float bottomBound = 0;
    float leftBound = 0;
    float rightBound = 0;
    float speedMove = 0;             // per fixed step: the walking velocity is speedMove x 0.02 units a second
    float speedRotate = 0;           // rate (per second) of the return to the resting angle
    float speedKnockBack = 0;        // slide speed of a knock-back, units a second
    float speedPushBack = 0;         // slide speed of a push, units a second
    float maxRangeCombo = 0;         // longest lunge of a combo hit
    float timeMoveInCombo = 0;       // duration of that lunge
    float timeFreezeeKnockBack = 0;  // stun of a knock-back and of a plain hit
    float timeFreezeePush = 0;       // unused: a push stuns for timeFreezeeLock
    float timeFreezeeLock = 0;       // stun of a push and of a locking hit
    float timeTuLuc = 0;             // unused: each kit has its own charge times
    float timeTuLuc2 = 0;
    float consumerMpShoot = 0;  // one normal shot, times the shot counter
    float consumerMpUltimate = 0;
    float consumerMpAnotherSkill = 0;
    float consumerMpDash = 0;
    // Damage in percent of attack by damage index: 0 to 4 the combo hits, 5 the normal shot,
    // 6 the ultimate, 7 the other skill.
    std::vector<float> listDmgVariable;

    ENGINE_RECORD(topBound, bottomBound, leftBound, rightBound, speedMove, speedRotate, speedKnockBack, speedPushBack,
                  maxRangeCombo, timeMoveInCombo, timeFreezeeKnockBack, timeFreezeePush, timeFreezeeLock, timeTuLuc,
                  timeTuLuc2, consumerMpShoot, consumerMpUltimate, consumerMpAnotherSkill, consumerMpDash,
                  listDmgVariable);
};
