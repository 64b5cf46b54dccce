/*
 * Checks the driver that lets code operate the interface by object path, as a player would. Each
 * call finds an object from its path, then clicks, toggles, selects, types or reads there. A call
 * that a player could not carry out returns false and logs the reason. Screens builds a small
 * interface whose controls append what happened to one string, so a test can compare the whole
 * sequence of effects, including none at all.
 */
#include "engine/ui/UiDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::Button;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Text;
using engine::UiDriver;

// Canvas/Home (shown) with a play button, a toggle, a drop-down and a password field;
// Canvas/Shop hidden as the panel stack hides panels: alpha 0, blocking nothing.
struct Screens {
    // The helpers called by the later initialisers use canvas, home and shop, so these must stay
    // declared ahead of the controls. The listeners capture this, so a Screens must not be copied
    // or moved once it is built.
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* home = Panel("Home", 1, true);
    GameObject* shop = Panel("Shop", 0, false);
    Button* play = MakeButton("BtnPlay", home);
    Button* buy = MakeButton("BtnBuy", shop);
    engine::Toggle* sound = GameObject::Create("ToggleSound", home->transform)->AddComponent<engine::Toggle>();
    engine::Dropdown* difficulty = GameObject::Create("Difficulty", home->transform)->AddComponent<engine::Dropdown>();
    engine::InputField* password =
        GameObject::Create("InputPassword", home->transform)->AddComponent<engine::InputField>();
    std::string log;

    Screens() {
        Label("Text", play->gameObject, "<color=yellow>PLAY</color> <sprite=0>");
        sound->onValueChanged.AddListener([this](bool on) { log += on ? "sound on;" : "sound off;"; });
        difficulty->AddOptions({"Easy", "Normal", "Hard"});
        difficulty->onValueChanged.AddListener([this](int v) { log += "difficulty " + std::to_string(v) + ";"; });
        password->contentType = engine::InputContentType::Password;
        password->textComponent = Label("Text", password->gameObject, "");
        password->onEndEdit.AddListener([this](const std::string& t) { log += "typed " + t + ";"; });
    }

    GameObject* Panel(const std::string& name, float alpha, bool blocks) {
        GameObject* panel = GameObject::Create(name, canvas->transform);
        auto* group = panel->AddComponent<CanvasGroup>();
        group->alpha = alpha;
        group->blocksRaycasts = blocks;
        return panel;
    }
    Button* MakeButton(const std::string& name, GameObject* parent) {
        auto* button = GameObject::Create(name, parent->transform)->AddComponent<Button>();
        // The name is captured by value, since the parameter is only a reference and may not
        // outlive this call.
        button->onClick.AddListener([this, name] { log += name + ";"; });
        return button;
    }
    // Static, so that tests can add labels under any object later on.
    static Text* Label(const std::string& name, GameObject* parent, const std::string& text) {
        auto* label = GameObject::Create(name, parent->transform)->AddComponent<Text>();
        label->text = text;
        return label;
    }
};

TEST(UiDriver, PathsAreFoundFromAnyRootOrAnyObject) {
    enginetest::EngineHarness harness;
    Screens s;
    // The first name may match an object at any depth, but each further name must be a direct
    // child. "Canvas/BtnPlay" therefore fails, because Home lies between them. Empty steps from
    // extra slashes are skipped.
    EXPECT_EQ(UiDriver::Find("Canvas/Home/BtnPlay"), s.play->gameObject);
    EXPECT_EQ(UiDriver::Find("Home/BtnPlay"), s.play->gameObject);
    EXPECT_EQ(UiDriver::Find("BtnPlay"), s.play->gameObject);
    EXPECT_EQ(UiDriver::Find("/Canvas//Shop/BtnBuy"), s.buy->gameObject);
    EXPECT_EQ(UiDriver::Find("Canvas/BtnPlay"), nullptr);
    EXPECT_EQ(UiDriver::Find(""), nullptr);

    // A recycled, inactive object of the same name loses to the active one, wherever it sits.
    GameObject* stale = GameObject::Create("BtnPlay", s.home->transform);
    stale->SetActive(false);
    // Placed first so that sibling order alone would pick the stale object; only the preference
    // for active ones gives the right answer.
    stale->transform->SetAsFirstSibling();
    EXPECT_EQ(UiDriver::Find("Canvas/Home/BtnPlay"), s.play->gameObject);
    // Now both objects of that name are inactive in the hierarchy, and the check asks only that
    // one of them is found.
    s.home->SetActive(false);
    EXPECT_NE(UiDriver::Find("Canvas/Home/BtnPlay"), nullptr);  // inactive objects are still found
}

