#pragma once

#include <array>
#include <string>

#include "engine/fx/MultiTargetCamera.h"
#include "fight/EffectEnum.h"
#include "fight/KeptFind.h"
#include "fight/SkillTally.h"
#include "roster/kit/KitDefinition.h"

namespace engine {
class GameObject;
}

// What a kit fighter holds beside the fighter base: its definition, its side, the range
// flags and hit boxes, the template's effect choices and sounds, and what its skills
// started that their state's end must undo. The named kit classes show the slots under
// the names their kit gives them (isInRangeSkill3, objBoxSkil3, skill2FX, ...).
class KitState {
public:
    // The side's values: the tag its shots and beams aim at, the layers its bursts meet.
    struct Side {
        const std::string* targetTag = nullptr;
        int particleMask = 0;
    };

    KitState(const KitDefinition& definition, bool playerSide);

    const KitDefinition& definition() const { return *definition_; }
    bool playerSide() const { return playerSide_; }
    const Side& side() const { return side_; }

    bool& RangeFlag(RangeSlot slot) { return rangeFlags_[static_cast<int>(slot)]; }
    engine::GameObject*& HitBox(RangeSlot slot) { return hitBoxes_[static_cast<int>(slot)]; }
    EffectEnum& Effect(EffectChoice choice) { return effects_[ChoiceIndex(choice)]; }
    std::string& Sound(KitSound sound) { return sounds_[sound == KitSound::Skill2 ? 0 : 1]; }

    // The pool key of a step: its own, or the template's choice (named when the fighter
    // wakes, and again should a choice change later).
    const std::string& KeyOf(const EffectKey& key) const;
    // Names the chosen effects and makes the template's sound clips, so that a step reads
    // them without building a text or a clip.
    void PrepareTemplateValues();

    // The number of the running use of a skill, for the hits that land.
    int use(SkillKind kind) const { return uses_[static_cast<int>(kind)]; }
    void SetUse(SkillKind kind, int use) { uses_[static_cast<int>(kind)] = use; }

    // A teleport hid the aura and the arrow; the step that shows them again clears it.
    bool markersHidden = false;
    // A teleport froze the opponent during the running skill.
    bool opponentFrozenByTeleport = false;
    KeptFind<engine::MultiTargetCamera> cameraRig;

private:
    static int ChoiceIndex(EffectChoice choice) { return choice == EffectChoice::Skill3FX ? 1 : 0; }

    const KitDefinition* definition_;
    bool playerSide_;
    Side side_;
    std::array<bool, kRangeSlots> rangeFlags_{};
    std::array<engine::GameObject*, kRangeSlots> hitBoxes_{};
    std::array<EffectEnum, 2> effects_{EffectEnum::HitAtkFx, EffectEnum::HitAtkFx};
    mutable std::array<std::string, 2> effectKeys_;
    mutable std::array<EffectEnum, 2> namedFor_{};
    mutable std::array<bool, 2> named_{};
    std::array<std::string, 2> sounds_;
    std::array<int, 3> uses_{};
};
