/*
 * Checks the panel that offers the four classic modes: the toggle, tint, texts and rewards it
 * shows for a match kind, the difficulty dropdown, and where its Go button leads. The match's
 * fightMode goes both ways: opening the panel reads it to choose a toggle, and changing the toggle
 * writes it back. Difficulty is kept apart for versus and tournament, and the reward amounts come
 * from the hub's table for that mode, indexed by difficulty. Changing the tournament difficulty
 * may first pass through a warning popup, which either restarts the bracket or puts the old choice
 * back.
 */
#include <string>

#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/home/PopupWarningChangeDifficult.h"
#include "modes/tournament/TouramentController.h"
#include "tests/flow/home/HomeFixture.h"

namespace {

using engine::UiDriver;
using hometest::HomeTest;
using hometest::Shown;

// Versus rows pay 100 × (difficulty + 1) gold and difficulty + 1 gems; tournament rows
// 1000 × (difficulty + 1) gold and no gems at Easy.
class SelectModeControllerTest : public HomeTest {
protected:
    // These three point into the loaded scene. A test that opens a fresh home again must look up
    // those it still uses.
    SelectModeController* panel = nullptr;
    PopupWarningChangeDifficult* warning = nullptr;
    TouramentController* bracket = nullptr;

    // Replaces the reward tables with four rows of known amounts. Row 2, for example, pays 300
    // gold and 3 gems in versus, and 3000 gold and 2 gems in the tournament.
    void SetUp() override {
        hub->dataVersusReward.listReward.clear();
        hub->dataTouramentReward.listModeTouramentReward.clear();
        for (int row = 0; row < 4; ++row) {
            hub->dataVersusReward.listReward.push_back({100 * (row + 1), row + 1});
            ModeTouramentReward reward;
            reward.goldReward = 1000 * (row + 1);
            reward.gemsReward = row;
            hub->dataTouramentReward.listModeTouramentReward.push_back(reward);
        }
        OpenFreshHome();
        panel = classic();
        warning = Panel<PopupWarningChangeDifficult>("PopupWarningChangeDifficult");
        bracket = Panel<TouramentController>("TouramentUIPanel");
        // The red part differs by mode (0, 0.1, 0.2, 0.3), so a tint taken from the wrong mode
        // fails the comparison.
        for (int mode = 0; mode < 4; ++mode) panel->colorMode[mode] = {0.1f * mode, 0.2f, 0.3f, 1.0f};
    }

