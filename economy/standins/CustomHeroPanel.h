#pragma once

#include <string>
#include <vector>

#include "flow/home/PanelBase.h"

// Stands in for the custom hero unlock panel until the economy work replaces it: a panel the
// home screen holds. The real panel answers ConfirmUnlockNewClass by making its class and look
// the player's custom hero and saving the player record; the stand-in counts the calls. It
// records the ads controller's call for a watched unlock video without counting it.
class CustomHeroPanel : public PanelBase {
public:
    int classesConfirmed = 0;
    std::vector<std::string> calls;

    // The unlock confirmation calls it when a class is bought while the panel is fully shown.
    void ConfirmUnlockNewClass() { ++classesConfirmed; }
    void WatchedAdsUnlock();
    // The unlock celebration tells it a class was unlocked; recorded.
    void UnlockNewClass();
};
