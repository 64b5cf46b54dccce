#pragma once

#include <vector>

#include "core/records/CharacterID.h"
#include "core/records/ModeNpc.h"
#include "engine/json/Record.h"

// The tournament bracket and the player's results in it (key "TouramentData"). The
// bracket's pairs are neighbouring entries (0,1), (2,3) ... of each wave's list.
class TouramentData {
public:
    int wave = 0;  // 0 round of 16 ... 3 final; 4 the bracket is decided
    ModeNpc currentDifficult = ModeNpc::Easy;
    CharacterID characterSelect = CharacterID::None;
    std::vector<int> listCharacterWave1_16;  // entry 0 is the player's fighter
    std::vector<int> listWinCharacterWave2_8;
    std::vector<int> listLoseCharacterWave2_8;
    std::vector<int> listWinCharacterWave3_4;
    std::vector<int> listLoseCharacterWave3_4;
    std::vector<int> listWinCharacterWave4_2;
    std::vector<int> listLoseCharacterWave4_2;
    std::vector<int> listLoseCharacterWave5_1;  // the final's loser
    std::vector<bool> isWaveWin;                // five entries, by wave
    std::vector<bool> isRecieveReward;          // five entries, by wave
    bool isFirtClickGoTourament = false;        // a bracket exists
    int isStateTourament = 0;                   // 0 running, 1 elimination shown, 2 win shown

    ENGINE_RECORD(wave, currentDifficult, characterSelect, listCharacterWave1_16, listWinCharacterWave2_8,
                  listLoseCharacterWave2_8, listWinCharacterWave3_4, listLoseCharacterWave3_4, listWinCharacterWave4_2,
                  listLoseCharacterWave4_2, listLoseCharacterWave5_1, isWaveWin, isRecieveReward,
                  isFirtClickGoTourament, isStateTourament);

    // A new bracket from the hub's collection: the player's fighter (a random owned one
    // when none is picked) as entry 0, then fifteen other entrants drawn at random, owned
    // or not; saved.
    void SetWave1_16();
    // The player's result of the current wave, then the next wave; saved.
    void SetWinLose(bool isWin);
    // Forgets the bracket (the fighter and the difficulty stay); saved.
    void ClearTourament();

    // Decide the wave just played, given the player's result in it: the player's pair by
    // that result, every other pair by a coin toss. After a loss the later waves are
    // decided at once. Each writes the result at the current wave, then sets the wave to
    // its own number. They do not save.
    void SetWave2_8(bool isWin);
    void SetWave3_4(bool isWin);
    void SetWave4_2(bool isWin);
    void SetWave5_1(bool isWin);
    // The player's result of a wave; false for a wave the record does not hold.
    bool CheckIsWin(int numberRound) const;

private:
    void Save() const;
    void SetWaveResult(bool isWin);
    // Settles pairs [firstPair, end) of the source list by coin tosses.
    static void DrawPairs(const std::vector<int>& source, size_t firstPair, std::vector<int>& winners,
                          std::vector<int>& losers);
    // Waves after the round of 16: the player's pair by its result (when still in), the
    // others drawn.
    void DecideWave(bool isWin, const std::vector<int>& source, std::vector<int>& winners, std::vector<int>& losers);
    int Player() const { return static_cast<int>(characterSelect); }
};
