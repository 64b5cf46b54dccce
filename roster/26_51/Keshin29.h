#pragma once

#include <array>
#include <tuple>

#include "engine/core/GameObject.h"
#include "roster/kit/KitFighter.h"
#include "roster/kit/KitOwnEmitters.h"

// Kit 29 (id 40): the ultimate a beam; the other skill two shots of one key, each on its
// own pooled copy from an emitter of the kit's own, the first not pushing and the second
// pushing.
const KitDefinition& Keshin29Kit();

// The other skill's two shots, from trnTuluc1 and trnTuluc2, in their order.
const std::array<OwnEmitterLaunch, 2>& Keshin29OtherSkill();

template <class Base>
class Keshin29 : public KitFighter<Base> {
public:
    Keshin29() : KitFighter<Base>(Keshin29Kit()) {}

    engine::Transform* trnTuluc1 = nullptr;
    engine::Transform* trnTuluc2 = nullptr;

    void Skill3() override {
        const auto& shots = Keshin29OtherSkill();
        KitOwnEmitters::Fire(*this, *this, shots[0], trnTuluc1);
        KitOwnEmitters::Fire(*this, *this, shots[1], trnTuluc2);
    }

    void AddOwnParts(engine::GameObject& root) {
        const auto& shots = Keshin29OtherSkill();
        trnTuluc1 = KitOwnEmitters::Add(root, shots[0]);
        trnTuluc2 = KitOwnEmitters::Add(root, shots[1]);
    }
};

class Player29Keshin : public Keshin29<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc29Keshin : public Keshin29<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};
