/*
 * Plays whole fights and result screens into the play report frame by frame and checks its fields,
 * its JSON and its printed lines. FakeFight holds one snapshot that a test changes between calls
 * to Observe; the report works out hits, damage, skills, outcome and winner from the difference
 * between frames. A fight opens with the first snapshot of a match and is decided by a fall, the
 * timer, a new match or leaving the scene. Story and versus results, goals, the wallet and record
 * writes come in through calls of their own. The last test listens to the real record store
 * instead of being fed by hand.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/play/PlayReport.h"
#include "core/hub/RecordStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "tests/support/EngineHarness.h"

namespace {

// A fight the test plays by hand: health, falls and the match's end, frame by frame.
struct FakeFight {
    // Tests change this in place, and a change stays for the following frames until it is set
    // again: a fighter marked dead remains dead in the next Observe.
    FightSnapshot snapshot;

    // Makes a new block for the match and for both fighters, so building a second FakeFight is
    // enough to show the report a new match.
    FakeFight(FightMode mode, CharacterID player, CharacterID npc, float health = 1000) {
        snapshot.match = std::make_shared<engine::LifeBlock>();
        snapshot.mode = mode;
        snapshot.player = Fighter(player, health);
        snapshot.npc = Fighter(npc, health);
    }
    // The new identity on each call matters: putting the result into a running snapshot looks like
    // a fighter object being replaced, as in a transformation.
    static FighterView Fighter(CharacterID id, float health) {
        FighterView view;
        view.identity = std::make_shared<engine::LifeBlock>();
        view.id = id;
        view.health = view.maxHealth = health;
        return view;
    }
    // Returns the fight itself, so that with the operator below *fight.Health(950, 900) sets both
    // bars and yields the snapshot to observe in one expression.
    FakeFight& Health(float player, float npc) {
        snapshot.player.health = player;
        snapshot.npc.health = npc;
        return *this;
    }
    // Each skill's uses fired and landed by one fighter object, as its own counts read.
    static SkillCounts Skills(int shotFired, int shotLanded, int ultimateFired, int ultimateLanded, int otherFired,
                              int otherLanded) {
        return {{shotFired, shotLanded}, {ultimateFired, ultimateLanded}, {otherFired, otherLanded}};
    }
    const FightSnapshot& operator*() const { return snapshot; }
};

constexpr auto kPemmo = CharacterID::C_10PemmoNormal;  // 11
constexpr auto kTalvo = CharacterID::C_5Talvo;         // 6

class PlayReportTest : public ::testing::Test {
protected:
    std::vector<std::string> printed;
    PlayReport report{[this](const std::string& line) { printed.push_back(line); }};

    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. It
    // reads the report anew on each call, so it shows the state after the latest Observe.
    const PlayReport::Fight& Only() {
        EXPECT_EQ(report.fights().size(), 1u);
        return report.fights().front();
    }
};

// The opponent's bar goes 1000, 900, 700.5, 0: three hits for 100 + 199.5 + 700.5 = 1000 damage.
// The player's goes 1000 to 950, one hit for 50. Five frames count, from the first snapshot to the
// fall.
TEST_F(PlayReportTest, AKnockOutFightIsReportedWithBothSidesHitsAndDamage) {
    report.Observe("Boot", std::nullopt);
    report.Observe("HomeScene", std::nullopt);
    // The same scene twice running is listed once. Coming back to it after another scene lists it
    // again, so HomeScene appears twice in the JSON.
    report.Observe("HomeScene", std::nullopt);
    // The scene is noted but no fight opens without a snapshot, and this frame is not among the
    // fight's five.
    report.Observe("GamePlay", std::nullopt);  // the fighters are still loading
    FakeFight fight(FightMode::VersusMode, kPemmo, kTalvo);
    report.Observe("GamePlay", *fight);
    report.Observe("GamePlay", *fight.Health(1000, 900));
    report.Observe("GamePlay", *fight.Health(950, 900));
    report.Observe("GamePlay", *fight.Health(950, 700.5f));
    fight.snapshot.player.skills = FakeFight::Skills(4, 3, 1, 1, 2, 0);
    fight.snapshot.npc.skills = FakeFight::Skills(1, 0, 0, 0, 1, 1);
    fight.snapshot.npc.dead = true;
    report.Observe("GamePlay", *fight.Health(950, 0));
    report.Observe("GamePlay", *fight);  // the result screen: no more frames counted
    report.Observe("HomeScene", std::nullopt);
    // Writes are grouped by key in the order of each key's first write, so UserEmpty comes first
    // with 2 although Collection was written in between.
    report.RecordWritten("UserEmpty");
    report.RecordWritten("Collection");
    report.RecordWritten("UserEmpty");
    // The float nearest to 1250.1 is about 1250.09998. Widened to double as it is, it would print
    // those long digits, so the expected 1250.1 also checks how the number is shortened.
    report.SetWallet(PlayReport::Wallet{1250.1f, 50, 5});
    report.SetAds(nlohmann::ordered_json::parse(R"([{"kind":"Boost","outcome":"rewarded"}])"));
    // Seed, frames and failure. The empty message makes the run completed with a null failure, and
    // the 11 is taken as given, apart from the 5 frames counted for the fight.
    report.SetRun(7, 11, "");

    EXPECT_EQ(report.ToJson().dump(), R"({"seed":7,"completed":true,"failure":null,"frames":11,)"
                                      R"("scenes":["Boot","HomeScene","GamePlay","HomeScene"],)"
                                      R"("fights":[{"mode":"VersusMode",)"
                                      R"("player":{"id":11,"name":"C_10PemmoNormal","hits":3,"damage":1000.0,)"
                                      R"("skills":{"shot":{"fired":4,"landed":3},"ultimate":{"fired":1,"landed":1},)"
                                      R"("otherSkill":{"fired":2,"landed":0}}},)"
                                      R"("npc":{"id":6,"name":"C_5Talvo","hits":1,"damage":50.0,)"
                                      R"("skills":{"shot":{"fired":1,"landed":0},"ultimate":{"fired":0,"landed":0},)"
                                      R"("otherSkill":{"fired":1,"landed":1}}},)"
                                      R"("outcome":"knock-out","winner":"player","frames":5}],)"
                                      R"("story":[],"versus":[],)"
                                      R"("records":[{"key":"UserEmpty","writes":2},{"key":"Collection","writes":1}],)"
                                      R"("ads":[{"kind":"Boost","outcome":"rewarded"}],)"
                                      R"("wallet":{"gold":1250.1,"gems":50.0,"tickets":5},)"
                                      R"("quests":[],"achievements":[]})");
    EXPECT_THAT(printed,
                ::testing::ElementsAre("scene Boot", "scene HomeScene", "scene GamePlay",
                                       "fight 1: VersusMode, C_10PemmoNormal against C_5Talvo",
                                       "fight 1 over: knock-out, winner player, 5 frames",
                                       "fight 1 skills fired/landed: player shot 4/3, ultimate 1/1, other skill 2/0; "
                                       "npc shot 1/0, ultimate 0/0, other skill 1/1",
                                       "scene HomeScene"));
}

// The winner is the side left standing, and stays empty when both have fallen or neither has. An
// endgame mark seen in the same frame as a fall makes it a time-out, not a knock-out.
TEST_F(PlayReportTest, EveryWayAFightEndsHasItsOutcomeAndWinner) {
    struct Case {
        const char* name;
        float playerHealth, npcHealth;
        bool playerDead, npcDead, endgame;
        const char* outcome;
        const char* winner;
    };
    const Case cases[] = {
        {"player falls", 0, 400, true, false, false, "knock-out", "npc"},
        {"both fall", 0, 0, true, true, false, "knock-out", ""},
        {"time runs out: its hit fells the player", 0, 300, true, false, true, "time-out", "npc"},
        {"time runs out: the guard holds its hit", 600, 300, false, false, true, "time-out", ""},
        {"time runs out as the opponent falls", 0, 0, true, true, true, "time-out", ""},
        {"the player quits", 500, 500, false, false, false, "quit", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A report of its own for each case keeps the checks on one fight and one decision valid
        // whatever the earlier rows did.
        PlayReport one;
        FakeFight fight(FightMode::Training, kPemmo, kTalvo);
        one.Observe("GamePlay", *fight);
        fight.Health(c.playerHealth, c.npcHealth);
        fight.snapshot.player.dead = c.playerDead;
        fight.snapshot.npc.dead = c.npcDead;
        fight.snapshot.endgame = c.endgame;
        one.Observe("GamePlay", *fight);
        // Leaving the scene is what decides the last row: it has no fall and no endgame, so until
        // here its fight is still undecided.
        one.Observe("HomeScene", std::nullopt);
        ASSERT_EQ(one.fights().size(), 1u);
        EXPECT_EQ(one.fights()[0].outcome, c.outcome);
        EXPECT_EQ(one.fights()[0].winner, c.winner);
        EXPECT_FALSE(one.fights()[0].open);
        EXPECT_EQ(one.fightsDecided(), 1);
    }
}

// The match's timer runs out: it marks the match timed out and deals the player its fatal
// hit in that same frame.
void TimeOut(FakeFight& fight, float npcHealth) {
    // The mark and the fall must reach the report in one frame. If a fall is seen in an earlier
    // frame, the fight is already a knock-out and the timer no longer changes it.
    fight.snapshot.endgame = true;
    fight.snapshot.player.dead = true;
    fight.Health(0, npcHealth);
}

// The player's bar goes 1000, 900, 860: two hits for 140. The opponent's goes 1000 to 750: one hit
// for 250. The last drop from 860 to 0 comes with the time-out and is credited to neither side;
// counted, it would make three hits and 1000 damage.
TEST_F(PlayReportTest, ATimeOutIsReportedAsSuchAndItsFatalHitIsNobodysHit) {
    FakeFight fight(FightMode::VersusMode, kPemmo, kTalvo);
    report.Observe("GamePlay", *fight);
    report.Observe("GamePlay", *fight.Health(900, 1000));
    report.Observe("GamePlay", *fight.Health(900, 750));
    report.Observe("GamePlay", *fight.Health(860, 750));
    TimeOut(fight, 750);
    report.Observe("GamePlay", *fight);
    report.Observe("GamePlay", *fight);  // the lose screen
    report.Observe("HomeScene", std::nullopt);

    const auto json = report.ToJson()["fights"][0];
    EXPECT_EQ(json["outcome"], "time-out");
    EXPECT_EQ(json["winner"], "npc") << "the time-out is the player's loss";
    // Stops before the fighter's own closing brace, which both comparisons add after it.
    constexpr const char* kNoSkills = R"("skills":{"shot":{"fired":0,"landed":0},"ultimate":{"fired":0,"landed":0},)"
                                      R"("otherSkill":{"fired":0,"landed":0}})";
    EXPECT_EQ(json["npc"].dump(),
              std::string(R"({"id":6,"name":"C_5Talvo","hits":2,"damage":140.0,)") + kNoSkills + "}");
    EXPECT_EQ(json["player"].dump(),
              std::string(R"({"id":11,"name":"C_10PemmoNormal","hits":1,"damage":250.0,)") + kNoSkills + "}");
    EXPECT_EQ(json["frames"], 5);
    EXPECT_THAT(printed, ::testing::Contains("fight 1 over: time-out, winner npc, 5 frames"));
}

// The outcome is settled by the opponent's fall. The later frame that empties the player's bar
// must neither turn the winner round nor add to the opponent's single hit of 1000 - 700 = 300.
TEST_F(PlayReportTest, AKnockOutStandsWhenTheTimerRunsOutDuringTheFall) {
    FakeFight fight(FightMode::VersusMode, kPemmo, kTalvo);
    report.Observe("GamePlay", *fight);
    report.Observe("GamePlay", *fight.Health(700, 1000));
    fight.snapshot.npc.dead = true;
    report.Observe("GamePlay", *fight.Health(700, 0));
    report.Observe("GamePlay", *fight);
    TimeOut(fight, 0);  // the winner's last second: the timer is stopped only after the fall
    report.Observe("GamePlay", *fight);
    EXPECT_EQ(Only().outcome, "knock-out");
    EXPECT_EQ(Only().winner, "player");
    EXPECT_EQ(Only().npc.hits, 1);
    EXPECT_DOUBLE_EQ(Only().npc.damage, 300);
}

// 1000 to 800 is a hit of 200. The drop from 800 to 640 comes with a new identity and is skipped,
// since both are 0.8 of their bars (1000 and 800). Then 640 to 600 is a hit of 40: two hits and
// 240 damage in all.
TEST_F(PlayReportTest, ATransformationIsNoHitButHitsOnTheNewFormCount) {
    FakeFight fight(FightMode::StoryMode, kPemmo, kTalvo);
    report.Observe("GamePlay", *fight);
    report.Observe("GamePlay", *fight.Health(800, 1000));
    // The new form's object takes over at the same share of a smaller bar.
    fight.snapshot.player = FakeFight::Fighter(CharacterID::C_10PemmoForm, 800);
    report.Observe("GamePlay", *fight.Health(640, 1000));
    report.Observe("GamePlay", *fight.Health(600, 1000));
    EXPECT_EQ(Only().npc.hits, 2);
    EXPECT_DOUBLE_EQ(Only().npc.damage, 240);
    EXPECT_EQ(Only().player.id, kPemmo) << "the fighter that started the fight";
    EXPECT_EQ(Only().player.hits, 0);
}

// A side's total is the last count of each object it had, added up. For the player, shots fired
// are 2 + 1 = 3 and landed 1 + 1 = 2; the ultimate keeps the 1 fired by the first form.
TEST_F(PlayReportTest, EachSidesSkillsAddUpOverEveryFighterObjectItHadInTheFight) {
    FakeFight fight(FightMode::VersusMode, kPemmo, kTalvo);
    report.Observe("GamePlay", *fight);
    fight.snapshot.player.skills = FakeFight::Skills(1, 0, 0, 0, 0, 0);
    report.Observe("GamePlay", *fight);
    fight.snapshot.player.skills = FakeFight::Skills(2, 1, 1, 0, 0, 0);
    fight.snapshot.npc.skills = FakeFight::Skills(3, 2, 0, 0, 1, 0);
    report.Observe("GamePlay", *fight);
    // The transformed form is a new object, counting from nothing: its first frame already
    // shows a use of its own.
    fight.snapshot.player = FakeFight::Fighter(CharacterID::C_10PemmoForm, 800);
    // A new object is measured from zero, not from the counts in its first frame. Taking this
    // frame as the starting point would lose the use it already shows.
    fight.snapshot.player.skills = FakeFight::Skills(0, 0, 0, 0, 1, 0);
    report.Observe("GamePlay", *fight);
    fight.snapshot.player.skills = FakeFight::Skills(1, 1, 0, 0, 1, 1);
    report.Observe("GamePlay", *fight);
    EXPECT_EQ(Only().player.skills.shot.fired, 3);
    EXPECT_EQ(Only().player.skills.shot.landed, 2);
    EXPECT_EQ(Only().player.skills.ultimate.fired, 1);
    EXPECT_EQ(Only().player.skills.ultimate.landed, 0);
    EXPECT_EQ(Only().player.skills.otherSkill.fired, 1);
    EXPECT_EQ(Only().player.skills.otherSkill.landed, 1);
    EXPECT_EQ(Only().npc.skills.shot.fired, 3) << "the opponent kept its object";
    EXPECT_EQ(Only().npc.skills.shot.landed, 2);
    EXPECT_EQ(Only().npc.skills.otherSkill.fired, 1);

    // The next fight's fighters count on their own.
    FakeFight next(FightMode::VersusMode, kPemmo, kTalvo);
    next.snapshot.player.skills = FakeFight::Skills(1, 0, 0, 0, 0, 0);
    report.Observe("GamePlay", *next);
    report.Observe("HomeScene", std::nullopt);
    ASSERT_EQ(report.fights().size(), 2u);
    EXPECT_EQ(report.fights()[1].player.skills.shot.fired, 1);
    EXPECT_EQ(report.fights()[1].npc.skills.shot.fired, 0);
    const auto json = report.ToJson()["fights"];
    EXPECT_EQ(
        json[0]["player"]["skills"].dump(),
        R"({"shot":{"fired":3,"landed":2},"ultimate":{"fired":1,"landed":0},"otherSkill":{"fired":1,"landed":1}})");
    EXPECT_THAT(printed, ::testing::Contains("fight 1 skills fired/landed: player shot 3/2, ultimate 1/0, other skill "
                                             "1/1; npc shot 3/2, ultimate 0/0, other skill 1/0"));
    EXPECT_THAT(printed, ::testing::Contains("fight 2 skills fired/landed: player shot 1/0, ultimate 0/0, other skill "
                                             "0/0; npc shot 0/0, ultimate 0/0, other skill 0/0"));
}

// Four frames count: the start, the player's fall, the revival and the opponent's fall. The
// opponent's one hit took the bar from 1000 to 0, and the player's two took it from 1000 to 500
// and from 500 to 0.
TEST_F(PlayReportTest, ARevivedPlayerMakesTheFightGoOnAndItsFramesWithIt) {
    FakeFight fight(FightMode::VersusMode, kPemmo, kTalvo);
    report.Observe("GamePlay", *fight);
    fight.snapshot.player.dead = true;
    report.Observe("GamePlay", *fight.Health(0, 500));
    EXPECT_EQ(Only().winner, "npc");
    EXPECT_EQ(report.fightsDecided(), 1);
    report.Observe("GamePlay", *fight);  // the revive offer: frames stand still
    fight.snapshot.player.dead = false;
    // The dead flag going back to false reopens the fight: its outcome is cleared and the number
    // of decided fights drops from 1 to 0, so that count can go down as well as up.
    report.Observe("GamePlay", *fight.Health(1000, 500));
    EXPECT_EQ(report.fightsDecided(), 0);
    EXPECT_TRUE(Only().outcome.empty());
    fight.snapshot.npc.dead = true;
    report.Observe("GamePlay", *fight.Health(1000, 0));
    EXPECT_EQ(Only().winner, "player");
    EXPECT_EQ(Only().frames, 4);
    EXPECT_EQ(Only().npc.hits, 1) << "the revive's health gain is no hit";
    EXPECT_EQ(Only().player.hits, 2);
    EXPECT_THAT(printed, ::testing::Contains("fight 1 goes on"));
}

// A changed match block ends the first fight and leaving the scene ends the second, both as "quit"
// because nobody had fallen. The third is still running, hence three started and two decided.
TEST_F(PlayReportTest, ANewMatchOrASecondVisitOfTheFightSceneIsANewFight) {
    FakeFight first(FightMode::Tutorial, kPemmo, kTalvo);
    report.Observe("GamePlay", *first);
    FakeFight replay(FightMode::VersusMode, kPemmo, kTalvo);  // the scene rebuilt in place
    report.Observe("GamePlay", *replay);
    report.Observe("HomeScene", std::nullopt);
    FakeFight training(FightMode::Training, kTalvo, kPemmo);
    // Being in the fight scene without a snapshot opens nothing; the third fight starts with the
    // next call.
    report.Observe("GamePlay", std::nullopt);
    report.Observe("GamePlay", *training);
    ASSERT_EQ(report.fights().size(), 3u);
    EXPECT_EQ(report.fights()[0].outcome, "quit");
    EXPECT_EQ(report.fights()[1].outcome, "quit");
    EXPECT_EQ(report.fights()[2].mode, FightMode::Training);
    EXPECT_TRUE(report.fightRunning());
    EXPECT_EQ(report.fightsStarted(), 3);
    EXPECT_EQ(report.fightsDecided(), 2);
}

// The scene is never left, so the fight is still open and its outcome and winner come out as null.
// The wallet is null too, as SetWallet was not called.
TEST_F(PlayReportTest, AFailedRunKeepsItsMessageAndAnUnfinishedFightHasNoOutcome) {
    FakeFight fight(FightMode::Training, kPemmo, kTalvo);
    report.Observe("GamePlay", *fight);
    report.SetRun(3, 1, "default.play:9: click X: no object has this path");
    const auto json = report.ToJson();
    EXPECT_EQ(json["completed"], false);
    EXPECT_EQ(json["failure"], "default.play:9: click X: no object has this path");
    EXPECT_TRUE(json["fights"][0]["outcome"].is_null());
    EXPECT_TRUE(json["fights"][0]["winner"].is_null());
    EXPECT_TRUE(json["wallet"].is_null());
}

// Fills the view in the order of its fields. The defaults describe a loss, with no stars, no
// reward and 0 for no reward fighter.
StoryResultView StoryResult(const Identity& screen, int level, bool won, int stars = 0, int gold = 0, int gems = 0,
                            int rewardFighter = 0) {
    return {screen, level, won, stars, gold, gems, rewardFighter};
}

// Each result screen is one level played; a total that grows while a win shows was tripled
// by the video, and the level stays the one the screen opened on (the next level's button
// moves the saved level on before the scene goes).
TEST_F(PlayReportTest, EachStoryResultScreenIsOneLevelPlayedAndAWinsGrowingTotalIsTripled) {
    const auto lost = std::make_shared<engine::LifeBlock>();
    const auto won = std::make_shared<engine::LifeBlock>();
    const auto boss = std::make_shared<engine::LifeBlock>();
    report.ObserveStory(std::nullopt);
    // Levels are counted from 0 in the view and from 1 in the report: 2 is shown as level 3, and
    // 17 as level 18.
    report.ObserveStory(StoryResult(lost, 2, false));
    report.ObserveStory(StoryResult(lost, 2, false));
    report.ObserveStory(std::nullopt);
    // This is the same level as the loss before it. The different screen block, not the level
    // number, makes it a second entry.
    report.ObserveStory(StoryResult(won, 2, true, 2, 440, 4));
    report.ObserveStory(StoryResult(won, 2, true, 2, 440, 4));
    report.ObserveStory(StoryResult(won, 2, true, 2, 1320, 12));
    report.ObserveStory(StoryResult(won, 3, true, 2, 1320, 12));
    // The reward fighter's number goes into the JSON as 10 and is printed by name; 0 comes out as
    // null. An unchanged total in the next frame does not mark the win as tripled.
    report.ObserveStory(StoryResult(boss, 17, true, 3, 1850, 0, 10));
    report.ObserveStory(StoryResult(boss, 17, true, 3, 1850, 0, 10));

    ASSERT_EQ(report.storyLevels().size(), 3u);
    EXPECT_EQ(report.ToJson()["story"].dump(),
              R"([{"level":3,"won":false,"stars":0,"gold":0,"gems":0,"tripled":false,"rewardFighter":null},)"
              R"({"level":3,"won":true,"stars":2,"gold":1320,"gems":12,"tripled":true,"rewardFighter":null},)"
              R"({"level":18,"won":true,"stars":3,"gold":1850,"gems":0,"tripled":false,"rewardFighter":10}])");
    EXPECT_THAT(printed, ::testing::ElementsAre("story level 3: lost", "story level 3: won, 2 stars, 440 gold, 4 gems",
                                                "story level 3: tripled to 1320 gold, 12 gems",
                                                "story level 18: won, 3 stars, 1850 gold, 0 gems, reward fighter "
                                                "C_9Drask"));
}

// Each versus result screen is one fight; a reward that grows while a win shows was tripled.
TEST_F(PlayReportTest, EachVersusResultScreenIsOneFightAndAWinsGrowingRewardIsTripled) {
    const auto lost = std::make_shared<engine::LifeBlock>();
    const auto won = std::make_shared<engine::LifeBlock>();
    const auto result = [](const Identity& screen, ModeNpc difficulty, bool win, int gold, int gems) {
        return std::optional<VersusResultView>(VersusResultView{screen, difficulty, win, gold, gems});
    };
    report.ObserveVersus(std::nullopt);
    report.ObserveVersus(result(lost, ModeNpc::Normal, false, 0, 0));
    report.ObserveVersus(result(lost, ModeNpc::Normal, false, 0, 0));
    report.ObserveVersus(result(won, ModeNpc::Hard, true, 600, 4));
    report.ObserveVersus(result(won, ModeNpc::Hard, true, 600, 4));
    // 600 to 1800 gold and 4 to 12 gems on the same screen. The entry keeps the last totals, while
    // the line printed first still shows the untripled reward.
    report.ObserveVersus(result(won, ModeNpc::Hard, true, 1800, 12));

    ASSERT_EQ(report.versusResults().size(), 2u);
    EXPECT_EQ(report.ToJson()["versus"].dump(),
              R"([{"difficulty":"Normal","won":false,"gold":0,"gems":0,"tripled":false},)"
              R"({"difficulty":"Hard","won":true,"gold":1800,"gems":12,"tripled":true}])");
    EXPECT_THAT(printed, ::testing::ElementsAre("versus Normal: lost", "versus Hard: won, 600 gold, 4 gems",
                                                "versus Hard: tripled to 1800 gold, 12 gems"));
}

TEST_F(PlayReportTest, TheGoalsAndTheTutorialsGoldAreReportedAndPrinted) {
    report.SetTutorialGold(300);
    // Progress may pass its target and is reported as it is, 12.5 of 10. The last number of each
    // goal is written as tiersPaid for achievements and left out for quests. The printed lines
    // drop the ".0" that the JSON keeps.
    report.SetGoals({{2, "QUEST_STORY_1_TIME", 1, 1, "claimable", 0}, {5, "QUEST_VERSUS_1_TIME", 0, 1, "open", 0}},
                    {{12, "ACHIE_COMPLETE_10_STORY", 12.5f, 10, "claimable", 1}});
    const auto json = report.ToJson();
    EXPECT_EQ(json["tutorialGold"], 300);
    EXPECT_EQ(json["quests"].dump(),
              R"([{"id":2,"name":"QUEST_STORY_1_TIME","progress":1.0,"target":1.0,"state":"claimable"},)"
              R"({"id":5,"name":"QUEST_VERSUS_1_TIME","progress":0.0,"target":1.0,"state":"open"}])");
    EXPECT_EQ(json["achievements"].dump(),
              R"([{"id":12,"name":"ACHIE_COMPLETE_10_STORY","progress":12.5,"target":10.0,"state":"claimable",)"
              R"("tiersPaid":1.0}])");
    EXPECT_THAT(printed,
                ::testing::ElementsAre("tutorial gold 300",
                                       "quests: QUEST_STORY_1_TIME 1/1 claimable, QUEST_VERSUS_1_TIME 0/1 open",
                                       "achievements: ACHIE_COMPLETE_10_STORY 12.5/10 claimable"));
}

TEST(PlayReportRecordsTest, CountsAndPrintsTheRecordStoresCommittedWritesWhileItLives) {
    enginetest::EngineHarness harness;
    // Comes before the first write, so that the records below go to preferences held in memory.
    engine::PlayerPrefs::UseMemory();
    {
        // The inner block sets the report's lifetime. The vector is declared first so that it is
        // still there for as long as the report can print into it.
        std::vector<std::string> printed;
        PlayReport report{[&printed](const std::string& line) { printed.push_back(line); }};
        report.ListenToRecords();
        RecordStore::Write("QuestData", "{}");
        RecordStore::Write("UserEmpty", "a");
        // Writing the same content again still counts as a write and prints again. The printed
        // hash depends on the content and not on the key: "{}" gives the same digits both times.
        RecordStore::Write("QuestData", "{}");
        const auto records = report.ToJson()["records"];
        EXPECT_EQ(records.dump(), R"([{"key":"QuestData","writes":2},{"key":"UserEmpty","writes":1}])");
        // FNV-1a 64 of "{}" and of "a".
        EXPECT_THAT(printed, ::testing::ElementsAre("committed QuestData 08f44b07b5901a25",
                                                    "committed UserEmpty af63dc4c8601ec8c",
                                                    "committed QuestData 08f44b07b5901a25"));
    }
    // The report and its vector are gone by now. A listener left behind would be called here and
    // print into a destroyed vector.
    RecordStore::Write("UserEmpty", "{}");  // no report listens any more
    EXPECT_EQ(engine::PlayerPrefs::GetString("UserEmpty"), "{}");
}

}  // namespace
