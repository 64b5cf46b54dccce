#pragma once

#include "engine/anim/SkeletonComponent.h"

namespace engine {

// A skeleton shown in the scene (a fighter's body, an effect).
class SkeletonAnimation : public SkeletonComponent {};

}  // namespace engine
