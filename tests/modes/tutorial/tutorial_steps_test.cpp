/*
 * Drives the tutorial through a running match and checks where its script stands after each
 * action. StartTutorial begins the match, AdvanceTo brings the script to a numbered step, and Hook
 * reports a fight event by name as the fight would. Two counters carry the state: stepTutorial
 * rises when a guided step completes, and stepConversation is the place in the script, which lines
 * and steps share. A step may count as complete before its panel closes, so the tests check the
 * counters first and then advance time to see the screen follow.
 */
#include <string>
#include <vector>

#include "engine/i18n/LocalizationManager.h"
#include "engine/input/VirtualInput.h"
#include "engine/ui/Button.h"
#include "fight/PlayerUIInfor.h"
#include "tests/modes/tutorial/TutorialFixture.h"

namespace {

using engine::UiDriver;
using StepsTest = TutorialTest;

TEST_F(StepsTest, OpensWithEveryStepControlHiddenButWalkingAndThePauseButtonDisabled) {
    StartTutorial();
    const auto& controls = tutorial()->objButtonWithStep;
    ASSERT_EQ(controls.size(), 10u);
    EXPECT_TRUE(controls[0]->activeSelf());
    // Index 0, the movement control, is the one left active, so the loop starts at 1.
    for (size_t i = 1; i < controls.size(); ++i) EXPECT_FALSE(controls[i]->activeSelf()) << "step " << i;
    EXPECT_FALSE(UiDriver::Click("Canvas/TopBar/BtnPause"));
    EXPECT_EQ(Logged("TUT_INGAME_START"), 1u);
    // A line takes its tap only once it is typed.
    EXPECT_FALSE(UiDriver::Click(kNext));
    // The same tap was refused a moment ago. These 1.1 seconds give the welcome line time to
    // finish typing, after which the prompt shows and the tap moves stepConversation to 1.
    harness.StepSeconds(1.1);
    EXPECT_TRUE(UiDriver::IsShown("Tutorial/Conversation/BtnNextState/TapToContinue"));
    EXPECT_EQ(tutorial()->txtConversation->text, engine::LocalizationManager::GetTranslation("TUT_LINE_WELCOME"));
    EXPECT_TRUE(UiDriver::Click(kNext));
    EXPECT_EQ(tutorial()->stepConversation, 1);
}

TEST_F(StepsTest, TheMovementStepLiftsItsControlAndEndsOnceWhenThePlayerWalksIntoTheMarker) {
    StartTutorial();
    TapToStep();
    EXPECT_EQ(tutorial()->stepConversation, TutorialController::kMoveEntry);
    EXPECT_FALSE(LineShown());
    engine::GameObject* move = tutorial()->objButtonWithStep[0];
    // Kept before the walk because the step lifts the control out of its own parent into
    // parentTranform. The check after the step compares against this copy, whatever cacheParent
    // holds by then.
    engine::Transform* ownParent = tutorial()->cacheParent;
    EXPECT_EQ(tutorial()->cacheBtn, move);
    EXPECT_EQ(move->transform->parent(), tutorial()->parentTranform);
    EXPECT_TRUE(tutorial()->objStep[0]->activeSelf());
    // Held as a Ref because the marker is destroyed when the step ends. The Ref then tests false,
    // which is what the wait below watches for; a raw pointer would dangle instead.
    const engine::Ref<engine::GameObject> range = tutorial()->objRange;
    ASSERT_TRUE(range->activeSelf());
    EXPECT_EQ(range->transform->position(), Npc()->transform->position());
    EXPECT_EQ(tutorial()->AskedControl(), "Move");

    // Walked as a player walks, with the joystick; the fighter's two colliders enter the
    // marker in the same physics step.
    engine::VirtualInput::SetJoystick(1, 0);
    ASSERT_TRUE(harness.StepUntil([&] { return !range; }, 600));
    engine::VirtualInput::SetJoystick(0, 0);
    // Two colliders entered the marker, yet the step counts once: stepTutorial goes from 0 to 1,
    // not 2, and the finish event is logged a single time.
    EXPECT_EQ(tutorial()->stepTutorial, 1);
    EXPECT_EQ(tutorial()->stepConversation, TutorialController::kMoveEntry + 1);
    EXPECT_EQ(Logged("TUT_INGAME_STEP_MOVE_FINISH"), 1u);
    EXPECT_EQ(move->transform->parent(), ownParent);
    EXPECT_EQ(tutorial()->cacheBtn, nullptr);
    EXPECT_FALSE(tutorial()->objStep[0]->activeSelf());
    EXPECT_FALSE(StepOpen());
    EXPECT_TRUE(LineShown());
    EXPECT_EQ(tutorial()->AskedControl(), "");
}

TEST_F(StepsTest, TheBlockStepSetsTheOpponentAttackingAndEndsHalfASecondAfterTheBlockedHit) {
    StartTutorial();
    AdvanceTo(2);
    EXPECT_EQ(tutorial()->stepConversation, TutorialController::kBlockEntry);
    ControllerPhaseTutorial* phase = ControllerPhaseTutorial::THIS.get();
    ASSERT_NE(phase, nullptr);
    EXPECT_TRUE(phase->shootForever);
    EXPECT_FALSE(Npc()->isTutorialFreezee);
    // The flag alone does not change the opponent's state. One step lets it act on shootForever
    // before its state is read.
    harness.Step();
    EXPECT_EQ(Npc()->currentNpcState, NPCState::AttackCombo) << "it attacks without end";

    Hook("ConditionBlock");
    EXPECT_FALSE(phase->shootForever) << "the opponent stops at once";
    // The half second runs from the first hit. The second hit comes at 0.25 s, the step is still
    // open at 0.45 s and is done at 0.55 s. Had the second hit restarted the wait, the end would
    // have moved to 0.75 s and the check at 0.55 s would fail.
    harness.StepSeconds(0.25);
    Hook("ConditionBlock");  // a second blocked hit of the same attack
    harness.StepSeconds(0.2);
    EXPECT_EQ(tutorial()->stepTutorial, 2);
    harness.StepSeconds(0.1);
    EXPECT_EQ(tutorial()->stepTutorial, 3);
    EXPECT_TRUE(Npc()->isTutorialFreezee);
    EXPECT_TRUE(LineShown());
    // Runs on to 1.05 s, past the 0.75 s at which the second hit would have ended a step of its
    // own.
    harness.StepSeconds(0.5);
    EXPECT_EQ(tutorial()->stepTutorial, 3) << "the later block completes nothing more";
    EXPECT_EQ(Logged("TUT_INGAME_STEP_DEF_ATK_FINISH"), 1u);
}

TEST_F(StepsTest, ChargingCompletesTheChargeStepOnlyAtItsEntry) {
    StartTutorial();
    AdvanceTo(3);
    PlayerController* player = Player();
    player->currentMana = 300;
    // Charged past 350 at the dash step, and let go short of full.
    engine::VirtualInput::Press("PowerUp");
    // Stopping at 360 leaves the energy above the charge step's mark while step 3, the dash, is
    // still open, so a completion tied to energy alone would show up here.
    ASSERT_TRUE(harness.StepUntil([&] { return player->currentMana >= 360; }, 300));
    engine::VirtualInput::Release("PowerUp");
    harness.StepSeconds(0.2);
    EXPECT_EQ(tutorial()->stepTutorial, 3);
    EXPECT_EQ(Logged("TUT_INGAME_STEP_CHARGE_MANA_FINISH"), 0u);

    CompleteOpenStep();  // the dash
    TapToStep();
    ASSERT_EQ(tutorial()->stepConversation, TutorialController::kChargeEntry);
    EXPECT_EQ(tutorial()->AskedControl(), "PowerUp");
    // The first charge left the energy above the mark. Putting it back to 300 makes the charge
    // step complete by charging through the mark, not by energy the player already had.
    player->currentMana = 300;
    engine::VirtualInput::Press("PowerUp");
    ASSERT_TRUE(harness.StepUntil([&] { return tutorial()->stepTutorial == 5; }, 300));
    engine::VirtualInput::Release("PowerUp");
    EXPECT_GE(player->currentMana, TutorialController::kChargeStepEnergy);
    EXPECT_EQ(Logged("TUT_INGAME_STEP_CHARGE_MANA_FINISH"), 1u);
    EXPECT_TRUE(LineShown());
}

TEST_F(StepsTest, EachSkillCompletesItsStepOnceAndItsNextLineFollowsAfterTheSkillsWait) {
    struct Case {
        int step;
        const char* hook;
        const char* event;
        // A pointer to member lets the table name a HUD image before the match exists. It is
        // applied to the running match's playerUIInfor inside the loop.
        engine::Image* PlayerUIInfor::*control;
    };
    const Case cases[] = {
        {5, "ConditionKiBlast", "TUT_INGAME_STEP_SKILL1_FINISH", &PlayerUIInfor::imgSkillShoot},
        {6, "ConditionUltimate", "TUT_INGAME_STEP_SKILL2_FINISH", &PlayerUIInfor::imgSkillUltimate},
        {7, "ConditionAnotherSkill", "TUT_INGAME_STEP_SKILL3_FINISH", &PlayerUIInfor::imgSkillAnother},
    };
    StartTutorial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hook);
        // The cases share one match and follow the script's order, so each pass moves on from the
        // line the previous skill led to.
        AdvanceTo(c.step);
        engine::GameObject* control = (manager->playerUIInfor->*c.control)->gameObject;
        EXPECT_EQ(control->transform->parent(), tutorial()->parentTranform);
        const int entry = tutorial()->stepConversation;
        // Gives the player a speed, so that the zero velocity checked below shows that completing
        // the step stopped the player.
        Player()->targetVelocity = {2, 0, 0};
        Hook(c.hook);
        // The repeated report must change nothing: the step rises by one, from 5 to 6 in the first
        // case, and the event is logged once.
        Hook(c.hook);
        EXPECT_EQ(tutorial()->stepTutorial, c.step + 1);
        EXPECT_EQ(tutorial()->stepConversation, entry + 1);
        EXPECT_EQ(control->transform->parent(), manager->playerUIInfor->transform) << "back in the HUD at once";
        EXPECT_EQ(Player()->targetVelocity, engine::Vector3::zero());
        // The counters and the control have already moved on, but the step's panel stays open. It
        // is still there at 1.1 s and gone by 1.25 s, so the skill's wait ends between the two.
        harness.StepSeconds(1.1);
        EXPECT_TRUE(StepOpen());
        EXPECT_FALSE(LineShown());
        harness.StepSeconds(0.15);
        EXPECT_FALSE(StepOpen());
        EXPECT_TRUE(LineShown());
        EXPECT_EQ(Logged(c.event), 1u);
    }
}

