/*
 * Registers a builder function for each effect member that has no template yet. RegisterAll sorts
 * a member into one of three kinds by its value or name, and the builder later adds the matching
 * parts to a new root object. Each kind gets a timer that switches the object off; bursts and
 * flashes also get particles, while projectiles get the timer alone.
 */
#include "fight/EffectTemplates.h"

#include <string_view>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "fight/effects/DisableWithTime.h"

namespace {

// Holds as long as the enum runs from 0 without gaps and this member stays the last.
constexpr int kMemberCount = static_cast<int>(EffectEnum::CustomGod_Skill3) + 1;

enum class Kind { Burst, Flash, Projectile };

constexpr float kBurstSeconds = 0.6f;
constexpr float kFlashSeconds = 0.3f;
// The flash: a ring of sparks thrown out at once, fast and short-lived.
constexpr int kFlashParticles = 24;
// At this speed a spark covers 6 * 0.3 = 1.8 units, as far as a burst's 3 * 0.6.
constexpr float kFlashSpeed = 6.0f;
// Long enough to cross the arena; real projectiles switch off through their own logic.
constexpr float kProjectileSeconds = 2.0f;

// Single members are tested before the name. BlinkEffect contains "Effect", so the name test would
// make it a Burst if it came first.
Kind KindOf(EffectEnum member, std::string_view name) {
    if (member == EffectEnum::BlinkEffect) return Kind::Flash;
    if (member == EffectEnum::DeadFX) return Kind::Burst;
    // Roster 49's hit effects, named without "Effect".
    if (member == EffectEnum::Morrek_Skill3_1 || member == EffectEnum::Morrek_Skill3_2) return Kind::Burst;
    const bool isImpact = name.find("Effect") != std::string_view::npos || name.find("Hit") != std::string_view::npos;
    return isImpact ? Kind::Burst : Kind::Projectile;
}

// One burst of particles thrown out all round when the copy is shown.
void AddBurst(engine::GameObject& root, float seconds, int count, float speed) {
    auto* particles = root.AddComponent<engine::ParticleSystem>();
    particles->main.looping = false;
    particles->main.duration = seconds;
    particles->main.startLifetime = seconds;
    particles->main.startSpeed = speed;
    particles->emission.rateOverTime = 0;
    particles->emission.bursts = {{0.0f, count}};
    particles->shape.angle = 180.0f;
}

// The particles' lifetime equals the timer's, so sparks thrown out at time 0 are not cut short
// when the object goes off.
void Build(engine::GameObject& root, std::string_view name, Kind kind) {
    root.tag = std::string(name);
    auto* lifetime = root.AddComponent<DisableWithTime>();
    switch (kind) {
        case Kind::Burst:
            AddBurst(root, kBurstSeconds, 12, 3.0f);
            lifetime->time = kBurstSeconds;
            break;
        case Kind::Flash:
            AddBurst(root, kFlashSeconds, kFlashParticles, kFlashSpeed);
            lifetime->time = kFlashSeconds;
            break;
        case Kind::Projectile:
            lifetime->time = kProjectileSeconds;
            break;
    }
}

}  // namespace

std::string EffectTemplates::Key(EffectEnum member) {
    return kPrefix + std::string(engine::EnumNames<EffectEnum>::Name(member));
}

void EffectTemplates::RegisterAll() {
    for (int value = 0; value < kMemberCount; ++value) {
        const auto member = static_cast<EffectEnum>(value);
        const std::string key = Key(member);
        if (engine::Assets::HasTemplate(key)) continue;
        const std::string_view name = engine::EnumNames<EffectEnum>::Name(member);
        const Kind kind = KindOf(member, name);
        // The builder keeps a string_view, so the text of the enum names has to outlive the
        // registered template.
        engine::Assets::RegisterTemplate(
            key, [name, kind](engine::GameObject& root) { Build(root, name, kind); }, false);
    }
}
