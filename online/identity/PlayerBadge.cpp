/*
 * Turns avatar and country indexes into sprite names and puts them on images. The avatar functions
 * all go through HasAvatar, which needs the data hub; flags depend on the country's range alone.
 */
#include "online/identity/PlayerBadge.h"

#include <algorithm>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace PlayerBadge {

// An empty name in the list counts as no avatar, just like an index outside it.
bool HasAvatar(int avatar) {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    return hub && avatar >= 0 && static_cast<size_t>(avatar) < hub->sprCharacterUnlocks.size() &&
           !hub->sprCharacterUnlocks[static_cast<size_t>(avatar)].empty();
}

std::string AvatarSprite(int avatar) {
    if (HasAvatar(avatar)) return ObjectPooling::THIS->sprCharacterUnlocks[static_cast<size_t>(avatar)];
    engine::Log::Warning("No avatar sprite " + std::to_string(avatar) + "; the fallback avatar is shown");
    // The fallback is checked as well: a list of three has no index 3, so the result is empty.
    return HasAvatar(kFallbackAvatar) ? ObjectPooling::THIS->sprCharacterUnlocks[kFallbackAvatar] : std::string();
}

std::string FlagSprite(int country) {
    // Country 249 gives "Flag/250"; 250 is already outside.
    if (country >= 0 && country < kCountries) return "Flag/" + std::to_string(country + 1);
    engine::Log::Warning("No country " + std::to_string(country) + "; no flag is shown");
    return {};
}

std::string RandomAvatarSprite() {
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return {};
    const std::vector<std::string>& avatars = hub->sprCharacterUnlocks;
    // The min keeps the start within an empty list. With nothing from index 1 on, all_of is true
    // and the function stops here.
    if (std::all_of(avatars.begin() + std::min<size_t>(1, avatars.size()), avatars.end(),
                    [](const std::string& sprite) { return sprite.empty(); })) {
        engine::Log::Error("The avatar list holds no avatar from index 1 on");
        return {};
    }
    // The loop ends because the check above found at least one avatar. With names at 0 and 2 but
    // none at 1, a draw of 1 is repeated until 2 comes.
    for (;;) {
        const int drawn = engine::Random::Range(1, static_cast<int>(avatars.size()));
        if (HasAvatar(drawn)) return avatars[static_cast<size_t>(drawn)];
    }
}

void ShowAvatar(engine::Image* image, int avatar) {
    if (image) image->sprite = AvatarSprite(avatar);
}

void ShowFlag(engine::Image* image, int country) {
    if (!image) return;
    image->sprite = FlagSprite(country);
    // Switched both ways, so an image hidden for one player returns for the next with a valid
    // country.
    image->SetEnabled(!image->sprite.empty());
}

}  // namespace PlayerBadge
