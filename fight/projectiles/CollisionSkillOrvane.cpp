/*
 * Finds the beam on its own object unless one was already set, then relays contacts to TakeDmg,
 * which tells hits from clashes.
 */
#include "fight/projectiles/CollisionSkillOrvane.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "fight/projectiles/SkillOrvane.h"

void CollisionSkillOrvane::Awake() {
    if (!anotherSkill) anotherSkill = GetComponent<SkillOrvane>();
}

void CollisionSkillOrvane::OnTriggerEnter2D(engine::Collider2D* other) {
    if (anotherSkill) anotherSkill->TakeDmg(other->transform);
}
