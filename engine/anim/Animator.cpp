/*
 * Drives one controller's state machine a step at a time and calls behaviours and components as it
 * goes. Step either switches state through SwitchTo or advances the time; Advance leaves the
 * interval it covered in stepFrom_ and stepFromIncluded_ for ExitTimeReached, so transitions are
 * chosen after it. Parameter values and behaviour instances lie in vectors parallel to the
 * controller's parameters and states, so an index from the controller serves both. Play and
 * SetController calls made within a step are stored for later, which keeps the state, clip and
 * transition references that the step holds valid.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipTimeline.h"
#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Int:
            return "an int";
        case AnimatorParameterType::Float:
            return "a float";
        case AnimatorParameterType::Bool:
            return "a bool";
        case AnimatorParameterType::Trigger:
            return "a trigger";
    }
    return "";
}

}  // namespace

// AnimationSystem::Run steps the animator in the animation phase, so the component itself asks for
// no frames.
Animator::Animator() { SetReceivesFrames(false); }

// The system holds a raw pointer, so it must be dropped here. An animator that never woke is not
// in the list, and removing it does nothing.
Animator::~Animator() { AnimationSystem::Remove(*this); }

void Animator::Awake() { AnimationSystem::Add(*this); }

bool Animator::SetController(const std::string& path) {
    auto controller = AnimatorController::Load(path);
    if (!controller) return false;
    SetController(std::move(controller));
    return true;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // The running step holds pointers into the current controller (clip events, the chosen
    // transition), so a swap here could free them under it. The last controller given during a
    // step wins.
    if (stepping_) {
        pendingController_ = std::move(controller);
        return;
    }
    Install(std::move(controller));
}

void Animator::Install(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    behaviours_.clear();
    current_ = 0;
    // A pending state is an index into the old controller's states and would mean another state,
    // or none, in the new one.
    pendingPlay_ = -1;
    entered_ = false;
    time_ = 0;
    notifyState_ = -1;
    if (!controller_) return;
    for (const auto& parameter : controller_->parameters()) {
        // One value per parameter in the controller's order, because Find and the conditions use
        // the parameter's index here directly.
        values_.push_back({parameter.defaultInt, parameter.defaultFloat, parameter.defaultBool, parameter.type});
    }
    for (const auto& state : controller_->states()) {
        // The list is added before its behaviours are made, so a state with none, or with
        // unregistered ones, still has its place and behaviours_ can be indexed by state.
        auto& instances = behaviours_.emplace_back();
        for (const auto& ref : state.behaviours) {
            auto behaviour = StateMachineBehaviourRegistry::Create(ref.name);
            if (!behaviour) {
                Log::Error(controller_->source() + ", state \"" + state.name + "\": no behaviour class \"" + ref.name +
                           "\" is registered");
                continue;
            }
            behaviour->Configure(ref.fields);
            instances.push_back(std::move(behaviour));
        }
    }
    current_ = controller_->defaultState();
    size_t longest = 0;
    for (const auto& state : controller_->states()) longest = std::max(longest, state.name.size());
    notifyInfo_.name.reserve(longest);  // so that entering a state never grows it
}

// The name is resolved at once against the current controller, but the switch waits for the next
// step. Of several calls before that step, the last known state wins; an unknown name leaves an
// earlier request standing.
void Animator::Play(const std::string& stateName) {
    const int state = controller_ ? controller_->FindState(stateName) : -1;
    if (state < 0) {
        Log::Error("Animator on \"" + gameObject->name + "\": no state \"" + stateName + "\" to play");
        return;
    }
    pendingPlay_ = state;
}

void Animator::ReportOnce(const std::string& key, const std::string& message) const {
    // The insertion succeeds only for a key not yet in the set, so a repeated report stays silent.
    // The callers' prefixes "parameter " and "event " keep a parameter and an event of the same
    // name apart.
    if (reported_.insert(key).second) Log::Error("Animator on \"" + gameObject->name + "\": " + message);
}

int Animator::Find(NameId name, AnimatorParameterType type) const {
    const int index = controller_ ? controller_->FindParameter(name) : -1;
    if (index < 0) {
        // The string is built only on the failing paths, so a successful lookup makes none. Both
        // failures share one key: after "no parameter" was logged for a name, a wrong type for it
        // is not.
        const std::string text(name.text());
        ReportOnce("parameter " + text, "no parameter \"" + text + "\"");
        return -1;
    }
    if (values_[index].type != type) {
        const std::string text(name.text());
        ReportOnce("parameter " + text, "parameter \"" + text + "\" is not " + TypeName(type));
        return -1;
    }
    return index;
}

void Animator::SetInteger(NameId name, int value) {
    if (int i = Find(name, AnimatorParameterType::Int); i >= 0) values_[i].i = value;
}
int Animator::GetInteger(NameId name) const {
    const int i = Find(name, AnimatorParameterType::Int);
    return i >= 0 ? values_[i].i : 0;
}
void Animator::SetFloat(NameId name, float value) {
    if (int i = Find(name, AnimatorParameterType::Float); i >= 0) values_[i].f = value;
}
float Animator::GetFloat(NameId name) const {
    const int i = Find(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[i].f : 0.0f;
}
void Animator::SetBool(NameId name, bool value) {
    if (int i = Find(name, AnimatorParameterType::Bool); i >= 0) values_[i].b = value;
}
bool Animator::GetBool(NameId name) const {
    const int i = Find(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[i].b;
}
// A trigger is kept in the same flag as a bool and stays set over any number of steps until a
// taken transition that tests it, or ResetTrigger, clears it.
void Animator::SetTrigger(NameId name) {
    if (int i = Find(name, AnimatorParameterType::Trigger); i >= 0) values_[i].b = true;
}
void Animator::ResetTrigger(NameId name) {
    if (int i = Find(name, AnimatorParameterType::Trigger); i >= 0) values_[i].b = false;
}
bool Animator::IsTriggerSet(NameId name) const {
    const int i = Find(name, AnimatorParameterType::Trigger);
    return i >= 0 && values_[i].b;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
    AnimatorStateInfo info;
    if (controller_) FillStateInfo(info);
    return info;
}

void Animator::FillStateInfo(AnimatorStateInfo& info) const {
    const AnimatorState& state = current();
    info.name.assign(state.name);
    FillStateTimes(info);
}

// State lengths are microseconds above 0, so the division is defined. The time is not wrapped:
// 2,500,000 in a state of 1,000,000 gives 2.5, halfway through the third loop.
void Animator::FillStateTimes(AnimatorStateInfo& info) const {
    const AnimatorState& state = current();
    info.length = static_cast<float>(state.length / 1e6);
    info.normalizedTime = static_cast<float>(time_ / state.length);
    info.speed = state.speed;
    info.loop = state.loop;
}

void Animator::Step(int64_t scaledDeltaMicros, int64_t unscaledDeltaMicros) {
    if (!controller_) return;
    stepping_ = true;
    if (pendingPlay_ >= 0) {
        const int state = pendingPlay_;
        // Cleared before the switch, so that a Play made by an exit or enter behaviour is kept for
        // the next step instead of being wiped.
        pendingPlay_ = -1;
        // Before the first state was entered there is nothing to exit, so entered_ decides whether
        // exit behaviours are told.
        SwitchTo(state, entered_);
    } else if (!entered_) {
        SwitchTo(current_, false);
    } else {
        const int64_t delta = updateMode == UpdateMode::Normal ? scaledDeltaMicros : unscaledDeltaMicros;
        // The two speeds multiply: 16,000 microseconds at state speed 2 and animator speed 0.5
        // advance the state by 16,000. Clip events fire in here, so parameters they set already
        // count for the transition chosen next.
        Advance(static_cast<double>(delta) * current().speed * speed);
        if (const AnimatorTransition* transition = ChooseTransition()) {
            // The triggers are reset before the switch, so one that an exit or enter behaviour
            // sets again survives for a later step. Triggers tested by transitions not taken stay
            // set.
            for (const auto& condition : transition->conditions) {
                if (values_[condition.parameter].type == AnimatorParameterType::Trigger) {
                    values_[condition.parameter].b = false;
                }
            }
            SwitchTo(transition->destination, true);
        } else {
            Notify(Callback::Update);
        }
    }
    stepping_ = false;
    // An optional around the pointer tells "no request" from a request for a null controller,
    // which Install takes as clearing the animator.
    if (pendingController_) {
        auto controller = std::move(*pendingController_);
        pendingController_.reset();
        Install(std::move(controller));
    }
}

void Animator::Advance(double deltaMicros) {
    // A step starts where the last one ended, and that point was dealt with then. Only a state's
    // first step has no predecessor, so it counts its start, and an event at time 0 fires once.
    stepFromIncluded_ = freshState_;
    freshState_ = false;
    stepFrom_ = time_;
    time_ += deltaMicros;
    const AnimatorState& state = current();
    const AnimatorClip* clip = controller_->ClipOf(state);
    if (clip && !clip->events.empty()) {
        WalkClipTimeline(stepFrom_, time_, stepFromIncluded_, state.length, state.loop, clip->eventTimes,
                         [&](double, int index) {
                             // eventTimes runs parallel to events, so the walk's index finds the
                             // event; a negative index stands for none and is passed over.
                             if (index >= 0) FireEvent(clip->events[index]);
                             return true;
                         });
    }
}

void Animator::FireEvent(const AnimationClipEvent& event) {
    bool handled = false;
    const auto& components = gameObject->components();
    // The called method may add or remove components. Going by index up to the old count leaves
    // added ones out of this event, and the second bound keeps the loop inside a list that has
    // shrunk.
    const size_t count = components.size();
    for (size_t i = 0; i < count && i < components.size(); ++i) {
        Component* component = components[i].get();
        if (component->IsDestroyPending()) continue;
        // The call stands before the "or", so that every component is called even after one has
        // handled the event.
        handled = component->CallMethod(event.functionName, event.argument) || handled;
    }
    if (!handled) {
        ReportOnce("event " + event.functionName, "no component handles the clip event \"" + event.functionName +
                                                      "\" of state \"" + current().name + "\"");
    }
}

const AnimatorTransition* Animator::ChooseTransition() const {
    for (const auto& transition : controller_->anyStateTransitions()) {
        // Without this test an any-state transition whose conditions keep holding would enter its
        // own destination again in each step. The state's own transitions have no such test.
        if (transition.destination == current_ && !transition.canTransitionToSelf) continue;
        if (Allows(transition)) return &transition;
    }
    for (const auto& transition : current().transitions) {
        if (Allows(transition)) return &transition;
    }
    return nullptr;
}

bool Animator::Allows(const AnimatorTransition& transition) const {
    if (transition.hasExitTime && !ExitTimeReached(transition)) return false;
    for (const auto& condition : transition.conditions) {
        if (!Holds(condition)) return false;
    }
    return true;
}

bool Animator::ExitTimeReached(const AnimatorTransition& transition) const {
    const AnimatorState& state = current();
    // Rounding removes the error of the float: 0.9f is slightly below 0.9, and times 1,000,000
    // gives about 899,999.98, which becomes 900,000.
    const double threshold = std::round(static_cast<double>(transition.exitTime) * state.length);
    // The state's time is unwrapped, so an exit time of 2.5 in a loop of 1,000,000 means 2,500,000
    // in total and stays reached afterwards.
    if (!state.loop || transition.exitTime >= 1) return time_ >= threshold;
    bool passed = false;
    const double times[] = {threshold};
    // The walk finds the threshold within any loop: with a length of 1,000,000 and an exit time of
    // 0.25, a step from 1,240,000 to 1,256,000 passes 1,250,000 in the second loop. Index 0 is the
    // single time given; the walk stops there.
    WalkClipTimeline(stepFrom_, time_, stepFromIncluded_, state.length, true, times, [&](double, int index) {
        passed = index == 0;
        return !passed;
    });
    return passed;
}

bool Animator::Holds(const AnimatorCondition& condition) const {
    const Value& value = values_[condition.parameter];
    const AnimatorParameterType type = value.type;
    if (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) {
        return condition.mode == AnimatorConditionMode::True ? value.b : !value.b;
    }
    // Thresholds are floats, so an int parameter is compared as one.
    const float x = type == AnimatorParameterType::Int ? static_cast<float>(value.i) : value.f;
    switch (condition.mode) {
        case AnimatorConditionMode::Greater:
            return x > condition.threshold;
        case AnimatorConditionMode::Less:
            return x < condition.threshold;
        case AnimatorConditionMode::Equals:
            return x == condition.threshold;
        case AnimatorConditionMode::NotEqual:
            return x != condition.threshold;
        // The True and False modes do not reach this for a number, since the controller's ModeFits
        // refuses them when it is read.
        default:
            return false;
    }
}

void Animator::SwitchTo(int state, bool exitCurrent) {
    // Exit behaviours run while current_ and time_ are still the old state's, so they see its name
    // and final time. Enter behaviours run after the reset and see normalised time 0.
    if (exitCurrent) Notify(Callback::Exit);
    current_ = state;
    entered_ = true;
    time_ = 0;
    freshState_ = true;
    Notify(Callback::Enter);
}

void Animator::Notify(Callback callback) {
    const auto& instances = behaviours_[current_];
    if (instances.empty()) return;
    // Behaviours get it by const reference for their call only, and no behaviour call
    // reaches this animator's Notify again (its Play and SetController wait for the step).
    if (notifyState_ != current_) {
        // Install reserved room for the longest state name, so this assignment does not allocate.
        notifyInfo_.name.assign(current().name);
        notifyState_ = current_;
    }
    // The times are refreshed for each callback, as they move on while the state and its name stay
    // the same.
    FillStateTimes(notifyInfo_);
    const AnimatorStateInfo& info = notifyInfo_;
    for (const auto& behaviour : instances) {
        switch (callback) {
            case Callback::Enter:
                behaviour->OnStateEnter(*this, info);
                break;
            case Callback::Update:
                behaviour->OnStateUpdate(*this, info);
                break;
            case Callback::Exit:
                behaviour->OnStateExit(*this, info);
                break;
        }
    }
}

}  // namespace engine
