#pragma once

#include <optional>

#include "app/play/FightSnapshot.h"
#include "core/records/ModeNpc.h"

// A versus fight's result as its screen shows it: the difficulty, won or lost, and for a
// win the gold and gems it pays (after a tripling video, the tripled amounts).
struct VersusResultView {
    Identity screen;  // the result screen's: one per versus fight
    ModeNpc difficulty = ModeNpc::Easy;
    bool won = false;
    int gold = 0;
    int gems = 0;
};

// Reads the versus result screen of the fight scene: empty unless it shows a win or a loss.
class VersusProbe {
public:
    static std::optional<VersusResultView> Read();
};
