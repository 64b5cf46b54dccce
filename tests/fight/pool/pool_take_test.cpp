/*
 * Checks the order in which the pool hands out copies of a key and what happens when it runs
 * short: copies still shown, growth allowed or refused, no copy at all, a copy destroyed from
 * outside. Tests fill the pool through PoolHits, then compare the pointers from GetPooledObject
 * with that list by index. A taken copy comes back switched off, so a test that needs it in use
 * must Show it first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "tests/fight/pool/PoolFixture.h"

namespace {

using E = EffectEnum;

// HitAtkFx pooled under the shared parent with the given copies and expansion.
class TakeTest : public PoolFixture {
protected:
    std::vector<engine::GameObject*> PoolHits(int copies, bool shouldExpand) {
        UseTable({{E::HitAtkFx, copies, shouldExpand}}, {E::HitAtkFx});
        // Creation runs over several frames, so it must finish before the children are read.
        // EXPECT is used because ASSERT cannot return from a function that yields a value.
        EXPECT_TRUE(Finish({pool->CreateEffectForAll()}));
        std::vector<engine::GameObject*> inOrder;
        for (engine::Transform* child : pool->parrentPooling(EffectType::ForAll)->children()) {
            inOrder.push_back(child->gameObject);
        }
        return inOrder;
    }

    engine::GameObject* Show(engine::GameObject* copy) {
        copy->SetActive(true);
        return copy;
    }
};

TEST_F(TakeTest, CopiesAreHandedOutInTurnOldestFirst) {
    const auto copies = PoolHits(3, true);
    ASSERT_EQ(copies.size(), 3u);
    // Seven takes over three copies make two full rounds and the first copy of a third.
    const auto taken = Take(E::HitAtkFx, 7);
    const std::vector<engine::GameObject*> expected{copies[0], copies[1], copies[2], copies[0],
                                                    copies[1], copies[2], copies[0]};
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(CopiesUnder(EffectType::ForAll), 3) << "idle copies never grow the key";
}

TEST_F(TakeTest, ACopyStillShownIsSwitchedOffAndHandedOutAfresh) {
    const auto copies = PoolHits(1, false);
    engine::GameObject* first = Show(pool->GetPooledObject("HitAtkFx"));
    harness.StepSeconds(0.4);
    ASSERT_TRUE(first->activeSelf());

    engine::GameObject* again = pool->GetPooledObject("HitAtkFx");
    EXPECT_EQ(again, copies[0]);
    EXPECT_FALSE(again->activeSelf()) << "taken away from its current use";
    Show(again);

    // Shown afresh: its own switch-off counts from the second showing.
    harness.StepSeconds(0.4);
    // By now 0.8 s have passed since the first showing but only 0.4 s since the second, so a timer
    // left over from the first use would have switched it off.
    EXPECT_TRUE(again->activeSelf());
    harness.StepSeconds(0.3);
    EXPECT_FALSE(again->activeSelf());
    EXPECT_EQ(CopiesUnder(EffectType::ForAll), 1);
}

TEST_F(TakeTest, AKeyThatMayExpandGrowsWhileAllItsCopiesAreInUse) {
    const auto copies = PoolHits(2, true);
    Show(pool->GetPooledObject("HitAtkFx"));
    Show(pool->GetPooledObject("HitAtkFx"));

    // Both copies are shown, so this request starts the growth but does not wait for it: the
    // caller gets the oldest copy at once.
    engine::GameObject* third = pool->GetPooledObject("HitAtkFx");
    EXPECT_EQ(third, copies[0]);
    EXPECT_FALSE(third->activeSelf());
    EXPECT_TRUE(copies[1]->activeSelf());
    EXPECT_EQ(CopiesUnder(EffectType::ForAll), 2) << "the grown copy arrives on a later frame";

    ASSERT_TRUE(harness.StepUntil([this] { return CopiesUnder(EffectType::ForAll) == 3; }, 10));
    harness.Step();  // the growth joins the copy to the queue when it resumes
    engine::GameObject* grown = pool->parrentPooling(EffectType::ForAll)->GetChild(2)->gameObject;
    EXPECT_FALSE(grown->activeSelf());
    EXPECT_EQ(grown->tag, "HitAtkFx");

    pool->DeactiveChild();
    // The three takes left the queue as copies[1], copies[0], and the grown copy joined behind
    // them. DeactiveChild made them idle, so these takes need no further growth.
    EXPECT_EQ(Take(E::HitAtkFx, 3), (std::vector<engine::GameObject*>{copies[1], copies[0], grown}));
}

TEST_F(TakeTest, AKeyThatMayNotExpandHandsOutTheOldestInUse) {
    const auto copies = PoolHits(2, false);
    Show(pool->GetPooledObject("HitAtkFx"));
    Show(pool->GetPooledObject("HitAtkFx"));

    EXPECT_EQ(pool->GetPooledObject("HitAtkFx"), copies[0]);
    EXPECT_FALSE(copies[0]->activeSelf());
    EXPECT_TRUE(copies[1]->activeSelf());
    harness.Step(10);
    EXPECT_EQ(CopiesUnder(EffectType::ForAll), 2);
    // copies[0] is idle by now, yet copies[1] is handed out while still shown: the turn decides,
    // not which copy is free.
    EXPECT_EQ(pool->GetPooledObject("HitAtkFx"), copies[1]);
    EXPECT_FALSE(copies[1]->activeSelf());
}

TEST_F(TakeTest, KeysWithoutACopyYieldNullAndSaySo) {
    // DeadFX may expand but starts with zero copies, so there is nothing to hand out even for a
    // listed key.
    UseTable({{E::DeadFX, 0, true}}, {E::DeadFX});
    ASSERT_TRUE(Finish({pool->CreateEffectForAll()}));
    for (const std::string key : {"DeadFX", "BlinkEffect", "NoSuchEffect", ""}) {
        enginetest::LogCapture log;
        EXPECT_EQ(pool->GetPooledObject(key), nullptr) << key;
        EXPECT_TRUE(log.Contains("error: Effect pool: no copy of \"" + key + "\"")) << log.All();
    }
    harness.Step(5);
    EXPECT_EQ(CopiesUnder(EffectType::ForAll), 0) << "a request that yields nothing grows nothing";
}

TEST_F(TakeTest, ACopyDestroyedByAUserIsSkipped) {
    const auto copies = PoolHits(2, true);
    engine::Destroy(copies[0]);
    harness.Step();
    enginetest::LogCapture log;
    EXPECT_EQ(pool->GetPooledObject("HitAtkFx"), copies[1]);
    EXPECT_TRUE(log.Contains("a copy of \"HitAtkFx\" was destroyed outside the pool")) << log.All();
    // The destroyed copy has left the rotation, so the survivor comes round again at once.
    EXPECT_EQ(pool->GetPooledObject("HitAtkFx"), copies[1]);
}

}  // namespace
