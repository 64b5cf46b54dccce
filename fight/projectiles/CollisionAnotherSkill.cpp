/*
 * Passes on the other collider's transform, and drops the contact when the reference yields no
 * beam.
 */
#include "fight/projectiles/CollisionAnotherSkill.h"

#include "engine/physics/Collider2D.h"
#include "fight/projectiles/AnotherSkillLembic.h"

void CollisionAnotherSkill::OnTriggerEnter2D(engine::Collider2D* other) {
    if (AnotherSkillLembic* beam = anotherSkill.get()) beam->TakeDmg(other->transform);
}
