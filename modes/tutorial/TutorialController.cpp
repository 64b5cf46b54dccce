/*
 * Runs the tutorial as a script walked by two counters. stepConversation indexes
 * stringConversations, where text is a line to type and an empty entry is a step; stepTutorial
 * counts those steps. Taps move on through SkipTutorial, while actions reported by name to
 * OnFightStep reach a Condition method, which completes its step if AtStep allows it. Both
 * counters have to advance when a step ends, or hints, controls and lines no longer match. Every
 * ending goes through EndScript, whose scriptOver_ flag shuts off the hooks and pending waits.
 */
#include "modes/tutorial/TutorialController.h"

#include <array>
#include <utility>

#include "core/ObjectPooling.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "fight/FightServices.h"
#include "fight/NPCController.h"
#include "fight/PlayerController.h"
#include "flow/GameManager.h"
#include "modes/tutorial/ControllerPhaseTutorial.h"
#include "services/AnalyticsLogEvent.h"

engine::Ref<TutorialController> TutorialController::THIS;

ENGINE_RESET_HOOK(TutorialController_THIS, [] { TutorialController::THIS.reset(); });

namespace {

// ShowOption and SkipAllTutorial use this id to stop a line that is still being typed.
const std::string kTypingTween = "AnimText";

// What each step asks for, in step order: the input a player gives and the event its
// completion logs (none for the full charge).
struct StepAsk {
    const char* control;
    const char* event;
};
// The row index is stepTutorial. The hooks pick their event by a literal index and AskedControl
// reads the control, so moving a row means changing the matching AtStep number too. PowerUp
// appears twice, as step 4 (first charge) and step 8 (full charge).
constexpr std::array<StepAsk, TutorialController::kStepCount> kSteps = {{
    {"Move", "TUT_INGAME_STEP_MOVE_FINISH"},
    {"Att", "TUT_INGAME_STEP_ATTACK_FINISH"},
    {"Defense", "TUT_INGAME_STEP_DEF_ATK_FINISH"},
    {"Dash", "TUT_INGAME_STEP_DASH_FINISH"},
    {"PowerUp", "TUT_INGAME_STEP_CHARGE_MANA_FINISH"},
    {"Shoot", "TUT_INGAME_STEP_SKILL1_FINISH"},
    {"Ultimate", "TUT_INGAME_STEP_SKILL2_FINISH"},
    {"AnotherSkill", "TUT_INGAME_STEP_SKILL3_FINISH"},
    {"PowerUp", ""},
    {"TranformMode", "TUT_INGAME_STEP_TRANSFORM_FINISH"},
}};

bool Shown(const engine::GameObject* object) { return object && object->activeSelf(); }

template <class T>
T* At(const std::vector<T*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

NPCController* Opponent() {
    ControllerPhaseTutorial* phase = ControllerPhaseTutorial::THIS.get();
    return phase ? phase->npcController : nullptr;
}

void StopPlayer() {
    if (PlayerController* player = PlayerController::THIS.get()) player->targetVelocity = engine::Vector3::zero();
}

}  // namespace

void TutorialController::LogEvent(const std::string& event) {
    if (event.empty()) return;
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) analytics->LogEventWithString(event);
}

void TutorialController::Awake() {
    if (engine::PlayerPrefs::HasKey("Tutorial")) {
        // Done before: its panels and controls stay out of every fight.
        gameObject->SetActive(false);
        return;
    }
    THIS = this;
    // The fight core's tutorial hook: every step it reports reaches the registered tutorial.
    FightServices::tutorialStep = [](const std::string& step) {
        // THIS is looked up at each call instead of being captured, so a report that comes after
        // the reference is reset is dropped.
        if (TutorialController* tutorial = THIS.get()) tutorial->OnFightStep(step);
    };
    LogEvent("TUT_INGAME_START");
    // Only the first control is visible at the start; ShowOption reveals each further one when its
    // step opens.
    for (size_t i = 1; i < objButtonWithStep.size(); ++i) SetShown(objButtonWithStep[i], false);
    SetShown(objButtonWithStep.empty() ? nullptr : objButtonWithStep.front(), true);
    audioSource = GetComponent<engine::AudioSource>();
    if (btnPause) btnPause->interactable = false;
    cacheBtn = nullptr;
}

