#pragma once

#include <vector>

#include "core/tuning/MakeDecision.h"
#include "engine/json/Record.h"

// The computer opponent's weighted decision table: one row per situation, rows 0 to 11.
class DecisionData {
public:
    static constexpr int kRowCount = 12;

    std::vector<MakeDecision> listMakeDecision;

    ENGINE_RECORD(listMakeDecision);

    // Null for a row the table does not have.
    const MakeDecision* GetRow(int row) const;
};
