/*
 * Keeps one table of physics layer numbers and names, and from it names the engine's layers and
 * fills the collision matrix. Setup has to run before layers are looked up, since Layer asks the
 * engine for a number by name. The two skill-layer functions turn a target's tag into the
 * attacker's or the target's own skill layer.
 */
#include "fight/FightLayers.h"

#include <utility>
#include <vector>

#include "engine/core/Layers.h"
#include "engine/physics/Physics2D.h"

namespace {

const std::vector<std::pair<int, const std::string*>>& Table() {
    static const std::vector<std::pair<int, const std::string*>> table = {
        {8, &FightLayers::Player},       {9, &FightLayers::Enemy},  {10, &FightLayers::AttBoxPlayer},
        {11, &FightLayers::AttBoxEnemy}, {12, &FightLayers::Shoot}, {13, &FightLayers::SkillPlayer},
        {14, &FightLayers::SkillEnemy},
    };
    return table;
}

}  // namespace

int FightLayers::Layer(const std::string& name) { return engine::LayerMask::NameToLayer(name); }

void FightLayers::Setup() {
    for (const auto& [index, layerName] : Table()) engine::LayerMask::SetLayerName(index, *layerName);
    // Each pair, a layer with itself included, is first set to ignore, so among these layers only
    // the pairs listed below collide.
    for (const auto& [a, nameA] : Table()) {
        for (const auto& [b, nameB] : Table()) engine::Physics2D::IgnoreLayerCollision(a, b, true);
    }
    const std::pair<const std::string*, const std::string*> meets[] = {
        {&AttBoxPlayer, &Enemy},
        {&AttBoxEnemy, &Player},
        {&Shoot, &Player},
        {&Shoot, &Enemy},
        {&SkillPlayer, &Enemy},
        {&SkillEnemy, &Player},
        // Attacks meet each other too: shots strike shots, and skills of the two sides clash.
        {&Shoot, &Shoot},
        {&SkillPlayer, &SkillEnemy},
        {&Shoot, &SkillPlayer},
        {&Shoot, &SkillEnemy},
    };
    // Layer finds these numbers by the names the first loop set.
    for (const auto& [a, b] : meets) engine::Physics2D::IgnoreLayerCollision(Layer(*a), Layer(*b), false);
}

const std::string& FightLayers::OwnSkillLayer(const std::string& targetTag) {
    return targetTag == "Enemy" ? SkillPlayer : SkillEnemy;
}

const std::string& FightLayers::TargetSkillLayer(const std::string& targetTag) {
    return targetTag == "Enemy" ? SkillEnemy : SkillPlayer;
}
