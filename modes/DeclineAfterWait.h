#pragma once

#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

// A result's decline button comes after a wait counted in fixed steps, one a frame, so that
// it also runs while the game's clock stands; the bar shows the share of the wait left.
engine::Routine DeclineAfterWait(engine::Image* bar, engine::GameObject* decline, float seconds);