TEST_F(StepsTest, AStepsHookOutsideItsStepCompletesNothing) {
    const char* hooks[] = {"ConditionAttack",       "ConditionBlock",    "ConditionDash",
                           "ConditionPowerUp1",     "ConditionKiBlast",  "ConditionUltimate",
                           "ConditionAnotherSkill", "ConditionPowerMax", "ConditionTransition"};
    StartTutorial();
    AdvanceTo(0);
    for (const char* hook : hooks) {
        SCOPED_TRACE(hook);
        Hook(hook);
        // Waits longer than the delays of the block and skill steps tested above, so a completion
        // that was merely postponed would be caught too.
        harness.StepSeconds(1.3);
        EXPECT_EQ(tutorial()->stepTutorial, 0);
        EXPECT_TRUE(StepOpen());
    }
    // The ultimate costs a full bar: charging for it is not the later full-charge step.
    AdvanceTo(6);
    // The same hook is tried at two steps: at 6 it changes nothing, at 8 it completes the step.
    Hook("ConditionPowerMax");
    EXPECT_EQ(tutorial()->stepTutorial, 6);
    Hook("ConditionUltimate");
    EXPECT_EQ(tutorial()->stepTutorial, 7);
    AdvanceTo(8);
    Hook("ConditionPowerMax");
    EXPECT_EQ(tutorial()->stepTutorial, 9);
}

