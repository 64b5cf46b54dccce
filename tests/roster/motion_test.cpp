#include <cmath>
#include <string>

#include "engine/core/Layers.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "tests/roster/PatternFixture.h"

class MotionTest : public PatternTest {};

// The normal shot starts at the shoot point but flies along the line from the fighter
// itself to the opponent, with the shot's damage and the other side's tag.
TEST_P(MotionTest, NormalShotStartsAtTheShootPointAimedFromTheFighter) {
    SpawnDefaults();
    PlaceOpponent({-1, Floor() + 3, 0});
    Step();
    const engine::Vector3 from = fighter->transform->position();
    const engine::Vector3 aim = (fighter->savePosTarget - from).normalized();
    const engine::Vector3 fromShootPoint = (fighter->savePosTarget - fighter->shootPoint->position()).normalized();
    ASSERT_GT((aim - fromShootPoint).magnitude(), 0.01f) << "the two aims must differ for the test to tell them";
    fighter->animator->SetTrigger("Shoot");
    ASSERT_TRUE(StepUntil([this] { return LastTake("ShootKiBlast") != nullptr; }, 60));
    engine::GameObject* copy = LastTake("ShootKiBlast")->copy;
    auto* shot = copy->GetComponent<ShootController>();
    ASSERT_NE(shot, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform->position(), fighter->shootPoint->position());
    const engine::Vector2 velocity = shot->rig->velocity / shot->speed;
    EXPECT_NEAR(velocity.x, aim.x, 1e-5f);
    EXPECT_NEAR(velocity.y, aim.y, 1e-5f);
    EXPECT_FLOAT_EQ(shot->dmg, kShotPercent);
    EXPECT_EQ(shot->tagTarget, TargetTag());
}

// A particle burst leaves its emitter aimed from there, carries the other skill's damage,
// meets the layers of the other side and its shots, and is kept as the fighter's last skill.
TEST_P(MotionTest, ParticleBurstLeavesItsEmitterForTheOtherSide) {
    SpawnDefaults();
    fighter->trnTuLucAnotherSkill->SetLocalPosition({0.5f, 1.1f, 0});
    ChargeToRelease("AnotherSkill", "AnotherSkill");
    ASSERT_TRUE(StepUntil([this] { return LastTake(kTestBurstKey) != nullptr; }, 120));
    engine::GameObject* copy = LastTake(kTestBurstKey)->copy;
    auto* burst = copy->GetComponent<SkillParticle>();
    ASSERT_NE(burst, nullptr);
    const engine::Vector3 emitter = fighter->trnTuLucAnotherSkill->position();
    EXPECT_EQ(copy->transform->position(), emitter);
    const engine::Vector3 aim = (fighter->savePosTarget - emitter).normalized();
    const float turned = copy->transform->eulerAngles().z * 3.14159265f / 180;
    EXPECT_NEAR(std::cos(turned), aim.x, 1e-4f);
    EXPECT_NEAR(std::sin(turned), aim.y, 1e-4f);
    EXPECT_FLOAT_EQ(burst->dmgSkill, kOtherSkillPercent);
    const int mask =
        GetParam() ? engine::LayerMask::GetMask({"Enemy", "Shoot"}) : engine::LayerMask::GetMask({"Player", "Shoot"});
    EXPECT_EQ(burst->PSystem->collision.collidesWith, mask);
    EXPECT_EQ(burst->targetBaseController.get(), opponent);
    EXPECT_EQ(fighter->objSkillOrvane.get(), copy);
}

// The dash ends 1 unit (the default) short of where the opponent was when it began, and,
// taking real time, goes on while the game's clock stands still; it stops the slide of an
// opponent caught in a hit reaction, and only then.
TEST_P(MotionTest, DashEndsOneShortOfTheTargetOnRealTime) {
    for (bool hitting : {false, true}) {
        SCOPED_TRACE(hitting ? "opponent hit" : "opponent free");
        Restart();
        SpawnDefaults();
        ChargeToRelease("AnotherSkill", "AnotherSkill");
        opponent->isHitting = hitting;
        opponent->Slide();
        const engine::Vector3 from = fighter->transform->position();
        const engine::Vector3 target = fighter->savePosTarget;
        ASSERT_TRUE(StepUntil([this, from] { return !(fighter->transform->position() == from); }, 30));
        EXPECT_EQ(opponent->Stopped(), hitting);
        engine::Time::SetTimeScale(0);
        PlaceOpponent({0, Floor() + 1, 0});
        StepSeconds(0.4);
        engine::Time::SetTimeScale(1);
        const engine::Vector3 expected = target - (target - from).normalized() * 1.0f;
        EXPECT_NEAR(fighter->transform->position().x, expected.x, 1e-4f);
        EXPECT_NEAR(fighter->transform->position().y, expected.y, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, MotionTest, ::testing::Bool(), SideName);
