/*
 * Changes the hub's tournament record in one of three ways: draw a round of 16, store a wave's
 * result and move on, or reset the bracket. Each operation fetches the hub first and, without one,
 * logs an error and changes nothing; otherwise it ends by saving the record.
 */
#include "modes/standins/TouramentOperations.h"

#include <algorithm>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

constexpr size_t kBracketSize = 16;

ObjectPooling* Hub(const char* operation) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) engine::Log::Error(std::string("Tournament ") + operation + ": no data hub");
    return hub;
}

}  // namespace

void TouramentOperations::SetWave1_16() {
    ObjectPooling* hub = Hub("SetWave1_16");
    if (!hub) return;
    std::vector<int> owned;
    std::vector<int> others;
    for (const ElementDataCharacter& record : hub->listElementDataCharacter) {
        const int id = static_cast<int>(record.name);
        if (id < 2) continue;  // the random entry and the custom placeholder
        if (record.unlockType == UnlockType::None) owned.push_back(id);
        others.push_back(id);
    }
    TouramentData& bracket = hub->touramentData;
    int player = static_cast<int>(bracket.characterSelect);
    // A pick of 0 means none was chosen, so an owned fighter is drawn; if none is owned, 0 itself
    // takes first place. Indexing relies on Range leaving out its upper bound.
    if (player == 0 && !owned.empty()) player = owned[engine::Random::Range(0, static_cast<int>(owned.size()))];
    // Takes the player's fighter out of the draw so that it cannot also be an opponent.
    std::erase(others, player);
    bracket.listCharacterWave1_16 = {player};
    // Each drawn entry is removed before the next draw. A short roster ends the loop early: 10
    // other fighters give a list of 11, not 16.
    while (bracket.listCharacterWave1_16.size() < kBracketSize && !others.empty()) {
        const int pick = engine::Random::Range(0, static_cast<int>(others.size()));
        bracket.listCharacterWave1_16.push_back(others[pick]);
        others.erase(others.begin() + pick);
    }
    hub->SaveTouramentData();
}

void TouramentOperations::SetWinLose(bool isWin) {
    ObjectPooling* hub = Hub("SetWinLose");
    if (!hub) return;
    TouramentData& bracket = hub->touramentData;
    if (bracket.wave < 0) bracket.wave = 0;
    // Grows the list only when this wave has no slot yet: with size 2 and wave 3 it becomes 4
    // long, and the skipped slot 2 reads false.
    if (bracket.isWaveWin.size() <= static_cast<size_t>(bracket.wave)) bracket.isWaveWin.resize(bracket.wave + 1);
    bracket.isWaveWin[bracket.wave] = isWin;
    // The wave advances after a loss as well as after a win.
    ++bracket.wave;
    hub->SaveTouramentData();
}

void TouramentOperations::ClearTourament() {
    ObjectPooling* hub = Hub("ClearTourament");
    if (!hub) return;
    TouramentData& bracket = hub->touramentData;
    bracket.isStateTourament = 0;
    bracket.wave = 0;
    bracket.isFirtClickGoTourament = false;
    // The flags are set to false in place, which keeps the length of their lists, while the
    // fighter lists below are emptied. characterSelect is not touched, so a pick outlives the
    // clear.
    std::fill(bracket.isWaveWin.begin(), bracket.isWaveWin.end(), false);
    std::fill(bracket.isRecieveReward.begin(), bracket.isRecieveReward.end(), false);
    for (std::vector<int>* list :
         {&bracket.listCharacterWave1_16, &bracket.listWinCharacterWave2_8, &bracket.listLoseCharacterWave2_8,
          &bracket.listWinCharacterWave3_4, &bracket.listLoseCharacterWave3_4, &bracket.listWinCharacterWave4_2,
          &bracket.listLoseCharacterWave4_2, &bracket.listLoseCharacterWave5_1}) {
        list->clear();
    }
    hub->SaveTouramentData();
}
