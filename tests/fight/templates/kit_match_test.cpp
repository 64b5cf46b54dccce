// Each kit on the player's side in a versus match, with the effect pool the match fills:
// every skill it is asked for charges, releases and hurts an opponent standing at its start.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/input/VirtualInput.h"
#include "fight/EffectPool.h"
#include "fight/projectiles/ProjectileTemplates.h"
#include "roster/kit/KitRegistry.h"
#include "tests/flow/match/MatchFixture.h"

namespace {

constexpr int kHeldStill = 189;  // the opponent: the custom class Warriors, held still by the match fixture

struct Use {
    int id;
    const char* button;
};

class KitMatchTest : public MatchTest, public ::testing::WithParamInterface<Use> {
protected:
    // Asks for the skill with full energy and waits until its last hit has had time to land.
    float DamageOf(const char* button) {
        PlayerController* player = Player();
        NPCController* npc = Npc();
        const float before = npc->currentHealth;
        player->currentMana = player->maxPower;
        engine::VirtualInput::Tap(button);
        harness.Step();
        EXPECT_TRUE(
            harness.StepUntil([player] { return player->animator->IsInState("Idle") && !player->isUsingSkill; }, 400));
        harness.StepSeconds(2);
        return before - npc->currentHealth;
    }
};

TEST_P(KitMatchTest, TheSkillHurtsTheOpponent) {
    const Use use = GetParam();
    Own(use.id);
    hub->idPlayerChoose = use.id;
    hub->idNpcChoose = kHeldStill;
    // As the loader does before the fight scene: the effects of both fighters.
    ASSERT_NE(hub->effectPool, nullptr);
    ProjectileTemplates::RegisterAll();
    hub->effectPool->CreateEffectForAll();
    hub->effectPool->CreatePoolingWithId(use.id);
    hub->effectPool->CreatePoolingWithId(kHeldStill);
    harness.Step(30);
    StartMatch(FightMode::VersusMode);
    ASSERT_TRUE(StepToFight());
    // A form's pick fights in its normal form, with the same kit.
    const KitEntry* kit = KitRegistry::Find(static_cast<int>(Player()->CharacterID));
    ASSERT_NE(kit, nullptr);
    ASSERT_EQ(kit->definition, KitRegistry::Find(use.id)->definition);
    EXPECT_GT(DamageOf(use.button), 0);
    const SkillKind kind = std::string(use.button) == "Ultimate" ? SkillKind::Ultimate : SkillKind::OtherSkill;
    EXPECT_EQ(Player()->skillTally.Of(kind).fired, 1);
}

// Kit 3's ultimate leaves a standing shot that hurts only an opponent who walks into it, so
// it is not here; nor is kit 10's shot, whose pooled template is still a stand-in.
INSTANTIATE_TEST_SUITE_P(Kits, KitMatchTest,
                         ::testing::Values(Use{2, "Ultimate"}, Use{2, "AnotherSkill"}, Use{3, "Ultimate"},
                                           Use{3, "AnotherSkill"}, Use{4, "AnotherSkill"}, Use{5, "Ultimate"},
                                           Use{5, "AnotherSkill"}, Use{6, "Ultimate"}, Use{6, "AnotherSkill"},
                                           Use{12, "AnotherSkill"}, Use{7, "Ultimate"}, Use{7, "AnotherSkill"},
                                           Use{8, "Ultimate"}, Use{8, "AnotherSkill"}, Use{9, "Ultimate"},
                                           Use{9, "AnotherSkill"}, Use{10, "Ultimate"}, Use{10, "AnotherSkill"}),
                         [](const ::testing::TestParamInfo<Use>& info) {
                             return "Id" + std::to_string(info.param.id) + info.param.button;
                         });

}  // namespace
