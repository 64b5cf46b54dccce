#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/tuning/DataCharacter.h"
#include "engine/core/Assets.h"
#include "engine/json/Json.h"
#include "fight/EffectEnum.h"
#include "tests/support/EngineHarness.h"

namespace {

using enginetest::EngineHarness;
using enginetest::LogCapture;

constexpr int kLastRosterId = 92;
constexpr int kFirstCustomId = 189;
constexpr int kLastCustomId = 198;
constexpr float kDashDistance = 7.5f;

// The shipped tuning asset, read once per test through the game's own loader.
class ShippedDataCharacter : public ::testing::Test {
protected:
    void SetUp() override {
        LogCapture log;
        auto loaded = DataCharacter::Load();
        ASSERT_TRUE(loaded) << loaded.error();
        // A warning means a field of the wrong type, which the game would run with as 0.
        ASSERT_TRUE(log.lines().empty()) << log.All();
        data = std::move(loaded.value());
    }

    EngineHarness harness;
    DataCharacter data;
};

TEST_F(ShippedDataCharacter, EveryKeyOfTheFileIsAFieldOfTheRecords) {
    // A misspelt key would be skipped silently and its field left at 0; writing the loaded
    // records back must give the file's content exactly.
    const auto text = engine::Assets::LoadText(DataCharacter::kAssetPath);
    ASSERT_TRUE(text);
    const auto file = engine::Json::Parse(*text);
    const auto written = engine::Json::Parse(engine::Json::Write(data));
    ASSERT_TRUE(file && written);
    EXPECT_TRUE(file.value() == written.value());
}

TEST_F(ShippedDataCharacter, HoldsOneStatsRecordForEveryRosterAndCustomId) {
    std::multiset<int> roster, custom;
    for (const auto& record : data.listDataPrivate) roster.insert(static_cast<int>(record.name));
    for (const auto& record : data.listDataCustom) custom.insert(static_cast<int>(record.name));
    for (int id = 0; id <= kLastRosterId; ++id) EXPECT_EQ(roster.count(id), 1u) << id;
    for (int id = kFirstCustomId; id <= kLastCustomId; ++id) EXPECT_EQ(custom.count(id), 1u) << id;
    EXPECT_EQ(roster.size(), static_cast<size_t>(kLastRosterId + 1));
    EXPECT_EQ(custom.size(), static_cast<size_t>(kLastCustomId - kFirstCustomId + 1));
    for (int id : {0, 1, 2, 12, 92, 189, 198}) EXPECT_TRUE(data.GetPrivateData(id)) << id;
}

TEST_F(ShippedDataCharacter, StatsRecordsArePlayable) {
    const CharacterGeneralData& general = data.dataGeneral;
    std::set<std::string> names;
    for (int id = 0; id <= kLastCustomId; ++id) {
        const auto record = data.GetPrivateData(id);
        if (!record) continue;
        SCOPED_TRACE("id " + std::to_string(id));
        const bool custom = id >= kFirstCustomId;
        // The custom hero's place (1) and the classes show the player's own hero name.
        if (custom || id == 1) {
            EXPECT_EQ(record->strName, "");
        } else {
            EXPECT_FALSE(record->strName.empty());
            EXPECT_TRUE(names.insert(record->strName).second) << record->strName;
            EXPECT_FALSE(record->assetReferenceIdle.empty());
        }
        EXPECT_GT(record->atk, 0);
        EXPECT_GT(record->maxHp, 0);
        EXPECT_GE(record->crit, 0);
        EXPECT_LE(record->crit, 100);
        // Every action must be affordable on a full bar, a run of five shots included.
        EXPECT_GE(record->maxPower, general.consumerMpUltimate);
        EXPECT_GE(record->maxPower, general.consumerMpAnotherSkill);
        EXPECT_GE(record->maxPower, general.consumerMpShoot * 5);
        // The pool fills a fighter's effects by this list; a kit finds nothing it is missing.
        if (id >= 2) {
            EXPECT_FALSE(record->listTagEffect.empty());
        }
        for (EffectEnum effect : record->listTagEffect) {
            EXPECT_FALSE(engine::EnumNames<EffectEnum>::Name(effect).empty()) << static_cast<int>(effect);
        }
    }
}

TEST_F(ShippedDataCharacter, SharedTuningFitsTheArena) {
    const CharacterGeneralData& general = data.dataGeneral;
    ASSERT_GE(general.listDmgVariable.size(), 8u);
    for (float percent : general.listDmgVariable) EXPECT_GT(percent, 0);
    EXPECT_LT(general.leftBound, general.rightBound);
    EXPECT_LT(general.bottomBound, general.topBound);
    EXPECT_GT(general.rightBound - general.leftBound, kDashDistance);
    for (float value :
         {general.speedMove, general.speedRotate, general.speedKnockBack, general.speedPushBack, general.maxRangeCombo,
          general.timeMoveInCombo, general.timeFreezeeKnockBack, general.timeFreezeeLock, general.consumerMpShoot,
          general.consumerMpUltimate, general.consumerMpAnotherSkill, general.consumerMpDash}) {
        EXPECT_GT(value, 0);
    }
    EXPECT_FLOAT_EQ(general.timeFreezeeLock, 0.8f);
    // The first-run tutorial's bar holds 400 and teaches both skills; the ultimate costs most.
    EXPECT_LE(general.consumerMpUltimate, 400);
    EXPECT_LT(general.consumerMpAnotherSkill, general.consumerMpUltimate);
    EXPECT_LT(general.consumerMpDash, general.consumerMpAnotherSkill);
    EXPECT_LT(general.consumerMpShoot, general.consumerMpDash);
}

TEST_F(ShippedDataCharacter, EveryDifficultyHasOneTuningWithinTheArena) {
    const float width = data.dataGeneral.rightBound - data.dataGeneral.leftBound;
    for (int mode = 0; mode <= static_cast<int>(ModeNpc::Real); ++mode) {
        SCOPED_TRACE("mode " + std::to_string(mode));
        int count = 0;
        for (const auto& param : data.listDataModeNpc) count += static_cast<int>(param.modeNpc) == mode;
        EXPECT_EQ(count, 1);
        const ParamForModeNpc* param = data.GetParamModeNpc(static_cast<ModeNpc>(mode));
        ASSERT_NE(param, nullptr);
        // In range is where a combo lunge reaches; close lies inside it, so a walk that stops
        // at close range leaves the opponent in range.
        EXPECT_GE(param->rangeAttack, data.dataGeneral.maxRangeCombo);
        EXPECT_LT(param->rangeDangerComboAtk, param->rangeAttack);
        EXPECT_LT(param->rangeAttack, width);
        for (float value :
             {param->maxTimeMoveFollow, param->maxTimeMoveDodge, param->maxTimeMoveFarAway, param->maxTimeThinking,
              param->maxTimePowerUp, param->rangeDangerShoot, param->rangeDangerSkill, param->rangeDangerComboAtk}) {
            EXPECT_GT(value, 0);
        }
    }
}

bool PassesWithoutTest(NPCState state) {
    switch (state) {
        case NPCState::None:
        case NPCState::Thinking:
        case NPCState::MoveFollow:
        case NPCState::MoveDodge:
        case NPCState::AttackCombo:
        case NPCState::Def:
        case NPCState::MoveFarAway:
            return true;
        default:
            return false;
    }
}

TEST_F(ShippedDataCharacter, EveryDecisionRowCoversEveryRollWithValidStates) {
    for (const auto& param : data.listDataModeNpc) {
        const auto& rows = param.decisionData.listMakeDecision;
        ASSERT_EQ(rows.size(), static_cast<size_t>(DecisionData::kRowCount));
        for (size_t r = 0; r < rows.size(); ++r) {
            SCOPED_TRACE("mode " + std::to_string(static_cast<int>(param.modeNpc)) + " row " + std::to_string(r));
            const MakeDecision& row = rows[r];
            EXPECT_FALSE(row.Description.empty());
            // Bands follow each other in list order from 0 to 100, without gaps or overlaps.
            float next = 0;
            bool drawAlwaysEnds = false;
            for (const ConditionDecision& band : row.listCondition) {
                EXPECT_FALSE(engine::EnumNames<NPCState>::Name(band.npcState).empty())
                    << static_cast<int>(band.npcState);
                EXPECT_FLOAT_EQ(band.minPercent, next);
                EXPECT_LT(band.minPercent, band.maxPercent);
                EXPECT_FLOAT_EQ(band.percent, band.maxPercent - band.minPercent);
                next = band.maxPercent;
                drawAlwaysEnds = drawAlwaysEnds || PassesWithoutTest(band.npcState);
            }
            EXPECT_FLOAT_EQ(next, 100);
            for (int roll = 0; roll < 100; ++roll) EXPECT_NE(row.FindCondition(roll), nullptr) << roll;
            // A redraw ends only on a state that needs no energy or condition.
            EXPECT_TRUE(drawAlwaysEnds);
        }
    }
}

}  // namespace
