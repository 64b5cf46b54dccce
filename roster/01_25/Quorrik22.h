#pragma once

#include <tuple>

#include "engine/core/GameObject.h"
#include "roster/kit/KitFighter.h"
#include "roster/kit/KitPatterns.h"

// Kit 22 (ids 31 and 32): the ultimate two shots from two emitters of its own, one of them
// pushing; the other skill a shot.
const KitDefinition& Quorrik22Kit();

// The ultimate's two shots, from trnSkill2_1 (pushing) and trnSkill2_2, and where the
// template places the two emitters.
struct Quorrik22Shots {
    ProjectileDef pushing;
    ProjectileDef plain;
    engine::Vector3 pushingAt;
    engine::Vector3 plainAt;
};
const Quorrik22Shots& Quorrik22Ultimate();

template <class Base>
class Quorrik22 : public KitFighter<Base> {
public:
    Quorrik22() : KitFighter<Base>(Quorrik22Kit()) {}

    engine::Transform* trnSkill2_1 = nullptr;
    engine::Transform* trnSkill2_2 = nullptr;

    // Its own step: each shot takes its own pooled copy, placed at and aimed from its emitter.
    void Skill2() override {
        const Quorrik22Shots& shots = Quorrik22Ultimate();
        if (trnSkill2_1) KitPatterns::ProjectileFrom(*this, *this, shots.pushing, *trnSkill2_1);
        if (trnSkill2_2) KitPatterns::ProjectileFrom(*this, *this, shots.plain, *trnSkill2_2);
    }

    // The two emitters, children of the fighter's root.
    void AddOwnParts(engine::GameObject& root) {
        const Quorrik22Shots& shots = Quorrik22Ultimate();
        trnSkill2_1 = engine::GameObject::Create("trnSkill2_1", root.transform)->transform;
        trnSkill2_1->SetLocalPosition(shots.pushingAt);
        trnSkill2_2 = engine::GameObject::Create("trnSkill2_2", root.transform)->transform;
        trnSkill2_2->SetLocalPosition(shots.plainAt);
    }
};

class Player22Quorrik : public Quorrik22<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc22Quorrik : public Quorrik22<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