// ".." steps up to the parent, so a marker that moves from object to object names where it
// sits now; the way down from there goes on as from any object.
TEST(UiDriver, TwoDotsNameTheParentOfTheObjectBeforeThem) {
    enginetest::EngineHarness harness;
    Screens s;
    GameObject* marker = GameObject::Create("Arrow", s.buy->transform);
    // A hidden, inactive marker of the same name elsewhere loses to the active one.
    GameObject* stale = GameObject::Create("Arrow", s.shop->transform);
    stale->SetActive(false);
    // The fourth path climbs from Arrow to BtnBuy, Shop and Canvas, then goes down through Home to
    // BtnPlay. One more step up from Canvas leaves the tree and finds nothing. Leading dots have
    // no object before them, so they fail as well.
    const struct {
        const char* path;
        GameObject* found;
    } cases[] = {
        {"Arrow/..", s.buy->gameObject},
        {"Canvas/Shop/BtnBuy/Arrow/..", s.buy->gameObject},
        {"Arrow/../..", s.shop},
        {"Arrow/../../../Home/BtnPlay", s.play->gameObject},
        {"BtnPlay/../ToggleSound", s.sound->gameObject},
        {"Canvas/..", nullptr},  // a root has no parent
        {"Arrow/../../../..", nullptr},
        {"..", nullptr},
        {"../Canvas", nullptr},
        {"Arrow/../Missing", nullptr},
    };
    for (const auto& c : cases) EXPECT_EQ(UiDriver::Find(c.path), c.found) << c.path;

    marker->transform->SetParent(s.play->transform, false);
    EXPECT_EQ(UiDriver::Find("Arrow/.."), s.play->gameObject) << "the marker moved";
    EXPECT_TRUE(UiDriver::Click("Arrow/.."));
    EXPECT_EQ(s.log, "BtnPlay;");
    // The two markers swap roles here, and the same path now leads to Shop, the parent of the
    // other one.
    marker->SetActive(false);
    stale->SetActive(true);
    EXPECT_EQ(UiDriver::Find("Arrow/.."), s.shop) << "the active marker wins";
}

TEST(UiDriver, ClickRunsTheButtonOrLogsWhyNot) {
    struct Case {
        const char* path;
        std::function<void(Screens&)> arrange;
        const char* reason;  // empty: the click goes through
    };
    // Each reason is a part of the expected log line. The one that begins with a quote matches
    // only when the words follow the path directly, which separates the button's own flag from a
    // group's refusal. The last row needs no arranging, because Shop's group already blocks no
    // raycasts.
    const Case cases[] = {
        {"Canvas/Home/BtnPlay", [](Screens&) {}, ""},
        {"Canvas/Home/BtnMissing", [](Screens&) {}, "Click \"Canvas/Home/BtnMissing\": not found"},
        {"Canvas/Home", [](Screens&) {}, "no Button on it"},
        {"Canvas/Home/BtnPlay", [](Screens& s) { s.home->SetActive(false); }, "inactive"},
        {"Canvas/Home/BtnPlay", [](Screens& s) { s.play->SetEnabled(false); }, "disabled"},
        {"Canvas/Home/BtnPlay", [](Screens& s) { s.play->interactable = false; }, "\": not interactable"},
        {"Canvas/Home/BtnPlay", [](Screens& s) { s.canvas->AddComponent<CanvasGroup>()->interactable = false; },
         "not interactable: CanvasGroup on \"Canvas\""},
        {"Canvas/Shop/BtnBuy", [](Screens&) {}, "not reached by touches: CanvasGroup on \"Shop\""},
    };
    // A new interface for each case, since the arrange step leaves objects disabled or inactive.
    for (const Case& c : cases) {
        enginetest::EngineHarness harness;
        Screens s;
        c.arrange(s);
        // Capturing starts after the arranging, so the count below covers only the click.
        enginetest::LogCapture log;
        const bool clicked = UiDriver::Click(c.path);
        if (*c.reason == '\0') {
            EXPECT_TRUE(clicked) << c.path << log.All();
            EXPECT_EQ(s.log, "BtnPlay;");
            continue;
        }
        // A refused click must leave no trace in the interface and exactly one error in the log.
        EXPECT_FALSE(clicked) << c.reason;
        EXPECT_EQ(s.log, "") << c.reason;
        EXPECT_EQ(log.Count("error: UiDriver: Click"), 1u) << log.All();
        EXPECT_TRUE(log.Contains(c.reason)) << log.All();
    }
}

