#pragma once

#include <array>
#include <tuple>

#include "roster/elites/Elite.h"
#include "roster/kit/KitOwnEmitters.h"

// The elite of campaign 6 (ids 281, 284, 289, 292): the ultimate two shots of one key, each
// half the ultimate damage, from its two emitters parSkill2_1 and parSkill2_2, which its
// charge shows; the first does not push and puts its emitter away, the second pushes and
// puts away the ultimate's particle, its own emitter left shown until the next charge, the
// fall or the win.
const KitDefinition& EliteCam6Kit();

// The ultimate's two shots, from parSkill2_1 and parSkill2_2, in their order.
const std::array<OwnEmitterLaunch, 2>& EliteCam6Ultimate();

class EliteCam6 : public Elite {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
    EliteCam6() : Elite(EliteCam6Kit()) {}

    engine::GameObject* parSkill2_1 = nullptr;
    engine::GameObject* parSkill2_2 = nullptr;

    void EnterInitUltimate() override;
    void EnterPrepareDead() override;
    void EnterWin() override;
    void Skill2_1();
    void Skill2_2();

    // The two emitters, hidden until a charge shows them.
    void AddOwnParts(engine::GameObject& root);

private:
    void HideEmitters();
};
