/*
 * Draws the tournament bracket and settles it wave by wave. SetWave1_16 fills the entrants, then
 * SetWave2_8, SetWave3_4, SetWave4_2 and SetWave5_1 run in that order, each pairing up the
 * previous winners. The player's pair is settled first, so a winning player stays at entry 0 of
 * the next list. A loss runs the remaining steps at once, with the other pairs decided by coin
 * tosses. These steps change memory alone, so the caller has to save afterwards.
 */
#include "core/records/TouramentData.h"

#include <algorithm>
#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "modes/tournament/TouramentDraw.h"

namespace {

constexpr size_t kWaveEntries = 5;

}  // namespace

void TouramentData::SetWave1_16() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("TouramentData: no data hub to draw the bracket from");
        return;
    }
    wave = 0;
    // Just the entrant list is replaced here. The later lists are appended to as waves are
    // settled, so an old bracket must be emptied with ClearTourament first.
    listCharacterWave1_16 = TouramentDraw::Entrants(hub->listElementDataCharacter, characterSelect);
    Save();
}

void TouramentData::SetWinLose(bool isWin) {
    // The result goes in at the current wave, so it must be written before the increment. The
    // bracket lists are not touched.
    SetWaveResult(isWin);
    ++wave;
    Save();
}

void TouramentData::ClearTourament() {
    isStateTourament = 0;
    wave = 0;
    isFirtClickGoTourament = false;
    isWaveWin.assign(kWaveEntries, false);
    isRecieveReward.assign(kWaveEntries, false);
    for (std::vector<int>* list :
         {&listCharacterWave1_16, &listLoseCharacterWave2_8, &listLoseCharacterWave3_4, &listLoseCharacterWave4_2,
          &listWinCharacterWave2_8, &listWinCharacterWave3_4, &listWinCharacterWave4_2, &listLoseCharacterWave5_1}) {
        list->clear();
    }
    Save();
}

void TouramentData::Save() const {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    // The hub does the writing, so a copy of the bracket, having another address, is refused.
    if (!hub || &hub->touramentData != this) {
        engine::Log::Error("TouramentData: only the data hub's bracket is saved");
        return;
    }
    hub->SaveTouramentData();
}

void TouramentData::SetWave2_8(bool isWin) {
    // This has to precede the change of wave, or the result would land in the next wave's entry.
    SetWaveResult(isWin);
    wave = 1;
    if (listCharacterWave1_16.size() < 2) {
        engine::Log::Error("TouramentData: the round of 16 holds no opponent; its pairs stay undecided");
    } else {
        const int opponent = listCharacterWave1_16[1];
        listWinCharacterWave2_8.push_back(isWin ? Player() : opponent);
        listLoseCharacterWave2_8.push_back(isWin ? opponent : Player());
        // Pair 0 was settled above, so tosses start at pair 1; sixteen entrants leave seven pairs
        // to draw.
        DrawPairs(listCharacterWave1_16, 1, listWinCharacterWave2_8, listLoseCharacterWave2_8);
    }
    // A loss here passes through the later steps, writing false for waves 0 to 3 and ending with
    // wave at 4.
    if (!isWin) SetWave3_4(false);
}

void TouramentData::SetWave3_4(bool isWin) {
    SetWaveResult(isWin);
    wave = 2;
    DecideWave(isWin, listWinCharacterWave2_8, listWinCharacterWave3_4, listLoseCharacterWave3_4);
    if (!isWin) SetWave4_2(false);
}

void TouramentData::SetWave4_2(bool isWin) {
    SetWaveResult(isWin);
    wave = 3;
    DecideWave(isWin, listWinCharacterWave3_4, listWinCharacterWave4_2, listLoseCharacterWave4_2);
    if (!isWin) SetWave5_1(false);
}

void TouramentData::SetWave5_1(bool isWin) {
    engine::Log::Info("Win Lose Tourament");
    SetWaveResult(isWin);
    wave = 4;
    // A player out before the final leaves it undrawn: the first finalist loses.
    const size_t loser = isWin ? 1 : 0;
    if (loser >= listWinCharacterWave4_2.size()) {
        engine::Log::Error("TouramentData: the final has no finalist " + std::to_string(loser));
        return;
    }
    // The champion has no list of its own: it is the finalist of listWinCharacterWave4_2 that is
    // not stored here.
    listLoseCharacterWave5_1.push_back(listWinCharacterWave4_2[loser]);
}

bool TouramentData::CheckIsWin(int numberRound) const {
    if (numberRound < 0 || numberRound >= static_cast<int>(isWaveWin.size())) {
        engine::Log::Error("TouramentData: no result for wave " + std::to_string(numberRound));
        return false;
    }
    return isWaveWin[numberRound];
}

void TouramentData::SetWaveResult(bool isWin) {
    if (wave < 0) {
        engine::Log::Error("TouramentData: wave " + std::to_string(wave) + " has no result entry");
        return;
    }
    if (wave >= static_cast<int>(isWaveWin.size())) {
        engine::Log::Error("TouramentData: isWaveWin holds " + std::to_string(isWaveWin.size()) +
                           " entries; grown to reach wave " + std::to_string(wave));
        // A short list grows instead of being written past its end: with 2 entries and wave 3 it
        // becomes 4 long, the gap filled with false.
        isWaveWin.resize(wave + 1, false);
    }
    isWaveWin[wave] = isWin;
}

void TouramentData::DrawPairs(const std::vector<int>& source, size_t firstPair, std::vector<int>& winners,
                              std::vector<int>& losers) {
    // A last entry without a partner is left out, since first + 1 must also be inside the list.
    for (size_t first = 2 * firstPair; first + 1 < source.size(); first += 2) {
        const bool secondWins = engine::Random::Range(0, 100) >= 50;
        winners.push_back(source[secondWins ? first + 1 : first]);
        losers.push_back(source[secondWins ? first : first + 1]);
    }
}

void TouramentData::DecideWave(bool isWin, const std::vector<int>& source, std::vector<int>& winners,
                               std::vector<int>& losers) {
    // This separates a player losing now, who is still in the source list, from one already out,
    // whose former pair is tossed like the rest.
    const bool playerIn = std::find(source.begin(), source.end(), Player()) != source.end();
    if (!isWin && !playerIn) {
        DrawPairs(source, 0, winners, losers);
        return;
    }
    if (source.size() < 2) {
        engine::Log::Error("TouramentData: the player's pair of wave " + std::to_string(wave) + " is incomplete");
        return;
    }
    // A win takes entry 0 as the player and entry 1 as the opponent, which relies on the player's
    // pair having been pushed first in the wave before.
    winners.push_back(isWin ? source[0] : source[1]);
    losers.push_back(isWin ? source[1] : source[0]);
    DrawPairs(source, 1, winners, losers);
}
