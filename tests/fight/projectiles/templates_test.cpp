#include <gtest/gtest.h>

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "fight/EffectTemplates.h"
#include "fight/effects/DisableWithTime.h"
#include "fight/projectiles/ProjectileTemplates.h"
#include "fight/projectiles/ShootController.h"
#include "fight/projectiles/SkillOrvane.h"
#include "fight/projectiles/SkillShoot.h"
#include "tests/support/EngineHarness.h"

namespace {

// Both orders leave the flying skills' keys with the real templates and every other key
// with the pool's stand-in.
TEST(ProjectileTemplatesTest, ReplaceTheStandInsInEitherOrder) {
    // Each order gets its own harness, made inside the loop, so that the second pass does not lean
    // on what the first one registered.
    for (bool standInsFirst : {true, false}) {
        SCOPED_TRACE(standInsFirst);
        enginetest::EngineHarness harness;
        if (standInsFirst) EffectTemplates::RegisterAll();
        ProjectileTemplates::RegisterAll();
        if (!standInsFirst) EffectTemplates::RegisterAll();

        engine::GameObject* shot = engine::Assets::Instantiate(EffectTemplates::Key(EffectEnum::ShootKiBlast));
        ASSERT_NE(shot->GetComponent<ShootController>(), nullptr);
        EXPECT_EQ(shot->tag, "ShootKiBlast");
        // A copy comes out switched off, which lets its user place it and set its fields before it
        // becomes active.
        EXPECT_FALSE(shot->activeSelf());
        EXPECT_EQ(shot->GetComponent<DisableWithTime>(), nullptr) << "a shot ends through its own contacts";

        engine::GameObject* beam = engine::Assets::Instantiate(EffectTemplates::Key(EffectEnum::Sevrin_SkillOrvane));
        ASSERT_NE(beam->GetComponent<SkillOrvane>(), nullptr);
        EXPECT_EQ(beam->GetComponent<SkillOrvane>()->stringEffectHit, "HitSkillOrvaneForAll");

        engine::GameObject* projectile = engine::Assets::Instantiate(EffectTemplates::Key(EffectEnum::Quorrik_Skill2));
        ASSERT_NE(projectile->GetComponent<SkillShoot>(), nullptr);
        EXPECT_EQ(projectile->GetComponent<SkillShoot>()->stringGetEffect, "Quorrik_Skill2Effect");

        // The impact spark is the counterexample: it is shown and not launched, so it has a timed
        // end and no shot component.
        engine::GameObject* spark = engine::Assets::Instantiate(EffectTemplates::Key(EffectEnum::HitEffectKiBlast));
        EXPECT_NE(spark->GetComponent<DisableWithTime>(), nullptr);
        EXPECT_EQ(spark->GetComponent<ShootController>(), nullptr);
    }
}

// The effects the kits of roster 1 to 5 and of Pemmo launch or show, each as the kind of
// object its kit takes from the copy, with the impact effect a flying one shows.
TEST(ProjectileTemplatesTest, TheKitsEffectsAreRealShotsProjectilesBeamsBurstsAndAFlash) {
    // Shot, Projectile and Beam stand for ShootController, SkillShoot and SkillOrvane. Burst and
    // Flash are both particles with a timed end and differ here only in how long they last.
    enum class Is { Shot, Projectile, Beam, Burst, Flash };
    struct Case {
        EffectEnum member;
        Is is;
        std::string impact;  // of a flying one
    };
    // For the flying kinds the third column is the key of the effect shown on impact. It stays
    // empty for bursts and flashes, and for the one projectile that has no such effect.
    const Case cases[] = {
        {EffectEnum::ShootKiBlast, Is::Shot, "HitEffectKiBlast"},
        {EffectEnum::Talvo1_Skill2, Is::Beam, "Talvo1_Skill2Effect"},
        {EffectEnum::Talvo2_Skill2, Is::Beam, "Talvo2_Skill2Effect"},
        {EffectEnum::Talvo4_Skill3, Is::Beam, "Talvo4_Skill3Effect"},
        {EffectEnum::Talvo5_Skill3, Is::Beam, "Talvo5_Skill3Effect"},
        {EffectEnum::Talvo1_Skill3, Is::Projectile, "Talvo1_Skill3Effect"},
        {EffectEnum::Talvo2_Skill3, Is::Projectile, "Talvo2_Skill3Effect"},
        {EffectEnum::Talvo3_Skill2, Is::Projectile, ""},  // the pool has no effect of its own for it
        {EffectEnum::Talvo5_Skill2, Is::Projectile, "Talvo5_Skill2Effect"},
        {EffectEnum::Pemmo10_Skill2, Is::Projectile, "Pemmo10_Skill2Effect"},
        {EffectEnum::HitAtkFx, Is::Burst, ""},
        {EffectEnum::Talvo3_Skill3Effect, Is::Burst, ""},
        {EffectEnum::Talvo4_Skill2Effect, Is::Burst, ""},
        {EffectEnum::Pemmo10_Skill3Effect1, Is::Burst, ""},
        {EffectEnum::Pemmo10_Skill3Effect2, Is::Burst, ""},
        {EffectEnum::HitEffectKiBlast, Is::Burst, ""},
        {EffectEnum::Talvo1_Skill2Effect, Is::Burst, ""},
        {EffectEnum::Talvo4_Skill3Effect, Is::Burst, ""},
        {EffectEnum::Talvo5_Skill2Effect, Is::Burst, ""},
        {EffectEnum::Pemmo10_Skill2Effect, Is::Burst, ""},
        {EffectEnum::BlinkEffect, Is::Flash, ""},
    };
    enginetest::EngineHarness harness;
    EffectTemplates::RegisterAll();
    ProjectileTemplates::RegisterAll();
    for (const Case& c : cases) {
        // The enum member's name doubles as the expected tag of the copy, so a template registered
        // under the wrong key fails here.
        const std::string name(engine::EnumNames<EffectEnum>::Name(c.member));
        SCOPED_TRACE(name);
        engine::GameObject* copy = engine::Assets::Instantiate(EffectTemplates::Key(c.member));
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->tag, name);
        EXPECT_FALSE(copy->activeSelf());
        auto* shot = copy->GetComponent<ShootController>();
        auto* projectile = copy->GetComponent<SkillShoot>();
        auto* beam = copy->GetComponent<SkillOrvane>();
        // Comparing the two truth values checks absence as well as presence: a beam that also
        // carried a SkillShoot would fail.
        EXPECT_EQ(shot != nullptr, c.is == Is::Shot);
        EXPECT_EQ(projectile != nullptr, c.is == Is::Projectile);
        EXPECT_EQ(beam != nullptr, c.is == Is::Beam);
        // The impact key sits in a different field for beams than for shots and projectiles. A
        // copy with none of the three components gives an empty string, which is what the table
        // holds for bursts and flashes.
        const std::string impact = shot         ? shot->stringGetEffect
                                   : projectile ? projectile->stringGetEffect
                                   : beam       ? beam->stringEffectHit
                                                : "";
        EXPECT_EQ(impact, c.impact);
        if (c.is == Is::Burst || c.is == Is::Flash) {
            auto* particles = copy->GetComponent<engine::ParticleSystem>();
            ASSERT_NE(particles, nullptr) << "shown as particles";
            // An effect with no burst entries would have nothing set here to emit, so the list
            // must not be empty.
            EXPECT_FALSE(particles->emission.bursts.empty());
            auto* lifetime = copy->GetComponent<DisableWithTime>();
            ASSERT_NE(lifetime, nullptr) << "it goes out by itself";
            // A flash goes out after 0.3 s and a burst after 0.6 s; this is the only check that
            // tells the two apart.
            EXPECT_NEAR(lifetime->time, c.is == Is::Flash ? 0.3f : 0.6f, 1e-6f);
        }
    }
}

}  // namespace
