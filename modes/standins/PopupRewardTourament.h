#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Stands in for the tournament reward popup until the game-mode work replaces it: registered
// as THIS when it wakes, it records the ads controller's call for a watched tripling video
// without tripling anything.
class PopupRewardTourament : public engine::Component {
public:
    static engine::Ref<PopupRewardTourament> THIS;

    std::vector<std::string> calls;

    void Awake() override;
    void WatchAdsGetResource();
};
