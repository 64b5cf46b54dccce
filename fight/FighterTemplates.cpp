/*
 * Registers a builder under a name for each fighter, and assembles the fighter's objects when that
 * builder runs. RegisterAll walks the roster ids, the custom ids and the creep table; the
 * registered builders call Build for an id with a kit, or BuildCreep for a campaign id without
 * one. Both use BuildBody for the shared parts, then add the fighter's class and bind its side, id
 * and arrow. FightLayers::Setup has to run before a fighter is built, because the body looks up
 * its layer numbers by name.
 */
#include "fight/FighterTemplates.h"

#include "core/ObjectPooling.h"
#include "core/hub/HubAsset.h"
#include "core/records/CreepData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonGhost.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "fight/AtkBoxPlayer.h"
#include "fight/CreepNPC.h"
#include "fight/FightLayers.h"
#include "fight/behaviours/npc/RegisterNpcBehaviours.h"
#include "roster/kit/KitRegistry.h"

namespace {

// The layer is copied at this moment, so a parent needs its final layer before its children are
// made.
engine::GameObject* Child(engine::GameObject& parent, const std::string& name, bool active = true) {
    engine::GameObject* child = engine::GameObject::Create(name, parent.transform);
    child->layer = parent.layer;
    child->SetActive(active);
    return child;
}

engine::ParticleSystem* Particle(engine::GameObject& parent, const std::string& name) {
    auto* particle = Child(parent, name)->AddComponent<engine::ParticleSystem>();
    // Keeps the effect from starting by itself when the fighter is activated.
    particle->main.playOnAwake = false;
    return particle;
}

// An id without a kit gets no template: making it would be refused anyway (Build).
void RegisterPair(int id) {
    if (!KitRegistry::Find(id)) {
        engine::Log::Error("Fighter templates: fighter " + std::to_string(id) + " has no kit; no template for it");
        return;
    }
    const std::string suffix = std::to_string(id);
    // The builder can outlive this call, so it holds the id by value.
    engine::Assets::RegisterTemplate(
        "Player/" + suffix, [id](engine::GameObject& root) { FighterTemplates::Build(root, true, id); }, false);
    engine::Assets::RegisterTemplate(
        "Npc/" + suffix, [id](engine::GameObject& root) { FighterTemplates::Build(root, false, id); }, false);
}

// Every campaign enemy of the creep table gets its opponent template: an elite with its kit,
// a creep with the creep class.
void RegisterCampaignEnemies() {
    const CreepData table = HubAsset::Load<CreepData>(FighterTemplates::kCreepTable);
    if (table.listCreep.empty()) engine::Log::Error("Fighter templates: the creep table lists no campaign enemy");
    for (const CreepInfor& creep : table.listCreep) {
        const int id = static_cast<int>(creep.creepEnum);
        // Ids below 199 are left to RegisterPair. Without this check a table entry of 92 would
        // register "Npc/92" a second time.
        if (id < FighterTemplates::kFirstCampaignId) {
            engine::Log::Error("Fighter templates: creep table entry " + std::to_string(id) +
                               " is no campaign id; no template for it");
            continue;
        }
        engine::Assets::RegisterTemplate(
            "Npc/" + std::to_string(id),
            [id](engine::GameObject& root) {
                // The kit is looked up when the builder runs, not at registration, so the
                // registry's content at that time decides between elite and creep.
                if (const KitEntry* elite = KitRegistry::Find(id)) {
                    FighterTemplates::Build(root, false, id, *elite);
                } else {
                    FighterTemplates::BuildCreep(root, id);
                }
            },
            false);
    }
}

// The body, the parts in the order the fighter base finds them, the attack box and the
// marker; returns the marker.
engine::GameObject* BuildBody(engine::GameObject& root, bool isPlayer, int id) {
    root.name = (isPlayer ? "Player" : "Npc") + std::to_string(id);
    root.tag = isPlayer ? ObjTag::Player : ObjTag::Enemy;
    // Set before the first child is made, since Child copies it; only the attack box gets another
    // layer further down.
    root.layer = FightLayers::Layer(isPlayer ? FightLayers::Player : FightLayers::Enemy);

    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::RigidbodyType2D::Kinematic;
    auto* capsule = root.AddComponent<engine::CapsuleCollider2D>();
    capsule->size = {0.3f, 1.7f};
    capsule->isTrigger = true;
    root.AddComponent<engine::BoxCollider2D>()->size = {0.3f, 1.7f};
    root.AddComponent<engine::AudioSource>();
    root.AddComponent<engine::Animator>()->SetController(isPlayer ? FighterTemplates::kController
                                                                  : FighterTemplates::kNpcController);

    engine::GameObject* skeleton = Child(root, "Skeleton");
    skeleton->AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(FighterTemplates::kSkeleton);
    skeleton->AddComponent<engine::SkeletonGhost>();
    // Only the inner part starts hidden; its holder stays active.
    Child(*Child(root, "TuLuc"), "ParTuLuc", false);
    Child(*Child(root, "TuLucAnotherSkill"), "ParTuLucAnotherSkill", false);
    Child(root, "TranformMode", false);
    Child(root, "ShootPoint")->transform->SetLocalPosition({0.6f, 0.2f, 0});
    Particle(root, "LandingGround");
    Particle(root, "Defense");
    Particle(root, "Awakening");
    Child(root, "PowerUp", false)
        ->AddComponent<engine::SkeletonAnimation>()
        ->SetSkeletonData(FighterTemplates::kPowerUpSkeleton);
    Particle(root, "Dash");
    engine::GameObject* arrow = Child(root, "Arrow", false);
    engine::GameObject* box = Child(root, "AtkBoxPlayer", false);
    box->layer = FightLayers::Layer(isPlayer ? FightLayers::AttBoxPlayer : FightLayers::AttBoxEnemy);
    auto* boxCollider = box->AddComponent<engine::BoxCollider2D>();
    boxCollider->size = {1.2f, 1.4f};
    // With width 1.2 and offset 0.6 the box reaches from x 0 to 1.2 in the fighter's own space, so
    // it covers the front and nothing behind the centre.
    boxCollider->offset = {0.6f, 0};
    boxCollider->isTrigger = true;
    box->AddComponent<AtkBoxPlayer>();
    return arrow;
}

// The root is still inactive while a template is built, so these fields are in place before the
// fighter wakes.
void Bind(BaseController* fighter, bool isPlayer, int id, engine::GameObject* arrow) {
    fighter->isPlayer = isPlayer;
    fighter->CharacterID = static_cast<CharacterID>(id);
    fighter->arrow = arrow;
}

template <class Kit>
Kit* AddKit(engine::GameObject& root, bool isPlayer, int id, engine::GameObject* arrow) {
    Kit* fighter = root.AddComponent<Kit>();
    Bind(fighter, isPlayer, id, arrow);
    return fighter;
}

}  // namespace

