/*
 * Runs the home screen: its buttons open panels, and a stack of ClassStack entries decides what is
 * shown and where the back button leads. Start puts the home panel at the bottom of the stack, and
 * everything opened later goes above it through PushStack and comes off through BackClick. Beside
 * the stack, a coroutine refreshes the pack banner, and a one-time reveal or an idle cycle drives
 * the custom hero figure. The data hub, the sound manager and the last match are reached through
 * ObjectPooling and may be absent, which the code checks before using them.
 */
#include "flow/home/MainMenuCanvas.h"

#include <memory>
#include <utility>

#include "core/ObjectPooling.h"
#include "economy/customhero/CustomHeroPanel.h"
#include "economy/gift/PanelGift.h"
#include "economy/quests/QuestAchievementController.h"
#include "economy/shop/PackMainController.h"
#include "economy/shop/PanelBuyTicket.h"
#include "economy/shop/ShopUIController.h"
#include "economy/spin/SpinController.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/input/VirtualInput.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Shown.h"
#include "flow/SoundManager.h"
#include "flow/home/SelectModeUI.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/settings/SettingController.h"
#include "modes/tournament/TouramentController.h"
#include "modes/tutorial/TutorialHomeController.h"
#include "services/AdsController.h"
#include "services/GameRemoteConfig.h"

namespace {

// The story level from which the custom hero is offered is the one after this index.
constexpr int kCustomHeroAfterIndex = 17;

void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject->SetActive(shown);
}

// A panel field that was never wired ends in an error log and nothing else. Pages ask for the
// previous panel to be hidden, popups leave it visible behind them.
void Open(PanelBase* panel, int typePopup, const char* what) {
    if (!panel) {
        engine::Log::Error(std::string("Home screen: no ") + what + " panel");
        return;
    }
    panel->OpenPanel(typePopup, typePopup == ClassStack::kPage);
}

void Grey(const std::array<engine::Image*, 2>& images, const std::string& material) {
    for (engine::Image* image : images) {
        if (image) image->material = material;
    }
}

}  // namespace

void MainMenuCanvas::Start() {
    // From here on BackThroughHome can find this screen.
    ObjectPooling::MainMenu = this;
    if (GameRemoteConfig* remote = ObjectPooling::RemoteConfig.get(); remote && ObjectPooling::isLoadedRemoteConfig) {
        remote->FetchDataAsync();
    }
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (hub) {
        // Clears the opponent chosen earlier; without a hub the steps below that depend on it are
        // skipped.
        hub->idNpcChoose = 0;
    } else {
        engine::Log::Error("Home screen: no data hub");
    }
    // The menu music waits for the "Tutorial" key, as the pack banner's loop further down does.
    if (SoundManager* sound = ObjectPooling::SoundManager.get(); sound && engine::PlayerPrefs::HasKey("Tutorial")) {
        sound->PlaySoundBG(sound->mainMenuBGM, true);
    }
    // The home panel has to be the bottom entry before ReopenAfterMatch pushes anything, because
    // BackClick treats the last remaining entry as home.
    stackCanvasGroup.clear();
    PushStack(cgThis, ClassStack::kPage, "", false);
    // SetupCustomHero uses the hub without checking it, so the check belongs here.
    if (hub) SetupCustomHero();
    ReopenAfterMatch();
    if (engine::PlayerPrefs::HasKey("Tutorial")) {
        // Must be set before the coroutine starts, since its loop tests the flag first and would
        // otherwise end at once.
        isPackRepeating_ = true;
        StartCoroutine(RepeatPackData());
    }
    if (hub && hub->UserEmpty.removeAds) DisableRemoveAds();
}

void MainMenuCanvas::Update() {
    // The quit panel opens only when nothing but home is on the stack; once it has been pushed the
    // size is 2 and another press doesn't open it again.
    if (engine::VirtualInput::BackDown() && stackCanvasGroup.size() == 1 && panelQuitGame) {
        panelQuitGame->OpenPanel(ClassStack::kPopup, true);
    }
    if (engine::VirtualInput::PointerDown() && skeletonGraphic_Effect_Touch) {
        const engine::Vector2 at = engine::VirtualInput::PointerPosition();
        engine::Transform* effect = skeletonGraphic_Effect_Touch->transform;
        // Keeps the effect's own depth and takes just x and y from the pointer.
        effect->SetPosition({at.x, at.y, effect->position().z});
        if (skeletonGraphic_Effect_Touch->skeletonData())
            skeletonGraphic_Effect_Touch->state().SetAnimation(0, "tap", false);
    }
}

