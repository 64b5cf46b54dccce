// Our physics step against Box2D's on the same scenes: the same bodies and colliders
// built in both, stepped in interleaved blocks in one process pinned to one CPU. The
// fighters, kinematic in ours, are dynamic bodies without gravity in Box2D (its sensors
// report nothing between two kinematic bodies); the shots, swept in ours, are bullets in
// Box2D. Prints the ratio of our step to Box2D's per scene, the median of the blocks.
//
//   bench_physics [--blocks 21]
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "bench/figures/CpuPin.h"
#include "bench/figures/Stats.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "fight/FightLayers.h"

namespace {

constexpr int kStepsPerBlock = 100;  // two seconds of fixed steps
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// A collider of a scene's body, built the same way in both engines; a capsule is a box
// in Box2D's.
struct ColliderSpec {
    b2Vec2 size;
    b2Vec2 offset{0, 0};
    bool trigger = false;
    bool capsule = false;
    std::string layer;   // a fight layer; empty for the default layer
    bool child = false;  // on a child object of the body's, as the attack box is
};

// A body of a scene; a solid one has no body in ours and is static in Box2D's.
struct BodySpec {
    enum class Kind { Solid, Fighter, Shot, Falling } kind;
    b2Vec2 position;
    b2Vec2 velocity;
    std::vector<ColliderSpec> colliders;
};

using Scene = std::vector<BodySpec>;

BodySpec Box(BodySpec::Kind kind, b2Vec2 position, b2Vec2 size, b2Vec2 velocity = {0, 0}) {
    return {kind, position, velocity, {{size, {0, 0}, kind == BodySpec::Kind::Shot, false, "", false}}};
}

Scene FallingScene() {
    Scene scene{Box(BodySpec::Kind::Solid, {0, -0.5f}, {20, 1})};
    for (int i = 0; i < 12; ++i) {
        scene.push_back(Box(BodySpec::Kind::Falling, {-6.0f + 1.1f * i, 2.0f + 0.5f * (i % 3)}, {1, 1}));
    }
    return scene;
}

// Two fighters facing each other over the ground, twelve shots flying between them.
Scene FightScene() {
    Scene scene{Box(BodySpec::Kind::Solid, {0, -0.5f}, {40, 1}),
                Box(BodySpec::Kind::Fighter, {-2, 1}, {1, 2}, {0.5f, 0}),
                Box(BodySpec::Kind::Fighter, {2, 1}, {1, 2}, {-0.5f, 0})};
    for (int i = 0; i < 12; ++i) {
        const float side = i % 2 == 0 ? -1.0f : 1.0f;
        scene.push_back(
            Box(BodySpec::Kind::Shot, {side * (3.0f + 0.5f * i), 1.0f + 0.1f * i}, {0.4f, 0.4f}, {-side * 12.0f, 0}));
    }
    return scene;
}

// The fight's own fighters as their template builds them, each with its body's trigger
// capsule and solid box and its attack box out: two bodies, six colliders, walking into
// reach of each other.
Scene RealFighters() {
    Scene scene;
    for (const bool isPlayer : {true, false}) {
        const float side = isPlayer ? -1.0f : 1.0f;
        const std::string& own = isPlayer ? FightLayers::Player : FightLayers::Enemy;
        const std::string& attack = isPlayer ? FightLayers::AttBoxPlayer : FightLayers::AttBoxEnemy;
        scene.push_back({BodySpec::Kind::Fighter,
                         {side * 1.5f, 0.85f},
                         {-side * 0.5f, 0},
                         {{{0.3f, 1.7f}, {0, 0}, true, true, own},
                          {{0.3f, 1.7f}, {0, 0}, false, false, own},
                          {{1.2f, 1.4f}, {-side * 0.6f, 0}, true, false, attack, true}}});
    }
    return scene;
}

int OurLayer(const std::string& name) { return name.empty() ? 0 : FightLayers::Layer(name); }

void AddCollider(engine::GameObject* object, const ColliderSpec& spec) {
    engine::Collider2D* collider = nullptr;
    if (spec.capsule) {
        auto* capsule = object->AddComponent<engine::CapsuleCollider2D>();
        capsule->size = {spec.size.x, spec.size.y};
        collider = capsule;
    } else {
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->size = {spec.size.x, spec.size.y};
        collider = box;
    }
    collider->offset = {spec.offset.x, spec.offset.y};
    collider->isTrigger = spec.trigger;
}

void BuildOurs(const Scene& scene) {
    engine::Engine::Reset();
    FightLayers::Setup();
    for (const BodySpec& spec : scene) {
        engine::GameObject* object = engine::GameObject::Create("Body");
        object->transform->SetPosition(engine::Vector2{spec.position.x, spec.position.y});
        if (spec.kind != BodySpec::Kind::Solid) {
            auto* body = object->AddComponent<engine::Rigidbody2D>();
            body->velocity = {spec.velocity.x, spec.velocity.y};
            if (spec.kind != BodySpec::Kind::Falling) body->bodyType = engine::RigidbodyType2D::Kinematic;
            if (spec.kind == BodySpec::Kind::Shot) {
                body->collisionDetectionMode = engine::CollisionDetectionMode2D::Continuous;
            }
        }
        for (const ColliderSpec& collider : spec.colliders) {
            engine::GameObject* holder = object;
            if (collider.child) {
                holder = engine::GameObject::Create("Part");
                holder->transform->SetParent(object->transform);
                holder->transform->SetLocalPosition({0, 0, 0});
            }
            holder->layer = OurLayer(collider.layer);
            AddCollider(holder, collider);
        }
    }
}

// Box2D's filter for a layer: each layer a scene uses gets a category bit, and collides
// with the layers ours lets it meet.
b2Filter FilterOf(const std::string& layer, const std::vector<std::string>& layers) {
    b2Filter filter;
    filter.categoryBits = 0;
    filter.maskBits = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        const auto bit = static_cast<uint16_t>(1u << i);
        if (layers[i] == layer) filter.categoryBits = bit;
        if (engine::PhysicsWorld::LayersCollide(OurLayer(layer), OurLayer(layers[i]))) filter.maskBits |= bit;
    }
    return filter;
}

