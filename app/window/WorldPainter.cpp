/*
 * Paints the scene as flat shapes and labels, back to front. Draw takes the camera's position and
 * a pixel scale first, because ToScreen and the drawing after it depend on both. DrawObject then
 * walks each root's tree and chooses between a fighter's figure, filled colliders or neither,
 * telling children whether they are inside a fighter.
 */
#include "app/window/WorldPainter.h"

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/fx/Camera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

constexpr const char* kPlayerTag = "Player";
constexpr const char* kEnemyTag = "Enemy";

// A skill's own object that touches by a trigger and does not move as a body (a beam, a
// standing skill object).
bool HasTrigger(const GameObject& object) {
    // Disabled colliders do not count, so an object whose triggers are all switched off is not
    // taken for a beam.
    for (const engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
        if (collider->enabled() && collider->isTrigger) return true;
    }
    return false;
}

// Null when there is no "Skeleton" child or it lacks the component; the fighter's label then goes
// without a form.
const engine::SkeletonAnimation* BodySkeleton(const GameObject& fighter) {
    const engine::Transform* body = fighter.transform->Find("Skeleton");
    return body ? body->gameObject->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

}  // namespace

// DrawFighter uses the Animator without a null check, so this test must keep requiring one.
bool IsFighter(const GameObject& object) {
    return (object.CompareTag(kPlayerTag) || object.CompareTag(kEnemyTag)) && object.GetComponent<engine::Animator>() &&
           object.GetComponent<engine::Rigidbody2D>();
}

bool WorldPainter::HasCamera() const { return engine::Camera::main() != nullptr; }

Vector2 WorldPainter::ToScreen(Vector2 world) const {
    // Screen y grows downwards, so the world's y is flipped. On a 1280 x 720 screen at 72 pixels a
    // unit, a point one right of and one above the camera lands at (712, 288).
    return {screen_.x / 2 + (world.x - camera_.x) * scale_, screen_.y / 2 - (world.y - camera_.y) * scale_};
}

void WorldPainter::Draw(const std::vector<GameObject*>& roots, bool hitBoxes) {
    const engine::Camera* camera = engine::Camera::main();
    // Returns before camera_ and scale_ change, so ToScreen keeps answering with the values of the
    // last frame drawn.
    if (!camera) return;
    camera_ = camera->transform->position();
    // The view size is half the visible height in world units: 720 pixels and a size of 5 give 72
    // pixels a unit.
    scale_ = screen_.y / 2 / camera->viewSize();
    painter_.Fill({0, 0, screen_.x, screen_.y}, kBackground);
    // The floor the fighters stand on, at the world's y = 0 less their half height.
    const Vector2 ground = ToScreen({0, -0.85f});
    painter_.Fill({0, ground.y, screen_.x, screen_.y - ground.y}, kGround);
    for (GameObject* root : roots) {
        if (root->activeInHierarchy()) DrawObject(*root, hitBoxes);
    }
}

void WorldPainter::DrawObject(const GameObject& object, bool hitBoxes, bool insideFighter) {
    if (!object.activeInHierarchy()) return;
    const bool fighter = IsFighter(object);
    if (fighter) {
        DrawFighter(object);
    } else if (!insideFighter && (object.GetComponent<engine::Rigidbody2D>() || HasTrigger(object))) {
        // A shot, a beam or a standing skill object: its shapes filled in outline.
        DrawColliders(object, kShot);
    }
    // The colour follows the object's own tag, so an untagged child of the player gets the second
    // colour.
    if (hitBoxes) DrawColliders(object, object.CompareTag(kPlayerTag) ? Color{0.4f, 1, 0.4f, 1} : Color{1, 0.4f, 1, 1});
    if (const auto* system = object.GetComponent<engine::ParticleSystem>(); system && system->particleCount() > 0) {
        // particles_ is a member so that its storage can be reused from one system to the next.
        system->GetParticles(particles_);
        for (const engine::Particle& particle : particles_) {
            const Vector2 at = ToScreen(object.transform->TransformPoint(particle.position));
            // Runs from 1 at birth to 0 at death; a zero start lifetime counts as 1 and avoids the
            // division.
            const float life = particle.startLifetime > 0 ? particle.remainingLifetime / particle.startLifetime : 1;
            // Sized in pixels whatever the zoom: at half its life a particle has radius 3 and a
            // fade factor of 0.65.
            painter_.Disc(at, 2 + 2 * life, Faded(kParticle, 0.3f + 0.7f * life));
        }
    }
    for (const engine::Transform* child : object.transform->children()) {
        // Once set, the flag holds for the whole subtree, so a fighter's attack box is not painted
        // as a shot.
        DrawObject(*child->gameObject, hitBoxes, insideFighter || fighter);
    }
}

