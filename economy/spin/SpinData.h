#pragma once

#include <string>
#include <vector>

#include "economy/spin/PercentRoll.h"
#include "engine/json/Record.h"

// The lucky wheel's table (the data asset "data/SpinData"): eight slots in wheel order and
// the gem price of ten spins at once.
struct SpinData {
    static constexpr int kSlots = 8;
    static constexpr int kFighterSlot = 7;
    static constexpr int kPrizeFighter = 62;  // C_45HarvokForm
    static constexpr int kRolls = 1040;       // a roll is drawn from 0 to 1039
    inline static const std::string kAsset = "data/SpinData";

    std::vector<PercentRoll> percentRotate;
    float numberGemSpend10Roll = 0;

    ENGINE_RECORD(percentRotate, numberGemSpend10Roll);

    // The first slot whose band holds the roll; slot 0 when none does.
    static int SlotForRoll(const std::vector<PercentRoll>& slots, int roll);

    // The asset, checked: fewer than eight slots, or slot 7 not paying the prize fighter,
    // makes the wheel take the safe table below; a ten-spin price that is not above zero
    // takes the safe price. Each fault is logged.
    static SpinData Load();
    // The table the wheel falls back on: gold and gem slots and the prize fighter at slot 7.
    static SpinData Fallback();
};
