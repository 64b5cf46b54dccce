/*
 * Shows the tutorial's win or lose screen and turns the claim tap into gold, a stored completion
 * key and the trip home. ShowWin and ShowLose play the sound, log the event and reveal their
 * screen; the two claim handlers then meet in Claim. The claimed_ flag lets one claim through per
 * instance, whichever button it comes from.
 */
#include "modes/tutorial/WinLoseTutorial.h"

#include "core/ObjectPooling.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/UiBuilder.h"
#include "flow/loading/LoadingScene.h"
#include "flow/loading/ManagerFightMode.h"
#include "services/AnalyticsLogEvent.h"

namespace {

void LogEvent(const std::string& event) {
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) analytics->LogEventWithString(event);
}

}  // namespace

void WinLoseTutorial::Awake() {
    if (engine::PlayerPrefs::HasKey(LoadingScene::kTutorialKey)) {
        engine::Destroy(gameObject);
        return;
    }
    // The first instance to wake keeps the registration; a later one leaves it untouched.
    if (!GameManager::WinLoseTutorial) GameManager::WinLoseTutorial = this;
}

// The banner is started before its group is revealed. A null screen is skipped, but the banner
// call is still made.
void WinLoseTutorial::ShowScreen(engine::CanvasGroup* screen, engine::SkeletonGraphic* banner) {
    uibuild::PlayBanner(banner);
    if (screen) screen->SetShown(true);
}

void WinLoseTutorial::ShowWin() {
    SoundManager::PlayRegisteredFX(&SoundManager::youWin);
    LogEvent("TUT_INGAME_WIN");
    ShowScreen(cgWin, skeletonWin);
}

void WinLoseTutorial::ShowLose() {
    SoundManager::PlayRegisteredFX(&SoundManager::youLose);
    LogEvent("TUT_INGAME_FAIL");
    ShowScreen(cgLose, skeletonLose);
}

void WinLoseTutorial::ClickClaimWin() {
    // Checked here and not in Claim, so a repeated tap returns before it can reset the chosen
    // character again.
    if (claimed_) return;
    // The tutorial's fighter was the player's pick for this fight only.
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) hub->UserEmpty.characterSelect = CharacterID::None;
    Claim(kWinGold);
}

void WinLoseTutorial::ClickClaimLose() {
    if (claimed_) return;
    Claim(kLoseGold);
}

void WinLoseTutorial::Claim(float gold) {
    // Set before any other work, so a second tap during the scene change cannot pay twice: a win
    // adds 300 once, not 600.
    claimed_ = true;
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    if (ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get()) holder->fightMode = FightMode::StoryMode;
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) hub->idPlayerChoose = 0;
    // Stored before the gold, so that the save of the credited record commits both: a game
    // stopped in between neither loses the gold nor pays it again at the next tutorial.
    engine::PlayerPrefs::SetInt(LoadingScene::kTutorialKey, 1);
    ChangeGold(gold);
    // Needed even though ChangeGold saves the record: without a data hub that method returns
    // early, and this call still writes the key.
    engine::PlayerPrefs::Save();
    if (LoadingScene* overlay = ObjectPooling::LoadingScene.get()) {
        overlay->LoadNewScene(LoadingScene::kHomeScene);
    } else {
        engine::Log::Error("Tutorial result: no loading overlay registered; staying here");
    }
}

void WinLoseTutorial::ChangeGold(float amount) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Tutorial result: no data hub; the gold is not credited");
        return;
    }
    hub->UserEmpty.AddGold(amount);
    hub->SaveUserEmpty();
}
