#pragma once

#include <vector>

class ObjectPooling;

// What a recorded story win owes the player and what it handed out.
struct StoryWinRecord {
    int gold = 0;
    int gems = 0;
    int rewardFighter = 0;  // the chapter's reward fighter this win unlocked; 0 when none
};

// The record-keeping of a story win, shared by the result screen and the developer tools
// that prepare a played profile, so both keep a win the same way.
namespace StoryWin {

// Records a win of the level the story stands on (the hub's currentMapOpen) with one entry
// per mission, 1 when earned: advances the story-win achievement, adds the stars beyond the
// level's best to its chapter's milestones, records the missions and the win (opening the
// next level), credits the level's first-win amounts (firstWin) or its later-win amounts,
// and after a chapter's boss level unlocks the chapter's reward fighter when it is still
// locked. Each record is saved as it changes: run it inside a batch to keep it whole.
StoryWinRecord Record(ObjectPooling& hub, const std::vector<int>& missions, bool firstWin);

// The level's first-win amounts (firstWin) or its later-win amounts; none for a level the
// story data does not hold (logged).
StoryWinRecord Reward(int level, bool firstWin);

// Adds the amounts to the player's gold and gems and saves the player record.
void Credit(ObjectPooling& hub, int gold, int gems);

}  // namespace StoryWin
