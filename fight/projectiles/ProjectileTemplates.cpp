#include "fight/projectiles/ProjectileTemplates.h"

#include <string_view>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fight/EffectTemplates.h"
#include "fight/FightLayers.h"
#include "fight/effects/DisableWithTime.h"
#include "fight/effects/SkillParticle.h"
#include "fight/projectiles/CollisionSkillOrvane.h"
#include "fight/projectiles/ShootController.h"
#include "fight/projectiles/SkillOrvane.h"
#include "fight/projectiles/SkillShoot.h"

namespace {

using Kind = ProjectileTemplates::Kind;

constexpr int kMemberCount = static_cast<int>(EffectEnum::CustomGod_Skill3) + 1;
constexpr float kShotRadius = 0.25f;
constexpr float kProjectileRadius = 0.5f;
// A beam reaches across the arena: 20 collider units at one unit per renderer unit.
constexpr float kBeamLength = 20.0f;
// Roster 3's standing shot is launched where its teleport left the fighter, two short of
// the opponent: a blast wide enough to reach it there. Untouched, it goes out once a whole
// hit sequence could have played, instead of waiting in the arena.
constexpr float kStandingBlastRadius = 2.25f;
constexpr float kStandingBlastSeconds = 2.5f;
// A particle burst: a narrow fan of sparks that crosses the arena, each spark spent on the
// first fighter it touches.
constexpr int kBurstSparks = 9;
constexpr float kBurstSpread = 8.0f;  // degrees either side of the aim
constexpr float kBurstSpeed = 14.0f;
constexpr float kBurstSeconds = 1.5f;
constexpr float kSparkRadius = 0.2f;

// The members the fighter kits launch, by the component the kit takes from the copy.
const std::unordered_map<EffectEnum, Kind>& Kinds() {
    static const std::unordered_map<EffectEnum, Kind> kinds = [] {
        std::unordered_map<EffectEnum, Kind> table{{EffectEnum::ShootKiBlast, Kind::Shot}};
        for (EffectEnum beam : {EffectEnum::Talvo1_Skill2, EffectEnum::Talvo2_Skill2, EffectEnum::Talvo4_Skill3,
                                EffectEnum::Talvo5_Skill3, EffectEnum::Drask6_Skill3, EffectEnum::Drask8_Skill3,
                                EffectEnum::Mekron16_Skill3, EffectEnum::Mekron18_Skill3, EffectEnum::Mekron21_Skill3,
                                EffectEnum::Vershal_Skill2, EffectEnum::Zyrax_Skill3, EffectEnum::Bolgar_Skill3,
                                EffectEnum::Sevrin_SkillOrvane, EffectEnum::Keshin29_Skill2, EffectEnum::Ravik31_Skill2,
                                EffectEnum::Ravik32_Skill3, EffectEnum::Urgath48_Skill3, EffectEnum::Virrow_Skill3}) {
            table[beam] = Kind::Beam;
        }
        for (EffectEnum projectile :
             {EffectEnum::Talvo1_Skill3,    EffectEnum::Talvo2_Skill3,       EffectEnum::Talvo3_Skill2,
              EffectEnum::Talvo5_Skill2,    EffectEnum::Drask9_Skill3,       EffectEnum::Mekron17_Skill2,
              EffectEnum::Mekron17_Skill3,  EffectEnum::Mekron21_Skill2,     EffectEnum::Vershal_Skill3,
              EffectEnum::Sevrin_Skill3,    EffectEnum::Tamrel_Skill3Effect, EffectEnum::Quorrik_Skill2,
              EffectEnum::Quorrik_Skill3,   EffectEnum::Pockle_Skill2,       EffectEnum::Pockle_Skill3,
              EffectEnum::Grubbin_Skill3,   EffectEnum::Keshin26_Skill2,     EffectEnum::Keshin26_Skill3,
              EffectEnum::Keshin27_Skill2,  EffectEnum::Keshin27_Skill3,     EffectEnum::Keshin28_Skill3_1,
              EffectEnum::Keshin29_Skill3,  EffectEnum::Ravik30_Skill3,      EffectEnum::Ravik31_Skill3,
              EffectEnum::Ravik32_Skill2,   EffectEnum::Ombren_Skill3,       EffectEnum::Corvane_Skill3,
              EffectEnum::Urgath47_Skill2,  EffectEnum::Urgath47_Skill3,     EffectEnum::Morrek_Skill2,
              EffectEnum::Tessaly50_Skill2, EffectEnum::Tessaly50_Skill3,    EffectEnum::Tessaly51_Skill2,
              EffectEnum::Tessaly51_Skill3, EffectEnum::Pemmo10_Skill2}) {
            table[projectile] = Kind::SkillProjectile;
        }
        table[EffectEnum::Drask8_Skill2] = Kind::SkillProjectile;
        table[EffectEnum::Tesken40_Skill3Effect2] = Kind::SkillProjectile;
        table[EffectEnum::Drask6_Skill2] = Kind::Particle;
        table[EffectEnum::Keshin28_Skill3_2] = Kind::Particle;
        table[EffectEnum::Ravik30_Skill2] = Kind::Particle;
        table[EffectEnum::Corvane_Skill2] = Kind::Particle;
        table[EffectEnum::Wisla_Skill2] = Kind::Particle;
        table[EffectEnum::Wisla_Skill3] = Kind::SkillProjectile;
        table[EffectEnum::Cogram_Skill2] = Kind::Particle;
        table[EffectEnum::Cogram_Skill3] = Kind::SkillProjectile;
        table[EffectEnum::Harvok_Skill2] = Kind::SkillProjectile;
        table[EffectEnum::Delmak_Skill2] = Kind::SkillProjectile;
        table[EffectEnum::Delmak_Skill3] = Kind::SkillProjectile;
        table[EffectEnum::Caldor_Skill2] = Kind::Beam;
        table[EffectEnum::Caldor_Skill3] = Kind::Beam;
        table[EffectEnum::Brannoc_Skill2] = Kind::SkillProjectile;
        table[EffectEnum::Brannoc_Skill3] = Kind::SkillProjectile;
        table[EffectEnum::Gromm_Skill3] = Kind::SkillProjectile;
        table[EffectEnum::Avenor_Skill3] = Kind::Beam;
        table[EffectEnum::Kastor_Skill3] = Kind::Particle;
        table[EffectEnum::Telvar_Skill2] = Kind::SkillProjectile;
        table[EffectEnum::Virrow_Skill2] = Kind::Particle;
        table[EffectEnum::CustomGod_Skill2] = Kind::SkillProjectile;
        table[EffectEnum::CustomGod_Skill3] = Kind::SkillProjectile;
        for (EffectEnum elite :
             {EffectEnum::EliteCam1_Skill2, EffectEnum::EliteCam3_Skill2, EffectEnum::EliteCam4_Skill2_1,
              EffectEnum::EliteCam4_Skill2_2, EffectEnum::EliteCam6_Skill2}) {
            table[elite] = Kind::SkillProjectile;
        }
        table[EffectEnum::EliteCam5_1_Skill2] = Kind::Beam;
        table[EffectEnum::EliteCam5_2_Skill2] = Kind::Beam;
        table[EffectEnum::CustomWarriors_Skill2] = Kind::Beam;
        table[EffectEnum::CustomWarriors_Skill3] = Kind::SkillProjectile;
        table[EffectEnum::CustomPirate_Skill3] = Kind::SkillProjectile;
        table[EffectEnum::CustomSuper_Skill2] = Kind::SkillProjectile;
        return table;
    }();
    return kinds;
}

std::string NameOf(EffectEnum member) { return std::string(engine::EnumNames<EffectEnum>::Name(member)); }

// A flying skill's impact effect is the member of the same name followed by "Effect" when
// the pool has one, pooled with the fighter's own members; otherwise none.
std::string ImpactOf(EffectEnum member) {
    const std::string candidate = NameOf(member) + "Effect";
    for (int value = 0; value < kMemberCount; ++value) {
        if (NameOf(static_cast<EffectEnum>(value)) == candidate) return candidate;
    }
    return {};
}

engine::Rigidbody2D* Body(engine::GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    body->gravityScale = 0;
    return body;
}

void BuildShot(engine::GameObject& root) {
    root.layer = FightLayers::Layer(FightLayers::Shoot);
    Body(root);
    root.AddComponent<engine::CircleCollider2D>()->radius = kShotRadius;
    root.AddComponent<engine::ParticleSystem>();
    root.AddComponent<ShootController>()->stringGetEffect = NameOf(EffectEnum::HitEffectKiBlast);
}

void BuildSkillProjectile(engine::GameObject& root, EffectEnum member) {
    Body(root);
    auto* collider = root.AddComponent<engine::CircleCollider2D>();
    // Standing blasts, the same blast round where they are left: rosters 20 and 25 leave theirs
    // where the fighter stands, 31 at its emitter, 34 on the opponent's cached position, and 47,
    // 50 and 51 where a teleport left the fighter or on the opponent.
    const bool standing = member == EffectEnum::Talvo3_Skill2 || member == EffectEnum::Tamrel_Skill3Effect ||
                          member == EffectEnum::Grubbin_Skill3 || member == EffectEnum::Ravik31_Skill3 ||
                          member == EffectEnum::Ombren_Skill3 || member == EffectEnum::Urgath47_Skill3 ||
                          member == EffectEnum::Tessaly50_Skill2 || member == EffectEnum::Tessaly51_Skill2 ||
                          // the custom class Pivate's at its emitter
                          member == EffectEnum::CustomPirate_Skill3 ||
                          // roster 57's at its emitter
                          member == EffectEnum::Gromm_Skill3;
    // Rosters 26, 40, 43 and 46 place theirs on the opponent: a shot's reach there, gone as the
    // standing blasts go when nothing meets it.
    const bool onTarget = member == EffectEnum::Keshin26_Skill2 || member == EffectEnum::Tesken40_Skill3Effect2 ||
                          member == EffectEnum::Wisla_Skill3 || member == EffectEnum::Delmak_Skill3 ||
                          // and roster 54's
                          member == EffectEnum::Brannoc_Skill3 ||
                          // and the custom God's
                          member == EffectEnum::CustomGod_Skill3;
    collider->radius = standing ? kStandingBlastRadius : kProjectileRadius;
    collider->isTrigger = true;
    root.AddComponent<engine::AudioSource>();
    root.AddComponent<engine::ParticleSystem>();
    auto* projectile = root.AddComponent<SkillShoot>();
    projectile->stringGetEffect = ImpactOf(member);
    projectile->timeLock = 1.2f;
    if (standing || onTarget) root.AddComponent<DisableWithTime>()->time = kStandingBlastSeconds;
    // Roster 29's flashes on the target at each hit and shows nothing at its push.
    projectile->isKeshin29 = member == EffectEnum::Keshin29_Skill3;
}

void BuildBeam(engine::GameObject& root, EffectEnum member) {
    Body(root);
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = {0, 1};
    root.AddComponent<engine::AudioSource>();
    // The ray is drawn by the beam's own object: a child would make every showing and
    // putting away of the copy walk a list of children.
    root.AddComponent<engine::ParticleSystem>();
    auto* beam = root.AddComponent<SkillOrvane>();
    // Beams without a hit effect of their own share the one every fight pools.
    const std::string own = ImpactOf(member);
    beam->stringEffectHit = own.empty() ? NameOf(EffectEnum::HitSkillOrvaneForAll) : own;
    beam->lenghtSkill = kBeamLength;
    beam->parRender = root.AddComponent<engine::ParticleSystemRenderer>();
    beam->boxCollider2D = box;
    root.AddComponent<CollisionSkillOrvane>();
}

void BuildParticle(engine::GameObject& root) {
    auto* sparks = root.AddComponent<engine::ParticleSystem>();
    sparks->main.looping = false;
    sparks->main.playOnAwake = false;
    sparks->main.duration = kBurstSeconds;
    sparks->main.startLifetime = kBurstSeconds;
    sparks->main.startSpeed = kBurstSpeed;
    sparks->emission.rateOverTime = 0;
    sparks->emission.bursts = {{0.0f, kBurstSparks}};
    sparks->shape.angle = kBurstSpread;
    sparks->collision.enabled = true;
    sparks->collision.radius = kSparkRadius;
    sparks->collision.lifetimeLoss = 1;
    root.AddComponent<SkillParticle>();
    root.AddComponent<DisableWithTime>()->time = kBurstSeconds;
}

}  // namespace

bool ProjectileTemplates::KindOf(EffectEnum member, Kind& kind) {
    const auto found = Kinds().find(member);
    if (found == Kinds().end()) return false;
    kind = found->second;
    return true;
}

void ProjectileTemplates::Build(engine::GameObject& root, EffectEnum member, Kind kind) {
    root.tag = NameOf(member);
    switch (kind) {
        case Kind::Shot:
            BuildShot(root);
            break;
        case Kind::SkillProjectile:
            BuildSkillProjectile(root, member);
            break;
        case Kind::Beam:
            BuildBeam(root, member);
            break;
        case Kind::Particle:
            BuildParticle(root);
            break;
    }
}

void ProjectileTemplates::RegisterAll() {
    for (const auto& [member, kind] : Kinds()) {
        engine::Assets::RegisterTemplate(
            EffectTemplates::Key(member),
            [member = member, kind = kind](engine::GameObject& root) { Build(root, member, kind); }, false);
    }
}
