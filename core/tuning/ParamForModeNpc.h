#pragma once

#include "core/records/ModeNpc.h"
#include "core/tuning/DecisionData.h"
#include "engine/json/Record.h"

// The computer opponent's tuning for one difficulty. Times are seconds of game time,
// ranges world units.
struct ParamForModeNpc {
    ModeNpc modeNpc = ModeNpc::Easy;
    DecisionData decisionData;
    float rangeAttack = 0;        // the target is in range when closer than this
    float maxTimeMoveFollow = 0;  // each move lasts between half of its maximum and the maximum
    float maxTimeMoveDodge = 0;
    float maxTimeMoveFarAway = 0;
    float maxTimeThinking = 0;      // a pause lasts between half of this and this
    float maxTimePowerUp = 0;       // a charge is reconsidered after between half of this and this
    float rangeDangerShoot = 0;     // radius of the shot danger test
    float rangeDangerSkill = 0;     // radius of the skill danger test
    float rangeDangerComboAtk = 0;  // close-danger distance; half of it is the attack-box radius
    // Editor values the fight does not read.
    float startMana = 0;
    float percentCanNextShoot = 0;
    float percentCanNextUltimate = 0;
    float percenCanNextAnotherSkill = 0;
    float percentCanNextDef = 0;

    ENGINE_RECORD(modeNpc, decisionData, rangeAttack, maxTimeMoveFollow, maxTimeMoveDodge, maxTimeMoveFarAway,
                  maxTimeThinking, maxTimePowerUp, rangeDangerShoot, rangeDangerSkill, rangeDangerComboAtk, startMana,
                  percentCanNextShoot, percentCanNextUltimate, percenCanNextAnotherSkill, percentCanNextDef);
};
