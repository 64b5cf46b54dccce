#pragma once

namespace engine {
class Transform;
}

class WinLosePVP;

namespace PvpResultBuilder {

// Builds the PVP result screen "WinLosePVP" under the fight scene's canvas:
//   Win: SkeletonWin, TxtScoreWin, RewardGold/TxtGold, RewardGem/TxtGem,
//        WatchVideo: BtnWatch (the tripling video), SliderWait, BtnNoThanks (the plain claim),
//        Claim (shown once paid): BtnHome, BtnFindMatch
//   Lose: SkeletonLose, TxtScoreLose, BtnReplay, BtnQuit
// Each part stays hidden until the screen shows it.
WinLosePVP* Build(engine::Transform* canvas);

}  // namespace PvpResultBuilder
