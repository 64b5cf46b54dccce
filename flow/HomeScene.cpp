/*
 * Builds the home scene under one canvas and connects its two groups of screens. The home screen
 * comes first because the selection panels are built with its gift panel. With both in place, the
 * home side receives the collection, fighter and versus screens, and the fighter chooser receives
 * the panels it works with. Registration only hands the builder to the scene manager under its
 * name.
 */
#include "flow/HomeScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "flow/home/HomeScreenBuilder.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/home/SelectModeController.h"
#include "flow/home/SelectModeUI.h"
#include "flow/selection/PopupConfirm.h"
#include "flow/selection/SelectionPanelsBuilder.h"
#include "modes/tournament/TouramentController.h"

namespace {

void BuildHomeScene() {
    engine::World::ConstructionScope scope;
    engine::Transform* canvas = engine::GameObject::Create("Canvas")->transform;
    MainMenuCanvas* home = BuildHomeScreen(canvas);
    const SelectionPanels screens = BuildSelectionPanels(canvas, home->panelGift);

    home->collectionController = screens.collections;
    // The fighter screens share one confirmation popup.
    screens.collections->m_PopupConfirm->customHeroPanel = home->customHeroPanel;
    home->chooseFightCharacterPanel = screens.chooseFighter;
    home->touramentController->chooseFightCharacter = screens.chooseFighter;
    home->panelSelectMode->versusModeController = screens.versus;
    home->panelSelectMode->chooseFightCharacterPanel = screens.chooseFighter;
    // This controller may be absent from the built home; the wiring is then skipped.
    if (auto* classic = engine::FindObjectOfType<SelectModeController>(true)) {
        classic->versusModeController = screens.versus;
        classic->chooseFightCharacterPanel = screens.chooseFighter;
    }

    UICanvas::ChooseFighter::ScrollController* chooser = screens.chooseFighter;
    chooser->touramentPanel = home->panelSelectMode->touramentPanel;
    chooser->panelStoryMap = home->panelSelectMode->storyMapPanel;
    chooser->panelBossHun = home->panelSelectMode->bossPanel;
    // A fighter change asked for by the story level or the boss hunt completes on back.
    home->onBackChangeHeroStory = [chooser] {
        if (chooser->isChangeHeroStory) chooser->ChangeHero();
    };
    // The callback keeps a copy of the chooser pointer, so the chooser must exist whenever back is
    // pressed. The flag is tested at that moment, so back without a pending change does nothing.
    home->onBackChangeHeroBossHun = [chooser] {
        if (chooser->isChangeHeroBossHun) chooser->ChangeHeroBossHun();
    };
}

}  // namespace

void RegisterHomeScene() { engine::SceneManager::Register("HomeScene", BuildHomeScene); }
