/*
 * Builds the daily reward page and fills the widget fields of DailyRewardController, which later
 * decides what they show. The row of tiles is sized from the hub's data, so the hub should exist
 * before this runs if the number of days is to follow it.
 */
#include "economy/daily/DailyPanelBuilder.h"

#include <string>

#include "core/ObjectPooling.h"
#include "economy/daily/DailyRewardController.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/UiBuilder.h"
#include "flow/home/MainMenuCanvas.h"

namespace {

using uibuild::Child;

// Used when there is no hub yet or its list of days is empty.
constexpr size_t kDefaultTiles = 14;

// Positions count from 0 and names from 1: position 6 becomes "Day7".
DayEmpty BuildTile(engine::Transform* days, size_t position) {
    engine::GameObject* tile = Child(days, "Day" + std::to_string(position + 1));
    DayEmpty day;
    day.imgHightLight = tile->AddComponent<engine::Image>();
    day.txtParamDay = uibuild::NewText(tile->transform, "TxtDay");
    day.txtValueReward = uibuild::NewText(tile->transform, "TxtValue");
    day.objClaimed = Child(tile->transform, "Claimed", false);
    return day;
}

}  // namespace

DailyRewardController* BuildDailyRewardPanel(engine::Transform* canvas, MainMenuCanvas* home) {
    auto* daily = uibuild::NewPanel<DailyRewardController>(canvas, "DailyRewardPanel", "DAILYREWARD");
    engine::Transform* root = daily->transform;
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    const size_t tiles =
        hub && !hub->dailyRewardData.listDay.empty() ? hub->dailyRewardData.listDay.size() : kDefaultTiles;
    engine::Transform* days = Child(root, "Days")->transform;
    // Tiles are added in day order because the controller pairs tile i with day i.
    for (size_t position = 0; position < tiles; ++position) daily->listDay.push_back(BuildTile(days, position));

    engine::Transform* day7 = Child(root, "Day7")->transform;
    daily->imgCharacterDay7 = uibuild::NewImage(day7, "Icon");
    daily->txtValueDay7 = uibuild::NewText(day7, "TxtValue");
    engine::Transform* day14 = Child(root, "Day14")->transform;
    daily->imgCharacterDay14 = uibuild::NewImage(day14, "Icon");
    daily->txtValueDay14 = uibuild::NewText(day14, "TxtValue");

    daily->btnClaim = uibuild::NewButton(root, "Button_Claim", [daily] { daily->Button_Claim(); });
    daily->objTextAvailable = Child(root, "TextAvailable", false);
    engine::Text* time = uibuild::NewText(daily->objTextAvailable->transform, "TxtTime");
    // The countdown text carries its parameters on the same object as its term; the controller
    // writes the remaining time into the parameter "time".
    daily->paramTimeFree = time->gameObject->AddComponent<engine::LocalizationParamsManager>();
    time->gameObject->AddComponent<engine::Localize>()->SetTerm("DailyNextIn");
    daily->objClose = uibuild::NewButton(root, "ButtonClose", BackThroughHome)->gameObject;
    // Starts hidden; the controller shows it once the claim is closed.
    daily->objClose->SetActive(false);
    // home is used without a check and must not be null. The controller passes this pair to each
    // tile when it reloads them.
    home->sprClaim_UnClaimDaily = {"DailyTile/0", "DailyTile/1"};
    return daily;
}
