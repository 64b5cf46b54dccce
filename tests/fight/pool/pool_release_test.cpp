/*
 * Checks what leaves the pool when a fight ends or a survival opponent is replaced, and what has
 * to stay. The tests fill the pool, call ReleaseInstancePool, RemoveEffectNPC or DeactiveChild,
 * and then look at the objects under the two parents. Where copies are dropped they also ask
 * GetPooledObject, because its queues must lose the same copies. The marks in listEffectCache have
 * to go too, or a later fill would take the dropped members for pooled ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "tests/fight/pool/PoolFixture.h"

namespace {

using E = EffectEnum;

class ReleaseTest : public PoolFixture {
protected:
    // The pool reads this same tuning object through a pointer, so a member has to be added before
    // the fighter's fill is requested. It goes to the end of the list.
    void AddToStats(int id, E member) {
        for (CharacterPrivateData& record : tuning.listDataPrivate) {
            if (static_cast<int>(record.name) == id) record.listTagEffect.push_back(member);
        }
    }

    // Shows every copy of a key, then asks once more, which grows the key when it may.
    void Exhaust(E member, int copies) {
        for (engine::GameObject* copy : Take(member, copies)) copy->SetActive(true);
        // The returned copy is ignored, as the request is made only to start the growth. The new
        // copy arrives on a later frame, so callers step the harness before they count it.
        pool->GetPooledObject(Key(member));
    }

    // Asking for more copies than exist sends the queue round again, and the set drops the
    // repeats: two copies asked for four times give a size of 2. A null result would count as one
    // element.
    std::set<engine::GameObject*> Distinct(E member, int n) {
        const auto taken = Take(member, n);
        return {taken.begin(), taken.end()};
    }

    // Gives names instead of enum values because the pool's listEffectPlayer and listEffectRemove
    // hold strings.
    static std::vector<std::string> Names(int id, const DataCharacter& tuning) {
        std::vector<std::string> names;
        const auto stats = tuning.GetPrivateData(id);
        for (E member : stats->listTagEffect) names.push_back(Key(member));
        return names;
    }
};

TEST_F(ReleaseTest, ReleaseDropsTheFightAndItsGrownCopiesAndKeepsTheSharedPart) {
    UseTable({{E::HitAtkFx, 2, true}, {E::Drask6_Skill2, 1, true}}, {E::HitAtkFx});
    ASSERT_TRUE(Finish({pool->CreateEffectForAll(), pool->CreatePoolingWithId(7)}));  // 7: 22, 23, 24
    Exhaust(E::HitAtkFx, 2);
    Exhaust(E::Drask6_Skill2, 1);
    harness.Step(5);
    ASSERT_EQ(CountTagged(EffectType::ForAll, E::HitAtkFx), 3);
    ASSERT_EQ(CountTagged(EffectType::ForCharacter, E::Drask6_Skill2), 2) << "a fight key grows in the fight part";
    // The counter runs on across calls, so the test checks that it rises by one and not its
    // absolute value.
    const int unloadsBefore = engine::SceneManager::unloadUnusedAssetsRequests();

    enginetest::LogCapture log;
    pool->ReleaseInstancePool();
    harness.Step();
    EXPECT_TRUE(log.Contains("Realease Pool"));
    EXPECT_EQ(engine::SceneManager::unloadUnusedAssetsRequests(), unloadsBefore + 1);
    // Stricter than CopiesUnder, which leaves out objects still waiting to be destroyed: here the
    // parent must really be empty.
    EXPECT_EQ(pool->parrentPooling(EffectType::ForCharacter)->childCount(), 0);
    EXPECT_TRUE(pool->listEffectCache.empty());
    for (E member : {E::Drask6_Skill2, E::Drask6_Skill3, E::Drask6_Skill3Effect}) {
        EXPECT_EQ(pool->GetPooledObject(Key(member)), nullptr) << Key(member);
    }

    EXPECT_EQ(CopiesUnder(EffectType::ForAll), 2) << "the fight's growth of a shared key goes with it";
    // Two copies came from the fill and a third from the growth. Had the third stayed in the queue
    // after its object was destroyed, six requests would turn up more than two different results.
    EXPECT_EQ(Distinct(E::HitAtkFx, 6).size(), 2u) << "the shared copies the fill made stay in use";
}

TEST_F(ReleaseTest, AMemberOfBothPartsKeepsItsSharedCopies) {
    UseTable({{E::HitAtkFx, 2, false}}, {E::HitAtkFx});
    // HitAtkFx is now on the shared list and on fighter 7's own, so it is pooled twice under one
    // key: two copies in each part, four in all.
    AddToStats(7, E::HitAtkFx);
    ASSERT_TRUE(Finish({pool->CreateEffectForAll(), pool->CreatePoolingWithId(7)}));
    ASSERT_EQ(CountTagged(EffectType::ForCharacter, E::HitAtkFx), 2);
    EXPECT_EQ(Distinct(E::HitAtkFx, 4).size(), 4u);

    pool->ReleaseInstancePool();
    harness.Step();
    // The capture starts after the release, so an error found in it can only come from the
    // requests that follow, such as one that meets a destroyed copy in the queue.
    enginetest::LogCapture log;
    const auto left = Distinct(E::HitAtkFx, 4);
    EXPECT_EQ(left.size(), 2u);
    EXPECT_FALSE(log.Contains("error")) << "the queue itself lost the fight's copies: " << log.All();
    for (engine::GameObject* copy : left) {
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->transform->parent(), pool->parrentPooling(EffectType::ForAll));
    }
}

TEST_F(ReleaseTest, WorkStillRunningAtTheReleaseLeavesNothingBehind) {
    UseTable({{E::Drask9_Skill2_1Effect, 1, true}}, {});
    ASSERT_TRUE(Finish({pool->CreatePoolingWithId(10)}));  // 10: 29 to 32
    Exhaust(E::Drask9_Skill2_1Effect, 1);                  // growth on its way
    const engine::Coroutine fill = pool->CreatePoolingWithId(8);
    harness.Step(3);
    // Makes sure the release really interrupts a running fill; if the fill had already ended, the
    // test would prove nothing about it.
    ASSERT_TRUE(engine::RoutineScheduler::IsRunning(fill.id));

    pool->ReleaseInstancePool();
    // Long enough for a load or growth that was not stopped to deliver its copies after the
    // release.
    harness.Step(60);
    EXPECT_EQ(pool->parrentPooling(EffectType::ForCharacter)->childCount(), 0);
    EXPECT_TRUE(pool->listEffectCache.empty());
    EXPECT_EQ(pool->GetPooledObject(Key(E::Drask9_Skill2_1Effect)), nullptr);
    EXPECT_EQ(pool->GetPooledObject(Key(E::Drask8_Skill3Effect)), nullptr);
}

TEST_F(ReleaseTest, SurvivalHandOverDropsOnlyTheOpponentsOwnEffects) {
    UseTable({{E::HitAtkFx, 2, false}}, {E::HitAtkFx});
    AddToStats(10, E::HitAtkFx);
    AddToStats(10, E::Drask6_Skill2);  // the player's too
    // Fighter 7 is requested before fighter 10, so the shared member Drask6_Skill2 is pooled by
    // the player's fill and the opponent's fill finds it already marked.
    ASSERT_TRUE(Finish({pool->CreateEffectForAll(), pool->CreatePoolingWithId(7), pool->CreatePoolingWithId(10)}));
    pool->listEffectPlayer = Names(7, tuning);
    // Leaves five names to remove: the opponent's four own effects and HitAtkFx. Drask6_Skill2 is
    // filtered out here, while Drask6_Skill3 is added below on purpose to test the pool's own
    // check against the player's list.
    for (const std::string& name : Names(10, tuning)) {
        if (std::find(pool->listEffectPlayer.begin(), pool->listEffectPlayer.end(), name) ==
            pool->listEffectPlayer.end()) {
            pool->listEffectRemove.push_back(name);
        }
    }
    pool->listEffectRemove.push_back("Drask6_Skill3");  // the player's: kept whatever the list says

    enginetest::LogCapture log;
    pool->RemoveEffectNPC();
    harness.Step();

    for (E member : {E::Drask9_Skill2_1Effect, E::Drask9_Skill2_2Effect, E::Drask9_Skill3, E::Drask9_Skill3Effect}) {
        EXPECT_EQ(pool->GetPooledObject(Key(member)), nullptr) << Key(member);
        EXPECT_EQ(CountTagged(EffectType::ForCharacter, member), 0) << Key(member);
        EXPECT_TRUE(log.Contains("Clear Effect NPC:" + Key(member))) << log.All();
    }
    for (E member : {E::Drask6_Skill2, E::Drask6_Skill3, E::Drask6_Skill3Effect}) {
        EXPECT_NE(pool->GetPooledObject(Key(member)), nullptr) << Key(member);
    }
    // The opponent's copies of HitAtkFx go although the key lives on, because its shared copies
    // lie under the other parent.
    EXPECT_EQ(CountTagged(EffectType::ForCharacter, E::HitAtkFx), 0);
    // Counted after the removal, so that the comparison below covers only the errors raised by
    // handing copies out.
    const size_t errorsBefore = log.Count("error");
    EXPECT_EQ(Distinct(E::HitAtkFx, 4).size(), 2u) << "the shared copies stay";
    EXPECT_EQ(log.Count("error"), errorsBefore) << log.All();
    EXPECT_EQ(pool->listEffectCache, (std::vector<E>{E::Drask6_Skill2, E::Drask6_Skill3, E::Drask6_Skill3Effect}));
    EXPECT_TRUE(log.Contains("List effect cache count have:3"));
    // The list is used up by the hand-over, so these names do not carry over into the next one.
    EXPECT_TRUE(pool->listEffectRemove.empty());

    // Works only because the removal also took the opponent's marks out of listEffectCache; with
    // them left in place the fill would return empty.
    ASSERT_TRUE(Finish({pool->CreatePoolingWithId(10)}));
    EXPECT_EQ(CountTagged(EffectType::ForCharacter, E::Drask9_Skill3), Amount(E::Drask9_Skill3))
        << "the next opponent pools its effects afresh";
}

TEST_F(ReleaseTest, HandOverWithNothingToDropChangesNothing) {
    ASSERT_TRUE(Finish({pool->CreatePoolingWithId(10)}));
    const int pooled = CopiesUnder(EffectType::ForCharacter);
    enginetest::LogCapture log;
    // listEffectRemove was never filled here, so the call must leave copies and marks alone and
    // write nothing to the log.
    pool->RemoveEffectNPC();
    harness.Step();
    EXPECT_EQ(CopiesUnder(EffectType::ForCharacter), pooled);
    EXPECT_EQ(pool->listEffectCache.size(), 4u);
    EXPECT_TRUE(log.lines().empty()) << log.All();
}

TEST_F(ReleaseTest, DeactiveChildSwitchesOffEveryCopyInUse) {
    UseTable({{E::HitAtkFx, 2, false}}, {E::HitAtkFx});
    ASSERT_TRUE(Finish({pool->CreateEffectForAll(), pool->CreatePoolingWithId(7)}));
    // Switches on both shared copies and, below, one of the fighter's, so that each of the two
    // parts has something to switch off.
    for (engine::GameObject* copy : Take(E::HitAtkFx, 2)) copy->SetActive(true);
    for (engine::GameObject* copy : Take(E::Drask6_Skill2, 1)) copy->SetActive(true);
    pool->DeactiveChild();
    for (EffectType type : {EffectType::ForAll, EffectType::ForCharacter}) {
        for (engine::Transform* child : pool->parrentPooling(type)->children()) {
            EXPECT_FALSE(child->gameObject->activeSelf());
        }
    }
}

}  // namespace
