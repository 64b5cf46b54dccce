#pragma once

#include <cstdint>

#include "engine/core/Vector.h"

namespace engine {

// The engine's one random generator (xoshiro128**), seeded from the settings or by a test.
class Random {
public:
    static void InitState(uint32_t seed);

    // Integer range, max exclusive; returns min when the range is empty.
    static int Range(int min, int max);
    // Integer range with both ends included.
    static int RangeInclusive(int min, int max);
    // Float range with both ends included.
    static float Range(float min, float max);
    // In [0, 1], both ends included.
    static float value();
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();

    static uint32_t NextUInt();
};

}  // namespace engine
