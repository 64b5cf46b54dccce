/*
 * Keeps the player's gold and gem balances and the numbers on screen in step. Gains and spends run
 * through Change, which credits the hub's record first and then starts a coroutine that rolls the
 * shown number up or down to the new balance. At most one roll per currency is active, because a
 * new change first finishes the old one. Change_Money stands apart and alters only the shown text,
 * while the remaining methods serve the top bar's buttons and the settings drawer.
 */
#include "economy/currency/CoinGemController.h"

#include <charconv>
#include <cmath>
#include <string>

#include "core/ObjectPooling.h"
#include "economy/currency/CountSteps.h"
#include "economy/currency/UrlEscape.h"
#include "economy/popups/PopupRate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/os/OS.h"
#include "engine/settings/Settings.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CollectEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/home/MainMenuCanvas.h"
#include "flow/settings/SettingController.h"
#include "services/AdsController.h"
#include "services/AnalyticsEvents.h"
#include "services/AnalyticsLogEvent.h"

engine::Ref<CoinGemController> CoinGemController::THIS;

// The static reference outlives any single controller, so it is cleared on an engine reset.
ENGINE_RESET_HOOK(CoinGemController_THIS, [] { CoinGemController::THIS.reset(); });

namespace {

constexpr int kGoldIcons = 15;
constexpr int kGemIcons = 8;
constexpr float kManyIcons = 10;

void LogEvent(const std::string& event) {
    if (AnalyticsLogEvent* analytics = ObjectPooling::AnalyticsLogEvent.get()) analytics->LogEventWithString(event);
}

// The spend achievements are the one place the counters reach the quest lists.
void AdvanceSpendAchievement(QuestAchievementEnum id, float spent) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    hub->achievementData.SetProgress(id, spent, true);
}

// Counters show whole numbers, cut toward zero.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::trunc(value))); }

void Show(engine::Text* text, float value) {
    if (text) text->text = Whole(value);
}

// The tween is killed before the scale is set; a pulse still running would overwrite the scale on
// its next update.
void ResetIcon(engine::Image* icon) {
    if (!icon) return;
    engine::Tweens::Kill(icon->transform);
    icon->transform->SetLocalScale(engine::Vector3::one());
}

// Grows the transform to size over up and back to 1 over down.
void Pulse(engine::Transform* transform, float size, float up, float down, engine::Ease upEase, engine::Ease downEase) {
    // The second half starts only when the first one completes, and the transform may be gone by
    // then. The callback therefore holds a Ref and checks it.
    engine::Ref<engine::Transform> target(transform);
    engine::DOScale(transform, size, up).SetEase(upEase).OnComplete([target, down, downEase] {
        if (engine::Transform* t = target.get()) engine::DOScale(t, 1.0f, down).SetEase(downEase);
    });
}

}  // namespace

void CoinGemController::Awake() { THIS = this; }

void CoinGemController::Start() {
    ShowSaved(Currency::Gold);
    ShowSaved(Currency::Gem);
}

// The coroutine handle and the cache are references to this object's fields, so writing through
// the returned Counter changes the controller itself. The text, icon and effect are plain pointers
// and may be null.
CoinGemController::Counter CoinGemController::CounterOf(Currency currency) {
    if (currency == Currency::Gold) return {txt_Golds, imgCoin, coroutine_Golds, collectEffectCoin, cacheGoldCollected};
    return {txt_Gems, imgGem, coroutine_Gems, collectEffectGem, cacheGemCollected};
}

void CoinGemController::ShowSaved(Currency currency) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    Show(CounterOf(currency).text, currency == Currency::Gold ? hub->UserEmpty.golds : hub->UserEmpty.gems);
}

// A null position marks a plain change: no icons fly and negative values are allowed.
void CoinGemController::Change_Gold(float value) { Change(Currency::Gold, value, 0, nullptr); }

void CoinGemController::Change_Gem(float value) { Change(Currency::Gem, value, 0, nullptr); }

