#pragma once

#include <string>
#include <vector>

#include "core/tuning/ConditionDecision.h"
#include "engine/json/Record.h"

// One situation row of a decision table: its bands, searched in list order.
class MakeDecision {
public:
    std::string Description;  // the row's label for the editor
    std::vector<ConditionDecision> listCondition;

    ENGINE_RECORD(Description, listCondition);

    // The first band holding the roll, or null when the roll falls in none.
    const ConditionDecision* FindCondition(float roll) const;
};
