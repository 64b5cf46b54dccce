#pragma once

// The opponent levels of PVP: 0 (the weakest) to 11. The computer opponent reads the
// player's level in every mode.
namespace OpponentLevel {

constexpr int kLowest = 0;
constexpr int kHighest = 11;

// The level within 0 to 11.
int Clamped(int level);

// The half-open band [lo, hi) the next level is drawn from, by the win rate (percent) and
// the last match; lo itself when the band is empty.
struct Band {
    int lo = 0;
    int hi = 0;
};
Band BandFor(int level, double winRate, bool lastWon);

}  // namespace OpponentLevel
