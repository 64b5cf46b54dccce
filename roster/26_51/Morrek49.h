#pragma once

#include <tuple>

#include "engine/core/GameObject.h"
#include "roster/kit/KitFighter.h"

// Kit 49 (ids 67 and 68): the ultimate a shot from its charge particle; the other skill two
// hits that land wherever the opponent stands, each spending one of two charge objects of
// its own that the other skill's charge shows (objTuLuc1, objTuLuc2). A knock-out or a win
// puts both away; nothing else does, so a release cut short leaves them shown.
const KitDefinition& Morrek49Kit();

template <class Base>
class Morrek49 : public KitFighter<Base> {
public:
    Morrek49() : KitFighter<Base>(Morrek49Kit()) {}

    engine::GameObject* objTuLuc1 = nullptr;
    engine::GameObject* objTuLuc2 = nullptr;

    // The charge cinematic with both charge objects shown right after the base hook.
    void EnterInitOtherSkill() override;
    void EnterPrepareDead() override;
    void EnterWin() override;
    // The first hit stops the opponent's slide and spends objTuLuc1; the second spends objTuLuc2.
    void Skill3_1();
    void Skill3_2();

    // The two charge objects, put away children of the fighter's root.
    void AddOwnParts(engine::GameObject& root);

private:
    void PutAwayChargeObjects();
};

class Player49Morrek : public Morrek49<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

class Npc49Morrek : public Morrek49<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<>;
};

extern template class Morrek49<PlayerController>;
extern template class Morrek49<NPCController>;
