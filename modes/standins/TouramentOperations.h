#pragma once

// Stands in for the tournament mode's bracket operations on the hub's tournament record
// until the tournament work builds them; each saves the record.
class TouramentOperations {
public:
    // A new round of 16: the tournament pick (a random owned fighter when none is
    // picked) first, then fifteen other roster fighters drawn at random.
    static void SetWave1_16();
    // The current wave's result, then the next wave.
    static void SetWinLose(bool isWin);
    // Abandons the bracket.
    static void ClearTourament();
};
