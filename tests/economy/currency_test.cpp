/*
 * Drives the top bar's gold and gem counters on the home scene and checks the balance, the stored
 * record, the logged events and the numbers shown while a counter rolls. A change goes to the
 * balance at once; the text then follows over several frames in steps, and a running roll is
 * marked by its coroutine handle. Tests therefore read the balance straight after a change, but
 * step the harness until the handle clears before they read the final text. In the scene tests
 * OpenHome has to come first, since it builds the counters.
 */
#include <string>
#include <vector>

#include "economy/currency/CountSteps.h"
#include "engine/os/OS.h"
#include "engine/ui/CollectEffect.h"
#include "engine/ui/Text.h"
#include "flow/settings/SettingController.h"
#include "tests/economy/EconomyFixture.h"

namespace economytest {
namespace {

// The numbers the gold counter shows, each change once, until its roll ends.
std::vector<std::string> GoldShown(enginetest::EngineHarness& harness) {
    std::vector<std::string> shown;
    CoinGemController* counters = CoinGemController::THIS.get();
    // The 600-frame cap ends the wait if a roll hangs; the returned list then stops short of the
    // final number.
    for (int frame = 0; frame < 600; ++frame) {
        const std::string& text = counters->txt_Golds->text;
        if (shown.empty() || shown.back() != text) shown.push_back(text);
        // Tested after the text is recorded, so the number the roll ended on is in the list.
        if (!counters->coroutine_Golds) break;
        harness.Step();
    }
    return shown;
}

std::vector<std::string> Numbers(std::initializer_list<int> values) {
    std::vector<std::string> texts;
    for (int value : values) texts.push_back(std::to_string(value));
    return texts;
}

TEST_F(EconomyTest, TheCounterRollsAnAmountDigitByDigitFromTheHighestPlace) {
    struct Case {
        float amount;
        std::vector<std::string> shown;
    };
    // A step is the highest place value left: 320 goes 100 three times, then 10 twice; 19 goes 10
    // once, then 1 nine times.
    const std::vector<Case> cases = {
        {320, Numbers({1000, 1100, 1200, 1300, 1310, 1320})},
        {20000, Numbers({1000, 11000, 21000})},
        {-300, Numbers({1000, 900, 800, 700})},
        {19, Numbers({1000, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019})},
        // A fractional rest is one last step, shown cut to the whole number: the roll ends.
        {2.5f, Numbers({1000, 1001, 1002})},
    };
    OpenHome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        // Text and balance are reset together, so the case starts from 1000 in both and not from
        // the last case's result.
        hub->UserEmpty.golds = 1000;
        counters()->txt_Golds->text = "1000";
        counters()->Change_Gold(c.amount);
        EXPECT_FLOAT_EQ(hub->UserEmpty.golds, 1000 + c.amount) << "credited at once";
        EXPECT_EQ(GoldShown(harness), c.shown);
        EXPECT_FALSE(counters()->coroutine_Golds) << "the roll ended";
        // Holds this change's amount, not a sum over the cases.
        EXPECT_FLOAT_EQ(counters()->cacheGoldCollected, c.amount);
    }
}

TEST(CountSteps, EveryRollEndsOnItsAmount) {
    // The amounts cover whole, negative, fractional and very large values. -12.25 goes -10, -1,
    // -1, -0.25, four steps; 16777215 lies just under 2^24, up to which a float holds whole
    // numbers exactly.
    for (float amount : {320.0f, -300.0f, 19.0f, 0.75f, -12.25f, 1e9f, 16777215.0f}) {
        SCOPED_TRACE(amount);
        float remaining = amount;
        int steps = 0;
        // The test for zero is exact, so a rest lost to rounding would run into the 1000-step cap
        // and fail.
        while (remaining != 0 && steps < 1000) {
            remaining -= CountSteps::Next(remaining);
            ++steps;
        }
        EXPECT_EQ(remaining, 0);
        EXPECT_LT(steps, 1000);
    }
}

TEST_F(EconomyTest, AGainWithIconsIsCreditedAndSavedAtOnceAndRollsAfterTheFlight) {
    struct Case {
        bool gold;
        float value;
        size_t icons;
    };
    OpenHome();
    // Small amounts fly one icon per unit, 5 gold or 3 gems, but 11 gold fly as 15 icons and 11
    // gems as 8, so the count cannot be taken from the value.
    for (const Case c : {Case{true, 5, 5}, Case{true, 11, 15}, Case{false, 11, 8}, Case{false, 3, 3}}) {
        SCOPED_TRACE(std::string(c.gold ? "gold " : "gems ") + std::to_string(c.value));
        const float before = c.gold ? hub->UserEmpty.golds : hub->UserEmpty.gems;
        engine::Text* text = c.gold ? counters()->txt_Golds : counters()->txt_Gems;
        const std::string shownBefore = text->text;
        if (c.gold) {
            counters()->Change_Gold_Effect(c.value, {0, 0, 0});
        } else {
            counters()->Change_Gem_Effect(c.value, {0, 0, 0});
        }
        // A kill now keeps the gain: the stored record already holds it.
        const ::UserEmpty stored = StoredPlayer();
        EXPECT_FLOAT_EQ(c.gold ? stored.golds : stored.gems, before + c.value);

        // Three quarters of a second in, the icons are out and still flying, which is the moment
        // to see that the text has not moved.
        harness.StepSeconds(0.75);
        engine::CollectEffect* effect = c.gold ? counters()->collectEffectCoin : counters()->collectEffectGem;
        EXPECT_EQ(effect->FlyingIcons().size(), c.icons);
        EXPECT_EQ(text->text, shownBefore) << "the roll waits for the icons";
        ASSERT_TRUE(RollsEnd());
        EXPECT_EQ(text->text, std::to_string(static_cast<int>(before + c.value)));
    }
}

TEST_F(EconomyTest, EachChangeLogsItsEventAndOnlyARealSpendCountsForTheSpendAchievements) {
    OpenHome();
    hub->UserEmpty.golds = 5000;
    hub->UserEmpty.gems = 50;
    const auto progress = [this](QuestAchievementEnum id) {
        return hub->achievementData.GetQuestAchievementById(id)->numberMissionComplete;
    };
    // These checks come before the first call of progress, which dereferences the record it finds.
    ASSERT_NE(hub->achievementData.GetQuestAchievementById(QuestAchievementEnum::AchieSpend10000Gold), nullptr);
    ASSERT_NE(hub->achievementData.GetQuestAchievementById(QuestAchievementEnum::AchieSpend100Gem), nullptr);
    struct Case {
        const char* name;
        void (*change)(CoinGemController&);
        std::vector<std::string> events;
        float gold;
        float gems;
        float goldSpent;
        float gemsSpent;
    };
    // The cases run on one balance and the expected columns are running totals, so their order
    // matters: 5000 - 300 + 120 = 4820 gold and 50 - 7 + 6 = 49 gems. A negative amount with icons
    // is ignored, with no event and no spend.
    const std::vector<Case> cases = {
        {"gold spend", [](CoinGemController& c) { c.Change_Gold(-300); }, {"coin_spent"}, 4700, 50, 300, 0},
        {"gem spend", [](CoinGemController& c) { c.Change_Gem(-7); }, {"gem_spent"}, 4700, 43, 300, 7},
        {"gold gain", [](CoinGemController& c) { c.Change_Gold(120); }, {"coin_earned"}, 4820, 43, 300, 7},
        {"zero change", [](CoinGemController& c) { c.Change_Gold(0); }, {"coin_earned"}, 4820, 43, 300, 7},
        {"zero with icons",
         [](CoinGemController& c) { c.Change_Gold_Effect(0, {}); },
         {"coin_earned"},
         4820,
         43,
         300,
         7},
        {"negative with icons", [](CoinGemController& c) { c.Change_Gold_Effect(-50, {}); }, {}, 4820, 43, 300, 7},
        {"negative gems with icons", [](CoinGemController& c) { c.Change_Gem_Effect(-4, {}); }, {}, 4820, 43, 300, 7},
        {"gems with icons", [](CoinGemController& c) { c.Change_Gem_Effect(6, {}); }, {"gem_earned"}, 4820, 49, 300, 7},
    };
    const float goldStart = progress(QuestAchievementEnum::AchieSpend10000Gold);
    const float gemStart = progress(QuestAchievementEnum::AchieSpend100Gem);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = Events().size();
        c.change(*counters());
        const std::vector<std::string> all = Events();
        // Relies on the log growing at its end: the entries past the old size are the ones this
        // change added.
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()), c.events);
        EXPECT_FLOAT_EQ(hub->UserEmpty.golds, c.gold);
        EXPECT_FLOAT_EQ(hub->UserEmpty.gems, c.gems);
        EXPECT_FLOAT_EQ(progress(QuestAchievementEnum::AchieSpend10000Gold) - goldStart, c.goldSpent);
        EXPECT_FLOAT_EQ(progress(QuestAchievementEnum::AchieSpend100Gem) - gemStart, c.gemsSpent);
    }
    EXPECT_NE(engine::PlayerPrefs::GetString("AchievementData")
                  .find("\"numberMissionComplete\":" + std::to_string(static_cast<int>(goldStart) + 300)),
              std::string::npos)
        << "the spend progress is saved";
    // The changes came without a frame between them, yet the text must still land on the last
    // balance.
    ASSERT_TRUE(RollsEnd());
    EXPECT_EQ(counters()->txt_Golds->text, "4820");
    EXPECT_EQ(counters()->txt_Gems->text, "49");
}

