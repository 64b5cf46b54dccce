#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/support/EngineHarness.h"

namespace physicstest {

// The fight's layers, named on free slots as the game's set-up does.
void NameFightLayers();
int Layer(const std::string& name);

// The arena floor: a static box on an object tagged "Ground", its top at topY.
engine::GameObject* MakeGround(float topY = 0, float width = 40);

// An object at position on the named layer, and the parts tests give it.
engine::GameObject* MakeObject(const std::string& name, engine::Vector2 position, const std::string& layer = "Default");
engine::Rigidbody2D* AddBody(engine::GameObject* object, engine::RigidbodyType2D type);
engine::BoxCollider2D* AddBox(engine::GameObject* object, engine::Vector2 size, bool isTrigger);

// Steps whole frames until this many more fixed steps have run (time scale 1).
void StepFixed(enginetest::EngineHarness& harness, int steps);

}  // namespace physicstest
