#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "tests/engine/anim/AnimTest.h"
#include "tools/counting_heap/CountingHeap.h"

namespace {

// A fighter's state behaviour: plays its state's skeleton animation on entry and keeps the entry.
class PlaysClip : public engine::StateMachineBehaviour {
public:
    void Configure(const engine::BehaviourFields& fields) override { fields.Read("clip", clip); }
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override {
        auto* skeleton = animator.GetComponent<engine::SkeletonAnimation>();
        entry = skeleton->state().SetAnimation(0, clip, false);
        entry->timeScale = 1;
    }
    std::string clip;
    std::shared_ptr<engine::TrackEntry> entry;
};

// Receives the clip events and drives the state machine round, as a fighter's input does.
class Driver : public engine::Component {
    ENGINE_METHODS();

public:
    void Hit(int) { ++hits; }
    int hits = 0;
};

ENGINE_DEFINE_METHODS(Driver, engine::Component, engine::Method("Hit", &Driver::Hit))

// Long state names, beyond a text's own room, and a clip event in every attack.
const char* kRound = R"({
  "parameters": [ {"name": "AttackNumberOfTheCombo", "type": "int"}, {"name": "Shoot", "type": "trigger"},
                  {"name": "Horizontal", "type": "float"} ],
  "clips": [ {"name": "attack", "length": 0.1, "events": [ {"time": 0.05, "function": "Hit", "int": 1} ]} ],
  "states": [
    {"name": "IdleStateOfTheFighter", "length": 0.5, "loop": true,
     "behaviours": [ {"name": "PlaysClip", "fields": {"clip": "idle"}} ],
     "transitions": [ {"to": "FirstAttackOfTheCombo",
                       "conditions": [ {"parameter": "AttackNumberOfTheCombo", "mode": "Equals", "threshold": 1} ]},
                      {"to": "ShootStateOfTheFighter", "conditions": [ {"parameter": "Shoot"} ]} ]},
    {"name": "FirstAttackOfTheCombo", "clip": "attack",
     "behaviours": [ {"name": "PlaysClip", "fields": {"clip": "attack"}} ],
     "transitions": [ {"to": "IdleStateOfTheFighter", "exitTime": 1} ]},
    {"name": "ShootStateOfTheFighter", "length": 0.1, "loop": true,
     "behaviours": [ {"name": "PlaysClip", "fields": {"clip": "attack"}} ],
     "transitions": [ {"to": "IdleStateOfTheFighter", "exitTime": 0.5} ]}
  ]
})";

const char* kSkeleton = R"({ "animations": [ {"name": "idle", "duration": 0.5},
  {"name": "attack", "duration": 0.1, "events": [ {"time": 0.05, "name": "swing"} ]} ] })";

class AnimatorAllocationTest : public animtest::AnimTest {};

// The frame's own work is counted in both halves, so the difference is the animator's.
TEST_F(AnimatorAllocationTest, ASteadyAnimatorSwitchingStatesAndFiringEventsAllocatesNothing) {
    engine::StateMachineBehaviourRegistry::Register<PlaysClip>("PlaysClip");
    assets.WriteJson("Skeletons/Round", kSkeleton);
    engine::Animator* animator = MakeAnimator(kRound);
    auto* skeleton = animator->gameObject->AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton->SetSkeletonData("Skeletons/Round"));
    auto* driver = animator->gameObject->AddComponent<Driver>();
    int events = 0;
    skeleton->state().onEvent = [&events](engine::TrackEntry&, const engine::SkeletonEvent&) { ++events; };

    auto round = [&] {
        for (int i = 0; i < 4; ++i) {
            animator->SetInteger("AttackNumberOfTheCombo", 1);
            animator->SetFloat("Horizontal", 0.5f);
            harness.Step(2);
            animator->SetInteger("AttackNumberOfTheCombo", 0);
            harness.Step(8);
            animator->SetTrigger("Shoot");
            harness.Step(8);
        }
    };
    round();  // warm-up: kept buffers and entries reach their size
    ASSERT_GT(driver->hits, 0);
    ASSERT_GT(events, 0);

    animator->SetEnabled(false);
    int64_t before = heapcount::Allocations();
    round();
    const int64_t idle = heapcount::Allocations() - before;
    animator->SetEnabled(true);

    const int hits = driver->hits;
    const int skeletonEvents = events;
    before = heapcount::Allocations();
    round();
    EXPECT_EQ(heapcount::Allocations() - before, idle);
    EXPECT_GT(driver->hits, hits);
    EXPECT_GT(events, skeletonEvents);
}

// A state behaviour keeps the entry it played; a fighter's states together keep one entry
// for each animation, and the first fight through them still finds them made.
TEST_F(AnimatorAllocationTest, EntriesForEveryAnimationAreMadeWhenTheDataIsSet) {
    assets.WriteJson("Skeletons/Round", kSkeleton);
    auto* skeleton = engine::GameObject::Create("Body")->AddComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(skeleton->SetSkeletonData("Skeletons/Round"));
    skeleton->state().SetAnimation(0, "idle", true);  // the track itself
    skeleton->state().SetAnimation(0, "idle", true);  // and the room for an ending's notice

    std::shared_ptr<engine::TrackEntry> keptByIdle, keptByAttack;
    const int64_t before = heapcount::Allocations();
    for (int i = 0; i < 3; ++i) {
        keptByIdle = skeleton->state().SetAnimation(0, "idle", true);
        keptByAttack = skeleton->state().SetAnimation(0, "attack", false);
    }
    EXPECT_EQ(heapcount::Allocations() - before, 0);
    EXPECT_EQ(keptByIdle->animationName(), "idle");
    EXPECT_EQ(keptByAttack->animationName(), "attack");
}

}  // namespace
