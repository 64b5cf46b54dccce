/*
 * Ties each opponent state behaviour class to a string name in the engine's registry, so that a
 * behaviour can be found by name rather than by type. It only fills the registry and keeps no
 * state of its own.
 */
#include "fight/behaviours/npc/RegisterNpcBehaviours.h"

#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "fight/behaviours/npc/NpcAttackFMS.h"
#include "fight/behaviours/npc/NpcDashFMS.h"
#include "fight/behaviours/npc/NpcDeadFMS.h"
#include "fight/behaviours/npc/NpcDefenseFMS.h"
#include "fight/behaviours/npc/NpcHitFMS.h"
#include "fight/behaviours/npc/NpcIdleFMS.h"
#include "fight/behaviours/npc/NpcInitOtherSkillFMS.h"
#include "fight/behaviours/npc/NpcInitUltimateFMS.h"
#include "fight/behaviours/npc/NpcMoveFMS.h"
#include "fight/behaviours/npc/NpcOtherSkillFMS.h"
#include "fight/behaviours/npc/NpcPowerUpFMS.h"
#include "fight/behaviours/npc/NpcPrepareDeadFMS.h"
#include "fight/behaviours/npc/NpcShootFMS.h"
#include "fight/behaviours/npc/NpcTranformModeFMS.h"
#include "fight/behaviours/npc/NpcUltimateFMS.h"
#include "fight/behaviours/npc/NpcWinFMS.h"

// Has to run before anything looks these names up. A new behaviour needs both its include above
// and a line here.
void RegisterNpcBehaviours() {
    using Registry = engine::StateMachineBehaviourRegistry;
    // Each string repeats its class name, spelling included: renaming a class, even to correct
    // NpcTranformModeFMS, must leave the string as the asset has it.
    Registry::Register<NpcAttackFMS>("NpcAttackFMS");
    Registry::Register<NpcDashFMS>("NpcDashFMS");
    Registry::Register<NpcDeadFMS>("NpcDeadFMS");
    Registry::Register<NpcDefenseFMS>("NpcDefenseFMS");
    Registry::Register<NpcHitFMS>("NpcHitFMS");
    Registry::Register<NpcIdleFMS>("NpcIdleFMS");
    Registry::Register<NpcInitOtherSkillFMS>("NpcInitOtherSkillFMS");
    Registry::Register<NpcInitUltimateFMS>("NpcInitUltimateFMS");
    Registry::Register<NpcMoveFMS>("NpcMoveFMS");
    Registry::Register<NpcOtherSkillFMS>("NpcOtherSkillFMS");
    Registry::Register<NpcPowerUpFMS>("NpcPowerUpFMS");
    Registry::Register<NpcPrepareDeadFMS>("NpcPrepareDeadFMS");
    Registry::Register<NpcShootFMS>("NpcShootFMS");
    Registry::Register<NpcTranformModeFMS>("NpcTranformModeFMS");
    Registry::Register<NpcUltimateFMS>("NpcUltimateFMS");
    Registry::Register<NpcWinFMS>("NpcWinFMS");
}
