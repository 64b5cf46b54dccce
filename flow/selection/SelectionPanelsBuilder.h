#pragma once

#include "engine/core/Transform.h"
#include "flow/selection/ChooseFighter/ScrollController.h"
#include "flow/selection/Collections/ScrollController.h"
#include "flow/selection/ScrollVesus/ScrollController.h"

class PanelGift;

// The three fighter screens of the home scene.
struct SelectionPanels {
    UICanvas::ChooseFighter::ScrollController* chooseFighter = nullptr;
    UICanvas::ScrollVesus::ScrollController* versus = nullptr;
    UICanvas::Collections::ScrollController* collections = nullptr;
};

// Builds the fighter selection ("ChooseFighter"), the versus screen ("ScrollVesus") and the
// collection screen ("Collections") under the canvas, with the popups they open
// ("PopupConfirm", "PopupNotEnoughMoney", "PopupUnlockCharacter", "PopupTrialUnlockVersus",
// "PanelGift", "cgPowerBoost"). Panels start hidden. Every button is an object named after
// its handler ("ChooseFighter/ButtonGo", "ScrollVesus/ClickPick", "cgPowerBoost/Fight");
// a grid's cells are "<screen>/Grid/Cell <first> to <last>/Fighter<id>", and each grid's
// viewport covers the whole list so every cell is live.
// gift: the home screen's gift panel, which the screens share; one is made when none is given.
SelectionPanels BuildSelectionPanels(engine::Transform* canvas, PanelGift* gift = nullptr);