void TutorialController::Update() {
    // The fight core reports a full bar from the energy update after the one that fills it,
    // and a charge stops at full, so that update never comes: the full-charge step also
    // watches the bar itself.
    const PlayerController* player = PlayerController::THIS.get();
    // Once the step completes, stepTutorial is 9 and AtStep(8) fails, so a full bar does not
    // complete it again on later frames.
    if (AtStep(kFullChargeStep) && player && player->currentMana >= player->maxPower) ConditionPowerMax();
}

void TutorialController::OnDestroy() {
    // A controller that stood down in Awake never became THIS; without this check its destruction
    // would remove the hook of the registered one.
    if (THIS.get() != this) return;
    FightServices::tutorialStep = nullptr;
    THIS.reset();
}

void TutorialController::StartTutorial() { ShowConversation(); }

// ---- Lines ----

void TutorialController::ShowConversation() {
    const std::string* term = nullptr;
    // An index outside the script ends the tutorial instead of leaving the player without a panel
    // to continue from.
    if (stepConversation >= 0 && stepConversation < static_cast<int>(stringConversations.size())) {
        term = &stringConversations[static_cast<size_t>(stepConversation)];
    }
    if (!term) {
        engine::Log::Error("Tutorial: the script has no entry " + std::to_string(stepConversation) +
                           "; the free fight starts");
        EndScript();
        return;
    }
    SoundStart();
    // The continue button stays locked until the typing completes, so a tap cannot advance past a
    // half-typed line.
    if (btnNextState) btnNextState->interactable = false;
    SetShown(objTold, true);
    SetShown(objTapToContinue, false);
    if (txtConversation) txtConversation->text.clear();
    SetShown(objPanelConversation, true);
    if (!txtConversation) return;
    const std::string line = engine::LocalizationManager::GetTranslation(*term);
    // The tween may finish after the controller is gone, so its callback holds a reference it can
    // test rather than a raw this.
    engine::Ref<TutorialController> self = this;
    engine::DOText(txtConversation, line, kTypingSeconds, true).SetId(kTypingTween).SetUpdate(true).OnComplete([self] {
        TutorialController* tutorial = self.get();
        if (!tutorial) return;
        tutorial->SoundStop();
        SetShown(tutorial->objTold, false);
        if (tutorial->btnNextState) tutorial->btnNextState->interactable = true;
        SetShown(tutorial->objTapToContinue, true);
    });
}

void TutorialController::SkipTutorial() {
    if (scriptOver_) return;
    // The visible panel tells what the tap leaves: an open line advances the script, an open step
    // panel advances the step count.
    if (Shown(objPanelConversation)) ++stepConversation;
    if (Shown(objPanelStepOption)) ++stepTutorial;
    // With the closing line, entry 23, on screen, a tap makes the counter 24, which is past 22,
    // and the script ends. Entry 22 must therefore be left through its hook: a tap on a line there
    // would give 23 and end the script before the closing line.
    if (stepConversation > kLastGuidedEntry) {
        EndScript();
        return;
    }
    // The bounds check comes before the lookup. An index past a short script is no step and falls
    // to ShowConversation, which logs it and ends the script.
    const bool isStep = stepConversation < static_cast<int>(stringConversations.size()) &&
                        stringConversations[static_cast<size_t>(stepConversation)].empty();
    if (isStep) {
        ShowOption();
    } else {
        ShowConversation();
    }
}