void CoinGemController::Change_Gold_Effect(float newValue, engine::Vector3 position) {
    Change(Currency::Gold, newValue, kEffectDelay, &position);
}

void CoinGemController::Change_Gem_Effect(float newValue, engine::Vector3 position) {
    Change(Currency::Gem, newValue, kEffectDelay, &position);
}

void CoinGemController::Change(Currency currency, float value, float delay, const engine::Vector3* flyFrom) {
    const bool gold = currency == Currency::Gold;
    // A gain shown with icons is never a spend: a negative one logs nothing and changes nothing.
    if (flyFrom && value < 0) return;
    LogEvent(gold ? AnalyticsEvents::GoldChanged(value) : AnalyticsEvents::GemsChanged(value));
    if (value < 0) {
        // The sign is turned, so a change of -50 is reported as 50 spent.
        AdvanceSpendAchievement(
            gold ? QuestAchievementEnum::AchieSpend10000Gold : QuestAchievementEnum::AchieSpend100Gem, -value);
    }
    Counter counter = CounterOf(currency);
    if (flyFrom) {
        // Negative values have already left, so this stops a gain of 0: its event is logged, but
        // no icons fly and no roll starts.
        if (value <= 0) return;
        // Up to 10 there is one icon per whole unit, so 7.9 flies 7 and 0.5 flies none. Above 10
        // the number is fixed: a gain of 11 or of 5000 flies 15 coins or 8 gems.
        const int icons = value > kManyIcons ? (gold ? kGoldIcons : kGemIcons) : static_cast<int>(value);
        if (counter.effect) counter.effect->Play(icons, *flyFrom);
    }
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error(std::string(gold ? "Gold" : "Gem") + " change: no data hub; nothing credited");
        return;
    }
    // This must come before the credit. It shows the saved balance, which is still the old one
    // here; after the credit the text would jump to the new balance and then fall back when its
    // own roll begins.
    CompleteCount(currency);
    // Credited and saved now, so that a game stopped during the roll keeps the change and
    // a second spend right after sees the lowered balance.
    const float before = gold ? hub->UserEmpty.golds : hub->UserEmpty.gems;
    if (gold) {
        hub->UserEmpty.AddGold(value);
    } else {
        hub->UserEmpty.AddGem(value);
    }
    counter.cache = value;
    // The record already holds the new balance when the roll runs, so the starting number is
    // handed over. The stored handle is how the next change finds this roll and ends it.
    counter.count = StartCoroutine(Delay_Count(currency, value, delay, before));
}

void CoinGemController::CompleteCount(Currency currency) {
    Counter counter = CounterOf(currency);
    // An empty handle means that no roll is active, and the text is left alone.
    if (!counter.count) return;
    ShowSaved(currency);
    ResetIcon(counter.icon);
    // Stopping the coroutine skips its last lines, so the work they do, showing the balance,
    // resetting the icon and clearing the handle, is done here instead.
    StopCoroutine(counter.count);
    counter.count = {};
}

// Rolls the text from before to before + value, one step per pass. From 100 with a change of 320
// it shows 100, 200, 300, 400, 410, 420; a spend takes the same path with negative steps.
engine::Routine CoinGemController::Delay_Count(Currency currency, float value, float timeDelay, float before) {
    co_await engine::WaitForSeconds(timeDelay);
    Counter counter = CounterOf(currency);
    float shown = before;
    Show(counter.text, shown);
    ResetIcon(counter.icon);
    float remaining = value;
    while (remaining != 0) {
        const float step = CountSteps::Next(remaining);
        // Once the rest is under 1 in size, Next returns all of it, so a finite amount reaches
        // exactly 0 and the loop ends.
        remaining -= step;
        co_await engine::WaitForFixedUpdate();
        if (counter.icon) {
            Pulse(counter.icon->transform, 1.2f, 0.2f, 0.1f, engine::Ease::Linear, engine::Ease::Linear);
        }
        shown += step;
        Show(counter.text, shown);
        co_await engine::NextFrame();
    }
    ResetIcon(counter.icon);
    // The record has the last word: the shown sum was built up in float steps and may differ
    // slightly from the saved balance.
    ShowSaved(currency);
    // Without this, CompleteCount would take the finished roll for one still active.
    counter.count = {};
}

