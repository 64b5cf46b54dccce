/*
 * Flies a burst of particles into box colliders, frame by frame, and checks who is told of the
 * contact, when and with what count. The fixture builds the skill system and the fighters, and
 * small components on either side record what OnParticleCollision delivers. A contact passes from
 * the burst through the collision module's layer mask and radius to one notice per struck object,
 * which a receiver can break down into particles through the system's collision events. The frame
 * counts in the tests follow from the fixture's speed, box width and radius, so changing one of
 * these shifts them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "tests/engine/fx/ParticleFixtures.h"
#include "tests/support/EngineHarness.h"

using engine::GameObject;
using engine::ParticleSystem;
using fxtest::MakeSystem;

namespace {

class HitRecorder : public engine::Component {
public:
    std::vector<GameObject*> others;
    void OnParticleCollision(GameObject* other) override { others.push_back(other); }
};

// Counts strikes the way a particle skill does: one per notice, and how many particles
// made it, read from the system's collision events.
class StrikeCounter : public engine::Component {
public:
    int strikes = 0;
    std::vector<int> particlesPerStrike;
    bool switchOffOnStrike = false;
    void OnParticleCollision(GameObject* other) override {
        ++strikes;
        std::vector<engine::ParticleCollisionEvent> events;
        // Read the events before the switch-off below, because deactivating the object clears its
        // particles.
        particlesPerStrike.push_back(GetComponent<ParticleSystem>()->GetCollisionEvents(other, events));
        for (const auto& e : events) EXPECT_EQ(e.colliderObject, other);
        if (switchOffOnStrike) gameObject->SetActive(false);
    }
};

// A burst of three particles flying right at 10 units a second towards a fighter-sized
// box at x = 2; contact begins on the tenth frame.
class ParticleCollisionTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    int enemyLayer = 8;
    int playerLayer = 9;

    void SetUp() override {
        engine::LayerMask::SetLayerName(enemyLayer, "Enemy");
        engine::LayerMask::SetLayerName(playerLayer, "Player");
    }

    ParticleSystem* MakeSkill(float lifetimeLoss = 0) {
        ParticleSystem* system = MakeSystem("SkillParticle", [lifetimeLoss](ParticleSystem& s) {
            s.main.duration = 5;
            s.main.startLifetime = 2;
            s.main.startSpeed = 10;
            s.emission.bursts = {{0, 3}};
            s.collision.enabled = true;
            // GetMask looks the layer up by name, so SetUp has to register the names before a
            // skill is built.
            s.collision.collidesWith = engine::LayerMask::GetMask({"Enemy"});
            // The radius brings contact forward. The box is 0.5 wide, so its near edge is at 1.75
            // and a particle touches it from x = 1.65. At 10 / 60 = 0.167 a frame, frame nine ends
            // at 1.5 and frame ten at 1.667.
            s.collision.radius = 0.1f;
            s.collision.lifetimeLoss = lifetimeLoss;
        });
        system->gameObject->AddComponent<StrikeCounter>();
        return system;
    }

    GameObject* MakeFighter(int layer, float x = 2) {
        GameObject* fighter = GameObject::Create("Fighter");
        fighter->layer = layer;
        fighter->transform->SetPosition({x, 0, 0});
        fighter->AddComponent<engine::BoxCollider2D>()->size = {0.5f, 3};
        return fighter;
    }
};

TEST_F(ParticleCollisionTest, CollisionIsReportedToBothSidesOnce) {
    ParticleSystem* skill = MakeSkill();
    auto* skillSide = skill->gameObject->AddComponent<HitRecorder>();
    GameObject* fighter = MakeFighter(enemyLayer);
    auto* fighterSide = fighter->AddComponent<HitRecorder>();
    auto* switchedOff = fighter->AddComponent<HitRecorder>();
    // A disabled component must hear nothing, while its enabled twin on the same object does.
    switchedOff->SetEnabled(false);

    harness.Step(9);
    EXPECT_TRUE(skillSide->others.empty());
    harness.Step();
    ASSERT_EQ(skillSide->others.size(), 1u);
    EXPECT_EQ(skillSide->others[0], fighter);
    ASSERT_EQ(fighterSide->others.size(), 1u);
    EXPECT_EQ(fighterSide->others[0], skill->gameObject);
    EXPECT_TRUE(switchedOff->others.empty());
    EXPECT_EQ(skill->CollisionCount(fighter), 3);
    EXPECT_EQ(skill->gameObject->GetComponent<StrikeCounter>()->particlesPerStrike, std::vector<int>{3});

    // Passing through reports nothing more: a contact is reported when it begins.
    harness.Step(30);
    EXPECT_EQ(skillSide->others.size(), 1u);
    EXPECT_EQ(fighterSide->others.size(), 1u);
    // Forty frames in, the particles are at x = 6.67, well past the box, and have used a third of
    // their two-second life.
    EXPECT_EQ(skill->particleCount(), 3);
    EXPECT_EQ(skill->CollisionCount(fighter), 0);
}

// The living move down over a dead particle; each must take its own contacts along, or
// it strikes again the collider it is still passing through.
TEST_F(ParticleCollisionTest, ParticlesKeepTheirContactsWhenAnEarlierOneDies) {
    ParticleSystem* skill = MakeSkill();
    auto* counter = skill->gameObject->GetComponent<StrikeCounter>();
    MakeFighter(enemyLayer);
    harness.Step(10);
    ASSERT_EQ(counter->strikes, 1);

    std::vector<engine::Particle> live;
    ASSERT_EQ(skill->GetParticles(live), 3);
    live[0].remainingLifetime = 0;  // dies at the next step
    // Writes back the first particle alone. On the next step the other two reach x = 1.83, still
    // short of 2.35 where they leave the box, so a lost contact record would show as a second
    // strike.
    skill->SetParticles(live, 1);
    harness.Step();
    EXPECT_EQ(skill->particleCount(), 2);
    EXPECT_EQ(counter->strikes, 1) << "the two left are still inside the fighter they struck";
}

TEST_F(ParticleCollisionTest, LayerOutsideTheMaskIsNotStruck) {
    // With a lifetime loss of 1 a contact would kill, so three survivors prove that the box was
    // truly ignored and not just left unreported.
    ParticleSystem* skill = MakeSkill(1);
    GameObject* fighter = MakeFighter(playerLayer);
    auto* fighterSide = fighter->AddComponent<HitRecorder>();
    harness.Step(40);
    EXPECT_TRUE(fighterSide->others.empty());
    EXPECT_EQ(skill->gameObject->GetComponent<StrikeCounter>()->strikes, 0);
    EXPECT_EQ(skill->particleCount(), 3);
}

TEST_F(ParticleCollisionTest, DisabledModuleCollidesWithNothing) {
    ParticleSystem* skill = MakeSkill(1);
    // Switched off after the system was built: the flag has to take effect on a live system.
    skill->collision.enabled = false;
    MakeFighter(enemyLayer);
    harness.Step(40);
    EXPECT_EQ(skill->gameObject->GetComponent<StrikeCounter>()->strikes, 0);
}

TEST_F(ParticleCollisionTest, FullLifetimeLossKillsParticlesOnContact) {
    ParticleSystem* skill = MakeSkill(1);
    GameObject* fighter = MakeFighter(enemyLayer);
    harness.Step(10);
    EXPECT_EQ(skill->particleCount(), 0);
    // The contacts can still be counted after the step in which they killed their particles.
    EXPECT_EQ(skill->CollisionCount(fighter), 3);
}

TEST_F(ParticleCollisionTest, EachStruckObjectGetsItsOwnNoticeWithItsOwnCount) {
    ParticleSystem* skill = MakeSkill();
    // The first burst touches the boxes at about 0.17 s and 0.57 s, the second at about 0.67 s and
    // 1.07 s. The strikes therefore come as 2, 2, 4, 4, and the differing burst sizes show which
    // burst made each one.
    skill->emission.bursts = {{0, 2}, {0.5f, 4}};
    MakeFighter(enemyLayer, 2);
    MakeFighter(enemyLayer, 6);
    auto* counter = skill->gameObject->GetComponent<StrikeCounter>();
    harness.StepSeconds(1.5);
    // The first burst strikes both boxes, then the second burst strikes both again.
    EXPECT_EQ(counter->strikes, 4);
    EXPECT_EQ(counter->particlesPerStrike, (std::vector<int>{2, 2, 4, 4}));
}

TEST_F(ParticleCollisionTest, ReceiverMaySwitchTheSystemOffDuringTheNotice) {
    ParticleSystem* skill = MakeSkill();
    auto* counter = skill->gameObject->GetComponent<StrikeCounter>();
    // The skill's own receiver deactivates the system in the middle of the notice, so the
    // fighter's notice must not depend on the system still being active.
    counter->switchOffOnStrike = true;
    GameObject* fighter = MakeFighter(enemyLayer);
    auto* fighterSide = fighter->AddComponent<HitRecorder>();
    harness.Step(12);
    EXPECT_EQ(counter->strikes, 1);
    EXPECT_EQ(fighterSide->others.size(), 1u);  // told all the same
    EXPECT_FALSE(skill->gameObject->activeSelf());
    EXPECT_EQ(skill->particleCount(), 0);
    harness.Step(5);
    EXPECT_EQ(fighterSide->others.size(), 1u);
}

}  // namespace
