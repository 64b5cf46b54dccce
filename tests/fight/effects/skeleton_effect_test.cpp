/*
 * Drives four small skeleton effects and checks the clip, slots or data that the skeleton ends up
 * with. Each test adds one effect to an inactive skeleton built from a short JSON text, sets the
 * effect's fields and then activates the object, which starts the effect. Some effects act on
 * activation itself, others need a frame or a direct call before the result can be read. Track 0
 * is where the clips play, so the tests read and clear that track.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "fight/effects/ChangeSkeletonDataAtRuntime.h"
#include "fight/effects/OnOffSlotSkeleton.h"
#include "fight/effects/SkeletonClipEffect.h"
#include "fight/effects/SkeletonEffectRun.h"
#include "tests/support/EngineHarness.h"

namespace {

const char* kEffect = R"({
  "animations": [ {"name": "burst", "duration": 0.5}, {"name": "idle", "duration": 1.0} ],
  "slots": [ {"name": "head", "attachment": "head"}, {"name": "body", "attachment": "body"} ]
})";

// Shares no clip name with the first text, so a clip that plays tells which data is in use.
const char* kOtherLook = R"({
  "animations": [ {"name": "wave", "duration": 1.0} ],
  "slots": [ {"name": "head", "attachment": "head"} ]
})";

class SkeletonEffectTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{13};

    // The time scale is global and one test sets it to 0; left there, it would freeze game time
    // for the tests that follow.
    void TearDown() override { engine::Time::SetTimeScale(1); }

    // Created inactive, as a pooled copy waits to be shown.
    engine::SkeletonAnimation* MakeSkeleton() {
        engine::GameObject* go = engine::GameObject::Create("SkeletonFx");
        go->SetActive(false);
        auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
        skeleton->SetSkeletonData(engine::SkeletonData::Parse(kEffect, "effect"));
        return skeleton;
    }

    // Returns -1 for an empty track, a value that can't be mistaken for a clip at its start.
    static float TrackTime(engine::SkeletonAnimation* skeleton) {
        auto entry = skeleton->state().GetCurrent(0);
        return entry ? entry->trackTime() : -1;
    }
};

TEST_F(SkeletonEffectTest, RunEffectSwitchesOffWhenItsClipEnds) {
    enginetest::LogCapture log;
    engine::SkeletonAnimation* skeleton = MakeSkeleton();
    auto* run = skeleton->gameObject->AddComponent<SkeletonEffectRun>();
    run->animRun = "burst";
    skeleton->gameObject->SetActive(true);
    auto entry = skeleton->state().GetCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->animationName(), "burst");
    EXPECT_FALSE(entry->loop());

    // Clearing the track ends the entry at once, without playing the 0.5 s of the clip. The end of
    // the entry is what switches the object off and writes the message.
    skeleton->state().ClearTrack(0);
    EXPECT_FALSE(skeleton->gameObject->activeSelf());
    EXPECT_TRUE(log.Contains("An animation ended!"));
}

TEST_F(SkeletonEffectTest, RunEffectShownAgainIsNotSwitchedOffByItsOldClip) {
    engine::SkeletonAnimation* skeleton = MakeSkeleton();
    auto* run = skeleton->gameObject->AddComponent<SkeletonEffectRun>();
    run->animRun = "burst";
    skeleton->gameObject->SetActive(true);
    // Stops at 0.2 s of a 0.5 s clip, so the old entry is unfinished when the object is shown
    // again.
    harness.StepSeconds(0.2);
    skeleton->gameObject->SetActive(false);
    skeleton->gameObject->SetActive(true);  // the new clip replaces, and so ends, the old entry
    // The old entry's end must not count as the new clip's end, or the effect would vanish the
    // moment it is reused.
    EXPECT_TRUE(skeleton->gameObject->activeSelf());
    EXPECT_NEAR(TrackTime(skeleton), 0, 1e-4f);
}

TEST_F(SkeletonEffectTest, ClipEffectPlaysWhileTheTimeScaleIsZero) {
    engine::SkeletonAnimation* skeleton = MakeSkeleton();
    auto* clip = skeleton->gameObject->AddComponent<SkeletonClipEffect>();
    clip->skeletonAnim = skeleton;
    clip->anim = "burst";
    engine::Time::SetTimeScale(0);
    skeleton->gameObject->SetActive(true);
    // Game time stands still here, so the track can reach 0.3 s only on unscaled time. The clip
    // lasts 0.5 s, so it is still playing when it is read.
    harness.StepSeconds(0.3);
    EXPECT_TRUE(skeleton->ignoreTimeScale);
    EXPECT_NEAR(TrackTime(skeleton), 0.3f, 0.02f);
}

TEST_F(SkeletonEffectTest, HeadSlotIsEmptiedOnTheFirstFrameAndShownOnRequest) {
    engine::SkeletonAnimation* skeleton = MakeSkeleton();
    auto* slot = skeleton->gameObject->AddComponent<OnOffSlotSkeleton>();
    skeleton->gameObject->SetActive(true);
    // The slot is emptied in a frame, not by the activation, so one step has to pass before
    // reading it.
    harness.Step();
    EXPECT_EQ(skeleton->skeleton().GetAttachment("head"), "");
    // The second slot keeps its attachment, which shows that only the head is touched.
    EXPECT_EQ(skeleton->skeleton().GetAttachment("body"), "body");
    slot->OnSlot();
    EXPECT_EQ(skeleton->skeleton().GetAttachment("head"), "head");
}

TEST_F(SkeletonEffectTest, ChangeDataSwapsTheSkeletonAndClearsItsTracks) {
    engine::SkeletonAnimation* skeleton = MakeSkeleton();
    auto* change = skeleton->gameObject->AddComponent<ChangeSkeletonDataAtRuntime>();
    change->skeletonData = engine::SkeletonData::Parse(kOtherLook, "other");
    skeleton->gameObject->SetActive(true);
    harness.Step();
    // Gives the track an entry from the old data, a clip the new data lacks, so that the swap has
    // something to clear.
    skeleton->state().SetAnimation(0, "idle", true);

    change->ChangeData();
    // Compares addresses: the skeleton uses the very data object that the component holds.
    EXPECT_EQ(skeleton->skeletonData(), change->skeletonData.get());
    EXPECT_FALSE(skeleton->state().GetCurrent(0));
    EXPECT_TRUE(skeleton->state().SetAnimation(0, "wave", false));
}

TEST_F(SkeletonEffectTest, ChangeDataWithoutDataLogsAndKeepsTheSkeleton) {
    enginetest::LogCapture log;
    engine::SkeletonAnimation* skeleton = MakeSkeleton();
    auto* change = skeleton->gameObject->AddComponent<ChangeSkeletonDataAtRuntime>();
    skeleton->gameObject->SetActive(true);
    harness.Step();
    // Kept as a pointer, so the check below also notices a reload of equal data.
    const engine::SkeletonData* before = skeleton->skeletonData();
    change->ChangeData();
    EXPECT_EQ(skeleton->skeletonData(), before);
    EXPECT_TRUE(log.Contains("ChangeSkeletonDataAtRuntime"));
}

}  // namespace
