#pragma once

#include "fight/projectiles/AnotherSkillLembic.h"

// Adds nothing: it lets templates carry a component type of their own for a beam.
class UltimateVershal : public AnotherSkillLembic {};
