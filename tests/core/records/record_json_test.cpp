/*
 * Pins the JSON text of the saved records and checks that this text survives being read and
 * written again. Cases() builds a table with one RecordCase per record kind through Make, which
 * writes a filled sample and a default-built record on the spot and keeps a function that reads a
 * text back as the same type. The first test compares the filled text with a literal, character
 * for character. The second sends both texts through the kept function and expects them back
 * unchanged and without a log line. Each test builds the table anew while its fixture's harness is
 * alive.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "tests/core/records/RecordSamples.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Json;

// One record kind: its filled sample's exact saved text, and how to read a text back
// and write it again.
struct RecordCase {
    // Names the failing kind in the test output through SCOPED_TRACE, since the loops run over all
    // kinds in one test body.
    std::string name;
    // The sample as the writer renders it now, taken while the table is built. It is both the
    // subject of the exact comparison and the input of the round trip.
    std::string written;
    // Hand-kept literal, compared as plain text. Key order, spacing and number format therefore
    // count: renaming or reordering a field fails the test even when the JSON means the same.
    std::string expected;
    // Hides the record type behind a string-to-string function, so kinds with unrelated types fit
    // in one vector. It yields nullopt when the text can't be read.
    std::function<std::optional<std::string>(const std::string&)> rewrite;
    // The text of a T{} with nothing filled in. It has no literal to match and serves the round
    // trip alone, where it covers empty lists and unset values that the filled sample doesn't
    // show.
    std::string writtenDefault;
};

// Builds the table row for one record type. T is deduced from the sample, so the type written and
// the type read back can't drift apart. A list type works as well: with a std::vector sample the
// root of the text is a JSON array, and the default is an empty list.
template <class T>
RecordCase Make(std::string name, const T& sample, std::string expected) {
    // Captures nothing. The record type is fixed by T when the template is instantiated, so the
    // function stays valid after Make has returned and its sample is gone.
    auto rewrite = [](const std::string& text) -> std::optional<std::string> {
        auto read = Json::Read<T>(text);
        // A failed read becomes nullopt, which equals no string, so the comparison in the
        // round-trip test fails instead of the test stopping here.
        if (!read) return std::nullopt;
        return Json::Write(read.value());
    };
    // The initialisers follow the member order of RecordCase. Moving a field in the struct without
    // moving its value here could swap texts silently, as four of the five members can be built
    // from a string.
    return {std::move(name), Json::Write(sample), std::move(expected), rewrite, Json::Write(T{})};
}

// Called from inside the test bodies rather than kept in a global, so the samples and the default
// records are built after the harness exists. A default record may depend on the engine: a new
// DailyRewardData, for one, takes its date from the clock.
std::vector<RecordCase> Cases() {
    // Adjacent raw strings join without a separator, so a line may be cut anywhere, but a space
    // added inside a piece becomes part of the expected text. Float members keep a fraction even
    // for whole values (200.0), integers have none, and enums appear as numbers. LPoint is
    // 5000000000, above the 32-bit limit of 2147483647, so narrowing that field would show up
    // here.
    return {
        Make("UserEmpty", samples::User(),
             R"({"golds":200.0,"gems":12.5,"dateTimeTrial":"2024-03-05T14:07:09.1234567+07:00",)"
             R"("dateTimeFreeSpin":"2024-03-06T00:00:00.0000000+00:00","characterSelect":11,)"
             R"("versusMode":2,"scoreVersus":0.1,"isGetRotateSpin":true,"removeAds":true,)"
             R"("numberShowRate":2,"indexCollectGoldDeals":1,"indexCollectGemDeals":3,)"
             R"("isUnlockAllCharacter":true,"indexClass":4,"indexHair":15,"indexWeapon":10,)"
             R"("indexArmor":7,"strCustomName":"Kai","indexBossWeak":6,"indexBossHunting":5,)"
             R"("yourTicket":9,"dateTimeEndHunting":"2024-03-05T15:07:09.0000000+07:00",)"
             R"("dateTimeFreeTicket":"2024-03-05T13:00:00.5000000-03:30","percentHpBossHunting":0.75,)"
             R"("indexRewardBossRecieve":-1,"characterIdBossHun":198,"characterIdSurvival":1,)"
             R"("valueIncreaseAttack":0.15,"valueIncreaseMaxHP":0.25,"valueIncreaseCrit":8.0,)"
             R"("valueIncreaseMaxMP":0.1,"valueLifeSteal":0.05,"valueNumberTheFury":1,)"
             R"("roundSurvival":11,"isFirstPurchaseConvernient":true,"isFirstPurchaseGold":true,)"
             R"("isFirstPurchaseGem":true,"totalFinishVersusMatch":7,"wonMatchVersus":3,)"
             R"("totalFinishTournament":4,"totalChampionTournament":1,"totalBossDefeated":12,)"
             R"("totalBossSkip":2,"listTimeShoterFightBoss":[61,0,95,0,0,300],"bestScoreSurvival":14,)"
             R"("bestGoldCollectSurvival":2267,"bestGemCollectSurvival":45})"),
        Make("Collection", std::vector<ElementDataCharacter>{samples::Collected()},
             R"([{"name":12,"normalFormName":11,"tranformState":2,"unlockType":3,"valueUnlock":5.0,)"
             R"("numberWatchedAds":2.0,"numberUsedSpin":1.0,"isUsedTrial":true}])"),
        Make("DataPVPOnline", samples::Pvp(),
             R"({"LPoint":5000000000,"isPrevMatchWin":true,"currentAI":3,"totalNumFight":40,)"
             R"("totalNumWin":22,"indexRanking":8,"userName":"Mira","locationCountry":12,)"
             R"("avatar":4})"),
        Make("Leaderboard", std::vector<ElementScore>{samples::Score()},
             R"([{"score":1520,"id":"a81","name":"Mira","location":12,"username":"mira_k",)"
             R"("avatar":4,"rank":1}])"),
        Make("DataCell", DataCell{27}, R"({"id":27})"),
        Make("CharacterPrivateData", samples::Stats(),
             R"({"name":236,"strName":"Boss","assetReferenceIdle":"Idle/236","atk":120.5,)"
             R"("maxHp":4000.0,"maxPower":350.0,"crit":45.0,"listTagEffect":[3,4]})"),
        Make("StoryData", samples::Story(),
             R"({"elementStoryData":[{"characterStoryData":{"name":236,"strName":"Boss",)"
             R"("assetReferenceIdle":"Idle/236","atk":120.5,"maxHp":4000.0,"maxPower":350.0,)"
             R"("crit":45.0,"listTagEffect":[3,4]},"modeNPC":3,"rewardGoldStory":300,)"
             R"("rewardGemsStory":5,"rewardGoldStorySecond":100,"rewardGemsStorySecond":1,)"
             R"("listConversationStart":[{"idTold":0,"stringConversation":"STORY_1_A"},)"
             R"({"idTold":1,"stringConversation":"STORY_1_B"}],"listConversationEndWin":[{"idTold":1,)"
             R"("stringConversation":"STORY_1_WIN"}],"listConversationEndLose":[{"idTold":0,)"
             R"("stringConversation":"STORY_1_LOSE"}]}]})"),
        Make(
            "StoryDataSave", samples::StoryProgress(),
            R"({"characterSelect":2,"maxIndexOpen":7,"currentMapOpen":6,"listStars":[3,2,0],)"
            R"("isFirstWins":[true,true,false],"listRewardCollectionStarInStoryMode":[{"totalStarsCollected":19.0,)"
            R"("rewardSteps":[{"typeReward":0,"valueReward":500},{"typeReward":1,"valueReward":20},)"
            R"({"typeReward":2,"valueReward":27}],"isClaimeds":[true,false,false],"isCanClaims":[true,false,false]}]})"),
        Make("MissionStoryData", std::vector<MissionStoryMap>{MissionStoryMap({1, 1, 0})},
             R"([{"saveMissionStars":[1,1,0]}])"),
        Make("VersusReward", samples::Versus(),
             R"({"listReward":[{"rewardGolds":100,"rewardGems":1},{"rewardGolds":200,"rewardGems":2},)"
             R"({"rewardGolds":300,"rewardGems":3},{"rewardGolds":400,"rewardGems":5}]})"),
        Make(
            "TouramentData", samples::Tourament(),
            R"({"wave":2,"currentDifficult":1,"characterSelect":6,"listCharacterWave1_16":[6,9,11,13,15,17,19,21,23,25,27,29,31,33,35,37],)"
            R"("listWinCharacterWave2_8":[6,13,15,21,23,27,31,37],"listLoseCharacterWave2_8":[9,11,17,19,25,29,33,35],)"
            R"("listWinCharacterWave3_4":[6,21,27,37],"listLoseCharacterWave3_4":[13,15,23,31],)"
            R"("listWinCharacterWave4_2":[6,37],"listLoseCharacterWave4_2":[21,27],"listLoseCharacterWave5_1":[37],)"
            R"("isWaveWin":[true,true,false,false,false],"isRecieveReward":[false,true,false,false,false],)"
            R"("isFirtClickGoTourament":true,"isStateTourament":1})"),
        Make("TouramentReward", samples::TouramentRewards(),
             R"({"listModeTouramentReward":[{"listModeNpc":[0,1],"goldReward":1000,"gemsReward":10}]})"),
        Make("SurvivalData", samples::Survival(),
             R"({"listRdCreep":[199,200],"listRdElite":[201],"listRdCharacter":[2,11],)"
             R"("listItemSkill":[{"enumItemSkill":11,"descriptionSkill":"SKILL_LIFESTEAL_HUGE",)"
             R"("sprSkill":"Skill/LifeSteal"},{"enumItemSkill":12,"descriptionSkill":"SKILL_FURY",)"
             R"("sprSkill":"Skill/Fury"}],"listGetItemSkill":[{"enumItemSkill":12,"descriptionSkill":"SKILL_FURY",)"
             R"("sprSkill":"Skill/Fury"}]})"),
        Make(
            "BossData", samples::Boss(),
            R"({"listBossInWeakend":[{"listPrivateBossData":[{"name":236,"strName":"Boss",)"
            R"("assetReferenceIdle":"Idle/236","atk":120.5,"maxHp":4000.0,"maxPower":350.0,)"
            R"("crit":45.0,"listTagEffect":[3,4]}],"listMinuteResetBoss":[30]}],"listRewardBossIndexOfDay":[{"listRewardBossPercent":[{"listRewardElement":[{"typeReward":0,)"
            R"("valueReward":100},{"typeReward":1,"valueReward":2},{"typeReward":4,"valueReward":0}]}]}],)"
            R"("listNumberTicketSkip":[2],"totalRewardGold":[400],"totalRewardGem":[8],)"
            R"("totalRewardTicket":[1]})"),
        Make("CreepData", samples::Creeps(),
             R"({"listCreep":[{"creepEnum":199,"creepName":"Grunt","sprCreep":"Creep/199"}]})"),
        Make("IAPDataSave", samples::Iap(),
             R"({"isFirstPurchaseConvenientPack":true,"isFirstPurchaseCoinPack":true,"isFirstPurchaseGemPack":true,)"
             R"("listIapElement":[{"iapEnum":4,"productType":1,"strNamePack":"Dread","strDescription":"Two fighters",)"
             R"("strSale":"-50%","strIdIapInStore":"pack.dread","strIdIapBoughtFake":"fake.5.99",)"
             R"("strLocalPriceOnlineReal":"$2.99","strLocalPriceOnlineFake":"$5.99","strPriceOffReal":"2.99$",)"
             R"("strPriceOffFake":"5.99$","listRewardIap":[{"rewardType":2,"valueReward":29,)"
             R"("valueBonus":0},{"rewardType":0,"valueReward":1000,"valueBonus":200}],)"
             R"("isBought":true}]})"),
        Make("DailyRewardData", samples::Daily(),
             R"({"listDay":[{"idDay":1,"reward":{"typeReward":0,"valueReward":500},"rewardState":2},)"
             R"({"idDay":2,"reward":{"typeReward":1,"valueReward":5},"rewardState":0}],)"
             R"("dayCurrent":1,"dayLast":"2024-03-05T08:00:00.0000000+07:00"})"),
        Make("DataQuestAchievement", samples::Quests(),
             R"({"listQuestAchievementElement":[{"questAchievementEnum":14,"missionState":1,)"
             R"("strContent":"ACHIE_SPEND_GOLD","targetMission":10000.0,"numberMissionComplete":25000.5,)"
             R"("numberRewardReceived":1.0,"listReward":[{"rewardType":1,"valueReward":20.0},)"
             R"({"rewardType":0,"valueReward":0.5}]}]})"),
    };
}

// GoogleTest creates a new fixture for each test, so the harness is set up before a body runs and
// torn down after it.
class RecordJson : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
};

// Guards the format that existing saves depend on. When it fails after a deliberate change to a
// record, the literal may be updated only if texts in the old form no longer need to be read.
TEST_F(RecordJson, EveryRecordIsWrittenInItsExactSavedForm) {
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // EXPECT rather than ASSERT lets the loop go on, so one run reports every kind that
        // differs.
        EXPECT_EQ(c.written, c.expected);
    }
}

// Uses the writer's own output as input, so it checks that reader and writer agree with each
// other; the exact form is left to the test above.
TEST_F(RecordJson, EveryRecordRoundTripsFilledAndDefault) {
    // Opened before Cases() runs, so messages from building, writing and reading the records are
    // all caught.
    enginetest::LogCapture log;
    for (const auto& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Catches a field that is written but not read. If the reader dropped id from {"id":27},
        // the second text would carry the default id instead of 27. This works only for fields
        // whose sample value differs from the default.
        EXPECT_EQ(c.rewrite(c.written), c.written);
        // Compares with the stored default text, not with a newly built record, so a default that
        // holds the current time can't make the test flicker.
        EXPECT_EQ(c.rewrite(c.writtenDefault), c.writtenDefault);
    }
    // A reader that complains but still returns the right values fails here. The captured lines
    // are printed with the failure.
    EXPECT_TRUE(log.lines().empty()) << log.All();
}

}  // namespace
