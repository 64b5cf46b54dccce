#pragma once

#include <functional>

namespace engine {

// Static registries (a class's THIS, a hub slot) register a hook here that puts
// them back to their first state; the engine's Reset runs every hook, so each test
// starts from a clean slate.
class ResetHooks {
public:
    static void Add(std::function<void()> hook);
    static void RunAll();
};

// Registers a reset hook at static initialisation:
//   ENGINE_RESET_HOOK(PlayerController_THIS, [] { PlayerController::THIS = nullptr; });
#define ENGINE_RESET_HOOK(tag, ...) \
    static const bool engineResetHook_##tag = (::engine::ResetHooks::Add(__VA_ARGS__), true)

}  // namespace engine
