#pragma once

#include <vector>

#include "core/records/ItemSkill.h"
#include "core/records/ModeNpc.h"
#include "engine/json/Record.h"

// Survival's rules asset: the opponent pools by round kind and the buffs.
struct SurvivalData {
    std::vector<int> listRdCreep;
    std::vector<int> listRdElite;
    std::vector<int> listRdCharacter;
    std::vector<ItemSkill> listItemSkill;     // one per buff kind
    std::vector<ItemSkill> listGetItemSkill;  // the three on offer now

    ENGINE_RECORD(listRdCreep, listRdElite, listRdCharacter, listItemSkill, listGetItemSkill);

    // Rounds count from 0 and come in threes: a creep, an elite, then a roster fighter.
    ModeNpc GetModeNpc(int round) const;
    // A random opponent of the round's pool; a roster fighter differs from the player's
    // survival fighter whenever the pool holds another.
    int GetIdCharacterWithRound(int round) const;
    float GetATK(int round) const;
    float GetHP(int round) const;
    float GetMP(int round) const;
    float GetCrit(int round) const;
    // What beating the opponents of rounds 0 to round earns; 0 below round 0.
    float GetTotalRewardGold(int round) const;
    float GetTotalRewardGem(int round) const;

    // The first buff record of the kind; null when the asset has none.
    const ItemSkill* GetItemWithID(EnumItemSkill kind) const;
    // Draws a new offer of three buffs into listGetItemSkill and returns it. The fury comes
    // at most once, and only to a player who has none.
    std::vector<ItemSkill>& GetListItemEndRound();
    // The offer's video was watched: every buff on offer acts on the player's fighter, in
    // order, and the offer closes. Defined with the survival mode, whose fight it changes.
    void WatchedVideo();
};
