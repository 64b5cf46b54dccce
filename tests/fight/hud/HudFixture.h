#pragma once

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "fight/FightHudBuilder.h"
#include "tests/support/EngineHarness.h"

// The fight HUD alone in a scene, both halves with maxima of 100 and full bars.
class HudFixture : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{3};
    FightHudBuilder::FightHud hud;

    void SetUp() override {
        harness.BuildScene("GamePlay", [this] { hud = FightHudBuilder::Build(); });
        hud.player->StatValue(100, 100);
        hud.npc->StatValue(100, 100);
    }

    void TearDown() override { engine::Time::SetTimeScale(1); }
};
