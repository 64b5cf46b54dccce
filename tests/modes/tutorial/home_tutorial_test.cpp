/*
 * Checks the home screen's one-time hint that points the player to the custom character button.
 * Once the reveal of the custom hero ends, the hint dims the screen and moves the button onto its
 * own layer. A press returns the button and opens a dialogue, whose OK stores that the hint is
 * done and removes it. Three stored keys steer this: CustomUnlock1 lets the hint appear,
 * UnlockCustomHero says the reveal has already played, and CustomUnlock2 ends the hint for good.
 * Tests must set them before OpenHomePastTheBoss.
 */
#include <string>

#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDriver.h"
#include "modes/tutorial/TutorialHomeController.h"
#include "tests/flow/home/HomeFixture.h"

namespace {

using engine::PlayerPrefs;
using engine::UiDriver;

// "Unlock" ends after 1 s.
constexpr const char* kPlaceholder = R"({
  "animations": [{"name": "Idle1", "duration": 1}, {"name": "Unlock", "duration": 1}]
})";

class HomeTutorialTest : public hometest::HomeTest {
protected:
    // The home scene past the first chapter's boss, whose custom hero is revealed at once.
    void OpenHomePastTheBoss() {
        hub->storyData.maxIndexOpen = 18;
        harness.LoadScene("HomeScene");
        // The short animation goes in after the scene has loaded but before its first frame, so
        // the reveal has a known length of 1 s.
        home->skeletonDefaultCustom->SetSkeletonData(engine::SkeletonData::Parse(kPlaceholder, "placeholder"));
        harness.Step();
    }
    TutorialHomeController* hint() const { return home->tutorialHome.get(); }
    engine::Transform* CustomButton() const { return home->transform->Find("ButtonCustomCharacter"); }
    // Null unless the button currently sits on the hint's layer, so it doubles as the test for
    // being lifted.
    engine::Transform* LiftedButton() const {
        engine::GameObject* lifted = UiDriver::Find("TutorialHome/Lifted/ButtonCustomCharacter");
        return lifted ? lifted->transform : nullptr;
    }
    // A missing overlay counts as not dimmed, which lets tests ask this after the hint has been
    // destroyed.
    bool Dimmed() const {
        engine::GameObject* object = UiDriver::Find("TutorialHome");
        auto* group = object ? object->GetComponent<engine::CanvasGroup>() : nullptr;
        return group && group->alpha == 1 && group->blocksRaycasts;
    }
};

TEST_F(HomeTutorialTest, AfterTheRevealTheHintLiftsTheButtonAndItsPressPutsItBackAndOpensTheDialogue) {
    PlayerPrefs::SetInt("CustomUnlock1", 1);
    OpenHomePastTheBoss();
    ASSERT_NE(hint(), nullptr);
    engine::Transform* button = CustomButton();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(Dimmed());
    // 1.2 s leaves a margin over the 1 s "Unlock" animation.
    harness.StepSeconds(1.2);  // the reveal ends
    EXPECT_TRUE(Dimmed());
    EXPECT_EQ(LiftedButton(), button) << "above the overlay";
    EXPECT_TRUE(hint()->objClickCustom->activeSelf());

    ASSERT_TRUE(UiDriver::Click("TutorialHome/Lifted/ButtonCustomCharacter"));
    EXPECT_EQ(button->parent(), home->transform) << "back under the parent it came from";
    EXPECT_FALSE(hint()->objClickCustom->activeSelf());
    EXPECT_TRUE(hint()->objConversation->activeSelf());

    ASSERT_TRUE(UiDriver::Click("TutorialHome/Conversation/BtnOk"));
    EXPECT_EQ(PlayerPrefs::GetInt("CustomUnlock2"), 1);
    // The hint is gone by the next frame, so the checks wait one step.
    harness.Step();
    EXPECT_EQ(hint(), nullptr);
    EXPECT_EQ(UiDriver::Find("TutorialHome"), nullptr);
    // The button outlives the hint, and its press no longer reaches it.
    ASSERT_EQ(CustomButton(), button);
    // Called directly to show that the button's handler copes with the hint no longer being there.
    home->ClickCustomCharacterPanel();

    OpenHomePastTheBoss();
    EXPECT_EQ(hint(), nullptr) << "a later home scene has no hint";
    EXPECT_EQ(UiDriver::Find("TutorialHome"), nullptr);
}

TEST_F(HomeTutorialTest, TheOkPutsBackAButtonStillLiftedBeforeTheHintGoes) {
    PlayerPrefs::SetInt("CustomUnlock1", 1);
    OpenHomePastTheBoss();
    harness.StepSeconds(1.2);
    engine::Transform* button = LiftedButton();
    ASSERT_NE(button, nullptr);
    // ClickOk is called without pressing the button first, so the button is still a child of the
    // layer about to be destroyed and would go with it if it were not moved back.
    hint()->ClickOk();
    harness.Step();
    EXPECT_EQ(CustomButton(), button) << "not destroyed with the hint's layer";
}

// CustomUnlock1 is left unset here. The hint component exists, but the end of the reveal must not
// make it lift the button.
TEST_F(HomeTutorialTest, ARevealWithoutTheAcceptedHintLeavesTheScreenUndimmed) {
    OpenHomePastTheBoss();
    EXPECT_TRUE(home->panelLockCustom->activeSelf()) << "the reveal plays";
    harness.StepSeconds(1.2);
    EXPECT_FALSE(home->panelLockCustom->activeSelf());
    EXPECT_FALSE(Dimmed());
    EXPECT_EQ(CustomButton()->parent(), home->transform);
    EXPECT_FALSE(hint()->objClickCustom->activeSelf());
}

TEST_F(HomeTutorialTest, WithoutTheRevealThePressOpensTheDialogueAndLeavesTheButtonWhereItIs) {
    PlayerPrefs::SetInt("CustomUnlock1", 1);
    PlayerPrefs::SetInt("UnlockCustomHero", 1);  // revealed on an earlier visit
    OpenHomePastTheBoss();
    harness.StepSeconds(1.2);
    EXPECT_FALSE(Dimmed());
    // The path is the button's ordinary place on the home screen, not the lifted one.
    ASSERT_TRUE(UiDriver::Click("HomeScreen/ButtonCustomCharacter"));
    EXPECT_TRUE(hint()->objConversation->activeSelf());
    EXPECT_EQ(CustomButton()->parent(), home->transform);
}

TEST_F(HomeTutorialTest, WithTheHintDoneTheComponentIsGoneAsSoonAsTheHomeSceneLoads) {
    PlayerPrefs::SetInt("CustomUnlock1", 1);
    PlayerPrefs::SetInt("CustomUnlock2", 1);
    OpenHomePastTheBoss();
    // Checked before any more time passes: the component must not wait for the reveal to end.
    EXPECT_EQ(hint(), nullptr);
    harness.StepSeconds(1.2);
    EXPECT_EQ(CustomButton()->parent(), home->transform);
}

}  // namespace
