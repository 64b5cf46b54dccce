#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/anim/StateMachineBehaviourRegistry.h"

namespace animtest {

// What the test behaviours and components saw, in order.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}

// Writes "<label>.enter#<n>" (n counting this instance's entries), "<label>.update" and
// "<label>.exit", so a test sees the order and whether an instance was kept.
class Recorder : public engine::StateMachineBehaviour {
public:
    void Configure(const engine::BehaviourFields& fields) override { fields.Read("label", label); }
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) override {
        Journal().push_back(label + ".enter#" + std::to_string(++entries));
    }
    void OnStateUpdate(engine::Animator&, const engine::AnimatorStateInfo&) override {
        Journal().push_back(label + ".update");
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo&) override {
        Journal().push_back(label + ".exit");
    }

    std::string label = "?";
    int entries = 0;
};

inline void RegisterRecorder() {
    Journal().clear();
    engine::StateMachineBehaviourRegistry::Register<Recorder>("Recorder");
}

}  // namespace animtest
