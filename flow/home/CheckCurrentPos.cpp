/*
 * Projects the four corners of an item's rectangle through an orthographic camera each frame and
 * records in isVisible whether all of them land on the screen.
 */
#include "flow/home/CheckCurrentPos.h"

#include "engine/core/GameObject.h"
#include "engine/fx/Camera.h"

namespace {

// An orthographic camera: its view is viewSize high either side of its centre and as wide
// as the screen's proportions make it.
engine::Vector2 WorldToScreen(engine::Vector3 world, const engine::Camera& camera, float width, float height) {
    const engine::Vector3 centre = camera.transform->position();
    const float halfHeight = camera.viewSize();
    // With viewSize 5 on 1920 by 1080 the half width is about 8.89 units, so a point 8.89 right of
    // the centre maps to x 1920 and the centre itself to 960.
    const float halfWidth = halfHeight * width / height;
    return {(world.x - centre.x) / halfWidth * width / 2 + width / 2,
            (world.y - centre.y) / halfHeight * height / 2 + height / 2};
}

}  // namespace

int CheckCurrentPos::CountCornersVisibleFrom(const std::array<engine::Vector3, 4>& corners,
                                             const engine::Camera& camera, float width, float height) {
    // WorldToScreen divides by values made from these, so a zero must stop here; the rectangle
    // then counts as not visible.
    if (width <= 0 || height <= 0 || camera.viewSize() <= 0) return 0;
    int visible = 0;
    for (const engine::Vector3& corner : corners) {
        const engine::Vector2 at = WorldToScreen(corner, camera, width, height);
        if (at.x >= 0 && at.x <= width && at.y >= 0 && at.y <= height) ++visible;
    }
    return visible;
}

void CheckCurrentPos::Update() {
    const engine::Camera* view = camera ? camera : engine::Camera::main();
    // Without a camera isVisible keeps its last value, which is true at first.
    if (!view) return;
    const engine::Vector3 centre = transform->position();
    const float halfX = size.x / 2;
    const float halfY = size.y / 2;
    // The object's rotation plays no part in the corners.
    const std::array<engine::Vector3, 4> corners = {
        engine::Vector3{centre.x - halfX, centre.y - halfY, centre.z},
        engine::Vector3{centre.x - halfX, centre.y + halfY, centre.z},
        engine::Vector3{centre.x + halfX, centre.y + halfY, centre.z},
        engine::Vector3{centre.x + halfX, centre.y - halfY, centre.z},
    };
    isVisible = IsFullyVisibleFrom(corners, *view, screenWidth, screenHeight);
}
