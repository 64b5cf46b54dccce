#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The home scene's tournament reward: the champion's gold and gems of the current
// difficulty, tripled for a rewarded video. It pays once per bracket: the opening that
// finds the bracket's reward unpaid credits the plain amounts and marks them received in
// one save, so a game stopped before the claim loses nothing; the claim then pays only what
// the video adds.
class PopupRewardTourament : public engine::Component {
public:
    static constexpr float kWaitSeconds = 1.5f;
    static constexpr float kWaitStep = 0.02f;  // taken off per frame
    static constexpr int kTripled = 3;

    static engine::Ref<PopupRewardTourament> THIS;

    int indexReward = 0;
    int intCacheGolds = 0;
    int intCacheGems = 0;
    std::vector<engine::GameObject*> objRewards;
    std::array<engine::Text*, 2> txtRewards{};  // gold, gems
    engine::CanvasGroup* cgThis = nullptr;
    engine::GameObject* objNothanks = nullptr;
    engine::GameObject* objClaim = nullptr;
    engine::GameObject* objWatchAd = nullptr;
    engine::Image* imgSlider = nullptr;

    void Awake() override;

    void OpenPanel();
    // The tripling button.
    void ShowAds();
    // The ads controller's call once the tripling video was watched; virtual so that the
    // ads tests can count it.
    virtual void WatchAdsGetResource();
    // The claim and close buttons.
    void ClosePanel();
    engine::Routine IeShowClaim();

private:
    void ShowAmounts();
    // Credits the plain reward and marks it received, in one save, unless this bracket's
    // reward was received before; true when it credited.
    bool CreditOwedReward(int gold, int gems);

    int paidGolds_ = 0;  // what this opening has paid of the amounts shown
    int paidGems_ = 0;
    bool owed_ = false;  // this opening credited the bracket's reward
    engine::Coroutine wait_;
};
