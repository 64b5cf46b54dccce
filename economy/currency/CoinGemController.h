#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"

namespace engine {
class CanvasGroup;
class CollectEffect;
class Image;
class Text;
class Transform;
}  // namespace engine

// The gold and gem counters of the home screen's top bar, and the way every run-time
// change of the two balances goes: the change is logged, a spend advances its spend
// achievement, the amount is credited to the player record at once and saved, and only
// the counter's roll (and the flying icons of the _Effect forms) follows later. It also
// carries the top bar's settings, rating and feedback buttons and its settings drawer.
// Callers check the balance before a spend; a change is never refused.
class CoinGemController : public engine::Component {
public:
    static constexpr float kEffectDelay = 0.8f;
    static constexpr float kDrawerClosedX = 600;

    static engine::Ref<CoinGemController> THIS;  // the counters that woke last

    engine::Text* txt_Golds = nullptr;
    engine::Text* txt_Gems = nullptr;
    engine::Image* imgCoin = nullptr;
    engine::Image* imgGem = nullptr;
    engine::Coroutine coroutine_Golds;  // set while a count rolls
    engine::Coroutine coroutine_Gems;
    engine::CollectEffect* collectEffectCoin = nullptr;
    engine::CollectEffect* collectEffectGem = nullptr;
    engine::CanvasGroup* cgPanelSetting = nullptr;
    engine::Transform* trnContrainSettingPanel = nullptr;
    bool isOpenSetting = false;
    float cacheGoldCollected = 0;  // the last change started, per currency
    float cacheGemCollected = 0;

    void Awake() override;
    void Start() override;

    // A signed change: a negative value spends.
    void Change_Gold(float value);
    void Change_Gem(float value);
    // A gain that flies icons from a screen point to the counter; its roll starts 0.8 s
    // later. A value of 0 or less changes nothing.
    void Change_Gold_Effect(float newValue, engine::Vector3 position);
    void Change_Gem_Effect(float newValue, engine::Vector3 position);
    // Only what the counter shows: its number grows by valueExtend and pulses.
    void Change_Money(int valueExtend, bool checkCoin);

    void ClickSetting();
    void ClickRateUs();
    void ClickFeedback();
    void OpenPanelSetting();

    static std::string MyEscapeURL(const std::string& url);

private:
    enum class Currency { Gold, Gem };
    struct Counter {
        engine::Text* text;
        engine::Image* icon;
        engine::Coroutine& count;
        engine::CollectEffect* effect;
        float& cache;
    };

    Counter CounterOf(Currency currency);
    void Change(Currency currency, float value, float delay, const engine::Vector3* flyFrom);
    void CompleteCount(Currency currency);
    void ShowSaved(Currency currency);
    engine::Routine Delay_Count(Currency currency, float value, float timeDelay, float before);
};
