/*
 * Drives the reward popup from opening to claim and compares the balances it leaves in the live
 * player record and in the saved one. A popup is opened with a list of reward lines and a type; a
 * watched video multiplies the totals, and Claim then pays them and closes the popup. Owed popups
 * differ in that the single grant is credited before opening, so the claim adds only the video's
 * extra. Further tests cover the delayed decline button, the tile grid, fighter unlocks and which
 * popup instance is registered. Cases inside a loop share one player, so their balances add up.
 */
#include <string>
#include <vector>

#include "economy/reward/PopupRewardLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "tests/economy/EconomyFixture.h"

namespace economytest {
namespace {

// The list position is also the tile position: Tile0 is gold, Tile1 gems, Tile2 tickets. The three
// amounts differ, so a payment into the wrong currency shows up in the balances.
const std::vector<RewardElement> kLines = {RewardElement(RewardType::Gold, 100), RewardElement(RewardType::Gem, 5),
                                           RewardElement(RewardType::Ticket, 2)};

class RewardPopupTest : public EconomyTest {
protected:
    // Balances are written after the home screen has opened and are saved at once, so the live and
    // the stored record start equal at 1000 gold, 50 gems and 3 tickets.
    void SetUp() override {
        OpenHome();
        hub->UserEmpty.golds = 1000;
        hub->UserEmpty.gems = 50;
        hub->UserEmpty.yourTicket = 3;
        hub->SaveUserEmpty();
    }

    static std::string TileText(int i) {
        return engine::UiDriver::ReadText("PopupReward/Grid/Tile" + std::to_string(i));
    }
    static bool DeclineShown() { return engine::UiDriver::IsShown("PopupReward/Nothanks"); }

    // Clicks the video offer and steps until the ads controller has answered.
    void WatchVideo() {
        // The change of totalGold is the sign that the video was credited. The popup therefore
        // needs a gold line: a total of 0 stays 0 when multiplied, and the wait would run out
        // after 600 steps.
        const float before = rewardPopup()->totalGold;
        ASSERT_TRUE(engine::UiDriver::Click("PopupReward/VideoReward"));
        ASSERT_TRUE(harness.StepUntil([this, before] { return rewardPopup()->totalGold != before; }, 600));
    }

