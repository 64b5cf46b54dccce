/*
 * Checks that the events on a clip's time line reach methods of the components beside the
 * animator: which method answers, in what order, how often, and what is logged if none does. An
 * event names its function by text, and the method tables map that text to a member function. The
 * handlers write to the shared Journal, so whole sequences of calls can be compared as text.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "engine/core/Time.h"
#include "tests/engine/anim/AnimTest.h"

using animtest::Journal;
using engine::Animator;

namespace {

// A fighter base with its own events, and a kit that adds some and replaces one.
class FighterBase : public engine::Component {
    ENGINE_METHODS();

public:
    void Skill1() { Journal().push_back("base Skill1"); }
    // The argument comes from the event's "int" value; StartTele and Zoom below take its "string"
    // and "float".
    void DmgToTarget(int hits) { Journal().push_back("base DmgToTarget " + std::to_string(hits)); }
};
ENGINE_DEFINE_METHODS(FighterBase, engine::Component, engine::Method("Skill1", &FighterBase::Skill1),
                      engine::Method("DmgToTarget", &FighterBase::DmgToTarget))

class FighterKit : public FighterBase {
    ENGINE_METHODS();

public:
    void KitSkill1() { Journal().push_back("kit Skill1"); }
    void StartTele(const std::string& where) { Journal().push_back("kit StartTele " + where); }
    void Zoom(float amount) { Journal().push_back("kit Zoom " + std::to_string(amount)); }
};
// The text in the table decides, not the C++ name: KitSkill1 is listed as "Skill1" and so hides
// the base's entry, with no virtual function involved. DmgToTarget is not listed here, so the
// search goes on to FighterBase.
ENGINE_DEFINE_METHODS(FighterKit, FighterBase, engine::Method("Skill1", &FighterKit::KitSkill1),
                      engine::Method("StartTele", &FighterKit::StartTele), engine::Method("Zoom", &FighterKit::Zoom))

// Another component on the same object that also answers one of the events.
class Voice : public engine::Component {
    ENGINE_METHODS();

public:
    void Skill1() { Journal().push_back("voice Skill1"); }
};
ENGINE_DEFINE_METHODS(Voice, engine::Component, engine::Method("Skill1", &Voice::Skill1))

class ClipEventTest : public animtest::AnimTest {
protected:
    // The name also goes into the asset path, so fighters with different names get controllers of
    // their own.
    Animator* MakeFighter(const std::string& controller, const std::string& name = "Fighter") {
        Animator* animator = MakeAnimator(controller, "Animators/" + name, name);
        animator->gameObject->AddComponent<FighterKit>();
        return animator;
    }
};

// The events are listed out of order (0.3, 0.1, 0.2, 0.4) but are called by time. Skill1 is
// answered by both components, the kit and then Voice, in the order they were added.
TEST_F(ClipEventTest, EventsCallTheDerivedClassFirstAndFallBackToItsBase) {
    Animator* animator = MakeFighter(R"({
      "clips": [ {"name": "skill", "length": 1, "events": [
        {"time": 0.3, "function": "StartTele", "string": "behind"},
        {"time": 0.1, "function": "Skill1"},
        {"time": 0.2, "function": "DmgToTarget", "int": 3},
        {"time": 0.4, "function": "Zoom", "float": 0.5} ]} ],
      "states": [ {"name": "Skill", "clip": "skill"} ]
    })");
    animator->gameObject->AddComponent<Voice>();
    harness.Step();
    harness.StepSeconds(0.5);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"kit Skill1", "voice Skill1", "base DmgToTarget 3",
                                                   "kit StartTele behind", "kit Zoom 0.500000"}));
}

TEST_F(ClipEventTest, EventFiresOncePerPassAndNotWhileTimeStandsStill) {
    Animator* animator = MakeFighter(R"({
      "clips": [ {"name": "run", "length": 0.5, "events": [ {"time": 0, "function": "Skill1"},
                                                            {"time": 0.25, "function": "DmgToTarget", "int": 1} ]},
                 {"name": "once", "length": 0.5, "events": [ {"time": 0, "function": "Skill1"} ]} ],
      "parameters": [ {"name": "Stop", "type": "trigger"} ],
      "states": [ {"name": "Run", "clip": "run", "loop": true,
                   "transitions": [ {"to": "Once", "conditions": [ {"parameter": "Stop"} ]} ]},
                  {"name": "Once", "clip": "once"} ]
    })");
    harness.Step();
    harness.Step(70);  // 1.1667 s: three passes of 0 and two of 0.25 (frame 1 enters)
    EXPECT_EQ(Journal(), (std::vector<std::string>{"kit Skill1", "base DmgToTarget 1", "kit Skill1",
                                                   "base DmgToTarget 1", "kit Skill1"}));
    Journal().clear();
    engine::Time::SetTimeScale(0);
    harness.Step(60);
    EXPECT_TRUE(Journal().empty());

    engine::Time::SetTimeScale(1);
    animator->SetTrigger("Stop");
    // The switch comes no later than about 1.1833 s into Run, short of its next event at 1.25, so
    // the journal can hold only Once's event at 0.
    harness.Step();
    harness.StepSeconds(2);  // a clip that does not loop passes its events once
    EXPECT_EQ(Journal(), (std::vector<std::string>{"kit Skill1"}));
}

TEST_F(ClipEventTest, EventNoComponentHandlesIsLoggedOncePerAnimatorAndName) {
    const char* controller = R"({
      "clips": [ {"name": "loop", "length": 0.2, "events": [ {"time": 0.1, "function": "DashSkill"},
                                                             {"time": 0.15, "function": "Skill1"} ]} ],
      "states": [ {"name": "Loop", "clip": "loop", "loop": true} ]
    })";
    enginetest::LogCapture log;
    MakeFighter(controller, "Player");
    MakeFighter(controller, "Npc");
    harness.Step();
    // One second is five passes of the 0.2 s loop. Each fighter meets DashSkill five times but
    // logs it once, and the unhandled event does not hold up Skill1 after it: five calls for each
    // of two fighters make 10.
    harness.StepSeconds(1);
    EXPECT_EQ(log.Count("clip event \"DashSkill\""), 2u) << log.All();
    EXPECT_EQ(log.Count("\"Player\": no component handles the clip event \"DashSkill\""), 1u);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "kit Skill1"), 10);
}

}  // namespace
