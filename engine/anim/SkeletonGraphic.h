#pragma once

#include "engine/anim/SkeletonComponent.h"

namespace engine {

// A skeleton shown in the interface (a fighter on a selection screen); it plays like a
// scene skeleton.
class SkeletonGraphic : public SkeletonComponent {};

}  // namespace engine
