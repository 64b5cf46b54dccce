#pragma once

#include <string>
#include <vector>

#include "fight/EffectEnum.h"
#include "roster/kit/KitDefinition.h"
#include "roster/kit/KitState.h"
#include "roster/kit/KitTemplate.h"

class BaseController;

namespace engine {
class GameObject;
}

// The template settings a roster id gives its kit class: the effect choices and the sounds.
struct KitSettings {
    EffectEnum skill2FX = EffectEnum::HitAtkFx;
    EffectEnum skill3FX = EffectEnum::HitAtkFx;
    std::string audioSkill2;
    std::string audioSkill3;
};

// One roster id's kit: its definition, the builder of its class on either side, and the
// template settings of the id.
struct KitEntry {
    const KitDefinition& (*definition)() = nullptr;
    BaseController* (*add)(engine::GameObject& root, bool isPlayer, const KitSettings& settings) = nullptr;
    KitSettings settings;
};

// Which fighter ids (and forms) have a kit, and what each kit names; the fighter templates
// ask it. An id without an entry has no fighter: its templates are refused.
class KitRegistry {
public:
    static const KitEntry* Find(int id);
    // Every pool key the kit of the id names, its template's choices included; empty for
    // an id without a kit.
    static std::vector<std::string> EffectKeys(int id);
    static std::vector<int> Ids();
};

// The builder of a kit's class pair: the side's class on the root, with the id's settings
// and the kit's parts.
template <class PlayerKit, class NpcKit>
BaseController* AddKitClass(engine::GameObject& root, bool isPlayer, const KitSettings& settings) {
    auto add = [&]<class Kit>(Kit* kit) -> BaseController* {
        kit->Effect(EffectChoice::Skill2FX) = settings.skill2FX;
        kit->Effect(EffectChoice::Skill3FX) = settings.skill3FX;
        kit->Sound(KitSound::Skill2) = settings.audioSkill2;
        kit->Sound(KitSound::Skill3) = settings.audioSkill3;
        KitTemplate::AddParts(root, *kit);
        return kit;
    };
    if (isPlayer) return add(root.AddComponent<PlayerKit>());
    return add(root.AddComponent<NpcKit>());
}