// Puts a panel on the stack and shows it. A popup on top is closed first, so [home, popup] plus
// another popup becomes [home, other popup]. A page pushed over a page may hide it and brings up
// the back button; a popup pushed over a page leaves both the page and the title bar as they are.
void MainMenuCanvas::PushStack(engine::CanvasGroup* cg, int type, const std::string& title, bool isHidePrevPanel) {
    if (!cg) {
        engine::Log::Error("PushStack: a panel without an opacity group");
        return;
    }
    ClassStack entry(cg, type, title);
    if (!stackCanvasGroup.empty()) {
        ClassStack& top = stackCanvasGroup.back();
        if (top.IsPopup()) {
            // The next push always closes a popup on top, whatever it pushes.
            top.RemoveStack();
            stackCanvasGroup.pop_back();
        } else if (!entry.IsPopup()) {
            if (isHidePrevPanel) top.Hide();
            // Outside the page named "Profile", the back button takes over from the profile block.
            if (cg->gameObject->name != "Profile") {
                SetShown(objBackClick, true);
                SetShown(objProfile, false);
            }
            // A title already on the stack is not pushed again: the nearest entry with it is shown
            // and the stack keeps its size. Opening the page on top a second time therefore hides
            // it and shows it again instead of adding a duplicate. Pages without a title skip the
            // search.
            if (!title.empty()) {
                for (auto it = stackCanvasGroup.rbegin(); it != stackCanvasGroup.rend(); ++it) {
                    if (it->title != title) continue;
                    it->ShowPanel();
                    SetShown(objBgTitle, true);
                    return;
                }
            }
        }
    }
    // The title bar belongs to pages, so a popup changes neither its term nor its visibility.
    if (!entry.IsPopup()) {
        if (txtTitleTopPanel) txtTitleTopPanel->SetTerm(title.empty() ? "NULL" : title);
        SetShown(objBgTitle, !title.empty());
    }
    // Has to come before the push, which moves the entry away.
    entry.ShowPanel();
    stackCanvasGroup.push_back(std::move(entry));
}

void BackThroughHome() {
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) home->BackClick();
}

// Pops the top entry, hides it and shows what lies beneath. From [home, shop] it leaves [home],
// hides the back button and the title, and brings the profile block back.
void MainMenuCanvas::BackClick() {
    SoundManager::PlayRegisteredFX(&SoundManager::turnOffPopup);
    // The home entry is never popped; going back from it asks for an interstitial instead.
    if (stackCanvasGroup.size() < 2) {
        AdsController::RequestInterstitial(TypeInterstitial::QuitGame);
        return;
    }
    ClassStack& top = stackCanvasGroup.back();
    engine::CanvasGroup* topGroup = top.cg.get();
    if (topGroup && top.ObjectName() == "LuckySpinPanel") {
        const SpinController* spin = topGroup->GetComponent<SpinController>();
        // Returning here, before the pop, keeps the spin panel open and the stack unchanged while
        // this flag is set.
        if (spin && spin->isCanRotateSpin) return;
    }
    // The entry is moved out first because the reference to it dies with pop_back, and it is still
    // needed for the name check and for Hide.
    ClassStack popped = std::move(top);
    stackCanvasGroup.pop_back();
    if (topGroup && popped.ObjectName() == "TouramentUIPanel") {
        if (TouramentController* bracket = topGroup->GetComponent<TouramentController>()) bracket->BackClickTourament();
    }
    popped.Hide();

    // Taken only after the tournament's own back handling has run, so it refers to whatever is on
    // top by then.
    ClassStack& now = stackCanvasGroup.back();
    if (!now.IsPopup()) {
        if (stackCanvasGroup.size() == 1) {
            SetShown(objBackClick, false);
            SetShown(objBgTitle, false);
            // Back at home the profile block returns; the stack hid it with the first page.
            SetShown(objProfile, true);
        }
        // Showing the page again is needed because PushStack may have hidden it; this also
        // restores its title term.
        now.Show(txtTitleTopPanel);
        if (!now.title.empty()) SetShown(objBgTitle, true);
    }

    // With the stack settled, a story or boss match still in effect gets its callback, provided
    // one has been set.
    if (ManagerFightMode* match = ObjectPooling::ManagerFightMode.get()) {
        if (match->fightMode == FightMode::StoryMode && onBackChangeHeroStory) {
            onBackChangeHeroStory();
        } else if (match->fightMode == FightMode::BossHun && onBackChangeHeroBossHun) {
            onBackChangeHeroBossHun();
        }
    }
}

