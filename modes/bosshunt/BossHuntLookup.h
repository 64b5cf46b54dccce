#pragma once

#include <vector>

#include "core/records/BossData.h"
#include "core/records/RewardElement.h"

// Reading the boss hunt's asset by weekday, boss number (0 to 5) and box (0 to 3). An index
// the asset does not hold gives null, an empty list or 0, with a logged error.
namespace BossHuntLookup {

constexpr int kBossesPerDay = 6;
constexpr int kLastBoss = kBossesPerDay - 1;
constexpr int kBoxes = 4;
constexpr int kKillBox = kBoxes - 1;

const BossWithDay* Day(const BossData& data, int weekday);
const CharacterPrivateData* Boss(const BossData& data, int weekday, int number);
int HuntingMinutes(const BossData& data, int weekday, int number);
int TicketsToSkip(const BossData& data, int number);
// The boss's reward as the panels show it.
struct ShownReward {
    int gold = 0;
    int gem = 0;
    int ticket = 0;
};
ShownReward Shown(const BossData& data, int number);
// The lines of box k of boss number n, by position [0] gold, [1] gems, [2] tickets.
std::vector<RewardElement> BoxLines(const BossData& data, int number, int box);
// The value at a position of a box's lines; 0 when the box has no such line.
int LineValue(const std::vector<RewardElement>& lines, size_t position);

// The box a health share has reached: -1 above 75 %, then 0, 1, 2, and 3 at 0.
int ReachedBox(float share);
// A box button is usable while the boss's share is above 0, 25, 50, 75 % for box 0 to 3.
bool IsBoxOpen(int box, float share);

}  // namespace BossHuntLookup
