#pragma once

#include <array>
#include <tuple>

#include "engine/core/GameObject.h"
#include "roster/kit/KitFighter.h"
#include "roster/kit/KitOwnEmitters.h"

// Kit 22 (ids 31 and 32): the ultimate two shots from two emitters of its own, one of them
// pushing; the other skill a shot.
const KitDefinition& Quorrik22Kit();

// The ultimate's two shots, from trnSkill2_1 (pushing) and trnSkill2_2, in their order.
const std::array<OwnEmitterLaunch, 2>& Quorrik22Ultimate();

template <class Base>
class Quorrik22 : public KitFighter<Base> {
public:
    Quorrik22() : KitFighter<Base>(Quorrik22Kit()) {}

    engine::Transform* trnSkill2_1 = nullptr;
    engine::Transform* trnSkill2_2 = nullptr;

    void Skill2() override {
        const auto& shots = Quorrik22Ultimate();
        KitOwnEmitters::Fire(*this, *this, shots[0], trnSkill2_1);
        KitOwnEmitters::Fire(*this, *this, shots[1], trnSkill2_2);
    }

    void AddOwnParts(engine::GameObject& root) {
        const auto& shots = Quorrik22Ultimate();
        trnSkill2_1 = KitOwnEmitters::Add(root, shots[0]);
        trnSkill2_2 = KitOwnEmitters::Add(root, shots[1]);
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