TEST_F(EconomyTest, AChangeDuringARollCompletesItOnceAndStartsFromTheSavedBalance) {
    OpenHome();
    hub->UserEmpty.golds = 1000;
    counters()->Change_Gold(320);
    counters()->Change_Gold(5);  // the same frame: the first count never rolled
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, 1325);
    // The first count jumps to 1320 without rolling, then the 5 goes up in ones.
    EXPECT_EQ(GoldShown(harness), Numbers({1320, 1321, 1322, 1323, 1324, 1325}));

    // 1325 + 320 makes 1645 the balance the counter is still rolling towards four frames later.
    counters()->Change_Gold(320);
    harness.Step(4);  // rolling now
    ASSERT_TRUE(counters()->coroutine_Golds);
    EXPECT_NE(counters()->txt_Golds->text, "1645");
    counters()->Change_Gold(20);
    EXPECT_EQ(counters()->txt_Golds->text, "1645") << "the earlier count jumps to the saved balance";
    EXPECT_EQ(GoldShown(harness), Numbers({1645, 1655, 1665}));
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, 1665);
    EXPECT_FLOAT_EQ(StoredPlayer().golds, 1665);
}

TEST_F(EconomyTest, ChangeMoneyOnlyChangesWhatTheCounterShows) {
    OpenHome();
    hub->UserEmpty.gems = 40;
    counters()->txt_Gems->text = "40";
    // false picks the gem counter: its text goes from 40 to 65 and the balance stays at 40.
    counters()->Change_Money(25, false);
    EXPECT_EQ(counters()->txt_Gems->text, "65");
    EXPECT_FLOAT_EQ(hub->UserEmpty.gems, 40);
}

