/*
 * Passes a confirmation on to the custom hero panel, which saves the look and steps back by
 * itself; closing steps back without saving.
 */
#include "economy/customhero/PanelConfirmCreateCustomCharacter.h"

#include "economy/customhero/CustomHeroPanel.h"
#include "engine/core/Log.h"
#include "flow/home/MainMenuCanvas.h"

void PanelConfirmCreateCustomCharacter::ClickConfirm() {
    if (customHeroPanel) {
        customHeroPanel->ConfirmCreateHero();
    } else {
        engine::Log::Error("Create confirmation: no custom hero panel");
    }
}

void PanelConfirmCreateCustomCharacter::ClickClose() { BackThroughHome(); }
