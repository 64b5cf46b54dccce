#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

// Tells, every frame, whether a list item's rectangle lies wholly on the screen as its
// camera sees it.
class CheckCurrentPos : public engine::Component {
public:
    engine::Camera* camera = nullptr;
    engine::Vector2 size = {1, 1};  // the rectangle, world units, centred on the object
    float screenWidth = 1920;
    float screenHeight = 1080;
    engine::GameObject* objGoCurrentPos = nullptr;
    bool isVisible = true;

    void Update() override;

    // How many of the corners fall inside the screen rectangle 0..width, 0..height.
    static int CountCornersVisibleFrom(const std::array<engine::Vector3, 4>& corners, const engine::Camera& camera,
                                       float width, float height);
    static bool IsFullyVisibleFrom(const std::array<engine::Vector3, 4>& corners, const engine::Camera& camera,
                                   float width, float height) {
        return CountCornersVisibleFrom(corners, camera, width, height) == 4;
    }
};