void FighterTemplates::RegisterAll() {
    RegisterNpcBehaviours();
    // Both ranges include their last id: 2 to 92, then 189 to 198. An id without a kit is logged
    // and passed over, so the others still register.
    for (int id = kFirstRosterId; id <= kLastRosterId; ++id) RegisterPair(id);
    for (int id = kFirstCustomId; id <= kLastCustomId; ++id) RegisterPair(id);
    RegisterCampaignEnemies();
}

void FighterTemplates::Build(engine::GameObject& root, bool isPlayer, int id) {
    const KitEntry* kit = KitRegistry::Find(id);
    // Checked before BuildBody runs, so a refusal adds no parts to the root.
    if (!kit) {
        engine::Log::Error("Fighter templates: fighter " + std::to_string(id) + " has no kit; it is not built");
        return;
    }
    Build(root, isPlayer, id, *kit);
}

void FighterTemplates::Build(engine::GameObject& root, bool isPlayer, int id, const KitEntry& kit) {
    engine::GameObject* arrow = BuildBody(root, isPlayer, id);
    // The kit's add function creates the fighter component and returns it. The body comes first,
    // so the parts are already there when the component is added.
    Bind(kit.add(root, isPlayer, kit.settings), isPlayer, id, arrow);
    const std::string& controller = isPlayer ? kController : kNpcController;
    // BuildBody has already given the Animator the side's common controller; that one stays when
    // the kit yields none.
    if (auto clips = KitTemplate::Controller(controller, kit.definition())) {
        root.GetComponent<engine::Animator>()->SetController(std::move(clips));
    }
}

void FighterTemplates::BuildCreep(engine::GameObject& root, int id) {
    // The body is an argument of AddKit, so it is complete before the creep component is added. A
    // creep is built for the opponent's side only and keeps the common controller.
    AddKit<CreepNPC>(root, false, id, BuildBody(root, false, id));
}
