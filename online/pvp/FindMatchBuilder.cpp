/*
 * Assembles the match search screen and wires its parts to the panel. The panel is created first
 * because its transform is the parent of what follows, and each part the panel needs later is
 * stored in its field on creation. No player or opponent data is filled in here.
 */
#include "online/pvp/FindMatchBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Localize.h"
#include "flow/UiBuilder.h"
#include "online/pvp/PanelLoadingFindMatch.h"

namespace FindMatchBuilder {

PanelLoadingFindMatch* Build(engine::Transform* canvas) {
    auto* panel = uibuild::NewPanel<PanelLoadingFindMatch>(canvas, "PanelLoadingFindMatch", "PVP");
    engine::Transform* root = panel->transform;
    panel->lcFindMatch = uibuild::NewTerm(root, "lcFindMatch", "FINDINGOPPONENT");
    panel->objLoading = uibuild::Child(root, "objLoading");
    engine::Transform* player = uibuild::Child(root, "Player")->transform;
    panel->imgAvatarPlayer = uibuild::NewImage(player, "imgAvatarPlayer");
    panel->imgFlagPlayer = uibuild::NewImage(player, "imgFlagPlayer");
    panel->txtPlayerName = uibuild::NewText(player, "txtPlayerName");
    // Kept in the panel, unlike the Player node, which serves here only as a parent.
    panel->objNpcInfor = uibuild::Child(root, "objNpcInfor", false);
    engine::Transform* npc = panel->objNpcInfor->transform;
    panel->imgAvatarNpc = uibuild::NewImage(npc, "imgAvatarNpc");
    panel->imgFlagNpc = uibuild::NewImage(npc, "imgFlagNpc");
    panel->txtNpcName = uibuild::NewText(npc, "txtNpcName");
    return panel;
}

}  // namespace FindMatchBuilder
