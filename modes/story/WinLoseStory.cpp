#include "modes/story/WinLoseStory.h"

#include <string>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/i18n/TextFormat.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "fight/PlayerController.h"
#include "fight/PowerBoostController.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/UiBuilder.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/selection/FighterArt.h"
#include "modes/story/ComingSoonStory.h"
#include "modes/story/PopupUnlockInStory.h"
#include "modes/story/StoryFlow.h"
#include "modes/story/StoryLookup.h"
#include "modes/story/StoryWin.h"
#include "services/AdsController.h"

namespace {

const std::string kStarOff = "StarOff";
const std::string kCustomUnlockKey = "CustomUnlock1";
constexpr int kTriplingEvery = 3;
constexpr int kCustomHintLevel = 17;

ManagerFightMode* Holder() { return ObjectPooling::ManagerFightMode.get(); }

void SetStoryLoadPanel(bool on) {
    if (ManagerFightMode* holder = Holder()) holder->isStoryLoadPanel = on;
}

void ResetBoost() {
    if (PowerBoostController* boost = ObjectPooling::PowerBoost.get()) boost->ResetBoost();
}

}  // namespace

void WinLoseStory::Awake() {
    const ManagerFightMode* holder = Holder();
    if (!holder || holder->fightMode != FightMode::StoryMode) {
        gameObject->SetActive(false);
        return;
    }
    isClick = false;
    if (!GameManager::WinLoseStory) GameManager::WinLoseStory = this;
    isFirstWin = !StoryLookup::IsWon(Level());
}

int WinLoseStory::Level() const {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    return hub ? hub->storyData.currentMapOpen : 0;
}

// ---- Win ----

void WinLoseStory::ShowWin(const std::vector<int>& missions) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Story result: no data hub; the win is not recorded");
        return;
    }
    const int level = Level();
    {
        // The stars, the win, the reward and a reward fighter are saved together: a stop at
        // any moment keeps all of them or none.
        RecordStore::Batch batch;
        listMission = missions;
        const StoryWinRecord won = StoryWin::Record(*hub, listMission, isFirstWin);
        rewardCredited_ = true;
        isGetNewCharacter = won.rewardFighter != 0;
        if (isGetNewCharacter) indexCharacterGet = won.rewardFighter;
        CaculatorReward();
        if (isGetNewCharacter && popupUnlockCharacter) popupUnlockCharacter->SetData(indexCharacterGet);
        batch.Commit();
    }
    StoryFlow::LogEvent(engine::TextFormat::FormatComposite("STORY_WINS_LEVEL_{0:000}", level + 1));
    if (!isGetNewCharacter || !popupUnlockCharacter) WinNotHaveCharacter();
}

void WinLoseStory::GetNewCharacter() {
    WinNotHaveCharacter();
    if (popupUnlockCharacter) popupUnlockCharacter->Button_Confirm_Stop_Particle();
}

void WinLoseStory::WinNotHaveCharacter() {
    SoundManager::PlayRegisteredFX(&SoundManager::youWin);
    SetShown(cgWin, true);
    StartCoroutine(ShowStar(listMission));
    const int level = Level();
    engine::Log::Info("NUmber Map Win:" + std::to_string(level));
    if ((level + 1) % kTriplingEvery != 0) {
        ClickNothank();
        return;
    }
    SetShown(objWatchAdsX3Resource, true);
    StartCoroutine(IEWaitAds());
}

void WinLoseStory::CaculatorReward() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    storyData = hub ? &hub->storyData : nullptr;
    const StoryWinRecord reward = StoryWin::Reward(Level(), isFirstWin);
    totalGold = reward.gold;
    totalGems = reward.gems;
    if (!isFirstWin) {
        SetShown(objRewardCharacter, isGetNewCharacter);
        if (isGetNewCharacter && imgRewardCharacter) imgRewardCharacter->sprite = FighterArt::Avatar(indexCharacterGet);
    }
    ShowTotals();
}

void WinLoseStory::ShowTotals() {
    SetShown(objRewardGem, totalGems > 0);
    if (txtRewardGolds) txtRewardGolds->text = std::to_string(totalGold);
    if (txtRewardGems) txtRewardGems->text = std::to_string(totalGems);
}