void WorldPainter::DrawColliders(const GameObject& object, Color color) {
    for (const engine::Collider2D* collider : object.GetComponents<engine::Collider2D>()) {
        if (!collider->enabled()) continue;
        const engine::Shape2D& shape = collider->WorldShape();
        // Room for four points, so a shape's count must not exceed that.
        Vector2 points[4];
        for (int i = 0; i < shape.count; ++i) points[i] = ToScreen(shape.points[i]);
        // The radius is a length, not a position, so it takes the scale alone.
        painter_.Shape(points, shape.count, shape.radius * scale_, color);
    }
}

void WorldPainter::DrawFighter(const GameObject& fighter) {
    const bool player = fighter.CompareTag(kPlayerTag);
    const Color side = player ? kPlayerSide : kEnemySide;
    const Vector2 feet = fighter.transform->position();
    const bool facesRight = fighter.transform->right().x >= 0;
    // A body 1.7 units tall and 0.6 wide standing on the fighter's point less half its height.
    const Vector2 top = ToScreen({feet.x - 0.3f, feet.y + 0.85f});
    const Vector2 bottom = ToScreen({feet.x + 0.3f, feet.y - 0.85f});
    // The figure fills the lower three quarters and leaves the top quarter to the head. At 72
    // pixels a unit the whole is about 43 by 122 pixels.
    const engine::Rect body{top.x, top.y + (bottom.y - top.y) * 0.25f, bottom.x - top.x, (bottom.y - top.y) * 0.75f};
    painter_.Fill(body, side);
    const float head = (bottom.x - top.x) * 0.45f;
    const Vector2 headCentre{(top.x + bottom.x) / 2, top.y + (bottom.y - top.y) * 0.12f};
    painter_.Disc(headCentre, head, Shaded(side, 1.25f));
    // The way it faces: an arm held out that way.
    const float reach = (bottom.x - top.x) * 0.9f * (facesRight ? 1 : -1);
    const float armY = body.y + body.height * 0.2f;
    // reach is negative when facing left, so the arm starts that far left of the body and its
    // width is made positive.
    painter_.Fill({facesRight ? body.x + body.width : body.x + reach, armY, std::fabs(reach), body.height * 0.12f},
                  Shaded(side, 0.8f));
    painter_.Disc({headCentre.x + head * 0.45f * (facesRight ? 1 : -1), headCentre.y - head * 0.1f}, head * 0.22f,
                  {1, 1, 1, 1});

    const engine::AnimatorStateInfo state = fighter.GetComponent<engine::Animator>()->GetCurrentAnimatorStateInfo();
    std::string form;
    if (const engine::SkeletonAnimation* skeleton = BodySkeleton(fighter)) {
        // The skin's name comes first; the animation on track 0 stands in when there is no skin or
        // its name is empty.
        if (const engine::Skin* skin = skeleton->skeleton().skin()) form = skin->name();
        if (form.empty()) {
            if (const auto current = skeleton->state().GetCurrent(0)) form = current->animationName();
        }
    }
    // Offset in pixels, so the label keeps its distance from the figure at any zoom.
    const Vector2 label{headCentre.x, top.y - 40};
    painter_.Text(fighter.name, label, 18, {1, 1, 1, 1}, Painter::Align::Centre);
    painter_.Text(state.name + (form.empty() ? "" : " · " + form), {label.x, label.y + 18}, 15, Shaded(side, 1.4f),
                  Painter::Align::Centre);
}