TEST_F(StepsTest, TheFullChargeOpensTheTransformStepAtOnceAndTheClosingLineEndsTheScript) {
    StartTutorial();
    AdvanceTo(8);
    EXPECT_EQ(tutorial()->AskedControl(), "PowerUp");
    // Charged to full with the charge button held; the charge stops at the full bar.
    Player()->currentMana = 300;
    engine::VirtualInput::Press("PowerUp");
    ASSERT_TRUE(harness.StepUntil([&] { return tutorial()->stepTutorial == 9; }, 300));
    engine::VirtualInput::Release("PowerUp");
    EXPECT_EQ(Player()->currentMana, Player()->maxPower);
    // No tap comes between the two steps: the script is already at the last guided entry, with its
    // step open and no line shown.
    EXPECT_EQ(tutorial()->stepConversation, TutorialController::kLastGuidedEntry);
    EXPECT_TRUE(StepOpen());
    EXPECT_FALSE(LineShown());
    EXPECT_EQ(tutorial()->AskedControl(), "TranformMode");
    EXPECT_EQ(tutorial()->cacheBtn, manager->playerUIInfor->imgTranformer->gameObject);

    // The click hides the step's panel, but the step is finished by the transition reported next.
    // The closing line follows between 0.4 and 0.55 s after that.
    Hook("ClickTranform");
    EXPECT_FALSE(tutorial()->objStep[9]->activeSelf());
    Hook("ConditionTransition");
    harness.StepSeconds(0.4);
    EXPECT_FALSE(LineShown());
    harness.StepSeconds(0.15);
    EXPECT_TRUE(LineShown()) << "the closing line";
    EXPECT_EQ(tutorial()->stepConversation, TutorialController::kLastGuidedEntry + 1);
    Hook("ConditionTransition");  // a transformation after the guided steps
    EXPECT_EQ(Logged("TUT_INGAME_STEP_TRANSFORM_FINISH"), 1u);

    TapLine();
    EXPECT_TRUE(tutorial()->IsScriptOver());
    EXPECT_FALSE(LineShown());
    EXPECT_FALSE(Player()->isCompleteTutorial);
    // The last tap ends the script first. The free fight follows within 1.9 s, with control
    // returned and health full.
    harness.StepSeconds(1.9);
    EXPECT_TRUE(Player()->isCompleteTutorial) << "the free fight";
    EXPECT_FALSE(Player()->isFreezeeControll);
    EXPECT_EQ(Player()->currentHealth, Player()->maxHealth);
}

