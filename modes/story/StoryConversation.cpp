/*
 * Plays a level's dialogue as a chain of tweens whose completion callbacks start the next step.
 * Awake and Start decide whether there is dialogue and copy the level's record; Open then shows
 * the panel, and NextConversationStart picks a line or closes the phase. ShowConversation types
 * the line, LineTyped moves the counter on and gives input back, and the Next button enters
 * NextConversationStart again. isStartConversation selects start or end lines; CloseConversation
 * clears it just before starting the fight, so one instance serves both phases in that order.
 */
#include "modes/story/StoryConversation.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "fight/PlayerController.h"
#include "flow/GameManager.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/selection/FighterArt.h"
#include "modes/story/StoryLookup.h"

engine::Ref<StoryConversation> StoryConversation::THIS;

ENGINE_RESET_HOOK(StoryConversation_THIS, [] { StoryConversation::THIS.reset(); });

namespace {

int CurrentLevel() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    return hub ? hub->storyData.currentMapOpen : 0;
}

bool InStoryMode() {
    const ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get();
    return holder && holder->fightMode == FightMode::StoryMode;
}

}  // namespace

void StoryConversation::Awake() {
    THIS = this;
    if (!cgThis) cgThis = GetComponent<engine::CanvasGroup>();
    audioSource = GetComponent<engine::AudioSource>();
    isStartConversation = true;
    // Read once here, so a win saved during the fight does not hide the end lines of that same
    // fight.
    isShowConversation = !StoryLookup::IsWon(CurrentLevel());
}

void StoryConversation::Start() {
    if (!InStoryMode()) return;
    const ElementStoryData* level = StoryLookup::Level(CurrentLevel());
    if (!level) {
        // A level the data does not hold has no dialogue.
        isShowConversation = false;
        return;
    }
    elementStory = *level;
    hasLevel_ = true;
    // Leaving here keeps the three maxima at 0, so a level without start lines reports no end
    // dialogue either, even if its record holds some.
    if (!isShowConversation || elementStory.listConversationStart.empty()) return;
    if (skeletonNpc)
        FighterArt::ShowIdle(skeletonNpc, elementStory.characterStoryData, skeletonNpc->transform->localScale());
    countStart = 0;
    countEnd = 0;
    maxCountStart = static_cast<int>(elementStory.listConversationStart.size());
    maxCountEndWin = static_cast<int>(elementStory.listConversationEndWin.size());
    maxCountEndLose = static_cast<int>(elementStory.listConversationEndLose.size());
}

bool StoryConversation::IsHaveStartConversation() const {
    return isShowConversation && hasLevel_ && !elementStory.listConversationStart.empty();
}

// Does not look at the outcome. With 2 win lines and 0 lose lines a lost fight still gets true,
// and NextConversationStart then closes at once because countEnd 0 >= 0.
bool StoryConversation::IsHaveEndConversation() const {
    return isShowConversation && (maxCountEndWin > 0 || maxCountEndLose > 0);
}

void StoryConversation::CheckStartConversation() { Open(); }

void StoryConversation::CheckEndConversation() { Open(); }

void StoryConversation::Open() {
    if (cgThis) cgThis->SetShown(true);
    SetShown(objSkip, true);
    NextConversationStart();
}

void StoryConversation::SetPanelInput(bool on) {
    if (cgThis) cgThis->interactable = on;
}

void StoryConversation::NextConversationStart() {
    // Next and the panel's input stay off until LineTyped. A press in between would start the same
    // line again, since the counter has not moved yet.
    SetShown(objNext, false);
    SetPanelInput(false);
    if (isStartConversation) {
        // countStart is the index of the line to show: with 2 lines, 0 and 1 are typed and the
        // press that finds 2 closes the phase.
        if (countStart >= maxCountStart) {
            CloseConversation();
            return;
        }
        ShowConversation(elementStory.listConversationStart[static_cast<size_t>(countStart)]);
        return;
    }
    const PlayerController* player = PlayerController::THIS.get();
    // A missing player controller counts as a loss.
    const bool won = player && player->isWinGame;
    const auto& lines = won ? elementStory.listConversationEndWin : elementStory.listConversationEndLose;
    const int maximum = won ? maxCountEndWin : maxCountEndLose;
    if (countEnd >= maximum || countEnd >= static_cast<int>(lines.size())) {
        isStartConversation = false;
        CloseConversation();
        return;
    }
    ShowConversation(lines[static_cast<size_t>(countEnd)]);
}