engine::Routine WinLoseStory::ShowStar(std::vector<int> missions) {
    uibuild::PlayBanner(skeletonWin);
    co_await engine::WaitForSeconds(0.3f);
    int count = 0;
    for (size_t s = 0; s < imgStars.size(); ++s) {
        const bool earned = s < missions.size() && missions[s] == 1;
        if (earned) ++count;
        if (earned && imgStars[s]) imgStars[s]->sprite = sprStarOn;
    }
    engine::Log::Info("Number Star:" + std::to_string(count));
    for (int k = 0; k < count; ++k) {
        SoundManager::PlayRegisteredFX(&SoundManager::stars);
        if (static_cast<size_t>(k) < skeletonStars.size()) uibuild::PlayBanner(skeletonStars[static_cast<size_t>(k)]);
        co_await waitShowStar;
    }
}

engine::Routine WinLoseStory::IEWaitAds() {
    SetShown(objNoThanks, false);
    if (imgSliderWaitX3) imgSliderWaitX3->SetFillAmount(1);
    // Counted in whole fixed steps per frame, so it also runs while the game's clock stands.
    const int steps = static_cast<int>(kWaitX3Seconds / engine::Time::fixedDeltaTime() + 0.5f);
    for (int step = 1; step <= steps; ++step) {
        co_await engine::NextFrame();
        if (imgSliderWaitX3) imgSliderWaitX3->SetFillAmount(1 - static_cast<float>(step) / steps);
    }
    SetShown(objNoThanks, true);
    if (AdsController* ads = ObjectPooling::AdsController.get()) ads->ShowRateUs();
}

void WinLoseStory::ClickNothank() {
    StoryFlow::PlayClick();
    if (!rewardCredited_) {
        engine::Log::Error("Story result: a collection without a recorded win pays nothing");
        return;
    }
    SetStoryLoadPanel(true);
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) hub->SaveUserEmpty();
    ShowResultButtons();
    SetShown(objWatchAdsX3Resource, false);
}

void WinLoseStory::ShowResultButtons() {
    if (Level() == kCustomHintLevel && !engine::PlayerPrefs::HasKey(kCustomUnlockKey)) {
        engine::Log::Info("Herre");
        SetShown(objTutorialUnlockedCustom, true);
        return;
    }
    SetShown(objResultStory, true);
}

void WinLoseStory::ShowAdsIncreaseResource() {
    if (offerTaken_ || !rewardCredited_) return;
    offerTaken_ = true;
    // The plain totals are already in the player record; the record is saved as the offer is taken.
    SetStoryLoadPanel(true);
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) hub->SaveUserEmpty();
    ShowResultButtons();
    SetShown(objWatchAdsX3Resource, false);
    AdsController::RequestRewardedAd(TypeAds::RewardX3WinGame, this);
}

void WinLoseStory::WatchAdsIncreaseResource() {
    if (!offerTaken_ || tripled_) {
        engine::Log::Error("Story result: a tripling video that was not asked for pays nothing");
        return;
    }
    tripled_ = true;
    SetStoryLoadPanel(true);
    if (ObjectPooling* hub = ObjectPooling::THIS.get()) StoryWin::Credit(*hub, 2 * totalGold, 2 * totalGems);
    totalGold *= 3;
    totalGems *= 3;
    ShowTotals();
}

// ---- Loss and revive ----

void WinLoseStory::ShowFirstDie() {
    const GameManager* manager = GameManager::THIS.get();
    if (isShowFirstDie || (manager && manager->isEndgame)) {
        ShowLose();
        return;
    }
    isClickAdsOrNot = false;
    reviveAnswered_ = false;
    isShowFirstDie = true;
    SetShown(cgRevive, true);
    reviveCountdown_ = StartCoroutine(WaitTimeReviveAds());
}

