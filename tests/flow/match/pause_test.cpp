/*
 * Works the pause menu through its own buttons, from the pause button in the top bar to the
 * confirmed quit, and checks the time scale, the panels and the data each path leaves behind.
 * Every test begins with StartFight, which runs the intro out so that the pause is pressed in a
 * live fight. Quitting goes through a confirm panel, except in training, and what it then undoes
 * depends on the mode: a versus trial is given back, a tournament bracket is reset.
 */
#include "engine/json/Json.h"
#include "engine/ui/Localize.h"
#include "flow/match/PopupPauseController.h"
#include "tests/flow/match/MatchFixture.h"

namespace {

class PauseTest : public MatchTest {
protected:
    static constexpr const char* kPause = "TopBar/BtnPause";
    static constexpr const char* kQuit = "PauseCanvas/PopupPause/BtnQuit";
    static constexpr const char* kYes = "PauseCanvas/ConfirmQuit/BtnYes";
    static constexpr const char* kNo = "PauseCanvas/ConfirmQuit/BtnNo";

    void StartFight(FightMode mode) {
        // Ten story levels count as won, because a level never won opens with a dialogue that
        // holds the fight, and StepToFight would run out of steps.
        hub->storyData.isFirstWins.assign(10, true);
        StartMatch(mode);
        ASSERT_TRUE(StepToFight());
    }
    static std::string ConfirmTerm() {
        // Reads the localization term instead of the displayed text, so the check does not depend
        // on the language.
        return engine::UiDriver::Find("PauseCanvas/ConfirmQuit/TxtNotifi")->GetComponent<engine::Localize>()->Term();
    }
    // The collection record of a fighter as the store holds it.
    static ElementDataCharacter StoredRecord(int id) {
        // Parses the saved JSON instead of asking the hub, so a change made only in memory is not
        // taken for a saved one.
        const auto stored =
            engine::Json::Read<std::vector<ElementDataCharacter>>(engine::PlayerPrefs::GetString("Collection"));
        EXPECT_TRUE(stored.ok()) << stored.error();
        for (const ElementDataCharacter& record : stored.value()) {
            if (static_cast<int>(record.name) == id) return record;
        }
        // ADD_FAILURE is used because the ASSERT macros only work in functions that return void;
        // the empty record merely completes the return.
        ADD_FAILURE() << "no stored record for fighter " << id;
        return {};
    }
    // True after a completed quit: both fighters are switched off, the ads controller has been
    // given exactly one destination, Claim, and time runs at full speed. A quit that left the time
    // scale at 0 would fail here too.
    bool FightStopped() const {
        return !manager->objPlayer->activeSelf() && !manager->objNPC->activeSelf() &&
               adstest::Destinations(*ads) == std::vector<TypeInterstitial>{TypeInterstitial::Claim} &&
               engine::Time::timeScale() == 1;
    }
};

TEST_F(PauseTest, HoldsTheTimeScaleAtZeroUntilResumed) {
    StartFight(FightMode::VersusMode);
    ASSERT_TRUE(engine::UiDriver::Click(kPause));
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(engine::UiDriver::IsShown("PauseCanvas/PopupPause"));
    // Noted at the moment of the pause; the same text after 3 s of steps shows that the round
    // timer stands still.
    const std::string shown = TimeText();
    // Something else restoring time (a charge cinematic) is undone on the next frame.
    harness.Step();
    engine::Time::SetTimeScale(1);
    harness.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0);
    harness.StepSeconds(3);
    EXPECT_EQ(TimeText(), shown);

    // The sub-panels keep the game paused.
    ASSERT_TRUE(engine::UiDriver::Click("PauseCanvas/PopupPause/BtnControl"));
    EXPECT_FALSE(engine::UiDriver::IsShown("PauseCanvas/PopupPause"));
    ASSERT_TRUE(engine::UiDriver::Click("PauseCanvas/Control/BtnClose"));
    ASSERT_TRUE(engine::UiDriver::Click("PauseCanvas/PopupPause/BtnSetting"));
    EXPECT_TRUE(engine::UiDriver::IsShown("PauseCanvas/Setting"));
    ASSERT_TRUE(engine::UiDriver::Click("PauseCanvas/Setting/ButtonClose"));
    harness.Step();
    EXPECT_EQ(engine::Time::timeScale(), 0);

    // Resuming from a slowed time still gives full speed.
    engine::Time::SetTimeScale(0.2f);
    ASSERT_TRUE(engine::UiDriver::Click("PauseCanvas/PopupPause/BtnResume"));
    EXPECT_EQ(engine::Time::timeScale(), 1);
    // A few more frames prove that the pause has stopped forcing the time scale back to 0 on every
    // frame.
    harness.Step(3);
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::UiDriver::Find("PauseCanvas")->activeSelf());
    // Long enough for the displayed round time to move on from the value noted at the pause.
    harness.StepSeconds(1.1);
    EXPECT_NE(TimeText(), shown);
}

