/*
 * Answers lookups on a kit's data by linear search and gathers the pool keys it names. The lookups
 * return pointers into the kit's own vectors, so they hold only while those vectors stay
 * unchanged.
 */
#include "roster/kit/KitDefinition.h"

#include <algorithm>

#include "roster/kit/KitDefaults.h"

// The first entry wins if a name occurs twice; an unknown name gives null.
const KitEvent* KitDefinition::FindEvent(const std::string& eventName) const {
    for (const KitEvent& event : events) {
        if (event.name == eventName) return &event;
    }
    return nullptr;
}

const HitBoxDef* KitDefinition::FindBox(RangeSlot slot) const {
    for (const HitBoxDef& box : hitBoxes) {
        if (box.slot == slot) return &box;
    }
    return nullptr;
}

// Keys come in order of first sight, without empties or repeats. EliteCam2's kit yields the normal
// shot's key, its two hit effects, then the blink's.
std::vector<std::string> KitDefinition::FixedEffectKeys() const {
    std::vector<std::string> keys;
    auto add = [&keys](const std::string& key) {
        if (!key.empty() && std::find(keys.begin(), keys.end(), key) == keys.end()) keys.push_back(key);
    };
    auto addKey = [&add](const EffectKey& key) {
        if (key.choice == EffectChoice::None) add(key.key);
    };
    for (const KitEvent& event : events) {
        if (std::holds_alternative<NormalShotStep>(event.step)) add(KitDefaults::kShotKey);
        if (auto* hit = std::get_if<HitEventDef>(&event.step)) addKey(hit->effect);
        if (auto* projectile = std::get_if<ProjectileDef>(&event.step)) addKey(projectile->effect);
    }
    for (const std::string& key : ownStepKeys) add(key);
    for (const TeleportDef& teleport : teleports) {
        // One blink at either end of the teleport is enough to need the key.
        const bool blinks =
            std::find(teleport.start.begin(), teleport.start.end(), TeleStartStep::Blink) != teleport.start.end() ||
            std::find(teleport.stop.begin(), teleport.stop.end(), TeleStopStep::Blink) != teleport.stop.end();
        if (blinks) add(KitDefaults::kBlinkKey);
    }
    return keys;
}
