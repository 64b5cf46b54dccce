/*
 * Works out a kit fighter's side values once at construction, and turns its effect choices into
 * pool keys that are cached until a choice changes.
 */
#include "roster/kit/KitState.h"

#include "engine/audio/AudioClip.h"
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
    const int i = ChoiceIndex(key.choice);
    // namedFor_ starts at a value that may equal a real choice, so named_ tells an unfilled slot
    // from a match.
    if (!named_[i] || namedFor_[i] != effects_[i]) {
        effectKeys_[i] = std::string(engine::EnumNames<EffectEnum>::Name(effects_[i]));
        namedFor_[i] = effects_[i];
        named_[i] = true;
    }
    return effectKeys_[i];
}

void KitState::PrepareTemplateValues() {
    // The returned keys are dropped; the calls are made to fill the cache.
    KeyOf({.choice = EffectChoice::Skill2FX});
    KeyOf({.choice = EffectChoice::Skill3FX});
    for (const std::string& clip : sounds_) {
        if (!clip.empty()) engine::AudioClip::Get(clip);
    }
}
