// The per-frame walks (FixedUpdate, Update, LateUpdate) visit only the components that
// override their method, yet keep creation order and the Start rules of a walk over all.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "tests/support/EngineHarness.h"

using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using Journal = std::vector<std::string>;

// Notes what it is called with, under its object's name.
class Noter : public engine::Component {
public:
    explicit Noter(Journal* journal) : journal_(journal) {}
    void Note(const char* what) { journal_->push_back(name() + "." + what); }
    Journal* journal() const { return journal_; }

private:
    Journal* journal_;
};

class StartOnly : public Noter {
public:
    using Noter::Noter;
    void Start() override { Note("Start"); }
};

class FixedOnly : public Noter {
public:
    using Noter::Noter;
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
};

class UpdateOnly : public Noter {
public:
    using Noter::Noter;
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
};

// Its LateUpdate comes only once the Update walk has given it its (silent) Start.
class LateOnly : public Noter {
public:
    using Noter::Noter;
    void LateUpdate() override { Note("LateUpdate"); }
};

// Overrides out of reach of the frame loop's eyes still run.
class HiddenUpdate : public Noter {
public:
    using Noter::Noter;

protected:
    void Update() override { Note("Update"); }
};

class InheritedUpdate : public UpdateOnly {
public:
    using UpdateOnly::UpdateOnly;
};

// A middle class without a frame method; the derived one calls its base's on purpose.
class Middle : public Noter {
public:
    using Noter::Noter;
};
class CallsItsBase : public Middle {
public:
    using Middle::Middle;
    void Update() override {
        Middle::Update();
        Note("Update");
    }
};

// Every frame method but FixedUpdate, whose steps depend on the frame's time.
class Walker : public Noter {
public:
    using Noter::Noter;
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
};

class EveryMethod : public Walker {
public:
    using Walker::Walker;
    void FixedUpdate() override { Note("FixedUpdate"); }
};

// Runs an action from its Update on one chosen frame.
class Director : public engine::Component {
public:
    int64_t onFrame = 0;
    std::function<void()> action;
    void Update() override {
        if (engine::Time::frameCount() == onFrame) action();
    }
};

class WalksTest : public ::testing::Test {
protected:
    template <class T>
    T* Make(const std::string& name) {
        return GameObject::Create(name)->AddComponent<T>(&journal);
    }
    // The journal of the next frame alone.
    Journal StepOne() {
        journal.clear();
        harness.Step();
        return journal;
    }

    Journal journal;  // outlives the harness
    enginetest::EngineHarness harness;
};

TEST_F(WalksTest, EachWalkRunsItsOverridesInCreationOrderAndStartsEveryComponentFirst) {
    Make<FixedOnly>("fixed");
    Make<StartOnly>("start");
    Make<LateOnly>("late");
    Make<UpdateOnly>("update");
    Make<HiddenUpdate>("hidden");
    Make<InheritedUpdate>("inherited");
    Make<CallsItsBase>("calls base");
    Make<EveryMethod>("every");
    // The first frame holds no fixed step, so every Start comes in the Update walk.
    EXPECT_THAT(StepOne(), ElementsAre("fixed.Start", "start.Start", "update.Start", "update.Update", "hidden.Update",
                                       "inherited.Start", "inherited.Update", "calls base.Update", "every.Start",
                                       "every.Update", "late.LateUpdate", "every.LateUpdate"));
    EXPECT_THAT(StepOne(), ElementsAre("fixed.FixedUpdate", "every.FixedUpdate", "update.Update", "hidden.Update",
                                       "inherited.Update", "calls base.Update", "every.Update", "late.LateUpdate",
                                       "every.LateUpdate"));
}

TEST_F(WalksTest, ComponentsWaitingForStartGetItInTheFixedWalkWhenTheFrameHasAFixedStep) {
    harness.Step();  // the next frame holds the first fixed step
    Make<UpdateOnly>("update");
    Make<LateOnly>("late");
    Make<FixedOnly>("fixed");
    Make<StartOnly>("start");
    EXPECT_THAT(StepOne(), ElementsAre("update.Start", "fixed.Start", "fixed.FixedUpdate", "start.Start",
                                       "update.Update", "late.LateUpdate"));
}

TEST_F(WalksTest, AComponentAddedDuringTheFixedWalkStartsInTheSameFramesUpdateWalk) {
    class Spawner : public Noter {
    public:
        using Noter::Noter;
        bool spawned = false;
        void FixedUpdate() override {
            if (spawned) return;
            spawned = true;
            Note("FixedUpdate spawns");
            GameObject::Create("spawned")->AddComponent<EveryMethod>(journal());
        }
    };
    Make<Spawner>("spawner");
    Make<UpdateOnly>("update");
    harness.Step();
    EXPECT_THAT(StepOne(), ElementsAre("spawner.FixedUpdate spawns", "update.Update", "spawned.Start", "spawned.Update",
                                       "spawned.LateUpdate"));
}