    // Checks the live record and the stored one against the same numbers, so a claim that pays
    // without saving fails here.
    void ExpectBalances(float gold, float gems, int tickets) {
        EXPECT_FLOAT_EQ(hub->UserEmpty.golds, gold);
        EXPECT_FLOAT_EQ(hub->UserEmpty.gems, gems);
        EXPECT_EQ(hub->UserEmpty.yourTicket, tickets);
        const ::UserEmpty stored = StoredPlayer();
        EXPECT_FLOAT_EQ(stored.golds, gold) << "saved";
        EXPECT_FLOAT_EQ(stored.gems, gems);
        EXPECT_EQ(stored.yourTicket, tickets);
    }
};

TEST_F(RewardPopupTest, PlainDoubleAndTripleClaimsPayTheirMultipleOfEveryCountedLine) {
    struct Case {
        TypeRewardPopup type;
        bool watch;
        int times;
        const char* term;
    };
    float gold = 1000;
    float gems = 50;
    int tickets = 3;
    // Gold runs 1000, 1100, 1300, 1600, 1700 over the four cases, gems 50, 55, 65, 80, 85 and
    // tickets 3, 5, 9, 15, 17. The last case is offered a triple but declines it, so it pays the
    // lines once.
    for (const Case c :
         {Case{TypeRewardPopup::Claim, false, 1, ""}, Case{TypeRewardPopup::RewardX2, true, 2, "RewardX2"},
          Case{TypeRewardPopup::RewardX3, true, 3, "RewardX3"},
          Case{TypeRewardPopup::RewardX3, false, 1, "RewardX3"}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.watch ? " watched" : " declined"));
        rewardPopup()->OpenPopup(kLines, c.type, false);
        EXPECT_TRUE(Shown(rewardPopup()));
        EXPECT_EQ(TileText(0), "100");
        EXPECT_EQ(engine::UiDriver::IsShown("PopupReward/ButtonClaim"), c.type == TypeRewardPopup::Claim);
        if (c.type != TypeRewardPopup::Claim) {
            EXPECT_EQ(rewardPopup()->lcVideoReward->Term(), c.term);
        }
        // After the video the tiles show the multiplied amounts and the claim button takes the
        // place of the video button. Nothing is paid until that button is clicked.
        if (c.watch) {
            WatchVideo();
            EXPECT_EQ(TileText(0), std::to_string(100 * c.times));
            EXPECT_EQ(TileText(1), std::to_string(5 * c.times));
            EXPECT_EQ(TileText(2), std::to_string(2 * c.times));
            EXPECT_TRUE(engine::UiDriver::IsShown("PopupReward/ButtonClaim"));
            EXPECT_FALSE(engine::UiDriver::IsShown("PopupReward/VideoReward"));
            ASSERT_TRUE(engine::UiDriver::Click("PopupReward/ButtonClaim"));
        } else if (c.type == TypeRewardPopup::Claim) {
            ASSERT_TRUE(engine::UiDriver::Click("PopupReward/ButtonClaim"));
        } else {
            // The decline button is hidden when the popup opens and appears after a countdown, so
            // a click straight away would find nothing to press.
            ASSERT_TRUE(harness.StepUntil(DeclineShown, 200));
            ASSERT_TRUE(engine::UiDriver::Click("PopupReward/Nothanks"));
        }
        gold += static_cast<float>(100 * c.times);
        gems += static_cast<float>(5 * c.times);
        tickets += 2 * c.times;
        ExpectBalances(gold, gems, tickets);
        EXPECT_FALSE(Shown(rewardPopup())) << "closed by the claim";
        EXPECT_EQ(rewardPopup()->lcParamYourTicket->GetParameterValue("value"), std::to_string(tickets));
        // The gold counter runs towards its new value, so its text is compared only once that has
        // ended.
        ASSERT_TRUE(RollsEnd());
        EXPECT_EQ(counters()->txt_Golds->text, std::to_string(static_cast<int>(gold)));
    }
}

TEST_F(RewardPopupTest, ThePopupShowsAndPaysItsOwnCopyOfTheLines) {
    // UnlockType::None means the fighter is unlocked. Both fighters must start locked, or the
    // checks after the claim would prove nothing.
    ASSERT_NE(hub->GetDataCollectElementById(4)->unlockType, UnlockType::None);
    ASSERT_NE(hub->GetDataCollectElementById(9)->unlockType, UnlockType::None);
    std::vector<RewardElement> lines = {RewardElement(RewardType::Gold, 100), RewardElement(RewardType::Character, 4)};
    // The last argument turns on pack mode, in which the claim unlocks the fighters of the
    // character lines.
    rewardPopup()->OpenPopup(lines, TypeRewardPopup::RewardX2, true);
    // The caller reuses its list while the popup is open.
    lines[0].valueReward = 9999;
    // If the popup still read the caller's list, the gold would be worked out from 9999 and
    // fighter 9 would be unlocked in place of fighter 4.
    lines[1].valueReward = 9;
    WatchVideo();
    EXPECT_EQ(TileText(0), "200");
    // Emptied before the claim, so Claim has to work from what the popup holds itself: 1000 + 2 *
    // 100 gives the 1200 below.
    lines.clear();
    rewardPopup()->Claim();
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, 1200);
    EXPECT_EQ(hub->GetDataCollectElementById(4)->unlockType, UnlockType::None);
    EXPECT_NE(hub->GetDataCollectElementById(9)->unlockType, UnlockType::None);
}

