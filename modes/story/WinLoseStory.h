#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/StoryDataSave.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

class ComingSoonStory;
class PopupUnlockInStory;

// The result screen of a story fight. A win records the level's missions as stars, adds the
// new stars to the chapter, records the win and credits the level's gold and gems in one
// save (StoryWin::Record) (the first-win amounts the first time, the later-win amounts after that), offers on
// every third level to triple them for a video, hands out the chapter's reward fighter after
// its boss level and leads on to the next level, a replay or home. A loss offers once to
// revive the fighter with half its health for a video.
class WinLoseStory : public engine::Component {
public:
    static constexpr float kWaitX3Seconds = 1.5f;
    static constexpr float kReviveSeconds = 4;
    static constexpr float kSecondsLeftForMission = 30;

    engine::CanvasGroup* cgWin = nullptr;
    engine::CanvasGroup* cgRevive = nullptr;
    engine::CanvasGroup* cgLose = nullptr;
    std::string sprStarOn = "StarOn";
    std::vector<engine::SkeletonGraphic*> skeletonStars;
    std::array<engine::Image*, 3> imgStars{};
    engine::GameObject* objWatchAdsX3Resource = nullptr;
    engine::GameObject* objResultStory = nullptr;
    engine::GameObject* objNextButton = nullptr;
    engine::SkeletonGraphic* skeletonWin = nullptr;
    engine::SkeletonGraphic* skeletonLose = nullptr;
    engine::Image* imgSliderRevive = nullptr;
    bool isClickAdsOrNot = false;
    bool isShowFirstDie = false;
    engine::WaitForSeconds waitShowStar{0.2f};
    engine::GameObject* objRewardGold = nullptr;
    engine::GameObject* objRewardGem = nullptr;
    engine::GameObject* objNoThanks = nullptr;
    engine::Image* imgSliderWaitX3 = nullptr;
    engine::Text* txtRewardGolds = nullptr;
    engine::Text* txtRewardGems = nullptr;
    StoryDataSave* storyData = nullptr;
    int totalGold = 0;
    int totalGems = 0;
    std::vector<int> listMission;
    engine::GameObject* objRewardCharacter = nullptr;
    engine::Image* imgRewardCharacter = nullptr;
    PopupUnlockInStory* popupUnlockCharacter = nullptr;
    bool isGetNewCharacter = false;
    int indexCharacterGet = 0;
    bool isFirstWin = false;
    ComingSoonStory* comingSoon = nullptr;
    bool isClick = false;
    engine::GameObject* objTutorialUnlockedCustom = nullptr;
    bool flagReplay = false;
    bool flagNextStory = false;

    // Outside a story fight the screen switches itself off.
    void Awake() override;

    // The match controller's calls.
    void ShowWin(const std::vector<int>& missions);
    void ShowFirstDie();

    void WinNotHaveCharacter();
    void CaculatorReward();
    engine::Routine ShowStar(std::vector<int> missions);
    engine::Routine IEWaitAds();
    engine::Routine WaitTimeReviveAds();

    // Buttons.
    void GetNewCharacter();
    void ShowAdsIncreaseResource();
    void ClickBtnNoRevive();
    void ShowAdRevive();
    void ShowLose();
    void ReplayClick();
    void ReplayStory();
    void ClickShowAdsLoseReplay();
    void QuitVersus();
    void HomeStory();
    void NextStory();
    void NextEndMap();
    void GoToUnlockCustomCharacter();

    // The ads controller's calls after a watched video, and the plain collection (the decline
    // button, or the ads controller when no tripling video came). Virtual so that the ads
    // tests can count them.
    virtual void WatchAdsRewapwnHp();
    virtual void WatchAdsIncreaseResource();
    virtual void ClickNothank();

private:
    int Level() const;
    void ShowTotals();
    void ShowResultButtons();

    bool rewardCredited_ = false;  // this win's plain totals are in the player record
    bool offerTaken_ = false;      // the tripling video was asked for
    bool tripled_ = false;
    bool reviveAnswered_ = false;  // the offer was declined or ran out
    engine::Coroutine reviveCountdown_;
};
