#pragma once

#include "core/records/CharacterID.h"
#include "core/records/TranformState.h"
#include "core/records/UnlockType.h"
#include "engine/json/Record.h"

// One fighter's collection record (the "Collection" and "CustomData" arrays).
struct ElementDataCharacter {
    CharacterID name = CharacterID::None;
    // Templates, stats and pooled effects are taken by the normal form's id.
    CharacterID normalFormName = CharacterID::None;
    TranformState tranformState = TranformState::CanNotTranform;
    UnlockType unlockType = UnlockType::None;
    // A price, or the number of ads or spins needed, by unlockType.
    float valueUnlock = 0;
    float numberWatchedAds = 0;
    float numberUsedSpin = 0;
    bool isUsedTrial = false;

    ENGINE_RECORD(name, normalFormName, tranformState, unlockType, valueUnlock, numberWatchedAds, numberUsedSpin,
                  isUsedTrial);
};