TEST_F(StepsTest, TheFightCoresHookReachesTheTutorialOnlyWhileItRunsAndNamesAnUnknownStep) {
    StartTutorial();
    AdvanceTo(1);
    enginetest::LogCapture log;
    Hook("ConditionJump");
    EXPECT_TRUE(log.Contains("error: Tutorial: unknown step \"ConditionJump\"")) << log.All();
    EXPECT_EQ(tutorial()->stepTutorial, 1);
    // The frozen opponent leaving its hit state reports the attack.
    Hook("ConditionAttack");
    EXPECT_EQ(tutorial()->stepTutorial, 2);

    // Marks the tutorial as done, then starts a versus match. The static controller and the
    // fight's tutorial hook must both be empty afterwards, or events of this match would still be
    // sent to the tutorial of the one before.
    engine::PlayerPrefs::SetInt("Tutorial", 1);
    StartMatch(FightMode::VersusMode);
    harness.Step();
    EXPECT_EQ(TutorialController::THIS, nullptr);
    EXPECT_FALSE(FightServices::tutorialStep);
    EXPECT_FALSE(engine::UiDriver::Find("Canvas/Tutorial")->activeSelf());
    EXPECT_EQ(engine::UiDriver::Find("WinLoseTutorial"), nullptr);
    EXPECT_EQ(GameManager::WinLoseTutorial, nullptr);
}

}  // namespace
