/*
 * Covers the mode panel behind the home screen's Play button: which page each mode button opens,
 * when PvP is locked or refused, and how stored fighter picks are corrected when the panel opens.
 * Each case sets the hub's picks and progress first, opens the panel with a click and then reads
 * the top of the panel stack and the match's fightMode. A refused click must leave both as they
 * were, apart from the login popup that goes on top when only the account is missing.
 */
#include <string>

#include "core/hub/LoginToken.h"
#include "tests/flow/home/HomeFixture.h"

namespace {

using engine::UiDriver;
using hometest::HomeTest;
using hometest::Shown;

class SelectModeTest : public HomeTest {
protected:
    void SetUp() override { OpenFreshHome(); }
    // Goes through the real button, so home must be showing when this is called. A failed click
    // ends only this helper, not the test that called it.
    void OpenModes() { ASSERT_TRUE(UiDriver::Click("HomeScreen/ButtonPlay")); }
    // The last entry of the stack is the panel on top. The stack must not be empty, which holds
    // once home is open.
    std::string TopPanel() const { return home->stackCanvasGroup.back().ObjectName(); }
};

// Story, boss hunt and tournament have a shorter way in when a pick or a running bracket exists;
// the rows cover both ways. Survival and training go to the fighter selection.
TEST_F(SelectModeTest, EachModeButtonSetsTheMatchKindAndOpensItsNextPanel) {
    struct Case {
        const char* button;
        CharacterID storyPick;
        CharacterID bossPick;
        bool bracketRunning;
        FightMode mode;
        std::string destination;
    };
    const CharacterID none = CharacterID::None;
    const CharacterID talvo = CharacterID::C_5Talvo;
    const Case cases[] = {
        {"Story", none, none, false, FightMode::StoryMode, "ChooseFighter"},
        {"Story", talvo, none, false, FightMode::StoryMode, "StoryMapPanel"},
        {"Versus", none, none, false, FightMode::VersusMode, "VersusScreen"},
        {"Tournament", none, none, false, FightMode::Tourament, "ChooseFighter"},
        {"Tournament", none, none, true, FightMode::Tourament, "TouramentUIPanel"},
        {"BossHunt", none, none, false, FightMode::BossHun, "ChooseFighter"},
        {"BossHunt", none, talvo, false, FightMode::BossHun, "BossHuntPanel"},
        {"Survival", none, none, false, FightMode::Survival, "ChooseFighter"},
        {"Training", none, none, false, FightMode::Training, "ChooseFighter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " to " + c.destination);
        // Each row needs a new scene, or the pages opened by the previous row would still be
        // stacked.
        OpenFreshHome();
        hub->storyData.characterSelect = c.storyPick;
        hub->UserEmpty.characterIdBossHun = c.bossPick;
        hub->touramentData.isFirtClickGoTourament = c.bracketRunning;
        OpenModes();

        ASSERT_TRUE(UiDriver::Click(std::string("SelectModeUI/") + c.button));

        EXPECT_EQ(match->fightMode, c.mode);
        EXPECT_EQ(TopPanel(), c.destination);
        EXPECT_TRUE(Shown(Panel<PanelBase>(c.destination)));
        EXPECT_FALSE(Shown(modes())) << "a page that hides the mode panel";
    }
}

// The conditions are checked in an order that the rows pin down: story progress first, then the
// connection, then the account. The last row lacks both connection and account and gets the
// connection popup, not the login.
TEST_F(SelectModeTest, PvpNeedsTheStoryPastLevelThirtyFiveThenAnAccountAndAConnection) {
    struct Case {
        int storyIndex;
        bool loggedIn;
        bool online;
        std::string top;  // the panel on top of the stack afterwards
        FightMode mode;
        bool noInternet = false;  // the ads controller's popup, outside the stack
    };
    const Case cases[] = {
        {35, true, true, "SelectModeUI", FightMode::VersusMode},
        {36, true, true, "Ranking", FightMode::FakeAIReal},
        {36, false, true, "LoginInSetting", FightMode::VersusMode},
        {36, true, false, "SelectModeUI", FightMode::VersusMode, true},
        {36, false, false, "SelectModeUI", FightMode::VersusMode, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.storyIndex) + (c.loggedIn ? " logged in" : " logged out") +
                     (c.online ? " online" : " offline"));
        OpenFreshHome();
        // Starting from versus shows whether a refused click changed the match kind.
        match->fightMode = FightMode::VersusMode;
        hub->storyData.maxIndexOpen = c.storyIndex;
        // Starting with a memory store drops the token written by an earlier row, which the
        // logged-out rows must not find.
        engine::CredentialStore::UseMemory();
        if (c.loggedIn) engine::CredentialStore::Write(LoginToken::kKey, "token");
        engine::Network::SetReachable(c.online);
        OpenModes();
        // The lock picture follows story progress alone: shown at 35, gone at 36, whatever the
        // login or connection.
        EXPECT_EQ(ObjectShown(modes()->objLockPvP), c.storyIndex <= 35);

        ASSERT_TRUE(UiDriver::Click("SelectModeUI/PvP"));

        EXPECT_EQ(TopPanel(), c.top);
        EXPECT_TRUE(Shown(Panel<PanelBase>(c.top)));
        EXPECT_EQ(match->fightMode, c.mode);
        EXPECT_EQ(ads->cgNoInternet->IsShown(), c.noInternet);
        // Closes the popup so that it cannot be taken for a result of the next row.
        ads->cgNoInternet->ClosePanel();
    }
}

// Opening the panel replaces ids of custom classes by the Custom id in all five stored picks. The
// values 189, 190, 198 and 250 are replaced, while 188 and a roster fighter are kept, so 189 is
// the lowest id that changes.
TEST_F(SelectModeTest, OpeningTheModePanelPutsCustomClassIdsBackToTheCustomHeroInEverySlot) {
    hub->storyData.characterSelect = static_cast<CharacterID>(190);
    hub->touramentData.characterSelect = static_cast<CharacterID>(198);
    hub->UserEmpty.characterSelect = static_cast<CharacterID>(189);
    hub->UserEmpty.characterIdBossHun = static_cast<CharacterID>(250);
    hub->UserEmpty.characterIdSurvival = CharacterID::C_5Talvo;
    OpenModes();

    EXPECT_EQ(hub->storyData.characterSelect, CharacterID::Custom);
    EXPECT_EQ(hub->touramentData.characterSelect, CharacterID::Custom);
    EXPECT_EQ(hub->UserEmpty.characterSelect, CharacterID::Custom);
    EXPECT_EQ(hub->UserEmpty.characterIdBossHun, CharacterID::Custom);
    EXPECT_EQ(hub->UserEmpty.characterIdSurvival, CharacterID::C_5Talvo) << "a roster fighter stays";

    // The correction runs when the panel opens, so it is closed and opened again to test the value
    // just below the range.
    hub->UserEmpty.characterIdSurvival = static_cast<CharacterID>(188);
    home->BackClick();
    OpenModes();
    EXPECT_EQ(hub->UserEmpty.characterIdSurvival, static_cast<CharacterID>(188)) << "188 is not a custom class";
}

}  // namespace