std::vector<std::string> LayersOf(const Scene& scene) {
    std::vector<std::string> layers;
    for (const BodySpec& body : scene) {
        for (const ColliderSpec& collider : body.colliders) {
            if (std::find(layers.begin(), layers.end(), collider.layer) == layers.end()) {
                layers.push_back(collider.layer);
            }
        }
    }
    return layers;
}

// Box2D's world for the scene, its contacts reported to a listener as ours are.
class Box2dScene : public b2ContactListener {
public:
    explicit Box2dScene(const Scene& scene) : world_(b2Vec2(0, -9.81f)) {
        world_.SetContactListener(this);
        const std::vector<std::string> layers = LayersOf(scene);
        for (const BodySpec& spec : scene) {
            b2BodyDef def;
            def.position = spec.position;
            def.fixedRotation = true;
            def.linearVelocity = spec.velocity;
            if (spec.kind != BodySpec::Kind::Solid) def.type = b2_dynamicBody;
            if (spec.kind == BodySpec::Kind::Fighter || spec.kind == BodySpec::Kind::Shot) def.gravityScale = 0;
            def.bullet = spec.kind == BodySpec::Kind::Shot;
            b2Body* body = world_.CreateBody(&def);
            for (const ColliderSpec& collider : spec.colliders) {
                b2PolygonShape box;
                box.SetAsBox(collider.size.x / 2, collider.size.y / 2, collider.offset, 0);
                b2FixtureDef fixture;
                fixture.shape = &box;
                fixture.density = 1;
                fixture.isSensor = collider.trigger;
                fixture.filter = FilterOf(collider.layer, layers);
                body->CreateFixture(&fixture);
            }
        }
    }
    void BeginContact(b2Contact*) override { ++contacts_; }
    void Step() { world_.Step(engine::Time::fixedDeltaTime(), kVelocityIterations, kPositionIterations); }

private:
    b2World world_;
    int contacts_ = 0;
};

double TimeSteps(const std::function<void()>& step) {
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < kStepsPerBlock; ++i) step();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - began).count() / kStepsPerBlock;
}

// Blocks of ours and Box2D's in turn, each on a freshly built scene; the ratio of each
// pair of blocks.
std::vector<double> Ratios(const Scene& scene, int blocks, std::vector<double>& ours, std::vector<double>& theirs) {
    std::vector<double> ratios;
    for (int block = 0; block < blocks; ++block) {
        BuildOurs(scene);
        ours.push_back(TimeSteps(engine::PhysicsWorld::Step));
        Box2dScene box2d(scene);  // after ours: the layer matrix is set up
        theirs.push_back(TimeSteps([&box2d] { box2d.Step(); }));
        ratios.push_back(ours.back() / theirs.back());
    }
    engine::Engine::Reset();
    return ratios;
}

}  // namespace

int main(int argc, char** argv) {
    int blocks = 21;
    if (argc == 3 && std::string(argv[1]) == "--blocks") blocks = std::max(1, std::stoi(argv[2]));
    bench::PinToOneCpu();
    const std::pair<const char*, Scene> scenes[] = {{"physics step / Box2D's, 15-body fight scene", FightScene()},
                                                    {"physics step / Box2D's, 12 boxes falling", FallingScene()},
                                                    {"physics step / Box2D's, the fight's bodies", RealFighters()}};
    for (const auto& [name, scene] : scenes) {
        std::vector<double> ours, theirs;
        const bench::Spread ratio = bench::SpreadOf(Ratios(scene, blocks, ours, theirs));
        std::printf("%-42s %10.3f %-3s %10s %6.2f   %.3f .. %.3f (ours %.2f us, Box2D's %.2f us a step)\n", name,
                    ratio.median, "x", "0.5 x", ratio.median / 0.5, ratio.low, ratio.high, bench::Median(ours),
                    bench::Median(theirs));
    }
    return 0;
}
