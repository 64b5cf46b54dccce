// Every roster fighter, normal forms and transformed forms alike, is made from its
// template on either side and comes through a fight in which it fires its shot, its
// ultimate and its other skill, taking from the effect pool only what the pool is filled
// with for it: the keys its stats record lists and the ones every fight shares.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "engine/input/VirtualInput.h"
#include "tests/roster/KitFixture.h"

namespace {

constexpr int kFirstRosterId = 2;
constexpr int kLastRosterId = 70;  // roster numbers 1 to 51 and their forms

class EveryFighterTest : public KitTest, public ::testing::WithParamInterface<std::tuple<int, bool>> {
protected:
    int Id() const { return std::get<0>(GetParam()); }
    bool PlayerSide() const { return std::get<1>(GetParam()); }

    // The player's thumb on the button, or the computer's request of the same skill, with
    // the energy for it filled; then steps until the fighter is back in its stance.
    void Use(const char* button) {
        SCOPED_TRACE(button);
        auto* player = dynamic_cast<PlayerController*>(fighter);
        fighter->currentMana = player ? player->maxPower : fighter->privateData.maxPower;
        const bool shot = std::string(button) == "Shoot";
        if (PlayerSide()) {
            engine::VirtualInput::Tap(button);
        } else if (shot) {
            fighter->animator->SetTrigger("Shoot");
        } else {
            Request(button);
        }
        EXPECT_TRUE(StepUntil([this] { return State() != "Idle"; }, 10)) << "the skill starts";
        EXPECT_TRUE(StepUntil([this] { return State() == "Idle" && !fighter->isUsingSkill; }, 1200))
            << "the fighter comes back to its stance, in " << State();
    }

    // What the pool holds for the fighter in a fight: its stats record's keys and the
    // shared ones.
    std::set<std::string> PooledFor(int id) const {
        std::set<std::string> keys;
        for (EffectEnum member : hub->effectPoolTable.listEffectForAll) keys.insert(Name(member));
        const std::optional<CharacterPrivateData> stats = hub->dataCharacter.GetPrivateData(id);
        EXPECT_TRUE(stats) << "fighter " << id << " has a stats record";
        if (stats) {
            for (EffectEnum member : stats->listTagEffect) keys.insert(Name(member));
        }
        return keys;
    }
    static std::string Name(EffectEnum member) { return std::string(engine::EnumNames<EffectEnum>::Name(member)); }
};

TEST_P(EveryFighterTest, FiresEverySkillAndTakesOnlyTheEffectsPooledForIt) {
    SpawnFight(PlayerSide(), Id(), -2, 2);
    ASSERT_NE(fighter, nullptr);
    EXPECT_EQ(static_cast<int>(fighter->CharacterID), Id());
    ASSERT_NE(KitRegistry::Find(Id()), nullptr) << "the fighter carries a kit";
    engine::Ref<BaseController> alive(fighter);
    // Both settled in their stance: the computer's turns to face its opponent.
    StepSeconds(1);

    for (const char* button : {"Shoot", "Ultimate", "AnotherSkill"}) Use(button);
    StepSeconds(3);  // what is still flying lands or fades

    ASSERT_TRUE(alive) << "the fighter is still there";
    EXPECT_FALSE(fighter->isDead);
    EXPECT_EQ(State(), "Idle");
    for (SkillKind kind : {SkillKind::Shot, SkillKind::Ultimate, SkillKind::OtherSkill}) {
        EXPECT_GE(fighter->skillTally.Of(kind).fired, 1) << "skill " << static_cast<int>(kind);
    }
    const std::set<std::string> pooled = PooledFor(Id());
    for (const std::string& key : TakenKeys()) {
        EXPECT_TRUE(pooled.count(key)) << key << " is taken but its stats record does not list it";
    }
}

std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, bool>>& info) {
    return "Id" + std::to_string(std::get<0>(info.param)) + (std::get<1>(info.param) ? "Player" : "Npc");
}

INSTANTIATE_TEST_SUITE_P(Roster, EveryFighterTest,
                         ::testing::Combine(::testing::Range(kFirstRosterId, kLastRosterId + 1), ::testing::Bool()),
                         CaseName);
// Roster numbers 52 to 57 and their forms.
INSTANTIATE_TEST_SUITE_P(Roster52To57, EveryFighterTest,
                         ::testing::Combine(::testing::Range(71, 83), ::testing::Bool()), CaseName);

// Roster numbers 58 to 62 and their forms.
INSTANTIATE_TEST_SUITE_P(Roster58To62, EveryFighterTest,
                         ::testing::Combine(::testing::Range(83, 93), ::testing::Bool()), CaseName);

// The custom classes Warriors, Pivate and SuperHero, each on its normal and its form id.
INSTANTIATE_TEST_SUITE_P(CustomPivateSuperHeroWarriors, EveryFighterTest,
                         ::testing::Combine(::testing::Values(189, 190, 193, 194, 195, 196), ::testing::Bool()),
                         CaseName);

// The custom hero classes Ninja and God, normal and form.
INSTANTIATE_TEST_SUITE_P(CustomNinjaGod, EveryFighterTest,
                         ::testing::Combine(::testing::Values(191, 192, 197, 198), ::testing::Bool()), CaseName);

}  // namespace
