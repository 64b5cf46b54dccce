/*
 * Brackets the other skill's release for the fighter: entry starts the state's animation and then
 * calls EnterOtherSkill, and exit calls ExitOtherSkill.
 */
#include "fight/behaviours/AnotherSkillFMS.h"

#include "engine/anim/Animator.h"
#include "fight/BaseController.h"

void AnotherSkillFMS::OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo& stateInfo) {
    BaseFMS::OnStateEnter(animator, stateInfo);
    if (!baseBehavior) return;
    baseBehavior->EnterOtherSkill();
}

void AnotherSkillFMS::OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) {
    if (!baseBehavior) return;
    baseBehavior->ExitOtherSkill();
}
