#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "roster/26_51/Belloc41.h"
#include "roster/26_51/Marlo38.h"
#include "roster/26_51/Tesken40.h"
#include "tests/roster/KitStepsFixture.h"

// Kit 40's other skill, which shows the ultimate's plain hit effect and leaves its shot
// standing; the ultimate hit effects of kits 38 and 40 turned from the ultimate's emitter;
// kit 41's ultimate at half damage on roster 42's template; kit 41's teleport strike in
// both skills.

namespace {

constexpr int kMarlo38 = 52;
constexpr int kTesken40 = 54;
constexpr int kBelloc41 = 55;
constexpr int kBelloc42 = 56;

class TeskenBellocStepsTest : public KitStepsTest {
protected:
    static constexpr float kOpponentX = 4;  // within every box's reach once a teleport lands
};

// The ultimate's plain hits and the other skill's hit show the same effect, the ultimate's;
// the other skill's own first effect is never taken. The other skill's shot stands where the
// fighter last saw the opponent, with no speed and its rotation 0, at half the other-skill
// damage aimed at the other side; the markers are away while it fires and back at its end.
TEST_P(TeskenBellocStepsTest, Kit40SharesTheUltimatesHitEffectAndLeavesItsShotStanding) {
    ASSERT_NE(SpawnFight(PlayerSide(), kTesken40, kFighterX, kOpponentX), nullptr);
    ASSERT_TRUE((IsKit<Player40Tesken, Npc40Tesken>()));
    fighter->isSamePlayer = true;
    fighter->arrow->SetActive(true);
    Release("Ultimate");
    ASSERT_TRUE(StepToState("Idle", 300));
    EXPECT_EQ(TakenKeys(), (std::vector<std::string>{"Tesken40_Skill2Effect1", "Tesken40_Skill2Effect1",
                                                     "Tesken40_Skill2Effect1", "Tesken40_Skill2Effect2"}));

    takes.clear();
    opponent->hits.clear();
    engine::Vector3 seenAt{};
    bool arrowAtShot = true;
    onService = [&](const std::string& what) {
        if (what != "take:Tesken40_Skill3Effect2") return;
        seenAt = fighter->savePosTarget;
        arrowAtShot = fighter->arrow->activeSelf();
    };
    Release("AnotherSkill");
    ASSERT_TRUE(StepToState("Idle", 300));
    EXPECT_EQ(TakenKeys(), (std::vector<std::string>{"BlinkEffect", "Tesken40_Skill2Effect1", "BlinkEffect",
                                                     "Tesken40_Skill3Effect2"}));
    ASSERT_EQ(opponent->hits.size(), 1u);
    EXPECT_FLOAT_EQ(opponent->hits[0].dmg, kOtherSkillPercent * 0.5f);
    EXPECT_FALSE(arrowAtShot) << "the arrow goes before the shot";
    EXPECT_TRUE(fighter->arrow->activeSelf()) << "and comes back at the skill's end";

    const engine::GameObject* copy = LastTake("Tesken40_Skill3Effect2")->copy;
    auto* shot = copy->GetComponent<SkillShoot>();
    ASSERT_NE(shot, nullptr);
    EXPECT_LT(engine::Vector3::Distance(copy->transform->position(), seenAt), 1e-5f);
    EXPECT_EQ(shot->rig->velocity, engine::Vector2::zero());
    EXPECT_EQ(copy->transform->eulerAngles().z, 0) << "its turn undone";
    EXPECT_FLOAT_EQ(shot->dmgSkill, kOtherSkillPercent * 0.5f);
    EXPECT_EQ(shot->tagTarget, PlayerSide() ? ObjTag::Enemy : ObjTag::Player);
}

// Kit 38's ultimate hit and kit 40's pushing ultimate hit show their effect exactly where the
// fighter last saw the opponent, turned along the line from the ultimate's emitter to there,
// not from the fighter: the emitter stands above the fighter, level with the opponent.
TEST_P(TeskenBellocStepsTest, UltimateHitEffectsTurnFromTheUltimatesEmitter) {
    struct Case {
        int id;
        const char* key;
    };
    for (const Case& c : {Case{kMarlo38, "Marlo38_Skill2Effect"}, Case{kTesken40, "Tesken40_Skill2Effect2"}}) {
        SCOPED_TRACE(c.id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, kOpponentX), nullptr);
        fighter->trnTuLuc->SetLocalPosition({0.7f, 0.6f, 0});
        engine::Vector3 seenAt{};
        engine::Vector3 emitterAt{};
        onService = [&](const std::string& what) {
            if (what != std::string("take:") + c.key) return;
            seenAt = fighter->savePosTarget;
            emitterAt = fighter->trnTuLuc->position();
        };
        Release("Ultimate");
        ASSERT_TRUE(StepToState("Idle", 300));
        ASSERT_EQ(Taken(c.key), 1);
        const engine::GameObject* effect = LastTake(c.key)->copy;
        EXPECT_EQ(effect->transform->position(), seenAt);
        const engine::Vector3 aim = (seenAt - emitterAt).normalized();
        ASSERT_LT(aim.y, -0.1f) << "an aim that shows which point it is taken from";
        EXPECT_NEAR(effect->transform->eulerAngles().z,
                    engine::Mathf::Repeat(engine::Mathf::Atan2Deg(aim.y, aim.x), 360), 1e-3f);
    }
}

