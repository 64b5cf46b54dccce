#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
class Button;
class CanvasGroup;
class GameObject;
class Text;
class Transform;
}  // namespace engine

// The first-run guided fight: the narrator's lines, typed into a dialogue panel, alternate
// with steps; each step lifts one control of the fight HUD above a dim overlay with a hint
// and ends when the player does what it asks. The fight core reports the player's actions
// through its tutorial hook while the fighters count the tutorial as incomplete. After the
// last line, or a confirmed skip, the match controller starts the free fight.
// The controller stands down (registers nothing) once the key "Tutorial" exists.
class TutorialController : public engine::Component {
public:
    // Script entries with a fixed meaning; the script runs up to kLastGuidedEntry, and the
    // entry after it is the closing line.
    static constexpr int kMoveEntry = 4;
    static constexpr int kBlockEntry = 8;
    static constexpr int kChargeEntry = 13;
    static constexpr int kLastGuidedEntry = 22;
    static constexpr int kStepCount = 10;
    static constexpr int kFullChargeStep = 8;
    static constexpr float kTypingSeconds = 1;
    static constexpr float kChargeStepEnergy = 350;
    static constexpr float kBlockWaitSeconds = 0.5f;
    static constexpr float kSkillWaitSeconds = 1.2f;
    static constexpr float kTranformWaitSeconds = 0.5f;

    static engine::Ref<TutorialController> THIS;

    std::vector<engine::GameObject*> objStep;            // per step, its hint
    std::vector<engine::GameObject*> objButtonWithStep;  // per step, the control it lifts
    std::vector<std::string> stringConversations;        // terms; an empty entry is a step
    engine::GameObject* objPanelConversation = nullptr;
    engine::GameObject* objPanelStepOption = nullptr;
    engine::GameObject* objTold = nullptr;
    int stepTutorial = 0;
    int stepConversation = 0;
    engine::Text* txtConversation = nullptr;
    engine::Transform* parentTranform = nullptr;
    engine::Transform* cacheParent = nullptr;
    engine::GameObject* cacheBtn = nullptr;
    engine::Button* btnPause = nullptr;
    engine::GameObject* objRange = nullptr;
    engine::Button* btnNextState = nullptr;
    engine::GameObject* objTapToContinue = nullptr;
    engine::AudioClip* soundText = nullptr;
    engine::AudioSource* audioSource = nullptr;
    engine::CanvasGroup* cgConfirmSkip = nullptr;
    bool isSkipTutorial = false;
    bool isConditionAttack = false;
    bool isCompleteBlock = false;
    bool isCompleteDash = false;
    bool isPowerUp1 = false;
    bool isKiblast = false;
    bool isUltimate = false;
    bool isAnotherSkill = false;
    bool isPowerUp3 = false;
    bool isTranform = false;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void StartTutorial();
    void ShowConversation();
    // The tap-to-continue button.
    void SkipTutorial();
    void ShowOption();

    // The step hooks; each acts only while its own step is open.
    void ConditionMove();
    void ConditionAttack();
    void ConditionBlock();
    void ConditionDash();
    void ConditionPowerUp1();
    void ConditionKiBlast();
    void ConditionUltimate();
    void ConditionAnotherSkill();
    void ConditionPowerMax();
    void ClickTranform();
    void ConditionTransition();
    // A step hook by its name, as the fight core's tutorial hook reports it; an unknown
    // name is logged.
    void OnFightStep(std::string_view step);

    engine::Routine WaitShowDefense();
    engine::Routine IeWaitKiblast();
    engine::Routine IeWaitUltimate();
    engine::Routine IeWaitAnotherSkill();
    engine::Routine IeWaitTranform();

    void ShowPanelSkip();
    void ClickNoSkip();
    void SkipAllTutorial();

    void SoundStart();
    void SoundStop();

    // The input the open step asks for ("Move" for walking, else a virtual button's
    // name); empty while a line is shown, between steps and once the script is over.
    std::string_view AskedControl() const;
    // The script has ended (closing line passed or skipped).
    bool IsScriptOver() const { return scriptOver_; }

private:
    // A hook acts only while its own step is open: the fight core reports every charge to
    // full and every skill, and the ultimate's cost is a full bar, so charging for it must
    // not count as the later full-charge step (nor a stray skill as the step on screen).
    bool AtStep(int step) const;
    // Puts the lifted control back under its own parent.
    void PutButtonBack();
    void HideHint(int step);
    // What every completion does first: the player stops, the control goes back, its hint
    // hides and both counters advance.
    void LeaveStep(bool stopPlayer);
    // The common completion: leave the step, hide the overlay and go on with the next line
    // (or, openNext, the next step at once).
    void CompleteStep(bool stopPlayer, bool openNext);
    engine::Routine WaitThenNextLine(float seconds);
    void EndScript();
    static void LogEvent(const std::string& event);

    bool scriptOver_ = false;
};
