#pragma once

#include <string>

class ObjectPooling;

// How a player's country and avatar are shown: a country index names the flag sprite
// "Flag/" + (index + 1); an avatar index names an entry of the hub's avatar sprites.
// Indexes that come from outside (the game server, a stored record) are checked here.
namespace PlayerIdentity {

// The countries of the sign-up list (the fake opponents use the same indexes).
constexpr int kCountryCount = 190;

// The flag of the country; empty (no flag) for an index outside the list.
std::string FlagSprite(int country);
// The avatar of the index; the first avatar present from index 1 on for an index outside
// the list or an empty entry.
std::string AvatarSprite(const ObjectPooling& hub, int avatar);
// A random present avatar from index 1 on, drawn until one is present; empty, logged, when
// the list holds none.
std::string RandomAvatarSprite(const ObjectPooling& hub);

}  // namespace PlayerIdentity
