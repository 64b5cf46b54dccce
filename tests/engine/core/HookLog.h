#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"

namespace enginetest {

// Writes "<label>.<Hook>" to a journal for every lifecycle hook, so a test can read
// the order in which the engine called them. The journal is a constructor argument
// because a component on an active object wakes inside AddComponent. FixedUpdate is
// noted only when asked, since whether a frame holds a fixed step depends on its time.
class HookLog : public engine::Component {
public:
    bool notesFixedUpdate = false;

    explicit HookLog(std::vector<std::string>* journal, std::string label = {})
        : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override {
        if (notesFixedUpdate) Note("FixedUpdate");
    }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const std::string& what) { journal_->push_back((label_.empty() ? name() : label_) + "." + what); }

private:
    std::vector<std::string>* journal_;
    std::string label_;
};

}  // namespace enginetest
