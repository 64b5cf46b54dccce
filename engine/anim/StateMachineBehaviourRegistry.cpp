/*
 * Maps class names to factories and makes behaviours from them; a name must be registered before
 * Create can find it.
 */
#include "engine/anim/StateMachineBehaviourRegistry.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, StateMachineBehaviourRegistry::Factory>& Factories() {
    static std::map<std::string, StateMachineBehaviourRegistry::Factory> factories;
    return factories;
}
}  // namespace

void StateMachineBehaviourRegistry::Register(const std::string& name, Factory factory) {
    Factories()[name] = std::move(factory);
}

bool StateMachineBehaviourRegistry::IsRegistered(const std::string& name) { return Factories().count(name) > 0; }

std::unique_ptr<StateMachineBehaviour> StateMachineBehaviourRegistry::Create(const std::string& name) {
    auto it = Factories().find(name);
    // Calling an empty std::function throws, so a name registered with one gives null here,
    // although IsRegistered says true.
    if (it == Factories().end() || !it->second) return nullptr;
    return it->second();
}

}  // namespace engine
