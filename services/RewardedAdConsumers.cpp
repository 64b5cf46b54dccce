/*
 * Routes the outcome of a rewarded ad to the screen, panel or record that acts on it. Grant
 * switches on the ad's kind, and for revives and tripled wins also on the current fight mode, then
 * calls the consumer through Reach and logs the kind's event where it has one here. NotShown
 * handles the kinds that must go on without a video. Consumers are looked up at the moment of the
 * call, so one that has gone by then costs an error line and not a crash.
 */
#include "services/RewardedAdConsumers.h"

#include <string>

#include "core/ObjectPooling.h"
#include "economy/currency/CoinGemController.h"
#include "economy/customhero/CustomHeroPanel.h"
#include "economy/gift/PanelGift.h"
#include "economy/reward/PopupReward.h"
#include "economy/shop/PanelBuyTicket.h"
#include "economy/shop/ShopUIController.h"
#include "economy/spin/SpinController.h"
#include "engine/core/Log.h"
#include "fight/PowerBoostUI.h"
#include "flow/GameManager.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/selection/ChooseFighter/ScrollController.h"
#include "flow/selection/Collections/ScrollController.h"
#include "flow/selection/ScrollVesus/ScrollController.h"
#include "modes/pvp/WinLosePVP.h"
#include "modes/story/WinLoseStory.h"
#include "modes/survival/WinLoseSurvivalController.h"
#include "modes/tournament/PopupRewardTourament.h"
#include "modes/tournament/WinLoseTourament.h"
#include "modes/versus/WinLoseVersusController.h"
#include "services/AnalyticsLogEvent.h"

namespace {

// Without a registered analytics object the event is dropped silently; a reward never depends on
// it.
void LogEvent(const std::string& name) {
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) analytics->LogEventWithString(name);
}

// Without a mode holder the result is None, which has no case in the switches below, so a revive
// or a tripled win then does nothing.
FightMode CurrentMode() {
    const ManagerFightMode* holder = ObjectPooling::ManagerFightMode.get();
    return holder ? holder->fightMode : FightMode::None;
}

// Calls the consumer when it is there; a reward with no one to take it is logged.
template <class T, class Call>
void Reach(T* consumer, const char* what, Call call) {
    // The consumer is tested here once, so the calls passed in can take a reference and need no
    // null check of their own.
    if (consumer) {
        call(*consumer);
    } else {
        engine::Log::Error(std::string("Rewarded ad: no ") + what + " to take the reward");
    }
}

MainMenuCanvas* Home() { return ObjectPooling::MainMenu.get(); }

// The mode decides which result screen gives the health back. The event is logged after the call
// whether or not that screen was there, so the event count can be higher than the number of
// revives. Modes without a case get neither call nor event.
void Revive() {
    switch (CurrentMode()) {
        case FightMode::VersusMode:
            Reach(GameManager::WinLoseVersus.get(), "versus result", [](auto& s) { s.WatchAdsRewapwnHp(); });
            LogEvent("REWARD_ADS_COMPLETE_RIVIVE_VERSUS");
            break;
        case FightMode::Tourament:
            Reach(GameManager::WinLoseTourament.get(), "tournament result", [](auto& s) { s.WatchAdsRewapwnHp(); });
            LogEvent("REWARD_ADS_COMPLETE_RIVIVE_TOURNAMENT");
            break;
        case FightMode::StoryMode:
            Reach(GameManager::WinLoseStory.get(), "story result", [](auto& s) { s.WatchAdsRewapwnHp(); });
            LogEvent("REWARD_ADS_COMPLETE_RIVIVE_STORY");
            break;
        default:
            break;
    }
}

// Same pattern as Revive, for the win's resources. The FakeAIReal mode goes to the PVP result. The
// tournament has no case here because its tripled reward comes as a kind of its own,
// WatchVideoX3Tournament.
void TripleWin() {
    switch (CurrentMode()) {
        case FightMode::VersusMode:
            Reach(GameManager::WinLoseVersus.get(), "versus result", [](auto& s) { s.WatchAdsIncreaseResource(); });
            LogEvent("REWARD_ADS_COMPLETE_X3_VERSUS");
            break;
        case FightMode::FakeAIReal:
            Reach(GameManager::WinLosePVP.get(), "PVP result", [](auto& s) { s.WatchAdsIncreaseResource(); });
            LogEvent("REWARD_ADS_COMPLETE_X3_PVP");
            break;
        case FightMode::Survival:
            Reach(GameManager::WinLoseSurvival.get(), "survival result", [](auto& s) { s.WatchAdsIncreaseResource(); });
            LogEvent("REWARD_ADS_COMPLETE_X3_SURVIVAL");
            break;
        case FightMode::StoryMode:
            Reach(GameManager::WinLoseStory.get(), "story result", [](auto& s) { s.WatchAdsIncreaseResource(); });
            LogEvent("REWARD_ADS_COMPLETE_X3_STORY");
            break;
        default:
            break;
    }
}