void StoryConversation::MoveFigures(engine::Vector3 player, engine::Vector3 npc) {
    if (skeletonPlayer) {
        engine::DOLocalMove(skeletonPlayer->transform, player, kFigureMove).SetEase(engine::Ease::InCirc);
    }
    if (skeletonNpc) engine::DOLocalMove(skeletonNpc->transform, npc, kFigureMove).SetEase(engine::Ease::InCirc);
}

// The steps are chained through OnComplete: panel down 0.1 s, text and markers changed while it is
// lowered, panel up 0.1 s, typing 0.5 s, so Next returns after about 0.7 s. Without a panel the
// callbacks are called directly, and without a text box LineTyped runs at once, so the dialogue
// can still advance.
void StoryConversation::ShowConversation(const Conversation& line) {
    const bool playerSpeaks = line.idTold == IdCharacterTold::PlayerTold;
    if (playerSpeaks) {
        MoveFigures(posOnPlayer, posOffNpc);
    } else {
        MoveFigures(posOffPlayer, posOnNpc);
    }
    // Copied because the callbacks run after this call has returned and must not depend on the
    // caller's line.
    const std::string term = line.stringConversation;
    auto lowered = [this, playerSpeaks, term] {
        if (txtConversation) txtConversation->text.clear();
        SetShown(objToldPlayer, playerSpeaks);
        SetShown(objToldNpc, !playerSpeaks);
        auto raised = [this, term] {
            SoundStart();
            const std::string text = engine::LocalizationManager::GetTranslation(term);
            if (!txtConversation) {
                LineTyped();
                return;
            }
            engine::DOText(txtConversation, text, kTyping, true).SetEase(engine::Ease::Linear).OnComplete([this] {
                LineTyped();
            });
        };
        if (!rectPanelShow) {
            raised();
            return;
        }
        engine::DOLocalMove(rectPanelShow, posOnPanelShow, kPanelMove).OnComplete(raised);
    };
    if (!rectPanelShow) {
        lowered();
        return;
    }
    engine::DOLocalMove(rectPanelShow, posOffPanelShow, kPanelMove).OnComplete(lowered);
}

void StoryConversation::LineTyped() {
    // The typing sound loops, so it has to be stopped explicitly once the line is complete.
    SoundStop();
    SetShown(objNext, true);
    SetPanelInput(true);
    SetShown(objToldPlayer, false);
    SetShown(objToldNpc, false);
    if (isStartConversation) {
        ++countStart;
    } else {
        ++countEnd;
    }
}

void StoryConversation::CloseConversation() {
    SetShown(objSkip, false);
    if (cgThis) cgThis->SetShown(false);
    MoveFigures(posOffPlayer, posOffNpc);
    auto closed = [this] {
        if (txtConversation) txtConversation->text.clear();
        GameManager* manager = GameManager::THIS.get();
        if (!manager) {
            engine::Log::Error("Story dialogue: no match controller to hand back to");
            return;
        }
        if (!isStartConversation) {
            manager->StoryShowEndConversation();
            return;
        }
        // Cleared before the fight starts, so that a later CheckEndConversation takes the end
        // branch. The end phase returns above and leaves the flag alone.
        isStartConversation = false;
        manager->StartStoryGame();
    };
    if (!rectPanelShow) {
        closed();
        return;
    }
    engine::DOLocalMove(rectPanelShow, posOffPanelShow, kFigureMove).OnComplete(closed);
}

void StoryConversation::Skip() {
    if (isStartConversation) countStart = maxCountStart;
    // Both tweens are stopped before CloseConversation starts a new one on the panel. A step still
    // pending could otherwise raise the panel again or run LineTyped during the close.
    engine::Tweens::Kill(rectPanelShow);
    engine::Tweens::Kill(txtConversation);
    SoundStop();
    CloseConversation();
}

void StoryConversation::SoundStart() {
    if (!audioSource) return;
    audioSource->clip = soundText;
    audioSource->loop = true;
    audioSource->Play();
}

void StoryConversation::SoundStop() {
    if (audioSource) audioSource->Stop();
}
