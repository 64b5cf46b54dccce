#include "fight/NPCController.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetHooks.h"
#include "engine/fx/CinematicCamera.h"
#include "engine/fx/MultiTargetCamera.h"

engine::Ref<NPCController> NPCController::THIS;

ENGINE_RESET_HOOK(NPCController_THIS, [] { NPCController::THIS.reset(); });

void NPCController::OnAwake() {
    THIS = this;
    maxHealth = currentHealth = privateData.maxHp;
    if (auto* rig = engine::FindObjectOfType<engine::MultiTargetCamera>()) {
        cameraCinematics = rig->GetComponent<engine::CinematicCamera>();
    }
}
