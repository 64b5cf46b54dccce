/*
 * Checks when story dialogue plays, how a line appears, what skipping does, and that every line
 * has a translation. The fixture adds helpers that wait for a typed line, read a whole phase and
 * knock out the opponent, so a test can go from the start lines through the fight to the end lines
 * and the win screen. Dialogue holds back what follows it: the fight timer does not run during the
 * start lines, and the win screen comes after the end lines. The last test needs no fight and goes
 * through the story data directly.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/records/StoryData.h"
#include "engine/core/Assets.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/json/Json.h"
#include "engine/ui/Text.h"
#include "tests/modes/story/StoryFightFixture.h"

namespace {

using engine::UiDriver;
using storytest::StoryFightTest;

const char* const kNext = "StoryConversation/Panel/BtnNext";
const char* const kSkip = "StoryConversation/BtnSkip";

// Builds lines that alternate between speakers, opponent first. Lines("WIN", 2) gives
// STORY_1_WIN_1 told by the opponent and STORY_1_WIN_2 by the player; a count of zero gives no
// lines.
std::vector<Conversation> Lines(const std::string& kind, int count) {
    std::vector<Conversation> lines;
    for (int k = 0; k < count; ++k) {
        Conversation line;
        line.idTold = k % 2 == 0 ? IdCharacterTold::NpcTold : IdCharacterTold::PlayerTold;
        line.stringConversation = "STORY_1_" + kind + "_" + std::to_string(k + 1);
        lines.push_back(line);
    }
    return lines;
}

class StoryConversationTest : public StoryFightTest {
protected:
    StoryConversation* Dialogue() const { return StoryConversation::THIS.get(); }
    bool DialogueShown() const { return Dialogue() && Shown(Dialogue()->cgThis); }
    // Until the line on screen has been typed and Next shows again.
    bool WaitLine() {
        // Gives up after 120 steps and returns false, which also ends the loop in ReadAll.
        return harness.StepUntil([] { return UiDriver::Find(kNext)->activeSelf(); }, 120);
    }
    // Reads every line of the phase on screen, clicking Next after each.
    int ReadAll() {
        // Stays 0 when no dialogue is on screen, so callers can use it for levels without lines.
        int lines = 0;
        while (DialogueShown() && WaitLine()) {
            ++lines;
            UiDriver::Click(kNext);
            // Lets the click take effect before the loop looks at the panel again.
            harness.Step();
        }
        return lines;
    }
    // The opponent falls as in a fight; the match controller takes the win from there.
    void KnockOutOpponent() {
        // The opponent cannot be hurt at first, so the hit waits until that ends. The damage of
        // 1e9 is meant to exceed any health.
        harness.StepUntil([this] { return !Npc()->canNotTakeDmg; }, 300);
        Npc()->GetHit(1e9f, false, false, 0, true);
        // The fall runs in slow motion before the result.
        harness.StepUntil([this] { return DialogueShown() || Shown(result->cgWin); }, 60 * 60);
    }
};

TEST_F(StoryConversationTest, DialoguePlaysOnlyBeforeTheFirstWinAndItsEndPhaseOnlyForALevelWithStartLines) {
    struct Case {
        const char* name;
        bool wonBefore;
        int start, win, lose;
        int startRead, endRead;
    };
    // A level won before plays nothing, whatever lines it has. In the third case the only end
    // lines are for a loss, so the win reads none. In the fourth the two win lines stay unread
    // because there are no start lines.
    const Case cases[] = {
        {"won before", true, 3, 2, 1, 0, 0},
        {"start and end lines", false, 3, 2, 1, 3, 2},
        {"start lines, lose lines only", false, 2, 0, 1, 2, 0},
        {"end lines without start lines", false, 0, 2, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& level = hub->storyDataConstance.elementStoryData[0];
        // Replaces the level's real lines and has to happen before StartLevel.
        level.listConversationStart = Lines("START", c.start);
        level.listConversationEndWin = Lines("WIN", c.win);
        level.listConversationEndLose = Lines("LOSE", c.lose);
        // Without this, the sound count below would include the intros of earlier cases.
        engine::AudioSource::ClearHistory();
        StartLevel(0, c.wonBefore);
        harness.Step(2);
        EXPECT_EQ(DialogueShown(), c.startRead > 0);
        EXPECT_FALSE(manager->isTimerRunning()) << "the fight waits";
        EXPECT_EQ(ReadAll(), c.startRead);
        ASSERT_TRUE(StepToFight());
        EXPECT_TRUE(manager->isTimerRunning());
        EXPECT_EQ(Plays("FightStorySound"), 1) << "the intro plays once";

        KnockOutOpponent();
        EXPECT_EQ(DialogueShown(), c.endRead > 0);
        EXPECT_EQ(ReadAll(), c.endRead);
        // The win screen has to follow once the last end line is read, or straight away when there
        // was none.
        ASSERT_TRUE(harness.StepUntil([this] { return Shown(result->cgWin); }, 60));
    }
}

TEST_F(StoryConversationTest, EachLineIsTypedInTheCurrentLanguageWhileThePanelTakesNoInput) {
    StartLevel(0, false);
    // Two steps bring the panel up while the first line is still being typed.
    harness.Step(2);
    ASSERT_TRUE(DialogueShown());
    EXPECT_FALSE(UiDriver::Click(kNext)) << "no Next while the first line comes in";
    EXPECT_FALSE(Dialogue()->cgThis->interactable);
    ASSERT_TRUE(WaitLine());
    EXPECT_TRUE(Dialogue()->cgThis->interactable);
    const std::string& term = hub->storyDataConstance.elementStoryData[0].listConversationStart[0].stringConversation;
    EXPECT_EQ(Dialogue()->txtConversation->text, engine::LocalizationManager::GetTranslation(term));
    // Text equal to the term would mean that the translation was not found.
    EXPECT_NE(Dialogue()->txtConversation->text, term);
    EXPECT_EQ(Dialogue()->countStart, 1);
}

TEST_F(StoryConversationTest, SkipStartsTheFightFromTheStartPhaseAndOpensTheWinScreenFromTheEndPhase) {
    StartLevel(0, false);
    harness.Step(2);
    ASSERT_TRUE(UiDriver::Click(kSkip));
    ASSERT_TRUE(StepToFight());
    // Skipping the start phase moves its counter to the end, as if every line had been read.
    EXPECT_EQ(Dialogue()->countStart, Dialogue()->maxCountStart);
    EXPECT_FALSE(DialogueShown());

    KnockOutOpponent();
    ASSERT_TRUE(DialogueShown());
    harness.Step(5);
    ASSERT_TRUE(UiDriver::Click(kSkip));
    ASSERT_TRUE(harness.StepUntil([this] { return Shown(result->cgWin); }, 60));
    // Skipping the end phase leaves its counter alone and goes directly to the win screen.
    EXPECT_EQ(Dialogue()->countEnd, 0);
}

TEST(StoryDialogueTermsTest, EveryLineOfTheStoryHasItsTextInEnglishAndVietnamese) {
    enginetest::EngineHarness harness{1};
    const auto read = engine::Json::Read<StoryData>(engine::Assets::LoadText("data/StoryData").value_or(""));
    ASSERT_TRUE(read.ok()) << read.error();
    const StoryData* story = &read.value();
    // A set, so that a term used by several lines is checked once per language.
    std::set<std::string> terms;
    int chapterOneLevelsWithDialogue = 0;
    for (size_t i = 0; i < story->elementStoryData.size(); ++i) {
        const ElementStoryData& level = story->elementStoryData[i];
        // Only the first 18 levels are counted, and the expected 18 means each of them has start
        // lines.
        if (i < 18 && !level.listConversationStart.empty()) ++chapterOneLevelsWithDialogue;
        for (const auto* lines :
             {&level.listConversationStart, &level.listConversationEndWin, &level.listConversationEndLose}) {
            for (const Conversation& line : *lines) terms.insert(line.stringConversation);
        }
    }
    EXPECT_EQ(chapterOneLevelsWithDialogue, 18);
    for (const char* language : {"English", "Vietnamese"}) {
        SCOPED_TRACE(language);
        ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage(language));
        for (const std::string& term : terms) {
            const std::string text = engine::LocalizationManager::GetTranslation(term);
            // An empty text and a text that merely repeats its term both count as untranslated.
            EXPECT_FALSE(text.empty() || text == term) << term;
        }
    }
}

}  // namespace
