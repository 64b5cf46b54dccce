#pragma once

#include <vector>

#include "app/window/Painter.h"
#include "engine/fx/Particle.h"

namespace engine {
class GameObject;
}

// Draws the fight's world through the main camera (its position, zoom and shake as the
// camera rig left them): each fighter as a labelled figure in its side's colour facing
// its way, with its animation state and form; shots and beams; live particles; and,
// when asked, every collider's outline.
class WorldPainter {
public:
    static constexpr engine::Color kPlayerSide{0.25f, 0.55f, 1, 1};
    static constexpr engine::Color kEnemySide{0.95f, 0.3f, 0.25f, 1};
    static constexpr engine::Color kShot{1, 0.85f, 0.2f, 0.85f};
    static constexpr engine::Color kParticle{1, 0.95f, 0.6f, 0.8f};
    static constexpr engine::Color kBackground{0.11f, 0.12f, 0.16f, 1};
    static constexpr engine::Color kGround{0.2f, 0.22f, 0.27f, 1};

    WorldPainter(Painter& painter, engine::Vector2 screen) : painter_(painter), screen_(screen) {}

    // Whether the scene has a world to draw: a main camera.
    bool HasCamera() const;
    void Draw(const std::vector<engine::GameObject*>& roots, bool hitBoxes);

    engine::Vector2 ToScreen(engine::Vector2 world) const;
    float UnitsToPixels() const { return scale_; }
    engine::Vector2 camera() const { return camera_; }

private:
    void DrawFighter(const engine::GameObject& fighter);
    // Inside a fighter its boxes are hit boxes, drawn only when asked for.
    void DrawObject(const engine::GameObject& object, bool hitBoxes, bool insideFighter = false);
    void DrawColliders(const engine::GameObject& object, engine::Color color);

    Painter& painter_;
    engine::Vector2 screen_;
    engine::Vector2 camera_;
    float scale_ = 1;
    std::vector<engine::Particle> particles_;
};

// Whether the object is a fighter: a body with an animator, tagged for a side.
bool IsFighter(const engine::GameObject& object);
