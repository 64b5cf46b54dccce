#include "app/GameSetup.h"

#include "app/BootScene.h"
#include "fight/FightLayers.h"
#include "fight/FighterTemplates.h"
#include "fight/behaviours/RegisterFightBehaviours.h"
#include "fight/projectiles/ProjectileTemplates.h"

void RegisterGame() {
    FightLayers::Setup();
    RegisterFightBehaviours();
    FighterTemplates::RegisterAll();
    // Before the hub fills the effect pool, which keeps templates already registered.
    ProjectileTemplates::RegisterAll();
    RegisterBootScene();
}
