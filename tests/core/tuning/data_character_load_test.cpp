/*
 * Feeds hand-written JSON through DataCharacter::Load and checks the values read, the success or
 * failure reported and the lines logged. Every test sets up an EngineHarness and then a temporary
 * asset folder, and calls Load last, because Load takes no path and finds data/DataCharacter
 * through the asset folder. Where log lines matter, a LogCapture starts after the file is written
 * and right before the load.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/tuning/DataCharacter.h"
#include "tests/support/EngineHarness.h"
#include "tests/support/TempFolder.h"

namespace {

using enginetest::EngineHarness;
using enginetest::LogCapture;

TEST(DataCharacterLoad, ReadsTheAssetFromTheDataFolder) {
    EngineHarness harness;
    enginetest::TempAssets folder;
    folder.WriteJson("data/DataCharacter", R"({
        "dataGeneral": {"leftBound": -4.5, "listDmgVariable": [1, 2, 3, 4, 5, 6, 7, 8.5]},
        "listDataPrivate": [{"name": 12, "strName": "Pemmo", "atk": 120.0, "listTagEffect": [33, 34]}],
        "listDataCustom": [{"name": 190, "maxHp": 4000.0}],
        "listDataModeNpc": [{"modeNpc": 3, "rangeAttack": 2.5, "decisionData": {"listMakeDecision": [
            {"Description": "row", "listCondition": [{"npcState": -1, "minPercent": 0, "maxPercent": 100}]}]}}]
    })");
    const auto loaded = DataCharacter::Load();
    ASSERT_TRUE(loaded) << loaded.error();
    const DataCharacter& data = loaded.value();
    EXPECT_FLOAT_EQ(data.dataGeneral.leftBound, -4.5f);
    EXPECT_EQ(data.dataGeneral.listDmgVariable.size(), 8u);
    // The last entry is the only fraction in the list, so a lost entry or a cut to whole numbers
    // would show here.
    EXPECT_FLOAT_EQ(data.dataGeneral.listDmgVariable[7], 8.5f);
    ASSERT_TRUE(data.GetPrivateData(12));
    EXPECT_EQ(data.GetPrivateData(12)->strName, "Pemmo");
    EXPECT_EQ(data.GetPrivateData(12)->listTagEffect,
              (std::vector<EffectEnum>{static_cast<EffectEnum>(33), static_cast<EffectEnum>(34)}));
    // Id 12 came from listDataPrivate and 190 comes from listDataCustom; the same lookup serves
    // both lists.
    EXPECT_FLOAT_EQ(data.GetPrivateData(190)->maxHp, 4000);
    const ParamForModeNpc* extreme = data.GetParamModeNpc(ModeNpc::Extreme);
    ASSERT_NE(extreme, nullptr);
    ASSERT_EQ(extreme->decisionData.listMakeDecision.size(), 1u);
    // Enums are stored in the asset as numbers: mode 3 is Extreme, and state -1 must come back as
    // None.
    EXPECT_EQ(extreme->decisionData.listMakeDecision[0].listCondition[0].npcState, NPCState::None);
}

TEST(DataCharacterLoad, MissingOrMalformedAssetFailsWithALoggedError) {
    struct Case {
        const char* label;
        const char* text;  // null: no file at all
    };
    for (const Case& c : {Case{"missing", nullptr}, Case{"not JSON", "{\"dataGeneral\": {"},
                          Case{"not an object", "[1, 2, 3]"}, Case{"empty", ""}}) {
        SCOPED_TRACE(c.label);
        EngineHarness harness;
        enginetest::TempAssets folder;
        // The pointer is tested, not the length: null leaves the file out, while "" still writes
        // an empty one.
        if (c.text) folder.WriteJson("data/DataCharacter", c.text);
        LogCapture log;
        const auto loaded = DataCharacter::Load();
        EXPECT_FALSE(loaded);
        EXPECT_TRUE(log.Contains("DataCharacter")) << log.All();
        // A failed load still has a value to read, and its fighter list must be empty.
        EXPECT_TRUE(loaded.value().listDataPrivate.empty());
    }
}

// The kits' skills read the entries 5 (normal shot), 6 (ultimate) and 7 (other skill).
TEST(DataCharacterLoad, ADamageListWithoutTheSkillsEntriesIsALoggedErrorNamingEachMissingIndex) {
    struct Case {
        const char* list;
        // The indexes out of 5, 6 and 7 that the list is too short to hold: six entries fill 0 to
        // 5, so 6 and 7 are missing.
        std::vector<int> missing;
    };
    const Case cases[] = {
        {"[1, 2, 3, 4, 5, 6, 7, 8]", {}},
        {"[1, 2, 3, 4, 5, 6, 7, 8, 9]", {}},
        {"[1, 2, 3, 4, 5, 6, 7]", {7}},
        {"[1, 2, 3, 4, 5, 6]", {6, 7}},
        {"[]", {5, 6, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        EngineHarness harness;
        enginetest::TempAssets folder;
        folder.WriteJson("data/DataCharacter", std::string(R"({"dataGeneral": {"listDmgVariable": )") + c.list +
                                                   R"(}, "listDataPrivate": [{"name": 12, "atk": 120.0}]})");
        LogCapture log;
        const auto loaded = DataCharacter::Load();
        ASSERT_TRUE(loaded) << "the fighters still load";
        EXPECT_TRUE(loaded.value().GetPrivateData(12));
        for (int index : {5, 6, 7}) {
            const bool missing = std::find(c.missing.begin(), c.missing.end(), index) != c.missing.end();
            // The comma closes the number, so index 5 cannot match a longer one such as 50. The
            // count is exact: an error logged twice fails, and so does one for an entry that is
            // present.
            EXPECT_EQ(log.Count("none at index " + std::to_string(index) + ","), missing ? 1u : 0u)
                << index << ": " << log.All();
        }
        if (!c.missing.empty()) {
            EXPECT_TRUE(log.Contains("listDmgVariable")) << log.All();
        }
    }
}

TEST(DataCharacterLoad, AFieldOfTheWrongTypeKeepsItsDefaultAndTheRest) {
    EngineHarness harness;
    enginetest::TempAssets folder;
    // Two fields have the wrong type, a string for a number and a number for a list, with a valid
    // rightBound between them that must survive.
    folder.WriteJson("data/DataCharacter",
                     R"({"dataGeneral": {"speedMove": "fast", "rightBound": 9.0}, "listDataPrivate": 7})");
    LogCapture log;
    const auto loaded = DataCharacter::Load();
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_FLOAT_EQ(loaded.value().dataGeneral.speedMove, 0);
    EXPECT_FLOAT_EQ(loaded.value().dataGeneral.rightBound, 9);
    EXPECT_TRUE(loaded.value().listDataPrivate.empty());
    EXPECT_TRUE(log.Contains("speedMove")) << log.All();
    EXPECT_TRUE(log.Contains("listDataPrivate")) << log.All();
}

}  // namespace