// Only the screen that asked counts the video: one whose opacity dropped meanwhile still
// does, and another screen shown at the time does not.
void CountUnlockVideo(engine::Component* requester) {
    using VersusScreen = UICanvas::ScrollVesus::ScrollController;
    using CollectionScreen = UICanvas::Collections::ScrollController;
    using FighterScreen = UICanvas::ChooseFighter::ScrollController;
    bool counted = false;
    const auto credit = [requester, &counted](auto* screen) {
        // The requester is only compared by address, never dereferenced. A null requester matches
        // no screen, so the video is not counted and the error below is logged.
        if (!screen || screen != requester) return;
        screen->WatchAdsUnlock();
        counted = true;
    };
    // The three lookups are independent, and since the requester is one object, at most one of
    // them gives credit.
    credit(VersusScreen::THIS.get());
    credit(CollectionScreen::THIS.get());
    credit(FighterScreen::THIS.get());
    if (!counted) engine::Log::Error("Rewarded ad: the screen that asked for the unlock video is gone");
}

}  // namespace

// Call it once per earned video: nothing here remembers an earlier grant, so a second call reaches
// the consumer again.
void RewardedAdConsumers::Grant(TypeAds kind, engine::Component* requester) {
    switch (kind) {
        // These kinds have no consumer here; they are neither granted nor logged.
        case TypeAds::None:
        case TypeAds::FreeReward:
        case TypeAds::PopupRewardVideo:
            break;
        case TypeAds::Revive:
            Revive();
            break;
        // Makes the same popup call as XReward below; the two kinds differ only in the event they
        // log.
        case TypeAds::RewardX2Spin:
            Reach(ObjectPooling::PopupReward.get(), "reward popup", [](auto& p) { p.WatchedVideoReward(); });
            LogEvent("REWARD_ADS_COMPLETE_X2_SPIN");
            break;
        case TypeAds::XReward:
            Reach(ObjectPooling::PopupReward.get(), "reward popup", [](auto& p) { p.WatchedVideoReward(); });
            LogEvent("REWARD_ADS_COMPLETE_POPUP_REWARD");
            break;
        case TypeAds::FreeSpin:
            // The spin panel is reached through the home screen. With no home screen the pointer
            // is null, and Reach logs that instead of following it.
            Reach(Home() ? Home()->spinController : nullptr, "spin panel", [](auto& p) { p.RewardWatchVideoToSpin(); });
            LogEvent("REWARD_ADS_COMPLETE_WATCH_SPIN");
            break;
        case TypeAds::RewardX3WinGame:
            TripleWin();
            break;
        case TypeAds::AdBooster:
            Reach(PowerBoostUI::THIS.get(), "boost panel", [](auto& p) { p.RewardAdsComplete(); });
            LogEvent("REWARD_ADS_COMPLETE_BOOSTER");
            break;
        // The one kind that uses the requester. Its event is logged even when no screen could be
        // credited.
        case TypeAds::WatchAdsUnlock:
            CountUnlockVideo(requester);
            LogEvent("REWARD_ADS_COMPLETE_WATCH_UNLOCK_CHARACTER");
            break;
        // Goes to whichever versus screen is registered now; unlike the unlock video, the
        // requester is not compared.
        case TypeAds::Trial:
            Reach(UICanvas::ScrollVesus::ScrollController::THIS.get(), "versus screen",
                  [](auto& s) { s.WatchAdsTrialCharacter(); });
            LogEvent("REWARD_ADS_COMPLETE_TRIAL_CHARACTER");
            break;
        case TypeAds::FreeShop:
            // The shop logs its own event.
            Reach(ShopUIController::THIS.get(), "shop", [](auto& s) { s.Watch_ADS_Shop_Success(); });
            break;
        // The amount is fixed here, 320 gold per video and 5 gems in the next case, so a screen
        // that states the amount has to match these numbers.
        case TypeAds::WatchVideoGetGolds:
            LogEvent("REWARD_ADS_COMPLETE_NOT_ENOUGH_GOLD");
            Reach(CoinGemController::THIS.get(), "currency counter", [](auto& c) { c.Change_Gold(320); });
            break;
        case TypeAds::WatchVideoGetGems:
            LogEvent("REWARD_ADS_COMPLETE_NOT_ENOUGH_GEM");
            Reach(CoinGemController::THIS.get(), "currency counter", [](auto& c) { c.Change_Gem(5); });
            break;
        case TypeAds::AdsGiftCharacter:
            Reach(PanelGift::THIS.get(), "gift panel", [](auto& p) { p.RewardGift(); });
            LogEvent("REWARD_ADS_COMPLETE_GIFT_CHARACTER");
            break;
        case TypeAds::WatchVideoX3Tournament:
            Reach(PopupRewardTourament::THIS.get(), "tournament reward popup",
                  [](auto& p) { p.WatchAdsGetResource(); });
            LogEvent("REWARD_ADS_COMPLETE_X3_TOURNAMENT");
            break;
        case TypeAds::AdsGiftGold:
            Reach(PanelGift::THIS.get(), "gift panel", [](auto& p) { p.RewardAdsGolds(); });
            LogEvent("REWARD_ADS_COMPLETE_GIFT_GOLD");
            break;
        case TypeAds::AdsGiftGems:
            Reach(PanelGift::THIS.get(), "gift panel", [](auto& p) { p.RewardAdsGems(); });
            LogEvent("REWARD_ADS_COMPLETE_GIFT_GEM");
            break;
        // Both deals share one shop method, so the kind is passed along to tell gold from gems. No
        // event is logged here for either.
        case TypeAds::ShopGoldDeals:
        case TypeAds::ShopGemDeals:
            Reach(ShopUIController::THIS.get(), "shop", [kind](auto& s) { s.RewardDealsVideo(kind); });
            break;
        case TypeAds::WatchAdsUnlockCustomCharacter:
            Reach(Home() ? Home()->customHeroPanel : nullptr, "custom hero panel",
                  [](auto& p) { p.WatchedAdsUnlock(); });
            break;
        // The survival record is a member of the data hub itself, so the hub is the object that
        // must exist, not a screen.
        case TypeAds::AdsPickSkillSurvival:
            Reach(ObjectPooling::THIS.get(), "data hub", [](auto& hub) { hub.survivalData.WatchedVideo(); });
            LogEvent("REWARD_ADS_COMPLETE_PICK_SKILL_SURVIVAL");
            break;
        // One video gives one ticket, passed as the count.
        case TypeAds::AdsGetFreeTicket:
            LogEvent("BOSSHUNT_TICKET_PURCHASE_ADS");
            Reach(Home() ? Home()->panelBuyTicket : nullptr, "ticket panel", [](auto& p) { p.ShowRecieveTicket(1); });
            break;
    }
}

// The counterpart of Grant for an ad that did not play. It logs no analytics event.
void RewardedAdConsumers::NotShown(TypeAds kind) {
    if (kind == TypeAds::FreeSpin) {
        Reach(Home() ? Home()->spinController : nullptr, "spin panel", [](auto& p) { p.CloseAdNotComplete(); });
        return;
    }
    // From here on only the tripled win is left; the other kinds end without any call.
    if (kind != TypeAds::RewardX3WinGame) return;
    // Without a video the win pays its plain claim, never the tripled one.
    switch (CurrentMode()) {
        case FightMode::VersusMode:
            Reach(GameManager::WinLoseVersus.get(), "versus result", [](auto& s) { s.ClickClaim(); });
            break;
        case FightMode::FakeAIReal:
            Reach(GameManager::WinLosePVP.get(), "PVP result", [](auto& s) { s.ClickClaim(); });
            break;
        case FightMode::StoryMode:
            // The story result takes its plain claim through ClickNothank, where versus and PVP
            // use ClickClaim.
            Reach(GameManager::WinLoseStory.get(), "story result", [](auto& s) { s.ClickNothank(); });
            break;
        // Other modes, survival among them, get no call here.
        default:
            break;
    }
}
