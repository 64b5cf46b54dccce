#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class LocalizationParamsManager;
class SkeletonGraphic;
class Text;
}  // namespace engine

struct RewardMode;

// The result screen of a PVP fight. A win adds 15 to 19 points (uploaded to the
// leaderboard while logged in), counts the fight and the win, and offers the versus
// reward of row 2, tripled for a watched video; the claim pays it once. A loss costs no
// points: it counts the fight and offers a replay or the way home.
class WinLosePVP : public engine::Component {
public:
    static constexpr float kWaitX3Seconds = 1.5f;
    static constexpr int kTripled = 3;
    static constexpr size_t kRewardRow = 2;
    static constexpr int kLeastPointsWon = 15;
    static constexpr int kMostPointsWon = 19;

    engine::CanvasGroup* cgWin = nullptr;
    engine::CanvasGroup* cgLose = nullptr;
    engine::Button* btnWatchAdsDoubleResource = nullptr;
    engine::SkeletonGraphic* skeletonWin = nullptr;
    engine::SkeletonGraphic* skeletonLose = nullptr;
    bool isWatchVideoGetResource = false;
    engine::Text* txtRewardGold = nullptr;
    engine::Text* txtRewardGem = nullptr;
    engine::CanvasGroup* cgButtonWatchVideo = nullptr;
    engine::GameObject* objClaim = nullptr;
    engine::GameObject* objNoThanks = nullptr;
    engine::Image* imgSliderWaitX3 = nullptr;
    engine::LocalizationParamsManager* txtScoreLose = nullptr;
    engine::LocalizationParamsManager* txtScoreWin = nullptr;

    // Outside a PVP fight the screen switches itself off.
    void Awake() override;

    // The match controller's calls.
    void ShowWin();
    void ShowLose();

    engine::Routine IEWaitAds();

    // Buttons.
    void ShowAdsIncreaseResource();
    void GoHome();
    void FindMatch();
    void ReplayClick();
    void QuitVersus();

    // The ads controller's calls: the tripling video watched, and the plain claim when none
    // could be shown (also the no-thanks button's). Virtual so that the ads tests can count
    // them.
    virtual void WatchAdsIncreaseResource();
    virtual void ClickClaim();

    int pointsWon() const { return pointsWon_; }
    bool paid() const { return paid_; }

private:
    static RewardMode Row();
    void ShowReward(int factor);
    bool Leave();

    bool won_ = false;
    bool lost_ = false;
    bool paid_ = false;  // the claim has paid the reward
    bool left_ = false;  // a navigation button is under way
    int pointsWon_ = 0;
};
