#pragma once

#include "fight/projectiles/SkillOrvane.h"

// Adds nothing: it lets templates carry a component type of their own for a beam.
class AnotherSkillMekron16 : public SkillOrvane {};
