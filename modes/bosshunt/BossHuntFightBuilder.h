#pragma once

namespace engine {
class Transform;
}

// The boss fight's result layer of the fight scene, "WinLoseBossHun": the views "Win" and
// "Lose", each with its banner, its damage and health lines and its "BtnConfirm".
namespace BossHuntFightBuilder {

void BuildResult(engine::Transform* canvas);

}  // namespace BossHuntFightBuilder
