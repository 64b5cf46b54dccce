#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/RoutineScheduler.h"
#include "fight/EffectPool.h"
#include "roster/26_51/Harvok45.h"
#include "tests/roster/KitStepsFixture.h"

// Kit 45's own steps, played through the fighter's state machine and clips on both sides:
// the ultimate's two shots of one key, and the other skill's teleport with its one pushing hit.

namespace {

class Harvok45Test : public KitStepsTest {
protected:
    static constexpr int kId = 61;
    static constexpr float kOpponentX = 6;

    // The fighter and its opponent, both settled in their stance.
    void Spawn() {
        ASSERT_NE(SpawnFight(PlayerSide(), kId, kFighterX, kOpponentX), nullptr);
        ASSERT_TRUE((IsKit<Player45Harvok, Npc45Harvok>()));
        StepSeconds(1);
    }
    static float AngleOf(engine::Vector3 from, engine::Vector3 to) {
        const engine::Vector3 d = (to - from).normalized();
        return engine::Mathf::Atan2Deg(d.y, d.x);
    }
};

// Skill2 and Skill2_1 take the same key, each its own copy from the fight's pool, which holds
// two of them: the first stays in flight while the second leaves. Both leave from the hidden
// ultimate particle's place, aimed from there, each with a seventh of the ultimate's damage;
// they differ in the push alone, set anew at each use whatever the copy carried before.
TEST_P(Harvok45Test, TheUltimatesTwoShotsTakeTwoCopiesOfOneKey) {
    ProjectileTemplates::RegisterAll();
    ASSERT_NE(hub->effectPool, nullptr);
    const engine::Coroutine fill = hub->effectPool->CreatePoolingWithId(kId);
    ASSERT_TRUE(StepUntil([&] { return !engine::RoutineScheduler::IsRunning(fill.id); }, 300));
    Spawn();
    if (HasFatalFailure()) return;
    PlaceOpponent({kOpponentX, Floor() + 1.5f, 0});
    fighter->parTuluc->transform->SetLocalPosition({-0.5f, 1.4f, 0});

    // The pool's next two copies, each carrying the push its use is not to have.
    engine::GameObject* first = hub->effectPool->GetPooledObject("Harvok_Skill2");
    engine::GameObject* second = hub->effectPool->GetPooledObject("Harvok_Skill2");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, second) << "the pool holds two copies";
    first->GetComponent<SkillShoot>()->isPush = true;
    second->GetComponent<SkillShoot>()->isPush = false;

    struct Handed {
        engine::GameObject* copy;
        bool firstInFlight;
        engine::Vector3 particleAt;
    };
    std::vector<Handed> handed;
    FightServices::getPooledObject = [&](const std::string& key) {
        engine::GameObject* copy = hub->effectPool->GetPooledObject(key);
        if (key == "Harvok_Skill2") {
            handed.push_back({copy, first->activeSelf(), fighter->parTuluc->transform->position()});
        }
        return copy;
    };
    Request("Ultimate");
    ASSERT_TRUE(StepUntil([&] { return handed.size() == 2; }, 300));
    ASSERT_EQ(handed[0].copy, first);
    ASSERT_EQ(handed[1].copy, second);
    EXPECT_TRUE(handed[1].firstInFlight) << "the second shot takes a copy of its own";
    EXPECT_FALSE(fighter->parTuluc->activeSelf()) << "the charge exit hid the particle";

    const std::string& tag = PlayerSide() ? ObjTag::Enemy : ObjTag::Player;
    const float share = kUltimatePercent / 7;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i == 0 ? "Skill2" : "Skill2_1");
        engine::GameObject* copy = handed[i].copy;
        auto* shot = copy->GetComponent<SkillShoot>();
        EXPECT_TRUE(copy->activeSelf());
        EXPECT_EQ(shot->isPush, i == 1);
        EXPECT_EQ(shot->tagTarget, tag);
        // The shot spreads its share over its hits, and one more for the push.
        EXPECT_FLOAT_EQ(shot->dmgSkill, share / (shot->numberTakeHit + (i == 1 ? 1.0f : 0.0f)));
        const engine::Vector3 aim = (fighter->savePosTarget - handed[i].particleAt).normalized();
        const engine::Vector2 velocity = shot->rig->velocity / shot->speed;
        EXPECT_NEAR(velocity.x, aim.x, 1e-4f);
        EXPECT_NEAR(velocity.y, aim.y, 1e-4f);
    }
}

