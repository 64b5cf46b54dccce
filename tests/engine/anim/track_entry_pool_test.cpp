#include <memory>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimTest.h"

using engine::TrackEntry;

namespace {

class TrackEntryPoolTest : public animtest::AnimTest {};

const char* kSkeleton =
    R"({ "animations": [ {"name": "idle", "duration": 1.0}, {"name": "attack", "duration": 0.5} ] })";

// Entries are reused once nothing but the state holds them; a reused one starts afresh and
// one still held elsewhere is never taken.
TEST_F(TrackEntryPoolTest, AReusedTrackEntryIsFreshAndAHeldOneIsNeverReused) {
    assets.WriteJson("Skeletons/Pool", kSkeleton);
    auto* skeleton = engine::GameObject::Create("Body")->AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton->SetSkeletonData("Skeletons/Pool"));
    int oldEnds = 0;
    {
        auto first = skeleton->state().SetAnimation(0, "attack", false);
        first->timeScale = 2;
        first->onEnd = [&oldEnds](TrackEntry&) { ++oldEnds; };
        harness.Step(6);
    }
    auto held = skeleton->state().SetAnimation(0, "idle", true);  // ends the first, which nothing holds now
    ASSERT_EQ(oldEnds, 1);
    harness.Step(3);
    const float heldTime = held->trackTime();

    auto next = skeleton->state().SetAnimation(0, "attack", false);  // takes the first's entry
    EXPECT_NE(next.get(), held.get());
    EXPECT_EQ(held->animationName(), "idle");
    EXPECT_EQ(held->trackTime(), heldTime);
    EXPECT_EQ(next->timeScale, 1);
    EXPECT_EQ(next->trackTime(), 0);
    EXPECT_FALSE(next->onEnd);

    harness.Step(3);
    EXPECT_EQ(held->trackTime(), heldTime) << "an ended entry no longer plays";
    EXPECT_NEAR(next->trackTime(), 0.05f, 1e-4f);
    skeleton->state().ClearTrack(0);
    EXPECT_EQ(oldEnds, 1) << "the first entry's callback is not the reused entry's";
}

// The entries of a skeleton that is gone serve later skeletons: what they captured is let
// go, a reused one starts afresh, and one a caller still holds stays as it was.
TEST_F(TrackEntryPoolTest, EntriesOfADestroyedSkeletonServeLaterOnesAfresh) {
    assets.WriteJson("Skeletons/Pool", kSkeleton);
    auto* first = engine::GameObject::Create("First")->AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(first->SetSkeletonData("Skeletons/Pool"));
    auto token = std::make_shared<int>(0);
    {
        auto freed = first->state().SetAnimation(0, "attack", false);
        freed->onComplete = [token](TrackEntry&) {};
        freed->timeScale = 3;
    }
    auto held = first->state().SetAnimation(1, "idle", true);
    harness.Step(6);
    first->state().SetAnimation(0, "idle", true);  // ends the freed entry, which nothing holds now
    engine::Destroy(first->gameObject);
    harness.Step();
    const float heldTime = held->trackTime();
    EXPECT_EQ(token.use_count(), 1) << "a spare entry keeps no capture alive";

    auto* second = engine::GameObject::Create("Second")->AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(second->SetSkeletonData("Skeletons/Pool"));
    for (int track = 0; track < 3; ++track) {
        auto entry = second->state().SetAnimation(track, "attack", false);
        EXPECT_NE(entry.get(), held.get());
        EXPECT_EQ(entry->timeScale, 1);
        EXPECT_EQ(entry->trackTime(), 0);
        EXPECT_FALSE(entry->onComplete);
        EXPECT_EQ(entry->trackIndex(), track);
    }
    harness.Step(3);
    EXPECT_EQ(held->animationName(), "idle");
    EXPECT_EQ(held->trackTime(), heldTime);
}

}  // namespace
