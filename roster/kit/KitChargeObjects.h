#pragma once

#include "engine/core/Vector.h"

namespace engine {
class GameObject;
}

// The charge objects some kits show beside the fighter base's two charge particles (a glow
// that one skill's charge lights and a later step puts away): template children of the
// fighter's root.
namespace KitChargeObjects {

// A put-away glow of the template, a child of the root at its place on the fighter.
engine::GameObject* Add(engine::GameObject& root, const char* name, engine::Vector3 at);
// Shown or put away; nothing for a template without it.
void Show(engine::GameObject* object, bool shown);

}  // namespace KitChargeObjects
