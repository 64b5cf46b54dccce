#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/NameId.h"

namespace engine {

// Runs a controller's state machine in the frame's animation phase. One step:
//  1. a state asked for by Play is entered (the old one exited), and the step ends;
//  2. on the first step after a controller is set, its default state is entered;
//  3. otherwise the state's time advances (game time, or real time in UnscaledTime
//     mode, times the state's and the animator's speed) and the clip events it passed
//     are called; then the first transition whose conditions hold is taken, any-state
//     transitions before the state's own. Conditions are tested even when the time
//     stands still, so a parameter change switches state at time scale 0. A transition
//     with an exit time also needs the state's normalised time to have reached it: in a
//     looping state with an exit time below 1, only in the step that passes it on some
//     loop; otherwise from the step that reaches it on. Taking a transition resets the
//     triggers its conditions test. With no transition, the state's behaviours update.
// At most one transition is taken per step, and a state entered in a step starts its
// time in the next one. A clip event calls its method on every component of the object
// whose method table has the name (a class's table falls back to its base's); a name
// that none has is logged once per animator. A disabled animator, or one on an inactive
// object, keeps its state and does not step.
class Animator : public Component {
public:
    enum class UpdateMode { Normal, UnscaledTime };

    Animator();
    ~Animator() override;

    UpdateMode updateMode = UpdateMode::Normal;  // may change at any time
    float speed = 1;

    // Loads the controller by asset path (cached). False, keeping the current one, when it
    // cannot be loaded. A new controller starts from its default state with the parameters
    // at their defaults and new behaviour instances; the old state is not exited. Set
    // during the animation step, it takes effect at the end of that step.
    bool SetController(const std::string& path);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Enters the state in the next animation step, also when it is the current one.
    void Play(const std::string& stateName);

    // Parameters are found by the hash of their name (a literal's is computed by the
    // compiler), without allocating. An unknown parameter, or one of another type, is
    // logged once per animator and name, and changes nothing.
    void SetInteger(NameId name, int value);
    int GetInteger(NameId name) const;
    void SetFloat(NameId name, float value);
    float GetFloat(NameId name) const;
    void SetBool(NameId name, bool value);
    bool GetBool(NameId name) const;
    void SetTrigger(NameId name);
    void ResetTrigger(NameId name);
    bool IsTriggerSet(NameId name) const;

    AnimatorStateInfo GetCurrentAnimatorStateInfo() const;
    // Whether the current state has this name; unlike the state info, copies nothing.
    bool IsInState(std::string_view stateName) const { return controller_ && current().name == stateName; }

    void Awake() override;

    // The animation phase.
    void Step(int64_t scaledDeltaMicros, int64_t unscaledDeltaMicros);

private:
    struct Value {
        int i = 0;
        float f = 0;
        bool b = false;
        AnimatorParameterType type = AnimatorParameterType::Int;  // the parameter's, kept beside its value
    };
    enum class Callback { Enter, Update, Exit };

    void Install(std::shared_ptr<const AnimatorController> controller);
    int Find(NameId name, AnimatorParameterType type) const;  // -1, logged, when unusable
    void ReportOnce(const std::string& key, const std::string& message) const;
    void Advance(double deltaMicros);
    void FireEvent(const AnimationClipEvent& event);
    const AnimatorTransition* ChooseTransition() const;
    bool Allows(const AnimatorTransition& transition) const;
    bool ExitTimeReached(const AnimatorTransition& transition) const;
    bool Holds(const AnimatorCondition& condition) const;
    void SwitchTo(int state, bool exitCurrent);
    void Notify(Callback callback);
    void FillStateInfo(AnimatorStateInfo& info) const;
    void FillStateTimes(AnimatorStateInfo& info) const;  // all but the name
    const AnimatorState& current() const { return controller_->states()[current_]; }

    std::shared_ptr<const AnimatorController> controller_;
    std::optional<std::shared_ptr<const AnimatorController>> pendingController_;
    std::vector<Value> values_;
    std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state
    int current_ = 0;
    int pendingPlay_ = -1;
    bool entered_ = false;
    bool stepping_ = false;
    double time_ = 0;                // microseconds in the current state, unwrapped
    double stepFrom_ = 0;            // the current step's start
    bool stepFromIncluded_ = false;  // the step covers its start: the first step of a state, for time 0
    bool freshState_ = false;
    AnimatorStateInfo notifyInfo_;  // what behaviours are told; kept, so its name's room is reused
    int notifyState_ = -1;          // the state whose name notifyInfo_ holds; -1 for none
    mutable std::unordered_set<std::string> reported_;
};

}  // namespace engine