void TutorialController::EndScript() {
    // Set before anything else, so that hooks and waiting routines already see the script as over
    // when the match controller is called.
    scriptOver_ = true;
    SoundStop();
    SetShown(objPanelConversation, false);
    if (GameManager* manager = GameManager::THIS.get()) {
        manager->ShowFightTutorial();
    } else {
        engine::Log::Error("Tutorial: no match controller to start the free fight");
    }
}

// ---- Steps ----

void TutorialController::ShowOption() {
    // The tween is stopped before the text is cleared; one still running would go on writing into
    // it.
    engine::Tweens::Kill(kTypingTween);
    SoundStop();
    if (txtConversation) txtConversation->text.clear();
    SetShown(objPanelConversation, false);
    SetShown(objPanelStepOption, true);

    cacheBtn = At(objButtonWithStep, stepTutorial);
    if (cacheBtn) {
        SetShown(cacheBtn, true);
        // The parent has to be remembered before the move, since afterwards parent() would give
        // the overlay and PutButtonBack could not restore the control.
        cacheParent = cacheBtn->transform->parent();
        if (parentTranform) {
            cacheBtn->transform->SetParent(parentTranform, false);
            cacheBtn->transform->SetAsFirstSibling();
        }
    } else {
        engine::Log::Error("Tutorial: no control for step " + std::to_string(stepTutorial));
    }
    SetShown(At(objStep, stepTutorial), true);

    NPCController* npc = Opponent();
    // The block step needs an attacker, so the opponent is released here. Shoot is only its
    // starting state: with shootForever on, the phase's Update overwrites it with AttackCombo.
    if (stepConversation == kBlockEntry) {
        if (npc) {
            npc->currentNpcState = NPCState::Shoot;
            npc->isTutorialFreezee = false;
        }
        if (ControllerPhaseTutorial* phase = ControllerPhaseTutorial::THIS.get()) phase->shootForever = true;
    }
    if (stepConversation == kMoveEntry && objRange) {
        // The marker is placed where the opponent stands, so the player has to walk up to it to
        // complete the step.
        if (npc) objRange->transform->SetPosition(npc->transform->position());
        SetShown(objRange, true);
    }
}

void TutorialController::PutButtonBack() {
    if (cacheBtn && cacheParent) cacheBtn->transform->SetParent(cacheParent, false);
    // Clearing cacheBtn makes a second call do nothing and makes AskedControl return empty until
    // the next step lifts its control.
    cacheBtn = nullptr;
}

void TutorialController::HideHint(int step) { SetShown(At(objStep, step), false); }

void TutorialController::LeaveStep(bool stopPlayer) {
    if (stopPlayer) StopPlayer();
    PutButtonBack();
    // The hint is looked up by stepTutorial, so it has to be hidden before the counter moves on.
    HideHint(stepTutorial);
    ++stepTutorial;
    ++stepConversation;
}

void TutorialController::CompleteStep(bool stopPlayer, bool openNext) {
    LeaveStep(stopPlayer);
    SetShown(objPanelStepOption, false);
    // The script is not consulted here: openNext must agree with stringConversations. Passing true
    // requires the next entry to be another step, passing false requires a line.
    if (openNext) {
        ShowOption();
    } else {
        ShowConversation();
    }
}

engine::Routine TutorialController::WaitThenNextLine(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    // A skip during the wait: no line over the free fight.
    if (scriptOver_) co_return;
    SetShown(objPanelStepOption, false);
    ShowConversation();
}

void TutorialController::ConditionMove() {
    if (!AtStep(0)) return;
    LogEvent(kSteps[0].event);
    CompleteStep(true, false);
}

void TutorialController::ConditionAttack() {
    if (!AtStep(1) || isConditionAttack) return;
    isConditionAttack = true;
    LogEvent(kSteps[1].event);
    CompleteStep(true, false);
}

void TutorialController::ConditionBlock() {
    if (!AtStep(2)) return;
    StartCoroutine(WaitShowDefense());
}

