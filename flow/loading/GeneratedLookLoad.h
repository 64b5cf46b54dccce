#pragma once

#include <memory>

#include "core/records/FightMode.h"
#include "engine/core/AsyncOperation.h"

class ObjectPooling;

// A fight against a generated custom opponent makes its fighters only once the opponent's
// look is stored: the PVP lobby stores it when its class skeleton has loaded, and the
// opponent dresses in it when it wakes.
namespace GeneratedLookLoad {

// The load to wait for before the fight's fighters are made: the skeleton of the opponent's
// custom class, loading after the lobby's own load of it, so that the lobby has stored the
// look when it completes. Null when there is nothing to wait for (another mode, an opponent
// that is no custom hero, a class skeleton already loaded).
std::shared_ptr<engine::AsyncOperation> Pending(ObjectPooling& hub, FightMode mode, int opponentId);

}  // namespace GeneratedLookLoad
