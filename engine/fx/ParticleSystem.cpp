#include "engine/fx/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/SameBits.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

namespace engine {
namespace {

constexpr float kSimulateStep = 0.02f;
constexpr float kShortestDuration = 0.001f;

// Enabled systems in the order they were enabled; a disabled one leaves a hole that the
// next frame's step sweeps out, so systems may come and go while the step runs.
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> registry;
    return registry;
}

bool& Joined() {
    static bool joined = false;
    return joined;
}

// The components a report goes to, gathered before any is told (a receiver may add or
// remove components), in buffers kept from report to report so that reports allocate
// nothing. A receiver may cause reports of its own: each depth of nesting has its buffer,
// and a deque keeps the outer ones in place while a deeper one is added.
constexpr size_t kReceiversKept = 32;  // more components than a fighter's object carries

std::deque<std::vector<Ref<Component>>>& ReceiverBuffers() {
    static std::deque<std::vector<Ref<Component>>> buffers;
    return buffers;
}
size_t& ReportDepth() {
    static size_t depth = 0;
    return depth;
}

void SendParticleCollision(GameObject* receiver, GameObject* other) {
    auto& buffers = ReceiverBuffers();
    const size_t depth = ReportDepth()++;
    if (buffers.size() <= depth) buffers.emplace_back().reserve(kReceiversKept);
    std::vector<Ref<Component>>& receivers = buffers[depth];
    for (const auto& c : receiver->components()) receivers.emplace_back(c.get());
    for (const auto& ref : receivers) {
        Component* c = ref.get();
        if (c && !c->IsDestroyPending() && c->isActiveAndEnabled()) c->OnParticleCollision(other);
    }
    receivers.clear();  // holds on to no component until the next report
    --ReportDepth();
}

}  // namespace

ENGINE_RESET_HOOK(ParticleSystem_registry, [] { Registry().clear(); });

void ParticleSystem::Join() {
    if (Joined()) return;
    Joined() = true;
    if (ReceiverBuffers().empty()) ReceiverBuffers().emplace_back().reserve(kReceiversKept);
    Engine::SetHook(Engine::Phase::Animation, "engine.fx.particles", [] { StepAll(); });
}

void ParticleSystem::StepAll() {
    auto& registry = Registry();
    const size_t count = registry.size();
    for (size_t i = 0; i < count; ++i) {
        ParticleSystem* system = registry[i];
        if (!system) continue;
        system->Step(system->main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime(), true);
    }
    std::erase(registry, nullptr);
}

void ParticleSystem::OnEnable() {
    Join();
    Registry().push_back(this);
    ReserveForPeak();  // when the object is made, not at its first play in a fight
    if (main.playOnAwake) PlayOwn();
}

void ParticleSystem::OnDisable() {
    std::replace(Registry().begin(), Registry().end(), this, static_cast<ParticleSystem*>(nullptr));
    ClearParticles();
    events_.clear();
    playing_ = emitting_ = paused_ = false;
}

template <class Op>
void ParticleSystem::ForEach(bool withChildren, Op op) {
    op(*this);
    if (!withChildren) return;
    for (Transform* child : transform->children()) {
        for (ParticleSystem* system : child->gameObject->GetComponentsInChildren<ParticleSystem>(true)) op(*system);
    }
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) { s.PlayOwn(); });
}

void ParticleSystem::PlayOwn() {
    if (!isActiveAndEnabled() || isEmitting()) return;
    const bool cycleOver = !main.looping && time_ >= Duration();
    if (!paused_ || cycleOver) ResetCycle();
    playing_ = emitting_ = true;
    paused_ = false;
    ReserveForPeak();  // the settings may have grown since the system was enabled
}

// Room, kept from then on, for as many particles as the emission keeps alive at once,
// so that a playing system does not grow its buffer step by step.
void ParticleSystem::ReserveForPeak() {
    const float lifetime = std::isfinite(main.startLifetime) ? std::max(main.startLifetime, 0.0f) : 0.0f;
    const float rate = std::isfinite(emission.rateOverTime) ? std::max(emission.rateOverTime, 0.0f) : 0.0f;
    double perCycle = 0;
    for (const Burst& burst : emission.bursts) perCycle += std::max(burst.count, 0);
    const double cycles = std::ceil(lifetime / Duration()) + 1;
    const double peak = std::ceil(static_cast<double>(rate) * lifetime) + 1 + perCycle * cycles;
    const double room = std::min(peak, static_cast<double>(std::max(main.maxParticles, 0)));
    if (room > static_cast<double>(particles_.capacity())) particles_.reserve(static_cast<size_t>(room));
    if (!collision.enabled) return;
    // A particle seldom touches more than a few colliders at once, nor a step strikes more
    // than a few objects.
    constexpr size_t kContactsKept = 4;
    const size_t count = static_cast<size_t>(room);
    if (touching_.size() < count) touching_.resize(count);
    for (auto& touching : touching_) touching.reserve(kContactsKept);
    events_.reserve(count);
    found_.reserve(kContactsKept);
    struck_.reserve(kContactsKept);
}

