#include "roster/kit/KitState.h"

#include "engine/core/Layers.h"
#include "engine/json/EnumNames.h"
#include "fight/FightLayers.h"
#include "fight/PlayerState.h"

KitState::KitState(const KitDefinition& definition, bool playerSide)
    : definition_(&definition), playerSide_(playerSide) {
    side_.targetTag = playerSide ? &ObjTag::Enemy : &ObjTag::Player;
    side_.particleMask =
        engine::LayerMask::GetMask({playerSide ? FightLayers::Enemy : FightLayers::Player, FightLayers::Shoot});
}

const std::string& KitState::KeyOf(const EffectKey& key) const {
    if (key.choice == EffectChoice::None) return key.key;
    return effectKeys_[ChoiceIndex(key.choice)];
}

void KitState::NameChoices() {
    for (size_t i = 0; i < effects_.size(); ++i) {
        effectKeys_[i] = std::string(engine::EnumNames<EffectEnum>::Name(effects_[i]));
    }
}
