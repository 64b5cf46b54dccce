/*
 * Turns controller JSON into read-only controllers that animators share through a cache, and
 * derives variants of them with other clip lengths and events. Parse has Builder fill a new
 * controller, names being resolved to indices on the way: parameters and clips come before states,
 * and states before transitions. Faulty entries are logged and then left out or corrected; the
 * whole controller is refused when the text yields no JSON object or no usable state. Lengths and
 * event times are whole microseconds kept as doubles, the unit of the animator's state time.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <map>

#include "engine/anim/AssetReader.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

using Cache = std::map<std::string, std::shared_ptr<const AnimatorController>>;
// The map is made on the first call, so it exists whenever it is first needed. Base controllers
// are keyed by path, variants by path, "+" and variant name.
Cache& Controllers() {
    static Cache cache;
    return cache;
}

// Goes through the integer clock unit, so the result is a whole number, yet is a double like the
// time the animator compares it with.
double Micros(float seconds) { return static_cast<double>(SecondsToMicros(seconds)); }

// Normalised time divides by the length, so a length must hold at least a microsecond.
double Length(float seconds, const std::string& context) {
    const double length = Micros(seconds);
    // Tested after the conversion, so a positive length too short to count is refused as well:
    // 0.0000001 s becomes 0 microseconds and is replaced by 1,000,000.
    if (length > 0) return length;
    Log::Error(context + ": length must be above 0; 1 s is used");
    return 1e6;
}

// An event at seconds into the clip; one outside it is moved to its edge.
void AddEvent(AnimatorClip& clip, AnimationClipEvent event, float seconds, const std::string& context) {
    const double time = Micros(seconds);
    // The clip's length must be set before its events are added. In a clip of 1 s, an event at 1.2
    // s moves to 1,000,000, while one at exactly 1 s is inside and is not logged.
    event.time = std::clamp(time, 0.0, clip.length);
    if (event.time != time) Log::Error(context + ": time lies outside the clip; moved to its edge");
    clip.events.push_back(std::move(event));
}

// Events in time order, and their times for the timeline walk.
void SortEvents(AnimatorClip& clip) {
    // The stable sort keeps events of equal time in the order they were written, and so in the
    // order they are stored for firing.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
    // A clip copied from a base controller still has the old times here; without clearing, they
    // would no longer match the events index for index.
    clip.eventTimes.clear();
    for (const auto& event : clip.events) clip.eventTimes.push_back(event.time);
}

// Matches the exact lower-case word and leaves the type untouched when it fails.
bool ParseType(const std::string& text, AnimatorParameterType& type) {
    static const std::map<std::string, AnimatorParameterType> types = {{"int", AnimatorParameterType::Int},
                                                                       {"float", AnimatorParameterType::Float},
                                                                       {"bool", AnimatorParameterType::Bool},
                                                                       {"trigger", AnimatorParameterType::Trigger}};
    auto it = types.find(text);
    if (it == types.end()) return false;
    type = it->second;
    return true;
}

// Mode names are case-sensitive too, so "greater" is refused.
bool ParseMode(const std::string& text, AnimatorConditionMode& mode) {
    static const std::map<std::string, AnimatorConditionMode> modes = {
        {"Greater", AnimatorConditionMode::Greater}, {"Less", AnimatorConditionMode::Less},
        {"Equals", AnimatorConditionMode::Equals},   {"NotEqual", AnimatorConditionMode::NotEqual},
        {"True", AnimatorConditionMode::True},       {"False", AnimatorConditionMode::False}};
    auto it = modes.find(text);
    if (it == modes.end()) return false;
    mode = it->second;
    return true;
}

// Animator::Holds relies on this check: it reads flags as true or false and gives false for a
// number with a flag mode. A trigger can be tested for being set but not for being unset.
bool ModeFits(AnimatorParameterType type, AnimatorConditionMode mode) {
    const bool comparison = mode != AnimatorConditionMode::True && mode != AnimatorConditionMode::False;
    switch (type) {
        case AnimatorParameterType::Int:
        case AnimatorParameterType::Float:
            return comparison;
        case AnimatorParameterType::Bool:
            return !comparison;
        case AnimatorParameterType::Trigger:
            return mode == AnimatorConditionMode::True;
    }
    return false;
}

}  // namespace

// Emptying the cache frees no controller still in use, because animators share ownership; the next
// Load builds a new one beside it.
ENGINE_RESET_HOOK(AnimatorControllerCache, [] { AnimatorController::ClearCache(); });

// Fills the controller it refers to in place, as a nested class with access to its private
// members. One builder serves one Build, since its list of JSON positions only grows.
class AnimatorController::Builder {
public:
    explicit Builder(AnimatorController& c) : c_(c) {}

    bool Build(const nlohmann::json& root) {
        AssetReader reader(root, c_.source_);
        ReadParameters(reader.Array("parameters"));
        ReadClips(reader.Array("clips"));
        const auto& states = reader.Array("states");
        for (size_t i = 0; i < states.size(); ++i) ReadState(states[i], i);
        // An animator indexes the current state without a check, so a controller must have at
        // least one.
        if (c_.states_.empty()) {
            Log::Error(c_.source_ + ": the controller has no state");
            return false;
        }
        // A second pass, after all states are known, so that a transition can lead to a state that
        // stands later in the file.
        for (size_t i = 0; i < c_.states_.size(); ++i) {
            // Left-out states shift the indices. With three states in the JSON and the second
            // nameless, stateJson_ is {0, 2}, and kept state 1 reads its transitions from position
            // 2.
            AssetReader state(states[stateJson_[i]], c_.source_ + ", state \"" + c_.states_[i].name + "\"");
            ReadTransitions(state, state.Array("transitions"), c_.states_[i].transitions);
        }
        // Reads the same root object again; the reader differs only in the context its messages
        // show.
        AssetReader any(root, c_.source_ + ", any state");
        ReadTransitions(any, any.Array("anyStateTransitions"), c_.anyState_);
        const std::string start = reader.String("defaultState");
        // Leaving the default state out is allowed and not logged; only a name that matches no
        // state is.
        if (!start.empty()) {
            const int index = c_.FindState(start);
            if (index < 0) {
                Log::Error(c_.source_ + ": default state \"" + start + "\" is not a state; the first state is used");
            } else {
                c_.defaultState_ = index;
            }
        }
        return true;
    }

private:
    void ReadParameters(const nlohmann::json& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            AssetReader p(list[i], c_.source_ + ", parameter " + std::to_string(i));
            AnimatorParameter parameter;
            parameter.name = p.String("name");
            if (parameter.name.empty()) {
                Log::Error(p.context() + ": no name; left out");
                continue;
            }
            // Probing does not add the name. It is added below once the whole entry is accepted,
            // so a parameter refused for its type does not block a later one of the same name.
            const NameTable::Result known = c_.parameterNames_.Probe(parameter.name);
            if (known.added == NameTable::Added::AlreadyThere) {
                Log::Error(p.context() + ": \"" + parameter.name + "\" is given twice; the first is kept");
                continue;
            }
            // Animators look parameters up by hash, so two names with one hash could not be told
            // apart; the earlier one keeps it.
            if (known.added == NameTable::Added::HashTaken) {
                Log::Error(p.context() + ": \"" + parameter.name + "\" has the hash of \"" +
                           c_.parameterNames_.Name(known.index) + "\"; left out");
                continue;
            }
            const std::string type = p.String("type");
            if (!ParseType(type, parameter.type)) {
                Log::Error(p.context() + ": unknown type \"" + type + "\"; left out");
                continue;
            }
            switch (parameter.type) {
                case AnimatorParameterType::Int:
                    // The cast drops the fraction, so a default of 2.7 becomes 2.
                    parameter.defaultInt = static_cast<int>(p.Number("default", 0));
                    break;
                case AnimatorParameterType::Float:
                    parameter.defaultFloat = p.Number("default", 0);
                    break;
                case AnimatorParameterType::Bool:
                    parameter.defaultBool = p.Bool("default", false);
                    break;
                case AnimatorParameterType::Trigger:
                    // A trigger's "default" is not read.
                    break;
            }
            // The name, hash and parameter are added together and after every check, so that one
            // index fits all three lists and the animator's values.
            c_.parameterNames_.Add(parameter.name);
            c_.parameterHashes_.push_back(NameId::Hash(parameter.name));
            c_.parameters_.push_back(std::move(parameter));
        }
    }

    void ReadClips(const nlohmann::json& list) {
        for (size_t i = 0; i < list.size(); ++i) {
            AssetReader r(list[i], c_.source_ + ", clip " + std::to_string(i));
            AnimatorClip clip;
            clip.name = r.String("name");
            if (clip.name.empty()) {
                Log::Error(r.context() + ": no name; left out");
                continue;
            }
            // Read before the events, because AddEvent clamps their times to it.
            clip.length = Length(r.Number("length", 1.0f), r.context());
            const auto& events = r.Array("events");
            for (size_t e = 0; e < events.size(); ++e) {
                AssetReader ev(events[e], r.context() + " \"" + clip.name + "\", event " + std::to_string(e));
                AnimationClipEvent event;
                event.functionName = ev.String("function");
                if (event.functionName.empty()) {
                    Log::Error(ev.context() + ": no function; left out");
                    continue;
                }
                event.argument = ev.Argument();
                AddEvent(clip, std::move(event), ev.Number("time", 0), ev.context());
            }
            // Sorting waits until all events are in, and also fills the list of times that the
            // timeline walk is given.
            SortEvents(clip);
            c_.clips_.push_back(std::move(clip));
        }
    }

    void ReadState(const nlohmann::json& json, size_t position) {
        AssetReader r(json, c_.source_ + ", state " + std::to_string(position));
        AnimatorState state;
        state.name = r.String("name");
        if (state.name.empty()) {
            Log::Error(r.context() + ": no name; left out");
            return;
        }
        // FindState returns the first match, so a second state of this name could never be reached
        // by name.
        if (c_.FindState(state.name) >= 0) {
            Log::Error(r.context() + ": \"" + state.name + "\" is given twice; the first is kept");
            return;
        }
        const std::string context = c_.source_ + ", state \"" + state.name + "\"";
        state.clip = r.String("clip");
        // Turns the clip's name into an index, which is why the clips are read before the states.
        // When no clip matches, clipIndex keeps its initial value.
        for (size_t i = 0; i < c_.clips_.size(); ++i) {
            if (c_.clips_[i].name == state.clip) state.clipIndex = static_cast<int>(i);
        }
        // The state's own length goes first, then its clip's, then 1 s. A state with length 0.5 on
        // a clip of 1 s thus lasts 500,000 microseconds.
        if (r.Has("length")) {
            state.length = Length(r.Number("length", 1.0f), context);
        } else if (state.clipIndex >= 0) {
            state.length = c_.clips_[state.clipIndex].length;
        } else {
            // A state that names no clip takes 1 s without a message; a clip name that leads
            // nowhere is logged.
            if (!state.clip.empty()) {
                Log::Error(context + ": clip \"" + state.clip +
                           "\" has no length here nor in the clip table; 1 s is used");
            }
            state.length = 1e6;
        }
        state.speed = r.Number("speed", 1.0f);
        state.loop = r.Bool("loop", false);
        const auto& behaviours = r.Array("behaviours");
        for (size_t i = 0; i < behaviours.size(); ++i) ReadBehaviour(behaviours[i], context, state.behaviours);
        // Both lists grow together, and the early returns above touch neither, so stateJson_ stays
        // parallel to the states.
        c_.states_.push_back(std::move(state));
        stateJson_.push_back(position);
    }

    void ReadBehaviour(const nlohmann::json& json, const std::string& context, std::vector<AnimatorBehaviourRef>& out) {
        AnimatorBehaviourRef ref;
        AssetReader r(json, context);
        // A behaviour is either a bare string or an object with a name: "Blink" means the same as
        // {"name": "Blink"}. Whether such a class is registered is not checked until an animator
        // installs the controller.
        ref.name = json.is_string() ? json.get<std::string>() : r.String("name");
        if (ref.name.empty()) {
            Log::Error(context + ": a behaviour has no name; left out");
            return;
        }
        const std::string where = context + ", behaviour \"" + ref.name + "\"";
        ref.fields = BehaviourFields(where);
        if (r.Has("fields")) ReadFields(json.at("fields"), where, ref.fields);
        out.push_back(std::move(ref));
    }

    static void ReadFields(const nlohmann::json& json, const std::string& context, BehaviourFields& fields) {
        if (!json.is_object()) {
            Log::Error(context + ": \"fields\" must be an object");
            return;
        }
        for (const auto& [key, value] : json.items()) {
            if (value.is_boolean()) {
                fields.Set(key, value.get<bool>());
            } else if (value.is_number_integer()) {
                fields.Set(key, value.get<int>());
            } else if (value.is_number()) {
                fields.Set(key, value.get<float>());
            } else if (value.is_string()) {
                fields.Set(key, value.get<std::string>());
            } else {
                Log::Error(context + ": field \"" + key + "\" must be a bool, number or string; left out");
            }
        }
    }

    // Keeps the order of the list, which is the order of priority: the animator takes the first
    // transition that is allowed. It serves both a state's own list and the any-state list.
    void ReadTransitions(const AssetReader& owner, const nlohmann::json& list, std::vector<AnimatorTransition>& out) {
        for (size_t i = 0; i < list.size(); ++i) {
            AssetReader r(list[i], owner.context() + ", transition " + std::to_string(i));
            AnimatorTransition transition;
            const std::string to = r.String("to");
            transition.destination = c_.FindState(to);
            if (transition.destination < 0) {
                Log::Error(r.context() + ": \"" + to + "\" is not a state; left out");
                continue;
            }
            // Kept apart from the value, because 0 is a usable exit time and differs from having
            // none.
            transition.hasExitTime = r.Has("exitTime");
            transition.exitTime = r.Number("exitTime", 0);
            if (transition.exitTime < 0) {
                Log::Error(r.context() + ": exit time below 0; 0 is used");
                transition.exitTime = 0;
            }
            // Consulted for any-state transitions; a state's own transition may lead back to it
            // regardless.
            transition.canTransitionToSelf = r.Bool("canTransitionToSelf", false);
            bool usable = true;
            const auto& conditions = r.Array("conditions");
            // The first unusable condition ends the reading and drops the whole transition.
            // Dropping just the condition would let the transition be taken when it should still
            // be held back.
            for (size_t k = 0; k < conditions.size() && usable; ++k) {
                usable = ReadCondition(AssetReader(conditions[k], r.context() + ", condition " + std::to_string(k)),
                                       transition.conditions);
            }
            if (!usable) continue;
            // With nothing to wait for, such a transition would be allowed in every step and the
            // state left at once.
            if (transition.conditions.empty() && !transition.hasExitTime) {
                Log::Error(r.context() + ": neither a condition nor an exit time; left out");
                continue;
            }
            out.push_back(std::move(transition));
        }
    }

    bool ReadCondition(const AssetReader& r, std::vector<AnimatorCondition>& out) {
        const std::string name = r.String("parameter");
        AnimatorCondition condition;
        // The condition stores the parameter's index, with which the animator reads its value
        // directly, so the parameters must be complete by now.
        condition.parameter = c_.FindParameter(name);
        if (condition.parameter < 0) {
            Log::Error(r.context() + ": \"" + name + "\" is not a parameter; the transition is left out");
            return false;
        }
        const AnimatorParameterType type = c_.parameters_[condition.parameter].type;
        const bool flag = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
        // A condition on a bool or trigger may leave the mode out and then tests for true.
        const std::string mode = r.String("mode", flag ? "True" : "");
        // The order matters: ModeFits looks at the mode that ParseMode has just filled in.
        if (!ParseMode(mode, condition.mode) || !ModeFits(type, condition.mode)) {
            Log::Error(r.context() + ": mode \"" + mode + "\" does not suit \"" + name +
                       "\"; the transition is left out");
            return false;
        }
        // Read for every condition, but the animator uses it for numbers alone.
        condition.threshold = r.Number("threshold", 0);
        out.push_back(condition);
        return true;
    }

    AnimatorController& c_;
    std::vector<size_t> stateJson_;  // the JSON position of each kept state
};

// Gives null when the text cannot be parsed or has no usable state; a partly filled controller is
// then discarded. The source goes into the messages and is kept in the controller, and nothing is
// cached here.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(const std::string& text,
                                                                    const std::string& source) {
    auto root = AssetReader::ParseObject(text, source);
    if (!root) return nullptr;
    auto controller = std::make_shared<AnimatorController>();
    controller->source_ = source;
    if (!Builder(*controller).Build(*root)) return nullptr;
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    auto& cache = Controllers();
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    const auto text = Assets::LoadText(path);
    if (!text) return nullptr;
    auto controller = Parse(*text, path);
    // Failures are not stored, so a later call for the same path tries again.
    if (controller) cache[path] = controller;
    return controller;
}

// Makes a controller with the base's states, parameters and transitions but other clip timings. A
// variant already in the cache is returned without looking at the clips passed in, so one variant
// name must stand for the same replacements in every call.
std::shared_ptr<const AnimatorController> AnimatorController::LoadWithClips(
    const std::string& basePath, const std::string& variant, const std::vector<AnimatorClipReplacement>& clips) {
    const std::string key = basePath + "+" + variant;
    auto& cache = Controllers();
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto base = Load(basePath);
    if (!base) {
        Log::Error(key + ": the base controller \"" + basePath + "\" cannot be loaded");
        return nullptr;
    }
    // Works on a copy, because the base is shared through the cache and animators may be running
    // it.
    auto controller = std::make_shared<AnimatorController>(*base);
    controller->source_ = key;
    for (const AnimatorClipReplacement& replacement : clips) {
        const std::string context = key + ", clip \"" + replacement.name + "\"";
        auto clip = std::find_if(controller->clips_.begin(), controller->clips_.end(),
                                 [&](const AnimatorClip& c) { return c.name == replacement.name; });
        if (clip == controller->clips_.end()) {
            Log::Error(context + ": the base has no clip of that name; left out");
            continue;
        }
        // Set before the events, which are clamped to the new length rather than the base's.
        clip->length = Length(replacement.length, context);
        // The replacement's events take the place of the base's and are not merged with them; a
        // replacement without events silences the clip.
        clip->events.clear();
        for (const AnimatorClipReplacement::Event& e : replacement.events) {
            AnimationClipEvent event;
            event.functionName = e.function;
            AddEvent(*clip, std::move(event), e.time, context + ", event \"" + e.function + "\"");
        }
        SortEvents(*clip);
        // The clip's place in the list is the index that states refer to it by; it stays valid
        // because clips are changed in place and not reordered.
        const int index = static_cast<int>(clip - controller->clips_.begin());
        for (AnimatorState& state : controller->states_) {
            // Every state on this clip takes the new length, including one whose JSON gave a
            // length of its own.
            if (state.clipIndex == index) state.length = clip->length;
        }
    }
    cache[key] = controller;
    return controller;
}

// Returns the first match, or -1, which callers must test before using it as an index.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Null for a state without a clip. The pointer leads into this controller's own list, so it is
// good for as long as the controller lives.
const AnimatorClip* AnimatorController::ClipOf(const AnimatorState& state) const {
    return state.clipIndex >= 0 ? &clips_[state.clipIndex] : nullptr;
}

void AnimatorController::ClearCache() { Controllers().clear(); }

}  // namespace engine
