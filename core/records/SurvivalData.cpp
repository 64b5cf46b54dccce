/*
 * Computes what a survival round holds: opponent, difficulty, stats, accumulated reward and the
 * buffs offered afterwards. KindOf turns the round number into a kind, and that kind picks the
 * pool, the difficulty and the formula factors, so a change there shifts them together. Opponents
 * and buffs are drawn at random, while stats and rewards depend on the round alone. The data hub
 * supplies the player's survival fighter and whether the fury is already owned.
 */
#include "core/records/SurvivalData.h"

#include <cmath>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

enum class RoundKind { Creep, Elite, Fighter };

// Rounds 0, 1 and 2 give remainders 1, 2 and 0: creep, elite, fighter. Adding 3 before the second
// modulo keeps the remainder from being negative, so round -2 gives 2 rather than -1.
RoundKind KindOf(int round) {
    switch (((round + 1) % 3 + 3) % 3) {
        case 1:
            return RoundKind::Creep;
        case 2:
            return RoundKind::Elite;
        default:
            return RoundKind::Fighter;
    }
}

// The three factors of a formula, by round kind.
float ByKind(int round, float creep, float elite, float fighter) {
    switch (KindOf(round)) {
        case RoundKind::Creep:
            return creep;
        case RoundKind::Elite:
            return elite;
        default:
            return fighter;
    }
}

// The formulas use the round counted from 1. Rounds below -1 would make this negative, and pow of
// a negative base with a fractional exponent is not a number.
float N(int round) { return static_cast<float>(round + 1); }

// A fallback opponent when a pool is empty: a roster fighter every install has.
constexpr int kFallbackOpponent = 6;

// The buff a roll of [0, 100) gives: 20 Power, 20 Vitality, 15 Brutality, 15 Energy,
// 15 Recovery and 10 LifeSteal in a hundred, each Huge for a second roll above 74, and
// the fury slot for the last 5.
constexpr int kFurySlot = 95;
constexpr int kHugeAbove = 74;
struct BuffBand {
    int below;
    EnumItemSkill small;
    EnumItemSkill huge;
};
// The limits must stay in ascending order because BandBuff takes the first band above the roll: 60
// passes 20, 40 and 55, then lands in the Energy band below 70.
constexpr BuffBand kBuffBands[] = {
    {20, EnumItemSkill::SmallPower, EnumItemSkill::HugePower},
    {40, EnumItemSkill::SmallVitality, EnumItemSkill::HugeVitality},
    {55, EnumItemSkill::SmallBrutality, EnumItemSkill::HugeBrutality},
    {70, EnumItemSkill::SmallEnergy, EnumItemSkill::HugeEnergy},
    {85, EnumItemSkill::SmallRecovery, EnumItemSkill::HugeRecovery},
    {kFurySlot, EnumItemSkill::SmallLifeSteal, EnumItemSkill::HugeLifeSteal},
};

EnumItemSkill BandBuff(int roll) {
    for (const BuffBand& band : kBuffBands) {
        // The second roll is made once the band is known; 75 to 99 give the huge form, 25 chances
        // in 100.
        if (roll < band.below) return engine::Random::Range(0, 100) > kHugeAbove ? band.huge : band.small;
    }
    return EnumItemSkill::SmallPower;
}

}  // namespace

ModeNpc SurvivalData::GetModeNpc(int round) const {
    switch (KindOf(round)) {
        case RoundKind::Creep:
            return ModeNpc::Normal;
        case RoundKind::Elite:
            return ModeNpc::Hard;
        default:
            return ModeNpc::Extreme;
    }
}

