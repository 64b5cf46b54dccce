/*
 * Passes on the other collider's transform with this component's timeLock, or drops the contact
 * when no beam is referenced.
 */
#include "fight/projectiles/CollisionUltimateMekron21.h"

#include "engine/physics/Collider2D.h"
#include "fight/projectiles/UlitmateMekron21.h"

void CollisionUltimateMekron21::OnTriggerEnter2D(engine::Collider2D* other) {
    if (UlitmateMekron21* beam = ultimateMekron21.get()) beam->TakeDmg(other->transform, timeLock);
}
