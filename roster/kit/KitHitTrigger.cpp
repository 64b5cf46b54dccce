/*
 * Turns a collider's entry into a box into the kit's range flag, which a later hit event can test
 * as its guard.
 */
#include "roster/kit/KitHitTrigger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "roster/kit/KitState.h"

void KitHitTrigger::OnTriggerEnter2D(engine::Collider2D*) {
    KitState* kit = Owner();
    if (!kit) {
        engine::Log::Error("Hit trigger on \"" + gameObject->name + "\": no kit to tell; the box stays as it is");
        return;
    }
    kit->RangeFlag(Slot()) = true;
    gameObject->SetActive(false);
}