TEST_F(RewardPopupTest, AnOwedGrantSurvivesAKillBeforeItsClaimAndIsNeverPaidTwice) {
    struct Case {
        TypeRewardPopup type;
        bool watch;
        int extraTimes;  // what the claim adds on top of the credited grant
    };
    float gold = 1000;
    float gems = 50;
    int tickets = 3;
    // extraTimes is the multiple minus the one grant already credited: 0 for a plain or declined
    // popup, 1 for a watched double and 2 for a watched triple. Gold ends the cases at 1100, 1300,
    // 1600 and 1700.
    for (const Case c : {Case{TypeRewardPopup::Claim, false, 0}, Case{TypeRewardPopup::RewardX2, true, 1},
                         Case{TypeRewardPopup::RewardX3, true, 2}, Case{TypeRewardPopup::RewardX2, false, 0}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (c.watch ? " watched" : " declined"));
        // The opening screen records what it owes and credits it in one save.
        PopupReward::CreditLines(kLines, hub->UserEmpty);
        // CreditLines is given only the record to change; the save that makes the grant last is a
        // separate step and must come before the popup opens.
        hub->SaveUserEmpty();
        // Opened as owed, the popup knows the lines are already paid. With OpenPopup the claim
        // would pay them a second time.
        rewardPopup()->OpenPopupOwed(kLines, c.type, false);
        gold += 100;
        gems += 5;
        tickets += 2;
        // A kill before the claim: the next run reads the grant from the store.
        ExpectBalances(gold, gems, tickets);

        if (c.watch) WatchVideo();
        if (c.type != TypeRewardPopup::Claim && !c.watch) {
            ASSERT_TRUE(harness.StepUntil(DeclineShown, 200));
        }
        rewardPopup()->Claim();
        rewardPopup()->Claim();  // a second tap pays nothing
        // For the watched triple, 100 gold was credited before opening and 200 is added here, 300
        // in all.
        gold += static_cast<float>(100 * c.extraTimes);
        gems += static_cast<float>(5 * c.extraTimes);
        tickets += 2 * c.extraTimes;
        ExpectBalances(gold, gems, tickets);
    }
}

TEST_F(RewardPopupTest, AWatchedVideoMultipliesOnceAndOnlyAnOpenOffer) {
    rewardPopup()->OpenPopup({RewardElement(RewardType::Gold, 100)}, TypeRewardPopup::RewardX2, false);
    // The callback is called twice directly, without the button. The first call uses up the offer,
    // so the total is 200 and not 400.
    rewardPopup()->WatchedVideoReward();
    rewardPopup()->WatchedVideoReward();
    EXPECT_FLOAT_EQ(rewardPopup()->totalGold, 200);
    rewardPopup()->Claim();
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, 1200);

    rewardPopup()->OpenPopup({RewardElement(RewardType::Gold, 100)}, TypeRewardPopup::RewardX3, false);
    // Giving up the video ends the offer but not the reward: the claim still pays the single 100,
    // taking 1200 to 1300. A late triple would have made it 1500.
    rewardPopup()->AdsNotComplete();
    rewardPopup()->WatchedVideoReward();  // too late: the offer was given up
    rewardPopup()->Claim();
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, 1300);
}

// Pins the countdown from both sides: after 75 frames the button is still hidden and the slider is
// just above empty, and one more frame shows the button with the slider at exactly 0. Changing the
// countdown's length breaks this test.
TEST_F(RewardPopupTest, TheDeclineButtonShowsAfterSeventySixFrames) {
    rewardPopup()->OpenPopup(kLines, TypeRewardPopup::RewardX2, false);
    EXPECT_FALSE(DeclineShown());
    EXPECT_FLOAT_EQ(rewardPopup()->imgSliderVideoReward->fillAmount, 1);
    harness.Step(75);
    EXPECT_FALSE(DeclineShown());
    EXPECT_GT(rewardPopup()->imgSliderVideoReward->fillAmount, 0);
    EXPECT_LT(rewardPopup()->imgSliderVideoReward->fillAmount, 0.05f);
    harness.Step();
    EXPECT_TRUE(DeclineShown());
    EXPECT_FLOAT_EQ(rewardPopup()->imgSliderVideoReward->fillAmount, 0);
}

