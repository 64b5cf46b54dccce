#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/BehaviourFields.h"
#include "engine/core/MethodTable.h"
#include "engine/core/NameTable.h"

namespace engine {

enum class AnimatorParameterType { Int, Float, Bool, Trigger };
enum class AnimatorConditionMode { Greater, Less, Equals, NotEqual, True, False };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    int defaultInt = 0;
    float defaultFloat = 0;
    bool defaultBool = false;  // also the start of a trigger: never set
};

struct AnimatorCondition {
    int parameter = 0;  // index into the controller's parameters
    AnimatorConditionMode mode = AnimatorConditionMode::True;
    float threshold = 0;
};

struct AnimatorTransition {
    int destination = 0;  // index into the controller's states
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 0;                // normalised
    bool canTransitionToSelf = false;  // any-state transitions only
};

// Calls a method by name on the animator's object when the clip's time passes it.
struct AnimationClipEvent {
    double time = 0;  // microseconds of clip time
    std::string functionName;
    MethodArg argument;
};

struct AnimatorClip {
    std::string name;
    double length = 0;                       // microseconds
    std::vector<AnimationClipEvent> events;  // by time
    std::vector<double> eventTimes;          // the same times, for the timeline walk
};

// A clip given in code, in seconds: a replacement for a controller's clip of that name.
struct AnimatorClipReplacement {
    struct Event {
        float time = 0;  // seconds into the clip
        std::string function;
    };
    std::string name;
    float length = 1;  // seconds
    std::vector<Event> events;
};

struct AnimatorBehaviourRef {
    std::string name;
    BehaviourFields fields;
};

struct AnimatorState {
    std::string name;
    std::string clip;
    int clipIndex = -1;  // into the controller's clips; -1 for a clip with no table entry
    double length = 0;   // microseconds
    float speed = 1;
    bool loop = false;
    std::vector<AnimatorBehaviourRef> behaviours;
    std::vector<AnimatorTransition> transitions;
};

// A state machine asset (JSON), shared by every animator that uses it:
//
// { "parameters": [ {"name": "Ultimate", "type": "int", "default": 0},
//                   {"name": "Shoot", "type": "trigger"} ],          // int, float, bool, trigger
//   "clips": [ {"name": "skill", "length": 1.2,                        // seconds
//               "events": [ {"time": 0.4, "function": "Skill2", "int": 1} ]} ],  // or "float", "string"
//   "defaultState": "Idle",                                          // else the first state
//   "states": [ {"name": "Idle", "clip": "idle", "length": 1.0,      // length: else the clip's, else 1 s
//                "speed": 1, "loop": true,
//                "behaviours": [ "NpcIdleFMS", {"name": "AttackFMS", "fields": {"indexCombo": 1}} ],
//                "transitions": [ {"to": "Attack", "exitTime": 0.9, "duration": 0.1,
//                                  "conditions": [ {"parameter": "CanCombo", "mode": "True"} ]} ]} ],
//   "anyStateTransitions": [ {"to": "Hit", "canTransitionToSelf": true,
//                             "conditions": [ {"parameter": "Hit", "mode": "Greater", "threshold": 0} ]} ] }
//
// Condition modes: Greater, Less, Equals, NotEqual for int and float parameters; True and
// False for bools; True (the default for bools and triggers) for a trigger that is set.
// Transitions are instantaneous: "duration" is accepted and ignored. Faults in the asset
// are logged; a faulty transition, condition or behaviour is left out, and so is a
// parameter whose name's hash another parameter already has (parameters are found by it).
class AnimatorController {
public:
    // Loaded through Assets::LoadText and cached by path until Engine::Reset; null, with
    // the fault logged, when the text is missing or has no usable state.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    static std::shared_ptr<const AnimatorController> Parse(const std::string& text, const std::string& source);
    // The controller at basePath with its clips of the given names replaced (length and
    // events); each state that plays a replaced clip takes the new clip's length. Cached
    // as "<basePath>+<variant>" until Engine::Reset. Null, logged, when the base cannot
    // be loaded; a replacement that names no clip of the base is logged and left out.
    static std::shared_ptr<const AnimatorController> LoadWithClips(const std::string& basePath,
                                                                   const std::string& variant,
                                                                   const std::vector<AnimatorClipReplacement>& clips);

    const std::string& source() const { return source_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorClip>& clips() const { return clips_; }
    const std::vector<AnimatorTransition>& anyStateTransitions() const { return anyState_; }
    int defaultState() const { return defaultState_; }

    // -1 when unknown. The table is small and the hashes unique: a scan of the packed
    // hashes, the name compared on the one match.
    int FindParameter(NameId name) const {
        const uint32_t hash = name.hash();
        const int count = static_cast<int>(parameterHashes_.size());
        for (int i = 0; i < count; ++i) {
            if (parameterHashes_[i] == hash) return parameters_[i].name == name.text() ? i : -1;
        }
        return -1;
    }
    int FindState(std::string_view name) const;  // -1 when unknown
    const AnimatorClip* ClipOf(const AnimatorState& state) const;

    static void ClearCache();

private:
    class Builder;

    std::string source_;
    std::vector<AnimatorParameter> parameters_;
    NameTable parameterNames_;               // indices as in parameters_; checks names while reading
    std::vector<uint32_t> parameterHashes_;  // the hash of each parameter's name, as in parameters_
    std::vector<AnimatorClip> clips_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> anyState_;
    int defaultState_ = 0;
};

}  // namespace engine
