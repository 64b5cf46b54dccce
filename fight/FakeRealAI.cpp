/*
 * Answers the target's current state with a move for a computer fighter. A decision either stores
 * a state in nextNpcState or passes a row number to ChangeState, and some cases leave the fighter
 * as it is. Transformation is tested before the target's state and so wins over a reaction.
 */
#include "fight/FakeRealAI.h"

#include "fight/NPCController.h"

void FakeRealAI::Decide(NPCController& npc) {
    if (npc.flagChangeState || npc.isFreezeeControll || npc.isUsingSkill ||
        npc.currentNpcState == NPCState::AttackCombo) {
        return;
    }
    if (npc.CanTranformMode()) {
        npc.nextNpcState = NPCState::TranformMode;
        return;
    }
    const bool inRange = npc.IsInRangeAttack();
    switch (npc.TargetState()) {
        case PlayerState::AttackCombo:
            // An attack that poses no danger gets no answer.
            if (!npc.IsDangerAttack()) return;
            if (npc.IsExactAction()) {
                npc.nextNpcState = NPCState::Def;
            } else {
                npc.ChangeState(8);
            }
            return;
        case PlayerState::Shoot:
        case PlayerState::Ultimate:
        case PlayerState::OtherSkill: {
            const bool exact = npc.IsExactAction();
            if (exact) {
                npc.nextNpcState = NPCState::Def;
            } else {
                npc.ChangeState(inRange ? 4 : 5);
            }
            return;
        }
        case PlayerState::Def:
            if (inRange) {
                if (npc.IsExactAction()) {
                    npc.nextNpcState = NPCState::MoveFarAway;
                } else {
                    // Below medium mana the row is 0, otherwise 2; out of range the same limit
                    // decides between charging and row 3.
                    npc.ChangeState(npc.currentMana < npc.mediumMana ? 0 : 2);
                }
            } else if (npc.currentMana < npc.mediumMana) {
                npc.nextNpcState = NPCState::PowerUp;
            } else {
                npc.ChangeState(3);
            }
            return;
        case PlayerState::None:
        case PlayerState::PowerUp:
            if (inRange) {
                npc.ChangeState(6);
            } else if (!npc.IsDangerAttack()) {
                // Not asked for again while already charging, which would otherwise restart on
                // each decision.
                if (npc.currentNpcState != NPCState::PowerUp) npc.ChangeState(7);
            } else if (npc.IsExactAction()) {
                npc.ChangeState(7);
            }
            return;
        case PlayerState::KnockBack:
            if (inRange) {
                // Low mana picks 8 in range and 9 outside it; with more mana the rows are 10 and
                // 11.
                npc.ChangeState(npc.IsLowMana() ? 8 : 10);
            } else {
                npc.ChangeState(npc.IsLowMana() ? 9 : 11);
            }
            return;
        default:
            return;
    }
}
