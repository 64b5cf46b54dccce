/*
 * Drives the basic controls through their public calls and records what their events report.
 * UiEvent is tested alone first, since the controls tell their listeners through events of this
 * kind; then come button, dropdown, toggle, toggle group and input field. Two rules recur: a value
 * set from code notifies only when it really changes, and the WithoutNotify setters update what is
 * shown but stay silent. Calls that stand for the player return false when the control refuses
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiEvent.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Button;
using engine::Dropdown;
using engine::GameObject;
using engine::InputContentType;
using engine::InputField;
using engine::Text;
using engine::Toggle;
using engine::ToggleGroup;
using testing::ElementsAre;
using testing::IsEmpty;

class ControlsTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
};

TEST(UiEvent, ListenersAreRemovedByIdAndChangesDuringACallCountFromTheNext) {
    engine::UiEvent<int> event;
    std::vector<std::pair<char, int>> calls;  // which listener, with what
    // The listener needs its own id, which is known only once AddListener has returned. It
    // captures this variable by reference and reads it when it is invoked.
    int self = 0;
    const int a = event.AddListener([&](int v) { calls.emplace_back('a', v); });
    self = event.AddListener([&](int v) {
        calls.emplace_back('s', v);
        event.RemoveListener(self);
        event.AddListener([&](int w) { calls.emplace_back('l', w); });
    });
    // During this call 's' removes itself and adds 'l', but 'l' is not called until the next
    // Invoke. With 'a' removed as well, the second call reaches 'l' alone.
    event.Invoke(1);
    EXPECT_THAT(calls, ElementsAre(std::pair('a', 1), std::pair('s', 1)));
    calls.clear();
    event.RemoveListener(a);
    event.Invoke(2);
    EXPECT_THAT(calls, ElementsAre(std::pair('l', 2)));
    event.RemoveAllListeners();
    EXPECT_EQ(event.listenerCount(), 0);
}

TEST_F(ControlsTest, ButtonRefusesTapsWhenInactiveDisabledOrNotInteractable) {
    GameObject* panel = GameObject::Create("Panel");
    auto* button = GameObject::Create("BtnPlay", panel->transform)->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    EXPECT_TRUE(button->Click());
    // Only the parent is switched off; the button's own state is untouched, so the refusal comes
    // from the hierarchy.
    panel->SetActive(false);
    EXPECT_FALSE(button->Click());
    panel->SetActive(true);
    button->SetEnabled(false);
    EXPECT_FALSE(button->Click());
    button->SetEnabled(true);
    button->interactable = false;
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(clicks, 1);
}

// The listener is attached last, so nothing that happens during setup lands in changes. It
// captures this, so the fixture must stay where it was built for as long as the dropdown can fire.
struct DropdownFixture {
    Dropdown* dropdown = GameObject::Create("dropDownDifficult")->AddComponent<Dropdown>();
    Text* caption = GameObject::Create("Label", dropdown->transform)->AddComponent<Text>();
    std::vector<int> changes;
    DropdownFixture() {
        dropdown->captionText = caption;
        dropdown->AddOptions({"Easy", "Normal", "Hard", "Extreme"});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
    }
};

TEST_F(ControlsTest, DropdownValueSetFromCodeFiresItsChangeOnlyWhenItChanges) {
    DropdownFixture f;
    EXPECT_EQ(f.caption->text, "Easy");
    f.dropdown->SetValue(2);
    EXPECT_THAT(f.changes, ElementsAre(2));
    EXPECT_EQ(f.caption->text, "Hard");
    f.dropdown->SetValue(2);  // the same value: no second refresh of what depends on it
    EXPECT_THAT(f.changes, ElementsAre(2));
}

TEST_F(ControlsTest, DropdownSetValueWithoutNotifyIsSilentButShown) {
    DropdownFixture f;
    f.dropdown->SetValueWithoutNotify(3);
    EXPECT_EQ(f.dropdown->value(), 3);
    EXPECT_EQ(f.caption->text, "Extreme");
    EXPECT_THAT(f.changes, IsEmpty());
    // The silent call already stored 3, so this is no change and the listener still hears nothing.
    f.dropdown->SetValue(3);
    EXPECT_THAT(f.changes, IsEmpty());
}

TEST_F(ControlsTest, DropdownValueOutsideTheOptionsIsClampedAndLogged) {
    DropdownFixture f;
    enginetest::LogCapture log;
    // With four options 9 becomes 3 and -1 becomes 0. The listener gets the clamped value, not the
    // one asked for, and each call logs one error.
    f.dropdown->SetValue(9);
    EXPECT_EQ(f.dropdown->value(), 3);
    EXPECT_THAT(f.changes, ElementsAre(3));
    f.dropdown->SetValue(-1);
    EXPECT_EQ(f.dropdown->value(), 0);
    EXPECT_EQ(log.Count("error: Dropdown: value"), 2u) << log.All();

    f.dropdown->ClearOptions();
    EXPECT_EQ(f.caption->text, "");
    // With no options left there is no valid index, and the value stays at 0.
    f.dropdown->SetValue(1);
    EXPECT_EQ(f.dropdown->value(), 0);
}

TEST_F(ControlsTest, DropdownPlayerPickIsRefusedOutsideTheOptionsOrWhenNotInteractable) {
    DropdownFixture f;
    // Unlike SetValue, a pick outside the options is refused rather than clamped; 4 is one past
    // the last index.
    EXPECT_FALSE(f.dropdown->Select(4));
    EXPECT_TRUE(f.dropdown->Select(1));
    f.dropdown->interactable = false;
    EXPECT_FALSE(f.dropdown->Select(2));
    EXPECT_THAT(f.changes, ElementsAre(1));
}

TEST_F(ControlsTest, ToggleReportsOnAndOffAndSetIsOnWithoutNotifyIsSilent) {
    auto* toggle = GameObject::Create("Toggle")->AddComponent<Toggle>();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    // The repeated call changes nothing, the click turns the toggle off, and the silent call turns
    // it on again. The listener therefore hears only on and off, although the toggle ends up on.
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    EXPECT_TRUE(toggle->Click());
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ControlsTest, ToggleGroupKeepsOneOnAndTellsTheOneTurnedOff) {
    auto* group = GameObject::Create("Modes")->AddComponent<ToggleGroup>();
    std::vector<std::string> changes;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto* toggle = GameObject::Create("Mode" + std::to_string(i), group->transform)->AddComponent<Toggle>();
        toggle->SetGroup(group);
        // The index is captured by value because the loop variable is gone by the time the
        // listener runs.
        toggle->onValueChanged.AddListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? " on" : " off")); });
        toggles.push_back(toggle);
    }
    toggles[0]->SetIsOn(true);
    // Turning one toggle on turns the other off, and the off report comes before the on report.
    toggles[2]->SetIsOn(true);
    EXPECT_THAT(changes, ElementsAre("0 on", "0 off", "2 on"));
    EXPECT_THAT(group->ActiveToggles(), ElementsAre(toggles[2]));

    changes.clear();
    // Toggle 2 is the only one on, so the group refuses both ways of turning it off: the tap
    // returns false, and the call from code is ignored without an event.
    EXPECT_TRUE(toggles[2]->GroupKeepsOn());
    EXPECT_FALSE(toggles[2]->Click());
    toggles[2]->SetIsOn(false);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_THAT(changes, IsEmpty());

    // The flag is consulted at the time of the tap, so changing it affects toggles that joined
    // earlier.
    group->allowSwitchOff = true;
    EXPECT_TRUE(toggles[2]->Click());
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ControlsTest, InputFieldCutsToItsLimitInCharactersAndMasksPasswords) {
    auto* field = GameObject::Create("InputPassword")->AddComponent<InputField>();
    auto* label = GameObject::Create("Text", field->transform)->AddComponent<Text>();
    field->textComponent = label;
    field->characterLimit = 5;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
    field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });

    // The first five characters end with the space. Counting five bytes instead would stop right
    // after 'ệ'.
    EXPECT_TRUE(field->Type("Việt Nam"));  // 'ệ' is three bytes and one character
    EXPECT_EQ(field->text(), "Việt ");
    EXPECT_EQ(label->text, "Việt ");
    // Rich text is off on the label, so tags the player types appear as plain characters.
    EXPECT_FALSE(label->richText);
    EXPECT_THAT(changes, ElementsAre("Việt "));
    EXPECT_THAT(ends, ElementsAre("Việt "));

    field->contentType = InputContentType::Password;
    // The five characters fit the limit exactly, and the mask has one star for each, the brackets
    // included. The silent setter redraws the label but adds nothing to changes.
    field->SetTextWithoutNotify("s3<b>");
    EXPECT_EQ(label->text, "*****");
    EXPECT_THAT(changes, ElementsAre("Việt "));

    field->Type("s3<b>");  // unchanged: ends the edit without a change
    EXPECT_THAT(changes, ElementsAre("Việt "));
    EXPECT_THAT(ends, ElementsAre("Việt ", "s3<b>"));

    field->interactable = false;
    EXPECT_FALSE(field->Type("other"));
    EXPECT_EQ(field->text(), "s3<b>");
}

}  // namespace