void ParticleSystem::Stop(bool withChildren, StopBehavior behavior) {
    ForEach(withChildren, [behavior](ParticleSystem& s) {
        // Nothing would ever age the particles of a paused system, so stopping it clears them.
        if (behavior == StopBehavior::StopEmittingAndClear || !s.playing_) s.ClearParticles();
        s.emitting_ = false;
        s.paused_ = false;
        if (s.particles_.empty()) s.playing_ = false;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& s) {
        s.ClearParticles();
        if (!s.emitting_) s.playing_ = false;
    });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    if (!std::isfinite(t)) {
        Log::Error("ParticleSystem on \"" + gameObject->name + "\": cannot simulate " + std::to_string(t) +
                   " s; simulating 0 s");
        t = 0;
    }
    ForEach(withChildren, [t, restart](ParticleSystem& s) {
        if (restart) {
            s.ClearParticles();
            s.events_.clear();
            s.ResetCycle();
        }
        s.playing_ = s.emitting_ = true;
        for (float left = t; left > 0;) {
            const float dt = std::min(left, kSimulateStep);
            s.Step(dt, false);
            left -= dt;
        }
        s.playing_ = s.emitting_ = false;
        s.paused_ = true;
    });
}

void ParticleSystem::ClearParticles() {
    particles_.clear();
    ClearContactsFrom(0);
}

void ParticleSystem::ClearContactsFrom(size_t first) {
    for (size_t i = first; i < touching_.size(); ++i) touching_[i].clear();
}

void ParticleSystem::ResetCycle() {
    time_ = 0;
    emitCarry_ = 0;
}

float ParticleSystem::Duration() {
    if (main.duration >= kShortestDuration) return main.duration;
    if (!reportedDuration_) {
        reportedDuration_ = true;
        Log::Error("ParticleSystem on \"" + gameObject->name + "\": duration " + std::to_string(main.duration) +
                   " is too short; " + std::to_string(kShortestDuration) + " s is used");
    }
    return kShortestDuration;
}

// One pass changes each particle and drops the dead, keeping the order of the living
// (callers read and write particles by their place) and each one's contacts with it.
template <class Change>
void ParticleSystem::ChangeAndDropDead(Change change) {
    size_t kept = 0;
    const size_t count = particles_.size();
    for (size_t i = 0; i < count; ++i) {
        Particle& p = particles_[i];
        change(p);
        if (p.remainingLifetime <= 0) continue;
        if (kept != i) {
            particles_[kept] = p;
            // Swapped, not moved: each entry keeps a room of its own.
            if (kept < touching_.size()) {
                if (i < touching_.size()) {
                    touching_[kept].swap(touching_[i]);
                } else {
                    touching_[kept].clear();
                }
            }
        }
        ++kept;
    }
    particles_.resize(kept);
    ClearContactsFrom(kept);
}

void ParticleSystem::Step(float dt, bool reportCollisions) {
    if (!playing_) return;
    events_.clear();
    if (emitting_) Emit(dt);

    if (!particles_.empty()) {  // an idle emitter needs no pull
        const Vector3 fall = LocalGravity() * dt;
        ChangeAndDropDead([fall, dt](Particle& p) {
            p.remainingLifetime -= dt;
            p.velocity += fall;
            p.position += p.velocity * dt;
        });
    }

    struck_.clear();
    if (collision.enabled && reportCollisions) Collide();
    if (!emitting_ && particles_.empty()) playing_ = false;
    // Last: receivers may stop, clear or switch off this very system.
    Notify();
}

// Figures are compared bit for bit, so a pull reused is the very pull worked out again.
Vector3 ParticleSystem::LocalGravity() {
    const Vector3 world(Physics2D::gravity() * main.gravityModifier);
    const uint64_t stamp = transform->worldChangeStamp();
    if (!gravity_.valid || gravity_.transformStamp != stamp || !SameBits(gravity_.world, world)) {
        gravity_.local = transform->rotation().Inverse() * world;
        gravity_.world = world;
        gravity_.transformStamp = stamp;
        gravity_.valid = true;
    }
    return gravity_.local;
}

