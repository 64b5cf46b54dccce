#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class SkeletonGraphic;
class Text;
}  // namespace engine

struct RewardMode;

// The result screen of a versus fight. A win counts the match and the win and credits the
// difficulty's reward in the same save, then offers to triple it for a video; the claim
// only ends the match, since what it pays is already in the player record. A fall offers
// once per match to revive the fighter with half its health for a video; a loss counts the
// match and offers a replay with the same fighters or the way home.
class WinLoseVersusController : public engine::Component {
public:
    static constexpr float kWaitX3Seconds = 1.5f;
    static constexpr float kReviveSeconds = 4;
    static constexpr int kTripled = 3;

    engine::CanvasGroup* cgWin = nullptr;
    engine::CanvasGroup* cgRevive = nullptr;
    engine::CanvasGroup* cgLose = nullptr;
    engine::Button* btnWatchAdsDoubleResource = nullptr;
    engine::SkeletonGraphic* skeletonWin = nullptr;
    engine::SkeletonGraphic* skeletonLose = nullptr;
    engine::Image* imgSliderRevive = nullptr;
    bool isWatchVideoGetResource = false;
    engine::Text* txtRewardGold = nullptr;
    engine::Text* txtRewardGem = nullptr;
    bool isClickAdsOrNot = false;
    engine::CanvasGroup* cgButtonWatchVideo = nullptr;
    engine::GameObject* objClaim = nullptr;
    engine::GameObject* objNoThanks = nullptr;
    engine::Image* imgSliderWaitX3 = nullptr;

    // Outside a versus fight the screen switches itself off.
    void Awake() override;

    // The match-mode holder's calls.
    void ShowWin();
    void ShowLose();
    void ShowFirstDie();

    engine::Routine IEWaitAds();
    engine::Routine WaitTimeReviveAds();

    // Buttons.
    void ShowAdsIncreaseResource();
    void ClickBtnNoRevive();
    void ShowAdRevive();
    void ReplayClick();
    void QuitVersus();

    // The claim, also the decline button's, and the ads controller's when no tripling video
    // came. The ads controller's calls after a watched video. Virtual so that the ads tests
    // can count them.
    virtual void ClickClaim();
    virtual void WatchAdsIncreaseResource();
    virtual void WatchAdsRewapwnHp();

    // The reward the screen shows: the difficulty's row, tripled after the video.
    int ShownGold() const;
    int ShownGems() const;
    bool won() const { return won_; }
    bool lost() const { return lost_; }

private:
    static RewardMode Row();
    void ShowReward(int factor);

    bool won_ = false;             // the win is counted and its plain reward credited
    bool lost_ = false;            // the loss is counted
    bool tripled_ = false;         // the video's part is credited
    bool left_ = false;            // a claim, replay or quit is under way
    bool reviveAnswered_ = false;  // the offer was declined, ran out or revived
    int rewardFactor_ = 1;
};