// Works from the number now in the text: "250" with valueExtend 50 becomes "300". The player
// record is not touched, so the next roll or ShowSaved replaces the result with a number based on
// the real balance.
void CoinGemController::Change_Money(int valueExtend, bool checkCoin) {
    engine::Text* text = checkCoin ? txt_Golds : txt_Gems;
    if (!text) return;
    long long shown = 0;
    const std::string& current = text->text;
    if (std::from_chars(current.data(), current.data() + current.size(), shown).ec != std::errc()) {
        engine::Log::Error("Currency counter: \"" + current + "\" is not a number; counting from 0");
        shown = 0;
    }
    text->text = std::to_string(shown + valueExtend);
    Pulse(text->transform, 1.2f, 0.25f, 0.25f, engine::Ease::OutElastic, engine::Ease::OutBack);
    engine::Image* icon = checkCoin ? imgCoin : imgGem;
    if (!icon) return;
    if (checkCoin) {
        Pulse(icon->transform, 1.2f, 0.2f, 0.2f, engine::Ease::OutElastic, engine::Ease::OutBack);
    } else {
        Pulse(icon->transform, 1.1f, 1.0f, 1.0f, engine::Ease::OutElastic, engine::Ease::OutBack);
    }
}

void CoinGemController::ClickSetting() {
    MainMenuCanvas* home = ObjectPooling::MainMenu.get();
    if (!home || !home->settingController) {
        engine::Log::Error("Top bar: no settings panel to open");
        return;
    }
    home->settingController->OpenPanel(1, true);
}

void CoinGemController::ClickRateUs() {
    AdsController* ads = ObjectPooling::AdsController.get();
    if (!ads || !ads->popupRate) {
        engine::Log::Error("Top bar: no rating popup to open");
        return;
    }
    ads->popupRate->OpenPanel();
}

void CoinGemController::ClickFeedback() {
    // The subject is escaped because a space or an "&" in it would break the link or start a new
    // field.
    engine::OS::OpenURL("mailto:" + engine::Settings::GetString("feedbackMail") +
                        "?subject=" + MyEscapeURL("Feedback Hollowtide-Version " + engine::OS::ApplicationVersion()) +
                        "&body=" + MyEscapeURL(""));
}

void CoinGemController::OpenPanelSetting() {
    if (!cgPanelSetting || !trnContrainSettingPanel) return;
    // Starting from the present position keeps y and z, and lets a drawer caught in mid-slide turn
    // back from where it is.
    engine::Vector3 target = trnContrainSettingPanel->localPosition();
    // The earlier slide has to end first, or two tweens would move the drawer at once.
    engine::Tweens::Kill(trnContrainSettingPanel);
    if (isOpenSetting) {
        isOpenSetting = false;
        target.x = kDrawerClosedX;
        engine::Ref<engine::CanvasGroup> drawer(cgPanelSetting);
        // The drawer is hidden only after it has slid out, so the movement stays visible. The
        // group may be destroyed during those 0.3 s, hence the Ref.
        engine::DOLocalMove(trnContrainSettingPanel, target, 0.3f).OnComplete([drawer] {
            if (engine::CanvasGroup* group = drawer.get()) group->SetShown(false);
        });
        return;
    }
    isOpenSetting = true;
    // Shown before the slide begins, so that the drawer is seen coming in.
    cgPanelSetting->SetShown(true);
    target.x = 0;
    engine::DOLocalMove(trnContrainSettingPanel, target, 0.3f);
}

std::string CoinGemController::MyEscapeURL(const std::string& url) { return EscapeForLink(url); }
