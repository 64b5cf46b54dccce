/*
 * Shows the result of a boss fight and saves what it left behind. Awake notes the start time, then
 * ShowBossClear or ShowLose fills its view and calls SaveFightEnd, and Confirm later leaves
 * through an interstitial request. The boss's health share in the player record is both input and
 * output here, so the order of reading and saving matters.
 */
#include "modes/bosshunt/WinLoseBossHunController.h"

#include <cmath>
#include <string>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/os/OS.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "fight/NPCController.h"
#include "flow/GameManager.h"
#include "flow/UiBuilder.h"
#include "flow/loading/ManagerFightMode.h"
#include "modes/bosshunt/BossHuntDay.h"
#include "modes/bosshunt/BossHuntLabels.h"
#include "services/AdsController.h"

namespace {

void ShowView(engine::CanvasGroup* view, engine::SkeletonGraphic* banner) {
    if (view) view->SetShown(true);
    uibuild::PlayBanner(banner);
}

}  // namespace

void WinLoseBossHunController::Awake() {
    const ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get();
    if (!holder || holder->fightMode != FightMode::BossHun) {
        gameObject->SetActive(false);
        return;
    }
    // An instance already registered is kept.
    if (!GameManager::WinLoseBossHun) GameManager::WinLoseBossHun = this;
    dateTimeStart = engine::OS::Now();
}

void WinLoseBossHunController::ShowBossClear() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // Still the share from before the fight, because SaveFightEnd has not yet overwritten it. A
    // boss that started at 0.4 and fell therefore shows 40 damage. Moving the save up would lose
    // that figure.
    const float startShare = hub ? hub->UserEmpty.percentHpBossHunting : 0.0f;
    BossHuntLabels::SetValue(lcParamDmgClear, std::to_string(static_cast<int>(std::nearbyint(startShare * 100))));
    BossHuntLabels::SetValue(lcParamHpRemainClear, "0");
    ShowView(cgWin, skeletonWin);
    SaveFightEnd();
}

void WinLoseBossHunController::ShowLose() {
    if (NPCController* boss = NPCController::THIS.get()) {
        BossHuntLabels::SetValue(lcParamDmgLose, std::to_string(boss->PercentHpYourDmg()));
        BossHuntLabels::SetValue(lcParamHpRemainLose, std::to_string(boss->PercentHpRemaining()));
    } else {
        // Without a boss the labels keep their text, but the view still opens so that the player
        // can confirm and leave.
        engine::Log::Error("Boss result: no boss in the fight; no damage to show");
    }
    ShowView(cgLose, skeletonLose);
    SaveFightEnd();
}

void WinLoseBossHunController::SaveFightEnd() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    const auto seconds = static_cast<int>(engine::OS::Now().SecondsSince(dateTimeStart));
    // Declared ahead of both writes, so its scope covers the fighting time and the player record.
    RecordStore::Batch save;
    // The time is a running total: 120 stored seconds and a 45 second fight give 165.
    engine::PlayerPrefs::SetInt(BossHuntDay::kTimeBestKey,
                                engine::PlayerPrefs::GetInt(BossHuntDay::kTimeBestKey) + seconds);
    if (NPCController* boss = NPCController::THIS.get()) {
        // Whole percent back to a share: 37 is stored as 0.37.
        hub->UserEmpty.percentHpBossHunting = static_cast<float>(boss->PercentHpRemaining()) / 100.0f;
    }
    hub->SaveUserEmpty();
}

void WinLoseBossHunController::Confirm() {
    // Later taps are dropped, so only one interstitial is requested.
    if (confirmed_) return;
    confirmed_ = true;
    if (ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) holder->isBossHunLoadPanel = true;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    NPCController* boss = NPCController::THIS.get();
    if (hub && boss) {
        // Writing the share again is harmless because it replaces the old value. The seconds are
        // not repeated here, since they are added and would count twice.
        hub->UserEmpty.percentHpBossHunting = static_cast<float>(boss->PercentHpRemaining()) / 100.0f;
        hub->SaveUserEmpty();
    }
    AdsController::RequestInterstitial(TypeInterstitial::Claim);
}
