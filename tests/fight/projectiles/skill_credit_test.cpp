#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/Layers.h"
#include "engine/fx/ParticleSystem.h"
#include "fight/effects/SkillParticle.h"
#include "fight/projectiles/ShootController.h"
#include "fight/projectiles/SkillOrvane.h"
#include "fight/projectiles/SkillShoot.h"
#include "tests/fight/projectiles/ProjectileFixture.h"

namespace {

// Every kind of launched skill, fired by the computer fighter the way its kit fires one: a
// copy of the template, placed, switched on, given the use's credit and launched.
class SkillCreditTest : public ProjectileTest {
protected:
    // Launches one copy from `at` in `direction`, aimed at the side of `tag`, and returns it.
    using Launcher = std::function<engine::GameObject*(SkillCredit, engine::Vector3 at, engine::Vector3 direction,
                                                       const std::string& tag)>;

    struct Kind {
        const char* name;
        SkillKind kind;
        Launcher launch;
    };

    Kind Shot() {
        return {"normal shot", SkillKind::Shot,
                [](SkillCredit credit, engine::Vector3 at, engine::Vector3 dir, const std::string& tag) {
                    auto* shot = Launch<ShootController>(EffectEnum::ShootKiBlast, at);
                    shot->credit = credit;
                    shot->Shoot(dir, 10, tag);
                    return shot->gameObject;
                }};
    }
    Kind Projectile() {
        return {"skill projectile", SkillKind::Ultimate,
                [](SkillCredit credit, engine::Vector3 at, engine::Vector3 dir, const std::string& tag) {
                    auto* skill = Launch<SkillShoot>(EffectEnum::Talvo5_Skill2, at);
                    skill->credit = credit;
                    skill->Shoot(dir, 40, tag, true);
                    return skill->gameObject;
                }};
    }
    Kind Beam() {
        return {"beam", SkillKind::OtherSkill,
                [](SkillCredit credit, engine::Vector3 at, engine::Vector3 dir, const std::string& tag) {
                    auto* beam = Launch<SkillOrvane>(EffectEnum::Talvo5_Skill3, at);
                    beam->credit = credit;
                    beam->Shoot(dir, 40, tag);
                    return beam->gameObject;
                }};
    }
    // A burst strikes the fighter it is given, whichever fighter its particles touch; its
    // side is the layers they collide with.
    Kind Burst() {
        return {"particle burst", SkillKind::Ultimate,
                [this](SkillCredit credit, engine::Vector3 at, engine::Vector3 dir, const std::string& tag) {
                    auto* burst = MakeBurst(at);
                    burst->credit = credit;
                    const bool atPlayer = tag == "Player";
                    burst->Shoot({dir.x, dir.y}, 30,
                                 engine::LayerMask::GetMask({atPlayer ? FightLayers::Player : FightLayers::Enemy}),
                                 atPlayer ? static_cast<BaseController*>(player) : npc);
                    return burst->gameObject;
                }};
    }

    SkillParticle* MakeBurst(engine::Vector3 at) {
        engine::GameObject* go = engine::GameObject::Create("Burst");
        go->SetActive(false);
        go->transform->SetPosition(at);
        auto* system = go->AddComponent<engine::ParticleSystem>();
        system->main.looping = false;
        system->main.duration = 1;
        system->main.startLifetime = 1;
        system->main.startSpeed = 8;
        system->main.playOnAwake = false;
        system->emission.rateOverTime = 0;
        system->emission.bursts = {{0, 1}, {0.1f, 1}, {0.2f, 1}, {0.3f, 1}};
        system->shape.angle = 0;
        system->collision.enabled = true;
        system->collision.lifetimeLoss = 1;
        auto* burst = go->AddComponent<SkillParticle>();
        go->SetActive(true);
        return burst;
    }

    std::vector<Kind> Kinds() { return {Shot(), Projectile(), Beam(), Burst()}; }

    // A use of the computer fighter's skill, as its kit numbers it.
    SkillCredit Use(BaseController* owner, SkillKind kind) {
        return SkillCredit{owner, kind, owner->skillTally.Fire(kind)};
    }

