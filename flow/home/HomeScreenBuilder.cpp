/*
 * Creates the home scene's interface as a tree of objects under one canvas. BuildHomeScreen drives
 * it: helpers make a panel with its buttons and store the parts in the controller's fields, then
 * the controllers are linked to one another, and the top bar and the placing come last. Button
 * callbacks hold plain pointers to their controllers, so a controller has to live as long as the
 * buttons that call it. Several builders take objects made earlier as arguments, which fixes much
 * of the order.
 */
#include "flow/home/HomeScreenBuilder.h"

#include <functional>
#include <string>
#include <utility>

#include "core/ObjectPooling.h"
#include "economy/currency/CoinGemController.h"
#include "economy/currency/CoinGemLayout.h"
#include "economy/customhero/CustomHeroPanel.h"
#include "economy/customhero/CustomHeroPanelBuilder.h"
#include "economy/daily/DailyPanelBuilder.h"
#include "economy/daily/DailyRewardController.h"
#include "economy/gift/GiftPanelsBuilder.h"
#include "economy/popups/PopupLayouts.h"
#include "economy/popups/PopupRemoveAds.h"
#include "economy/quests/QuestPanelBuilder.h"
#include "economy/reward/PopupRewardLayout.h"
#include "economy/shop/PackMainController.h"
#include "economy/shop/PanelBuyTicket.h"
#include "economy/shop/ShopLayout.h"
#include "economy/shop/ShopUIController.h"
#include "economy/spin/SpinPanelBuilder.h"
#include "economy/standins/PanelNotice.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "flow/UiBuilder.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/home/PanelQuitGame.h"
#include "flow/home/PopupWarningChangeDifficult.h"
#include "flow/home/SelectModeController.h"
#include "flow/home/SelectModeUI.h"
#include "flow/selection/ScrollPVP/ScrollController.h"
#include "flow/selection/ScrollPVP/ScrollPVPBuilder.h"
#include "flow/settings/LoginInSetting.h"
#include "flow/settings/SettingController.h"
#include "flow/settings/SettingPanelBuilder.h"
#include "modes/bosshunt/BossHuntHomeBuilder.h"
#include "modes/bosshunt/BossUIController.h"
#include "modes/story/StoryController.h"
#include "modes/story/StoryHomeBuilder.h"
#include "modes/tournament/TouramentController.h"
#include "modes/tournament/TouramentHomeBuilder.h"
#include "modes/tutorial/TutorialHomeBuilder.h"
#include "modes/tutorial/TutorialHomeController.h"
#include "online/account/AccountPanelsBuilder.h"
#include "online/account/LoginManager.h"
#include "online/account/LoginPanel.h"
#include "online/account/PasswordPopups.h"
#include "online/account/SignupPanel.h"
#include "online/leaderboard/LeaderboardBuilder.h"
#include "online/leaderboard/Ranking/ScrollController.h"
#include "online/pvp/FindMatchBuilder.h"
#include "online/pvp/PanelLoadingFindMatch.h"

