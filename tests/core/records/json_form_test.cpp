/*
 * Fixes the exact JSON that records are written as and how forgiving the reader is. Most tests
 * pass text through Json::Read, Json::Write or both, and compare either the resulting text or
 * single fields. Together they draw a line between three outcomes: a missing, unknown or null
 * field is accepted quietly, a field of the wrong type keeps its default and logs an error, and a
 * malformed text or wrong top-level shape fails the whole read. Exact expected texts also pin the
 * order in which fields are written.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/core/records/RecordSamples.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Json;

// GoogleTest builds a new fixture for each test, so the harness is constructed before the test
// body and destroyed after it.
class JsonForm : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
};

// The search covers string contents as well as layout, so it works only while the samples used
// here contain no line break and no colon followed by a space. "Two fighters" and the dates are
// fine.
TEST_F(JsonForm, TextsAreSingleLineObjectsOrArraysWithoutSpaces) {
    const std::vector<std::string> texts = {
        Json::Write(samples::User()),
        Json::Write(samples::Story()),
        Json::Write(samples::Boss()),
        Json::Write(samples::Iap()),
        Json::Write(samples::Quests()),
        Json::Write(std::vector<ElementDataCharacter>{samples::Collected(), samples::Collected()}),
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(text.find(": "), std::string::npos);
        EXPECT_TRUE(text.front() == '{' || text.front() == '[');
    }
    EXPECT_EQ(Json::Write(std::vector<ElementDataCharacter>{}), "[]");
}

// A whole float is written with ".0", which keeps 200 as a float apart from 200 as an integer.
TEST_F(JsonForm, FloatsAlwaysCarryAFractionAndIntegersNever) {
    const std::vector<std::pair<float, std::string>> floats = {
        {200, "200.0"}, {0, "0.0"}, {12.5f, "12.5"}, {-200, "-200.0"}, {0.1f, "0.1"}, {1234.75f, "1234.75"},
    };
    for (const auto& [value, text] : floats) {
        ElementDataCharacter record;
        record.valueUnlock = value;
        const std::string written = Json::Write(record);
        // The comma after the number makes the match exact: 0.1f must come out as 0.1, not as
        // 0.10000000149, and the read below must still return the same float.
        EXPECT_NE(written.find("\"valueUnlock\":" + text + ","), std::string::npos) << written;
        auto read = Json::Read<ElementDataCharacter>(written);
        ASSERT_TRUE(read);
        EXPECT_EQ(read.value().valueUnlock, value);
    }
    DataPVPOnline pvp;
    // The largest 64-bit value can't be held by a double, which would round it to
    // 9223372036854775808, so this passes only if integers are written and read without going
    // through one.
    pvp.LPoint = std::numeric_limits<int64_t>::max();
    pvp.avatar = -3;
    const std::string written = Json::Write(pvp);
    EXPECT_NE(written.find("\"LPoint\":9223372036854775807,"), std::string::npos) << written;
    // The closing brace shows that avatar is the last field written.
    EXPECT_NE(written.find("\"avatar\":-3}"), std::string::npos) << written;
    EXPECT_EQ(Json::Read<DataPVPOnline>(written).value().LPoint, pvp.LPoint);
}

TEST_F(JsonForm, EnumsAreIntegersAndUnnamedValuesSurvive) {
    ElementDataCharacter owned;
    owned.name = CharacterID::C_3Talvo;
    owned.unlockType = UnlockType::None;
    // rfind with position 0 can match only at the start, so this checks a prefix. Fields holding 0
    // are written out as well, not skipped.
    EXPECT_EQ(Json::Write(owned).rfind(R"({"name":4,"normalFormName":0,"tranformState":0,"unlockType":0,)", 0), 0u);

    // A value no member names (93 to 188) is kept as the number it is.
    auto read = Json::Read<ElementDataCharacter>(R"({"name":150,"unlockType":9})");
    ASSERT_TRUE(read);
    EXPECT_EQ(static_cast<int>(read.value().name), 150);
    EXPECT_EQ(read.value().unlockType, UnlockType::Gift);
}

TEST_F(JsonForm, DatesStayRoundTripTextsAndNothingIsNull) {
    const std::string text =
        R"({"dateTimeTrial":"2024-03-05T14:07:09.1234567+07:00","dateTimeFreeSpin":null,"strCustomName":null})";
    // Only three fields are given; the date has to come back character for character, with all
    // seven fraction digits and its offset.
    auto read = Json::Read<UserEmpty>(text);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.value().dateTimeTrial, "2024-03-05T14:07:09.1234567+07:00");
    EXPECT_FALSE(read.value().dateTimeFreeSpin.has_value());
    EXPECT_FALSE(read.value().strCustomName.has_value());
    const std::string written = Json::Write(read.value());
    EXPECT_NE(written.find(R"("dateTimeTrial":"2024-03-05T14:07:09.1234567+07:00","dateTimeFreeSpin":null,)"),
              std::string::npos);
    EXPECT_NE(written.find(R"("strCustomName":null,)"), std::string::npos);

    // An empty name is a value of its own and is written as "", while an absent one is written as
    // null.
    UserEmpty named;
    named.strCustomName = "";
    EXPECT_NE(Json::Write(named).find(R"("strCustomName":"",)"), std::string::npos);
}

TEST_F(JsonForm, NullForATextListOrRecordLeavesItsDefault) {
    // The capture has to exist before the reads, since the last check relies on it to show that
    // null is accepted without a log line, unlike a value of the wrong type.
    enginetest::LogCapture log;
    auto level =
        Json::Read<ElementStoryData>(R"({"characterStoryData":null,"listConversationStart":null,"rewardGoldStory":7})");
    ASSERT_TRUE(level);
    EXPECT_EQ(level.value().characterStoryData.name, CharacterID::None);
    EXPECT_TRUE(level.value().listConversationStart.empty());
    EXPECT_EQ(level.value().rewardGoldStory, 7);

    // A plain text has no null state, so null leaves it empty, and reading goes on to the next
    // field.
    auto pack = Json::Read<IapElement>(R"({"strNamePack":null,"isBought":true})");
    ASSERT_TRUE(pack);
    EXPECT_EQ(pack.value().strNamePack, "");
    EXPECT_TRUE(pack.value().isBought);
    EXPECT_TRUE(log.lines().empty()) << log.All();
}

TEST_F(JsonForm, ReadersMatchByNameIgnoreUnknownFieldsAndDefaultMissingOnes) {
    // One row: a function that reads a text as a certain record and writes it again, the input,
    // and the exact text expected back.
    struct Case {
        std::string name;
        std::function<std::string(const std::string&)> rewrite;
        std::string text;
        std::string expected;
    };
    // The pointer only tells the lambda which type T is; it is null and never dereferenced. This
    // lets records of different types share one table of functions from text to text.
    auto via = []<class T>(T*) {
        return [](const std::string& text) {
            auto read = Json::Read<T>(text);
            // A failed read becomes a text too, so it shows up in the comparison with its reason
            // instead of ending the loop.
            return read ? Json::Write(read.value()) : "failed: " + read.error();
        };
    };
    // Each input has its fields out of order, leaves some out or adds unknown ones, and the output
    // must have every known field in its fixed order. Unknown names are dropped with whatever they
    // hold: the golds of 9 nested inside "unknown" must not replace the outer 200, and "token"
    // doesn't reappear. Defaults show their type, so a targetMission of 3 returns as 3.0, and a
    // day without a state gets 1.
    const std::vector<Case> cases = {
        {"UserEmpty", via((UserEmpty*)nullptr),
         R"({"bestGemCollectSurvival":4,"unknown":{"golds":9},"golds":200,"extra":[1,2],"strCustomName":"Ann"})",
         Json::Write([] {
             UserEmpty u;
             u.golds = 200;
             u.strCustomName = "Ann";
             u.bestGemCollectSurvival = 4;
             return u;
         }())},
        {"Collection", via((std::vector<ElementDataCharacter>*)nullptr),
         R"([{"isUsedTrial":true,"name":5,"skin":"x"},{}])", Json::Write([] {
             // The empty object still counts as an element, so the list has two entries and the
             // second is all defaults.
             std::vector<ElementDataCharacter> list(2);
             list[0].name = CharacterID::C_4Talvo;
             list[0].isUsedTrial = true;
             return list;
         }())},
        {"StoryDataSave", via((StoryDataSave*)nullptr),
         R"({"listStars":[3,1],"version":2,"listRewardCollectionStarInStoryMode":[{"isClaimeds":[true],"note":0}]})",
         R"({"characterSelect":0,"maxIndexOpen":0,"currentMapOpen":0,"listStars":[3,1],"isFirstWins":[],)"
         R"("listRewardCollectionStarInStoryMode":[{"totalStarsCollected":0.0,"rewardSteps":[],"isClaimeds":[true],)"
         R"("isCanClaims":[]}]})"},
        {"TouramentData", via((TouramentData*)nullptr), R"({"isStateTourament":2,"wave":4,"bracketId":"z"})",
         R"({"wave":4,"currentDifficult":0,"characterSelect":0,"listCharacterWave1_16":[],)"
         R"("listWinCharacterWave2_8":[],"listLoseCharacterWave2_8":[],"listWinCharacterWave3_4":[],)"
         R"("listLoseCharacterWave3_4":[],"listWinCharacterWave4_2":[],"listLoseCharacterWave4_2":[],)"
         R"("listLoseCharacterWave5_1":[],"isWaveWin":[],"isRecieveReward":[],"isFirtClickGoTourament":false,)"
         R"("isStateTourament":2})"},
        {"DataQuestAchievement", via((DataQuestAchievement*)nullptr),
         R"({"listQuestAchievementElement":[{"targetMission":3,"questAchievementEnum":5,"icon":"q"}]})",
         R"({"listQuestAchievementElement":[{"questAchievementEnum":5,"missionState":0,"strContent":"",)"
         R"("targetMission":3.0,"numberMissionComplete":0.0,"numberRewardReceived":0.0,"listReward":[]}]})"},
        {"IAPDataSave", via((IAPDataSave*)nullptr), R"({"listIapElement":[{"iapEnum":11,"isBought":true}],"v":1})",
         R"({"isFirstPurchaseConvenientPack":false,"isFirstPurchaseCoinPack":false,"isFirstPurchaseGemPack":false,)"
         R"("listIapElement":[{"iapEnum":11,"productType":0,"strNamePack":"","strDescription":"","strSale":"",)"
         R"("strIdIapInStore":"","strIdIapBoughtFake":"","strLocalPriceOnlineReal":"","strLocalPriceOnlineFake":"",)"
         R"("strPriceOffReal":"","strPriceOffFake":"","listRewardIap":[],"isBought":true}]})"},
        {"DailyRewardData", via((DailyRewardData*)nullptr),
         R"({"dayLast":"2024-03-05T08:00:00.0000000+07:00","dayCurrent":3,"listDay":[{"idDay":4,"x":[]}]})",
         R"({"listDay":[{"idDay":4,"reward":{"typeReward":0,"valueReward":0},"rewardState":1}],"dayCurrent":3,)"
         R"("dayLast":"2024-03-05T08:00:00.0000000+07:00"})"},
        {"DataPVPOnline", via((DataPVPOnline*)nullptr), R"({"avatar":2,"token":"never kept"})",
         R"({"LPoint":0,"isPrevMatchWin":false,"currentAI":0,"totalNumFight":0,"totalNumWin":0,"indexRanking":0,)"
         R"("userName":null,"locationCountry":0,"avatar":2})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.rewrite(c.text), c.expected);
    }
}

TEST_F(JsonForm, AFieldOfTheWrongTypeKeepsItsDefaultWithAnErrorThatDiagnosticsOffKeeps) {
    // Switched off before any read, so the errors found below must get through with diagnostics
    // disabled.
    engine::Log::SetDiagnosticsEnabled(false);  // as the data hub runs the game
    struct Case {
        std::string text;
        std::string field;
    };
    // Each input has one bad field followed by gems, which shows that reading carries on after the
    // error. The bad values cover a fraction and an oversized number for an integer, an enum given
    // by name, 1 for a bool, and a list with one bad element, which is refused as a whole, so the
    // 1 before "x" isn't kept either.
    const std::vector<Case> cases = {
        {R"({"yourTicket":3.5,"gems":2})", "yourTicket"},
        {R"({"yourTicket":1e20,"gems":2})", "yourTicket"},
        {R"({"characterSelect":"C_1Talvo","gems":2})", "characterSelect"},
        {R"({"golds":"lots","gems":2})", "golds"},
        {R"({"removeAds":1,"gems":2})", "removeAds"},
        {R"({"listTimeShoterFightBoss":[1,"x"],"gems":2})", "listTimeShoterFightBoss"},
        {R"({"strCustomName":5,"gems":2})", "strCustomName"},
        {R"({"golds":1e300,"gems":2})", "golds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case, so the error from an earlier one can't satisfy the check.
        enginetest::LogCapture log;
        auto read = Json::Read<UserEmpty>(c.text);
        ASSERT_TRUE(read);
        // Comparing the complete texts shows that no other field was disturbed, not just that the
        // bad one was reset.
        UserEmpty expected;
        expected.gems = 2;
        EXPECT_EQ(Json::Write(read.value()), Json::Write(expected));
        EXPECT_TRUE(log.Contains("error: json: field '" + c.field + "'")) << log.All();
    }
}

TEST_F(JsonForm, AMalformedTextIsAReportedErrorForEveryRecordKind) {
    // Besides cut-off texts, this has a complete object followed by extra characters, which must
    // fail rather than be read up to the brace, and one led by bytes that can't occur in UTF-8.
    const std::vector<std::string> malformed = {
        "", "   ", "{", R"({"golds":})", "[1,2", "not json", R"({"golds":1}trailing)", "\xff\xfe{}",
    };
    auto failsWithMessage = []<class T>(T*, const std::string& text) {
        auto read = Json::Read<T>(text);
        // The message is looked at only after the read has failed, and it must not be empty, so a
        // caller always has something to report.
        return !read.ok() && !read.error().empty();
    };
    for (const auto& text : malformed) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(failsWithMessage((UserEmpty*)nullptr, text));
        EXPECT_TRUE(failsWithMessage((std::vector<ElementDataCharacter>*)nullptr, text));
        EXPECT_TRUE(failsWithMessage((StoryDataSave*)nullptr, text));
        EXPECT_TRUE(failsWithMessage((std::vector<MissionStoryMap>*)nullptr, text));
        EXPECT_TRUE(failsWithMessage((TouramentData*)nullptr, text));
        EXPECT_TRUE(failsWithMessage((DataPVPOnline*)nullptr, text));
        EXPECT_TRUE(failsWithMessage((DataQuestAchievement*)nullptr, text));
        EXPECT_TRUE(failsWithMessage((IAPDataSave*)nullptr, text));
        EXPECT_TRUE(failsWithMessage((DailyRewardData*)nullptr, text));
    }
}

// Null is harmless as a field but not as the whole text, where it counts as a wrong shape just
// like a number or a list given for an object.
TEST_F(JsonForm, ATopLevelOfTheWrongShapeIsAnError) {
    EXPECT_FALSE(Json::Read<UserEmpty>("[]").ok());
    EXPECT_FALSE(Json::Read<UserEmpty>("null").ok());
    EXPECT_FALSE(Json::Read<UserEmpty>("42").ok());
    EXPECT_FALSE(Json::Read<std::vector<ElementDataCharacter>>("{}").ok());
    // One corrupt element makes the whole list unreadable rather than silently shorter.
    EXPECT_FALSE(Json::Read<std::vector<ElementDataCharacter>>(R"([{"name":2},5])").ok());
    // The first element is valid, so the failure comes from the second alone.
    EXPECT_FALSE(Json::Read<std::vector<MissionStoryMap>>(R"([{"saveMissionStars":[1,0,0]},"x"])").ok());
}

}  // namespace
