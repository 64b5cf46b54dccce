/*
 * Keeps a pooled projectile's skill credit tied to the launch it was set for, and passes its hits
 * to the firing fighter's tally.
 */
#include "fight/SkillTally.h"

#include "fight/BaseController.h"

void SkillCredit::Launch() {
    // The same use as at the last launch means nobody set a new credit. If use 7 is still here
    // when the copy flies again, it becomes 0, which the tally ignores.
    if (use == launchedUse_ && kind == launchedKind_ && owner.Life() == launchedOwner_.Life()) {
        owner = {};
        use = 0;
    }
    launchedOwner_ = owner;
    launchedKind_ = kind;
    launchedUse_ = use;
}

void SkillCredit::Land() const {
    // A fighter that is gone yields null, and the hit goes uncounted.
    if (BaseController* fighter = owner.get()) fighter->skillTally.Land(kind, use);
}
