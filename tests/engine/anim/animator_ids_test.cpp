/*
 * Checks that a parameter is found by the hash of its name whichever text type carries it, and
 * what happens to a name that is unknown or whose hash is already taken. Each test builds an
 * animator from a JSON controller, writes a parameter through one form of its name and reads it
 * through another. The log captures start at the point from which messages are to be counted.
 */
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/NameId.h"
#include "tests/engine/anim/AnimTest.h"

using engine::Animator;

namespace {

// Two names whose 32-bit FNV-1a hashes are equal.
constexpr const char* kFirstOfPair = "ynO";
constexpr const char* kSecondOfPair = "Wgca";
// Checked at compile time, so a change to the hash function stops the build here instead of
// leaving the collision test with two names that no longer collide.
static_assert(engine::NameId::Hash("ynO") == engine::NameId::Hash("Wgca"));

class AnimatorIdsTest : public animtest::AnimTest {};

// Only CanCombo is tested by a transition, so writing the other three parameters leaves the
// animator in Idle.
const char* kCombo = R"({
  "parameters": [ {"name": "Dash", "type": "int"}, {"name": "Horizontal", "type": "float"},
                  {"name": "CanCombo", "type": "bool"}, {"name": "Shoot", "type": "trigger"} ],
  "states": [ {"name": "Idle", "length": 1, "loop": true,
               "transitions": [ {"to": "Attack", "conditions": [ {"parameter": "CanCombo"} ]} ]},
              {"name": "Attack", "length": 1} ]
})";

// The game passes literals, texts and pointers; each finds the parameter the others set.
TEST_F(AnimatorIdsTest, EveryFormOfANameFindsTheSameParameter) {
    Animator* animator = MakeAnimator(kCombo);
    const std::string dash = "Dash";
    // The pointer and the view both look into dash's characters, so dash must outlive them.
    const char* dashPointer = dash.c_str();
    const std::string_view dashView = dash;

    // Each write brings a new value (3, 4, 5), so a read that reached another slot would fail.
    animator->SetInteger("Dash", 3);
    EXPECT_EQ(animator->GetInteger(dash), 3);
    animator->SetInteger(dashPointer, 4);
    EXPECT_EQ(animator->GetInteger(dashView), 4);
    animator->SetInteger(dashView, 5);
    EXPECT_EQ(animator->GetInteger("Dash"), 5);

    animator->SetFloat(std::string("Horizontal"), 0.5f);
    EXPECT_EQ(animator->GetFloat("Horizontal"), 0.5f);
    animator->SetTrigger(std::string_view("Shoot"));
    EXPECT_TRUE(animator->IsTriggerSet("Shoot"));

    harness.Step();
    animator->SetBool(std::string("CanCombo"), true);
    EXPECT_TRUE(animator->GetBool("CanCombo"));
    harness.Step();
    EXPECT_EQ(StateOf(animator), "Attack") << "the transition reads what the id wrote";
}

TEST_F(AnimatorIdsTest, AnUnknownNameInAnyFormIsLoggedOnceAndChangesNothing) {
    Animator* animator = MakeAnimator(kCombo);
    enginetest::LogCapture log;
    const std::string missing = "Dashh";
    animator->SetInteger("Dashh", 1);
    animator->SetInteger(missing, 2);
    animator->SetInteger(missing.c_str(), 3);
    EXPECT_EQ(animator->GetInteger(std::string_view(missing)), 0);
    // Four calls in four forms give one line: the record of what was logged goes by the name, not
    // by the call.
    EXPECT_EQ(log.Count("no parameter \"Dashh\""), 1u);
    EXPECT_EQ(animator->GetInteger("Dash"), 0) << "a near name is not the parameter";
}

// A second name with the hash of a first is refused where the controller is read, and
// asking for it never reaches the first's value.
TEST_F(AnimatorIdsTest, ANameWhoseHashIsTakenIsLeftOutLoudly) {
    // The capture must come first, because the refusal is logged while the controller is read.
    enginetest::LogCapture log;
    Animator* animator = MakeAnimator(std::string(R"({
      "parameters": [ {"name": ")") + kFirstOfPair +
                                      R"(", "type": "int", "default": 7},
                      {"name": ")" + kSecondOfPair +
                                      R"(", "type": "int"}, {"name": "Dash", "type": "int"} ],
      "states": [ {"name": "Idle", "length": 1} ] })");
    EXPECT_TRUE(log.Contains(std::string("\"") + kSecondOfPair + "\" has the hash of \"" + kFirstOfPair + "\""));
    ASSERT_EQ(animator->controller()->parameters().size(), 2u);

    // A lookup that compared hashes alone would put this 5 over the first name's default of 7.
    animator->SetInteger(kSecondOfPair, 5);
    EXPECT_EQ(animator->GetInteger(kFirstOfPair), 7);
    EXPECT_EQ(log.Count(std::string("no parameter \"") + kSecondOfPair + "\""), 1u);
    animator->SetInteger("Dash", 2);
    EXPECT_EQ(animator->GetInteger("Dash"), 2) << "the names after the refused one keep their places";
}

}  // namespace
