#pragma once

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class SkeletonGraphic;
}  // namespace engine

// The tutorial's result screen: a banner for the free fight's win or loss and a claim that
// pays the tutorial's gold, stores the key "Tutorial" and goes home through the loading
// overlay (no interstitial). It removes itself once the tutorial is done.
class WinLoseTutorial : public engine::Component {
public:
    static constexpr float kWinGold = 300;
    static constexpr float kLoseGold = 100;

    engine::CanvasGroup* cgWin = nullptr;
    engine::CanvasGroup* cgLose = nullptr;
    engine::SkeletonGraphic* skeletonLose = nullptr;
    engine::SkeletonGraphic* skeletonWin = nullptr;

    void Awake() override;

    void ShowWin();
    void ShowLose();
    void ClickClaimWin();
    void ClickClaimLose();
    // Credits the amount to the player's gold and saves the player record.
    void ChangeGold(float amount);

private:
    static void ShowScreen(engine::CanvasGroup* screen, engine::SkeletonGraphic* banner);
    // What both claims share once the gold is known: the key, the save and the way home.
    void Claim(float gold);

    bool claimed_ = false;
};
