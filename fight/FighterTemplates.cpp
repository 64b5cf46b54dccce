#include "fight/FighterTemplates.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGhost.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fight/AtkBoxPlayer.h"
#include "fight/FightLayers.h"
#include "fight/NpcStandInKit.h"
#include "fight/PlayerStandInKit.h"
#include "fight/behaviours/npc/RegisterNpcBehaviours.h"

namespace {

const std::string kNpcController = "anim/NpcFighter";

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, bool active = true) {
    engine::GameObject* child = engine::GameObject::Create(name, parent.transform);
    child->layer = parent.layer;
    child->SetActive(active);
    return child;
}

engine::ParticleSystem* Particle(engine::GameObject& parent, const std::string& name) {
    auto* particle = Child(parent, name)->AddComponent<engine::ParticleSystem>();
    particle->main.playOnAwake = false;
    return particle;
}

}  // namespace

void FighterTemplates::RegisterAll() {
    RegisterNpcBehaviours();
    for (int id = kFirstRosterId; id <= kLastRosterId; ++id) {
        const std::string suffix = std::to_string(id);
        engine::Assets::RegisterTemplate(
            "Player/" + suffix, [id](engine::GameObject& root) { Build(root, true, id); }, false);
        engine::Assets::RegisterTemplate(
            "Npc/" + suffix, [id](engine::GameObject& root) { Build(root, false, id); }, false);
    }
}

void FighterTemplates::Build(engine::GameObject& root, bool isPlayer, int id) {
    root.name = (isPlayer ? "Player" : "Npc") + std::to_string(id);
    root.tag = isPlayer ? ObjTag::Player : ObjTag::Enemy;
    root.layer = FightLayers::Layer(isPlayer ? FightLayers::Player : FightLayers::Enemy);

    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    auto* capsule = root.AddComponent<engine::CapsuleCollider2D>();
    capsule->size = {0.3f, 1.7f};
    capsule->isTrigger = true;
    root.AddComponent<engine::BoxCollider2D>()->size = {0.3f, 1.7f};
    root.AddComponent<engine::AudioSource>();
    root.AddComponent<engine::Animator>()->SetController(isPlayer ? kController : kNpcController);

    engine::GameObject* skeleton = Child(root, "Skeleton");
    skeleton->AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(kSkeleton);
    skeleton->AddComponent<engine::SkeletonGhost>();
    Child(*Child(root, "TuLuc"), "ParTuLuc", false);
    Child(*Child(root, "TuLucAnotherSkill"), "ParTuLucAnotherSkill", false);
    Child(root, "TranformMode", false);
    Child(root, "ShootPoint")->transform->SetLocalPosition({0.6f, 0.2f, 0});
    Particle(root, "LandingGround");
    Particle(root, "Defense");
    Particle(root, "Awakening");
    Child(root, "PowerUp", false)->AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(kPowerUpSkeleton);
    Particle(root, "Dash");
    engine::GameObject* arrow = Child(root, "Arrow", false);
    engine::GameObject* box = Child(root, "AtkBoxPlayer", false);
    box->layer = FightLayers::Layer(isPlayer ? FightLayers::AttBoxPlayer : FightLayers::AttBoxEnemy);
    auto* boxCollider = box->AddComponent<engine::BoxCollider2D>();
    boxCollider->size = {1.2f, 1.4f};
    boxCollider->offset = {0.6f, 0};
    boxCollider->isTrigger = true;
    box->AddComponent<AtkBoxPlayer>();

    BaseController* fighter = isPlayer ? static_cast<BaseController*>(root.AddComponent<PlayerStandInKit>())
                                       : static_cast<BaseController*>(root.AddComponent<NpcStandInKit>());
    fighter->isPlayer = isPlayer;
    fighter->CharacterID = static_cast<CharacterID>(id);
    fighter->arrow = arrow;
}
