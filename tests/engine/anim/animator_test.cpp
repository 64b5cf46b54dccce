/*
 * Runs animators on small JSON controllers, frame by frame, and checks when they change state, in
 * what order behaviours are called and how faulty assets or names are treated. Most tests share
 * one path: MakeAnimator sets the controller, the first harness step enters the default state,
 * then parameters are written and later steps let the transitions read them. A step is 1/60 s
 * before time scaling, so step counts translate directly into state time. Recorder behaviours
 * write to the shared Journal, which tests clear between phases to see only the calls that follow.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/AnimTest.h"

using animtest::Journal;
using engine::Animator;

namespace {

class AnimatorTest : public animtest::AnimTest {};

// The charge of an ultimate: time stands still while the request switches state.
const char* kCharge = R"({
  "parameters": [ {"name": "Ultimate", "type": "int", "default": 0} ],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "length": 1, "loop": true,
     "transitions": [ {"to": "InitUltimate",
                       "conditions": [ {"parameter": "Ultimate", "mode": "Equals", "threshold": 1} ]} ]},
    {"name": "InitUltimate", "length": 1,
     "transitions": [ {"to": "Ultimate",
                       "conditions": [ {"parameter": "Ultimate", "mode": "Equals", "threshold": 2} ]} ]},
    {"name": "Ultimate", "length": 1}
  ]
})";

// None of these transitions has an exit time, so they depend on the parameter alone. At time scale
// 0 a step adds nothing to the state time, yet the conditions are still tested.
TEST_F(AnimatorTest, ParameterChangeSwitchesStateAtTimeScaleZeroWhileTimeStandsStill) {
    Animator* animator = MakeAnimator(kCharge);
    harness.Step();
    EXPECT_EQ(StateOf(animator), "Idle");

    engine::Time::SetTimeScale(0);
    harness.Step(5);
    EXPECT_FLOAT_EQ(TimeOf(animator), 0);
    animator->SetInteger("Ultimate", 1);
    harness.Step();
    EXPECT_EQ(StateOf(animator), "InitUltimate");
    // The parameter is still 1 and the next transition wants 2, so thirty more steps must neither
    // switch the state nor move its time.
    harness.Step(30);
    EXPECT_EQ(StateOf(animator), "InitUltimate");
    EXPECT_FLOAT_EQ(TimeOf(animator), 0);

    animator->SetInteger("Ultimate", 2);
    harness.Step();
    EXPECT_EQ(StateOf(animator), "Ultimate");
}

// One row of the table: the type of parameter p, the condition on the transition from A to B, the
// write made between two steps, and whether B is then the state.
struct ConditionCase {
    const char* name;
    const char* type;
    const char* mode;
    float threshold;
    // Runs after the first step and before the second; an empty function leaves p at its default.
    std::function<void(Animator&)> set;
    bool taken;
};

class ConditionTest : public animtest::AnimTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(ConditionTest, TransitionFollowsItsCondition) {
    const ConditionCase& c = GetParam();
    // The threshold is pasted in as text: std::to_string turns 0.5 into 0.500000, which JSON reads
    // as a number.
    const std::string controller = std::string(R"({"parameters": [ {"name": "p", "type": ")") + c.type +
                                   R"("} ], "states": [ {"name": "A", "length": 1, "transitions": [ {"to": "B",
        "conditions": [ {"parameter": "p", "mode": ")" +
                                   c.mode + R"(", "threshold": )" + std::to_string(c.threshold) +
                                   R"(} ]} ]}, {"name": "B", "length": 1} ]})";
    Animator* animator = MakeAnimator(controller);
    harness.Step();
    c.set(*animator);
    harness.Step();
    // Only the state after the second step is checked. A condition that holds from the start, as
    // in BoolFalseAtDefault, need not wait for the write, and B has no transition that could lead
    // away again.
    EXPECT_EQ(StateOf(animator), c.taken ? "B" : "A");
}

// Greater and Less are strict: with threshold 2 an int of 3 is greater, but 2 is neither greater
// nor less. The float row at its threshold uses 0.5, which binary floats hold exactly, so it tests
// true equality and not a rounding.
INSTANTIATE_TEST_SUITE_P(
    Modes, ConditionTest,
    ::testing::Values(
        ConditionCase{"IntGreaterAbove", "int", "Greater", 2, [](Animator& a) { a.SetInteger("p", 3); }, true},
        ConditionCase{"IntGreaterAtThreshold", "int", "Greater", 2, [](Animator& a) { a.SetInteger("p", 2); }, false},
        ConditionCase{"IntLessBelow", "int", "Less", 2, [](Animator& a) { a.SetInteger("p", 1); }, true},
        ConditionCase{"IntLessAtThreshold", "int", "Less", 2, [](Animator& a) { a.SetInteger("p", 2); }, false},
        ConditionCase{"IntEquals", "int", "Equals", 1, [](Animator& a) { a.SetInteger("p", 1); }, true},
        ConditionCase{"IntEqualsOther", "int", "Equals", 1, [](Animator& a) { a.SetInteger("p", 2); }, false},
        ConditionCase{"IntNotEqualAtDefault", "int", "NotEqual", 0, [](Animator&) {}, false},
        ConditionCase{"IntNotEqualChanged", "int", "NotEqual", 0, [](Animator& a) { a.SetInteger("p", -4); }, true},
        ConditionCase{"FloatGreater", "float", "Greater", 0.5f, [](Animator& a) { a.SetFloat("p", 0.6f); }, true},
        ConditionCase{"FloatGreaterAtThreshold", "float", "Greater", 0.5f, [](Animator& a) { a.SetFloat("p", 0.5f); },
                      false},
        ConditionCase{"FloatLess", "float", "Less", 0.5f, [](Animator& a) { a.SetFloat("p", 0.4f); }, true},
        ConditionCase{"BoolTrue", "bool", "True", 0, [](Animator& a) { a.SetBool("p", true); }, true},
        ConditionCase{"BoolTrueUnset", "bool", "True", 0, [](Animator&) {}, false},
        ConditionCase{"BoolFalseAtDefault", "bool", "False", 0, [](Animator&) {}, true},
        ConditionCase{"BoolFalseSet", "bool", "False", 0, [](Animator& a) { a.SetBool("p", true); }, false},
        ConditionCase{"TriggerSet", "trigger", "True", 0, [](Animator& a) { a.SetTrigger("p"); }, true},
        ConditionCase{"TriggerReset", "trigger", "True", 0,
                      [](Animator& a) {
                          // Both calls fall between the same two steps, so the reset withdraws the
                          // trigger before a transition can see it.
                          a.SetTrigger("p");
                          a.ResetTrigger("p");
                      },
                      false}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

// The first step enters Attack at time 0, so 30 further steps of 1/60 s make up its 0.5 s. The
// checks after 29 and 30 steps leave no room for a frame lost or gained by rounding, and the
// switch happens in the very step that reaches the exit time.
TEST_F(AnimatorTest, ExitTimeOfAOneShotStateIsReachedOnTheExactFrame) {
    Animator* animator = MakeAnimator(R"({
      "states": [ {"name": "Attack", "length": 0.5, "transitions": [ {"to": "Idle", "exitTime": 1} ]},
                  {"name": "Idle", "length": 1, "loop": true} ]
    })");
    harness.Step();
    harness.Step(29);  // 0.4833 s into the attack
    EXPECT_EQ(StateOf(animator), "Attack");
    harness.Step();  // exactly 0.5 s
    EXPECT_EQ(StateOf(animator), "Idle");
}

// In a looping state an exit time below 1 is a point that each pass crosses once, not a threshold
// that stays met. Halt is set at 0.7, after the crossing at 0.5, so the transition has to wait for
// 1.5: 42 + 47 steps reach 1.4833 and one more completes the 90.
TEST_F(AnimatorTest, ExitTimeBelowOneInALoopIsTestedOnlyWhereEachLoopPassesIt) {
    Animator* animator = MakeAnimator(R"({
      "parameters": [ {"name": "Halt", "type": "bool"} ],
      "states": [ {"name": "Run", "length": 1, "loop": true,
                   "transitions": [ {"to": "Stop", "exitTime": 0.5,
                                     "conditions": [ {"parameter": "Halt"} ]} ]},
                  {"name": "Stop", "length": 1} ]
    })");
    harness.Step();
    harness.Step(42);  // 0.7 s: this loop's 0.5 has gone by
    animator->SetBool("Halt", true);
    harness.Step(47);  // 1.4833 s
    EXPECT_EQ(StateOf(animator), "Run");
    // The time of a looping state runs on past 1 instead of wrapping, so the second pass reads
    // about 1.4833 and not 0.4833.
    EXPECT_GT(TimeOf(animator), 1.48f);
    harness.Step();  // 1.5 s, the second loop's exit time
    EXPECT_EQ(StateOf(animator), "Stop");
}

// A trigger stays set until a transition that tests it is taken. Only Idle's transition tests
// Shoot, and nothing tests Other, so taking that transition clears the first and leaves the
// second.
TEST_F(AnimatorTest, TriggerIsConsumedOnlyByTheTransitionThatTestsIt) {
    Animator* animator = MakeAnimator(R"({
      "parameters": [ {"name": "Shoot", "type": "trigger"}, {"name": "Other", "type": "trigger"} ],
      "states": [
        {"name": "Idle", "length": 1, "loop": true,
         "transitions": [ {"to": "Shoot", "conditions": [ {"parameter": "Shoot"} ]} ]},
        {"name": "Shoot", "length": 0.1, "transitions": [ {"to": "Idle", "exitTime": 1} ]} ]
    })");
    harness.Step();
    animator->SetTrigger("Shoot");
    animator->SetTrigger("Other");
    EXPECT_TRUE(animator->IsTriggerSet("Shoot"));
    harness.Step();
    EXPECT_EQ(StateOf(animator), "Shoot");
    EXPECT_FALSE(animator->IsTriggerSet("Shoot"));
    EXPECT_TRUE(animator->IsTriggerSet("Other"));

    // Back in Idle, a consumed trigger does not fire again.
    harness.Step(7);
    // Six of the seven steps play out the 0.1 s state; the seventh runs in Idle with the trigger
    // already used up.
    EXPECT_EQ(StateOf(animator), "Idle");
    harness.Step(3);
    EXPECT_EQ(StateOf(animator), "Idle");

    // Set where nothing tests it, the trigger waits for the state that does.
    animator->SetTrigger("Shoot");
    harness.Step();
    EXPECT_EQ(StateOf(animator), "Shoot");
    // Set inside Shoot, whose one transition goes by exit time and does not test the trigger, so
    // it stays pending through the return.
    animator->SetTrigger("Shoot");
    harness.Step(6);
    EXPECT_EQ(StateOf(animator), "Idle");
    // One step takes one transition: the step that comes back to Idle does not go on to Shoot,
    // although the trigger is waiting. The next step does.
    EXPECT_TRUE(animator->IsTriggerSet("Shoot"));
    harness.Step();
    EXPECT_EQ(StateOf(animator), "Shoot");
}

// The mode is read while the animator runs, so a change applies from the next step and keeps the
// time gathered so far. Only steps in UnscaledTime count here: 30 of them give 0.5 s, the 30 in
// Normal at scale 0 add nothing, and 31 more lead to about 1.0167, past the exit time of 1.
TEST_F(AnimatorTest, UpdateModeSwitchedToUnscaledAtRunTimePlaysThroughTimeScaleZero) {
    Animator* animator = MakeAnimator(R"({
      "states": [ {"name": "Charge", "length": 1, "transitions": [ {"to": "Release", "exitTime": 1} ]},
                  {"name": "Release", "length": 1} ]
    })");
    harness.Step();
    engine::Time::SetTimeScale(0);
    harness.Step(10);
    EXPECT_FLOAT_EQ(TimeOf(animator), 0);

    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    harness.Step(30);
    EXPECT_NEAR(TimeOf(animator), 0.5f, 1e-4f);

    animator->updateMode = Animator::UpdateMode::Normal;
    harness.Step(30);
    EXPECT_NEAR(TimeOf(animator), 0.5f, 1e-4f);

    animator->updateMode = Animator::UpdateMode::UnscaledTime;
    harness.Step(31);
    EXPECT_EQ(StateOf(animator), "Release");
}

TEST_F(AnimatorTest, SpeedsScaleTheStateTime) {
    Animator* animator = MakeAnimator(R"({"states": [ {"name": "Walk", "length": 2, "speed": 2, "loop": true} ]})");
    harness.Step();
    animator->speed = 0.5f;
    harness.Step(30);
    // The state's speed and the animator's multiply: 30 steps are 0.5 s, times 2 times 0.5 is 0.5
    // s of state time. TimeOf counts in lengths of the state, so with a length of 2 the result is
    // 0.25.
    EXPECT_NEAR(TimeOf(animator), 0.25f, 1e-4f);
}

// Two behaviours on A, one on B: A --Go--> B --Back--> A.
const char* kTwoStates = R"({
  "parameters": [ {"name": "Go", "type": "trigger"}, {"name": "Back", "type": "trigger"} ],
  "states": [
    {"name": "A", "length": 1, "loop": true,
     "behaviours": [ {"name": "Recorder", "fields": {"label": "A1"}}, {"name": "Recorder", "fields": {"label": "A2"}} ],
     "transitions": [ {"to": "B", "conditions": [ {"parameter": "Go"} ]} ]},
    {"name": "B", "length": 1, "loop": true,
     "behaviours": [ {"name": "Recorder", "fields": {"label": "B"}} ],
     "transitions": [ {"to": "A", "conditions": [ {"parameter": "Back"} ]} ]}
  ]
})";

// On the step that switches, the old state's behaviours exit in their listed order, then the new
// state's enter, and neither side gets an update. Updates begin on the step after the entry, which
// holds for the default state as well.
TEST_F(AnimatorTest, BehavioursExitThenEnterAcrossATransitionAndUpdateOnLaterSteps) {
    Animator* animator = MakeAnimator(kTwoStates);
    harness.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A1.enter#1", "A2.enter#1"}));
    Journal().clear();

    harness.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A1.update", "A2.update"}));
    Journal().clear();

    animator->SetTrigger("Go");
    harness.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A1.exit", "A2.exit", "B.enter#1"}));
    Journal().clear();

    harness.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"B.update"}));
}

// The number after the # counts entries of one instance. A2 reaching #2 means that the instance
// from the first visit was used again; a new one would start at #1.
TEST_F(AnimatorTest, EachAnimatorKeepsOneBehaviourInstancePerStateAcrossEntries) {
    Animator* first = MakeAnimator(kTwoStates);
    harness.Step();
    first->SetTrigger("Go");
    harness.Step();
    first->SetTrigger("Back");
    harness.Step();
    EXPECT_EQ(Journal().back(), "A2.enter#2");

    // Same controller path, other animator. Its behaviours start at #1 while the first animator's
    // go on updating, so instances belong to the animator and not to the shared controller.
    Animator* second = MakeAnimator(kTwoStates, "Animators/Test", "Npc");
    Journal().clear();
    harness.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A1.update", "A2.update", "A1.enter#1", "A2.enter#1"}));
    EXPECT_EQ(StateOf(second), "A");
}

// Play only records a request: the state is unchanged right after the call and switches on the
// next step. Asking for the current state is not skipped but runs its full exit and entry, hence
// B.exit followed by B.enter#2.
TEST_F(AnimatorTest, PlayEntersTheStateOnTheNextStepEvenWhenItIsCurrent) {
    Animator* animator = MakeAnimator(kTwoStates);
    harness.Step();
    Journal().clear();
    animator->Play("B");
    EXPECT_EQ(StateOf(animator), "A");
    harness.Step();
    EXPECT_EQ(StateOf(animator), "B");
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A1.exit", "A2.exit", "B.enter#1"}));

    Journal().clear();
    animator->Play("B");
    harness.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"B.exit", "B.enter#2"}));

    enginetest::LogCapture log;
    // An unknown name is logged and the current state stays, without an exit or a restart.
    animator->Play("Nowhere");
    harness.Step();
    EXPECT_TRUE(log.Contains("no state \"Nowhere\""));
    EXPECT_EQ(StateOf(animator), "B");
}

struct SelfCase {
    const char* name;
    bool canTransitionToSelf;
    int entries;  // of the hit state over five steps with "Hit" held at 1
};

class AnyStateSelfTest : public animtest::AnimTest, public ::testing::WithParamInterface<SelfCase> {};

// With Hit held at 1, both conditions (above 0 and below 5) are true on each of the five steps. If
// the state may not lead to itself, only the first step enters it, which gives 1 entry; if it may,
// each step enters it again, which gives 5.
TEST_P(AnyStateSelfTest, HeldConditionReentersOnlyWhenAllowed) {
    const std::string controller = std::string(R"({
      "parameters": [ {"name": "Hit", "type": "int"} ],
      "states": [ {"name": "Idle", "length": 1, "loop": true},
                  {"name": "Hit", "length": 1, "behaviours": [ {"name": "Recorder", "fields": {"label": "Hit"}} ]} ],
      "anyStateTransitions": [ {"to": "Hit", "canTransitionToSelf": )") +
                                   (GetParam().canTransitionToSelf ? "true" : "false") + R"(,
          "conditions": [ {"parameter": "Hit", "mode": "Greater", "threshold": 0},
                          {"parameter": "Hit", "mode": "Less", "threshold": 5} ]} ]
    })";
    Animator* animator = MakeAnimator(controller);
    harness.Step();
    animator->SetInteger("Hit", 1);
    harness.Step(5);
    int entries = 0;
    // rfind with position 0 can match only at the start of the line, so this is a prefix test that
    // counts entries and passes over exits and updates.
    for (const auto& line : Journal()) entries += line.rfind("Hit.enter", 0) == 0 ? 1 : 0;
    EXPECT_EQ(entries, GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Flag, AnyStateSelfTest,
                         ::testing::Values(SelfCase{"Refused", false, 1}, SelfCase{"Allowed", true, 5}),
                         [](const ::testing::TestParamInfo<SelfCase>& info) { return std::string(info.param.name); });

// Both transitions test the same bool and become possible on the same step, so the order of
// testing alone decides between Hit and Walk.
TEST_F(AnimatorTest, AnyStateTransitionsComeBeforeTheStatesOwn) {
    Animator* animator = MakeAnimator(R"({
      "parameters": [ {"name": "Go", "type": "bool"} ],
      "states": [ {"name": "Idle", "length": 1, "transitions": [ {"to": "Walk", "conditions": [ {"parameter": "Go"} ]} ]},
                  {"name": "Walk", "length": 1}, {"name": "Hit", "length": 1} ],
      "anyStateTransitions": [ {"to": "Hit", "conditions": [ {"parameter": "Go"} ]} ]
    })");
    harness.Step();
    animator->SetBool("Go", true);
    harness.Step();
    EXPECT_EQ(StateOf(animator), "Hit");
}

// Reads one field of each kind and leaves its own address in last, because the animator makes the
// instance and the test is never handed it.
class Probe : public engine::StateMachineBehaviour {
public:
    void Configure(const engine::BehaviourFields& fields) override {
        fields.Read("animationClip", animationClip);
        fields.Read("loop", loop);
        fields.Read("indexCombo", indexCombo);
        fields.Read("runStateTime", runStateTime);
        fields.Read("timeDead", timeDead);
        last = this;
    }
    // The defaults differ from the values in the asset, so a field that was not read would show up
    // in the checks.
    std::string animationClip;
    bool loop = false;
    int indexCombo = 0;
    float runStateTime = 0.1f;
    float timeDead = 2;
    // Not owned: it points at the instance configured most recently and is good only while that
    // instance lives.
    static inline Probe* last = nullptr;
};

TEST_F(AnimatorTest, BehaviourFieldsComeFromTheAssetAndAMistypedOneKeepsItsDefault) {
    engine::StateMachineBehaviourRegistry::Register<Probe>("Probe");
    // Cleared first, so that a non-null value later proves this test's controller configured a
    // Probe. No step is run: the fields are read while the animator is being set up.
    Probe::last = nullptr;
    enginetest::LogCapture log;
    MakeAnimator(R"({
      "states": [ {"name": "Attack3", "length": 1, "behaviours": [ {"name": "Probe", "fields":
        {"animationClip": "attack3", "loop": true, "indexCombo": 2, "runStateTime": 1, "timeDead": "long"}} ]} ]
    })");
    ASSERT_NE(Probe::last, nullptr);
    EXPECT_EQ(Probe::last->animationClip, "attack3");
    EXPECT_TRUE(Probe::last->loop);
    EXPECT_EQ(Probe::last->indexCombo, 2);
    EXPECT_FLOAT_EQ(Probe::last->runStateTime, 1.0f);  // a whole number reads into a float
    // The asset gives a string for this number, so the read logs a message and leaves the default
    // of 2 alone.
    EXPECT_FLOAT_EQ(Probe::last->timeDead, 2.0f);
    EXPECT_TRUE(log.Contains("\"timeDead\" must be a number"));
}

// A behaviour that hands its animator another controller while its own state is entered.
class Swapper : public animtest::Recorder {
public:
    // Records the entry before asking for the change, so the journal shows it whatever
    // SetController does.
    void OnStateEnter(Animator& animator, const engine::AnimatorStateInfo& info) override {
        Recorder::OnStateEnter(animator, info);
        animator.SetController("Animators/Next");
    }
};

// Swapper stands first in the list, so the change is asked for while Tail has still to be entered.
// Tail's entry shows that the step finishes on the old controller; replacing it at once would pull
// the list away from under the loop that walks it.
TEST_F(AnimatorTest, ControllerSetDuringAStepTakesEffectAfterIt) {
    engine::StateMachineBehaviourRegistry::Register<Swapper>("Swapper");
    assets.WriteJson("Animators/Next", R"({"states": [ {"name": "Fresh", "length": 1,
        "behaviours": [ {"name": "Recorder", "fields": {"label": "Fresh"}} ]} ]})");
    Animator* animator = MakeAnimator(R"({"states": [ {"name": "Old", "length": 1,
        "behaviours": [ {"name": "Swapper", "fields": {"label": "Old"}}, {"name": "Recorder", "fields": {"label": "Tail"}} ]} ]})");
    harness.Step();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Old.enter#1", "Tail.enter#1"}));
    // The new controller is in place as soon as the step is over, but its default state is entered
    // only by the next one.
    EXPECT_EQ(animator->controller()->source(), "Animators/Next");
    harness.Step();
    EXPECT_EQ(StateOf(animator), "Fresh");
    EXPECT_EQ(Journal().back(), "Fresh.enter#1");
}

// Loading a path twice gives the same object, so animators on one path can share it. The refusals
// cover three faults: text that is not JSON, valid JSON without a state, and a path with no
// resource.
TEST_F(AnimatorTest, ControllerIsCachedByPathAndAFaultyOneIsRefused) {
    assets.WriteJson("Animators/Good", kCharge);
    auto first = engine::AnimatorController::Load("Animators/Good");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(engine::AnimatorController::Load("Animators/Good"), first);

    enginetest::LogCapture log;
    assets.WriteJson("Animators/Broken", "{ \"states\": [ ");
    assets.WriteJson("Animators/Empty", "{ \"states\": [] }");
    auto* animator = engine::GameObject::Create("Fighter")->AddComponent<Animator>();
    EXPECT_TRUE(animator->SetController("Animators/Good"));
    EXPECT_FALSE(animator->SetController("Animators/Broken"));
    EXPECT_FALSE(animator->SetController("Animators/Empty"));
    EXPECT_FALSE(animator->SetController("Animators/Missing"));
    EXPECT_TRUE(log.Contains("Animators/Broken: not valid JSON"));
    EXPECT_TRUE(log.Contains("Animators/Empty: the controller has no state"));
    EXPECT_TRUE(log.Contains("no text resource \"Animators/Missing\""));
    // SetController replaces nothing unless the load succeeds, so after three failures the
    // animator still holds the good one.
    EXPECT_EQ(animator->controller(), first.get());
}

// Faults cost only the part they stand in. Of Idle's four transitions the first three are dropped,
// for a missing parameter, a mode that does not fit a bool and a missing target, and the fourth
// still leads to Walk.
TEST_F(AnimatorTest, FaultyPartsOfAControllerAreLeftOutAndTheRestRuns) {
    enginetest::LogCapture log;
    Animator* animator = MakeAnimator(R"({
      "parameters": [ {"name": "Go", "type": "bool"}, {"name": "Odd", "type": "vector"} ],
      "defaultState": "Nowhere",
      "states": [
        {"name": "Idle", "length": 1, "behaviours": [ "Unregistered" ],
         "transitions": [ {"to": "Walk", "conditions": [ {"parameter": "Missing"} ]},
                          {"to": "Walk", "conditions": [ {"parameter": "Go", "mode": "Greater"} ]},
                          {"to": "Ghost", "conditions": [ {"parameter": "Go"} ]},
                          {"to": "Walk", "conditions": [ {"parameter": "Go"} ]} ]},
        {"name": "Walk", "clip": "walk"} ]
    })");
    EXPECT_TRUE(log.Contains("unknown type \"vector\""));
    EXPECT_TRUE(log.Contains("default state \"Nowhere\" is not a state"));
    EXPECT_TRUE(log.Contains("\"Missing\" is not a parameter"));
    EXPECT_TRUE(log.Contains("mode \"Greater\" does not suit \"Go\""));
    EXPECT_TRUE(log.Contains("\"Ghost\" is not a state"));
    EXPECT_TRUE(log.Contains("clip \"walk\" has no length"));
    EXPECT_TRUE(log.Contains("no behaviour class \"Unregistered\""));

    harness.Step();
    // The unknown default state gives way to Idle, the first in the list.
    EXPECT_EQ(StateOf(animator), "Idle");
    animator->SetBool("Go", true);
    harness.Step();
    EXPECT_EQ(StateOf(animator), "Walk");
    // No clip named walk is defined, so the state gets a length of 1 in its place.
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().length, 1.0f);
}

// Six bad writes, three to an unknown name and three of the wrong type, leave two log lines.
TEST_F(AnimatorTest, UnknownOrMistypedParameterIsLoggedOncePerName) {
    Animator* animator = MakeAnimator(kCharge);
    enginetest::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        animator->SetFloat("Horizontal", 1);
        animator->SetBool("Ultimate", true);
    }
    EXPECT_EQ(animator->GetInteger("Horizontal"), 0);
    // The refused SetBool did not turn into a 1 in the int parameter.
    EXPECT_EQ(animator->GetInteger("Ultimate"), 0);
    EXPECT_EQ(log.Count("no parameter \"Horizontal\""), 1u);
    EXPECT_EQ(log.Count("parameter \"Ultimate\" is not a bool"), 1u);
}

}  // namespace
