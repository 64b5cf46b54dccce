#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/anim/StateMachineBehaviour.h"

namespace engine {

// Behaviour classes by the names controller assets use. Registration is explicit (the
// game's start-up registers its classes), since static initialisers in a static library
// may never run. Registrations describe code, so they survive Engine::Reset.
class StateMachineBehaviourRegistry {
public:
    using Factory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

    // Registering a name again replaces its factory.
    static void Register(const std::string& name, Factory factory);
    template <class T>
    static void Register(const std::string& name) {
        Register(name, [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
    }
    static bool IsRegistered(const std::string& name);

    // A new instance, or null when no class has this name.
    static std::unique_ptr<StateMachineBehaviour> Create(const std::string& name);
};

}  // namespace engine
