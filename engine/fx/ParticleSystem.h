#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/fx/Particle.h"

namespace engine {

// Emits, moves and ages particles in its own local space. Systems advance once a frame in
// the engine's Animation phase (after routines, before tweens and LateUpdate), by the
// frame's scaled time or, with main.useUnscaledTime, its real time. Each op can reach the
// particle systems of the object's descendants too (withChildren).
class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;  // seconds of one emission cycle
        bool looping = true;
        float startLifetime = 5.0f;
        float startSpeed = 5.0f;
        float gravityModifier = 0.0f;  // times the 2D physics gravity, turned into local space
        int maxParticles = 1000;
        bool playOnAwake = true;  // plays each time the system is enabled
        bool useUnscaledTime = false;
    };

    struct Burst {
        float time = 0;  // seconds into the cycle
        int count = 1;
    };

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;  // particles a second
        std::vector<Burst> bursts;   // each fires once a cycle
    };

    // Particles start at the local origin and fly along the local right (or up) axis,
    // turned by an even random angle within +-angle degrees.
    struct ShapeModule {
        enum class Axis { Right, Up };
        Axis axis = Axis::Right;
        float angle = 25.0f;
    };

    // Each step, every live particle is tested as a circle of `radius` world units
    // against the colliders on collidesWith. A particle reports a collider when it comes
    // into contact with it, and loses lifetimeLoss (0 to 1) of its start lifetime then,
    // so 1 kills it.
    struct CollisionModule {
        bool enabled = false;
        int collidesWith = ~0;
        float radius = 0.1f;
        float lifetimeLoss = 0.0f;
    };

    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    CollisionModule collision;

    // From the start of a cycle when stopped, from where it was after Simulate. Does
    // nothing on an inactive object or while already emitting.
    void Play(bool withChildren = true);
    // StopEmitting: no new particles, live ones die out, then isPlaying turns false.
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Advances t seconds at once (restart: from a clean start at time 0) and leaves the
    // system paused there, not playing; Play goes on from that point. Collisions are not
    // reported while simulating.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emitting_; }
    float time() const { return time_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Copies up to maxCount live particles into buffer, which is resized to that many (its
    // capacity kept, so a reused buffer stops allocating); returns the count.
    int GetParticles(std::vector<Particle>& buffer, size_t maxCount = std::numeric_limits<size_t>::max()) const;
    // Writes the first count entries over the first live particles; entries beyond the
    // live ones are added (up to maxParticles), live ones beyond count are left as they
    // are. A particle with no lifetime left dies at the next step.
    void SetParticles(const std::vector<Particle>& particles, size_t count = std::numeric_limits<size_t>::max());

    // The collisions of the last step with one object; returns how many particles hit it.
    int GetCollisionEvents(const GameObject* other, std::vector<ParticleCollisionEvent>& events) const;
    int CollisionCount(const GameObject* other) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    static void Join();
    static void StepAll();
    template <class Op>
    void ForEach(bool withChildren, Op op);
    void Step(float dt, bool reportCollisions);
    void PlayOwn();
    void ReserveForPeak();
    void ResetCycle();
    void Emit(float dt);
    void Spawn(int count);
    void Collide();
    template <class Change>
    void ChangeAndDropDead(Change change);
    void ClearParticles();
    void Notify();
    void ClearContactsFrom(size_t first);
    float Duration();
    Vector3 LocalGravity();

    std::vector<Particle> particles_;
    // The colliders each particle is in contact with, kept apart from the particles so
    // that a system without collisions moves only the particles themselves. Entry i
    // belongs to particle i; entries past the last particle are empty, and particles past
    // its end touch nothing. Filled only by collision steps. Entries are emptied, never
    // dropped, so that their room stays for the particles that come after.
    std::vector<std::vector<Ref<Collider2D>>> touching_;
    std::vector<ParticleCollisionEvent> events_;
    // A collision step's scratch, kept from step to step: the colliders found around one
    // particle and the objects struck in the step.
    std::vector<Collider2D*> found_;
    std::vector<GameObject*> struck_;
    float time_ = 0;
    float emitCarry_ = 0;  // fraction of a particle owed by the rate
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool reportedDuration_ = false;
    // The world's pull turned into this system's space, made again only when the pull or
    // the transform's world rotation may have changed.
    struct GravityCache {
        bool valid = false;
        uint64_t transformStamp = 0;
        Vector3 world;
        Vector3 local;
    };
    GravityCache gravity_;
};

}  // namespace engine
