#pragma once

namespace engine {
class Transform;
}

// The survival parts of the fight scene: the screen "WinLoseSurvival" with the buff offer
// "PickSkill" and the run's result "Lose".
namespace SurvivalFightBuilder {

void BuildResult(engine::Transform* canvas);

}  // namespace SurvivalFightBuilder