namespace {

using engine::GameObject;
using engine::Transform;

// BuildPackBanner makes this many picture keys and SetPackData uses the numeric enum value as an
// index into them, so the count has to exceed the largest value in use.
constexpr int kCataloguePictures = 20;  // one per IapEnum member
// Skeleton data: the placeholder figure plays "Unlock" (events "Effect", "Unlocked"),
// "Idle1" to "Idle4"; the touch effect plays "tap".
constexpr const char* kPlaceholderSkeleton = "anim/CustomHeroPlaceholder";
constexpr const char* kTouchSkeleton = "anim/TouchEffect";

using uibuild::Child;
using uibuild::NewButton;
using uibuild::NewImage;
using uibuild::NewPanel;

// A stand-in popup closes through the home stack.
template <class Panel>
Panel* NewPopup(Transform* parent, const std::string& name) {
    // The close button needs no pointer to the home screen: BackThroughHome looks the home screen
    // up at the moment of the click.
    Panel* popup = NewPanel<Panel>(parent, name);
    NewButton(popup->transform, "ButtonClose", BackThroughHome);
    return popup;
}

// The graphic is returned without skeleton data; the caller decides what it plays.
engine::SkeletonGraphic* NewSkeleton(Transform* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<engine::SkeletonGraphic>();
}

// The callbacks read the home screen's panel fields when clicked, not now, so the buttons can be
// made before the panels they open exist. BuildHomeScreen fills those fields later.
void BuildHomeButtons(MainMenuCanvas* home) {
    Transform* root = home->transform;
    NewButton(root, "ButtonPlay", [home] { home->OpenSelectModePanel(); });
    NewButton(root, "ButtonShop", [home] { home->OpenShopPanel(); });
    NewButton(root, "ButtonCollection", [home] { home->OpenCollectionPanel(); });
    NewButton(root, "ButtonSpin", [home] { home->OpenSpinPanel(); });
    NewButton(root, "ButtonSetting", [home] { home->OpenSettingPanel(); });
    // The quest and achievement buttons lead to the same controller and differ only in the index
    // they pass, 0 or 1.
    NewButton(root, "ButtonQuest", [home] { home->OpenAchievementQuestPanel(0); });
    NewButton(root, "ButtonAchievement", [home] { home->OpenAchievementQuestPanel(1); });

    engine::Button* daily = NewButton(root, "ButtonDailyReward", [home] { home->ClickDailyReward(); });
    // The pair holds the button's own image and its icon, because greying the button has to change
    // the material of both.
    home->imgDailyRewards = {daily->gameObject->AddComponent<engine::Image>(), NewImage(daily->transform, "Icon")};

    // This button is kept in a field as well as its images, since DisableRemoveAds also makes it
    // ignore clicks.
    home->btnRemoveAds = NewButton(root, "ButtonRemoveAds", [home] { home->OpenRemoveAdPanel(); });
    home->imgNoAds = {home->btnRemoveAds->gameObject->AddComponent<engine::Image>(),
                      NewImage(home->btnRemoveAds->transform, "Icon")};

    engine::Button* gift = NewButton(root, "ButtonGift", [home] { home->OpenGiftPanel(); });
    home->btnGift = gift->gameObject;
    home->imgFreeGifts = {gift->gameObject->AddComponent<engine::Image>(), NewImage(gift->transform, "Icon")};
    home->objNotifiGift = Child(gift->transform, "NotifiGift");
}

// The player's figure and the placeholder figure are siblings under one button, and
// SetupCustomHero later decides which of them is seen. Both must exist before that runs.
void BuildCustomHero(MainMenuCanvas* home) {
    engine::Button* button =
        NewButton(home->transform, "ButtonCustomCharacter", [home] { home->ClickCustomCharacterPanel(); });
    home->skeletonPlayer = NewSkeleton(button->transform, "SkeletonPlayer");
    home->skeletonDefaultCustom = NewSkeleton(button->transform, "SkeletonDefaultCustom");
    // Only the placeholder gets its data here; the player's skeleton is handed to
    // BuildCustomHeroPanel afterwards.
    home->skeletonDefaultCustom->SetSkeletonData(kPlaceholderSkeleton);
    home->objLockCustom = Child(button->transform, "LockCustom");
    // Starts inactive because it belongs to the unlock reveal, which switches it on at its start
    // and off in FinishReveal.
    home->panelLockCustom = Child(home->transform, "PanelLockCustom", false);
    home->parUnlockCustomHero = Child(home->transform, "ParUnlockCustomHero")->AddComponent<engine::ParticleSystem>();
    // The burst is started by the reveal's "Effect" event; left on, this flag would fire it as
    // soon as the object wakes.
    home->parUnlockCustomHero->main.playOnAwake = false;
    home->soundCharacterShout = Child(home->transform, "SoundCharacterShout")->AddComponent<engine::AudioSource>();
    home->soundEffectUnlock = Child(home->transform, "SoundEffectUnlock")->AddComponent<engine::AudioSource>();
}

void BuildPackBanner(MainMenuCanvas* home) {
    engine::Button* banner = NewButton(home->transform, "PackMain", [home] { home->ClickPackMain(); });
    home->objPackMain = banner->gameObject;
    home->imgPackMain = NewImage(banner->transform, "ImgPack");
    home->txtNamePack = uibuild::NewTerm(banner->transform, "TxtNamePack");
    // The parameters sit on the same object as the localised name, so the "saleValue" that
    // SetPackData sets belongs to that text.
    home->paramSalePack = home->txtNamePack->gameObject->AddComponent<engine::LocalizationParamsManager>();
    // The keys run from "PackMain/0" to "PackMain/19" and are pushed in order, so list index and
    // catalogue position are the same number.
    for (int position = 0; position < kCataloguePictures; ++position) {
        home->listImgPackMain.push_back("PackMain/" + std::to_string(position));
    }
}

// The bar is a child of the canvas and not of the home panel, so it stays on screen when the stack
// hides the home panel behind another page.
void BuildTopBar(MainMenuCanvas* home, Transform* canvas) {
    GameObject* bar = Child(canvas, "TopBar");
    home->objBgTitle = Child(bar->transform, "TitleBar");
    home->txtTitleTopPanel = uibuild::NewTerm(home->objBgTitle->transform, "TxtTitle");
    home->objBackClick = NewButton(bar->transform, "BackButton", [home] { home->BackClick(); })->gameObject;
    home->objProfile = Child(bar->transform, "Profile");
    CoinGemController* counters = BuildCoinGemCounters(bar->transform);
    // The way back on the left, the title in the middle, the purse and its buttons on the right.
    uibuild::PlaceTopBar(bar);
    // The back button is anchored to the middle of the left edge and moved 8 inwards.
    uibuild::Place(home->objBackClick, engine::UiPlacement::At({0, 0.5f}, {120, 48}, {8, 0}));
    uibuild::Place(home->objBgTitle, engine::UiPlacement::At({0.5f, 0.5f}, {320, 48}));
    // The counters take the share from 63% to the right end, so a bar 1000 wide gives them 370.
    uibuild::Place(counters->gameObject, engine::UiPlacement::Span({0.63f, 0}, {1, 1}));
}

SelectModeUI* BuildSelectModeUI(Transform* canvas) {
    auto* modes = NewPanel<SelectModeUI>(canvas, "SelectModeUI", "SELECTMODE");
    Transform* root = modes->transform;
    NewButton(root, "Story", [modes] { modes->SelectStory(); });
    NewButton(root, "Versus", [modes] { modes->SelectVersus(); });
    NewButton(root, "Tournament", [modes] { modes->SelectTournament(); });
    NewButton(root, "BossHunt", [modes] { modes->SelectBossPanel(); });
    NewButton(root, "Survival", [modes] { modes->SelectSurvivalPanel(); });
    NewButton(root, "Training", [modes] { modes->SelectTraining(); });
    engine::Button* pvp = NewButton(root, "PvP", [modes] { modes->SelectPvPPanel(); });
    // The lock is a child of the PvP button, so it moves and disappears with it.
    modes->objLockPvP = Child(pvp->transform, "LockPvP");
    return modes;
}

// Builds the classic mode page, where one index runs through the toggles, their name texts and
// their colours. The links to the story and tournament panels and to the warning popup are left
// for BuildHomeScreen.
SelectModeController* BuildSelectModeController(Transform* canvas) {
    auto* classic = NewPanel<SelectModeController>(canvas, "SelectModeController", "CLASSICMODE");
    Transform* root = classic->transform;
    GameObject* toggles = Child(root, "Modes");
    auto* group = toggles->AddComponent<engine::ToggleGroup>();
    // The position of a name here is the mode index used in the loop below. If kClassicModes
    // grows, a name has to be added too, because a missing one would be a null pointer turned into
    // a string.
    const char* names[SelectModeController::kClassicModes] = {"ToggleStory", "ToggleVersus", "ToggleTournament",
                                                              "ToggleTraining"};
    for (int mode = 0; mode < SelectModeController::kClassicModes; ++mode) {
        auto* toggle = Child(toggles->transform, names[mode])->AddComponent<engine::Toggle>();
        // Sharing one group makes the toggles exclusive, so choosing one mode clears the previous
        // choice.
        toggle->SetGroup(group);
        classic->toggleModeGames[mode] = toggle;
        classic->stringModeName[mode] = Child(toggle->transform, "Name")->AddComponent<engine::Text>();
        classic->colorMode[mode] = engine::Color::white();
    }
    classic->lcModeName = uibuild::NewTerm(root, "ModeName");
    classic->lcInforMode = uibuild::NewTerm(root, "InforMode");
    classic->imgMode = NewImage(root, "ImgMode");
    classic->objAiLevel = Child(root, "AiLevel");
    classic->dropDownDifficult = Child(root, "DropDownDifficult")->AddComponent<engine::Dropdown>();
    // The order fixes the indices: "EASY" is 0, "NORMAL" 1, "HARD" 2 and "EXTREME" 3.
    classic->dropDownDifficult->AddOptions({"EASY", "NORMAL", "HARD", "EXTREME"});
    classic->objReward = Child(root, "Reward");
    classic->txtGoldReward = Child(classic->objReward->transform, "TxtGold")->AddComponent<engine::Text>();
    // The gem text is made under this object, so switching the object off hides the amount
    // together with whatever else it holds.
    classic->objGemReward = Child(classic->objReward->transform, "GemReward");
    classic->txtGemReward = Child(classic->objGemReward->transform, "TxtGem")->AddComponent<engine::Text>();
    classic->objRewardCharacter = Child(classic->objReward->transform, "RewardCharacter");
    NewButton(root, "ButtonGo", [classic] { classic->ButtonGo(); });
    return classic;
}

// The popup is not usable yet when this returns: its dropdown, tournament and mode controller
// pointers are set in BuildHomeScreen.
PopupWarningChangeDifficult* BuildDifficultyWarning(Transform* canvas) {
    auto* warning = NewPanel<PopupWarningChangeDifficult>(canvas, "PopupWarningChangeDifficult");
    NewButton(warning->transform, "ButtonYes", [warning] { warning->ClickYes(); });
    NewButton(warning->transform, "ButtonNo", [warning] { warning->ClickNo(); });
    return warning;
}

PanelQuitGame* BuildQuitPanel(Transform* canvas) {
    auto* quit = NewPanel<PanelQuitGame>(canvas, "PanelQuitGame");
    NewButton(quit->transform, "ButtonQuit", [quit] { quit->QuitGame(); });
    // Cancelling goes back through the home stack, so the panel's entry is popped and not merely
    // hidden.
    NewButton(quit->transform, "ButtonCancel", BackThroughHome);
    return quit;
}

// The play button, the custom hero and the pack's banner where a player looks first; the
// other buttons make the default column on the left.
void PlaceHomeScreen(MainMenuCanvas* home, SelectModeUI* modes) {
    uibuild::PlaceBelowTopBar(home->gameObject);
    uibuild::PlaceBelowTopBar(modes->gameObject);
    Transform* root = home->transform;
    // Buttons are found by the names given in BuildHomeButtons and BuildCustomHero, and the result
    // is used at once, so a renamed button has to be renamed here too. The anchor {1, 1} is the
    // bottom right corner, and the offset moves the button 40 in from both edges.
    uibuild::Place(root->Find("ButtonPlay")->gameObject, engine::UiPlacement::At({1, 1}, {300, 96}, {-40, -40}));
    uibuild::Place(root->Find("ButtonCustomCharacter")->gameObject, engine::UiPlacement::At({0.5f, 0.5f}, {280, 320}));
    // The banner hangs from the top right corner of the area below the bar, 40 in from the side
    // and 24 down.
    uibuild::Place(home->objPackMain, engine::UiPlacement::At({1, 0}, {300, 180}, {-40, 24}));
}

}  // namespace

