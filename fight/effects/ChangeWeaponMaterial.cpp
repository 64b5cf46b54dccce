#include "fight/effects/ChangeWeaponMaterial.h"

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystemRenderer.h"

void ChangeWeaponMaterial::Awake() {
    if (!par) return;
    // Materials are named by their resource path; the renderer resolves the name.
    if (!ObjectPooling::THIS) {
        engine::Log::Error("ChangeWeaponMaterial on " + gameObject->name + ": no player record, material left unset");
        return;
    }
    par->material = "MaterialCustom/Weapon" + std::to_string(ObjectPooling::THIS->UserEmpty.indexArmor);
}