TEST_F(PauseTest, QuitAsksFirstWithTheTermOfTheMode) {
    struct Case {
        FightMode mode;
        const char* term;
    };
    const Case cases[] = {{FightMode::StoryMode, "WARNINGSTORY"},   {FightMode::Tourament, "WARNINGQUITTOURNAMENT"},
                          {FightMode::VersusMode, "WARNINGVERSUS"}, {FightMode::Survival, "WARNINGSURVIVAL"},
                          {FightMode::BossHun, "WARNINGBOSSHUN"},   {FightMode::FakeAIReal, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.term);
        StartFight(c.mode);
        ASSERT_TRUE(engine::UiDriver::Click(kPause));
        ASSERT_TRUE(engine::UiDriver::Click(kQuit));
        EXPECT_EQ(ConfirmTerm(), c.term);
        EXPECT_TRUE(engine::UiDriver::IsShown("PauseCanvas/ConfirmQuit"));
        EXPECT_FALSE(engine::UiDriver::IsShown("PauseCanvas/PopupPause"));
        // Asking commits to nothing: no destination is requested while the confirm panel is open.
        EXPECT_TRUE(adstest::Destinations(*ads).empty());
        // No: back to the paused popup.
        ASSERT_TRUE(engine::UiDriver::Click(kNo));
        EXPECT_TRUE(engine::UiDriver::IsShown("PauseCanvas/PopupPause"));
        EXPECT_EQ(engine::Time::timeScale(), 0);
        // Puts the time scale back to 1 for the next case, whose intro has to run out before
        // StepToFight succeeds.
        ASSERT_TRUE(engine::UiDriver::Click("PauseCanvas/PopupPause/BtnResume"));
    }
}

TEST_F(PauseTest, TrainingQuitsAtOnce) {
    StartFight(FightMode::Training);
    ASSERT_TRUE(engine::UiDriver::Click(kPause));
    // In training this click alone ends the fight, which in the other quit tests takes BtnYes as
    // well.
    ASSERT_TRUE(engine::UiDriver::Click(kQuit));
    EXPECT_FALSE(engine::UiDriver::IsShown("PauseCanvas/ConfirmQuit"));
    EXPECT_TRUE(FightStopped());
}

TEST_F(PauseTest, QuittingVersusGivesTheTrialBackAndSavesIt) {
    ElementDataCharacter* trial = hub->GetDataCollectElementById(kPlayerId);
    StartFight(FightMode::VersusMode);
    // SetUp left the fighter owned, so both fields are needed to make the pick a used trial: a
    // locked type and the trial flag.
    trial->unlockType = UnlockType::UnlockCoin;
    trial->isUsedTrial = true;
    hub->SaveCollectionData();  // the trial was taken and stored before the fight
    // Makes sure the store really holds the used trial, so that the cleared flag after the quit
    // proves that the quit saved again.
    ASSERT_TRUE(StoredRecord(kPlayerId).isUsedTrial);
    ASSERT_TRUE(engine::UiDriver::Click(kPause));
    ASSERT_TRUE(engine::UiDriver::Click(kQuit));
    ASSERT_TRUE(engine::UiDriver::Click(kYes));
    EXPECT_EQ(hub->idPlayerChoose, 0);
    EXPECT_FALSE(hub->GetDataCollectElementById(kPlayerId)->isUsedTrial);
    const ElementDataCharacter stored = StoredRecord(kPlayerId);
    EXPECT_FALSE(stored.isUsedTrial) << "the given-back trial is in the store";
    EXPECT_EQ(stored.unlockType, UnlockType::UnlockCoin) << "the fighter stays locked";
    EXPECT_TRUE(FightStopped());
}

TEST_F(PauseTest, QuittingVersusWithAnOwnedFighterKeepsThePick) {
    StartFight(FightMode::VersusMode);
    ASSERT_TRUE(engine::UiDriver::Click(kPause));
    ASSERT_TRUE(engine::UiDriver::Click(kQuit));
    ASSERT_TRUE(engine::UiDriver::Click(kYes));
    // SetUp made fighter 12 owned, so there is no trial to give back and the pick stays 12 instead
    // of dropping to 0.
    EXPECT_EQ(hub->idPlayerChoose, kPlayerId);
    EXPECT_TRUE(FightStopped());
}

TEST_F(PauseTest, QuittingATournamentAbandonsTheBracket) {
    // A bracket already entered and at wave 2 gives the quit something to undo; with the starting
    // values the checks could pass without any reset.
    hub->touramentData.isFirtClickGoTourament = true;
    hub->touramentData.wave = 2;
    StartFight(FightMode::Tourament);
    ASSERT_TRUE(engine::UiDriver::Click(kPause));
    ASSERT_TRUE(engine::UiDriver::Click(kQuit));
    ASSERT_TRUE(engine::UiDriver::Click(kYes));
    EXPECT_FALSE(hub->touramentData.isFirtClickGoTourament);
    EXPECT_EQ(hub->touramentData.wave, 0);
    EXPECT_TRUE(FightStopped());
    // The stopped fight stays stopped: no timer runs on behind the scene switch.
    EXPECT_FALSE(manager->isTimerRunning());
}

}  // namespace
