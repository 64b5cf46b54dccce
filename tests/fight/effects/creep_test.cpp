/*
 * Checks what a creep decides and how it shoots, by calling its methods directly while its
 * component is disabled. The fixture swaps the object pool for a function that builds a blast on
 * demand and notes it in handedOut, which is where the shot tests look for what was fired. The
 * decision test instead gives a fighter one weighted row, draws from it repeatedly and compares
 * the states that came up with those of an ordinary computer fighter given the same row.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "fight/CreepNPC.h"
#include "fight/FightLayers.h"
#include "fight/FightServices.h"
#include "fight/projectiles/ShootController.h"
#include "tests/support/EngineHarness.h"

namespace {

// Fighters on their own, without animator or match: only their decisions and the shot
// event run, so the per-frame step is switched off.
class CreepTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{11};
    std::vector<engine::GameObject*> handedOut;

    void SetUp() override {
        engine::PlayerPrefs::UseMemory();
        FightLayers::Setup();
        // The function captures the fixture itself, so it must not outlive the test; TearDown
        // clears it for that reason. Any key but the blast's gets null, so a shot asking for
        // another key would leave handedOut empty.
        FightServices::getPooledObject = [this](const std::string& key) -> engine::GameObject* {
            if (key != "ShootKiBlast") return nullptr;
            engine::GameObject* copy = engine::GameObject::Create(key);
            // Handed out inactive, so an active blast later proves that the shot switched it on.
            copy->SetActive(false);
            copy->AddComponent<engine::Rigidbody2D>();
            copy->AddComponent<ShootController>();
            handedOut.push_back(copy);
            return copy;
        };
    }
    void TearDown() override { FightServices::getPooledObject = nullptr; }

    template <class Fighter>
    Fighter* MakeFighter() {
        engine::GameObject* go = engine::GameObject::Create("Fighter");
        auto* fighter = go->AddComponent<Fighter>();
        fighter->SetEnabled(false);
        return fighter;
    }

    // Full energy and one decision row: half ultimate, a fifth another skill, the rest combo.
    static void GiveSkillHeavyRow(NPCController& fighter) {
        MakeDecision row;
        // The last two numbers of each entry are bounds that join end to end, 0 to 50, 50 to 70
        // and 70 to 100, and the second number is the width of that band.
        row.listCondition = {
            {NPCState::Ultimate, 50, 0, 50}, {NPCState::OtherSkill, 20, 50, 70}, {NPCState::AttackCombo, 30, 70, 100}};
        fighter.paramForModeNpc.decisionData.listMakeDecision = {row};
        fighter.currentMana = 1e6f;
        fighter.isUsingSkill = false;
    }

    // The set drops repeats, so the result tells which states came up, not how often. If draws
    // follow the row's weights, 40 of them miss the 20-point band with a chance of 0.8^40, about
    // 0.01 percent.
    static std::set<NPCState> Draws(NPCController& fighter, int times) {
        std::set<NPCState> drawn;
        for (int i = 0; i < times; ++i) {
            fighter.ChangeState(0);
            drawn.insert(fighter.nextNpcState);
        }
        return drawn;
    }
};

TEST_F(CreepTest, ACreepAtFullEnergyNeverDrawsAnUltimateOrAnotherSkill) {
    CreepNPC* creep = MakeFighter<CreepNPC>();
    GiveSkillHeavyRow(*creep);
    EXPECT_FALSE(creep->CanUltilmate());
    EXPECT_FALSE(creep->CanAnotherSkill());
    // Equality asks for the combo and nothing else, though 70 of the row's 100 points belong to
    // skills.
    EXPECT_EQ(Draws(*creep, 40), std::set<NPCState>{NPCState::AttackCombo});

    // The same row drives a computer opponent to both skills.
    NPCController* npc = MakeFighter<NPCController>();
    GiveSkillHeavyRow(*npc);
    const std::set<NPCState> drawn = Draws(*npc, 40);
    EXPECT_TRUE(drawn.count(NPCState::Ultimate));
    EXPECT_TRUE(drawn.count(NPCState::OtherSkill));
}

TEST_F(CreepTest, TheShotEventFiresAKiBlastFromTheShootPointAtTheTarget) {
    CreepNPC* creep = MakeFighter<CreepNPC>();
    creep->transform->SetPosition({0, 0, 0});
    engine::GameObject* muzzle = engine::GameObject::Create("ShootPoint", creep->transform);
    muzzle->transform->SetLocalPosition({0, 3, 0});
    creep->shootPoint = muzzle->transform;
    // Aimed from the body: a shoot-point aim would fly down and to the left.
    creep->savePosTarget = {-4, 0, 0};

    creep->Skill1();
    ASSERT_EQ(handedOut.size(), 1u);
    engine::GameObject* blast = handedOut[0];
    EXPECT_TRUE(blast->activeSelf());
    EXPECT_EQ(blast->transform->position(), (engine::Vector3{0, 3, 0}));
    auto* shot = blast->GetComponent<ShootController>();
    EXPECT_EQ(shot->tagTarget, "Player");
    EXPECT_FLOAT_EQ(shot->dmg, creep->CaculatorDmgSkill(5));
    const engine::Vector2 velocity = shot->rig->velocity;
    // From the body at the origin to (-4, 0) the direction is level, so y is 0. From the shoot
    // point at height 3 it would be (-4, -3).
    EXPECT_LT(velocity.x, 0);
    EXPECT_FLOAT_EQ(velocity.y, 0);
}

TEST_F(CreepTest, WithoutAPooledBlastTheShotEventDoesNothing) {
    // Takes the place of the fixture's function, so Skill1 has to cope with a null blast.
    FightServices::getPooledObject = [](const std::string&) -> engine::GameObject* { return nullptr; };
    CreepNPC* creep = MakeFighter<CreepNPC>();
    creep->Skill1();
    EXPECT_TRUE(handedOut.empty());
}

}  // namespace
