/*
 * Maps each match kind to the hub field that holds its player pick. The scene switch calls Read
 * first, resolves a random or custom placeholder, and stores the outcome with WriteBack.
 * CustomHeroId turns the custom placeholder into a real fighter id, and IsOwned is the ownership
 * test shared with the random draws.
 */
#include "flow/loading/PickSlot.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"

namespace {

constexpr int kCustomClasses = 5;
constexpr int kFirstCustomForm = 190;

}  // namespace

int PickSlot::Read(ObjectPooling& hub, FightMode mode) {
    switch (mode) {
        case FightMode::StoryMode: {
            const int pick = static_cast<int>(hub.storyData.characterSelect);
            // Only story checks ownership here; a pick that is not owned becomes a random one.
            // Other modes return their stored value unchanged.
            return IsOwned(hub, pick) ? pick : kRandom;
        }
        case FightMode::VersusMode:
        case FightMode::FakeAIReal:
            return hub.idPlayerChoose;
        case FightMode::Tourament:
            return static_cast<int>(hub.touramentData.characterSelect);
        case FightMode::Training:
        case FightMode::Tutorial:
            return static_cast<int>(hub.UserEmpty.characterSelect);
        case FightMode::BossHun:
            return static_cast<int>(hub.UserEmpty.characterIdBossHun);
        case FightMode::Survival:
            return static_cast<int>(hub.UserEmpty.characterIdSurvival);
        case FightMode::None:
            return kNoModeFighter;
    }
    // Reached only by a value outside the listed kinds, such as a bad cast. The switch has no
    // default, so compilers can warn when a new kind is not handled.
    engine::Log::Error("Scene switch: unknown match kind " + std::to_string(static_cast<int>(mode)) +
                       "; the fight takes fighter " + std::to_string(kNoModeFighter));
    return kNoModeFighter;
}

void PickSlot::WriteBack(ObjectPooling& hub, FightMode mode, int id) {
    const auto fighter = static_cast<CharacterID>(id);
    switch (mode) {
        case FightMode::StoryMode:
            hub.storyData.characterSelect = fighter;
            break;
        case FightMode::Tourament:
            hub.touramentData.characterSelect = fighter;
            break;
        case FightMode::Training:
        case FightMode::Tutorial:
            hub.UserEmpty.characterSelect = fighter;
            break;
        case FightMode::BossHun:
            hub.UserEmpty.characterIdBossHun = fighter;
            break;
        case FightMode::Survival:
            hub.UserEmpty.characterIdSurvival = fighter;
            break;
        // Versus and PVP read their pick from idPlayerChoose, which the scene switch sets itself,
        // so there is no separate slot to update.
        case FightMode::VersusMode:
        case FightMode::FakeAIReal:
        case FightMode::None:
            break;
    }
}

int PickSlot::CustomHeroId(ObjectPooling& hub) {
    if (hub.storyData.maxIndexOpen < kCustomFromLevel) return kCustomStandIn;
    int customClass = hub.UserEmpty.indexClass;
    if (customClass < 0 || customClass >= kCustomClasses) {
        engine::Log::Error("Custom hero class " + std::to_string(customClass) + " does not exist; class 0 fights");
        customClass = 0;
    }
    // Each class takes two ids, so class 0 gives 190, class 3 gives 196 and class 4 gives 198.
    // GeneratedLookLoad halves the offset to get back to the class, so both must keep the same
    // step.
    return kFirstCustomForm + 2 * customClass;
}

bool PickSlot::IsOwned(ObjectPooling& hub, int id) {
    const ElementDataCharacter* record = hub.GetDataCollectElementById(id);
    // An id without a record counts as not owned, so callers may pass unchecked ids.
    return record && record->unlockType == UnlockType::None;
}
