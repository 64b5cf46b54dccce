/*
 * Unlocks a fighter or custom class and plays the scene that celebrates it. SetData must come
 * before the panel opens: it saves the unlock and keeps the id and character record that
 * ShowNewFighter draws from. FirstOpenPanel starts Reveal, a coroutine whose waits launch tweens
 * that then run on their own. The confirm button stops the coroutine, steps back and refreshes the
 * fighter lists. The unlock therefore does not depend on the animation finishing.
 */
#include "economy/popups/PopupUnlockCharacter.h"

#include <string>

#include "core/ObjectPooling.h"
#include "economy/customhero/CustomHeroPanel.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "flow/SoundManager.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/selection/ChooseFighter/ScrollController.h"
#include "flow/selection/Collections/ScrollController.h"
#include "flow/selection/FighterArt.h"
#include "flow/selection/PopupConfirm.h"
#include "flow/selection/ScrollVesus/ScrollController.h"
#include "flow/selection/SelectionServices.h"

namespace {

constexpr engine::Color kFlashClear{1, 1, 1, 0};

}  // namespace

// Ids 0 to 188 take the roster path and 189 to 198 the custom-class path; -1 or 199 unlocks
// nothing and is logged. The id is cached before that check, and an id without character data gets
// a default record.
void PopupUnlockCharacter::SetData(int idCharacter) {
    cacheIdCharacter = idCharacter;
    if (txtNameCharacter) txtNameCharacter->SetTerm("UNLOCKNEWCHARACTER");
    ObjectPooling* hub = SelectionServices::Hub();
    if (!hub) return;
    newCharacterPrivateData = hub->dataCharacter.GetPrivateData(idCharacter).value_or(CharacterPrivateData{});
    if (IsCustomClass(idCharacter)) {
        UnlockCustomClass(*hub, idCharacter);
    } else if (idCharacter >= 0 && idCharacter <= kLastRosterId) {
        UnlockRosterFighter(*hub, idCharacter);
    } else {
        // Campaign opponents share one fallback record: unlocking it would unlock none of them.
        engine::Log::Error("Unlock celebration: " + std::to_string(idCharacter) +
                           " is neither a roster fighter nor a custom class; nothing unlocked");
    }
}

// The name is filled in first, so the popup has it even when no record is found. The custom hero
// panel is told last, once the class is unlocked and saved.
void PopupUnlockCharacter::UnlockCustomClass(ObjectPooling& hub, int id) {
    if (lcName) lcName->SetParameterValue("HERONAME", PopupConfirm::CustomClassLabel(id));
    ElementDataCharacter* record = hub.GetDataCollectElementById(id);
    if (!record) {
        engine::Log::Error("Unlock celebration: no custom-hero record for class " + std::to_string(id));
        return;
    }
    record->unlockType = UnlockType::None;
    hub.SaveCustomData();
    MainMenuCanvas* home = ObjectPooling::MainMenu.get();
    if (home && home->customHeroPanel) home->customHeroPanel->UnlockNewClass();
}

void PopupUnlockCharacter::UnlockRosterFighter(ObjectPooling& hub, int id) {
    if (lcName) lcName->SetParameterValue("HERONAME", newCharacterPrivateData.strName);
    ElementDataCharacter* record = hub.GetDataCollectElementById(id);
    if (!record) {
        engine::Log::Error("Unlock celebration: no collection record for fighter " + std::to_string(id));
        return;
    }
    record->unlockType = UnlockType::None;
    // The pack check runs after the unlock and before the saves, so it can see the new state, and
    // anything it changes in these records is written too.
    hub.CheckIsPackBoughtWhenOpenCharacter(id);
    hub.SaveCollectionData();
    hub.SaveUserEmpty();
}

void PopupUnlockCharacter::FirstOpenPanel() {
    if (m_skeletonGraphic) m_skeletonGraphic->gameObject->SetActive(false);
    if (particleSystem_Effect_Buy_Hero) particleSystem_Effect_Buy_Hero->Play();
    if (m_coroutine) StopCoroutine(m_coroutine);
    m_coroutine = StartCoroutine(Reveal());
}