    // The match kind must be set before the panel opens, because opening is when the panel picks
    // its toggle from it.
    void Open(FightMode mode) {
        match->fightMode = mode;
        panel->OpenPanel(0, true);
    }
    std::string Gold() const { return panel->txtGoldReward->text; }
    std::string Gem() const { return panel->txtGemReward->text; }
    // Lists all toggles that are on, so comparing with a list of one entry also proves that the
    // other three are off.
    std::vector<int> TogglesOn() const {
        std::vector<int> on;
        for (int mode = 0; mode < 4; ++mode) {
            if (panel->toggleModeGames[mode]->isOn()) on.push_back(mode);
        }
        return on;
    }
    // Sets up a started bracket. The two character entries have no meaning for the tests beyond
    // making the list non-empty, so that clearing it can be seen.
    void RunBracket(int wave, ModeNpc difficulty) {
        hub->touramentData.isFirtClickGoTourament = true;
        hub->touramentData.wave = wave;
        hub->touramentData.currentDifficult = difficulty;
        hub->touramentData.listCharacterWave1_16 = {5, 6};
    }
};

// Each classic mode's number is also the index of its toggle, tint, name and "MODE" term.
// FakeAIReal is not one of the four and falls back to story.
TEST_F(SelectModeControllerTest, OpeningShowsTheClassicModeOfTheMatchKindWithItsTintAndDescription) {
    struct Case {
        FightMode mode;
        std::vector<int> togglesOn;
        std::string description;
    };
    const Case cases[] = {
        {FightMode::StoryMode, {0}, "INFORMODESTORY"},      {FightMode::VersusMode, {1}, "INFORMODEVERSUS"},
        {FightMode::Tourament, {2}, "INFORMODETOURNAMENT"}, {FightMode::Training, {3}, "INFORMODETRAINING"},
        {FightMode::FakeAIReal, {0}, "INFORMODESTORY"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Open(c.mode);
        const int shown = c.togglesOn[0];
        EXPECT_EQ(TogglesOn(), c.togglesOn);
        EXPECT_EQ(panel->lcInforMode->Term(), c.description);
        EXPECT_EQ(panel->lcModeName->Term(), "MODE" + std::to_string(shown));
        EXPECT_EQ(panel->imgMode->color, panel->colorMode[shown]);
        for (int mode = 0; mode < 4; ++mode) {
            EXPECT_EQ(panel->stringModeName[mode]->color,
                      mode == shown ? SelectModeController::kNameChosen : SelectModeController::kNameOther);
        }
        // Opening also writes the mode back, so after the FakeAIReal row the match kind is 0, the
        // story mode.
        EXPECT_EQ(static_cast<int>(match->fightMode), shown);
        // Closes the panel so that the next row goes through a real opening.
        home->BackClick();
    }
}

// Opening for boss hunt must leave the earlier versus look untouched: toggle 1, its tint and
// "MODE1". Unlike FakeAIReal, the match kind is not rewritten either.
TEST_F(SelectModeControllerTest, AModeOutsideTheClassicFourSelectsNoToggleAndKeepsTheTint) {
    // The versus opening comes first to give the panel a known state that the second opening could
    // disturb.
    Open(FightMode::VersusMode);
    home->BackClick();
    const engine::Color tint = panel->imgMode->color;

    Open(FightMode::BossHun);

    EXPECT_EQ(TogglesOn(), std::vector<int>{1}) << "no toggle is turned on";
    EXPECT_EQ(panel->imgMode->color, tint);
    EXPECT_EQ(panel->lcModeName->Term(), "MODE1");
    EXPECT_EQ(match->fightMode, FightMode::BossHun);
}

TEST_F(SelectModeControllerTest, StoryAndTrainingShowTheirRewardBlocks) {
    Open(FightMode::StoryMode);
    EXPECT_EQ(Gold(), "???");
    EXPECT_EQ(Gem(), "???");
    EXPECT_TRUE(ObjectShown(panel->objRewardCharacter));
    EXPECT_FALSE(ObjectShown(panel->dropDownDifficult->gameObject));

    // The toggle alone changes the match kind; Go does not have to be pressed.
    ASSERT_TRUE(UiDriver::SetToggle("SelectModeController/Modes/ToggleTraining", true));
    EXPECT_EQ(match->fightMode, FightMode::Training);
    EXPECT_FALSE(ObjectShown(panel->objReward));
    EXPECT_EQ(panel->lcInforMode->Term(), "INFORMODETRAINING");
}

TEST_F(SelectModeControllerTest, TheVersusDifficultyIsStoredAndShowsItsRewards) {
    // Hard is index 2, so the dropdown shows 2 and the rewards are 100 × 3 gold and 3 gems.
    hub->UserEmpty.versusMode = ModeNpc::Hard;
    Open(FightMode::VersusMode);
    EXPECT_EQ(panel->dropDownDifficult->value(), 2);
    EXPECT_EQ(Gold(), "300");
    EXPECT_EQ(Gem(), "3");
    EXPECT_FALSE(ObjectShown(panel->objRewardCharacter));

    ASSERT_TRUE(UiDriver::SelectDropdown("SelectModeController/DropDownDifficult", 1));

    EXPECT_EQ(hub->UserEmpty.versusMode, ModeNpc::Normal);
    // The choice is written to the stored user record straight away, as the number 1 and not as a
    // name.
    EXPECT_NE(engine::PlayerPrefs::GetString("UserEmpty").find("\"versusMode\":1"), std::string::npos);
    EXPECT_EQ(Gold(), "200");
    EXPECT_EQ(Gem(), "2");
}

// The question is asked when a change would throw away a bracket in progress. Wave 3 still counts
// as running, while wave 4 is decided and lets the change through like no bracket at all.
TEST_F(SelectModeControllerTest, ChangingTheTournamentDifficultyAsksOnlyWhileABracketRunsBeforeItsLastWave) {
    struct Case {
        const char* name;
        bool running;
        int wave;
        bool asks;
    };
    const Case cases[] = {
        {"no bracket", false, 0, false},
        {"first wave", true, 0, true},
        {"final", true, 3, true},
        {"decided bracket", true, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFreshHome();
        panel = classic();
        warning = Panel<PopupWarningChangeDifficult>("PopupWarningChangeDifficult");
        // The bracket data is reset after the scene is open, so nothing from the previous row or
        // from loading is left in it.
        hub->touramentData = TouramentData{};
        if (c.running) RunBracket(c.wave, ModeNpc::Easy);
        Open(FightMode::Tourament);
        ASSERT_EQ(panel->dropDownDifficult->value(), 0);
        // Setting the dropdown from code while the panel opens must not count as a change made by
        // the player.
        EXPECT_FALSE(Shown(warning)) << "opening shows the bracket's own difficulty";

        ASSERT_TRUE(UiDriver::SelectDropdown("SelectModeController/DropDownDifficult", 2));

        EXPECT_EQ(Shown(warning), c.asks);
        // While the question is open the stored difficulty stays at Easy; it may change only after
        // a confirmation.
        EXPECT_EQ(hub->touramentData.currentDifficult, c.asks ? ModeNpc::Easy : ModeNpc::Hard);
        if (!c.asks) {
            // Hard reads row 2: 1000 × 3 gold, and 2 gems, so the gem block is shown.
            EXPECT_EQ(Gold(), "3000");
            EXPECT_TRUE(ObjectShown(panel->objGemReward));
        }
    }
}

// The same change from Normal to Easy is made twice, first declined and then confirmed. Declining
// must restore the dropdown and leave the bracket alone; confirming clears the bracket, stores
// Easy and refreshes the rewards.
TEST_F(SelectModeControllerTest, ConfirmingANewDifficultyRestartsTheTournamentAndDecliningRestoresTheChoice) {
    RunBracket(1, ModeNpc::Normal);
    Open(FightMode::Tourament);
    ASSERT_EQ(panel->dropDownDifficult->value(), 1);
    // Marks the header so that a reset, which sets "FIGHT", can be told from an untouched one.
    bracket->lcPlay_Replay->SetTerm("REPLAY");

    ASSERT_TRUE(UiDriver::SelectDropdown("SelectModeController/DropDownDifficult", 0));
    ASSERT_TRUE(Shown(warning));
    ASSERT_TRUE(UiDriver::Click("PopupWarningChangeDifficult/ButtonNo"));
    EXPECT_FALSE(Shown(warning));
    EXPECT_TRUE(Shown(panel));
    EXPECT_EQ(panel->dropDownDifficult->value(), 1);
    EXPECT_EQ(hub->touramentData.currentDifficult, ModeNpc::Normal);
    EXPECT_TRUE(hub->touramentData.isFirtClickGoTourament);
    EXPECT_EQ(bracket->lcPlay_Replay->Term(), "REPLAY") << "no header reset";

    // The dropdown went back to 1 after the refusal, so choosing 0 is a change again and brings up
    // the warning once more.
    ASSERT_TRUE(UiDriver::SelectDropdown("SelectModeController/DropDownDifficult", 0));
    ASSERT_TRUE(UiDriver::Click("PopupWarningChangeDifficult/ButtonYes"));
    EXPECT_FALSE(Shown(warning));
    EXPECT_FALSE(hub->touramentData.isFirtClickGoTourament);
    EXPECT_EQ(hub->touramentData.wave, 0);
    EXPECT_TRUE(hub->touramentData.listCharacterWave1_16.empty());
    EXPECT_EQ(hub->touramentData.currentDifficult, ModeNpc::Easy);
    EXPECT_EQ(bracket->lcPlay_Replay->Term(), "FIGHT") << "the header reset";
    // Easy reads row 0, which pays 1000 gold and 0 gems; an amount of zero hides the gem block.
    EXPECT_EQ(Gold(), "1000");
    EXPECT_FALSE(ObjectShown(panel->objGemReward)) << "no gems at Easy";
}

TEST_F(SelectModeControllerTest, RewardsWithoutAHubOrATableRowAreHiddenWithAnError) {
    struct Case {
        const char* name;
        bool hubGone;
        const char* error;
    };
    const Case cases[] = {
        {"no data hub", true, "error: Tournament rewards: no data hub; the rewards are hidden"},
        {"no row", false, "error: Tournament rewards: no row for difficulty 2; the rewards are hidden"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no bracket running, the dropdown change below takes effect without the warning.
        hub->touramentData.isFirtClickGoTourament = false;
        Open(FightMode::Tourament);
        ASSERT_TRUE(UiDriver::SelectDropdown("SelectModeController/DropDownDifficult", 2));
        // Valid amounts have to be on screen first, since the point is that they disappear when
        // the lookup fails.
        ASSERT_EQ(Gold(), "3000");
        ASSERT_TRUE(ObjectShown(panel->objReward));
        // The rows are copied because the second case cuts the table, and they are put back at the
        // end of the loop.
        std::vector<ModeTouramentReward> rows = hub->dataTouramentReward.listModeTouramentReward;
        if (c.hubGone) {
            ObjectPooling::THIS = nullptr;
        } else {
            // Two rows leave indexes 0 and 1, so the chosen difficulty 2 has none.
            hub->dataTouramentReward.listModeTouramentReward.resize(2);
        }
        enginetest::LogCapture log;
        panel->ChangeInforDifficultTourament();
        EXPECT_TRUE(log.Contains(c.error)) << log.All();
        EXPECT_FALSE(ObjectShown(panel->objReward)) << "no stale amounts are left shown";
        // The hub pointer is restored inside the loop because the next row opens the panel with it
        // again.
        ObjectPooling::THIS = hub;
        hub->dataTouramentReward.listModeTouramentReward = rows;
    }
}

// Story opens the map only with a fighter already picked, and the tournament opens its bracket
// only when one is running. Without these, both go to the fighter selection, as training does;
// versus goes to its own screen.
TEST_F(SelectModeControllerTest, GoOpensTheNextPanelOfTheChosenMode) {
    struct Case {
        FightMode mode;
        CharacterID storyPick;
        bool bracketRunning;
        std::string destination;
    };
    const Case cases[] = {
        {FightMode::VersusMode, CharacterID::None, false, "VersusScreen"},
        {FightMode::StoryMode, CharacterID::None, false, "ChooseFighter"},
        {FightMode::StoryMode, CharacterID::C_5Talvo, false, "StoryMapPanel"},
        {FightMode::Tourament, CharacterID::None, false, "ChooseFighter"},
        {FightMode::Tourament, CharacterID::None, true, "TouramentUIPanel"},
        {FightMode::Training, CharacterID::None, false, "ChooseFighter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destination);
        OpenFreshHome();
        panel = classic();
        hub->storyData.characterSelect = c.storyPick;
        hub->touramentData = TouramentData{};
        // The bracket is set up before the panel opens, as the dropdown takes its difficulty from
        // it.
        if (c.bracketRunning) RunBracket(0, ModeNpc::Easy);
        Open(c.mode);

        ASSERT_TRUE(UiDriver::Click("SelectModeController/ButtonGo"));

        EXPECT_EQ(home->stackCanvasGroup.back().ObjectName(), c.destination);
    }
}

}  // namespace
