/*
 * Turns a collider tagged Player entering the trigger into a ConditionMove call, then destroys its
 * own object, even without a registered tutorial.
 */
#include "modes/tutorial/CollisionRange.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "modes/tutorial/TutorialController.h"

void CollisionRange::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->CompareTag("Player")) return;
    if (TutorialController* tutorial = TutorialController::THIS.get()) tutorial->ConditionMove();
    engine::Destroy(gameObject);
}