TEST_F(RewardPopupTest, TilesFollowTheLinesAndSixLinesTakeTwoRows) {
    // Each line keeps its own tile index. The pack line at index 1 leaves Tile1 hidden, and the
    // lines after it do not move up to fill the gap.
    std::vector<RewardElement> five = {RewardElement(RewardType::Gold, 10), RewardElement(RewardType::Packcharacter, 3),
                                       RewardElement(RewardType::Character, 7), RewardElement(RewardType::Gem, 4),
                                       RewardElement(RewardType::Ticket, 1)};
    rewardPopup()->OpenPopup(five, TypeRewardPopup::Claim, false);
    EXPECT_EQ(rewardPopup()->gridLayout.constraintCount, 1);
    EXPECT_FALSE(engine::UiDriver::IsShown("PopupReward/Grid/Tile1")) << "a pack line has no tile";
    EXPECT_TRUE(engine::UiDriver::IsShown("PopupReward/Grid/Tile2"));
    // A character tile takes its picture from the fighter's id, here 7, and has no amount text,
    // because the line's value is an id and not a quantity.
    EXPECT_EQ(rewardPopup()->listImgRewards[2]->sprite, hub->sprCharacterUnlocks[7]);
    EXPECT_EQ(rewardPopup()->listTxtRewards[2]->text, "");
    EXPECT_EQ(rewardPopup()->listImgRewards[3]->sprite, "GoldGems/1");
    EXPECT_FALSE(engine::UiDriver::IsShown("PopupReward/Grid/Tile5"));
    // The sixth line moves the grid from one row to two. Opening again also starts the totals
    // afresh: 10 + 1 gives 11, whereas keeping the unclaimed 10 from the first opening would give
    // 21.
    five.push_back(RewardElement(RewardType::Gold, 1));
    rewardPopup()->OpenPopup(five, TypeRewardPopup::Claim, false);
    EXPECT_EQ(rewardPopup()->gridLayout.constraintCount, 2);
    EXPECT_FLOAT_EQ(rewardPopup()->totalGold, 11);
}

TEST_F(RewardPopupTest, PackModeUnlocksItsFightersAndTheSpinPrizeOpensTheCelebration) {
    const std::vector<int> pack = {4, 9, 27};
    for (int id : pack) ASSERT_NE(hub->GetDataCollectElementById(id)->unlockType, UnlockType::None);
    std::vector<RewardElement> lines;
    for (int id : pack) lines.emplace_back(RewardType::Character, id);
    rewardPopup()->OpenPopup(lines, TypeRewardPopup::Claim, true);
    rewardPopup()->Claim();
    for (int id : pack) EXPECT_EQ(hub->GetDataCollectElementById(id)->unlockType, UnlockType::None) << id;
    EXPECT_FALSE(Shown(celebration())) << "a pack opens no celebration";
    // Loads the collection again, so the second round of checks sees what was saved and not just
    // what the claim changed in memory.
    hub->LoadCollectionData();
    for (int id : pack) EXPECT_EQ(hub->GetDataCollectElementById(id)->unlockType, UnlockType::None) << "saved " << id;

    // A plain character line is shown, not granted, unless it is the spin's prize fighter.
    rewardPopup()->OpenPopup({RewardElement(RewardType::Character, 31)}, TypeRewardPopup::Claim, false);
    rewardPopup()->Claim();
    // The claim closed the popup without unlocking fighter 31, since pack mode was off.
    EXPECT_NE(hub->GetDataCollectElementById(31)->unlockType, UnlockType::None);
    EXPECT_FALSE(Shown(celebration()));

    rewardPopup()->OpenPopup({RewardElement(RewardType::Gold, 50), RewardElement(RewardType::Character, 62)},
                             TypeRewardPopup::Claim, false);
    EXPECT_TRUE(rewardPopup()->isGetSpinCharacter);
    rewardPopup()->Claim();
    // Only this claim in the test carries gold, so 1000 + 50 is the full sum.
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, 1050);
    EXPECT_EQ(hub->GetDataCollectElementById(62)->unlockType, UnlockType::None);
    EXPECT_EQ(celebration()->cacheIdCharacter, 62);
    EXPECT_TRUE(Shown(celebration())) << "the celebration stays open after the popup closed";
    EXPECT_FALSE(Shown(rewardPopup()));
}

// Registration belongs to the first instance built. A second one built beside it does not replace
// it and does not move up when the first is destroyed; the place stays empty until another popup
// is built, here the third.
TEST_F(RewardPopupTest, TheFirstPopupStaysRegisteredWhileItExists) {
    PopupReward* first = rewardPopup();
    ASSERT_NE(first, nullptr);
    engine::GameObject* canvas = engine::GameObject::Create("SecondCanvas");
    PopupReward* second = BuildPopupReward(canvas->transform);
    EXPECT_EQ(rewardPopup(), first);
    engine::Destroy(first->gameObject);
    // The destruction is given a frame to take effect before the registration is read.
    harness.Step();
    EXPECT_EQ(rewardPopup(), nullptr);
    PopupReward* third = BuildPopupReward(canvas->transform);
    EXPECT_EQ(rewardPopup(), third);
    EXPECT_NE(rewardPopup(), second);
}

}  // namespace
}  // namespace economytest