// Roster 41's template sets isBelloc41, roster 42's leaves it clear: the same ultimate, played
// through its clip, deals the whole ultimate damage with each hit on 41 and half of it on 42,
// and nothing else of the two fights differs.
TEST_P(TeskenBellocStepsTest, Roster42sUltimateHitsDealHalfOfRoster41s) {
    struct Case {
        int id;
        bool isBelloc41;
        float damage;
    };
    std::vector<std::vector<std::string>> keys;
    for (const Case& c : {Case{kBelloc41, true, kUltimatePercent}, Case{kBelloc42, false, kUltimatePercent / 2}}) {
        SCOPED_TRACE(c.id);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), c.id, kFighterX, kOpponentX), nullptr);
        ASSERT_TRUE((IsKit<Player41Belloc, Npc41Belloc>()));
        const bool flag = With<Player41Belloc, Npc41Belloc>([](auto& kit) { return kit.isBelloc41; });
        EXPECT_EQ(flag, c.isBelloc41);
        Release("Ultimate");
        ASSERT_TRUE(StepToState("Idle", 300));
        ASSERT_EQ(opponent->hits.size(), 2u);
        for (const FakeOpponent::Hit& hit : opponent->hits) {
            EXPECT_FLOAT_EQ(hit.dmg, c.damage);
            EXPECT_TRUE(hit.isPush);
        }
        keys.push_back(TakenKeys());
    }
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0], keys[1]);
}

// Both skills' clips run kit 41's teleport strike: each lands the fighter 2 short of the
// opponent, which stays frozen while the skill's hits land and is let go when the skill's
// state ends.
TEST_P(TeskenBellocStepsTest, Kit41TeleportsInBothSkillsAndLetsTheOpponentGoAtTheirEnd) {
    struct Case {
        const char* skill;
        size_t hits;
    };
    for (const Case& c : {Case{"Ultimate", 2}, Case{"AnotherSkill", 4}}) {
        SCOPED_TRACE(c.skill);
        Restart();
        ASSERT_NE(SpawnFight(PlayerSide(), kBelloc41, kFighterX, kOpponentX), nullptr);
        std::vector<bool> frozenAtHits;
        onService = [&](const std::string& what) {
            if (what.rfind("take:Belloc_", 0) == 0) frozenAtHits.push_back(opponent->isFreezeeControll);
        };
        Release(c.skill);
        EXPECT_FALSE(opponent->isFreezeeControll) << "the charge exit lets it go";
        ASSERT_TRUE(StepToState("Idle", 300));
        EXPECT_NEAR(engine::Vector3::Distance(fighter->transform->position(), opponent->transform->position()), 2,
                    1e-4f);
        EXPECT_EQ(opponent->hits.size(), c.hits);
        EXPECT_EQ(frozenAtHits, std::vector<bool>(c.hits, true));
        EXPECT_FALSE(opponent->isFreezeeControll) << "let go with the skill's state";
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, TeskenBellocStepsTest, ::testing::Bool(), SideName);

}  // namespace
