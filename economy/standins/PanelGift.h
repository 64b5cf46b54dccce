#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "flow/home/PanelBase.h"

// Stands in for the ad gift panel until the economy work replaces it: a popup the home
// screen opens, registered as THIS (the last one built), that records the ads controller's
// calls for the gift of a fighter, gold or gems without granting them.
class PanelGift : public PanelBase {
public:
    static engine::Ref<PanelGift> THIS;

    std::vector<std::string> calls;

    void OnAwake() override;
    void RewardGift();
    void RewardAdsGolds();
    void RewardAdsGems();
};
