/*
 * Calls the manager's notice methods directly during a match and reads the result from the scene:
 * the knock-out banner, the survival totals and the survival opponent's entry in the top bar.
 * Fades and portrait loading need stepped frames before their end state can be checked.
 */
#include "engine/anim/SkeletonGraphic.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/flow/match/MatchFixture.h"

namespace {

using NoticesTest = MatchTest;

TEST_F(NoticesTest, KnockOutShowsTheBannerWithItsSound) {
    StartMatch(FightMode::VersusMode);
    ASSERT_TRUE(StepToFight());
    // Emptied so that a koSound found below can only come from ShowKoEffect.
    engine::AudioSource::ClearHistory();
    manager->ShowKoEffect();
    EXPECT_TRUE(manager->skeletonKo_Effect->gameObject->activeSelf());
    auto entry = manager->skeletonKo_Effect->state().GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->animationName(), "animation");
    bool played = false;
    for (const auto& sound : engine::AudioSource::History()) played = played || sound.clip == "koSound";
    EXPECT_TRUE(played);
    // The opponent's fall does not hold the round timer.
    EXPECT_FALSE(manager->isTimerHeld());
}

TEST_F(NoticesTest, ASurvivalKillAtRoundZeroShowsTheTotalsOfThatRound) {
    hub->UserEmpty.roundSurvival = 0;
    StartMatch(FightMode::Survival);
    manager->ShowCollectedSurvival();
    // Round 0 is a creep round: 300 + 1 gold, 1 + 1 gems.
    EXPECT_EQ(manager->goldCollected, 301);
    EXPECT_EQ(manager->gemCollected, 2);
    EXPECT_EQ(manager->txtResourcesCollected->text, "You got:301<sprite=0> 2<sprite=1>");
    // The notice is fully opaque 0.25 s after the call and gone by 0.25 + 1.5 = 1.75 s.
    harness.StepSeconds(0.25);
    EXPECT_EQ(manager->cgCollected->alpha, 1);
    harness.StepSeconds(1.5);
    EXPECT_EQ(manager->cgCollected->alpha, 0);
}

TEST_F(NoticesTest, TheNextSurvivalOpponentFillsTheTopBar) {
    StartMatch(FightMode::Survival);
    // Rounds are stored from zero and shown from one, so 2 reads as "Round:3".
    hub->UserEmpty.roundSurvival = 2;
    hub->idNpcChoose = 199;
    manager->SetInforNPCSurvival();
    EXPECT_EQ(manager->txtNpcName->text, "Dust Scout");
    EXPECT_EQ(manager->txtSurvivalRound->text, "Round:3");
    // A black avatar until the portrait has loaded.
    EXPECT_NE(manager->imgAvaNpc->sprite, "Creep/199");
    harness.Step(3);
    EXPECT_EQ(manager->imgAvaNpc->sprite, "Creep/199");

    // Fighter 6 takes its portrait from the hub's avatars instead of a Creep sprite, and it is in
    // place without a frame being stepped.
    hub->idNpcChoose = kNpcId;
    manager->SetInforNPCSurvival();
    EXPECT_EQ(manager->imgAvaNpc->sprite, hub->GetAvatarById(kNpcId));
    EXPECT_FALSE(manager->txtNpcName->text.empty());
}

}  // namespace
