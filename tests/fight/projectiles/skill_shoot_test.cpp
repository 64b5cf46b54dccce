/*
 * Launches pooled projectiles near the player and steps the fight to see how they fly, strike and
 * end. Most tests set a copy's lock time, hit count and push flag, shoot it, step to contact and
 * then record the remaining hits. The damage is divided into equal shares over the hits, plus one
 * for the push if there is one, and the lock time spaces the shares out. Other cases cover two
 * opposing projectiles meeting, a blast launched with no direction, and a time scale of zero.
 */
#include <gmock/gmock.h>

#include "engine/core/Time.h"
#include "fight/projectiles/SkillShoot.h"
#include "tests/fight/projectiles/ProjectileFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Field;
using ::testing::FloatNear;

class SkillShootTest : public ProjectileTest {
protected:
    // A projectile of the computer's side, 1.5 to the right of the player, flying at it.
    SkillShoot* Aimed(float timeLock, float numberTakeHit, bool isPush) {
        // The copy is configured while still inactive and only then switched on and shot, because
        // Shoot works out the damage share from these fields. 50 over 4 hits gives 12.5, and with
        // a push 50 / 5 gives 10.
        engine::GameObject* copy = Copy(EffectEnum::Quorrik_Skill3, AtPlayer(1.5f));
        auto* skill = copy->GetComponent<SkillShoot>();
        skill->timeLock = timeLock;
        skill->numberTakeHit = numberTakeHit;
        skill->isPush = isPush;
        copy->SetActive(true);
        skill->Shoot({-1, 0, 0}, 50, "Player", true);
        return skill;
    }
    // Contact shows as isCanTrigger going false. The wait is capped at 120 steps, two seconds at
    // 60 steps a second, and returns false if nothing was touched, so callers assert the result
    // before they measure anything.
    bool StepToContact(SkillShoot* skill) {
        return harness.StepUntil([skill] { return !skill->isCanTrigger; }, 120);
    }
};

// Matches a recorded hit by health lost and by time since recording began. The 0.04 s tolerance is
// a little over two steps of 1/60 s, enough for a hit that falls on a neighbouring step.
MATCHER_P2(HitOf, loss, at, "") { return std::abs(arg.loss - loss) < 1e-3f && std::abs(arg.at - at) < 0.04f; }

TEST_F(SkillShootTest, LaunchTurnsItAndPicksTheSidesLayers) {
    SkillShoot* skill = Aimed(1.2f, 4, false);
    EXPECT_EQ(skill->gameObject->layer, FightLayers::Layer(FightLayers::SkillEnemy));
    EXPECT_EQ(skill->layerSkillTarget, FightLayers::SkillPlayer);
    // Flying left means a turn of 180 degrees and a negative x velocity.
    EXPECT_FLOAT_EQ(skill->cacheRotateEffect, 180);
    EXPECT_FLOAT_EQ(skill->rig->velocity.x, -25);
    EXPECT_FLOAT_EQ(skill->dmgSkill, 12.5f);

    // Launched again without turning: no velocity, no new angle.
    skill->rig->velocity = {};
    // The last argument is false here, so only the layers follow the new side. The angle stays at
    // 180 although the direction now points up, and the velocity cleared above stays zero.
    skill->Shoot({0, 1, 0}, 50, "Enemy", false);
    EXPECT_EQ(skill->gameObject->layer, FightLayers::Layer(FightLayers::SkillPlayer));
    EXPECT_FLOAT_EQ(skill->cacheRotateEffect, 180);
    EXPECT_FLOAT_EQ(skill->rig->velocity.magnitude(), 0);
}

TEST_F(SkillShootTest, LocksWithEachHitThenPushes) {
    SkillShoot* skill = Aimed(1.2f, 4, true);
    ASSERT_TRUE(StepToContact(skill));
    EXPECT_FLOAT_EQ(skill->rig->velocity.x, -1.3f) << "it crawls on through the target";
    EXPECT_TRUE(player->isKnockBack);
    // One hit freezes the target for its part of the lock: 1.2 s / 4 hits = 0.3 s.
    EXPECT_NEAR(player->timeFreezeeMove, 0.3f, 0.05f);
    const float first = 10;  // 50 over four hits and the push
    // Recording starts after contact, so the first hit is not in the list. The four entries are
    // the three hits left, at 0.3, 0.6 and 0.9 s, and the push at 1.2 s.
    const std::vector<Hit> rest = Record(player, 1.5f);
    EXPECT_THAT(rest, ElementsAre(HitOf(first, 0.3f), HitOf(first, 0.6f), HitOf(first, 0.9f), HitOf(first, 1.2f)));
    EXPECT_TRUE(player->isKnockPush);
    EXPECT_FALSE(skill->gameObject->activeSelf());
    EXPECT_EQ(pooled["Quorrik_Skill3Effect"], 5) << "one effect per hit and one with the push";
}

