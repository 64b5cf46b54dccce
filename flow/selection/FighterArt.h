#pragma once

#include <string>

#include "core/records/CharacterPrivateData.h"
#include "core/records/UnlockType.h"
#include "engine/core/Vector.h"

namespace engine {
class SkeletonGraphic;
}

// The pictures of a fighter on the selection screens: its avatar, the badge of its unlock
// type and the idle animation of its info card.
class FighterArt {
public:
    // The custom hero (1, or any custom class id) shows the player's own class icon.
    static std::string Avatar(int id);
    static std::string TypeCollectionBadge(UnlockType unlockType);

    // The fighter's idle skeleton at the given scale.
    static void ShowIdle(engine::SkeletonGraphic* graphic, const CharacterPrivateData& record, engine::Vector3 scale);
    // The player's custom hero at the given scale: the hub's live look (its class skeleton
    // and composed skin) once the home screen has put it together.
    static void ShowCustomHero(engine::SkeletonGraphic* graphic, engine::Vector3 scale);
};
