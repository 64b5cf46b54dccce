/*
 * Keeps hooks in a function-local static, so static initialisers in different files may add them
 * in any order.
 */
#include "engine/core/ResetHooks.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Hooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}
}  // namespace

void ResetHooks::Add(std::function<void()> hook) { Hooks().push_back(std::move(hook)); }

void ResetHooks::RunAll() {
    for (auto& hook : Hooks()) hook();
}

}  // namespace engine
