#include "core/records/SurvivalData.h"

#include <cmath>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

enum class RoundKind { Creep, Elite, Fighter };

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

float N(int round) { return static_cast<float>(round + 1); }

// A fallback opponent when a pool is empty: a roster fighter every install has.
constexpr int kFallbackOpponent = 6;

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
    if (kind != RoundKind::Fighter) return id;
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    const int player = hub ? static_cast<int>(hub->UserEmpty.characterIdSurvival) : -1;
    bool hasOther = false;
    for (int candidate : pool) hasOther = hasOther || candidate != player;
    if (!hasOther) {
        engine::Log::Warning("Survival: the fighter pool holds only the player's fighter; a mirror round");
        return id;
    }
    while (id == player) id = draw();
    return id;
}

float SurvivalData::GetATK(int round) const { return 35 + ByKind(round, 1.0f, 1.1f, 1.2f) * std::pow(N(round), 2.1f); }

float SurvivalData::GetHP(int round) const { return 350 + ByKind(round, 1, 4, 5) * std::pow(N(round), 2.2f); }

float SurvivalData::GetMP(int round) const {
    if (KindOf(round) == RoundKind::Fighter) return 350;
    return (round + 1) % 2 == 1 ? 200 : 270;
}

float SurvivalData::GetCrit(int round) const { return KindOf(round) == RoundKind::Fighter ? 45 : 35; }

float SurvivalData::GetTotalRewardGold(int round) const {
    float total = 0;
    for (int m = round + 1; m >= 1; --m)
        total += 300 + std::pow(static_cast<float>(m), 2.4f) * ByKind(m - 1, 1, 2.5f, 3.5f);
    return total;
}

float SurvivalData::GetTotalRewardGem(int round) const {
    float total = 0;
    for (int m = round + 1; m >= 1; --m) total += 1 + std::pow(static_cast<float>(m), 0.9f) * ByKind(m - 1, 1, 2, 3);
    return total;
}
