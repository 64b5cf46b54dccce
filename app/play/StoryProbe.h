#pragma once

#include <optional>

#include "app/play/FightSnapshot.h"

// A story fight's result as its screen shows it: the level, won or lost, the stars
// earned, the gold and gems it pays (after a tripling video, the tripled totals) and the
// chapter's reward fighter when the win hands one out.
struct StoryResultView {
    Identity screen;  // the result screen's: one per story fight
    int level = 0;    // the level's index in the story
    bool won = false;
    int stars = 0;
    int gold = 0;
    int gems = 0;
    int rewardFighter = 0;  // 0 for none
};

// Reads the story result screen of the fight scene: empty unless it shows a win or a loss.
class StoryProbe {
public:
    static std::optional<StoryResultView> Read();
};