// Makes the home panel first, then the panels it opens, then the links between them, and finally
// the top bar and the places. The steps can't be shuffled freely, because many take a pointer
// produced by an earlier one.
MainMenuCanvas* BuildHomeScreen(Transform* canvas) {
    // The scope object lives until the function returns, so creation, linking and placing all
    // happen inside it.
    engine::World::ConstructionScope scope;
    auto* home = NewPanel<MainMenuCanvas>(canvas, "HomeScreen");
    BuildHomeButtons(home);
    BuildCustomHero(home);
    BuildPackBanner(home);
    // The touch effect hangs from the canvas, so it is not hidden along with the home panel.
    home->skeletonGraphic_Effect_Touch = NewSkeleton(canvas, "TouchEffect");
    home->skeletonGraphic_Effect_Touch->SetSkeletonData(kTouchSkeleton);
    // The tutorial is given the custom hero button, so BuildCustomHero must have run before this.
    home->tutorialHome = TutorialHomeBuilder::Build(canvas, home->transform->Find("ButtonCustomCharacter"));

    SelectModeUI* modes = BuildSelectModeUI(canvas);
    SelectModeController* classic = BuildSelectModeController(canvas);
    PopupWarningChangeDifficult* warning = BuildDifficultyWarning(canvas);

    StoryController* story = StoryHomeBuilder::Build(canvas);
    TouramentController* bracket = TouramentHomeBuilder::Build(canvas);
    BossUIController* boss = BossHuntHomeBuilder::Build(canvas);
    PanelLoadingFindMatch* pvp = FindMatchBuilder::Build(canvas);
    // The online popup belongs to the find-match panel, which in turn is passed to the leaderboard
    // below.
    pvp->popupPvpOnline = ScrollPVPBuilder::Build(canvas);
    auto* leaderboard = BuildLeaderboardPanel(canvas, pvp);

    home->panelSelectMode = modes;
    // The mode page and the classic page share the same story and tournament panels, so both lead
    // to one instance with one state.
    modes->storyMapPanel = story;
    modes->touramentPanel = bracket;
    modes->bossPanel = boss;
    // The mode page's PvP slot holds the leaderboard; the find-match panel was handed to the
    // leaderboard itself.
    modes->panelPvp = leaderboard;
    classic->storyMapPanel = story;
    classic->touramentPanel = bracket;
    classic->popupChangeDifficult = warning;
    // The popup gets the very dropdown of the classic page, not a copy, so both see the same
    // selected difficulty.
    warning->dropDownDifficult = classic->dropDownDifficult;
    warning->touramentController = bracket;
    warning->selectmode = classic;

    home->panelQuitGame = BuildQuitPanel(canvas);
    home->shopController = BuildShopPanel(canvas);
    DailyRewardController* daily = BuildDailyRewardPanel(canvas, home);
    // One object fills two fields: ClickDailyReward opens it through panelDailyReward, while this
    // field keeps its concrete type.
    home->dailyRewardController = daily;
    home->panelDailyReward = daily;
    home->spinController = BuildSpinPanel(canvas);
    home->touramentController = bracket;
    home->settingController = BuildSettingPanel(canvas, "SettingPanel", canvas);
    home->popupRemoveAds = BuildPopupRemoveAds(canvas);
    // The shop was built before the remove-ads popup existed, so this link can only be made now.
    home->shopController->panelRemoveAds = home->popupRemoveAds;
    home->customHeroPanel = BuildCustomHeroPanel(canvas, home->skeletonPlayer);
    home->customCharacterPanel = home->customHeroPanel;  // the custom hero button's page
    // Opened in place of the custom hero page while the story has not got far enough.
    home->panelNotiClearCamToUnlockCustom = NewPopup<PanelNotice>(canvas, "PanelNotiClearCamToUnlockCustom");
    home->panelGift = BuildPanelGift(canvas, home);
    BuildGiftCodePanel(canvas, home->settingController);
    LoginManager* account = BuildAccountPanels(canvas);
    LoginInSetting* accountChooser = BuildLoginInSetting(canvas);
    // The chooser leads on to the login and sign-up panels that BuildAccountPanels made, so that
    // call has to come first.
    accountChooser->panelLogin = account->loginPanel;
    accountChooser->panelSignUp = account->signupPanel;
    home->panelLogin = accountChooser;
    home->settingController->panelLogin = accountChooser;
    // The settings take the opacity group of the change-password popup, not the popup itself.
    home->settingController->panelChangePass = account->changePassword->cgThis;
    // The picker is given both the leaderboard and the settings' avatar image, so it has to wait
    // until both are built.
    BuildAvatarPicker(canvas, leaderboard, home->settingController->imgAvatar);
    home->panelBuyTicket = BuildPanelBuyTicket(canvas);
    // The ticket panel and the boss panel point at each other, which is why the links are set
    // after both exist.
    home->panelBuyTicket->bossUIController = boss;
    boss->panelBoughTicket = home->panelBuyTicket;
    home->packMainController = BuildPackMainPanel(canvas);
    BuildPopupRestorePurchases(canvas);
    // The home screen keeps no pointer to the quest panel; OpenAchievementQuestPanel finds its
    // controller through ObjectPooling.
    BuildQuestPanel(canvas, home);
    BuildPopupReward(canvas);

    // Fills the title, back button and profile fields that the stack switches on and off; until
    // here they are not set.
    BuildTopBar(home, canvas);
    PlaceHomeScreen(home, modes);
    return home;
}
