#include "online/pvp/OpponentLevel.h"

#include <algorithm>
#include <string>

#include "core/records/DataPVPOnline.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace OpponentLevel {

int Clamped(int level) { return std::clamp(level, kLowest, kHighest); }

Band BandFor(int level, double winRate, bool lastWon) {
    const int ai = Clamped(level);
    // Every upper bound is capped, so that no draw leaves 0 to 11 (the band of a won match
    // at a low rate, too: its bound is one past the highest level).
    const auto capped = [](int hi) { return std::min(kHighest, hi); };
    if (winRate <= 50) {
        return lastWon ? Band{Clamped(ai - 1), std::min(kHighest + 1, ai + 2)} : Band{Clamped(ai - 2), capped(ai)};
    }
    if (winRate <= 65) {
        return lastWon ? Band{Clamped(ai + 1), capped(ai + 3)} : Band{Clamped(ai - 1), capped(ai + 2)};
    }
    return lastWon ? Band{Clamped(ai + 2), capped(ai + 5)} : Band{Clamped(ai - 1), capped(ai + 3)};
}

}  // namespace OpponentLevel

void DataPVPOnline::GetAI() {
    if (totalNumFight <= 0) {
        currentAI = OpponentLevel::kLowest;
    } else {
        const double rate = static_cast<double>(totalNumWin) * 100.0 / static_cast<double>(totalNumFight);
        const OpponentLevel::Band band = OpponentLevel::BandFor(currentAI, rate, isPrevMatchWin);
        currentAI = engine::Random::Range(band.lo, band.hi);
    }
    engine::Log::Info("AI PVP:" + std::to_string(currentAI));
}
