#include <string>

#include "engine/core/Assets.h"
#include "engine/physics/BoxCollider2D.h"
#include "fight/CreepNPC.h"
#include "fight/projectiles/ShootController.h"
#include "fight/projectiles/SkillShoot.h"
#include "tests/fight/projectiles/ProjectileFixture.h"

namespace {

class ShotTest : public ProjectileTest {
protected:
    ShootController* Fire(engine::Vector3 at, engine::Vector3 direction, const std::string& tag, float dmg = 10) {
        auto* shot = Launch<ShootController>(EffectEnum::ShootKiBlast, at);
        shot->Shoot(direction, dmg, tag);
        return shot;
    }
};

TEST_F(ShotTest, NamesAndLayersFollowTheSideAimedAt) {
    struct Case {
        std::string tag;
        std::string name;
        std::string layerSkillTarget;
    };
    for (const Case& c : {Case{"Enemy", "OfPlayer", "SkillEnemy"}, Case{"Player", "OfEnemy", "SkillPlayer"}}) {
        SCOPED_TRACE(c.tag);
        ShootController* shot = Fire(AtPlayer(0, 6), {1, 0, 0}, c.tag);
        EXPECT_EQ(shot->gameObject->name, c.name);
        EXPECT_EQ(shot->layerSkillTarget, c.layerSkillTarget);
        EXPECT_EQ(shot->gameObject->layer, FightLayers::Layer(FightLayers::Shoot));
        EXPECT_EQ(shot->gameObject->tag, "ShootKiBlast");
        EXPECT_FLOAT_EQ(shot->rig->velocity.x, 40);
    }
    EXPECT_EQ(soundsFX, (std::vector<std::string>{"kiblast", "kiblast"}));
}

TEST_F(ShotTest, HitsTheFighterAimedAtWithAKnockBack) {
    const float health = player->currentHealth;
    ShootController* shot = Fire(AtPlayer(0.5f), {-1, 0, 0}, "Player", 12);
    ASSERT_TRUE(harness.StepUntil([shot] { return !shot->gameObject->activeSelf(); }, 30));
    EXPECT_FLOAT_EQ(player->currentHealth, health - 12);
    EXPECT_TRUE(player->isKnockBack);
    EXPECT_EQ(pooled["HitEffectKiBlast"], 1);
}

TEST_F(ShotTest, PassesItsOwnSideAndStopsAtTheOther) {
    const float playerHealth = player->currentHealth;
    npc->canNotTakeDmg = false;  // its start delay runs in its own, stopped, controller
    const float npcHealth = npc->currentHealth;
    // Fired from behind the player towards the computer fighter.
    ShootController* shot = Fire(AtPlayer(-0.6f), {1, 0, 0}, "Enemy", 7);
    ASSERT_TRUE(harness.StepUntil([shot] { return !shot->gameObject->activeSelf(); }, 60));
    EXPECT_FLOAT_EQ(player->currentHealth, playerHealth);
    EXPECT_FLOAT_EQ(npc->currentHealth, npcHealth - 7);
}

TEST_F(ShotTest, TwoShotsMeetingBothVanishWithOneEffect) {
    // 2.3 apart they close the gap between two physics steps, with 0.7 to spare: only the
    // sweep of both shots' paths finds them.
    ShootController* ours = Fire(AtPlayer(1, 4), {1, 0, 0}, "Enemy");
    ShootController* theirs = Fire(AtPlayer(3.3f, 4), {-1, 0, 0}, "Player");
    harness.Step(4);
    EXPECT_FALSE(ours->gameObject->activeSelf());
    EXPECT_FALSE(theirs->gameObject->activeSelf());
    EXPECT_EQ(pooled["HitEffectKiBlast"], 1);
}

TEST_F(ShotTest, AnOpposingSkillCancelsItAndTheFloorStopsIt) {
    auto* skill = Launch<SkillShoot>(EffectEnum::Quorrik_Skill3, AtPlayer(1, 4));
    skill->Shoot({0, 0, 0}, 10, "Player", true);  // of the computer's side, standing
    ShootController* shot = Fire(AtPlayer(0.3f, 4), {1, 0, 0}, "Enemy");
    harness.Step(3);
    EXPECT_FALSE(shot->gameObject->activeSelf());
    EXPECT_EQ(pooled["HitEffectKiBlast"], 1);
    EXPECT_TRUE(skill->gameObject->activeSelf()) << "a skill is not cancelled by a shot";

    engine::GameObject* ground = engine::GameObject::Create("Ground");
    ground->tag = "Ground";
    ground->transform->SetPosition(AtPlayer(1, -4));
    auto* floor = ground->AddComponent<engine::BoxCollider2D>();
    floor->size = {4, 0.5f};
    floor->isTrigger = true;
    ShootController* low = Fire(AtPlayer(1, -3.3f), {0, -1, 0}, "Enemy");
    harness.Step(3);
    EXPECT_FALSE(low->gameObject->activeSelf());
    EXPECT_EQ(pooled["HitEffectKiBlast"], 1) << "the floor shows no impact";
}

// A creep fires its ki blast through the pool at the player, who dashes at it at 37.5 a
// second: the two close 1.55 in a physics step, twice as far as they overlap. From every
// start within one such step the blast strikes the player once.
constexpr int kStarts = 10;
constexpr float kClosingInAStep = (40 + 37.5f) * 0.02f;

class DashIntoShotTest : public ShotTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ShotTest::SetUp();
        auto plain = FightServices::getPooledObject;
        FightServices::getPooledObject = [this, plain](const std::string& key) {
            if (key != "ShootKiBlast") return plain(key);
            blast = Copy(EffectEnum::ShootKiBlast, {});
            return blast;
        };
        // Only its shot event runs; the fight's own opponent is what the player dashes at.
        creep = engine::GameObject::Create("Creep")->AddComponent<CreepNPC>();
        creep->SetEnabled(false);
    }

    CreepNPC* creep = nullptr;
    engine::GameObject* blast = nullptr;
};

TEST_P(DashIntoShotTest, TheCreepsShotStrikesThePlayerDashingAtIt) {
    creep->transform->SetPosition(AtPlayer(9 + kClosingInAStep * GetParam() / kStarts));
    const float damage = creep->CaculatorDmgSkill(5);
    ASSERT_GT(damage, 0);
    const float health = player->currentHealth;

    Tap("Dash");
    ASSERT_TRUE(StepToState(player, "Dash", 5));
    creep->savePosTarget = player->transform->position();
    creep->Skill1();
    ASSERT_NE(blast, nullptr);
    ASSERT_TRUE(harness.StepUntil([this] { return !blast->activeSelf(); }, 30)) << "the blast flew through";
    EXPECT_FLOAT_EQ(player->currentHealth, health - damage);
    EXPECT_TRUE(player->isKnockBack);
    EXPECT_EQ(pooled["HitEffectKiBlast"], 1);
}

INSTANTIATE_TEST_SUITE_P(StartsWithinAStep, DashIntoShotTest, ::testing::Range(0, kStarts));

}  // namespace