    // Steps until the player has lost health, or the time is up.
    bool StepUntilPlayerHit(float seconds = 2) {
        const float health = player->currentHealth;
        return harness.StepUntil([this, health] { return player->currentHealth < health; },
                                 static_cast<int>(seconds * 60));
    }
    void Recover() {
        player->currentHealth = player->maxHealth;
        harness.StepSeconds(2.5f);  // past every hit reaction and sequence
    }
};

TEST_F(SkillCreditTest, AUseThatReachesTheFighterAimedAtLandsOnceHoweverManyHitsItDeals) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const SkillTally::Counts before = npc->skillTally.Of(kind.kind);
        kind.launch(Use(npc, kind.kind), AtPlayer(1.2f), {-1, 0, 0}, "Player");
        ASSERT_TRUE(StepUntilPlayerHit());
        harness.StepSeconds(2);  // the rest of its hits
        EXPECT_EQ(npc->skillTally.Of(kind.kind).fired, before.fired + 1);
        EXPECT_EQ(npc->skillTally.Of(kind.kind).landed, before.landed + 1);
        EXPECT_EQ(player->skillTally.Of(kind.kind).landed, 0) << "the fighter struck is not credited";
        Recover();
    }
}

TEST_F(SkillCreditTest, AUseThatMissesOrMeetsItsOwnSideLandsNothing) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const SkillTally::Counts before = npc->skillTally.Of(kind.kind);
        const float health = player->currentHealth;
        // Through the player, but aimed at the computer's own side.
        kind.launch(Use(npc, kind.kind), AtPlayer(1.2f), {-1, 0, 0}, "Enemy");
        harness.StepSeconds(2);
        EXPECT_FLOAT_EQ(player->currentHealth, health);
        EXPECT_EQ(npc->skillTally.Of(kind.kind).fired, before.fired + 1);
        EXPECT_EQ(npc->skillTally.Of(kind.kind).landed, before.landed);
    }
}

// A pooled copy keeps its component between launches: a launch the kit gave no credit,
// such as the same copy fired again by another fighter or by something that is no kit,
// must not credit the use of the launch before it.
TEST_F(SkillCreditTest, ACopyLaunchedAgainWithoutACreditCreditsNobody) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        const SkillTally::Counts before = npc->skillTally.Of(kind.kind);
        // Launched upwards, clear of the player: it misses.
        engine::GameObject* copy = kind.launch(Use(npc, kind.kind), AtPlayer(2.5f, 1), {0, 1, 0}, "Player");
        harness.StepSeconds(0.5f);
        copy->SetActive(false);
        // The same copy again, straight at the player, with the credit it was left with.
        copy->SetActive(true);
        ShootController* shot = copy->GetComponent<ShootController>();
        SkillShoot* projectile = copy->GetComponent<SkillShoot>();
        SkillOrvane* beam = copy->GetComponent<SkillOrvane>();
        SkillParticle* burst = copy->GetComponent<SkillParticle>();
        copy->transform->SetPosition(AtPlayer(1.2f));
        if (shot) shot->Shoot({-1, 0, 0}, 10, "Player");
        if (projectile) projectile->Shoot({-1, 0, 0}, 40, "Player", true);
        if (beam) beam->Shoot({-1, 0, 0}, 40, "Player");
        if (burst) burst->Shoot({-1, 0}, 30, engine::LayerMask::GetMask({FightLayers::Player}), player);
        ASSERT_TRUE(StepUntilPlayerHit());
        harness.StepSeconds(2);
        EXPECT_EQ(npc->skillTally.Of(kind.kind).landed, before.landed) << "the missed use stays missed";

        // A credit set anew for a later launch of the copy holds again.
        copy->SetActive(false);
        Recover();
        kind.launch(Use(npc, kind.kind), AtPlayer(1.2f), {-1, 0, 0}, "Player");
        ASSERT_TRUE(StepUntilPlayerHit());
        EXPECT_EQ(npc->skillTally.Of(kind.kind).landed, before.landed + 1);
        Recover();
    }
}

TEST_F(SkillCreditTest, TheCreditGoesToTheFighterAndSkillOfTheUseOnly) {
    // Two uses of one skill in flight at once: the first misses, the second lands.
    auto* missing = Launch<SkillShoot>(EffectEnum::Talvo5_Skill2, AtPlayer(2.5f, 2));
    missing->credit = Use(npc, SkillKind::Ultimate);
    missing->Shoot({0, 1, 0}, 40, "Player", true);
    auto* landing = Launch<SkillShoot>(EffectEnum::Talvo5_Skill2, AtPlayer(1.2f));
    landing->credit = Use(npc, SkillKind::Ultimate);
    landing->Shoot({-1, 0, 0}, 40, "Player", true);
    ASSERT_TRUE(StepUntilPlayerHit());
    harness.StepSeconds(2);
    EXPECT_EQ(npc->skillTally.Of(SkillKind::Ultimate).fired, 2);
    EXPECT_EQ(npc->skillTally.Of(SkillKind::Ultimate).landed, 1);
    EXPECT_EQ(npc->skillTally.Of(SkillKind::OtherSkill).landed, 0);
    EXPECT_EQ(npc->skillTally.Of(SkillKind::Shot).landed, 0);
}

}  // namespace
