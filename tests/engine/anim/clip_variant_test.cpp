// A controller whose clips are replaced in code, and a class whose events are a list: how a
// fighter kit gives the shared controller its own release clips and answers their events.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodTable.h"
#include "tests/engine/anim/AnimTest.h"

using animtest::Journal;
using engine::Animator;
using engine::AnimatorController;

namespace {

// Answers whatever names its list holds, each by writing the name to the journal, over a
// base table that answers "Base".
class ListedEvents : public engine::Component {
public:
    static void Base() { Journal().push_back("Base"); }
    const engine::MethodTable& Methods() const override {
        static const engine::MethodTable base(
            nullptr, {{"Base", [](engine::Component&, const engine::MethodArg&) { ListedEvents::Base(); }}});
        static const engine::MethodTable table = [] {
            std::vector<engine::MethodTable::Entry> entries;
            for (const char* name : {"StartTele", "DmgToTarget"}) {
                const std::string text = name;
                entries.push_back(
                    {text, [text](engine::Component&, const engine::MethodArg&) { Journal().push_back(text); }});
            }
            return engine::MethodTable::FromList(&base, entries);
        }();
        return table;
    }
};

constexpr const char* kShared = R"({
  "clips": [ {"name": "idle", "length": 1},
             {"name": "skill", "length": 0.5, "events": [ {"time": 0.1, "function": "Base"} ]} ],
  "parameters": [ {"name": "Go", "type": "trigger"} ],
  "states": [ {"name": "Idle", "clip": "idle", "loop": true,
               "transitions": [ {"to": "Skill", "conditions": [ {"parameter": "Go"} ]} ]},
              {"name": "Skill", "clip": "skill", "transitions": [ {"to": "Idle", "exitTime": 1.0} ]} ]
})";

class ClipVariantTest : public animtest::AnimTest {
protected:
    void SetUp() override {
        AnimTest::SetUp();
        assets.WriteJson("Animators/Shared", kShared);
    }
    Animator* Fighter(std::shared_ptr<const AnimatorController> controller) {
        auto* object = engine::GameObject::Create("Fighter");
        object->AddComponent<ListedEvents>();
        auto* animator = object->AddComponent<Animator>();
        animator->SetController(std::move(controller));
        return animator;
    }
    // Steps through one use of the skill and returns the frames the state lasted.
    int PlaySkill(Animator* animator) {
        harness.Step();
        animator->SetTrigger("Go");
        harness.Step();
        int frames = 0;
        while (animator->IsInState("Skill") && frames < 600) {
            harness.Step();
            ++frames;
        }
        return frames;
    }
};

TEST_F(ClipVariantTest, AReplacedClipCarriesItsOwnEventsAndLengthAndTheSharedOneKeepsItsOwn) {
    const std::vector<engine::AnimatorClipReplacement> clips = {
        {"skill", 1.2f, {{0.9f, "DmgToTarget"}, {0.05f, "StartTele"}, {0.6f, "Base"}}}};
    auto variant = AnimatorController::LoadWithClips("Animators/Shared", "Kit", clips);
    ASSERT_NE(variant, nullptr);
    EXPECT_EQ(AnimatorController::LoadWithClips("Animators/Shared", "Kit", clips), variant) << "kept once made";

    // 1.2 s of a 60 fps clock: 72 frames in the state, the events in time order.
    EXPECT_EQ(PlaySkill(Fighter(variant)), 72);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"StartTele", "Base", "DmgToTarget"}));

    Journal().clear();
    EXPECT_EQ(PlaySkill(Fighter(AnimatorController::Load("Animators/Shared"))), 30);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Base"}));
}

TEST_F(ClipVariantTest, AClipTheSharedControllerLacksOrAnEventPastTheEndIsLogged) {
    enginetest::LogCapture log;
    auto variant = AnimatorController::LoadWithClips("Animators/Shared", "Odd",
                                                     {{"missing", 1, {}}, {"skill", 0.5f, {{0.8f, "DmgToTarget"}}}});
    ASSERT_NE(variant, nullptr);
    EXPECT_TRUE(log.Contains("clip \"missing\": the base has no clip of that name")) << log.All();
    EXPECT_TRUE(log.Contains("\"DmgToTarget\": time lies outside the clip")) << log.All();
    EXPECT_EQ(variant->clips().size(), 2u);
    // Moved to the clip's end, it still fires once.
    PlaySkill(Fighter(variant));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"DmgToTarget"}));

    EXPECT_EQ(AnimatorController::LoadWithClips("Animators/None", "Kit", {}), nullptr);
    EXPECT_TRUE(log.Contains("the base controller \"Animators/None\" cannot be loaded")) << log.All();
}

}  // namespace
