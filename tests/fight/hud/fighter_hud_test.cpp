#include "engine/i18n/TextFormat.h"
#include "fight/FightHudBuilder.h"
#include "tests/fight/fighter/FighterFixture.h"

// The fight with the real HUD in its scene: the fighters find their halves when they wake
// and push every change of health, energy and readiness to them.
class FighterHudTest : public FighterTest {
protected:
    FightHudBuilder::FightHud hud;
    const engine::Color ready{0.2f, 0.9f, 0.3f, 1};
    const engine::Color notReady{0.6f, 0.1f, 0.1f, 1};

    void AddToScene() override {
        hud = FightHudBuilder::Build();
        hud.player->colorEnalbe = ready;
        hud.player->colorDisable = notReady;
    }

    PlayerUIInfor& ui() const { return *hud.player; }
    std::string EnergyText() const {
        return engine::TextFormat::FormatComposite("{0:0}/{1:0}", player->currentMana, player->maxPower);
    }
    void ExpectTints(bool shot, bool dash, bool ultimate, bool other, bool transform) const {
        EXPECT_EQ(ui().imgSkillShoot->color, shot ? ready : notReady);
        EXPECT_EQ(ui().imgDash->color, dash ? ready : notReady);
        EXPECT_EQ(ui().imgSkillUltimate->color, ultimate ? ready : notReady);
        EXPECT_EQ(ui().imgSkillAnother->color, other ? ready : notReady);
        EXPECT_EQ(ui().imgTranformer->color, transform ? ready : notReady);
    }
};

TEST_F(FighterHudTest, ThePlayerPushesItsHealthEnergyAndReadinessToItsHalf) {
    harness.StepSeconds(0.31);
    ASSERT_EQ(player->playerUIInfor.get(), hud.player);
    EXPECT_FLOAT_EQ(ui().maxHP, player->maxHealth);
    EXPECT_FLOAT_EQ(ui().maxMp, player->maxPower);
    EXPECT_FLOAT_EQ(ui().imgSliderMana->fillAmount, 0.5f);
    EXPECT_EQ(ui().txtMana->text, EnergyText());

    // A hit costs health and gives its amount as energy: 300 of a 1000 bar from 500.
    ASSERT_FLOAT_EQ(player->maxPower, 1000);
    player->GetHit(300, false, false, 0, false);
    EXPECT_FLOAT_EQ(ui().imgSliderHealth->fillAmount, (player->maxHealth - 300) / player->maxHealth);
    EXPECT_FLOAT_EQ(ui().imgSliderMana->fillAmount, 0.8f);
    EXPECT_EQ(ui().txtMana->text, "800/1000");
    ExpectTints(true, true, true, true, false);
    EXPECT_FALSE(ui().objEffectMana->activeSelf());

    // The ultimate (400) and the other skill (300) leave 100: neither can be paid again.
    ASSERT_TRUE(StepToState(player, "Hit", 5));
    ASSERT_TRUE(StepToState(player, "Idle", 60));
    Tap("Ultimate");
    harness.Step();
    EXPECT_EQ(ui().txtMana->text, "400/1000");
    ASSERT_TRUE(StepToState(player, "Ultimate", 200));
    ASSERT_TRUE(StepToState(player, "Idle", 200));
    Tap("AnotherSkill");
    harness.Step();
    EXPECT_EQ(ui().txtMana->text, "100/1000");
    ExpectTints(true, true, false, false, false);
    ASSERT_TRUE(StepToState(player, "AnotherSkill", 200));
    ASSERT_TRUE(StepToState(player, "Idle", 200));

    // A shot shows the next one's doubled cost and starts the cooldown strip from full.
    Tap("Shoot");
    harness.Step();
    EXPECT_EQ(ui().txtMana->text, "80/1000");
    EXPECT_EQ(ui().txtManaShoot->text, "40");
    EXPECT_GT(ui().imgSliderShoot->fillAmount, 0.95f);
    ASSERT_TRUE(StepToState(player, "Idle", 60));

    // Charged to full: the transform button and the full-energy effect come on.
    engine::VirtualInput::Press("PowerUp");
    ASSERT_TRUE(harness.StepUntil([this] { return player->IsFullPower(); }, 900));
    engine::VirtualInput::Release("PowerUp");
    harness.Step();
    EXPECT_EQ(ui().txtMana->text, "1000/1000");
    ExpectTints(true, true, true, true, true);
    EXPECT_TRUE(ui().objEffectMana->activeSelf());
}

TEST_F(FighterHudTest, TheComputerFighterPushesItsHealthEnergyAndHitsToItsHalf) {
    harness.StepSeconds(0.31);
    NpcUIInfor& half = *hud.npc;
    ASSERT_EQ(npc->npcUIInfor.get(), hud.npc);
    EXPECT_FLOAT_EQ(half.maxHP, npc->maxHealth);
    EXPECT_FLOAT_EQ(half.maxMp, npc->privateData.maxPower);
    npc->currentMana = 0;
    npc->GetHit(250, false, false, 0, false);
    EXPECT_FLOAT_EQ(half.imgSliderHealth->fillAmount, (npc->maxHealth - 250) / npc->maxHealth);
    EXPECT_FLOAT_EQ(half.imgSliderMana->fillAmount, 250 / npc->privateData.maxPower);
    EXPECT_EQ(half.txtCombo->text, "1");
    npc->GetHit(250, false, false, 0, false);
    EXPECT_EQ(half.txtCombo->text, "2");
}
