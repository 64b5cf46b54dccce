#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

// The tournament's screen for a fallen player: once per match, with time left on the
// round, it offers a revive at half health for a video during a 4 s window; otherwise,
// and when the offer is declined or runs out, the loss is recorded in the bracket and the
// player goes home. A win has no screen: the match controller records it.
class WinLoseTourament : public engine::Component {
public:
    static constexpr float kReviveSeconds = 4;

    engine::CanvasGroup* cgRevive = nullptr;
    engine::Image* imgSliderRevive = nullptr;
    bool isClickAdsOrNot = false;
    bool isShowFirstDie = false;

    // Outside a tournament fight the screen switches itself off.
    void Awake() override;

    // The match controller's call when the player's fighter has fallen.
    void ShowFirstDie();
    // The offer's buttons; the decline also ends the window.
    void ShowAdRevive();
    void ClickBtnNoRevive();
    // The ads controller's call once the revive video is watched; virtual so that the ads
    // tests can count it.
    virtual void WatchAdsRewapwnHp();
    engine::Routine WaitTimeReviveAds();

private:
    // Records the loss and goes home, once per match.
    void RecordLoss();

    bool lossRecorded_ = false;
};