// With imgWhite and imgPanel set, counted from the start: the flash begins at 1.7 s, is full white
// at 1.8, where the new fighter is set up, and has faded at 3.3, when the skeleton is switched on.
// The second wait also counts from 1.7, so the panel changes colour from 2.3 to 2.45 and the name
// fades in by 2.6, while the white is still fading.
engine::Routine PopupUnlockCharacter::Reveal() {
    // A reveal started again drops the tweens of the one before.
    if (imgWhite) {
        engine::Tweens::Kill(imgWhite);
        imgWhite->gameObject->SetActive(false);
    }
    if (imgPanel) {
        engine::Tweens::Kill(imgPanel);
        imgPanel->color = color_Start;
    }
    if (canvasGroup_Group_Appear) {
        engine::Tweens::Kill(canvasGroup_Group_Appear);
        canvasGroup_Group_Appear->alpha = 0;
    }
    SoundManager::PlayRegisteredFX(&SoundManager::sound_unlock_character);
    co_await engine::WaitForSeconds(kFlashAt);
    if (imgWhite) {
        imgWhite->gameObject->SetActive(true);
        imgWhite->color = kFlashClear;
        engine::DOColor(imgWhite, engine::Color::white(), kFlashIn).SetEase(engine::Ease::Linear).OnComplete([this] {
            ShowNewFighter();
            engine::DOColor(imgWhite, kFlashClear, kFlashOut).SetEase(engine::Ease::Linear).OnComplete([this] {
                imgWhite->gameObject->SetActive(false);
                if (m_skeletonGraphic) m_skeletonGraphic->gameObject->SetActive(true);
            });
        });
    } else {
        ShowNewFighter();
        if (m_skeletonGraphic) m_skeletonGraphic->gameObject->SetActive(true);
    }
    co_await engine::WaitForSeconds(kPanelColourAfterFlash);
    if (imgPanel) {
        engine::DOColor(imgPanel, color_End, kPanelColourTime).OnComplete([this] {
            if (canvasGroup_Group_Appear) engine::DOFade(canvasGroup_Group_Appear, 1.0f, kAppearTime);
        });
    } else if (canvasGroup_Group_Appear) {
        engine::DOFade(canvasGroup_Group_Appear, 1.0f, kAppearTime);
    }
    // Cleared so that a later StopCoroutine is not given a finished routine.
    m_coroutine = {};
}

void PopupUnlockCharacter::ShowNewFighter() {
    if (!m_skeletonGraphic) return;
    if (IsCustomClass(cacheIdCharacter)) {
        // Custom heroes are drawn at double scale: the default vectorScale of 1 becomes 2.
        FighterArt::ShowCustomHero(m_skeletonGraphic, vectorScale * 2.0f);
    } else {
        FighterArt::ShowIdle(m_skeletonGraphic, newCharacterPrivateData, vectorScale);
    }
}

void PopupUnlockCharacter::Button_Confirm_Stop_Particle() {
    if (particleSystem_Effect_Buy_Hero) particleSystem_Effect_Buy_Hero->Stop();
    if (m_coroutine) StopCoroutine(m_coroutine);
    m_coroutine = {};
    SelectionServices::BackClick();
    // Custom classes, from 189 up, skip the roster refresh; their panel was already told in
    // UnlockCustomClass.
    if (cacheIdCharacter > kLastRosterId) return;
    // Sorting precedes the reloads so that the lists can redraw in the new order.
    if (ObjectPooling* hub = SelectionServices::Hub()) hub->SortListDataCharacter();
    auto* collection = scrollController_Collections ? scrollController_Collections
                                                    : UICanvas::Collections::ScrollController::THIS.get();
    if (collection) collection->Reload_Data();
    if (auto* versus = UICanvas::ScrollVesus::ScrollController::THIS.get()) versus->UnlockNewCharacter();
    if (auto* choose = UICanvas::ChooseFighter::ScrollController::THIS.get()) choose->UnlockNewCharacter();
}
