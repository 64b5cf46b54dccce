/*
 * Shows effects that switch themselves off after a set time and checks the moment at which they
 * do. Activating the object starts a wait in game time and plays a clip if there is one;
 * deactivating it cancels the wait, so a pooled copy can be reused at once. Most tests look
 * shortly before and shortly after the expected end. The two effect types differ in when they read
 * their time: one at each showing, the other once, when it is first shown.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/PlayerPrefs.h"
#include "fight/effects/DisableWithTime.h"
#include "fight/effects/EffectAnotherSkill.h"
#include "tests/support/EngineHarness.h"

namespace {

// Pooled effects as the pool keeps them: created inactive, shown by their users.
class TimedEffectTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{5};

    // Keeps the preferences in memory, so a sound setting written by a test stays out of the real
    // store.
    void SetUp() override { engine::PlayerPrefs::UseMemory(); }
    // Undoes the global time scale even when a check stops the test early.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    template <class Timed>
    Timed* MakeEffect(float time, bool withAudio = false) {
        engine::GameObject* go = engine::GameObject::Create("HitEffect");
        go->SetActive(false);
        if (withAudio) go->AddComponent<engine::AudioSource>();
        auto* timed = go->AddComponent<Timed>();
        timed->time = time;
        return timed;
    }
};

TEST_F(TimedEffectTest, ShownEffectSwitchesItselfOffAfterItsTime) {
    auto* effect = MakeEffect<DisableWithTime>(0.5f);
    effect->gameObject->SetActive(true);
    // 0.45 s and then 0.55 s lie on either side of the 0.5 s wait, with room for a few frames of
    // rounding.
    harness.StepSeconds(0.45);
    EXPECT_TRUE(effect->gameObject->activeSelf());
    harness.StepSeconds(0.1);
    EXPECT_FALSE(effect->gameObject->activeSelf());
}

TEST_F(TimedEffectTest, TheWaitRunsInGameTime) {
    auto* effect = MakeEffect<DisableWithTime>(0.5f);
    effect->gameObject->SetActive(true);
    engine::Time::SetTimeScale(0);
    // Two seconds at scale 0 add nothing to the wait, so the full 0.5 s is still to run once the
    // scale is back at 1.
    harness.StepSeconds(2);
    EXPECT_TRUE(effect->gameObject->activeSelf());
    engine::Time::SetTimeScale(1);
    harness.StepSeconds(0.55);
    EXPECT_FALSE(effect->gameObject->activeSelf());
}

TEST_F(TimedEffectTest, ShowingAgainWaitsTheFullTimeAgain) {
    auto* effect = MakeEffect<DisableWithTime>(0.5f);
    effect->gameObject->SetActive(true);
    harness.StepSeconds(0.4);
    // The pool took the copy back while shown and handed it out again.
    effect->gameObject->SetActive(false);
    effect->gameObject->SetActive(true);
    // This is 0.8 s after the first showing but only 0.4 s after the second. A surviving first
    // wait would have ended the effect at 0.5 s.
    harness.StepSeconds(0.4);
    EXPECT_TRUE(effect->gameObject->activeSelf()) << "the first showing's wait was cancelled";
    harness.StepSeconds(0.15);
    EXPECT_FALSE(effect->gameObject->activeSelf());
}

TEST_F(TimedEffectTest, SwitchingOffEarlyCancelsThePendingWait) {
    auto* effect = MakeEffect<DisableWithTime>(0.5f);
    auto* flag = effect->gameObject;
    flag->SetActive(true);
    harness.StepSeconds(0.2);
    flag->SetActive(false);
    harness.StepSeconds(0.2);
    // Shown again later: only the new wait may end it, not the one cut short.
    flag->SetActive(true);
    // The cut-short wait was due at 0.5 s in all, and 0.8 s have now passed. The new wait, begun
    // at 0.4 s, runs until 0.9 s.
    harness.StepSeconds(0.4);
    EXPECT_TRUE(flag->activeSelf());
}

TEST_F(TimedEffectTest, TheTimeIsReadWhenShownAndANegativeTimeEndsAtOnce) {
    auto* effect = MakeEffect<DisableWithTime>(5);
    effect->time = 0.2f;  // as a beam sets it before showing its hit effect
    effect->gameObject->SetActive(true);
    // Changed after the showing, so it has no effect on the running wait: the object is off after
    // 0.25 s, not 5 s.
    effect->time = 5;
    harness.StepSeconds(0.25);
    EXPECT_FALSE(effect->gameObject->activeSelf());

    // A negative time must not leave the object on for good; it is gone within two frames.
    effect->time = -1;
    effect->gameObject->SetActive(true);
    harness.Step(2);
    EXPECT_FALSE(effect->gameObject->activeSelf());
}

TEST_F(TimedEffectTest, TheClipPlaysAtTheSoundPreferenceEachShowing) {
    auto* effect = MakeEffect<DisableWithTime>(0.3f, true);
    effect->audioClip = engine::AudioClip::Get("hit");
    engine::AudioSource::ClearHistory();

    effect->gameObject->SetActive(true);
    // Outlasts the 0.3 s wait, so the effect is off and the next activation counts as a new
    // showing.
    harness.StepSeconds(0.4);
    engine::PlayerPrefs::SetInt("enableSound", 0);
    effect->gameObject->SetActive(true);

    const auto& played = engine::AudioSource::History();
    ASSERT_EQ(played.size(), 2u);
    EXPECT_EQ(played[0].clip, "hit");
    // No preference was written before the first showing, so sound counts as on.
    EXPECT_FLOAT_EQ(played[0].volume, 1);
    // With sound off the clip is still played, at volume 0, which is why the history has two
    // entries.
    EXPECT_FLOAT_EQ(played[1].volume, 0);
}

TEST_F(TimedEffectTest, WithoutAClipOrASourceNothingPlays) {
    // One effect has a source but no clip, the other a clip but no source; playing needs both.
    auto* silent = MakeEffect<DisableWithTime>(0.3f, true);
    auto* noSource = MakeEffect<DisableWithTime>(0.3f);
    noSource->audioClip = engine::AudioClip::Get("hit");
    engine::AudioSource::ClearHistory();
    silent->gameObject->SetActive(true);
    noSource->gameObject->SetActive(true);
    EXPECT_TRUE(engine::AudioSource::History().empty());
}

TEST_F(TimedEffectTest, AnotherSkillEffectKeepsTheTimeItWasCreatedWith) {
    auto* effect = MakeEffect<EffectAnotherSkill>(1);
    engine::GameObject* go = effect->gameObject;
    go->SetActive(true);  // created: its wait is fixed at 1 s
    harness.StepSeconds(0.5);
    go->SetActive(false);

    effect->time = 0.3f;
    go->SetActive(true);
    // Past the new 0.3 s but short of the original 1 s, so the effect is still on only if the
    // first value holds.
    harness.StepSeconds(0.5);
    EXPECT_TRUE(go->activeSelf()) << "a later time is not read";
    harness.StepSeconds(0.55);
    EXPECT_FALSE(go->activeSelf());

    go->SetActive(true);
    harness.StepSeconds(0.6);
    go->SetActive(false);
    go->SetActive(true);
    // The two stretches add up to 1.2 s, more than the wait of 1 s, but only 0.6 s belong to the
    // current showing.
    harness.StepSeconds(0.6);
    EXPECT_TRUE(go->activeSelf()) << "restarted from the second showing";
}

}  // namespace
