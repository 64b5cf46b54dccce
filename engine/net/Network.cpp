/*
 * Keeps one process-wide flag, true at the start and after a reset; it is atomic, so threads may
 * read and set it without a lock.
 */
#include "engine/net/Network.h"

#include <atomic>

#include "engine/core/ResetHooks.h"

namespace engine {
namespace {

std::atomic<bool>& Reachable() {
    static std::atomic<bool> reachable{true};
    return reachable;
}

}  // namespace

ENGINE_RESET_HOOK(Network, [] { Network::Reset(); });

bool Network::IsReachable() { return Reachable().load(); }

void Network::SetReachable(bool reachable) { Reachable().store(reachable); }

void Network::Reset() { Reachable().store(true); }

}  // namespace engine
