/*
 * Runs the home scene with its real fighter screens and checks two flows that cross from one
 * screen to another. In the first, going back from the fighter selection reports the pending pick
 * to the listeners of the current mode. In the second, confirming a purchase in the popup reaches
 * the custom hero panel behind it only if that panel is fully opaque. Both are table tests on one
 * loaded scene, so each row first resets the state that the row before it changed.
 */
#include <string>
#include <vector>

#include "economy/customhero/CustomHeroPanel.h"
#include "engine/sdk/Services.h"
#include "flow/HomeScene.h"
#include "flow/selection/ChooseFighter/ScrollController.h"
#include "flow/selection/PopupConfirm.h"
#include "services/AnalyticsLogEvent.h"
#include "tests/flow/home/HomeFixture.h"

namespace {

using ChooseFighter = UICanvas::ChooseFighter::ScrollController;
using engine::UiDriver;
using hometest::Shown;

// The home scene as the game builds it, with the fighter screens wired to the home screen.
class HomeSceneWiringTest : public hometest::HomeTest {
protected:
    MainMenuCanvas* menu = nullptr;
    // Hides the counting panel of the same name in the base fixture. The base's own home builder
    // does not run here, so its `home` stays null and helpers that read it, such as modes() and
    // StackSize(), must not be called.
    ChooseFighter* chooser = nullptr;

    // The base constructor has already registered a "HomeScene" with counting panels. Registering
    // the game's scene before the load makes the load build the real screens, which the checks at
    // the end confirm.
    void SetUp() override {
        RegisterHomeScene();
        match->fightMode = FightMode::None;
        harness.LoadScene("HomeScene");
        harness.Step();
        menu = ObjectPooling::MainMenu.get();
        ASSERT_NE(menu, nullptr);
        chooser = Panel<ChooseFighter>("ChooseFighter");
        ASSERT_NE(chooser, nullptr);
        ASSERT_EQ(menu->chooseFightCharacterPanel, chooser);
    }
};

TEST_F(HomeSceneWiringTest, BackFromTheFighterSelectionCompletesThePendingChangeOfTheCurrentMode) {
    struct Case {
        const char* name;
        FightMode mode;
        bool storyFlag;
        bool bossFlag;
        std::vector<int> story;  // the picks the story change reported
        std::vector<int> boss;
    };
    // A pick is reported only when the flag belongs to the current mode. The third row sets the
    // boss flag in story mode and the last sets both flags in versus mode, and neither may report
    // anything.
    const Case cases[] = {
        {"story change asked for", FightMode::StoryMode, true, false, {5}, {}},
        {"boss-hunt change asked for", FightMode::BossHun, false, true, {}, {7}},
        {"story without a change", FightMode::StoryMode, false, true, {}, {}},
        {"versus never changes", FightMode::VersusMode, true, true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> story;
        std::vector<int> boss;
        // The events are static and outlive the row, while the listeners hold references to its
        // local vectors. They are removed at the end of each pass so that a later row cannot call
        // into vectors that are gone.
        ChooseFighter::onChangeCharacterStory.AddListener([&story](int id) { story.push_back(id); });
        ChooseFighter::onChangeCharacterBossHun.AddListener([&boss](int id) { boss.push_back(id); });
        hub->storyData.characterSelect = CharacterID::C_4Talvo;     // 5
        hub->UserEmpty.characterIdBossHun = CharacterID::C_6Drask;  // 7
        match->fightMode = c.mode;
        menu->ClickChangeHero();
        ASSERT_TRUE(Shown(chooser));
        // Set after the screen has opened, so the back button sees this row's flags whatever
        // opening left in them.
        chooser->isChangeHeroStory = c.storyFlag;
        chooser->isChangeHeroBossHun = c.bossFlag;
        ASSERT_TRUE(UiDriver::Click("TopBar/BackButton"));
        EXPECT_EQ(story, c.story);
        EXPECT_EQ(boss, c.boss);
        ChooseFighter::onChangeCharacterStory.RemoveAllListeners();
        ChooseFighter::onChangeCharacterBossHun.RemoveAllListeners();
    }
}

TEST_F(HomeSceneWiringTest, ConfirmingAClassWhileTheCustomHeroPanelIsFullyShownAppliesItThroughThePanel) {
    struct Case {
        const char* name;
        float panelAlpha;  // after the panel has opened
        int applied;
    };
    const Case cases[] = {{"fully shown", 1, 1}, {"fading", 0.999f, 0}, {"hidden", 0, 0}};
    CustomHeroPanel* heroPanel = menu->customHeroPanel;
    ASSERT_NE(heroPanel, nullptr);
    auto* popup = Panel<PopupConfirm>("PopupConfirm");
    ASSERT_NE(popup, nullptr);
    // The panel's ninja class is its transformed form.
    const ElementDataCharacter ninja = *hub->GetDataCollectElementById(192);
    ASSERT_EQ(ninja.unlockType, UnlockType::UnlockCoin);
    auto* analytics = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsLogEvent>();
    harness.Step();  // it registers on its first frame
    ASSERT_EQ(ObjectPooling::AnalyticsLogEvent.get(), analytics);
    analytics->InitializeAnalytics();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *hub->GetDataCollectElementById(192) = ninja;  // the last case's celebration unlocked it
        // Class and gold go back to the same start in each row, so the purchase is always a change
        // from class 0 paid out of 40000.
        hub->UserEmpty.indexClass = 0;
        hub->UserEmpty.golds = 40000;
        heroPanel->OpenPanel(0, true);
        heroPanel->ClickClass(1);
        // Written straight to the group after opening. The 0.999 row shows that nearly opaque does
        // not count as shown.
        heroPanel->cgThis->alpha = c.panelAlpha;
        // The panel offers its class as the fighter screens offer a fighter.
        popup->SetText(ninja, CharacterPrivateData{});
        popup->OpenPanel(1, false);
        // The analytics list keeps growing across rows, so the events of this click are found by
        // their offset from the size before it.
        const size_t logged = engine::Services::LocalAnalytics().events().size();
        ASSERT_TRUE(UiDriver::Click("PopupConfirm/ConfirmUnlock"));
        // Applied, the bought class is the saved one by the time the celebration refreshes
        // the panel, which then has nothing left to confirm; otherwise it still offers to.
        EXPECT_EQ(heroPanel->objButtonPrice->activeSelf(), c.applied == 0);
        EXPECT_EQ(hub->UserEmpty.indexClass, 1) << "the celebration makes the bought class the hero's";
        EXPECT_FLOAT_EQ(hub->UserEmpty.golds, 40000 - ninja.valueUnlock) << "the class is paid for either way";
        const auto events = engine::Services::LocalAnalytics().events();
        // Exactly two events in a fixed order, the unlock and then the payment, whether or not the
        // panel applied the class.
        ASSERT_EQ(events.size(), logged + 2);
        EXPECT_EQ(events[logged].name, "CHARACTER_UNLOCKED_ID_CustomNinjaForm") << "named by the fighter's member";
        EXPECT_EQ(events[logged + 1].name, "coin_spent");
        menu->BackClick();
        menu->BackClick();
    }
}

}  // namespace
