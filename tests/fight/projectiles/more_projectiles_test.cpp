/*
 * Covers projectiles that the tests assemble by hand: the two Pashko bullets, a beam struck
 * through CollisionAnotherSkill, and the Mekron21 beam with its own forwarder. Objects are built
 * inactive, tuned, activated and then launched with Shoot, whose tag names the side aimed at.
 * Tests step until the player loses health or the beam reports its hit, then check the later
 * losses, the lock time, the push and when the object switches off.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fight/projectiles/AnotherBulletPashko.h"
#include "fight/projectiles/CollisionAnotherSkill.h"
#include "fight/projectiles/CollisionUltimateMekron21.h"
#include "fight/projectiles/SkillShoot.h"
#include "fight/projectiles/TalvoUltimate.h"
#include "fight/projectiles/UlitmateMekron21.h"
#include "fight/projectiles/UltimateBulletPashko.h"
#include "tests/fight/projectiles/ProjectileFixture.h"

namespace {

using ::testing::ElementsAre;

// Matches one recorded Hit. The 0.04 s of slack is there because losses are only noticed at whole
// steps.
MATCHER_P2(HitOf, loss, at, "") { return std::abs(arg.loss - loss) < 1e-3f && std::abs(arg.at - at) < 0.04f; }

// The two projectiles of the family are not among the kits' templates, so the tests build
// them as a template would: a kinematic body with a trigger circle.
class PashkoTest : public ProjectileTest {
protected:
    template <class T>
    T* Build(engine::Vector3 position) {
        engine::GameObject* go = engine::GameObject::Create("Pashko");
        // Kept inactive so that the components wake only after the caller has set timeLock and the
        // other fields. Build returns the object still switched off, and the caller has to
        // activate it before Shoot.
        go->SetActive(false);
        go->transform->SetPosition(position);
        auto* body = go->AddComponent<engine::Rigidbody2D>();
        body->bodyType = engine::RigidbodyType2D::Kinematic;
        body->gravityScale = 0;
        auto* circle = go->AddComponent<engine::CircleCollider2D>();
        circle->radius = 0.5f;
        circle->isTrigger = true;
        go->AddComponent<engine::AudioSource>();
        go->AddComponent<engine::ParticleSystem>();
        auto* projectile = go->AddComponent<T>();
        // The fixture counts requested effects by key, so this name is what the clash test looks
        // up in pooled.
        projectile->stringGetEffect = "PashkoHit";
        return projectile;
    }

    // A bullet of the computer's side, flying left at the player.
    engine::GameObject* Fire(bool another, float timeLock, bool waitTimeDestroy, engine::Vector3 at, float damage) {
        // waitTimeDestroy matters only to the single-hit bullet; this branch ignores it.
        if (another) {
            auto* bullet = Build<AnotherBulletPashko>(at);
            bullet->timeLock = timeLock;
            bullet->gameObject->SetActive(true);
            bullet->Shoot({-1, 0, 0}, damage, "Player");
            return bullet->gameObject;
        }
        auto* bullet = Build<UltimateBulletPashko>(at);
        bullet->timeLock = timeLock;
        bullet->waitTimeDestroy = waitTimeDestroy;
        bullet->gameObject->SetActive(true);
        bullet->Shoot({-1, 0, 0}, damage, "Player");
        return bullet->gameObject;
    }

    bool StepUntilHurt() {
        // Health is read on entry, so call this before the hit can land. A loss from any source
        // ends the wait, and the result is false after 120 steps without one.
        const float health = player->currentHealth;
        return harness.StepUntil([this, health] { return player->currentHealth < health; }, 120);
    }
};

TEST_F(PashkoTest, AnotherBulletLocksEachHitThenPushesAndVanishes) {
    auto* bullet = Build<AnotherBulletPashko>(AtPlayer(1.5f));
    bullet->timeLock = 0.9f;
    bullet->gameObject->SetActive(true);
    auto* particles = bullet->GetComponent<engine::ParticleSystem>();
    // Started by hand, so that finding the emission stopped after the contact shows that the
    // bullet stopped it.
    particles->Play();
    bullet->Shoot({-1, 0, 0}, 50, "Player");
    EXPECT_EQ(bullet->gameObject->layer, FightLayers::Layer(FightLayers::SkillEnemy));
    EXPECT_EQ(bullet->layerSkillTarget, FightLayers::SkillPlayer);
    // Four hits and the push make five equal shares: 50 / 5 = 10.
    EXPECT_FLOAT_EQ(bullet->dmgSkill, 10) << "50 over four hits and the push";

    ASSERT_TRUE(StepUntilHurt());
    EXPECT_FLOAT_EQ(player->currentHealth, player->maxHealth - 10);
    EXPECT_FLOAT_EQ(bullet->rig->velocity.x, -1.3f) << "it crawls on through the target";
    EXPECT_FALSE(particles->isEmitting());
    EXPECT_FALSE(player->isKnockBack);
    // With four hits this is 0.9 / 3 = 0.3 s, longer than the 0.225 s between hits, so the lock
    // does not lapse before the next one.
    EXPECT_NEAR(player->timeFreezeeMove, 0.3f, 0.05f) << "each hit locks for timeLock / (hits - 1)";

    // Hits every timeLock / numberTakeHit; the push comes with the same wait after the last.
    const std::vector<Hit> rest = Record(player, 1.2f);
    // The first hit landed before the recording, which leaves three hits and the push. With 0.9 /
    // 4 = 0.225 s between them they fall at 0.225, 0.45, 0.675 and 0.9 s, and all five shares add
    // up to 50.
    ASSERT_EQ(rest.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_THAT(rest[k], HitOf(10.0f, 0.225f * (k + 1)));
    EXPECT_TRUE(player->isKnockPush);
    EXPECT_FALSE(bullet->gameObject->activeSelf());
}

// The fighter meets a bullet with its trigger capsule and its solid box; only the first
// contact strikes, so each bullet deals its damage once.
TEST_F(PashkoTest, EachBulletStrikesAFighterOnceThoughBothItsCollidersMeetIt) {
    struct Case {
        const char* name;
        bool another;
        float timeLock;
        bool waitTimeDestroy;
        float damage;
    };
    const Case cases[] = {
        {"the multi-hit bullet", true, 0.9f, false, 50},
        {"the single-hit bullet that stays in its target", false, 1.5f, true, 30},
        {"the single-hit bullet that pushes at once", false, 0, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one player, so health is refilled to let the loss be measured from the
        // maximum.
        player->currentHealth = player->maxHealth;
        engine::GameObject* bullet = Fire(c.another, c.timeLock, c.waitTimeDestroy, AtPlayer(1.5f), c.damage);
        // Long enough for the short flight and the longest lock of 1.5 s, so delayed hits and
        // pushes are counted as well.
        harness.StepSeconds(2.5);
        // A strike from the second collider would show up here as extra damage, for example 60
        // instead of 30.
        EXPECT_FLOAT_EQ(player->maxHealth - player->currentHealth, c.damage);
        EXPECT_FALSE(bullet->activeSelf());
    }
}

TEST_F(PashkoTest, AnotherBulletMeetingAnOpposingSkillFirstDoesNoDamage) {
    const float health = player->currentHealth;
    auto* bullet = Build<AnotherBulletPashko>(AtPlayer(3));
    bullet->timeLock = 0.9f;
    bullet->gameObject->SetActive(true);
    bullet->Shoot({-1, 0, 0}, 50, "Player");
    // Our skill starts between the player and the bullet and flies towards it, so the two meet
    // before the bullet can reach the player.
    auto* ours = Launch<SkillShoot>(EffectEnum::Pockle_Skill3, AtPlayer(1.2f));
    ours->Shoot({1, 0, 0}, 50, "Enemy", true);
    harness.Step(10);
    EXPECT_FALSE(bullet->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(player->currentHealth, health);
    EXPECT_EQ(pooled["PashkoHit"], 1) << "the clash effect";
}

// A skill of the player's side stands just in front of the player: each bullet clashes with
// it a step or two before it reaches the player, while its switch-off waits for the next
// frame. From any start within one physics step, the clash leaves the player unhurt.
TEST_F(PashkoTest, AfterAClashNeitherBulletStrikes) {
    constexpr int kStarts = 8;
    // At 25 units a second and 0.02 s a step the bullet covers 0.5 per step. Eight starts 0.0625
    // apart, from 2.5 to 2.9375, vary where within a step the clash falls.
    constexpr float kStepOfFlight = 25 * 0.02f;
    for (bool another : {true, false}) {
        for (int k = 0; k < kStarts; ++k) {
            SCOPED_TRACE(testing::Message() << (another ? "multi-hit" : "single-hit") << " start " << k);
            const float health = player->currentHealth;
            auto* wall = Launch<SkillShoot>(EffectEnum::Pockle_Skill3, AtPlayer(0.4f));
            // A zero direction keeps the skill standing 0.4 in front of the player, and the tag
            // "Enemy" puts it on the player's side, so it opposes the bullet.
            wall->Shoot({0, 0, 0}, 10, "Enemy", true);
            engine::GameObject* bullet = Fire(another, 0.9f, false, AtPlayer(2.5f + kStepOfFlight * k / kStarts), 50);
            // At 25 units a second, 0.3 s would carry the bullet about 7.5 units, well past the
            // player even from the farthest start, so an unhurt player means the clash ended it.
            harness.StepSeconds(0.3);
            EXPECT_FALSE(bullet->activeSelf());
            EXPECT_FLOAT_EQ(player->currentHealth, health);
            harness.StepSeconds(1);
        }
    }
}

TEST_F(PashkoTest, UltimateBulletHitsOnceThenVanishesOrPushesLater) {
    struct Case {
        float timeLock;
        bool waitTimeDestroy;
        bool pushesAtOnce;
    };
    // Without waitTimeDestroy the bullet is gone a step after its hit in both cases. The lock time
    // decides the push: none means at once, while 1.5 s means no push at the contact.
    const Case cases[] = {{0, false, true}, {1.5f, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeLock);
        player->currentHealth = player->maxHealth;
        // The first case sets this flag, and a leftover value would spoil the check that the
        // second case does not push at contact.
        player->isKnockPush = false;
        auto* bullet = Build<UltimateBulletPashko>(AtPlayer(1.5f));
        bullet->timeLock = c.timeLock;
        bullet->waitTimeDestroy = c.waitTimeDestroy;
        bullet->gameObject->SetActive(true);
        bullet->Shoot({-1, 0, 0}, 30, "Player");
        ASSERT_TRUE(StepUntilHurt());
        EXPECT_FLOAT_EQ(player->currentHealth, player->maxHealth - 30) << "the whole damage at once";
        EXPECT_EQ(player->isKnockPush, c.pushesAtOnce);
        harness.Step();
        EXPECT_FALSE(bullet->gameObject->activeSelf());
        // The same player serves the next case, so the effects of this hit get two seconds to play
        // out.
        harness.StepSeconds(2);
    }
}

TEST_F(PashkoTest, UltimateBulletThatStaysPushesWithoutDamageBeforeTheLockEnds) {
    auto* bullet = Build<UltimateBulletPashko>(AtPlayer(1.5f));
    bullet->timeLock = 1.5f;
    bullet->waitTimeDestroy = true;
    bullet->gameObject->SetActive(true);
    bullet->Shoot({-1, 0, 0}, 30, "Player");
    ASSERT_TRUE(StepUntilHurt());
    EXPECT_FALSE(player->isKnockPush);
    EXPECT_NEAR(player->timeFreezeeMove, 1.5f, 0.05f);
    harness.Step();
    EXPECT_TRUE(bullet->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(bullet->rig->velocity.magnitude(), 0) << "it stays in the target";

    const float health = player->currentHealth;
    // The two waits bracket the push: absent at 0.95 s and present at 1.05 s after the step that
    // follows the contact. That is well before the 1.5 s lock ends, and the bullet goes with it.
    harness.StepSeconds(0.95f);
    EXPECT_FALSE(player->isKnockPush);
    harness.StepSeconds(0.1f);
    EXPECT_TRUE(player->isKnockPush);
    EXPECT_FLOAT_EQ(player->currentHealth, health) << "the push deals nothing";
    EXPECT_FALSE(bullet->gameObject->activeSelf());
}

// The forwarder sits on the box of a beam subclass that its template names, so the beam
// strikes through it as through its own box.
TEST_F(ProjectileTest, CollisionAnotherSkillHandsContactsToItsBeam) {
    engine::GameObject* root = engine::GameObject::Create("Beam");
    // Stays off until the renderer, the box and the forwarder's beam are all wired, since
    // activation wakes the components together.
    root->SetActive(false);
    root->transform->SetPosition(AtPlayer(1));
    auto* body = root->AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    body->gravityScale = 0;
    auto* box = root->AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    // The box starts with no length, so it has to grow before it can reach the player one unit
    // away.
    box->size = {0, 1};
    root->AddComponent<engine::AudioSource>();
    engine::GameObject* ray = engine::GameObject::Create("Ray", root->transform);
    ray->AddComponent<engine::ParticleSystem>();
    auto* beam = root->AddComponent<TalvoUltimate>();
    beam->stringEffectHit = "BeamHit";
    beam->lenghtSkill = 20;
    // These references are set by hand because no template supplies them here. The renderer sits
    // on the child, while the box is on the root beside the forwarder.
    beam->parRender = ray->AddComponent<engine::ParticleSystemRenderer>();
    beam->boxCollider2D = box;
    root->AddComponent<CollisionAnotherSkill>()->anotherSkill = beam;
    root->SetActive(true);

    const float health = player->currentHealth;
    beam->Shoot({-1, 0, 0}, 60, "Player");
    // The flag is raised on the beam itself, which shows that the contact seen on the box reached
    // it.
    ASSERT_TRUE(harness.StepUntil([beam] { return beam->takeDmgToTarget; }, 120));
    EXPECT_LT(player->currentHealth, health);
}

class Mekron21Test : public ProjectileTest {
protected:
    UlitmateMekron21* Beam(engine::Vector3 at, float lenghtSkill = 20) {
        engine::GameObject* root = engine::GameObject::Create("Beam");
        root->SetActive(false);
        root->transform->SetPosition(at);
        auto* body = root->AddComponent<engine::Rigidbody2D>();
        body->bodyType = engine::RigidbodyType2D::Kinematic;
        body->gravityScale = 0;
        auto* box = root->AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        auto* beam = root->AddComponent<UlitmateMekron21>();
        beam->stringEffectHit = "BeamHit";
        // The default of 20 is far more than the distance to the player, so a beam aimed at the
        // player makes contact before it reaches full length. The growth test passes 3 to get the
        // opposite.
        beam->lenghtSkill = lenghtSkill;
        beam->speed = 10;
        beam->parRender = root->AddComponent<engine::ParticleSystemRenderer>();
        auto* forwarder = root->AddComponent<CollisionUltimateMekron21>();
        forwarder->ultimateMekron21 = beam;
        // The lock time is set on the forwarder, not on the beam, and it is the value the struck
        // fighter's freeze is checked against.
        forwarder->timeLock = 1.2f;
        root->SetActive(true);
        return beam;
    }
};

TEST_F(Mekron21Test, OneLockingHitOfTheWholeDamageThenGoneASecondLater) {
    UlitmateMekron21* beam = Beam(AtPlayer(1));
    beam->Shoot({-1, 0, 0}, 40, "Player");
    EXPECT_EQ(beam->gameObject->layer, FightLayers::Layer(FightLayers::SkillEnemy));
    const float health = player->currentHealth;
    ASSERT_TRUE(harness.StepUntil([beam] { return beam->takeDmgToTarget; }, 120));
    EXPECT_FLOAT_EQ(health - player->currentHealth, 40);
    EXPECT_NEAR(player->timeFreezeeMove, 1.2f, 0.05f) << "the forwarder's lock";
    EXPECT_FALSE(player->isKnockPush);
    EXPECT_EQ(pooled["BeamHit"], 1);
    // Taken at the contact, to be compared later: at speed 10 another 0.9 s of growth would add
    // about 9 units.
    const float length = beam->lengh;
    harness.StepSeconds(0.9f);
    EXPECT_TRUE(beam->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(beam->lengh, length) << "no growth after the contact";
    // Still there at 0.9 s and gone at 1.05 s, so the beam ends about a second after its contact,
    // a little before the 1.2 s lock does.
    harness.StepSeconds(0.15f);
    EXPECT_FALSE(beam->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(health - player->currentHealth, 40) << "a single hit";
}

TEST_F(Mekron21Test, GrownToFullLengthWithoutContactItVanishes) {
    // Placed 6 above the player and aimed upwards, the beam meets nobody, so only its full length
    // of 3 can end it.
    UlitmateMekron21* beam = Beam(AtPlayer(0, 6), 3);
    beam->Shoot({0, 1, 0}, 40, "Enemy");
    EXPECT_LT(beam->lengh, 1) << "it starts short";
    harness.StepSeconds(0.2f);
    // Speed 10 adds 2 in 0.2 s, so a length near 2.5 means that it started at about half a unit.
    EXPECT_NEAR(beam->lengh, 2.5f, 0.25f);
    EXPECT_NEAR(beam->boxCollider2D->offset.x, beam->boxCollider2D->size.x * 0.5f, 1e-4f);
    // Another 0.1 s would bring the length to about 3.5, past the limit of 3, so the beam switches
    // itself off within this wait.
    harness.StepSeconds(0.1f);
    EXPECT_FALSE(beam->gameObject->activeSelf());
}

}  // namespace
