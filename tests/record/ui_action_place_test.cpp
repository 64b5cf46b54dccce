/*
 * Checks how a control that a player acted on is named, found again and reported. The first test
 * builds objects with repeated names and shows that a path together with a place leads back to one
 * exact control, or to nothing. The second puts an observer in front of the actions and follows
 * which of them it is told about and what its refusal prevents. Watch installs that observer, and
 * what it sees gathers in a Seen owned by the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDriver.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Button;
using engine::GameObject;
using engine::UiDriver;

Button* NewButton(const std::string& name, GameObject* parent) {
    GameObject* object = GameObject::Create(name, parent ? parent->transform : nullptr);
    return object->AddComponent<Button>();
}

// Every action a player takes, as the observer sees it.
struct Seen {
    std::vector<const GameObject*> objects;
    std::vector<UiDriver::Action::Kind> kinds;
};

// The observer keeps a reference to seen, so seen must live until another observer or null takes
// its place. Its return value decides whether the action goes ahead.
void Watch(Seen& seen, bool admit = true) {
    UiDriver::SetActionObserver([&seen, admit](const UiDriver::Action& action) {
        seen.objects.push_back(action.object);
        seen.kinds.push_back(action.kind);
        return admit;
    });
}

// Rows of a list repeat their names: a path alone finds the first of them; the place tells
// which one the player tapped.
TEST(UiActionPlaceTest, ATappedControlIsFoundAgainAmongNamesakesByItsPlace) {
    enginetest::EngineHarness harness;
    GameObject* first = GameObject::Create("Canvas");
    GameObject* second = GameObject::Create("Canvas");
    NewButton("Row", first);
    GameObject* list = GameObject::Create("List", second->transform);
    NewButton("Row", list);
    Button* tapped = NewButton("Row", list);
    GameObject::Create("Canvas/Row");  // a root whose name holds a separator is another object

    const std::string path = UiDriver::PathOf(*tapped->gameObject);
    const std::vector<int> place = UiDriver::PlaceOf(*tapped->gameObject);
    EXPECT_EQ(path, "Canvas/List/Row");
    // One number for each step of the path: 1 for the second Canvas, 0 for List, 1 for the second
    // Row inside it.
    EXPECT_EQ(place, (std::vector<int>{1, 0, 1}));
    EXPECT_EQ(UiDriver::FindAt(path, place), tapped->gameObject);
    EXPECT_NE(UiDriver::Find(path), tapped->gameObject);

    // In turn: the wrong Canvas, a third Row that does not exist, a third root, and a place with
    // fewer numbers than the path has steps. Each must give null and not the nearest namesake.
    const std::vector<int> elsewhere[] = {{0, 0, 1}, {1, 0, 2}, {2, 0, 1}, {1, 0}};
    for (const std::vector<int>& wrong : elsewhere) EXPECT_EQ(UiDriver::FindAt(path, wrong), nullptr);
}

TEST(UiActionPlaceTest, OnlyTheOutermostActionIsToldAndARefusedOneDoesNothing) {
    enginetest::EngineHarness harness;
    GameObject* canvas = GameObject::Create("Canvas");
    Button* tab = NewButton("Tab", canvas);
    auto* toggle = GameObject::Create("Switch", canvas->transform)->AddComponent<engine::Toggle>();
    tab->onClick.AddListener([toggle] { toggle->Click(); });  // as the shop's tabs turn their toggles

    Seen seen;
    Watch(seen);
    EXPECT_TRUE(tab->Click());
    EXPECT_TRUE(toggle->isOn());
    // The tab's listener clicks the toggle from inside the tab's own click, so the toggle turns on
    // but is not reported separately.
    EXPECT_EQ(seen.objects, (std::vector<const GameObject*>{tab->gameObject}));
    // Called directly, the toggle is the outermost action and is reported. This also turns it off,
    // so the check after the refused click can tell whether the listener ran.
    EXPECT_TRUE(UiDriver::SetToggle("Canvas/Switch", false));
    EXPECT_EQ(seen.kinds, (std::vector{UiDriver::Action::Kind::Click, UiDriver::Action::Kind::Toggle}));

    Seen refused;
    Watch(refused, false);
    EXPECT_FALSE(tab->Click());
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(UiDriver::Click("Canvas/Tab"));
    // Both attempts on the tab are told although both are refused; the toggle adds nothing, as its
    // listener is never reached.
    EXPECT_EQ(refused.objects.size(), 2u);
    UiDriver::SetActionObserver(nullptr);
}

}  // namespace
