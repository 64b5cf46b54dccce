/*
 * Checks three small parts of the home screen: the coin and gem counters, the quit confirmation
 * and the on-screen test of an item. The first two run on the home scene of the shared fixture,
 * where a change of balance goes to the player record, the saved store, the texts and analytics.
 * The last needs only a camera and an item in an empty scene.
 */
#include <array>

#include "economy/currency/CoinGemController.h"
#include "engine/fx/Camera.h"
#include "engine/os/OS.h"
#include "engine/sdk/Services.h"
#include "engine/ui/Text.h"
#include "flow/home/CheckCurrentPos.h"
#include "services/AnalyticsLogEvent.h"
#include "tests/flow/home/HomeFixture.h"

namespace {

using hometest::HomeTest;

TEST_F(HomeTest, TheCountersCreditThePlayerRecordSaveItAndShowTheBalance) {
    OpenHome();
    hub->UserEmpty.golds = 500;
    hub->UserEmpty.gems = 10;
    CoinGemController* counters = CoinGemController::THIS.get();
    ASSERT_NE(counters, nullptr);
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsLogEvent>();
    ObjectPooling::AnalyticsLogEvent = analytics;
    // No frame runs between creating the component and using it, so the test sets both the shared
    // pointer and the ready flag by hand.
    analytics->analyticsInitialized = true;

    counters->Change_Gold(-120);
    counters->Change_Gem(4);

    EXPECT_EQ(hub->UserEmpty.golds, 380);
    EXPECT_EQ(hub->UserEmpty.gems, 14);
    // The balance is stored as a floating-point number, so 500 - 120 is saved as 380.0 while the
    // counter shows 380.
    EXPECT_NE(engine::PlayerPrefs::GetString("UserEmpty").find("\"golds\":380.0"), std::string::npos);
    // The texts count towards the new balance over several frames. A null coroutine marks the end,
    // and only then are they compared.
    ASSERT_TRUE(harness.StepUntil([counters] { return !counters->coroutine_Golds && !counters->coroutine_Gems; }, 60));
    EXPECT_EQ(counters->txt_Golds->text, "380");
    EXPECT_EQ(counters->txt_Gems->text, "14");
    const auto events = engine::Services::LocalAnalytics().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "coin_spent");
    EXPECT_EQ(events[1].name, "gem_earned");
}

TEST_F(HomeTest, TheQuitPanelsConfirmQuitsTheGame) {
    OpenHome();
    home->panelQuitGame->OpenPanel(1, true);
    ASSERT_TRUE(engine::UiDriver::Click("PanelQuitGame/ButtonQuit"));
    EXPECT_TRUE(engine::OS::QuitRequested());
}

TEST(CheckCurrentPos, AnItemIsVisibleOnlyWithAllFourCornersOnTheScreen) {
    enginetest::EngineHarness harness;
    harness.BuildScene("HomeScene", [] {});
    // 16:9 at orthographic size 5: the view spans x -8.89..8.89 and y -5..5.
    auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
    auto* item = engine::GameObject::Create("Item")->AddComponent<CheckCurrentPos>();
    item->camera = camera;
    item->size = {2, 2};
    EXPECT_TRUE(item->isVisible) << "visible from construction";
    struct Case {
        float x;
        float y;
        bool visible;
    };
    // Each item reaches 1 unit from its centre. At 7.8, 3.9 its far corner is 8.8, 4.9, just
    // inside; at x 8.2 it reaches 9.2 and at y -4.5 it reaches -5.5, both outside.
    for (const Case c :
         {Case{0, 0, true}, Case{7.8f, 3.9f, true}, Case{8.2f, 0, false}, Case{0, -4.5f, false}, Case{20, 20, false}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        item->transform->SetPosition({c.x, c.y, 0});
        harness.Step();
        EXPECT_EQ(item->isVisible, c.visible);
    }
    // The corners at x 8 are inside the 8.89 limit and those at x 9 are beyond it, so 2 of 4
    // count.
    const std::array<engine::Vector3, 4> halfOut = {engine::Vector3{8, 0, 0}, engine::Vector3{9, 0, 0},
                                                    engine::Vector3{9, 1, 0}, engine::Vector3{8, 1, 0}};
    EXPECT_EQ(CheckCurrentPos::CountCornersVisibleFrom(halfOut, *camera, 1920, 1080), 2);
}

}  // namespace
