#pragma once

namespace engine {
class Transform;
}

namespace UICanvas::ScrollPVP {
class ScrollController;
}

namespace ScrollPVPBuilder {

// Builds the PVP lobby "ScrollPVP" under the canvas, hidden until the panel stack shows it:
//   objTopPanel, imgFlagUser, txtUserName_Real, paramUserScore, imgFlagNPC, txtNpcName_Real,
//   paramNpcScore, txtCountDownTime, objLoadingNPC, objLockStart, skeletonGraphicsVS,
//   skeletonPlayer, skeletonNpc, the two cards lcPlayer<Stat> and lcNpc<Stat>, and the grid
//   "ScrollPVP/Grid/Cell <first> to <last>/Fighter<id>" (every cell is live).
UICanvas::ScrollPVP::ScrollController* Build(engine::Transform* canvas);

}  // namespace ScrollPVPBuilder
