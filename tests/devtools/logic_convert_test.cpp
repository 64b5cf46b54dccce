/*
 * Feeds JSON rows to the LogicConvert imports and checks what reaches the converter's lists. The
 * row builders make the JSON text, WithLists makes a converter whose lists already have a chosen
 * length, and the fixture's temporary assets hold the file that an import reads by resource name.
 * The imports fill existing entries in row order and do not lengthen the lists, so the number of
 * rows against entries decides how an import ends. The tests then compare the returned counts and
 * error, the log and the entries themselves.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "devtools/LogicConvert.h"
#include "engine/core/Assets.h"
#include "tests/support/TempFolder.h"
#include "tests/support/EngineHarness.h"

namespace {

// The stats and second rewards are fixed and differ from one another, so a value written to the
// wrong field shows up. Strings go in unescaped: a quote or backslash in an argument would break
// the JSON.
std::string StoryRow(const std::string& charName, const std::string& name, int gold, const std::string& mode = "Hard") {
    return R"({"charName":")" + charName + R"(","Name":")" + name + R"(","Gold":)" + std::to_string(gold) +
           R"(,"Gem":2,"Gold1":30,"Gem1":4,"Atk":50,"Hp":900,"Mp":300,"Crit":7,"Mode":")" + mode + R"("})";
}

std::string BossRow(const std::string& id, const std::string& name, int minutes) {
    return R"({"IdCharacter":")" + id + R"(","StrName":")" + name +
           R"(","ATK":11,"HP":22,"MP":33,"Crit":4,"TimeReset":)" + std::to_string(minutes) + "}";
}

std::string CreepRow(const std::string& id, const std::string& name) {
    return R"({"creepEnum":")" + id + R"(","creepName":")" + name + R"("})";
}

// std::to_string writes six decimals, so 10.25 becomes 10.250000 and reads back as exactly the
// same float.
std::string CharacterRow(const std::string& name, float atk) {
    return R"({"strName":")" + name + R"(","atk":)" + std::to_string(atk) +
           R"(,"maxHp":500.5,"crit":3,"maxPower":1200})";
}

std::string Array(const std::vector<std::string>& rows) {
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
    return text + "]";
}

// n rows made by the function of the row index.
std::string Rows(int n, const std::function<std::string(int)>& row) {
    std::vector<std::string> rows;
    for (int i = 0; i < n; ++i) rows.push_back(row(i));
    return Array(rows);
}

// The row index goes into the name and the gold, so an entry tells which row filled it: row 1
// gives Level1 with 101 gold.
std::string Level(int i) { return StoryRow("Cam1C1", "Level" + std::to_string(i), 100 + i); }
std::string Boss(int i) { return BossRow("C_1Talvo", "Boss" + std::to_string(i), 60 + i); }
std::string Creep(int i) { return CreepRow("Cam2C1", "Creep" + std::to_string(i)); }

// Sizes each list to its count of blank entries. For bosses the count is in days, and each day is
// a copy of one with kBossesPerDay bosses and as many reset times, so 2 days hold 12 boss rows.
LogicConvert WithLists(size_t levels, size_t bossDays, size_t creeps, size_t fighters) {
    LogicConvert convert;
    convert.storyData.elementStoryData.resize(levels);
    BossWithDay day;
    day.listPrivateBossData.resize(LogicConvert::kBossesPerDay);
    day.listMinuteResetBoss.resize(LogicConvert::kBossesPerDay);
    convert.bossData.listBossInWeakend.assign(bossDays, day);
    convert.creepData.listCreep.resize(creeps);
    convert.characterData.listDataPrivate.resize(fighters);
    return convert;
}

class LogicConvertTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    enginetest::TempAssets assets;
    enginetest::LogCapture log;
};

TEST_F(LogicConvertTest, StoryRowFillsTheLevelsStatsRewardsAndDifficulty) {
    assets.Write("Data/CharacterStory.json", Array({Level(0), StoryRow("Cam1E2", "Warden", 250, "Extreme")}));
    auto convert = WithLists(3, 0, 0, 0);
    // Gives the level a field that no row carries, to show that the import writes into the entry
    // and does not replace it.
    convert.storyData.elementStoryData[1].listConversationStart.resize(2);

    const auto result = convert.UpdateStoryData();

    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.rowsRead, 2);
    EXPECT_EQ(result.rowsWritten, 2);
    EXPECT_TRUE(log.Contains("UpdateStoryData: 2 rows"));
    const ElementStoryData& level = convert.storyData.elementStoryData[1];
    EXPECT_EQ(level.characterStoryData.name, CharacterID::Cam1E2);
    EXPECT_EQ(level.characterStoryData.strName, "Warden");
    EXPECT_EQ(level.characterStoryData.atk, 50);
    EXPECT_EQ(level.characterStoryData.maxHp, 900);
    EXPECT_EQ(level.characterStoryData.maxPower, 300);
    EXPECT_EQ(level.characterStoryData.crit, 7);
    EXPECT_EQ(level.rewardGoldStory, 250);
    EXPECT_EQ(level.rewardGemsStory, 2);
    EXPECT_EQ(level.rewardGoldStorySecond, 30);
    EXPECT_EQ(level.rewardGemsStorySecond, 4);
    EXPECT_EQ(level.modeNPC, ModeNpc::Extreme);
    EXPECT_EQ(level.listConversationStart.size(), 2u) << "what the rows do not carry stays as it was";
    // Fewer rows than levels: the import stops at the end of the rows.
    EXPECT_EQ(convert.storyData.elementStoryData[2].characterStoryData.strName, "");
}

TEST_F(LogicConvertTest, BossRowsGoSixToAWeekday) {
    assets.Write("Data/BossData.json", Rows(8, Boss));
    auto convert = WithLists(0, 7, 0, 0);

    const auto result = convert.UpdateBossData();

    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(log.Contains("UpdateBossData: 8 rows"));
    // Row 7 goes to day 7 / 6 = 1 and slot 7 % 6 = 1, with a reset time of 60 + 7 = 67 minutes.
    const BossWithDay& tuesday = convert.bossData.listBossInWeakend[1];
    const CharacterPrivateData& boss = tuesday.listPrivateBossData[1];  // row 7
    EXPECT_EQ(boss.strName, "Boss7");
    EXPECT_EQ(boss.name, CharacterID::C_1Talvo);
    EXPECT_EQ(boss.atk, 11);
    EXPECT_EQ(boss.maxHp, 22);
    EXPECT_EQ(boss.maxPower, 33);
    EXPECT_EQ(boss.crit, 4);
    EXPECT_EQ(tuesday.listMinuteResetBoss[1], 67);
    // Row 5 takes the last slot of day 0, just before the change of day: 60 + 5 = 65.
    EXPECT_EQ(convert.bossData.listBossInWeakend[0].listMinuteResetBoss[5], 65);
    EXPECT_EQ(tuesday.listPrivateBossData[2].strName, "");
}

TEST_F(LogicConvertTest, CharacterRowsComeFromTheGivenResource) {
    // The values 10.25 and 500.5 have exact binary forms, so the checks below can compare with
    // plain equality.
    assets.Write("Sheets/Fighters.json", Array({CharacterRow("Talvo", 10.25f), CharacterRow("Drask", 12)}));
    auto convert = WithLists(0, 0, 0, 4);
    convert.characterData.listDataPrivate[1].name = CharacterID::Custom;
    convert.characterData.listDataPrivate[1].listTagEffect = {EffectEnum{}};

    const auto result = convert.UpdateCharacterData("Sheets/Fighters");

    ASSERT_TRUE(result.ok()) << result.error;
    const CharacterPrivateData& entry = convert.characterData.listDataPrivate[1];
    EXPECT_EQ(entry.strName, "Drask");
    EXPECT_EQ(entry.atk, 12);
    EXPECT_EQ(entry.maxHp, 500.5f);
    EXPECT_EQ(entry.crit, 3);
    EXPECT_EQ(entry.maxPower, 1200);
    EXPECT_EQ(entry.name, CharacterID::Custom) << "the id is not the rows' to change";
    EXPECT_EQ(entry.listTagEffect.size(), 1u);
    EXPECT_EQ(convert.characterData.listDataPrivate[0].atk, 10.25f);
}

// A row whose member name names no member stops the import there, with the rows before
// it written and that row and the later ones untouched.
TEST_F(LogicConvertTest, AnUnknownMemberNameStopsAtItsRowKeepingTheRowsBefore) {
    struct Case {
        const char* what;
        const char* resource;
        std::string rows;
        std::function<ImportResult(LogicConvert&)> run;
        std::function<std::vector<std::string>(const LogicConvert&)> names;  // entry names in order
        const char* error;
    };
    const auto levelNames = [](const LogicConvert& c) {
        std::vector<std::string> names;
        for (const auto& level : c.storyData.elementStoryData) names.push_back(level.characterStoryData.strName);
        return names;
    };
    // Row 2 is the bad one in each case. Names must match in case as well: Hard and Cam2C1 are
    // accepted elsewhere here, while hard and cam2c1 are not, and an empty name fails too.
    const std::vector<Case> cases = {
        {"story opponent", "Data/CharacterStory.json",
         Array({Level(0), Level(1), StoryRow("Cam1C99", "Bad", 1), Level(3)}),
         [](LogicConvert& c) { return c.UpdateStoryData(); }, levelNames,
         "row 2: \"Cam1C99\" names no CharacterID member"},
        {"story difficulty", "Data/CharacterStory.json",
         Array({Level(0), Level(1), StoryRow("Cam1C1", "Bad", 1, "hard"), Level(3)}),
         [](LogicConvert& c) { return c.UpdateStoryData(); }, levelNames, "row 2: \"hard\" names no ModeNpc member"},
        {"boss", "Data/BossData.json", Array({Boss(0), Boss(1), BossRow("", "Bad", 1), Boss(3)}),
         [](LogicConvert& c) { return c.UpdateBossData(); },
         [](const LogicConvert& c) {
             // All four rows fall on day 0, whose six slots are cut to the four that the loop
             // looks at.
             std::vector<std::string> names;
             for (const auto& boss : c.bossData.listBossInWeakend[0].listPrivateBossData) names.push_back(boss.strName);
             names.resize(4);
             return names;
         },
         "row 2: \"\" names no CharacterID member"},
        {"creep", "Data/CreepData.json",
         Rows(LogicConvert::kCreepCount, [](int i) { return i == 2 ? CreepRow("cam2c1", "Bad") : Creep(i); }),
         [](LogicConvert& c) { return c.UpdateCreepData(); },
         [](const LogicConvert& c) {
             // The rows number kCreepCount so that the bad name, and not a shortage of rows, ends
             // this import.
             std::vector<std::string> names;
             for (int i = 0; i < 4; ++i) names.push_back(c.creepData.listCreep[i].creepName);
             return names;
         },
         "row 2: \"cam2c1\" names no CharacterID member"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        assets.Write(c.resource, c.rows);
        auto convert = WithLists(4, 1, LogicConvert::kCreepCount, 0);
        enginetest::LogCapture errors;

        const auto result = c.run(convert);

        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_EQ(result.rowsWritten, 2);
        EXPECT_TRUE(errors.Contains("error: Update")) << errors.All();
        const auto names = c.names(convert);
        EXPECT_NE(names[0], "");
        EXPECT_NE(names[1], "");
        // In the difficulty case the opponent and name of row 2 are valid, so a blank name here
        // shows that the mode is checked before the name is written.
        EXPECT_EQ(names[2], "");
        EXPECT_EQ(names[3], "");
    }
}

TEST_F(LogicConvertTest, MoreRowsThanEntriesStopAtTheFirstRowWithoutAnEntry) {
    struct Case {
        const char* what;
        const char* resource;
        std::string rows;
        std::function<ImportResult(LogicConvert&)> run;
        // Both the count of rows written and the zero-based index of the first row without an
        // entry.
        int written;
    };
    // The lists made in the loop hold 3 fighters, 3 levels and 2 * 6 = 12 bosses, each short of
    // its rows: 4, 5 and 13.
    const std::vector<Case> cases = {
        {"fighters", "Data/Fighters.json", Rows(4, [](int i) { return CharacterRow(std::to_string(i) + "F", 1); }),
         [](LogicConvert& c) { return c.UpdateCharacterData("Data/Fighters"); }, 3},
        {"story", "Data/CharacterStory.json", Rows(5, Level), [](LogicConvert& c) { return c.UpdateStoryData(); }, 3},
        {"boss", "Data/BossData.json", Rows(13, Boss), [](LogicConvert& c) { return c.UpdateBossData(); }, 12},
        {"creep", "Data/CreepData.json", Rows(LogicConvert::kCreepCount, Creep),
         [](LogicConvert& c) {
             // The loop makes no creep entries, so this case adds its own: 150 for 160 rows.
             c.creepData.listCreep.resize(150);
             return c.UpdateCreepData();
         },
         150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        assets.Write(c.resource, c.rows);
        auto convert = WithLists(3, 2, 0, 3);

        const auto result = c.run(convert);

        EXPECT_FALSE(result.ok());
        EXPECT_NE(result.error.find("row " + std::to_string(c.written) + ": no entry"), std::string::npos)
            << result.error;
        EXPECT_EQ(result.rowsWritten, c.written);
    }
}

TEST_F(LogicConvertTest, CreepImportReadsExactlyTheFirst160Rows) {
    // With 170 entries for 170 rows neither side runs out, so only the fixed limit can end the
    // import at 160. The log line still gives the number of rows read.
    auto convert = WithLists(0, 0, 170, 0);
    assets.Write("Data/CreepData.json", Rows(170, Creep));

    const auto result = convert.UpdateCreepData();

    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_TRUE(log.Contains("UpdateCreepData: 170 rows"));
    EXPECT_EQ(result.rowsWritten, 160);
    EXPECT_EQ(convert.creepData.listCreep[159].creepName, "Creep159");
    EXPECT_EQ(convert.creepData.listCreep[159].creepEnum, CharacterID::Cam2C1);
    EXPECT_EQ(convert.creepData.listCreep[160].creepName, "");
    EXPECT_EQ(convert.creepData.listCreep[160].creepEnum, CharacterID::None);
}

TEST_F(LogicConvertTest, CreepImportWithFewerThan160RowsIsAnErrorAfterWritingThem) {
    // There is an entry for each of the 160 rows expected, so the error can come only from the
    // missing last row, and it comes after the 159 good ones are kept.
    auto convert = WithLists(0, 0, 160, 0);
    assets.Write("Data/CreepData.json", Rows(159, Creep));

    const auto result = convert.UpdateCreepData();

    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.error.find("only 159 rows, 160 expected"), std::string::npos) << result.error;
    EXPECT_EQ(result.rowsWritten, 159);
    EXPECT_EQ(convert.creepData.listCreep[158].creepName, "Creep158");
}

TEST_F(LogicConvertTest, MissingOrUnreadableRowsAreReportedAndChangeNothing) {
    auto convert = WithLists(2, 0, 0, 0);
    // Must come before the first Write, while the resource does not exist yet.
    auto missing = convert.UpdateStoryData();
    EXPECT_NE(missing.error.find("no text resource \"Data/CharacterStory\""), std::string::npos) << missing.error;

    // Three ways to be unreadable: no JSON at all, an object where an array is expected, and an
    // array whose elements are not objects.
    for (const char* text : {"not json", R"({"charName":"Cam1C1"})", "[1, 2]"}) {
        SCOPED_TRACE(text);
        assets.Write("Data/CharacterStory.json", text);
        const auto result = convert.UpdateStoryData();
        EXPECT_NE(result.error.find("rows unreadable"), std::string::npos) << result.error;
        EXPECT_EQ(result.rowsWritten, 0);
    }
    // The same converter went through all four failed imports, so one look at the end covers them.
    EXPECT_EQ(convert.storyData.elementStoryData[0].characterStoryData.strName, "");
}

}  // namespace
