#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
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
    for (bool standInsFirst : {true, false}) {
        SCOPED_TRACE(standInsFirst);
        enginetest::EngineHarness harness;
        if (standInsFirst) EffectTemplates::RegisterAll();
        ProjectileTemplates::RegisterAll();
        if (!standInsFirst) EffectTemplates::RegisterAll();

        engine::GameObject* shot = engine::Assets::Instantiate(EffectTemplates::Key(EffectEnum::ShootKiBlast));
        ASSERT_NE(shot->GetComponent<ShootController>(), nullptr);
        EXPECT_EQ(shot->tag, "ShootKiBlast");
        EXPECT_FALSE(shot->activeSelf());
        EXPECT_EQ(shot->GetComponent<DisableWithTime>(), nullptr) << "a shot ends through its own contacts";

        engine::GameObject* beam = engine::Assets::Instantiate(EffectTemplates::Key(EffectEnum::Sevrin_SkillOrvane));
        ASSERT_NE(beam->GetComponent<SkillOrvane>(), nullptr);
        EXPECT_EQ(beam->GetComponent<SkillOrvane>()->stringEffectHit, "HitSkillOrvaneForAll");

        engine::GameObject* projectile = engine::Assets::Instantiate(EffectTemplates::Key(EffectEnum::Quorrik_Skill2));
        ASSERT_NE(projectile->GetComponent<SkillShoot>(), nullptr);
        EXPECT_EQ(projectile->GetComponent<SkillShoot>()->stringGetEffect, "Quorrik_Skill2Effect");

        engine::GameObject* spark = engine::Assets::Instantiate(EffectTemplates::Key(EffectEnum::HitEffectKiBlast));
        EXPECT_NE(spark->GetComponent<DisableWithTime>(), nullptr);
        EXPECT_EQ(spark->GetComponent<ShootController>(), nullptr);
    }
}

}  // namespace
