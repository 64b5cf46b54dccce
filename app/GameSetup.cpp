#include "app/GameSetup.h"

#include "app/BootScene.h"
#include "fight/FightLayers.h"
#include "fight/FighterTemplates.h"
#include "fight/behaviours/RegisterFightBehaviours.h"
#include "fight/projectiles/ProjectileTemplates.h"
#include "flow/HomeScene.h"
#include "flow/match/GamePlayScene.h"

void RegisterGame() {
    FightLayers::Setup();
    RegisterFightBehaviours();
    FighterTemplates::RegisterAll();
    // Before the hub fills the effect pool, which keeps templates already registered.
    ProjectileTemplates::RegisterAll();
    RegisterBootScene();
    RegisterHomeScene();
    RegisterGamePlayScene();
}
