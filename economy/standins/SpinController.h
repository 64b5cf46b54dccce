#pragma once

#include <string>
#include <vector>

#include "flow/home/PanelBase.h"

// Stands in for the lucky spin until the economy work replaces it: a page whose object is
// named "LuckySpinPanel"; the back button leaves it alone while isCanRotateSpin is set. It
// records the ads controller's calls: a turn paid by a watched video (the turn itself is
// the economy's), and the video that did not come or was closed early, which unlocks it.
class SpinController : public PanelBase {
public:
    bool isCanRotateSpin = false;  // the wheel turns
    std::vector<std::string> calls;

    void RewardWatchVideoToSpin();
    void CloseAdNotComplete();
};
