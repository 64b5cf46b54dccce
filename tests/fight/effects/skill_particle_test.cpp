/*
 * Fires particle skills at a recording fighter and checks how each strike of a burst becomes a
 * hit. Shoot takes a direction, the total damage, a layer mask and a target. It turns the skill,
 * starts the burst and resets the strike count; each later collision then passes a share of the
 * damage to the stored target. Some tests let real particles fly into the colliders, while others
 * call OnParticleCollision directly to control the number and order of strikes. The last test
 * covers a variant that uses other flags for its hits.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "fight/FightLayers.h"
#include "fight/effects/SkillParMigra.h"
#include "fight/effects/SkillParticle.h"
#include "tests/fight/effects/HitRecorder.h"
#include "tests/support/EngineHarness.h"

namespace {

using Hit = HitRecorder::Hit;

// An idle skill copy whose burst emits one particle every 0.1 s, each dying on contact, and
// two fighters on the floor: the target at x = 1 and a bystander tagged "Player".
class SkillParticleTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{3};
    HitRecorder* target = nullptr;
    engine::GameObject* bystander = nullptr;
    engine::GameObject* untagged = nullptr;

    void SetUp() override {
        FightLayers::Setup();
        target = MakeFighter("Enemy", 1)->AddComponent<HitRecorder>();
        bystander = MakeFighter("Player", -5);
        untagged = engine::GameObject::Create("Wall");
    }

    // The side serves as name, tag and layer at once: the mask filters particles by layer, and the
    // tag marks the object as a fighter when it is struck.
    engine::GameObject* MakeFighter(const std::string& side, float x) {
        engine::GameObject* fighter = engine::GameObject::Create(side);
        fighter->tag = side;
        fighter->layer = FightLayers::Layer(side);
        fighter->transform->SetPosition({x, 0, 0});
        fighter->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 3};
        return fighter;
    }

    template <class Skill>
    Skill* MakeSkill(int maxCollisionNumber, int particles = 7) {
        engine::GameObject* go = engine::GameObject::Create("SkillParticle");
        // Kept inactive until the system and the skill are set up, so that activation finds them
        // complete.
        go->SetActive(false);
        auto* system = go->AddComponent<engine::ParticleSystem>();
        system->main.duration = 2;
        system->main.looping = false;
        system->main.startLifetime = 1;
        system->main.startSpeed = 5;
        // The burst has to wait for Shoot, which sets the mask and the target first.
        system->main.playOnAwake = false;
        system->emission.rateOverTime = 0;
        for (int i = 0; i < particles; ++i) system->emission.bursts.push_back({0.1f * static_cast<float>(i), 1});
        // A zero angle sends the particles in a straight line. At speed 5 they need about 0.2 s
        // for the one unit to the target, well within their life of 1 s.
        system->shape.angle = 0;
        system->collision.enabled = true;
        // A full loss of life on contact lets each particle strike once, so seven particles make
        // seven strikes.
        system->collision.lifetimeLoss = 1;
        auto* skill = go->AddComponent<Skill>();
        skill->maxCollisionNumber = maxCollisionNumber;
        go->SetActive(true);
        return skill;
    }

    static int EnemySide() { return engine::LayerMask::GetMask({FightLayers::Enemy, FightLayers::Shoot}); }
};

TEST_F(SkillParticleTest, StrikesOfTheBurstShareTheDamageThenPush) {
    SkillParticle* skill = MakeSkill<SkillParticle>(3);
    skill->Shoot({1, 0}, 90, EnemySide(), target);
    EXPECT_EQ(skill->PSystem->collision.collidesWith, EnemySide());

    harness.StepSeconds(2);
    const Hit combo{30, false, false, 0, true};
    const Hit push{30, false, true, 0.3f, false};
    const Hit emptyPush{0, false, true, 0.3f, false};
    // The damage of 90 over 3 strikes gives 30 each. The first two are combo hits, the third
    // pushes, and the four strikes left over push again with 0 damage.
    EXPECT_EQ(target->hits, (std::vector<Hit>{combo, combo, push, emptyPush, emptyPush, emptyPush, emptyPush}));
    // The count stops at the maximum, although seven particles struck.
    EXPECT_EQ(skill->currentCollison, 3);
}

TEST_F(SkillParticleTest, ParticlesMissFightersOutsideTheMask) {
    SkillParticle* skill = MakeSkill<SkillParticle>(3);
    // The target stands in the line of flight but on a layer outside this mask, so the particles
    // ignore it.
    skill->Shoot({1, 0}, 90, engine::LayerMask::GetMask({FightLayers::Player}), target);
    harness.StepSeconds(2);
    EXPECT_TRUE(target->hits.empty());
}

TEST_F(SkillParticleTest, LaunchTurnsTheSkillTowardsTheDirection) {
    struct Case {
        engine::Vector2 direction;
        float degrees;
    };
    SkillParticle* skill = MakeSkill<SkillParticle>(3);
    for (const Case& c : {Case{{0, 1}, 90}, Case{{-1, 0}, 180}, Case{{0, -1}, -90}, Case{{0.6f, 0.8f}, 53.1301f}}) {
        skill->Shoot(c.direction, 10, EnemySide(), target);
        // The z part of a turn about z is the sine of half the angle: about 0.71 for 90 degrees, 1
        // for 180 and -0.71 for -90, so the sign tells up from down.
        EXPECT_NEAR(skill->transform->rotation().z, engine::Quaternion::Euler({0, 0, c.degrees}).z, 1e-4f) << c.degrees;
    }
}

TEST_F(SkillParticleTest, AnyFighterStruckHitsTheStoredTargetAndOthersCountNothing) {
    SkillParticle* skill = MakeSkill<SkillParticle>(3);
    skill->Shoot({1, 0}, 30, EnemySide(), target);
    // An object without a fighter's tag causes no hit and uses up no strike.
    skill->OnParticleCollision(untagged);
    EXPECT_TRUE(target->hits.empty());
    // The bystander is struck, yet the stored target takes the hit, with 30 / 3 = 10 damage.
    skill->OnParticleCollision(bystander);
    ASSERT_EQ(target->hits.size(), 1u);
    EXPECT_EQ(target->hits[0], (Hit{10, false, false, 0, true}));
    EXPECT_EQ(skill->currentCollison, 1);
}

TEST_F(SkillParticleTest, ASingleStrikeSkillPushesOnceAndCountsTheRest) {
    SkillParticle* skill = MakeSkill<SkillParticle>(1);
    skill->Shoot({1, 0}, 40, EnemySide(), target);
    for (int i = 0; i < 3; ++i) skill->OnParticleCollision(bystander);
    // The only strike is also the last, so it pushes with the full 40. The two strikes after it
    // send no hit at all, unlike those of a skill with several strikes.
    EXPECT_EQ(target->hits, (std::vector<Hit>{{40, false, true, 0.3f, false}}));
    // Here the count runs past the maximum of 1, since each strike is counted.
    EXPECT_EQ(skill->currentCollison, 3);
}

TEST_F(SkillParticleTest, AStrikeCountBelowOneCountsAsOne) {
    SkillParticle* skill = MakeSkill<SkillParticle>(0);
    skill->Shoot({1, 0}, 40, EnemySide(), target);
    skill->OnParticleCollision(bystander);
    // With 0 read as 1, the share is 40 / 1 and nothing is divided by zero.
    EXPECT_EQ(target->hits, (std::vector<Hit>{{40, false, true, 0.3f, false}}));
}

TEST_F(SkillParticleTest, ASecondLaunchRestartsTheCountAndTakesTheNewTarget) {
    SkillParticle* skill = MakeSkill<SkillParticle>(2);
    skill->Shoot({1, 0}, 20, EnemySide(), target);
    // The shares are 20 / 2 = 10, so the target gets a combo hit, a push and an empty push: three
    // hits, but a count that stays at 2.
    for (int i = 0; i < 3; ++i) skill->OnParticleCollision(bystander);
    ASSERT_EQ(skill->currentCollison, 2);

    auto* other = bystander->AddComponent<HitRecorder>();
    skill->Shoot({1, 0}, 60, EnemySide(), other);
    EXPECT_EQ(skill->currentCollison, 0);
    skill->OnParticleCollision(bystander);
    EXPECT_EQ(target->hits.size(), 3u);
    // The first strike after the new launch is a combo hit of 60 / 2 = 30. Had the count carried
    // over, it would have been an empty push.
    EXPECT_EQ(other->hits, (std::vector<Hit>{{30, false, false, 0, true}}));
}

// A target replaced by a new form mid-burst is destroyed under the skill: the strikes that
// follow land on nobody, neither on the freed fighter nor on the new form in its place.
TEST_F(SkillParticleTest, ATargetDestroyedMidBurstTakesNothingMore) {
    std::vector<Hit> journal;
    target->journal = &journal;
    SkillParticle* skill = MakeSkill<SkillParticle>(3);
    skill->Shoot({1, 0}, 90, EnemySide(), target);
    // Stops at the first hit, while most of the burst is still to come.
    ASSERT_TRUE(harness.StepUntil([this] { return !target->hits.empty(); }, 120));
    engine::Destroy(target->gameObject);
    harness.Step();
    // Same place, tag and layer as the old fighter, so the remaining particles can strike it.
    auto* newForm = MakeFighter("Enemy", 1)->AddComponent<HitRecorder>();

    harness.StepSeconds(2);
    // Read from the journal, because the fighter and its own list are gone by now.
    EXPECT_EQ(journal.size(), 1u);
    EXPECT_TRUE(newForm->hits.empty());
    EXPECT_EQ(skill->currentCollison, 1) << "strikes on a gone target are not counted";
}

TEST_F(SkillParticleTest, TheVariantRestartsItsBurstAndNeverPushes) {
    SkillParMigra* skill = MakeSkill<SkillParMigra>(3, 5);
    skill->Shoot({1, 0}, 90, EnemySide(), target);
    harness.StepSeconds(0.5);
    // Launched again mid-burst: the burst starts over, so all five particles still come.
    skill->Shoot({1, 0}, 90, EnemySide(), target);
    // Drops the hits of the first launch, so the list below holds only those of the second.
    target->hits.clear();
    harness.StepSeconds(2);
    const Hit combo{30, false, false, 0, true};
    const Hit empty{0, false, false, 0, true};
    // Five strikes at 90 / 3 = 30: three carry damage and two carry none, all with the same combo
    // flags, even the third.
    EXPECT_EQ(target->hits, (std::vector<Hit>{combo, combo, combo, empty, empty}));
}

}  // namespace
