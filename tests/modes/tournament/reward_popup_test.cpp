#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/tournament/PopupRewardTourament.h"
#include "tests/modes/tournament/TourHomeFixture.h"

namespace {

using engine::UiDriver;
using tourtest::TourHomeTest;

// Normal pays 4000 gold and 20 gems.
constexpr float kGold = 4000;
constexpr float kGems = 20;

class RewardPopupTest : public TourHomeTest {
protected:
    PopupRewardTourament* popup = nullptr;
    float gold = 0;
    float gems = 0;

    void SetUp() override {
        TourHomeTest::SetUp();
        StartBracket(ModeNpc::Normal);
        popup = PopupRewardTourament::THIS.get();
        ASSERT_NE(popup, nullptr);
        gold = hub->UserEmpty.golds;
        gems = hub->UserEmpty.gems;
    }
    bool Shown() const { return popup->cgThis->alpha == 1; }
    void Close() {
        ASSERT_TRUE(harness.StepUntil([] { return UiDriver::IsShown("PopupRewardTourament/BtnNothanks"); }, 200));
        ASSERT_TRUE(UiDriver::Click("PopupRewardTourament/BtnNothanks"));
    }
};

// Opening credits the difficulty's reward in the save that marks it received, so a game
// stopped before the close loses nothing; the close then pays nothing more.
TEST_F(RewardPopupTest, APlainClaimPaysTheRewardOnceWhenItOpens) {
    popup->OpenPanel();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(popup->txtRewards[0]->text, "4000");
    EXPECT_EQ(popup->txtRewards[1]->text, "20");
    EXPECT_EQ(hub->UserEmpty.golds, gold + kGold);
    hub->LoadUserEmpty();
    hub->LoadTouramentData();
    EXPECT_EQ(hub->UserEmpty.golds, gold + kGold);
    EXPECT_EQ(hub->UserEmpty.gems, gems + kGems);
    EXPECT_TRUE(Bracket().isRecieveReward[4]);

    // The close button comes after 75 frames of 0.02.
    harness.Step(74);
    EXPECT_FALSE(UiDriver::IsShown("PopupRewardTourament/BtnNothanks"));
    Close();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(hub->UserEmpty.golds, gold + kGold);
    EXPECT_EQ(hub->UserEmpty.gems, gems + kGems);

    // The same bracket pays no more; a new one pays again.
    popup->OpenPanel();
    Close();
    EXPECT_EQ(hub->UserEmpty.golds, gold + kGold);
    Bracket().ClearTourament();
    StartBracket(ModeNpc::Normal);
    popup->OpenPanel();
    Close();
    EXPECT_EQ(hub->UserEmpty.golds, gold + 2 * kGold);
    EXPECT_EQ(hub->UserEmpty.gems, gems + 2 * kGems);
}

TEST_F(RewardPopupTest, TheVideoTriplesTheReward) {
    popup->OpenPanel();
    ASSERT_TRUE(UiDriver::Click("PopupRewardTourament/BtnWatchAd"));
    ASSERT_TRUE(harness.StepUntil([] { return UiDriver::IsShown("PopupRewardTourament/BtnClaim"); }, 300));
    EXPECT_FALSE(UiDriver::IsShown("PopupRewardTourament/BtnWatchAd"));
    EXPECT_EQ(popup->txtRewards[0]->text, "12000");
    EXPECT_EQ(popup->txtRewards[1]->text, "60");
    ASSERT_TRUE(UiDriver::Click("PopupRewardTourament/BtnClaim"));
    popup->ClosePanel();  // a second close pays nothing more
    EXPECT_EQ(hub->UserEmpty.golds, gold + 3 * kGold);
    EXPECT_EQ(hub->UserEmpty.gems, gems + 3 * kGems);
    EXPECT_EQ(adstest::RewardedKinds(*ads), std::vector<TypeAds>{TypeAds::WatchVideoX3Tournament});
}

}  // namespace