void MainMenuCanvas::OpenSelectModePanel() { Open(panelSelectMode, ClassStack::kPage, "mode"); }

void MainMenuCanvas::ClickDailyReward() { Open(panelDailyReward, ClassStack::kPage, "daily reward"); }

void MainMenuCanvas::OpenShopPanel() { Open(shopController, ClassStack::kPage, "shop"); }

void MainMenuCanvas::OpenCollectionPanel() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    Open(collectionController, ClassStack::kPage, "collection");
}

void MainMenuCanvas::OpenSpinPanel() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    Open(spinController, ClassStack::kPage, "lucky spin");
}

void MainMenuCanvas::ClickChangeHero() { Open(chooseFightCharacterPanel, ClassStack::kPage, "fighter selection"); }

void MainMenuCanvas::OpenSettingPanel() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    Open(settingController, ClassStack::kPopup, "settings");
}

void MainMenuCanvas::OpenRemoveAdPanel() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    Open(popupRemoveAds, ClassStack::kPopup, "remove-ads");
}

void MainMenuCanvas::OpenGiftPanel() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    Open(panelGift, ClassStack::kPopup, "gift");
}

// The quest controller is found through ObjectPooling and not through a field, so it must have
// registered itself there.
void MainMenuCanvas::OpenAchievementQuestPanel(int IdScene) {
    if (QuestAchievementController* quests = ObjectPooling::QuestAchievementController.get()) {
        quests->ToggleModeClick(IdScene);
    } else {
        engine::Log::Error("Home screen: no quest panel registered");
    }
}

void MainMenuCanvas::ClickCustomCharacterPanel() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Custom hero button: no data hub");
        return;
    }
    // With the limit at 17, a highest open index of 17 still gives the notice and 18 opens the
    // page.
    if (hub->storyData.maxIndexOpen <= kCustomHeroAfterIndex) {
        Open(panelNotiClearCamToUnlockCustom, ClassStack::kPopup, "custom hero notice");
    } else {
        Open(customCharacterPanel, ClassStack::kPage, "custom character");
    }
    // Runs after either panel, so the tutorial hears of the click in both cases.
    if (engine::PlayerPrefs::HasKey("CustomUnlock1") && tutorialHome) tutorialHome->ClickCustomBtn();
}

void MainMenuCanvas::ClickPackMain() {
    // Recorded before the early return, so the place is set even when there is no pack to show.
    m_PositionIap = PositionIap::Home;
    if (!iapCache) return;
    if (packMainController) {
        packMainController->SetData(*iapCache);
    } else {
        engine::Log::Error("Home screen: no pack offer panel");
    }
}

// Chooses the next pack not yet bought and fills the banner's picture, sale value and name from
// it.
void MainMenuCanvas::SetPackData() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Pack banner: no data hub");
        return;
    }
    IapElement* pack = hub->iapData.GetElemenPacktNotBought();
    if (!pack) {
        // With nothing left to sell, an empty cache makes ClickPackMain do nothing, and the
        // cleared flag lets the repeating coroutine end.
        iapCache.reset();
        isPackRepeating_ = false;
        SetShown(objPackMain, false);
        return;
    }
    // A copy is kept, so a click offers the pack the banner was last filled with.
    iapCache = *pack;
    const int position = static_cast<int>(pack->iapEnum);
    // The enum value serves as the index and is checked at both ends; outside the list the old
    // picture stays, while the sale value and name are still updated.
    if (position >= 0 && position < static_cast<int>(listImgPackMain.size())) {
        ShowPackPicture(listImgPackMain[position]);
    } else {
        engine::Log::Error("Pack banner: no picture for catalogue position " + std::to_string(position));
    }
    if (paramSalePack) paramSalePack->SetParameterValue("saleValue", pack->strSale, false);
    // A pack named "Starter" gets the term "StarterPack".
    if (txtNamePack) txtNamePack->SetTerm(pack->strNamePack + "Pack");
}