TEST_F(EconomyTest, TheTopBarButtonsOpenSettingsRatingFeedbackAndTheDrawer) {
    OpenHome();
    ASSERT_TRUE(engine::UiDriver::Click("CoinGem/ClickSetting"));
    EXPECT_TRUE(Shown(home->settingController));

    ASSERT_TRUE(engine::UiDriver::Click("CoinGem/ClickRateUs"));
    EXPECT_TRUE(ads->popupRate->cgThis->blocksRaycasts);

    ASSERT_TRUE(engine::UiDriver::Click("CoinGem/ClickFeedback"));
    // Guards the back() call below, which needs a non-empty list.
    ASSERT_FALSE(engine::OS::RequestedURLs().empty());
    EXPECT_EQ(engine::OS::RequestedURLs().back(),
              "mailto:feedback@example.com?subject=Feedback%20Hollowtide-Version%20" +
                  engine::OS::ApplicationVersion() + "&body=");

    CoinGemController* bar = counters();
    // One button both opens and closes the drawer, and 0.35 seconds is enough for either slide to
    // finish.
    ASSERT_TRUE(engine::UiDriver::Click("CoinGem/OpenPanelSetting"));
    EXPECT_TRUE(bar->isOpenSetting);
    EXPECT_TRUE(bar->cgPanelSetting->blocksRaycasts) << "the drawer catches touches at once";
    harness.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(bar->trnContrainSettingPanel->localPosition().x, 0);
    ASSERT_TRUE(engine::UiDriver::Click("CoinGem/OpenPanelSetting"));
    EXPECT_FALSE(bar->isOpenSetting);
    EXPECT_TRUE(bar->cgPanelSetting->blocksRaycasts) << "hidden only once the slide ends";
    harness.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(bar->trnContrainSettingPanel->localPosition().x, CoinGemController::kDrawerClosedX);
    EXPECT_FALSE(bar->cgPanelSetting->blocksRaycasts);
    EXPECT_EQ(bar->cgPanelSetting->alpha, 0);
}

TEST(MyEscapeURL, EscapesAsAFormValueWithSpacesAsPercentTwenty) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Escaping works on bytes: the accented letter is the two UTF-8 bytes C3 A9 and becomes
    // %C3%A9. Both classes must give the same result.
    for (const Case c : {Case{"Feedback Hollowtide-Version 1.0.0", "Feedback%20Hollowtide-Version%201.0.0"},
                         Case{"a+b&c=d?", "a%2Bb%26c%3Dd%3F"}, Case{"caf\xC3\xA9", "caf%C3%A9"}, Case{"", ""}}) {
        EXPECT_EQ(CoinGemController::MyEscapeURL(c.text), c.escaped);
        EXPECT_EQ(PopupRate::MyEscapeURL(c.text), c.escaped);
    }
}

}  // namespace
}  // namespace economytest