TEST(UiDriver, ControlsAreDrivenAsAPlayerWould) {
    enginetest::EngineHarness harness;
    Screens s;
    EXPECT_TRUE(UiDriver::SetToggle("Canvas/Home/ToggleSound", true));
    // The call succeeds because the wanted state already holds, and "sound on;" appears only once
    // in the string.
    EXPECT_TRUE(UiDriver::SetToggle("Canvas/Home/ToggleSound", true));  // already on: no tap
    EXPECT_TRUE(UiDriver::SelectDropdown("Canvas/Home/Difficulty", 2));
    EXPECT_TRUE(UiDriver::Type("Canvas/Home/InputPassword", "hunter2"));
    EXPECT_EQ(s.log, "sound on;difficulty 2;typed hunter2;");
    // Reading gives the text on the label, seven stars for seven characters, and not the typed
    // password.
    EXPECT_EQ(UiDriver::ReadText("Canvas/Home/InputPassword"), "*******");

    enginetest::LogCapture log;
    // Three options have the indices 0 to 2, so 3 is refused here instead of being clamped.
    EXPECT_FALSE(UiDriver::SelectDropdown("Canvas/Home/Difficulty", 3));
    EXPECT_TRUE(log.Contains("SelectDropdown \"Canvas/Home/Difficulty\": no option 3 of 3")) << log.All();
    EXPECT_FALSE(UiDriver::Type("Canvas/Home/BtnPlay", "x"));
    EXPECT_TRUE(log.Contains("no InputField on it")) << log.All();

    // The toggle is already on when it joins, which makes it the group's only one on. Turning it
    // off is refused and the event string stays as it was.
    auto* group = s.home->AddComponent<engine::ToggleGroup>();
    s.sound->SetGroup(group);
    EXPECT_FALSE(UiDriver::SetToggle("Canvas/Home/ToggleSound", false));
    EXPECT_TRUE(log.Contains("its ToggleGroup keeps one toggle on")) << log.All();
    EXPECT_EQ(s.log, "sound on;difficulty 2;typed hunter2;");
}

TEST(UiDriver, ReadTextAndIsShownReportWhatThePlayerSees) {
    enginetest::EngineHarness harness;
    Screens s;
    EXPECT_EQ(UiDriver::ReadText("Canvas/Home/BtnPlay"), "PLAY [sprite 0]");
    EXPECT_TRUE(UiDriver::IsShown("Canvas/Home/BtnPlay"));
    EXPECT_FALSE(UiDriver::IsShown("Canvas/Shop/BtnBuy"));

    // A shown label wins over a hidden one; with none shown, the hidden one is read.
    Text* badge = Screens::Label("Badge", s.buy->gameObject, "NEW");
    Text* price = Screens::Label("Price", s.buy->gameObject, "<size=70>99</size>");
    // Shop's alpha of 0 covers both labels, so the choice between them rests on being active and
    // enabled. Price wins while Badge is inactive; once Price is disabled neither qualifies, and
    // Badge, the first in order, is read.
    badge->gameObject->SetActive(false);
    EXPECT_EQ(UiDriver::ReadText("Canvas/Shop/BtnBuy"), "99");
    price->SetEnabled(false);
    EXPECT_EQ(UiDriver::ReadText("Canvas/Shop/BtnBuy"), "NEW");

    // Half transparent still counts as shown: 0.5 times Home's own 1 is above zero. This is looser
    // than a group's IsFullyShown, which needs exactly 1.
    s.canvas->AddComponent<CanvasGroup>()->alpha = 0.5f;
    EXPECT_TRUE(UiDriver::IsShown("Canvas/Home"));
    s.home->SetActive(false);
    EXPECT_FALSE(UiDriver::IsShown("Canvas/Home"));

    enginetest::LogCapture log;
    EXPECT_EQ(UiDriver::ReadText("Canvas/Nowhere"), "");
    // A missing object counts as not shown, and each of the two failed lookups logs its own line.
    EXPECT_FALSE(UiDriver::IsShown("Canvas/Nowhere"));
    EXPECT_EQ(UiDriver::ReadText("Canvas"), "PLAY [sprite 0]");  // inactive Home: its label still reads
    EXPECT_EQ(log.Count("\"Canvas/Nowhere\": not found"), 2u) << log.All();
}

}  // namespace
