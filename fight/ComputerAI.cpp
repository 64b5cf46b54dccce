/*
 * Picks a numbered row for a computer fighter: first a reaction to danger, in the order shot,
 * skill, combo, then, if it is idle, a row from range and energy.
 */
#include "fight/ComputerAI.h"

#include "fight/NPCController.h"

namespace {

bool Busy(NPCState s) {
    return s == NPCState::AttackCombo || s == NPCState::Shoot || s == NPCState::Ultimate || s == NPCState::OtherSkill ||
           s == NPCState::Dash;
}

}  // namespace

void ComputerAI::Decide(NPCController& npc) {
    if (!npc.flagChangeState && !npc.isFreezeeControll && !Busy(npc.currentNpcState)) {
        int row = -1;
        if (npc.IsDangerShoot()) {
            row = 6;
        } else if (npc.IsDangerSkill()) {
            row = 7;
        } else if (npc.IsDangerPlayerCombo()) {
            row = 8;
        }
        if (row >= 0) {
            // While this flag is set, further calls skip the danger checks.
            npc.flagChangeState = true;
            npc.ChangeState(row);
            return;
        }
    }
    if (npc.currentNpcState != NPCState::None || npc.isFreezeeControll || npc.isUsingSkill) return;
    const int energyBand = npc.IsLowMana() ? 0 : (npc.IsMediumMana() ? 1 : 2);
    // In range gives 0 to 2, out of range 3 to 5; medium energy out of range is 3 + 1 = 4.
    npc.ChangeState((npc.IsInRangeAttack() ? 0 : 3) + energyBand);
}
