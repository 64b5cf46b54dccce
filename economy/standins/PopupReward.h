#pragma once

#include <string>
#include <vector>

#include "core/records/RewardElement.h"
#include "core/records/RewardType.h"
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
    // Records the lines it is asked to show; it shows and pays nothing.
    void OpenPopup(const std::vector<RewardElement>& listReward, TypeRewardPopup type, bool isUnlockPackCharacter);
};
