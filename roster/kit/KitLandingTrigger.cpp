/*
 * Lands a kit's hit at the moment of contact, by method name, instead of leaving a flag for a
 * later event.
 */
#include "roster/kit/KitLandingTrigger.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

void KitLandingTrigger::OnTriggerEnter2D(engine::Collider2D*) {
    engine::Component* kit = Owner();
    if (!kit) {
        engine::Log::Error("Hit trigger on \"" + gameObject->name +
                           "\": no kit to land its hit; the box stays as it is");
        return;
    }
    if (!kit->CallMethod(Hit())) {
        engine::Log::Error("Hit trigger on \"" + gameObject->name + "\": its kit has no hit \"" + std::string(Hit()) +
                           "\"");
    }
    // Reached after a failed call too, so a missing hit still uses up the box.
    if (!StaysOn()) gameObject->SetActive(false);
}
