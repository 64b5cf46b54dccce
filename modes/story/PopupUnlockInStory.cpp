/*
 * Plays the reveal of a newly unlocked fighter as a timed sequence. SetData hides the figure,
 * loads the fighter's stats and starts Delay_Effect, which flashes white, brings in the figure,
 * then changes the backdrop and fades in the texts. newCharacterPrivateData carries the stats from
 * one to the other, so it is filled before the coroutine starts. Button_Confirm_Stop_Particle ends
 * the sequence and switches the object off.
 */
#include "modes/story/PopupUnlockInStory.h"

#include <string>

#include "core/ObjectPooling.h"
#include "core/records/CharacterID.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/json/EnumNames.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Shown.h"
#include "flow/SoundManager.h"
#include "flow/selection/FighterArt.h"
#include "modes/story/StoryFlow.h"

namespace {

// All in seconds. The flash starts at 1.6, is full at 1.7 and gone at 3.2; the backdrop changes
// from 3.6 to 3.95, and the texts are fully visible at 4.1.
constexpr float kFlashAt = 1.6f;
constexpr float kFlashIn = 0.1f;
constexpr float kFlashOut = 1.5f;
constexpr float kBackdropAfterFlash = 2;
constexpr float kBackdropFade = 0.35f;
constexpr float kTextsFade = 0.15f;

}  // namespace

void PopupUnlockInStory::SetData(int id) {
    if (m_skeletonGraphic) SetShown(m_skeletonGraphic->gameObject, false);
    if (cgThis) cgThis->SetShown(true);
    StoryFlow::LogEvent("CHARACTERS_UNLOCKED_ID_" +
                        std::string(engine::EnumNames<CharacterID>::Name(static_cast<CharacterID>(id))));
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (auto stats = hub ? hub->GetFighterStats(id) : std::nullopt) {
        newCharacterPrivateData = *stats;
    } else {
        engine::Log::Error("Story reward fighter: no stats record for " + std::to_string(id));
        // A blank record replaces the old one, so a fighter from an earlier call is not presented
        // under the new id.
        newCharacterPrivateData = CharacterPrivateData{};
    }
    if (lcName) lcName->SetParameterValue("HERONAME", newCharacterPrivateData.strName, false);
    if (particleSystem_Effect_Buy_Hero) particleSystem_Effect_Buy_Hero->Play();
    // A repeated call restarts the sequence; otherwise two coroutines would drive the same images.
    if (presentation) StopCoroutine(presentation);
    presentation = StartCoroutine(Delay_Effect());
}

engine::Routine PopupUnlockInStory::Delay_Effect() {
    if (imgPanel) imgPanel->color = color_Start;
    if (canvasGroup_Group_Appear) canvasGroup_Group_Appear->alpha = 0;
    SoundManager::PlayRegisteredFX(&SoundManager::sound_unlock_character);
    co_await engine::WaitForSeconds(kFlashAt);
    if (imgWhite) {
        SetShown(imgWhite->gameObject, true);
        imgWhite->color = {1, 1, 1, 0};
        // The tween callbacks run after the coroutine has moved on, so they capture copies of the
        // pointers and stats.
        engine::Image* white = imgWhite;
        engine::SkeletonGraphic* figure = m_skeletonGraphic;
        const CharacterPrivateData shown = newCharacterPrivateData;
        engine::DOFade(imgWhite, 1, kFlashIn).OnComplete([white, figure, shown] {
            // The figure appears when the white is fully opaque, which hides the switch.
            if (figure) {
                SetShown(figure->gameObject, true);
                FighterArt::ShowIdle(figure, shown, figure->transform->localScale());
            }
            engine::DOFade(white, 0, kFlashOut).OnComplete([white] { SetShown(white->gameObject, false); });
        });
    }
    co_await engine::WaitForSeconds(kBackdropAfterFlash);
    if (!imgPanel) co_return;
    engine::CanvasGroup* texts = canvasGroup_Group_Appear;
    engine::ParticleSystem* fireworks = particleSystem_Effect_FireWork;
    engine::DOColor(imgPanel, color_End, kBackdropFade).OnComplete([texts, fireworks] {
        if (texts) engine::DOFade(texts, 1, kTextsFade);
        if (fireworks) fireworks->Play();
    });
}

void PopupUnlockInStory::Button_Confirm_Stop_Particle() {
    if (particleSystem_Effect_Buy_Hero) particleSystem_Effect_Buy_Hero->Stop();
    if (particleSystem_Effect_FireWork) particleSystem_Effect_FireWork->Stop();
    if (presentation) StopCoroutine(presentation);
    // Cleared so that the next SetData has no old coroutine to stop.
    presentation = {};
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) hub->SortListDataCharacter();
    gameObject->SetActive(false);
}
