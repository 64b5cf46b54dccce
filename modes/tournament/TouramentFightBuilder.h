#pragma once

namespace engine {
class Transform;
}

// The tournament's part of the fight scene: the result screen "WinLoseTourament" with its
// revive offer "Revive" ("BtnWatch", "BtnNo").
namespace TouramentFightBuilder {

void BuildResult(engine::Transform* canvas);

}  // namespace TouramentFightBuilder
