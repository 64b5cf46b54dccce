#include <functional>

#include "tests/fight/fighter/FighterFixture.h"

// The melee hit box as the attack clips drive it: switched on and off by the clip events
// OnAtkBox and OffAtkBox, and switched off by the attack state's exit when a swing is cut.
class AttackBoxTest : public FighterTest {
protected:
    void SetUp() override {
        FighterTest::SetUp();
        // Stuns that differ from each other and from the box's own 0.8 s for a push.
        hub->dataCharacter.dataGeneral.timeFreezeeKnockBack = 0.45f;
        hub->dataCharacter.dataGeneral.timeFreezeeLock = 0.65f;
        harness.StepSeconds(0.31);
    }

    std::string State(BaseController* f) const { return f->animator->GetCurrentAnimatorStateInfo().name; }
    // Steps into the first attack clip until its OnAtkBox event has switched the box on.
    bool SwingUntilTheBoxIsOn(BaseController* attacker) {
        return harness.StepUntil([attacker] { return attacker->atkBox->activeSelf(); }, 60);
    }
};

TEST_F(AttackBoxTest, EachComboSwingLandsOnceByItsClipEventsAndTheLastOnePushes) {
    struct Landed {
        float stun;
        bool push;
    };
    std::vector<Landed> landed;
    bool reachedLastSwing = false;
    for (int frame = 0; frame < 600; ++frame) {
        Tap("Att");
        // The opponent is kept within reach, so every swing could strike it more than once.
        npc->transform->SetPosition({player->transform->position().x + 0.8f, Floor(), 0});
        const float health = npc->currentHealth;
        const bool pushingBefore = npc->isKnockPush;
        harness.Step();
        if (npc->currentHealth < health) landed.push_back({npc->timeFreezeeMove, npc->isKnockPush && !pushingBefore});
        reachedLastSwing = reachedLastSwing || State(player) == "Attack5";
        if (reachedLastSwing && State(player) == "Idle") break;
    }
    ASSERT_TRUE(reachedLastSwing);
    ASSERT_EQ(landed.size(), 5u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(landed[i].stun, 0.45f);
        EXPECT_FALSE(landed[i].push);
    }
    EXPECT_FLOAT_EQ(landed[4].stun, 0.8f);
    EXPECT_TRUE(landed[4].push);
    EXPECT_EQ(pooled["HitAtkFx"], 5);
    EXPECT_FALSE(player->atkBox->activeSelf());
}

TEST_F(AttackBoxTest, ASwingCutShortSwitchesItsBoxOffAndLandsNothingAfterwards) {
    struct Case {
        const char* cut;
        std::function<void()> apply;
        // Brings the opponent to where the box reached; null when the cut itself does.
        std::function<void()> meet;
        const char* stateAfter;
    };
    // The knock-out comes last: nothing follows it in this fight.
    const Case cases[] = {
        {"a dash through the opponent", [] { Tap("Dash"); }, nullptr, "Dash"},
        {"a hit, then the opponent walks into the box", [this] { player->GetHit(10, false, false, 0.6f, false); },
         [this] {
             npc->transform->SetPosition({player->transform->position().x + 0.6f, Floor(), 0});
         },
         "Hit"},
        {"the attacker's knock-out", [this] { player->GetHit(1e6f, false, false, 0, false); }, nullptr, "PrepareDead"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        ASSERT_TRUE(StepToState(player, "Idle"));
        // Four units apart: the swing's lunge of two leaves the opponent out of the box's reach.
        player->transform->SetPosition({-2, Floor(), 0});
        npc->transform->SetPosition({2, Floor(), 0});
        npc->ZeroVelocity();
        npc->rb->velocity = {};
        pooled.clear();
        Tap("Att");
        ASSERT_TRUE(SwingUntilTheBoxIsOn(player));
        ASSERT_EQ(State(player), "Attack1");
        const float health = npc->currentHealth;
        c.apply();
        harness.Step();
        EXPECT_EQ(State(player), c.stateAfter);
        EXPECT_FALSE(player->atkBox->activeSelf());
        if (c.meet) c.meet();
        harness.StepSeconds(0.4);
        EXPECT_EQ(npc->currentHealth, health);
        EXPECT_EQ(pooled["HitAtkFx"], 0);
    }
}

TEST_F(AttackBoxTest, AHitEffectMissingFromThePoolIsSkippedWithAnErrorAndTheHitStillLands) {
    FightServices::getPooledObject = [](const std::string&) -> engine::GameObject* { return nullptr; };
    enginetest::LogCapture log;
    player->transform->SetPosition({1.2f, Floor(), 0});
    npc->transform->SetPosition({2, Floor(), 0});
    const float health = npc->currentHealth;
    Tap("Att");
    ASSERT_TRUE(SwingUntilTheBoxIsOn(player));
    harness.Step(3);
    EXPECT_LT(npc->currentHealth, health);
    EXPECT_TRUE(log.Contains("HitAtkFx"));
}
