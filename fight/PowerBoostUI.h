#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The boost panel of the fight preparation: one rewarded ad per boost (0 attack, 1 health,
// 2 energy), each marked as taken once earned, and the fight button. The panel has a story
// and a versus layout; both are kept in step.
class PowerBoostUI : public engine::Component {
public:
    static engine::Ref<PowerBoostUI> THIS;

    std::vector<engine::GameObject*> objWatchs;
    std::vector<engine::GameObject*> objWatchStory;
    std::vector<engine::GameObject*> objUseds;
    std::vector<engine::GameObject*> objUsedStory;
    int indexShowAds = 0;
    bool isFlag = false;

    void Start() override;

    void ShowAdPowerBoost(int index);
    // The ads controller's call once the booster ad's reward is earned.
    void RewardAdsComplete();
    void Fight();
};
