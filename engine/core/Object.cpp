/*
 * Ends objects in two steps: Destroy queues a live object with World, and the destructor later
 * clears the flag that Refs read.
 */
#include "engine/core/Object.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

Object::~Object() { life_->alive = false; }

void Destroy(Object* object) {
    if (!object || !object->IsAlive()) return;
    if (dynamic_cast<Transform*>(object)) {
        Log::Error("Destroy: a Transform cannot be removed from its object; destroy the object instead");
        return;
    }
    World::QueueDestroy(*object);
}

}  // namespace engine
