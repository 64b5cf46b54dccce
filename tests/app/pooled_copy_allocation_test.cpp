// What a fight frame does with its pooled copies and its buttons allocates nothing on the
// heap once they have been made: a fight frame shows and puts away copies from the effect
// pool, and the autopilot presses the player's buttons.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "app/play/Autopilot.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/input/VirtualInput.h"
#include "fight/EffectTemplates.h"
#include "fight/FightLayers.h"
#include "fight/projectiles/ProjectileTemplates.h"
#include "tests/support/EngineHarness.h"
#include "tools/counting_heap/CountingHeap.h"

namespace {

TEST(PooledCopyAllocationTest, ShowingAndPuttingAwayAWokenCopyOfAnyEffectAllocatesNothing) {
    enginetest::EngineHarness harness;
    FightLayers::Setup();
    EffectTemplates::RegisterAll();
    ProjectileTemplates::RegisterAll();
    for (int value = 0; value <= static_cast<int>(EffectEnum::CustomGod_Skill3); ++value) {
        const auto member = static_cast<EffectEnum>(value);
        SCOPED_TRACE(std::string(engine::EnumNames<EffectEnum>::Name(member)));
        engine::GameObject* copy = engine::Assets::Instantiate(EffectTemplates::Key(member));
        ASSERT_NE(copy, nullptr);
        copy->SetActive(true);  // as the pool wakes each copy it makes
        copy->SetActive(false);
        harness.Step();
        const int64_t before = heapcount::Allocations();
        copy->SetActive(true);
        copy->SetActive(false);
        EXPECT_EQ(heapcount::Allocations() - before, 0);
    }
}

TEST(PooledCopyAllocationTest, TheAutopilotsFirstPressOfEachOfItsButtonsAllocatesNothing) {
    enginetest::EngineHarness harness;
    Autopilot autopilot(1);
    autopilot.Install();
    for (const char* button :
         {"Defense", "PowerUp", "TranformMode", "Ultimate", "AnotherSkill", "Att", "Shoot", "Dash"}) {
        SCOPED_TRACE(button);
        const int64_t before = heapcount::Allocations();
        engine::VirtualInput::Tap(button);
        EXPECT_EQ(heapcount::Allocations() - before, 0);
    }
}

}  // namespace
