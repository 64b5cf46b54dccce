#pragma once

#include <tuple>

#include "engine/core/GameObject.h"
#include "roster/kit/KitFighter.h"
#include "roster/kit/KitPatterns.h"

// Kit 50 (id 69): the ultimate a skill object that stands on the opponent's position cached
// at the event and does not follow it; the other skill a shot from its charge particle.
const KitDefinition& Tessaly50Kit();

// The ultimate's standing object, launched from the point the kit moves onto the opponent.
const ProjectileDef& Tessaly50Ultimate();

template <class Base>
class Tessaly50 : public KitFighter<Base> {
public:
    Tessaly50() : KitFighter<Base>(Tessaly50Kit()) {}

    // Its own step: the launch point moved onto savePosTarget, the object placed there.
    void Skill2() override {
        if (!trnOnTarget_) return;
        trnOnTarget_->SetPosition(this->savePosTarget);
        KitPatterns::ProjectileFrom(*this, *this, Tessaly50Ultimate(), *trnOnTarget_);
    }

    // The launch point, a child of the fighter's root.
    void AddOwnParts(engine::GameObject& root) {
        trnOnTarget_ = engine::GameObject::Create("TrnOnTarget", root.transform)->transform;
    }

private:
    engine::Transform* trnOnTarget_ = nullptr;
};

class Player50Tessaly : public Tessaly50<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc50Tessaly : public Tessaly50<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