int SurvivalData::GetIdCharacterWithRound(int round) const {
    const RoundKind kind = KindOf(round);
    const std::vector<int>& pool =
        kind == RoundKind::Creep ? listRdCreep : (kind == RoundKind::Elite ? listRdElite : listRdCharacter);
    if (pool.empty()) {
        engine::Log::Error("Survival: round " + std::to_string(round) + " has an empty opponent pool; using fighter " +
                           std::to_string(kFallbackOpponent));
        return kFallbackOpponent;
    }
    const auto draw = [&pool] { return pool[engine::Random::Range(0, static_cast<int>(pool.size()))]; };
    int id = draw();
    // Creeps and elites may repeat the player's fighter; the redraw below is for fighter rounds.
    if (kind != RoundKind::Fighter) return id;
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    const int player = hub ? static_cast<int>(hub->UserEmpty.characterIdSurvival) : -1;
    bool hasOther = false;
    // This check must come before the redraw loop, which would never end if the pool held nothing
    // but the player's fighter.
    for (int candidate : pool) hasOther = hasOther || candidate != player;
    if (!hasOther) {
        engine::Log::Error("Survival: the fighter pool holds only the player's fighter; a mirror round");
        return id;
    }
    while (id == player) id = draw();
    return id;
}

// Round 0 gives 35 + 1.0 * 1 = 36; round 1, an elite, gives 35 + 1.1 * 2^2.1, about 39.7.
float SurvivalData::GetATK(int round) const { return 35 + ByKind(round, 1.0f, 1.1f, 1.2f) * std::pow(N(round), 2.1f); }

float SurvivalData::GetHP(int round) const { return 350 + ByKind(round, 1, 4, 5) * std::pow(N(round), 2.2f); }

float SurvivalData::GetMP(int round) const {
    if (KindOf(round) == RoundKind::Fighter) return 350;
    // Outside fighter rounds this follows odd and even, not the kind: creep round 0 has 200, but
    // creep round 3 has 270.
    return (round + 1) % 2 == 1 ? 200 : 270;
}

float SurvivalData::GetCrit(int round) const { return KindOf(round) == RoundKind::Fighter ? 45 : 35; }

float SurvivalData::GetTotalRewardGold(int round) const {
    float total = 0;
    // Here m counts from 1, so ByKind gets m - 1. Round 0 totals 301; round 1 adds 300 + 2.5 *
    // 2^2.4, for about 614.
    for (int m = round + 1; m >= 1; --m)
        total += 300 + std::pow(static_cast<float>(m), 2.4f) * ByKind(m - 1, 1, 2.5f, 3.5f);
    return total;
}

float SurvivalData::GetTotalRewardGem(int round) const {
    float total = 0;
    for (int m = round + 1; m >= 1; --m) total += 1 + std::pow(static_cast<float>(m), 0.9f) * ByKind(m - 1, 1, 2, 3);
    return total;
}

const ItemSkill* SurvivalData::GetItemWithID(EnumItemSkill kind) const {
    for (const ItemSkill& item : listItemSkill) {
        if (item.enumItemSkill == kind) return &item;
    }
    return nullptr;
}

std::vector<ItemSkill>& SurvivalData::GetListItemEndRound() {
    // The offer is rebuilt in place, so a reference kept from an earlier call shows the new buffs.
    listGetItemSkill.clear();
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    const bool ownsFury = hub && hub->UserEmpty.valueNumberTheFury != 0;
    bool furySlotSeen = false;
    for (int slot = 0; slot < 3; ++slot) {
        const int roll = engine::Random::Range(0, 100);
        EnumItemSkill kind = EnumItemSkill::SmallPower;
        if (roll < kFurySlot) {
            kind = BandBuff(roll);
        } else {
            // With no fury owned, rolls of 96 and 98 give the fury and then SmallPower; an owner
            // gets SmallPower for both.
            if (!furySlotSeen && !ownsFury) kind = EnumItemSkill::TheFury;
            furySlotSeen = true;
        }
        if (const ItemSkill* item = GetItemWithID(kind)) {
            listGetItemSkill.push_back(*item);
        } else {
            engine::Log::Error("Survival: no buff record of kind " + std::to_string(static_cast<int>(kind)) +
                               "; it is offered without its text and icon");
            // A missing record still fills its slot, which keeps the offer at three entries.
            listGetItemSkill.push_back(ItemSkill{kind, {}, {}});
        }
    }
    return listGetItemSkill;
}
