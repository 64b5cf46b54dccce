#pragma once

namespace engine {
class Transform;
}

class PanelLoadingFindMatch;

namespace FindMatchBuilder {

// Builds the find-match screen "PanelLoadingFindMatch" under the canvas, hidden until the
// panel stack shows it: lcFindMatch, objLoading, Player (imgAvatarPlayer, imgFlagPlayer,
// txtPlayerName) and objNpcInfor (imgAvatarNpc, imgFlagNpc, txtNpcName). Its lobby is set
// by the caller.
PanelLoadingFindMatch* Build(engine::Transform* canvas);

}  // namespace FindMatchBuilder
