#pragma once

#include <tuple>

#include "engine/core/GameObject.h"
#include "roster/custom/CustomHeroFighter.h"
#include "roster/kit/KitHitTrigger.h"

// The custom class Warriors (ids 189 and 190), dressed in the custom hero's look when it wakes:
// the ultimate a beam; the other skill a teleport strike that freezes the opponent, landing 1
// short of it, two hits of a quarter of the other-skill damage, plain and pushing, that land
// once the other skill's box has met the opponent, and a shot of another quarter. Two charge
// objects of its own go with the other skill: the first lit from the start of its charge to its
// exit, the second lit by the charge clip in place of the other skill's charge particle and
// kept until the next charge, the fall or the win.
const KitDefinition& CustomWarriorsKit();

class PlayerCustomWarrios;
class NpcCustomWarriors;

class CustomWarriorsSkill3 : public HitTriggerOf<PlayerCustomWarrios, RangeSlot::Skill3> {};
class NCustomWarriorsSkill3 : public HitTriggerOf<NpcCustomWarriors, RangeSlot::Skill3> {};

template <class Base>
class CustomWarriors : public CustomHeroFighter<Base> {
public:
    CustomWarriors() : CustomHeroFighter<Base>(CustomWarriorsKit()) {}

    engine::GameObject* objTuLucSkill3_1 = nullptr;
    engine::GameObject* objTuLucSkill3_2 = nullptr;
    bool& isInRangeSkill3 = this->RangeFlag(RangeSlot::Skill3);
    engine::GameObject*& objBoxSkill3 = this->HitBox(RangeSlot::Skill3);

    void EnterPrepareDead() override;
    void EnterWin() override;
    // The charge cinematic with the first charge object lit and the second put away.
    void EnterInitOtherSkill() override;
    // The charge exit with the first charge object put away.
    void ExitInitOtherSkill() override;
    // The charge clip's event lights the second charge object, and nothing else.
    void Skill3Tuluc() override;

    // The two charge objects, put away children of the fighter's root.
    void AddOwnParts(engine::GameObject& root);
};

class PlayerCustomWarrios : public CustomWarriors<PlayerController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<CustomWarriorsSkill3>;
};

class NpcCustomWarriors : public CustomWarriors<NPCController> {
    ENGINE_METHODS();

public:
    using Triggers = std::tuple<NCustomWarriorsSkill3>;
};

extern template class CustomWarriors<PlayerController>;
extern template class CustomWarriors<NPCController>;
