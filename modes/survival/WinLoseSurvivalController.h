#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class LocalizationParamsManager;
class Localize;
class SkeletonGraphic;
class Text;
}  // namespace engine

enum class TypeInterstitial;

// The survival run's screens in the fight scene. Between two opponents it offers three
// buffs, which all apply for a rewarded video, and stops the game's clock while the offer
// shows. When the player's fighter falls it shows the opponents beaten, the bests and the
// run's gold and gems, offers to triple them for a video and leads home or into a new run.
// The run's gold and gems are credited to the player record and saved exactly once,
// whichever way the player leaves: the plain claim, the tripling, home or replay.
class WinLoseSurvivalController : public engine::Component {
public:
    static constexpr float kPickSkillSeconds = 3;
    static constexpr float kWaitX3Seconds = 1.5f;

    engine::CanvasGroup* cgLose = nullptr;
    engine::CanvasGroup* cgPickSkill = nullptr;
    engine::SkeletonGraphic* skeletonLose = nullptr;
    engine::Text* txtRewardGold = nullptr;
    engine::Text* txtRewardGem = nullptr;
    engine::LocalizationParamsManager* lcParamBestKill = nullptr;
    engine::GameObject* objNoThanks = nullptr;
    engine::Image* imgSliderPickSkill = nullptr;
    std::array<engine::Localize*, 3> txtDescriptionSkills{};
    std::array<engine::Image*, 3> imgSkills{};
    engine::GameObject* objNoThanksX3 = nullptr;
    engine::GameObject* objRewardX3 = nullptr;
    engine::GameObject* objResult = nullptr;
    engine::Image* imgSliderWaitX3 = nullptr;

    // A new run: its round count and buffs start from nothing. Outside survival the screen
    // switches itself off.
    void Awake() override;

    // The buff offer: opened by the fight core between two opponents.
    void ShowPanelPickSkill();
    void ShowAdsPickSkill();
    // Also the offer's decline button: nothing is applied.
    void ClosePanelPickSkill();
    engine::Routine IEWaitPickSkill();

    // The match controller's call when the player's fighter falls.
    void ShowLose();
    engine::Routine IEWaitAds();
    void ShowAdsIncreaseResource();
    // The plain claim: the tripling offer's decline button.
    void ClickClaim();
    // The ads controller's call after a watched tripling video. Virtual so that the ads
    // tests can count it.
    virtual void WatchAdsIncreaseResource();

    // Leaving: home, or the survival panel again (ClickReplay), or straight into a new run
    // (ReplayClick).
    void ClickHome();
    void ClickReplay();
    void HomeClick();
    void ReplayClick();

private:
    // Credits the run's gold and gems this many times over, unless they were credited
    // already; true when it did.
    bool CreditRun(int times);
    // Credits the run once if still owed, clears the run, saves and goes on.
    void Leave(TypeInterstitial destination);
    void ShowRewards(int gold, int gems);
    void ShowResultButtons();

    int gold_ = 0;  // the run's totals, as the match controller counted them
    int gems_ = 0;
    bool runOver_ = false;
    bool runCredited_ = false;
    bool leaving_ = false;
    engine::Coroutine pickSkillWait_;
};
