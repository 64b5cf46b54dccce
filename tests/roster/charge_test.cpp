#include <string>

#include "engine/core/Time.h"
#include "tests/roster/PatternFixture.h"

namespace {

struct SkillCase {
    const char* parameter;
    const char* charge;
    const char* release;
    float zoom;  // the default zoom of the skill's shot
};

const SkillCase kSkills[] = {
    {"Ultimate", "InitUltimate", "Ultimate", 1.5f},
    {"AnotherSkill", "InitAnotherSkill", "AnotherSkill", 0.9f},
};

}  // namespace

class ChargeTest : public PatternTest {
protected:
    // What the charge cinematic changes, as it stands at one moment.
    struct Seen {
        bool opponentFrozen;
        bool cameraLate;
        float timeScale;
        bool animatorUnscaled;
        bool ownFrozen;
        bool locked;
        bool usingSkill;
        int parameter;
        int targets;
        bool shaking;
        bool flashPlaying;
    };
    Seen Look(const char* parameter) const {
        return {
            opponent->isFreezeeControll, rig->updateType == engine::CameraUpdateType::LateUpdate,
            engine::Time::timeScale(),   fighter->animator->updateMode == engine::Animator::UpdateMode::UnscaledTime,
            fighter->isFreezeeControll,  fighter->isLockMove,
            fighter->isUsingSkill,       Int(parameter),
            cinematic->targetCount(),    shake->isShaking(),
            flashParticles->isEmitting()};
    }
};

// The base hook comes first: when it plays its sound nothing else of the cinematic has
// happened; once the charge state is entered every step has, the shot an earlier charge
// left behind replaced by one on this fighter at the skill's default zoom.
TEST_P(ChargeTest, CinematicRunsEveryStepAfterTheBaseHook) {
    SpawnDefaults();
    for (const SkillCase& c : kSkills) {
        SCOPED_TRACE(c.parameter);
        engine::GameObject* earlier = engine::GameObject::Create("EarlierShot");
        earlier->transform->SetPosition({6, 4, 0});
        cinematic->AddCinematicTarget(earlier->transform, 0.1f, engine::CinematicCamera::kHoldUntilReleased, 3);
        cinematic->Play();
        const int targetsBefore = cinematic->targetCount();
        Seen atHook{};
        bool hooked = false;
        onService = [&](const std::string& what) {
            if (what != "fx:skillPowerUp") return;
            hooked = true;
            atHook = Look(c.parameter);
        };
        Request(c.parameter);
        ASSERT_TRUE(StepToState(c.charge, 3));
        ASSERT_TRUE(hooked);
        EXPECT_FALSE(atHook.opponentFrozen);
        EXPECT_FALSE(atHook.cameraLate);
        EXPECT_EQ(atHook.timeScale, 1);
        EXPECT_FALSE(atHook.animatorUnscaled);
        EXPECT_FALSE(atHook.ownFrozen);
        EXPECT_EQ(atHook.parameter, 1);
        EXPECT_EQ(atHook.targets, targetsBefore);
        EXPECT_FALSE(atHook.flashPlaying);

        const Seen after = Look(c.parameter);
        EXPECT_TRUE(after.opponentFrozen);
        EXPECT_TRUE(after.cameraLate);
        EXPECT_EQ(after.timeScale, 0);
        EXPECT_TRUE(after.animatorUnscaled);
        EXPECT_TRUE(after.ownFrozen);
        EXPECT_TRUE(after.locked);
        EXPECT_TRUE(after.usingSkill);
        EXPECT_EQ(after.parameter, 0);
        EXPECT_EQ(after.targets, 1);
        EXPECT_TRUE(after.shaking);
        EXPECT_TRUE(after.flashPlaying);
        EXPECT_FALSE(bounds->useNumericBoundaries);
        EXPECT_TRUE(cinematic->isPlaying());

        // The shot eases in over 0.5 s of real time, then holds on the fighter at the zoom
        // for 0.5 s, then eases back.
        const int64_t start = engine::Time::unscaledMicros();
        StepToRealTime(start, 0.45);
        EXPECT_NE(camera->zoom, c.zoom) << "still easing in";
        StepToRealTime(start, 0.55);
        EXPECT_FLOAT_EQ(camera->zoom, c.zoom);
        EXPECT_NEAR(rig->viewPosition().x, fighter->transform->position().x, 1e-3f);
        StepToRealTime(start, 0.95);
        EXPECT_FLOAT_EQ(camera->zoom, c.zoom);
        StepToRealTime(start, 1.08);
        EXPECT_NE(camera->zoom, c.zoom) << "easing back";
        ASSERT_TRUE(StepToState("Idle", 400));
        onService = nullptr;
    }
}

// The charge lasts its default second of real time, with the game's clock standing still:
// the skill's parameter goes from 0 to 2 only then, and the flash has faded in and out.
TEST_P(ChargeTest, ReleasesAfterOneRealSecondWhileGameTimeStandsStill) {
    SpawnDefaults();
    for (const SkillCase& c : kSkills) {
        SCOPED_TRACE(c.parameter);
        flash->color = {0.2f, 0.4f, 0.6f, 0};
        Request(c.parameter);
        ASSERT_TRUE(StepToState(c.charge, 3));
        const int64_t start = engine::Time::unscaledMicros();
        const int64_t gameStart = engine::Time::scaledMicros();
        StepToRealTime(start, 0.95);
        EXPECT_EQ(Int(c.parameter), 0);
        EXPECT_EQ(State(), c.charge);
        EXPECT_EQ(engine::Time::scaledMicros(), gameStart);
        EXPECT_GT(flash->color.a, 0);
        EXPECT_LT(flash->color.a, 1);
        StepToRealTime(start, 1.02);
        EXPECT_EQ(State(), c.release);
        EXPECT_EQ(flash->color.r, 1);
        EXPECT_EQ(flash->color.g, 1);
        EXPECT_EQ(flash->color.b, 1);
        EXPECT_EQ(flash->color.a, 0);
        EXPECT_FALSE(flashParticles->isEmitting());
        ASSERT_TRUE(StepToState("Idle", 400));
    }
}

// The charge exit puts back the clock, the camera and the animator, keeps the fighter's own
// flags for its skill state, arms the skill's box, and lets the opponent go unless it is
// caught in a hit reaction.
TEST_P(ChargeTest, ExitRestoresAndReleasesTheOpponentUnlessItIsHit) {
    for (bool hitting : {false, true}) {
        SCOPED_TRACE(hitting ? "opponent hit" : "opponent free");
        Restart();
        SpawnDefaults();
        opponent->isHitting = hitting;
        ChargeToRelease("Ultimate", "Ultimate");
        EXPECT_EQ(engine::Time::timeScale(), 1);
        EXPECT_EQ(rig->updateType, engine::CameraUpdateType::FixedUpdate);
        EXPECT_EQ(fighter->animator->updateMode, engine::Animator::UpdateMode::Normal);
        EXPECT_TRUE(bounds->useNumericBoundaries);
        EXPECT_TRUE(fighter->isFreezeeControll);
        EXPECT_TRUE(fighter->isLockMove);
        EXPECT_TRUE(fighter->isUsingSkill);
        EXPECT_EQ(opponent->isFreezeeControll, hitting);
        ASSERT_NE(Box(), nullptr);
        EXPECT_TRUE(Box()->activeSelf());
        EXPECT_FALSE(RangeFlag());
    }
}

INSTANTIATE_TEST_SUITE_P(BothSides, ChargeTest, ::testing::Bool(), SideName);
