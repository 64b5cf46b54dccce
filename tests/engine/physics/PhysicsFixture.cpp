/*
 * Builds the small scenes of the physics tests and advances them by fixed steps. MakeObject sets
 * name, layer and position, and AddBody and AddBox then attach parts. NameFightLayers has to run
 * before a fight layer is looked up by name.
 */
#include "tests/engine/physics/PhysicsFixture.h"

#include "engine/core/Layers.h"
#include "engine/core/Time.h"

namespace physicstest {

void NameFightLayers() {
    engine::LayerMask::SetLayerName(8, "Player");
    engine::LayerMask::SetLayerName(9, "Enemy");
    engine::LayerMask::SetLayerName(10, "Shoot");
    engine::LayerMask::SetLayerName(11, "SkillPlayer");
    engine::LayerMask::SetLayerName(12, "SkillEnemy");
}

int Layer(const std::string& name) { return engine::LayerMask::NameToLayer(name); }

engine::GameObject* MakeGround(float topY, float width) {
    // The box is 1 unit high and centred on its object, so a top at 1.13 needs the centre at 0.63.
    engine::GameObject* ground = MakeObject("Ground", {0, topY - 0.5f});
    ground->tag = "Ground";
    AddBox(ground, {width, 1}, false);
    return ground;
}

engine::GameObject* MakeObject(const std::string& name, engine::Vector2 position, const std::string& layer) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->layer = Layer(layer);
    object->transform->SetPosition(position);
    return object;
}

engine::Rigidbody2D* AddBody(engine::GameObject* object, engine::RigidbodyType2D type) {
    auto* body = object->AddComponent<engine::Rigidbody2D>();
    body->bodyType = type;
    return body;
}

engine::BoxCollider2D* AddBox(engine::GameObject* object, engine::Vector2 size, bool isTrigger) {
    auto* box = object->AddComponent<engine::BoxCollider2D>();
    box->size = size;
    box->isTrigger = isTrigger;
    return box;
}

// Fixed steps are counted from scaled time, so the target is relative to the steps already run. At
// time scale 0 the count stands still and the loop would not end.
void StepFixed(enginetest::EngineHarness& harness, int steps) {
    auto done = [] { return engine::Time::scaledMicros() / engine::Time::kFixedStepMicros; };
    const int64_t target = done() + steps;
    while (done() < target) harness.Step();
}

}  // namespace physicstest
