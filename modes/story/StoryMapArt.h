#pragma once

#include <string>

// The sprite and material names the story screens show.
namespace StoryMapArt {

inline const std::string kStarOn = "StarOn";    // the hub's star sprites: [1] on
inline const std::string kStarOff = "StarOff";  // [0] off
inline const std::string kMaterialGray = "materialGray";

// The leader (node 8) or boss (node 17) avatar of a chapter: [2k] leader, [2k+1] boss.
inline std::string BossAvatar(int index) { return "StoryBoss/" + std::to_string(index); }

}  // namespace StoryMapArt