void ParticleSystem::Emit(float dt) {
    const float duration = Duration();
    const float rate = std::isfinite(emission.rateOverTime) ? std::max(emission.rateOverTime, 0.0f) : 0.0f;
    for (float left = dt; left > 0 && emitting_;) {
        const float cycleLeft = duration - time_;
        const bool cycleEnds = left >= cycleLeft;
        const float span = cycleEnds ? cycleLeft : left;
        if (emission.enabled) {
            int count = 0;
            for (const Burst& burst : emission.bursts) {
                // Half-open, so a burst at the start of a cycle fires once per cycle.
                if (burst.time >= time_ && (burst.time < time_ + span || (cycleEnds && burst.time < duration))) {
                    count += std::max(burst.count, 0);
                }
            }
            emitCarry_ += rate * span;
            const int fromRate = static_cast<int>(std::floor(emitCarry_));
            emitCarry_ -= static_cast<float>(fromRate);
            Spawn(count + fromRate);
        }
        left -= span;
        if (!cycleEnds) {
            time_ += span;
        } else if (main.looping) {
            time_ = 0;
        } else {
            time_ = duration;
            emitting_ = false;
        }
    }
}

void ParticleSystem::Spawn(int count) {
    const int room = std::max(main.maxParticles, 0) - particleCount();
    count = std::min(count, room);
    for (int i = 0; i < count; ++i) {
        const float angle = Random::Range(-shape.angle, shape.angle) * Mathf::Deg2Rad;
        const Vector3 direction = shape.axis == ShapeModule::Axis::Right
                                      ? Vector3(std::cos(angle), std::sin(angle), 0)
                                      : Vector3(-std::sin(angle), std::cos(angle), 0);
        Particle p;
        p.velocity = direction * main.startSpeed;
        p.remainingLifetime = main.startLifetime;
        p.startLifetime = main.startLifetime;
        particles_.push_back(p);
    }
}

void ParticleSystem::Collide() {
    const float loss = Mathf::Clamp01(collision.lifetimeLoss);
    if (touching_.size() < particles_.size()) touching_.resize(particles_.size());
    for (size_t i = 0; i < particles_.size(); ++i) {
        Particle& p = particles_[i];
        std::vector<Ref<Collider2D>>& touching = touching_[i];
        const Vector3 world = transform->TransformPoint(p.position);
        Physics2D::OverlapCircleAll(world, collision.radius, found_, collision.collidesWith);
        for (Collider2D* hit : found_) {
            const bool alreadyTouching = std::any_of(touching.begin(), touching.end(),
                                                     [hit](const Ref<Collider2D>& t) { return t.get() == hit; });
            if (alreadyTouching) continue;
            events_.push_back({world, p.velocity, hit, hit->gameObject});
            if (std::find(struck_.begin(), struck_.end(), hit->gameObject) == struck_.end())
                struck_.push_back(hit->gameObject);
            p.remainingLifetime -= loss * p.startLifetime;
        }
        touching.assign(found_.begin(), found_.end());
    }
    ChangeAndDropDead([](Particle&) {});
}

void ParticleSystem::Notify() {
    GameObject* self = gameObject;
    // By place, checked each turn: a receiver that steps this system again empties the list.
    for (size_t i = 0; i < struck_.size(); ++i) {
        GameObject* other = struck_[i];
        SendParticleCollision(self, other);
        if (other != self) SendParticleCollision(other, self);
    }
}

int ParticleSystem::GetParticles(std::vector<Particle>& buffer, size_t maxCount) const {
    const size_t count = std::min(particles_.size(), maxCount);
    buffer.resize(count);
    std::copy_n(particles_.begin(), count, buffer.begin());
    return static_cast<int>(count);
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles, size_t count) {
    count = std::min(count, particles.size());
    for (size_t i = 0; i < count; ++i) {
        if (i < particles_.size()) {
            particles_[i] = particles[i];
        } else if (particleCount() < main.maxParticles) {
            particles_.push_back(particles[i]);
        }
    }
}

int ParticleSystem::GetCollisionEvents(const GameObject* other, std::vector<ParticleCollisionEvent>& events) const {
    events.clear();
    for (const auto& e : events_) {
        if (e.colliderObject == other) events.push_back(e);
    }
    return static_cast<int>(events.size());
}

int ParticleSystem::CollisionCount(const GameObject* other) const {
    return static_cast<int>(
        std::count_if(events_.begin(), events_.end(), [other](const auto& e) { return e.colliderObject == other; }));
}

}  // namespace engine
