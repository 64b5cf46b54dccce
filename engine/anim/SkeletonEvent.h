#pragma once

#include <string>

namespace engine {

// An event of a skeleton animation, as its notices report it.
struct SkeletonEvent {
    std::string name;
    float time = 0;  // seconds into the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

}  // namespace engine
