/*
 * Checks a row index against the list before handing out a pointer.
 */
#include "core/tuning/DecisionData.h"

const MakeDecision* DecisionData::GetRow(int row) const {
    if (row < 0 || row >= static_cast<int>(listMakeDecision.size())) return nullptr;
    return &listMakeDecision[row];
}
