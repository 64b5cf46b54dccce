#pragma once

#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/records/IapElement.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "flow/home/ClassStack.h"
#include "flow/home/PanelBase.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class Image;
class Localize;
class LocalizationParamsManager;
class ParticleSystem;
class SkeletonGraphic;
}  // namespace engine

class ShopUIController;
class DailyRewardController;
class SpinController;
class TouramentController;
class SettingController;
class SelectModeUI;
class PanelGift;
class CustomHeroPanel;
class PanelBuyTicket;
class PackMainController;
class TutorialHomeController;

// Where the pack offer was opened from.
enum class PositionIap { Home = 0, Shop = 1 };

// The home screen: the root of "HomeScene", registered in ObjectPooling::MainMenu, with
// the panel stack through which every menu panel and popup opens.
class MainMenuCanvas : public PanelBase {
public:
    inline static const std::string kMaterialGray = "materialGray";
    static constexpr float kPackPeriod = 30.0f;

    // Panels it opens.
    ShopUIController* shopController = nullptr;
    PanelBase* collectionController = nullptr;  // the collection screen, wired by the lead
    PanelBase* panelQuitGame = nullptr;
    DailyRewardController* dailyRewardController = nullptr;
    SpinController* spinController = nullptr;
    TouramentController* touramentController = nullptr;
    SettingController* settingController = nullptr;
    PanelBase* popupRemoveAds = nullptr;
    SelectModeUI* panelSelectMode = nullptr;
    PanelBase* chooseFightCharacterPanel = nullptr;  // the fighter selection, wired by the lead
    PanelBase* customCharacterPanel = nullptr;
    PanelBase* panelNotiClearCamToUnlockCustom = nullptr;
    PanelGift* panelGift = nullptr;
    PanelBase* panelLogin = nullptr;
    PanelBase* panelDailyReward = nullptr;
    CustomHeroPanel* customHeroPanel = nullptr;
    PanelBuyTicket* panelBuyTicket = nullptr;
    PackMainController* packMainController = nullptr;
    // Gone once the hint is done: its OK destroys it.
    engine::Ref<TutorialHomeController> tutorialHome;

    // A fighter change asked by the story level or boss panel completes when the player
    // comes back from the fighter selection: BackClick calls the first in StoryMode and the
    // second in BossHun. The home scene wires them to the fighter selection; each completes
    // the change only when its own flag is set (ChangeHero, ChangeHeroBossHun).
    std::function<void()> onBackChangeHeroStory;
    std::function<void()> onBackChangeHeroBossHun;

    // The stack and the top bar.
    std::vector<ClassStack> stackCanvasGroup;  // bottom first
    engine::GameObject* objProfile = nullptr;
    engine::GameObject* objBackClick = nullptr;
    engine::GameObject* objBgTitle = nullptr;
    engine::Localize* txtTitleTopPanel = nullptr;

    engine::SkeletonGraphic* skeletonGraphic_Effect_Touch = nullptr;

    // The custom hero button.
    engine::SkeletonGraphic* skeletonPlayer = nullptr;
    engine::SkeletonGraphic* skeletonDefaultCustom = nullptr;
    engine::GameObject* objLockCustom = nullptr;
    engine::GameObject* panelLockCustom = nullptr;
    engine::ParticleSystem* parUnlockCustomHero = nullptr;
    engine::AudioSource* soundCharacterShout = nullptr;
    engine::AudioSource* soundEffectUnlock = nullptr;

    // Buttons greyed by state.
    std::array<engine::Image*, 2> imgFreeGifts{};
    std::array<engine::Image*, 2> imgDailyRewards{};
    std::array<engine::Image*, 2> imgNoAds{};
    engine::Button* btnRemoveAds = nullptr;
    engine::GameObject* btnGift = nullptr;
    engine::GameObject* objNotifiGift = nullptr;
    std::array<std::string, 2> sprClaim_UnClaimDaily;

    // The pack banner.
    std::optional<IapElement> iapCache;
    engine::Localize* txtNamePack = nullptr;
    engine::LocalizationParamsManager* paramSalePack = nullptr;
    engine::GameObject* objPackMain = nullptr;
    std::vector<std::string> listImgPackMain;  // picture key per catalogue position
    engine::Image* imgPackMain = nullptr;
    PositionIap m_PositionIap = PositionIap::Home;

    void Start() override;
    void Update() override;

    // type: 0 page, 1 popup.
    void PushStack(engine::CanvasGroup* cg, int type, const std::string& title, bool isHidePrevPanel);
    void BackClick();

    void OpenSelectModePanel();
    void ClickDailyReward();
    void OpenShopPanel();
    void OpenCollectionPanel();
    void OpenSpinPanel();
    void ClickChangeHero();
    void OpenSettingPanel();
    void OpenRemoveAdPanel();
    void OpenGiftPanel();
    void OpenAchievementQuestPanel(int IdScene);
    void ClickCustomCharacterPanel();
    void ClickPackMain();

    void SetPackData();
    void DisableRemoveAds();
    void DisableFreeGift();
    void EnableFreeGift();
    void DisableDailyReward();

    bool IsPackRepeating() const { return isPackRepeating_; }

private:
    void SetupCustomHero();
    void RevealCustomHero();
    void OnRevealEvent(const std::string& eventName);
    void FinishReveal();
    engine::Routine IdleCustomCycle();
    void ReopenAfterMatch();
    engine::Routine RepeatPackData();
    void ShowPackPicture(const std::string& key);

    bool isPackRepeating_ = false;
    bool isRevealFinished_ = false;
    std::set<std::string> loadedPackPictures_;
};

// One step back through the home screen's panel stack, while the home scene is loaded.
void BackThroughHome();