void MainMenuCanvas::ShowPackPicture(const std::string& key) {
    if (!imgPackMain || key.empty()) return;
    // A picture that has completed once is shown straight away, without another deferred step.
    if (loadedPackPictures_.contains(key)) {
        imgPackMain->sprite = key;
        return;
    }
    // The callback can run after this screen is gone, so it holds a Ref and checks it rather than
    // keeping a plain this pointer.
    engine::Ref<MainMenuCanvas> self(this);
    engine::Assets::CompleteLater([self, key] {
        MainMenuCanvas* home = self.get();
        if (!home) return;
        home->loadedPackPictures_.insert(key);
        // The scene may have changed in the meantime; then the picture is left alone and the
        // banner's loop is told to stop.
        if (engine::SceneManager::GetActiveSceneName() != "HomeScene") {
            home->isPackRepeating_ = false;
            return;
        }
        if (home->imgPackMain) home->imgPackMain->sprite = key;
    });
}

engine::Routine MainMenuCanvas::RepeatPackData() {
    // The flag is read again only after the wait, so clearing it ends the loop at the next round
    // and not immediately.
    while (isPackRepeating_) {
        SetPackData();
        co_await engine::WaitForSeconds(kPackPeriod);
    }
}

// Unlike the gift and daily reward versions, which change only the material, this one also stops
// the button from reacting.
void MainMenuCanvas::DisableRemoveAds() {
    Grey(imgNoAds, kMaterialGray);
    if (btnRemoveAds) btnRemoveAds->interactable = false;
}

void MainMenuCanvas::DisableFreeGift() { Grey(imgFreeGifts, kMaterialGray); }

void MainMenuCanvas::EnableFreeGift() { Grey(imgFreeGifts, ""); }

void MainMenuCanvas::DisableDailyReward() { Grey(imgDailyRewards, kMaterialGray); }

// Picks one of three states: still locked, with the placeholder idling; open but not yet revealed,
// which starts the reveal; or already revealed, with the placeholder hidden. The caller guarantees
// that the hub exists.
void MainMenuCanvas::SetupCustomHero() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (hub->storyData.maxIndexOpen > kCustomHeroAfterIndex) {
        SetShown(objLockCustom, false);
        if (engine::PlayerPrefs::HasKey("UnlockCustomHero")) {
            SetShown(skeletonDefaultCustom, false);
        } else {
            RevealCustomHero();
        }
        return;
    }
    SetShown(skeletonPlayer, false);
    SetShown(objLockCustom, true);
    if (skeletonDefaultCustom && skeletonDefaultCustom->skeletonData()) StartCoroutine(IdleCustomCycle());
}

// Unlocks and saves the hero before the animation starts, so the collection keeps it even if the
// reveal is cut short. The "UnlockCustomHero" key is written only at the "Unlocked" event, so a
// reveal interrupted before that plays again the next time.
void MainMenuCanvas::RevealCustomHero() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (ElementDataCharacter* custom = hub->GetDataCollectElementById(static_cast<int>(CharacterID::Custom))) {
        custom->unlockType = UnlockType::None;
    } else {
        engine::Log::Error("Custom hero reveal: the collection has no custom hero record");
    }
    hub->SortListDataCharacter();
    hub->SaveCollectionData();
    SetShown(panelLockCustom, true);
    SetShown(skeletonPlayer, false);

    std::shared_ptr<engine::TrackEntry> entry =
        skeletonDefaultCustom ? skeletonDefaultCustom->state().SetAnimation(0, "Unlock", false) : nullptr;
    // Without the animation no event would ever arrive, so the steps that matter are run by hand
    // and in the same order.
    if (!entry) {
        engine::Log::Error("Custom hero reveal: no \"Unlock\" animation; the hero is shown at once");
        OnRevealEvent("Unlocked");
        FinishReveal();
        return;
    }
    engine::Ref<MainMenuCanvas> self(this);
    entry->onEvent = [self](engine::TrackEntry&, const engine::SkeletonEvent& event) {
        if (MainMenuCanvas* home = self.get()) home->OnRevealEvent(event.name);
    };
    entry->onComplete = [self](engine::TrackEntry&) {
        if (MainMenuCanvas* home = self.get()) home->FinishReveal();
    };
}