engine::Routine TutorialController::WaitShowDefense() {
    if (ControllerPhaseTutorial* phase = ControllerPhaseTutorial::THIS.get()) phase->shootForever = false;
    co_await engine::WaitForSeconds(kBlockWaitSeconds);
    // Several blocks within the half second each start this routine. The step is checked again
    // after the wait, so the first to resume completes it and the others leave.
    if (!AtStep(2) || isCompleteBlock) co_return;
    isCompleteBlock = true;
    LogEvent(kSteps[2].event);
    CompleteStep(true, false);
    // Ends the release that ShowOption gave for the block step; the opponent stands still again
    // for the following lines.
    if (NPCController* npc = Opponent()) npc->isTutorialFreezee = true;
}

void TutorialController::ConditionDash() {
    if (!AtStep(3) || isCompleteDash) return;
    isCompleteDash = true;
    LogEvent(kSteps[3].event);
    // Dash is the one step that does not zero the player's target velocity on completion.
    CompleteStep(false, false);
}

void TutorialController::ConditionPowerUp1() {
    // Step 4 has to coincide with script entry 13; a charge reported while the counters disagree
    // is ignored.
    if (!AtStep(4) || stepConversation != kChargeEntry || isPowerUp1) return;
    isPowerUp1 = true;
    LogEvent(kSteps[4].event);
    CompleteStep(true, false);
}

void TutorialController::ConditionKiBlast() {
    if (!AtStep(5) || isKiblast) return;
    isKiblast = true;
    LogEvent(kSteps[5].event);
    StartCoroutine(IeWaitKiblast());
}

void TutorialController::ConditionUltimate() {
    if (!AtStep(6) || isUltimate) return;
    isUltimate = true;
    LogEvent(kSteps[6].event);
    StartCoroutine(IeWaitUltimate());
}

void TutorialController::ConditionAnotherSkill() {
    if (!AtStep(7) || isAnotherSkill) return;
    isAnotherSkill = true;
    LogEvent(kSteps[7].event);
    StartCoroutine(IeWaitAnotherSkill());
}

// Without a co_await this is an ordinary function: LeaveStep runs as soon as it is called, and
// only the returned routine waits. The player therefore stops and the control goes back at once,
// while the next line follows 1.2 s later. The ultimate and the other skill work the same way.
engine::Routine TutorialController::IeWaitKiblast() {
    LeaveStep(true);
    return WaitThenNextLine(kSkillWaitSeconds);
}

engine::Routine TutorialController::IeWaitUltimate() {
    LeaveStep(true);
    return WaitThenNextLine(kSkillWaitSeconds);
}

engine::Routine TutorialController::IeWaitAnotherSkill() {
    LeaveStep(true);
    return WaitThenNextLine(kSkillWaitSeconds);
}

void TutorialController::ConditionPowerMax() {
    if (!AtStep(kFullChargeStep) || isPowerUp3) return;
    isPowerUp3 = true;
    // The next step opens at once, with no line between: step 8 closes and step 9 lifts its own
    // control in the same call.
    CompleteStep(true, true);
}

void TutorialController::ClickTranform() {
    if (scriptOver_) return;
    // The press only removes the hint; the step itself ends later, when ConditionTransition is
    // reported.
    HideHint(stepTutorial);
}

void TutorialController::ConditionTransition() {
    if (!AtStep(9) || stepConversation > kLastGuidedEntry || isTranform) return;
    isTranform = true;
    LogEvent(kSteps[9].event);
    StartCoroutine(IeWaitTranform());
}

engine::Routine TutorialController::IeWaitTranform() {
    // The same order as LeaveStep(true), except that the hint is not hidden here, as ClickTranform
    // does that.
    StopPlayer();
    PutButtonBack();
    ++stepTutorial;
    ++stepConversation;
    return WaitThenNextLine(kTranformWaitSeconds);
}

