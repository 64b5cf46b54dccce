#pragma once

#include <string>

namespace engine {
class Image;
}

// The pictures that stand for a player: an avatar, an index into the hub's avatar sprites,
// and a country, an index into the sign-up country list shown as the flag "Flag/" + (index
// + 1). The indexes come from the server, so both are checked: an avatar without a sprite
// shows the fallback avatar, a country outside the list shows no flag.
namespace PlayerBadge {

inline constexpr int kFallbackAvatar = 3;
// The entries of the sign-up country list.
inline constexpr int kCountries = 250;

// Whether the hub holds a sprite at the avatar index.
bool HasAvatar(int avatar);
// The avatar's sprite, or the fallback's.
std::string AvatarSprite(int avatar);
// A random present avatar from index 1 on, drawn until one is present; empty, logged, when
// the list holds none.
std::string RandomAvatarSprite();
// Empty for a country outside the list.
std::string FlagSprite(int country);

void ShowAvatar(engine::Image* image, int avatar);
// A country outside the list hides the image.
void ShowFlag(engine::Image* image, int country);

}  // namespace PlayerBadge