void MainMenuCanvas::OnRevealEvent(const std::string& eventName) {
    if (eventName == "Effect") {
        if (soundCharacterShout) soundCharacterShout->Play();
        if (soundEffectUnlock) soundEffectUnlock->Play();
        if (parUnlockCustomHero) parUnlockCustomHero->Play();
    } else if (eventName == "Unlocked") {
        SetShown(skeletonPlayer, true);
        // Marks the reveal as seen; SetupCustomHero checks this key at the next start.
        engine::PlayerPrefs::SetInt("UnlockCustomHero", 1);
        engine::PlayerPrefs::Save();
    }
}

void MainMenuCanvas::FinishReveal() {
    // Guards against a second completion, so the tutorial is started once.
    if (isRevealFinished_) return;
    isRevealFinished_ = true;
    SetShown(panelLockCustom, false);
    if (tutorialHome) tutorialHome->StartTutorial();
}

// Alternates between looping "Idle1" for a random 0 to 6 seconds and playing one of "Idle2" to
// "Idle4" once. A missing animation gives a null entry, which ends the cycle instead of leaving it
// spinning.
engine::Routine MainMenuCanvas::IdleCustomCycle() {
    engine::AnimationState& state = skeletonDefaultCustom->state();
    while (state.SetAnimation(0, "Idle1", true)) {
        co_await engine::WaitForSeconds(static_cast<float>(engine::Random::RangeInclusive(0, 6)));
        const std::string variant = "Idle" + std::to_string(engine::Random::RangeInclusive(2, 4));
        std::shared_ptr<engine::TrackEntry> idle = state.SetAnimation(0, variant, false);
        if (!idle) co_return;
        // The lambda holds its own shared pointer, so the entry stays valid for as long as the
        // wait polls it.
        auto done = [idle] { return idle->IsComplete(); };
        co_await engine::WaitUntil(done);
    }
}

// Takes the player back to the mode they came from. The mode and its own flag must both match; the
// tournament's flag lives in the hub's data, so it also needs the hub. With no match the home
// screen stays as it is.
void MainMenuCanvas::ReopenAfterMatch() {
    ManagerFightMode* match = ObjectPooling::ManagerFightMode.get();
    if (!match) return;
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    const FightMode mode = match->fightMode;
    // A pointer to the chosen method, so the panel check and the opening below are written once
    // for all modes.
    void (SelectModeUI::*select)() = nullptr;
    if (match->isVersusLoadPanel && mode == FightMode::VersusMode) {
        select = &SelectModeUI::SelectVersus;
    } else if (match->isStoryLoadPanel && mode == FightMode::StoryMode) {
        select = &SelectModeUI::SelectStory;
    } else if (mode == FightMode::Tourament && hub && hub->touramentData.isFirtClickGoTourament) {
        select = &SelectModeUI::SelectTournament;
    } else if (mode == FightMode::FakeAIReal && match->isPvpLoadPanel) {
        select = &SelectModeUI::SelectPvPPanel;
    } else if (mode == FightMode::BossHun && match->isBossHunLoadPanel) {
        select = &SelectModeUI::SelectBossPanel;
    } else if (mode == FightMode::Survival && match->isSurvivalLoadPanel) {
        select = &SelectModeUI::SelectSurvivalPanel;
    }
    if (!select) return;
    if (!panelSelectMode) {
        engine::Log::Error("Home screen: no mode panel to reopen after the match");
        return;
    }
    // The mode page is pushed before its method is called, the same order as pressing play and
    // then a mode, so the back button can lead through it.
    panelSelectMode->OpenPanel(ClassStack::kPage, true);
    (panelSelectMode->*select)();
}
