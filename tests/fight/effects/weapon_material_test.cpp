/*
 * Switches on a weapon copy and checks which material name its renderer ends up with. MakeWeapon
 * points ChangeWeaponMaterial at the renderer while the copy is inactive, so the reference is in
 * place before activation. One test activates it with an ObjectPooling hub in the scene, the other
 * with none.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "fight/effects/ChangeWeaponMaterial.h"
#include "tests/support/EngineHarness.h"

namespace {

class WeaponMaterialTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{3};

    void SetUp() override {
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
    }

    // A weapon copy as its template makes it: inactive, its renderer wired.
    static engine::ParticleSystemRenderer* MakeWeapon() {
        engine::GameObject* go = engine::GameObject::Create("Weapon");
        go->SetActive(false);
        auto* renderer = go->AddComponent<engine::ParticleSystemRenderer>();
        renderer->material = "Default";
        go->AddComponent<ChangeWeaponMaterial>()->par = renderer;
        return renderer;
    }
};

TEST_F(WeaponMaterialTest, TakesTheMaterialOfTheChosenArmour) {
    for (int armour : {0, 7, 12}) {
        SCOPED_TRACE(armour);
        // A scene is built for each armour, which puts a new hub behind ObjectPooling::THIS. The
        // index must be set before the weapon is activated: 7 then gives "MaterialCustom/Weapon7".
        harness.BuildScene("GamePlay", [] { engine::GameObject::Create("Hub")->AddComponent<ObjectPooling>(); });
        ObjectPooling::THIS->UserEmpty.indexArmor = armour;
        engine::ParticleSystemRenderer* renderer = MakeWeapon();
        renderer->gameObject->SetActive(true);
        EXPECT_EQ(renderer->material, "MaterialCustom/Weapon" + std::to_string(armour));
    }
}

TEST_F(WeaponMaterialTest, WithoutAPlayerRecordTheMaterialStays) {
    engine::ParticleSystemRenderer* renderer = MakeWeapon();
    renderer->gameObject->SetActive(true);
    EXPECT_EQ(renderer->material, "Default");
}

}  // namespace