// The other skill's teleport lands 3.5 short of the opponent and freezes it, free as it is;
// once the box has met it, the one pushing hit lands with the whole other-skill damage, its
// effect exactly on the opponent and turned along the line from the ultimate's emitter. An
// opponent that leaves the box's reach as the fighter lands takes no hit and no effect shows.
// Either way the freeze and the box end with the skill's state.
TEST_P(Harvok45Test, TheTeleportFreezesAndItsPushingHitLandsOnceTheBoxMeetsTheOpponent) {
    for (bool evading : {false, true}) {
        SCOPED_TRACE(evading ? "opponent evading" : "opponent standing");
        Restart();
        Spawn();
        if (HasFatalFailure()) return;
        // The ultimate's emitter low and behind, so that its line differs from the fighter's.
        fighter->trnTuLuc->SetLocalPosition({-0.6f, -1.2f, 0});
        engine::Vector3 emitterAt;
        bool frozenAtHit = false;
        onService = [&](const std::string& what) {
            if (what != "take:Harvok_Skill3Effect") return;
            emitterAt = fighter->trnTuLuc->position();
            frozenAtHit = opponent->isFreezeeControll;
        };
        Request("AnotherSkill");
        ASSERT_TRUE(StepToState("AnotherSkill", 200));
        EXPECT_FALSE(opponent->isFreezeeControll) << "the charge exit let it go";
        const engine::Vector3 start = fighter->transform->position();
        ASSERT_TRUE(StepUntil([&] { return !(fighter->transform->position() == start); }, 60));
        const engine::Vector3 target{kOpponentX, Floor(), 0};
        const engine::Vector3 landed = target - (target - start).normalized() * 3.5f;
        EXPECT_NEAR(fighter->transform->position().x, landed.x, 1e-4f);
        EXPECT_TRUE(opponent->isFreezeeControll) << "frozen by the teleport";
        if (evading) PlaceOpponentX(kOpponentX + 8);
        ASSERT_TRUE(StepToState("Idle", 200));

        EXPECT_FALSE(opponent->isFreezeeControll) << "let go when the skill's state ends";
        const bool boxShown =
            With<Player45Harvok, Npc45Harvok>([](auto& kit) { return kit.objBoxSkill3->activeSelf(); });
        EXPECT_FALSE(boxShown) << "the box is away once the skill's state ends, met or not";
        if (evading) {
            EXPECT_TRUE(opponent->hits.empty());
            EXPECT_EQ(Taken("Harvok_Skill3Effect"), 0);
            continue;
        }
        ASSERT_EQ(opponent->hits.size(), 1u);
        EXPECT_FLOAT_EQ(opponent->hits[0].dmg, kOtherSkillPercent);
        EXPECT_TRUE(opponent->hits[0].isPush);
        EXPECT_FLOAT_EQ(opponent->hits[0].timeLoopHit, 1);
        EXPECT_TRUE(frozenAtHit);
        ASSERT_EQ(Taken("Harvok_Skill3Effect"), 1);
        const engine::Transform* effect = LastTake("Harvok_Skill3Effect")->copy->transform;
        EXPECT_EQ(effect->position(), target) << "exactly on the opponent";
        const float along = AngleOf(emitterAt, target);
        ASSERT_GT(std::abs(along - AngleOf(landed, target)), 5) << "the two lines differ";
        EXPECT_NEAR(effect->eulerAngles().z, along, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, Harvok45Test, ::testing::Bool(), SideName);

}  // namespace
