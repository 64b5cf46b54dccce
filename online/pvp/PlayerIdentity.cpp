/*
 * Turns country and avatar indexes into sprite names. Avatar lookups share one test: the index
 * lies within the hub's list and its entry is not empty. The fallback and the random draw both
 * start at index 1, so entry 0 is shown just when it is asked for by its index.
 */
#include "online/pvp/PlayerIdentity.h"

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace PlayerIdentity {

namespace {

bool IsPresent(const ObjectPooling& hub, int avatar) {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    return avatar >= 0 && static_cast<size_t>(avatar) < hub.sprCharacterUnlocks.size() &&
           !hub.sprCharacterUnlocks[static_cast<size_t>(avatar)].empty();
}

// Whether an avatar is present from index 1 on, where the random one is drawn.
bool HasAvatarFromOne(const ObjectPooling& hub) {
    for (size_t i = 1; i < hub.sprCharacterUnlocks.size(); ++i) {
        if (!hub.sprCharacterUnlocks[i].empty()) return true;
    }
    return false;
}

}  // namespace

std::string FlagSprite(int country) {
    if (country < 0 || country >= kCountryCount) {
        engine::Log::Error("Player identity: country " + std::to_string(country) + " is not in the list; no flag");
        return {};
    }
    return "Flag/" + std::to_string(country + 1);
}

std::string AvatarSprite(const ObjectPooling& hub, int avatar) {
    if (IsPresent(hub, avatar)) return hub.sprCharacterUnlocks[static_cast<size_t>(avatar)];
    engine::Log::Error("Player identity: avatar " + std::to_string(avatar) +
                       " is not in the list; a fallback is shown");
    for (size_t i = 1; i < hub.sprCharacterUnlocks.size(); ++i) {
        if (!hub.sprCharacterUnlocks[i].empty()) return hub.sprCharacterUnlocks[i];
    }
    return {};
}

std::string RandomAvatarSprite(const ObjectPooling& hub) {
    if (!HasAvatarFromOne(hub)) {
        engine::Log::Error("Player identity: the avatar list holds no avatar from index 1 on");
        return {};
    }
    const int count = static_cast<int>(hub.sprCharacterUnlocks.size());
    // The check above makes sure that some entry can end the loop: with entry 1 empty and entry 2
    // filled, a draw of 1 is repeated until 2 comes.
    for (;;) {
        const int drawn = engine::Random::Range(1, count);
        if (IsPresent(hub, drawn)) return hub.sprCharacterUnlocks[static_cast<size_t>(drawn)];
    }
}

}  // namespace PlayerIdentity
