/*
 * Scans a row's bands in order, so where two overlap the earlier one wins.
 */
#include "core/tuning/MakeDecision.h"

const ConditionDecision* MakeDecision::FindCondition(float roll) const {
    for (const auto& condition : listCondition) {
        if (condition.Contains(roll)) return &condition;
    }
    return nullptr;
}
