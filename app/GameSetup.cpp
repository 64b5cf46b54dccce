#include "app/GameSetup.h"

#include "app/BootScene.h"
#include "fight/FightLayers.h"
#include "fight/FighterTemplates.h"
#include "fight/behaviours/RegisterFightBehaviours.h"

void RegisterGame() {
    FightLayers::Setup();
    RegisterFightBehaviours();
    FighterTemplates::RegisterAll();
    RegisterBootScene();
}
