// The unlock and trial videos of the fighter screens, asked for and granted through the
// game's ads controller.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/net/Network.h"
#include "modes/versus/PopupTrialUnlockVersus.h"
#include "services/AdsController.h"
#include "tests/flow/selection/SelectionFixture.h"
#include "tests/services/AdsRecords.h"

namespace {

using selectiontest::Record;
using selectiontest::SelectionTest;

// Tests build the scene with BuildReady, show the panels they need and step the harness until a
// video ends. How a video went is read from the newest entry of ads->adRecords, what it earned
// from the hub.
class UnlockVideoTest : public SelectionTest {
protected:
    AdsController* ads = nullptr;

    void Prepare() override {
        adstest::FixedAdDelays();
        engine::Network::SetReachable(true);
        ads = AdsController::AddTo(engine::GameObject::Create("Ads"));
    }

    // Fighters 7 and 9 both cost three videos, so one video moves a count from 0 to 1 without
    // reaching the price. The controller takes some frames to bind, hence the wait before any test
    // asks for a video.
    void BuildReady() {
        Build(Collection(20, {Record(7, UnlockType::UnlockAds, 3), Record(9, UnlockType::UnlockAds, 3)}), 18,
              FightMode::VersusMode);
        ASSERT_TRUE(harness.StepUntil([this] { return ads->isBinding; }, 60));
        harness.Step(2);
    }

    int Watched(int id) { return static_cast<int>(hub->GetDataCollectElementById(id)->numberWatchedAds); }

    // Looks at the newest record alone. Any outcome but Showing ends the wait, a closed video as
    // well as a watched one; with no record yet the answer is false.
    bool VideoDone() const {
        return !ads->adRecords.empty() && ads->adRecords.back().outcome != AdRecord::Outcome::Showing;
    }
};

TEST_F(UnlockVideoTest, TheVideoCountsForTheScreenThatAskedEvenOnceItFadedAndForNoOther) {
    BuildReady();
    Show(panels.chooseFighter);
    Show(panels.collections);
    // The two open screens hold different fighters, so a video credited to the wrong screen would
    // show up as a count on 9.
    panels.chooseFighter->SetupInforChar(7);
    panels.collections->SetupInforChar(9);

    panels.chooseFighter->ButtonPrice();
    EXPECT_EQ(adstest::RewardedKinds(*ads), std::vector<TypeAds>{TypeAds::WatchAdsUnlock});
    panels.chooseFighter->cgThis->alpha = 0.5f;  // the screen fades while the video plays
    ASSERT_TRUE(harness.StepUntil([this] { return VideoDone(); }, 60));
    // The reward follows the end of the video by a frame, so the counts are read only after two
    // more steps.
    harness.Step(2);
    EXPECT_EQ(Watched(7), 1) << "the screen that asked counts the video";
    EXPECT_EQ(Watched(9), 0) << "another screen shown meanwhile does not";

    panels.collections->ButtonPrice();
    ASSERT_TRUE(harness.StepUntil([this] { return Watched(9) == 1; }, 60));
    // Extra frames give a wrong late count on fighter 7 time to appear before it is checked.
    harness.Step(5);
    EXPECT_EQ(Watched(7), 1);
}

TEST_F(UnlockVideoTest, AClosedOrMissingVideoCountsNothing) {
    engine::Services::LocalAds().SetWatchedToEnd(false);
    BuildReady();
    Show(panels.chooseFighter);
    panels.chooseFighter->SetupInforChar(7);
    panels.chooseFighter->ButtonPrice();
    // No ad loads after this one, so the next request waits for one.
    engine::Services::LocalAds().SetFill(engine::AdFormat::Rewarded, false);
    ASSERT_TRUE(harness.StepUntil([this] { return VideoDone(); }, 60));
    harness.Step(3);
    EXPECT_EQ(ads->adRecords.back().outcome, AdRecord::Outcome::ClosedEarly);

    engine::Network::SetReachable(false);
    panels.chooseFighter->ButtonPrice();
    // No step lies between the press and this check: an offline request must leave its record
    // within the call itself.
    EXPECT_EQ(ads->adRecords.back().outcome, AdRecord::Outcome::Offline);
    harness.Step(3);
    // Covers both requests, the video closed early and the one refused offline.
    EXPECT_EQ(Watched(7), 0);
}

TEST_F(UnlockVideoTest, ATrialVideoMakesTheLockedFighterThePick) {
    BuildReady();
    Show(panels.versus);
    panels.versus->FirstOpenPanel();
    auto* cell = panels.versus->FindCell(7);
    ASSERT_NE(cell, nullptr);
    cell->OnSelectChar();
    ASSERT_EQ(static_cast<int>(panels.versus->popupTrialUnlockVersus->cacheElement.name), 7);

    panels.versus->popupTrialUnlockVersus->ClickTrialBtn();
    EXPECT_EQ(hub->idPlayerChoose, 0) << "nothing before the video";
    ASSERT_TRUE(harness.StepUntil([this] { return VideoDone(); }, 60));
    EXPECT_EQ(hub->idPlayerChoose, 0) << "the reward comes one frame after the earned event";
    harness.Step();
    EXPECT_EQ(hub->idPlayerChoose, 7);
    EXPECT_TRUE(panels.versus->isWatchAdsTrial);
}

}  // namespace
