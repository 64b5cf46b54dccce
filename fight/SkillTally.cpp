#include "fight/SkillTally.h"

#include "fight/BaseController.h"

void SkillCredit::Land() const {
    if (BaseController* fighter = owner.get()) fighter->skillTally.Land(kind, use);
}