engine::Routine WinLoseStory::WaitTimeReviveAds() {
    float t = 0;
    if (imgSliderRevive) imgSliderRevive->SetFillAmount(0);
    while (!isClickAdsOrNot && t <= kReviveSeconds) {
        co_await engine::NextFrame();
        if (isClickAdsOrNot) co_return;
        t += engine::Time::deltaTime();
        if (imgSliderRevive) imgSliderRevive->SetFillAmount(t / kReviveSeconds);
    }
    if (!isClickAdsOrNot) ClickBtnNoRevive();
}

void WinLoseStory::ClickBtnNoRevive() {
    if (reviveAnswered_) return;
    reviveAnswered_ = true;
    StoryFlow::PlayClick();
    isClickAdsOrNot = true;
    SetShown(cgRevive, false);
    ShowLose();
}

void WinLoseStory::ShowAdRevive() {
    if (isClickAdsOrNot) return;
    isClickAdsOrNot = true;
    AdsController::RequestRewardedAd(TypeAds::Revive, this);
}

void WinLoseStory::WatchAdsRewapwnHp() {
    SetShown(cgRevive, false);
    reviveAnswered_ = true;
    if (PlayerController* player = PlayerController::THIS.get()) {
        player->RegenPercentHp(0.5f);
    } else {
        engine::Log::Error("Story result: no player fighter to revive");
    }
}

void WinLoseStory::ShowLose() {
    StoryFlow::LogEvent(engine::TextFormat::FormatComposite("STORY_FAILS_LEVEL_{0:000}", Level() + 1));
    SoundManager::PlayRegisteredFX(&SoundManager::youLose);
    uibuild::PlayBanner(skeletonLose);
    SetShown(cgLose, true);
}

// ---- Buttons ----

void WinLoseStory::ReplayClick() {
    if (flagReplay) return;
    flagReplay = true;
    StoryFlow::PlayClick();
    SetShown(cgLose, false);
    ReplayStory();
}

void WinLoseStory::ReplayStory() {
    ResetBoost();
    StoryFlow::PlayClick();
    StoryFlow::GoOn(TypeInterstitial::NewGame, Level() >= StoryLookup::LevelShowAds());
}

void WinLoseStory::ClickShowAdsLoseReplay() {
    StoryFlow::PlayClick();
    SetShown(cgLose, false);
    StoryFlow::GoOn(TypeInterstitial::NewGame, true);
}

void WinLoseStory::QuitVersus() {
    StoryFlow::PlayClick();
    SetShown(cgLose, false);
    SetStoryLoadPanel(false);
    StoryFlow::GoOn(TypeInterstitial::Claim, true);
}

void WinLoseStory::HomeStory() {
    StoryFlow::PlayClick();
    SetStoryLoadPanel(true);
    StoryFlow::GoOn(TypeInterstitial::Claim, Level() >= StoryLookup::LevelShowAds());
}

void WinLoseStory::NextStory() {
    if (flagNextStory) return;
    flagNextStory = true;
    StoryFlow::PlayClick();
    ResetBoost();
    ObjectPooling* hub = ObjectPooling::THIS.get();
    const int level = Level();
    if (!hub || level >= hub->numberAllMap - 1) {
        if (comingSoon) comingSoon->ShowComingSoon();
        return;
    }
    const ElementStoryData* next = StoryLookup::Level(level + 1);
    if (!next) {
        // The story data ends before the saved campaign does: the last level reached.
        if (comingSoon) comingSoon->ShowComingSoon();
        return;
    }
    hub->storyData.currentMapOpen = level + 1;
    hub->SaveStoryData();
    hub->idNpcChoose = static_cast<int>(next->characterStoryData.name);
    StoryFlow::GoOn(TypeInterstitial::NewGame, level + 1 >= StoryLookup::LevelShowAds());
}

void WinLoseStory::NextEndMap() {
    SetShown(cgLose, false);
    SetShown(cgWin, false);
    ReplayStory();
}

void WinLoseStory::GoToUnlockCustomCharacter() {
    SetStoryLoadPanel(false);
    engine::PlayerPrefs::SetInt(kCustomUnlockKey, 1);
    engine::PlayerPrefs::Save();
    StoryFlow::LoadNow("HomeScene");
}
