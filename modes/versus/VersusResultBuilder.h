#pragma once

namespace engine {
class Transform;
}

class WinLoseVersusController;

namespace VersusResultBuilder {

// Builds the versus result screen "WinLoseVersus" under the fight scene's canvas:
//   Win: SkeletonWin, RewardGold/TxtGold, RewardGem/TxtGem, BtnClaim (shown once tripled),
//        WatchVideo: BtnWatch (the tripling video), SliderWait, BtnNoThanks (the plain claim)
//   Revive: BtnWatch, BtnNo, Slider
//   Lose: SkeletonLose, BtnReplay, BtnQuit
// Each part stays hidden until the screen shows it.
WinLoseVersusController* Build(engine::Transform* canvas);

}  // namespace VersusResultBuilder
