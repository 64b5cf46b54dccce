/*
 * Checks how the pool is filled for a fight, which happens in coroutines over several frames.
 * CreateEffectForAll works through the table's shared list, CreatePoolingWithId through one
 * fighter's listTagEffect, and AddMoreObjectPooling adds copies to a single key. The fighter fills
 * share listEffectCache, which marks a member as taken as soon as a fill is requested, so that
 * overlapping fills do not pool it twice. A fighter fill with nothing left to do returns an empty
 * coroutine; the tests step the others to their end before they make their final counts.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystem.h"
#include "fight/projectiles/ProjectileTemplates.h"
#include "fight/projectiles/ShootController.h"
#include "fight/projectiles/SkillOrvane.h"
#include "tests/fight/pool/PoolFixture.h"

namespace {

using E = EffectEnum;
using FillTest = PoolFixture;

TEST_F(FillTest, SharedFillPoolsOneMemberAfterAnotherOnLaterFrames) {
    UseTable({{E::HitAtkFx, 2, true}, {E::DeadFX, 1, false}, {E::BlinkEffect, 3, true}},
             {E::HitAtkFx, E::DeadFX, E::BlinkEffect});
    const engine::Coroutine fill = pool->CreateEffectForAll();
    EXPECT_EQ(CopiesUnder(EffectType::ForAll), 0) << "templates load on later frames";

    std::vector<int> counts{0};
    while (engine::RoutineScheduler::IsRunning(fill.id)) {
        harness.Step();
        // Records changes only, so 0, 2, 3, 6 means that the copies of one member appear within
        // the same frame: 2, then 1 more, then 3 more. Copies arriving singly would also have
        // recorded 1, 4 and 5.
        if (CopiesUnder(EffectType::ForAll) != counts.back()) counts.push_back(CopiesUnder(EffectType::ForAll));
        // Ends the test if the fill never finishes, which would otherwise keep this loop running
        // forever.
        ASSERT_LT(engine::Time::frameCount(), 200);
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 2, 3, 6})) << "one member at a time, in list order";

    for (engine::Transform* child : pool->parrentPooling(EffectType::ForAll)->children()) {
        EXPECT_FALSE(child->gameObject->activeSelf());
    }
    EXPECT_EQ(CountTagged(EffectType::ForAll, E::HitAtkFx), 2);
    EXPECT_EQ(CountTagged(EffectType::ForAll, E::DeadFX), 1);
    EXPECT_EQ(CountTagged(EffectType::ForAll, E::BlinkEffect), 3);
    EXPECT_EQ(CopiesUnder(EffectType::ForCharacter), 0);
}

TEST_F(FillTest, FighterFillsForBothFightersAndTheirFormsRunSideBySide) {
    // 8 and 7 are forms sharing three members; 10 and 11 the opponent's.
    const engine::Coroutine player = pool->CreatePoolingWithId(8);
    const engine::Coroutine playerForm = pool->CreatePoolingWithId(7);
    const engine::Coroutine npc = pool->CreatePoolingWithId(10);
    const engine::Coroutine npcForm = pool->CreatePoolingWithId(11);
    EXPECT_FALSE(playerForm) << "every member of form 7 is already being pooled";

    std::vector<E> expected;
    // Form 7 is left out because its members were all marked by form 8's fill; the order of the
    // ids is the order of the requests above.
    for (int id : {8, 10, 11}) {
        const auto stats = tuning.GetPrivateData(id);
        expected.insert(expected.end(), stats->listTagEffect.begin(), stats->listTagEffect.end());
    }
    EXPECT_EQ(pool->listEffectCache, expected) << "marked at once, before anything loads";
    EXPECT_EQ(CopiesUnder(EffectType::ForCharacter), 0);

    // Tells parallel fills from queued ones: if the opponent's fill waited for the player's,
    // Drask8_Skill3Effect would already be there when the opponent's first effect arrives.
    ASSERT_TRUE(
        harness.StepUntil([&] { return CountTagged(EffectType::ForCharacter, E::Drask9_Skill2_1Effect) > 0; }, 100));
    EXPECT_EQ(CountTagged(EffectType::ForCharacter, E::Drask8_Skill3Effect), 0)
        << "the opponent's first member arrives while the player's fill is still going";

    ASSERT_TRUE(Finish({player, npc, npcForm}));
    int total = 0;
    for (E member : expected) {
        EXPECT_EQ(CountTagged(EffectType::ForCharacter, member), Amount(member)) << Key(member);
        total += Amount(member);
    }
    EXPECT_EQ(CopiesUnder(EffectType::ForCharacter), total);
    EXPECT_EQ(CopiesUnder(EffectType::ForAll), 0);
}

TEST_F(FillTest, RepeatedFillPoolsNothingNewUntilTheRelease) {
    ASSERT_TRUE(Finish({pool->CreatePoolingWithId(8)}));
    const int pooled = CopiesUnder(EffectType::ForCharacter);
    ASSERT_GT(pooled, 0);

    EXPECT_FALSE(pool->CreatePoolingWithId(8));
    // Gives a fill that had started in spite of the empty coroutine time to add copies before they
    // are counted again.
    harness.Step(20);
    EXPECT_EQ(CopiesUnder(EffectType::ForCharacter), pooled);

    pool->ReleaseInstancePool();
    harness.Step();
    EXPECT_EQ(CopiesUnder(EffectType::ForCharacter), 0);
    // The release also clears the marks in listEffectCache; without that this request would come
    // back empty and pool nothing.
    ASSERT_TRUE(Finish({pool->CreatePoolingWithId(8)}));
    EXPECT_EQ(CopiesUnder(EffectType::ForCharacter), pooled);
}

TEST_F(FillTest, CampaignOpponentsTakeTheirEffectsFromTheStory) {
    ElementStoryData level;
    level.characterStoryData.name = static_cast<CharacterID>(205);
    level.characterStoryData.listTagEffect = {E::EliteCam3_Skill2, E::EliteCam3_Skill2Effect};
    // The pool was given a pointer to story in SetUp, so it sees a level added afterwards,
    // provided this happens before the fill is requested.
    story.elementStoryData.push_back(level);

    ASSERT_TRUE(Finish({pool->CreatePoolingWithId(205)}));
    EXPECT_EQ(CountTagged(EffectType::ForCharacter, E::EliteCam3_Skill2), Amount(E::EliteCam3_Skill2));
    EXPECT_EQ(CountTagged(EffectType::ForCharacter, E::EliteCam3_Skill2Effect), Amount(E::EliteCam3_Skill2Effect));
}

TEST_F(FillTest, FightersWithoutEffectsPoolNothing) {
    struct Case {
        int id;
        bool logged;  // no stats record at all
    };
    // Fighter 1 has a stats record whose effect list is empty, which is normal and stays silent;
    // the other two ids have no record, which is logged. All three give an empty coroutine.
    for (const Case& c : {Case{1, false}, Case{150, true}, Case{500, true}}) {
        enginetest::LogCapture log;
        EXPECT_FALSE(pool->CreatePoolingWithId(c.id)) << c.id;
        EXPECT_EQ(log.Contains("no stats record for fighter " + std::to_string(c.id)), c.logged) << log.All();
    }
    harness.Step(5);
    // A request that pools nothing must leave no mark behind either.
    EXPECT_TRUE(pool->listEffectCache.empty());
    EXPECT_EQ(CopiesUnder(EffectType::ForCharacter), 0);
}

TEST_F(FillTest, ATemplateThatFailsEndsOnlyItsOwnFill) {
    UseTable({{E::Talvo1_Skill2Effect, 1, false, "Effects/NoSuchTemplate"}}, {});
    enginetest::LogCapture log;
    const engine::Coroutine broken = pool->CreatePoolingWithId(2);  // Talvo1: 5, 6 (broken), 7, 8
    const engine::Coroutine other = pool->CreatePoolingWithId(3);   // Talvo2: 9 to 12
    ASSERT_TRUE(Finish({broken, other}));

    EXPECT_EQ(CountTagged(EffectType::ForCharacter, E::Talvo1_Skill2), 1);
    // The fill stops at the failing member instead of skipping it, so the two members after it are
    // missing as well, although their templates are fine. The copy pooled before the failure
    // stays.
    for (E member : {E::Talvo1_Skill2Effect, E::Talvo1_Skill3, E::Talvo1_Skill3Effect}) {
        EXPECT_EQ(CountTagged(EffectType::ForCharacter, member), 0) << Key(member);
    }
    for (E member : {E::Talvo2_Skill2, E::Talvo2_Skill2Effect, E::Talvo2_Skill3, E::Talvo2_Skill3Effect}) {
        EXPECT_EQ(CountTagged(EffectType::ForCharacter, member), 1) << Key(member);
    }
    EXPECT_TRUE(log.Contains("error: Effect pool: template \"Effects/NoSuchTemplate\" of \"Talvo1_Skill2Effect\""))
        << log.All();
}

TEST_F(FillTest, AddedCopiesJoinTheQueueOfTheirKeyUnderEitherParent) {
    UseTable({}, {});
    ASSERT_TRUE(Finish({pool->AddMoreObjectPooling(E::HitAtkFx, EffectType::ForAll, 2),
                        pool->AddMoreObjectPooling(E::HitAtkFx, EffectType::ForCharacter, 1)}));
    EXPECT_EQ(CountTagged(EffectType::ForAll, E::HitAtkFx), 2);
    EXPECT_EQ(CountTagged(EffectType::ForCharacter, E::HitAtkFx), 1);
    // Three requests must give three different objects. With a queue for each parent, the requests
    // could not reach both the two shared copies and the fighter's one.
    const auto taken = Take(E::HitAtkFx, 3);
    EXPECT_EQ(std::set<engine::GameObject*>(taken.begin(), taken.end()).size(), 3u) << "one queue holds all three";
}

// A fight frame that shows a copy for the first time must not have to wake it: the fill
// wakes every copy it makes and puts it away at once, showing and sounding nothing.
TEST_F(FillTest, EveryCopyIsAwakeWhenItIsPooledAndIsPutAwayUnshown) {
    ProjectileTemplates::RegisterAll();  // the beam and the shot wake with their own set-up
    UseTable({{E::Talvo5_Skill3, 2, false}, {E::ShootKiBlast, 2, false}, {E::HitAtkFx, 3, false}},
             {E::ShootKiBlast, E::HitAtkFx});
    // The sound history may already hold entries, so the test compares its length before and after
    // instead of expecting it to be empty.
    const size_t soundsBefore = engine::AudioSource::History().size();
    ASSERT_TRUE(Finish(
        {pool->CreateEffectForAll(), pool->AddMoreObjectPooling(E::Talvo5_Skill3, EffectType::ForCharacter, 2)}));
    for (engine::GameObject* beam : Take(E::Talvo5_Skill3, 2)) {
        ASSERT_NE(beam, nullptr);
        EXPECT_FALSE(beam->activeSelf());
        EXPECT_EQ(beam->GetComponent<SkillOrvane>()->totalHit, 5) << "its hit count is worked out when it wakes";
    }
    for (engine::GameObject* shot : Take(E::ShootKiBlast, 2)) {
        EXPECT_FALSE(shot->activeSelf());
        EXPECT_NE(shot->GetComponent<ShootController>()->rig, nullptr) << "it finds its body when it wakes";
    }
    for (engine::GameObject* spark : Take(E::HitAtkFx, 3)) {
        EXPECT_FALSE(spark->activeSelf());
        EXPECT_EQ(spark->GetComponent<engine::ParticleSystem>()->particleCount(), 0);
    }
    // A second's worth of frames at 60 a second would bring out a burst or sound that was merely
    // delayed. Three requests then go round the whole queue of three, so each spark is looked at
    // again.
    harness.Step(60);
    for (engine::GameObject* spark : Take(E::HitAtkFx, 3)) EXPECT_FALSE(spark->activeSelf()) << "nothing shows later";
    EXPECT_EQ(engine::AudioSource::History().size(), soundsBefore);
}

}  // namespace