// With no lock time only the contact hit is dealt, and it still carries a single share: 50 over 4
// hits takes 12.5 in total, or 10 when the push has a share too. With a hit count of zero there is
// nothing to divide by, so the whole 50 lands at once.
TEST_F(SkillShootTest, HitCountsAndDamageShares) {
    struct Case {
        float timeLock;
        float numberTakeHit;
        bool isPush;
        int hits;  // the one at contact included
        float each;
        bool pushes;  // at contact
    };
    const Case cases[] = {
        {1.2f, 4, false, 4, 12.5f, false}, {0, 4, false, 1, 12.5f, true},  // no sequence: one pushing hit at once
        {0, 4, true, 1, 10, true},         {1.2f, 0, false, 1, 50, true},  // no hits: the whole damage as one
        {1.2f, 0, true, 1, 50, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.timeLock << " " << c.numberTakeHit << " " << c.isPush);
        // The same player serves each case, so health and the push flag are put back first; a flag
        // left over from the case before would pass for a push at contact.
        player->currentHealth = player->maxHealth;
        player->isKnockPush = false;
        const float health = player->currentHealth;
        SkillShoot* skill = Aimed(c.timeLock, c.numberTakeHit, c.isPush);
        ASSERT_TRUE(StepToContact(skill));
        // Read before Record steps the fight on, or later hits would be counted into the contact
        // damage.
        const float atContact = health - player->currentHealth;
        EXPECT_EQ(player->isKnockPush, c.pushes);
        const std::vector<Hit> rest = Record(player, 1.6f);
        EXPECT_FLOAT_EQ(atContact, c.each);
        EXPECT_EQ(static_cast<int>(rest.size()) + 1, c.hits);
        for (const Hit& hit : rest) EXPECT_FLOAT_EQ(hit.loss, c.each);
        EXPECT_FALSE(skill->gameObject->activeSelf());
        // A push moves the player, so it is put back on its spot and stopped, then given a second
        // to settle before the next shot.
        player->transform->SetPosition({-2, Floor(), 0});
        player->rb->velocity = {};
        harness.Step(60);
    }
}

// At 25 units a second the computer's projectile would cover the 1.5 to the player in about four
// steps, so unchanged health after ten steps shows that it was stopped on the way.
TEST_F(SkillShootTest, AnOpposingSkillMetFirstCancelsBoth) {
    const float health = player->currentHealth;
    SkillShoot* theirs = Aimed(1.2f, 4, true);
    auto* ours = Launch<SkillShoot>(EffectEnum::Pockle_Skill3, AtPlayer(0.8f));
    ours->Shoot({1, 0, 0}, 50, "Enemy", true);
    harness.Step(10);
    EXPECT_FALSE(theirs->gameObject->activeSelf());
    EXPECT_FALSE(ours->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(player->currentHealth, health);
    EXPECT_EQ(pooled["Quorrik_Skill3Effect"], 1);
    EXPECT_EQ(pooled.count("Pockle_Skill3Effect"), 0u) << "a projectile without an effect key shows none";
}

// Roster 3's ultimate teleports two short of the opponent and launches its shot where it
// stands, with no direction.
TEST_F(SkillShootTest, TheStandingBlastStaysWhereItIsLaunchedReachesTwoAwayAndGoesOutUntouched) {
    const float health = player->currentHealth;
    auto* blast = Launch<SkillShoot>(EffectEnum::Talvo3_Skill2, AtPlayer(2));
    // A zero direction leaves both the angle and the velocity at zero, so the blast can only hit
    // what is already within its reach.
    blast->Shoot({0, 0, 0}, 50, "Player", true);
    EXPECT_FLOAT_EQ(blast->transform->localEulerAngles().z, 0);
    ASSERT_TRUE(StepToContact(blast));
    EXPECT_LT(player->currentHealth, health);
    harness.StepSeconds(2);
    EXPECT_NEAR(health - player->currentHealth, 50, 1e-3f) << "its whole sequence";
    EXPECT_FALSE(blast->gameObject->activeSelf());

    // Nine across and three up keeps it clear of the player. It has to be still there after 1 s
    // and gone by 2.6 s.
    auto* untouched = Launch<SkillShoot>(EffectEnum::Talvo3_Skill2, AtPlayer(9, 3));
    untouched->Shoot({0, 0, 0}, 50, "Player", true);
    harness.StepSeconds(1);
    EXPECT_TRUE(untouched->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(untouched->rig->velocity.magnitude(), 0);
    EXPECT_NEAR(untouched->transform->position().x, AtPlayer(9).x, 1e-4f);
    harness.StepSeconds(1.6f);
    EXPECT_FALSE(untouched->gameObject->activeSelf()) << "it does not wait in the arena";
}

TEST_F(SkillShootTest, TimeScaleZeroHoldsTheSequence) {
    SkillShoot* skill = Aimed(1.2f, 4, true);
    ASSERT_TRUE(StepToContact(skill));
    engine::Time::SetTimeScale(0);
    const float health = player->currentHealth;
    harness.Step(120);
    EXPECT_FLOAT_EQ(player->currentHealth, health);
    EXPECT_TRUE(skill->gameObject->activeSelf());
    engine::Time::SetTimeScale(1);
    // 25 steps are about 0.42 s, past the second hit at 0.3 s and short of the third at 0.6 s, so
    // exactly one more share of 10 is lost.
    harness.Step(25);
    EXPECT_FLOAT_EQ(player->currentHealth, health - 10);
}

}  // namespace
