#pragma once

#include "fight/projectiles/SkillShoot.h"

// Adds nothing: it lets templates carry a component type of their own for a skill projectile.
class TalvoAnotherSkill : public SkillShoot {};
