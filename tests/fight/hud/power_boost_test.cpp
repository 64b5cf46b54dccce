/*
 * Follows the boosts from the panel where they are earned to the fighter stats they raise. The
 * panel remembers which entry an ad was requested for, and the reward sets the matching flag on
 * the registered `PowerBoostController`, which survives scene changes. At the start of a fight and
 * after a transformation that holder applies its flags to a `Stats` value. The ad is either played
 * through `AdsController` or replaced by a direct call to `RewardAdsComplete`.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/net/Network.h"
#include "fight/FightServices.h"
#include "fight/PowerBoostController.h"
#include "fight/PowerBoostUI.h"
#include "services/AdsController.h"
#include "tests/services/AdsRecords.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;

PowerBoostController* NewHolder() { return GameObject::Create("PowerBoost")->AddComponent<PowerBoostController>(); }

TEST(PowerBoostControllerTest, FirstHolderRegistersAndOutlivesAHomeSceneDuplicate) {
    enginetest::EngineHarness harness;
    PowerBoostController* first = nullptr;
    engine::Ref<PowerBoostController> second;
    harness.BuildScene("HomeScene", [&] { first = NewHolder(); });
    // A `Ref` instead of a raw pointer, because this holder destroys itself and the test has to
    // see that it is gone.
    harness.Step();
    ASSERT_EQ(ObjectPooling::PowerBoost.get(), first);
    // A set flag shows later that the surviving holder kept its state, not just its registration.
    first->isBoostMp = true;

    harness.BuildScene("GamePlay", [] {});
    ASSERT_EQ(ObjectPooling::PowerBoost.get(), first) << "the holder must be kept across the switch";
    harness.BuildScene("HomeScene2", [&] { second = NewHolder(); });
    harness.Step(2);
    EXPECT_FALSE(second) << "a later holder removes itself";
    ASSERT_EQ(ObjectPooling::PowerBoost.get(), first);
    EXPECT_TRUE(first->isBoostMp);

    first->ResetBoost();
    EXPECT_FALSE(first->isBoostAtk || first->isBoostHp || first->isBoostMp);
}

TEST(PowerBoostControllerTest, BoostsRaiseTheFighterAtStartAndAfterTransforming) {
    struct Case {
        bool atk, hp, mp;
        // The values in the rows are attack factor, maximum health, current health and energy, in
        // that order.
        PowerBoostController::Stats start;
        PowerBoostController::Stats afterTranform;
    };
    // Unboosted: attack 1, health 1000 of 1000, energy half of 200; after a transformation
    // the fighter comes with health 1000 at 400 (its share) and empty energy.
    const Case cases[] = {
        {false, false, false, {1, 1000, 1000, 100}, {1, 1000, 400, 0}},
        {true, false, false, {1.1f, 1000, 1000, 100}, {1.1f, 1000, 400, 0}},
        {false, true, false, {1, 1300, 1300, 100}, {1, 1300, 400, 0}},
        {false, false, true, {1, 1000, 1000, 200}, {1, 1000, 400, 0}},
        {true, true, true, {1.1f, 1300, 1300, 200}, {1.1f, 1300, 400, 0}},
    };
    enginetest::EngineHarness harness;
    harness.BuildScene("GamePlay", [] {});
    PowerBoostController* boost = NewHolder();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.atk << c.hp << c.mp);
        // All three flags are written in every pass, since the one holder serves all cases and
        // would carry a boost over.
        boost->isBoostAtk = c.atk;
        boost->isBoostHp = c.hp;
        boost->isBoostMp = c.mp;

        // With all boosts, attack 1 becomes 1.1, both health values go from 1000 to 1300, and
        // energy rises from 100 to the maximum of 200 passed in.
        PowerBoostController::Stats start{1, 1000, 1000, 100};
        boost->ApplyAtFightStart(start, 200);
        EXPECT_FLOAT_EQ(start.inCreasedmgAtk, c.start.inCreasedmgAtk);
        EXPECT_FLOAT_EQ(start.maxHealth, c.start.maxHealth);
        EXPECT_FLOAT_EQ(start.currentHealth, c.start.currentHealth);
        EXPECT_FLOAT_EQ(start.currentMana, c.start.currentMana);

        // After a transformation the health boost raises only the maximum: 1000 becomes 1300 while
        // current health stays at 400. The energy boost adds nothing, so energy stays at 0.
        PowerBoostController::Stats after{1, 1000, 400, 0};
        boost->ApplyAfterTranform(after);
        EXPECT_FLOAT_EQ(after.inCreasedmgAtk, c.afterTranform.inCreasedmgAtk);
        EXPECT_FLOAT_EQ(after.maxHealth, c.afterTranform.maxHealth);
        EXPECT_FLOAT_EQ(after.currentHealth, c.afterTranform.currentHealth);
        EXPECT_FLOAT_EQ(after.currentMana, c.afterTranform.currentMana);
    }
}

// The boost panel with both layouts; every "watch" button shown, every "used" mark hidden.
class PowerBoostUiTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    PowerBoostUI* panel = nullptr;
    PowerBoostController* holder = nullptr;
    AdsController* ads = nullptr;

    void SetUp() override {
        adstest::FixedAdDelays();
        engine::Network::SetReachable(true);
        harness.BuildScene("HomeScene", [this] {
            holder = NewHolder();
            ads = AdsController::AddTo(GameObject::Create("Ads"));
            panel = GameObject::Create("PowerBoostUI")->AddComponent<PowerBoostUI>();
            // The same index means the same boost in all four lists: 0 is attack, 1 health, 2
            // energy.
            for (int i = 0; i < 3; ++i) {
                panel->objWatchs.push_back(Entry(true));
                panel->objWatchStory.push_back(Entry(true));
                panel->objUseds.push_back(Entry(false));
                panel->objUsedStory.push_back(Entry(false));
            }
        });
        harness.Step();
    }

    // Parents the entry to the panel, so `panel` has to be assigned before the first call.
    GameObject* Entry(bool shown) {
        GameObject* object = GameObject::Create("Entry", panel->transform);
        object->SetActive(shown);
        return object;
    }

    // Grants the reward without playing a video. `RewardAdsComplete` takes no index, so it applies
    // to the entry last passed to `ShowAdPowerBoost`.
    void Earn(int index) {
        panel->ShowAdPowerBoost(index);
        PowerBoostUI::THIS->RewardAdsComplete();
    }
};

TEST_F(PowerBoostUiTest, EarnedAdMarksItsBoostTakenInBothLayoutsAndSetsItsFlag) {
    ASSERT_EQ(PowerBoostUI::THIS.get(), panel);
    std::vector<std::string> sounds;
    FightServices::playSoundFX = [&sounds](const std::string& clip) { sounds.push_back(clip); };
    panel->ShowAdPowerBoost(1);
    EXPECT_EQ(sounds, std::vector<std::string>{"clickButtonPopup"});
    EXPECT_EQ(adstest::RewardedKinds(*ads), std::vector<TypeAds>{TypeAds::AdBooster});
    EXPECT_FALSE(holder->isBoostHp) << "nothing is granted before the reward";

    panel->RewardAdsComplete();
    EXPECT_TRUE(holder->isBoostHp);
    EXPECT_FALSE(holder->isBoostAtk || holder->isBoostMp);
    for (int i = 0; i < 3; ++i) {
        // Only entry 1 may change, and both layouts must change together.
        const bool taken = i == 1;
        EXPECT_EQ(panel->objWatchs[i]->activeSelf(), !taken) << i;
        EXPECT_EQ(panel->objWatchStory[i]->activeSelf(), !taken) << i;
        EXPECT_EQ(panel->objUseds[i]->activeSelf(), taken) << i;
        EXPECT_EQ(panel->objUsedStory[i]->activeSelf(), taken) << i;
    }

    // The later rewards must add to the health boost already held, not replace it.
    Earn(0);
    Earn(2);
    EXPECT_TRUE(holder->isBoostAtk && holder->isBoostHp && holder->isBoostMp);
}

TEST_F(PowerBoostUiTest, AWatchedVideoTakesItsBoostThroughTheAdsController) {
    // The ads controller has to finish binding before an ad is requested, or no reward would be
    // certain to follow.
    ASSERT_TRUE(harness.StepUntil([this] { return ads->isBinding; }, 60));
    harness.Step(2);
    panel->ShowAdPowerBoost(2);
    // Nothing calls `RewardAdsComplete` here; the flag can only come from the ad's own completion.
    ASSERT_TRUE(harness.StepUntil([this] { return holder->isBoostMp; }, 60));
    EXPECT_FALSE(holder->isBoostAtk || holder->isBoostHp);
    EXPECT_FALSE(panel->objWatchs[2]->activeSelf());
    EXPECT_TRUE(panel->objUsedStory[2]->activeSelf());
    EXPECT_EQ(ads->adRecords.back().outcome, AdRecord::Outcome::Watched);
}

TEST_F(PowerBoostUiTest, FightButtonShowsOneInterstitial) {
    panel->Fight();
    // The second press must be swallowed, so that one interstitial is recorded and not two.
    panel->Fight();
    EXPECT_TRUE(panel->isFlag);
    EXPECT_EQ(adstest::Destinations(*ads), std::vector<TypeInterstitial>{TypeInterstitial::NewGame});
}

TEST_F(PowerBoostUiTest, RewardWithoutHolderOrEntryLogsAndGoesOn) {
    enginetest::LogCapture log;
    engine::Destroy(holder->gameObject);
    // The step lets the destroyed holder disappear before the reward looks for it.
    harness.Step();
    Earn(1);
    EXPECT_TRUE(log.Contains("no boost holder is registered"));
    EXPECT_TRUE(panel->objUseds[1]->activeSelf()) << "the marks change even so";

    // The lists hold three entries, so index 5 has neither marks nor a boost.
    panel->ShowAdPowerBoost(5);
    panel->RewardAdsComplete();
    EXPECT_TRUE(log.Contains("no boost entry 5"));
}

}  // namespace
