/*
 * Checks how DataCharacter finds records, using records built in memory, with no asset or engine
 * set-up. GetPrivateData picks a list by the band an id falls in and hands back a copy, or an
 * empty optional. GetParamModeNpc instead returns a pointer into the asset's own list, or null.
 */
#include <gtest/gtest.h>

#include "core/tuning/DataCharacter.h"
#include "fight/EffectEnum.h"

namespace {

// The atk value marks which record a lookup found, so the fixture gives every record a different
// one. The other fields are the same or derived from the id, which lets the copy test predict
// them: id 12 gives "Fighter 12" and "Idle/12".
CharacterPrivateData Stats(int id, float atk, std::vector<EffectEnum> effects = {}) {
    CharacterPrivateData record;
    record.name = static_cast<CharacterID>(id);
    record.strName = "Fighter " + std::to_string(id);
    record.assetReferenceIdle = "Idle/" + std::to_string(id);
    record.atk = atk;
    record.maxHp = 3000;
    record.maxPower = 1000;
    record.crit = 7;
    record.listTagEffect = std::move(effects);
    return record;
}

ParamForModeNpc Param(ModeNpc mode, float rangeAttack) {
    ParamForModeNpc param;
    param.modeNpc = mode;
    param.rangeAttack = rangeAttack;
    return param;
}

// Each list also holds records whose ids belong to the other bands, which the lookups
// must never reach: the band alone routes an id to a list.
DataCharacter Fixture() {
    DataCharacter data;
    // Id 12 appears twice here and once in the custom list; only the first, with atk 120, may be
    // found.
    data.listDataPrivate = {Stats(0, 10),    Stats(1, 11),   Stats(12, 120, {EffectEnum::Pemmo10_Skill2}),
                            Stats(12, 999),  Stats(188, 88), Stats(190, 1900),
                            Stats(199, 1990)};
    data.listDataCustom = {Stats(12, 555), Stats(189, 189), Stats(198, 198), Stats(199, 1991)};
    return data;
}

TEST(DataCharacterGetPrivateData, RoutesEachIdBandToItsList) {
    const DataCharacter data = Fixture();
    struct Case {
        int id;
        std::optional<float> atk;  // empty: no record expected
    };
    // 188 and 189 sit on either side of the border between the lists, and 198 is the last custom
    // id. 190 has a record only in the wrong list, so it finds nothing; 199 is in both lists but
    // belongs to neither band. 50 lies in the roster band without a record.
    for (const Case& c : {Case{0, 10.f}, Case{1, 11.f}, Case{12, 120.f}, Case{188, 88.f}, Case{189, 189.f},
                          Case{198, 198.f}, Case{190, std::nullopt}, Case{199, std::nullopt}, Case{250, std::nullopt},
                          Case{-3, std::nullopt}, Case{50, std::nullopt}}) {
        SCOPED_TRACE("id " + std::to_string(c.id));
        const auto copy = data.GetPrivateData(c.id);
        // Stops the test on a mismatch, so that the expected atk is dereferenced below only when
        // it is set.
        ASSERT_EQ(copy.has_value(), c.atk.has_value());
        if (copy) {
            EXPECT_EQ(static_cast<int>(copy->name), c.id);
            EXPECT_FLOAT_EQ(copy->atk, *c.atk);
        }
    }
}

TEST(DataCharacterGetPrivateData, CopiesEveryFieldAndNeverHandsOutTheRecord) {
    DataCharacter data = Fixture();
    auto first = data.GetPrivateData(12);
    auto second = data.GetPrivateData(12);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->strName, "Fighter 12");
    EXPECT_EQ(first->assetReferenceIdle, "Idle/12");
    EXPECT_FLOAT_EQ(first->maxHp, 3000);
    EXPECT_FLOAT_EQ(first->maxPower, 1000);
    EXPECT_FLOAT_EQ(first->crit, 7);
    EXPECT_EQ(first->listTagEffect, std::vector<EffectEnum>{EffectEnum::Pemmo10_Skill2});

    // Changing one copy, its effect list included, must affect neither the other copy nor the
    // asset.
    first->atk += 50;
    first->maxHp = 1;
    first->listTagEffect.push_back(EffectEnum::HitAtkFx);
    EXPECT_FLOAT_EQ(second->atk, 120);
    EXPECT_EQ(second->listTagEffect.size(), 1u);
    // Index 2 is the fixture's first record with id 12, the one both copies came from.
    const CharacterPrivateData& asset = data.listDataPrivate[2];
    EXPECT_FLOAT_EQ(asset.atk, 120);
    EXPECT_FLOAT_EQ(asset.maxHp, 3000);
    EXPECT_EQ(asset.listTagEffect, std::vector<EffectEnum>{EffectEnum::Pemmo10_Skill2});

    // A later lookup still sees the asset's values.
    EXPECT_FLOAT_EQ(data.GetPrivateData(12)->atk, 120);
}

TEST(DataCharacterGetParamModeNpc, GivesTheFirstRecordOfTheModeItselfOrNull) {
    DataCharacter data;
    data.listDataModeNpc = {Param(ModeNpc::Easy, 1), Param(ModeNpc::Hard, 2), Param(ModeNpc::Hard, 3)};
    const ParamForModeNpc* hard = data.GetParamModeNpc(ModeNpc::Hard);
    ASSERT_NE(hard, nullptr);
    // Comparing addresses proves that no copy is made, so the pointer holds only as long as the
    // list is not reallocated.
    EXPECT_EQ(hard, &data.listDataModeNpc[1]);
    EXPECT_FLOAT_EQ(hard->rangeAttack, 2);
    EXPECT_EQ(data.GetParamModeNpc(ModeNpc::Easy), &data.listDataModeNpc[0]);
    EXPECT_EQ(data.GetParamModeNpc(ModeNpc::Real), nullptr);
    EXPECT_EQ(DataCharacter{}.GetParamModeNpc(ModeNpc::Easy), nullptr);
}

}  // namespace
