#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Stands in for the shared reward popup until the economy work replaces it (and registers
// it in the hub): registered as THIS when it wakes, it records the ads controller's call for
// a watched doubling or tripling video without multiplying anything.
class PopupReward : public engine::Component {
public:
    static engine::Ref<PopupReward> THIS;

    std::vector<std::string> calls;

    void Awake() override;
    void WatchedVideoReward();
};