// What a component's Update does to the others during the Update walk shows in that walk
// as it would in a walk over every component: one ahead of the walk that is enabled runs
// now, one behind it waits for the next frame, a new one waits for the next frame. The
// change comes on the sixth frame; the seventh holds no fixed step, so a Start waiting
// there comes in the Update walk.
TEST_F(WalksTest, ChangesMadeDuringTheUpdateWalkTakeEffectAsInAWalkOverEveryComponent) {
    struct Case {
        const char* what;
        bool earlyStartsDisabled;
        bool laterStartsDisabled;
        std::function<void(engine::Component& early, engine::Component& later, Journal* journal)> act;
        std::vector<std::string> thatFrame;
        std::vector<std::string> nextFrame;
    };
    const Case cases[] = {
        {"enables a later component that never started",
         false,
         true,
         [](engine::Component&, engine::Component& later, Journal*) { later.SetEnabled(true); },
         {"early.Update", "later.Start", "later.Update", "last.Update", "early.LateUpdate", "later.LateUpdate",
          "last.LateUpdate"},
         {"early.Update", "later.Update", "last.Update", "early.LateUpdate", "later.LateUpdate", "last.LateUpdate"}},
        {"enables an earlier component that never started",
         true,
         false,
         [](engine::Component& early, engine::Component&, Journal*) { early.SetEnabled(true); },
         {"later.Update", "last.Update", "later.LateUpdate", "last.LateUpdate"},
         {"early.Start", "early.Update", "later.Update", "last.Update", "early.LateUpdate", "later.LateUpdate",
          "last.LateUpdate"}},
        {"disables a later component",
         false,
         false,
         [](engine::Component&, engine::Component& later, Journal*) { later.SetEnabled(false); },
         {"early.Update", "last.Update", "early.LateUpdate", "last.LateUpdate"},
         {"early.Update", "last.Update", "early.LateUpdate", "last.LateUpdate"}},
        {"deactivates a later object",
         false,
         false,
         [](engine::Component&, engine::Component& later, Journal*) { later.gameObject->SetActive(false); },
         {"early.Update", "last.Update", "early.LateUpdate", "last.LateUpdate"},
         {"early.Update", "last.Update", "early.LateUpdate", "last.LateUpdate"}},
        {"destroys a later component, which runs on to the frame's end",
         false,
         false,
         [](engine::Component&, engine::Component& later, Journal*) { engine::Destroy(&later); },
         {"early.Update", "later.Update", "last.Update", "early.LateUpdate", "later.LateUpdate", "last.LateUpdate"},
         {"early.Update", "last.Update", "early.LateUpdate", "last.LateUpdate"}},
        {"adds a component, which waits for the next frame",
         false,
         false,
         [](engine::Component&, engine::Component&, Journal* journal) {
             GameObject::Create("added")->AddComponent<Walker>(journal);
         },
         {"early.Update", "later.Update", "last.Update", "early.LateUpdate", "later.LateUpdate", "last.LateUpdate"},
         {"early.Update", "later.Update", "last.Update", "added.Start", "added.Update", "early.LateUpdate",
          "later.LateUpdate", "last.LateUpdate", "added.LateUpdate"}},
        {"destroys the earlier one and adds one: the holes close in order",
         false,
         false,
         [](engine::Component& early, engine::Component&, Journal* journal) {
             engine::Destroy(early.gameObject);
             GameObject::Create("added")->AddComponent<Walker>(journal);
         },
         {"early.Update", "later.Update", "last.Update", "early.LateUpdate", "later.LateUpdate", "last.LateUpdate"},
         {"later.Update", "last.Update", "added.Start", "added.Update", "later.LateUpdate", "last.LateUpdate",
          "added.LateUpdate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enginetest::EngineHarness fresh;
        auto* early = Make<Walker>("early");
        early->SetEnabled(!c.earlyStartsDisabled);
        auto* director = GameObject::Create("director")->AddComponent<Director>();
        auto* later = Make<Walker>("later");
        later->SetEnabled(!c.laterStartsDisabled);
        Make<Walker>("last");
        director->onFrame = 6;
        harness.Step(5);
        director->action = [&] { c.act(*early, *later, &journal); };
        EXPECT_THAT(StepOne(), ElementsAreArray(c.thatFrame));
        EXPECT_THAT(StepOne(), ElementsAreArray(c.nextFrame));
    }
}

}  // namespace
