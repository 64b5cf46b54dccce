/*
 * Follows a beam from its launch to its end: the hit count taken from the lock time, the growth of
 * its length and box, the damage split between locking hits and push, the clash of two beams, and
 * an early switch-off. Tests tune an inactive copy through Beam, call Shoot, step to the first
 * contact and then record the losses that follow.
 */
#include <gmock/gmock.h>

#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "fight/projectiles/SkillOrvane.h"
#include "tests/fight/projectiles/ProjectileFixture.h"

namespace {

class BeamTest : public ProjectileTest {
protected:
    // A beam of the side that aims at tag, tuned before it wakes.
    SkillOrvane* Beam(engine::Vector3 at, float timeLock = 1.5f, float speed = 150) {
        engine::GameObject* copy = Copy(EffectEnum::Sevrin_SkillOrvane, at);
        auto* beam = copy->GetComponent<SkillOrvane>();
        // The first test reads totalHit without a Shoot, so the count is worked out as the copy
        // wakes and timeLock has to be set before SetActive.
        beam->timeLock = timeLock;
        beam->speed = speed;
        copy->SetActive(true);
        return beam;
    }
    bool StepToContact(SkillOrvane* beam) {
        // Striking a fighter sets takeDmgToTarget, while a clash sets isStopSkill. The result is
        // false if neither happens within 120 steps.
        return harness.StepUntil([beam] { return beam->takeDmgToTarget || beam->isStopSkill; }, 120);
    }
};

TEST_F(BeamTest, HitCountFollowsTheLockTime) {
    // The counts match timeLock / 0.3 cut to a whole number: 1.2 gives 4. In float, 0.9 falls just
    // under 3 and 1.8 just under 6, hence 2 and 5. A negative time gives 0.
    const std::pair<float, int> cases[] = {{1.5f, 5}, {1.2f, 4}, {0.9f, 2}, {1.8f, 5}, {0.2f, 0}, {-1, 0}};
    for (const auto& [timeLock, hits] : cases) {
        EXPECT_EQ(Beam(AtPlayer(0, 8), timeLock)->totalHit, hits) << timeLock;
    }
}

TEST_F(BeamTest, GrowsAlongItsDirectionAndCoversItself) {
    SkillOrvane* beam = Beam(AtPlayer(0, 6), 1.5f, 6);  // 6 collider units a second
    beam->Shoot({0, 1, 0}, 30, "Enemy");
    EXPECT_FLOAT_EQ(beam->transform->localEulerAngles().z, 90);
    EXPECT_EQ(beam->gameObject->layer, FightLayers::Layer(FightLayers::SkillPlayer));
    EXPECT_EQ(beam->layerSkillTarget, FightLayers::SkillEnemy);
    harness.StepSeconds(0.5);
    EXPECT_NEAR(beam->lengh, 3, 0.15f);
    EXPECT_FLOAT_EQ(beam->parRender->lengthScale, beam->lengh);
    EXPECT_NEAR(beam->boxCollider2D->size.x, 3, 0.15f);
    // An offset of half the size keeps the near end of the box at the beam's origin while the far
    // end moves out.
    EXPECT_FLOAT_EQ(beam->boxCollider2D->offset.x, beam->boxCollider2D->size.x * 0.5f);

    // Launched again mid-growth: it starts over from nothing.
    beam->Shoot({0, 1, 0}, 30, "Enemy");
    harness.Step();
    EXPECT_LT(beam->lengh, 0.25f);
}

TEST_F(BeamTest, LocksTheTargetThenPushes) {
    SkillOrvane* beam = Beam(AtPlayer(1));
    beam->Shoot({-1, 0, 0}, 60, "Player");
    const float health = player->currentHealth;
    ASSERT_TRUE(StepToContact(beam));
    EXPECT_FLOAT_EQ(health - player->currentHealth, 12) << "a fifth at contact";
    EXPECT_NEAR(player->timeFreezeeMove, 1.5f, 0.05f);
    EXPECT_FALSE(beam->boxCollider2D->enabled()) << "one target only";
    const std::vector<Hit> rest = Record(player, 1.6f);
    // The contact hit came before the recording, so four of the five hits remain, 0.3 s apart,
    // then the push. The push comes on top of the 60: 5 x 12 + 20 = 80.
    ASSERT_EQ(rest.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(rest[i].loss, 12);
        EXPECT_NEAR(rest[i].at, 0.3f * (i + 1), 0.04f);
    }
    EXPECT_FLOAT_EQ(rest[4].loss, 20) << "the push deals a third";
    EXPECT_NEAR(rest[4].at, 1.5f, 0.04f);
    EXPECT_TRUE(player->isKnockPush);
    EXPECT_FALSE(beam->gameObject->activeSelf());
    EXPECT_EQ(pooled["HitSkillOrvaneForAll"], 5) << "one effect per locking hit";
    EXPECT_EQ(std::count(soundsFX.begin(), soundsFX.end(), "hitSkillOrvane"), 5);
    EXPECT_EQ(std::count(soundsFX.begin(), soundsFX.end(), "hitSkillOrvanePush"), 1);
}

TEST_F(BeamTest, ShortLockGivesFewerHitsAndAnEarlierPush) {
    SkillOrvane* beam = Beam(AtPlayer(1), 0.9f);
    beam->Shoot({-1, 0, 0}, 60, "Player");
    ASSERT_TRUE(StepToContact(beam));
    const std::vector<Hit> rest = Record(player, 1.0f);
    // Two hits share the 60, one of them at contact. The push follows at 2 x 0.3 = 0.6 s, before
    // the 0.9 s lock has run out.
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_FLOAT_EQ(rest[0].loss, 30);
    EXPECT_FLOAT_EQ(rest[1].loss, 20);
    EXPECT_NEAR(rest[1].at, 0.6f, 0.04f);
}

TEST_F(BeamTest, TwoBeamsClashStopAndVanishTogether) {
    const float health = player->currentHealth;
    SkillOrvane* ours = Beam(AtPlayer(0, 4), 1.5f, 20);
    SkillOrvane* theirs = Beam(AtPlayer(4, 4), 1.5f, 20);
    ours->Shoot({1, 0, 0}, 60, "Enemy");
    theirs->Shoot({-1, 0, 0}, 60, "Player");
    ASSERT_TRUE(StepToContact(ours));
    // The wait above watches only our beam, so one more step lets the other one register the clash
    // too.
    harness.Step();
    EXPECT_TRUE(ours->isStopSkill);
    EXPECT_TRUE(theirs->isStopSkill);
    EXPECT_EQ(pooled["HitSkillOrvaneForAll"], 2) << "each shows its own clash";
    const float stopped = ours->lengh;
    harness.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(ours->lengh, stopped);
    EXPECT_TRUE(ours->gameObject->activeSelf());
    harness.StepSeconds(0.15);
    EXPECT_FALSE(ours->gameObject->activeSelf());
    EXPECT_FALSE(theirs->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(player->currentHealth, health);
}

TEST_F(BeamTest, SwitchedOffEarlyItStopsHitting) {
    SkillOrvane* beam = Beam(AtPlayer(1));
    beam->Shoot({-1, 0, 0}, 60, "Player");
    ASSERT_TRUE(StepToContact(beam));
    beam->gameObject->SetActive(false);
    // Two seconds outlast the 1.5 s in which the other hits and the push would have landed.
    EXPECT_TRUE(Record(player, 2).empty());
}

}  // namespace
