/*
 * Logs physics callbacks so that a developer can see which of them fire. Most handlers write a
 * fixed text or a name; GetContactPoint also works out a contact point from the bounds of the two
 * colliders. The components share no state and need no set-up calls between them.
 */
#include "devtools/CollisionProbes.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/json/FloatText.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"

namespace {

std::string Show(engine::Vector2 point) {
    std::string text = "(";
    text += engine::FloatText::Format(point.x);
    text += ", ";
    text += engine::FloatText::Format(point.y);
    text += ")";
    return text;
}

}  // namespace

void CheckCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::Log::Info(other->name());
    if (other->CompareTag("Ground")) engine::Log::Info("Here:");
}

void GetContactPoint::OnTriggerEnter2D(engine::Collider2D* other) {
    // Sized once for kMaxContacts and value-initialised, so slots that are never filled can still
    // be read by the loop below.
    std::array<engine::ContactPoint2D, kMaxContacts> contacts{};
    int count = 0;
    // A trigger contact is reported with one point, the centre of where the two boxes
    // overlap, as the physics reports solid contacts.
    if (const auto* own = GetComponent<engine::Collider2D>()) {
        const engine::Vector3 lo = own->bounds().min(), hi = own->bounds().max();
        const engine::Vector3 otherLo = other->bounds().min(), otherHi = other->bounds().max();
        // The overlap starts at the larger minimum and ends at the smaller maximum on each axis.
        // With own x from 0 to 4 and the other's from 3 to 9, it runs from 3 to 4 and the centre
        // is 3.5.
        const engine::Vector2 from{std::max(lo.x, otherLo.x), std::max(lo.y, otherLo.y)};
        const engine::Vector2 to{std::min(hi.x, otherHi.x), std::min(hi.y, otherHi.y)};
        contacts[count++].point = (from + to) * 0.5f;
    }
    engine::Log::Info("Count Contact:" + std::to_string(count));
    // Goes through every slot, filled or not; the count logged before it tells how many hold a
    // computed point.
    for (const auto& contact : contacts) engine::Log::Info("Pos Point:" + Show(contact.point));
}

void TestCollision::OnCollisionEnter2D(engine::Collision2D*) { engine::Log::Info("Here"); }

// The text differs from the solid contact's, so the log shows which of the two callbacks ran.
void TestCollision::OnParticleCollision(engine::GameObject*) { engine::Log::Info("Here1111111111"); }

void TestCollisionPar::OnParticleCollision(engine::GameObject*) { engine::Log::Info("Here"); }

void TestRd::OnParticleCollision(engine::GameObject*) { engine::Log::Info("Collison Par"); }
