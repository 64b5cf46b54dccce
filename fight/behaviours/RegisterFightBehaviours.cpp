/*
 * Connects behaviour names in the animator controllers to the classes that carry them out. Each
 * entry pairs a C++ type with a text name in the registry. It has to run before a controller that
 * uses these names is built.
 */
#include "fight/behaviours/RegisterFightBehaviours.h"

#include "engine/anim/StateMachineBehaviourRegistry.h"
#include "fight/behaviours/AnotherSkillFMS.h"
#include "fight/behaviours/AttackFMS.h"
#include "fight/behaviours/BaseFMS.h"
#include "fight/behaviours/DashFMS.h"
#include "fight/behaviours/DeadFMS.h"
#include "fight/behaviours/DefenseFMS.h"
#include "fight/behaviours/HitFMS.h"
#include "fight/behaviours/InitAnotherSkillFMS.h"
#include "fight/behaviours/InitUltimateFMS.h"
#include "fight/behaviours/PowerUpFMS.h"
#include "fight/behaviours/PrepareDeadFMS.h"
#include "fight/behaviours/ShootFMS.h"
#include "fight/behaviours/TranformModeFMS.h"
#include "fight/behaviours/UltimateFMS.h"
#include "fight/behaviours/WinFMS.h"

// A new behaviour needs both its include above and an entry here.
void RegisterFightBehaviours() {
    using Registry = engine::StateMachineBehaviourRegistry;
    // The base is registered in its own right, for states that play an animation and make no call
    // on the fighter.
    Registry::Register<BaseFMS>("BaseFMS");
    Registry::Register<AttackFMS>("AttackFMS");
    Registry::Register<ShootFMS>("ShootFMS");
    Registry::Register<DashFMS>("DashFMS");
    Registry::Register<DefenseFMS>("DefenseFMS");
    Registry::Register<HitFMS>("HitFMS");
    Registry::Register<PowerUpFMS>("PowerUpFMS");
    Registry::Register<InitUltimateFMS>("InitUltimateFMS");
    Registry::Register<InitAnotherSkillFMS>("InitAnotherSkillFMS");
    Registry::Register<UltimateFMS>("UltimateFMS");
    Registry::Register<AnotherSkillFMS>("AnotherSkillFMS");
    // The text has to match the controller assets letter for letter, so this spelling cannot be
    // changed here alone.
    Registry::Register<TranformModeFMS>("TranformModeFMS");
    Registry::Register<PrepareDeadFMS>("PrepareDeadFMS");
    Registry::Register<DeadFMS>("DeadFMS");
    Registry::Register<WinFMS>("WinFMS");
}