bool TutorialController::AtStep(int step) const {
    return !scriptOver_ && stepTutorial == step && Shown(objPanelStepOption);
}

void TutorialController::OnFightStep(std::string_view step) {
    using Hook = void (TutorialController::*)();
    static constexpr std::pair<std::string_view, Hook> kHooks[] = {
        {"ConditionMove", &TutorialController::ConditionMove},
        {"ConditionAttack", &TutorialController::ConditionAttack},
        {"ConditionBlock", &TutorialController::ConditionBlock},
        {"ConditionDash", &TutorialController::ConditionDash},
        {"ConditionPowerUp1", &TutorialController::ConditionPowerUp1},
        {"ConditionKiBlast", &TutorialController::ConditionKiBlast},
        {"ConditionUltimate", &TutorialController::ConditionUltimate},
        {"ConditionAnotherSkill", &TutorialController::ConditionAnotherSkill},
        {"ConditionPowerMax", &TutorialController::ConditionPowerMax},
        {"ClickTranform", &TutorialController::ClickTranform},
        {"ConditionTransition", &TutorialController::ConditionTransition},
    };
    // Names are compared by their full text, so the reporting side has to use these exact
    // spellings, ClickTranform included.
    for (const auto& [name, hook] : kHooks) {
        if (name == step) {
            (this->*hook)();
            return;
        }
    }
    engine::Log::Error("Tutorial: unknown step \"" + std::string(step) + "\"");
}

std::string_view TutorialController::AskedControl() const {
    // A missing cacheBtn covers the wait after a skill, when the step panel is still shown but its
    // control has already gone back.
    if (scriptOver_ || !Shown(objPanelStepOption) || !cacheBtn) return {};
    if (stepTutorial < 0 || stepTutorial >= kStepCount) return {};
    return kSteps[static_cast<size_t>(stepTutorial)].control;
}

// ---- Skip ----

void TutorialController::ShowPanelSkip() {
    if (!cgConfirmSkip) return;
    cgConfirmSkip->alpha = 1;
    cgConfirmSkip->interactable = true;
    cgConfirmSkip->blocksRaycasts = true;
}

void TutorialController::ClickNoSkip() {
    if (!cgConfirmSkip) return;
    cgConfirmSkip->alpha = 0;
    cgConfirmSkip->blocksRaycasts = false;
}

void TutorialController::SkipAllTutorial() {
    if (scriptOver_) return;
    LogEvent("TUT_INGAME_SKIP");
    engine::Tweens::Kill(kTypingTween);
    if (PlayerController* player = PlayerController::THIS.get()) player->isFreezeeControll = true;
    if (NPCController* npc = Opponent()) npc->isFreezeeControll = true;
    // Switched off so that the phase's Update no longer forces attacks once the guided part is
    // over.
    if (ControllerPhaseTutorial* phase = ControllerPhaseTutorial::THIS.get()) phase->shootForever = false;
    // 22 + 1 = 23 moves the counter past the last guided entry, to where the closing line stands.
    stepConversation = kLastGuidedEntry + 1;
    // A step left open would keep its control lifted over the overlay.
    PutButtonBack();
    HideHint(stepTutorial);
    SetShown(objPanelStepOption, false);
    SetShown(objRange, false);
    // Steps not reached have never revealed their controls, and the free fight needs them all.
    for (engine::GameObject* button : objButtonWithStep) SetShown(button, true);
    EndScript();
    if (cgConfirmSkip) cgConfirmSkip->alpha = 0;
}

// ---- Typing sound ----

void TutorialController::SoundStart() {
    // The clip loops for as long as the line is typed, so each path that leaves a line has to call
    // SoundStop: the typing's completion, ShowOption and EndScript do.
    if (!audioSource || !soundText) return;
    audioSource->clip = soundText;
    audioSource->loop = true;
    audioSource->Play();
}

void TutorialController::SoundStop() {
    if (audioSource) audioSource->Stop();
}
