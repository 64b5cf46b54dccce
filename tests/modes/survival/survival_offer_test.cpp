/*
 * Steers the random generator to check which buffs the end-of-round offer holds. The helper
 * SeedFirstDraws searches for a seed whose first draws fall in given ranges, and the offer made
 * straight after it must follow from those draws. The survival record is loaded from its asset,
 * while the player's state is reached through the hub, so SetUp has to put the hub in
 * ObjectPooling::THIS before an offer is made. The last tests empty the record's lists and expect
 * a usable answer plus a logged error.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "core/hub/HubAsset.h"
#include "core/records/SurvivalData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "tests/support/EngineHarness.h"

namespace {

// The shipped buff records, one per kind, on a bare hub whose player record says whether
// the player owns the fury.
class SurvivalOfferTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{5};
    ObjectPooling* hub = nullptr;
    SurvivalData data = HubAsset::Load<SurvivalData>("data/SurvivalData");

    void SetUp() override {
        harness.BuildScene("Survival", [this] {
            engine::GameObject* object = engine::GameObject::Create("Hub");
            object->SetActive(false);
            hub = object->AddComponent<ObjectPooling>();
            ObjectPooling::THIS = hub;
        });
        ASSERT_EQ(data.listItemSkill.size(), 13u);
    }

    // A draw in [0, 100) between low and high, both included.
    struct Draw {
        int low;
        int high;
    };
    static Draw Exactly(int value) { return {value, value}; }

    // Seeds the generator so that its first draws in [0, 100) are these, in order.
    static void SeedFirstDraws(const std::vector<Draw>& draws) {
        // A plain search: one exact draw matches about 1 seed in 100, two draws in a five-value
        // range about 1 in 400, and two exact draws about 1 in 10,000, far below the limit.
        for (uint32_t seed = 1; seed < 10'000'000; ++seed) {
            engine::Random::InitState(seed);
            bool match = true;
            for (const Draw& draw : draws) {
                const int value = engine::Random::Range(0, 100);
                match = match && value >= draw.low && value <= draw.high;
            }
            if (match) {
                // Testing the seed used up its draws, so it is set again; otherwise the offer
                // would start from the draws after them.
                engine::Random::InitState(seed);
                return;
            }
        }
        // FAIL leaves only this helper, so the calling test carries on with the last seed tried.
        FAIL() << "no seed gives these draws";
    }
};

TEST_F(SurvivalOfferTest, TheFirstRollPicksTheBuffAndTheSecondItsSize) {
    using enum EnumItemSkill;
    const Draw small{0, 74};
    const Draw huge{75, 99};
    struct Row {
        int roll;
        std::optional<Draw> size;  // no second roll for the fury slot
        EnumItemSkill kind;
    };
    // Both ends of each kind's span are tried: first rolls of 0 and 19 give power, and 20 is
    // already vitality. The last rows pin the size limit: after a roll of 19, a size roll of 74
    // gives SmallPower and 75 gives HugePower.
    const Row rows[] = {
        {0, small, SmallPower},
        {19, huge, HugePower},
        {20, small, SmallVitality},
        {39, huge, HugeVitality},
        {40, small, SmallBrutality},
        {54, huge, HugeBrutality},
        {55, small, SmallEnergy},
        {69, huge, HugeEnergy},
        {70, small, SmallRecovery},
        {84, huge, HugeRecovery},
        {85, small, SmallLifeSteal},
        {94, huge, HugeLifeSteal},
        {94, small, SmallLifeSteal},
        {95, {}, TheFury},
        {99, {}, TheFury},
        {19, Exactly(74), SmallPower},
        {19, Exactly(75), HugePower},
        {94, Exactly(74), SmallLifeSteal},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("roll " + std::to_string(row.roll) + ", size roll " +
                     (row.size ? std::to_string(row.size->low) + " to " + std::to_string(row.size->high) : "none"));
        std::vector<Draw> draws{Exactly(row.roll)};
        if (row.size) draws.push_back(*row.size);
        SeedFirstDraws(draws);
        const std::vector<ItemSkill>& offer = data.GetListItemEndRound();
        // Only slot 0 is compared with the row, because the seed does not fix the draws behind the
        // other two.
        ASSERT_EQ(offer.size(), 3u);
        EXPECT_EQ(offer[0].enumItemSkill, row.kind);
        // The asset's own record of the kind, with its term and icon.
        EXPECT_EQ(offer[0].descriptionSkill, data.GetItemWithID(row.kind)->descriptionSkill);
        // The offer is the record's own list, not a copy, so the next offer changes what an
        // earlier reference shows.
        EXPECT_EQ(&offer, &data.listGetItemSkill);
    }
}

TEST_F(SurvivalOfferTest, TheFuryComesAtMostOnceAndNeverToAPlayerWhoHasIt) {
    using enum EnumItemSkill;
    const Draw furySlot{95, 99};
    // Copies the kinds out, since the list behind the reference is reused by the next offer.
    const auto firstTwo = [this] {
        const std::vector<ItemSkill>& offer = data.GetListItemEndRound();
        return std::vector<EnumItemSkill>{offer[0].enumItemSkill, offer[1].enumItemSkill};
    };
    SeedFirstDraws({furySlot, furySlot});
    EXPECT_EQ(firstTwo(), (std::vector<EnumItemSkill>{TheFury, SmallPower}));
    // The next offer may hold the fury again.
    SeedFirstDraws({furySlot, furySlot});
    EXPECT_EQ(firstTwo(), (std::vector<EnumItemSkill>{TheFury, SmallPower}));

    hub->UserEmpty.valueNumberTheFury = 1;
    SeedFirstDraws({furySlot, furySlot});
    // Each refused fury becomes SmallPower without a size roll. Had one been spent, the second
    // draw of 95 to 99 would have made the first slot huge.
    EXPECT_EQ(firstTwo(), (std::vector<EnumItemSkill>{SmallPower, SmallPower}));
}

TEST_F(SurvivalOfferTest, AKindWithoutARecordIsStillOfferedAndLogged) {
    enginetest::LogCapture log;
    data.listItemSkill.clear();
    SeedFirstDraws({Exactly(95)});
    const std::vector<ItemSkill>& offer = data.GetListItemEndRound();
    ASSERT_EQ(offer.size(), 3u);
    EXPECT_EQ(offer[0].enumItemSkill, EnumItemSkill::TheFury);
    EXPECT_TRUE(offer[0].descriptionSkill.empty());
    // The lookup gives null for a kind without a record, so callers must test it, while the offer
    // above still carries the kind.
    EXPECT_EQ(data.GetItemWithID(EnumItemSkill::TheFury), nullptr);
    EXPECT_TRUE(log.Contains("error: Survival: no buff record of kind 12")) << log.All();
}

TEST_F(SurvivalOfferTest, AFighterPoolOfOnlyThePlayersFighterGivesAMirrorRoundWithAnError) {
    enginetest::LogCapture log;
    hub->UserEmpty.characterIdSurvival = static_cast<CharacterID>(12);
    // With 12 as both the player's fighter and the whole pool there is no other opponent to pick,
    // and the call must still return one.
    data.listRdCharacter = {12};
    EXPECT_EQ(data.GetIdCharacterWithRound(5), 12);
    EXPECT_TRUE(log.Contains("error: Survival: the fighter pool holds only the player's fighter")) << log.All();
}

}  // namespace
