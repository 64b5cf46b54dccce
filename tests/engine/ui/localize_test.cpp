/*
 * Checks that a Localize component writes the translation of its term into the Text on the same
 * object, with named parameters filled in by LocalizationParamsManager. The fixture writes a small
 * set of language files to a temporary folder and points Assets at it, so the real path from file
 * to label is exercised. The tests then follow labels through parameter changes, a language
 * switch, late waking and missing pieces. They expect Vietnamese until another language is chosen.
 */
#include "engine/ui/Localize.h"

#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Text.h"
#include "tests/support/TempFolder.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::GameObject;
using engine::LocalizationManager;
using engine::LocalizationParamsManager;
using engine::Localize;
using engine::Text;

class LocalizeTest : public ::testing::Test {
protected:
    LocalizeTest() {
        // The files are written before the root is set, so they are in place when anything asks
        // for a translation. NULL is a term that exists but has an empty translation, which is not
        // the same as having no term.
        assets.Write("i18n/languages.json",
                     R"({"languages": [{"name": "Vietnamese", "code": "vi"}, {"name": "English", "code": "en"}]})");
        assets.Write("i18n/vi.json", R"({"HP": "Máu {[value]}", "PLAY": "Chơi", "NULL": ""})");
        assets.Write("i18n/en.json", R"({"HP": "HP {[value]}", "PLAY": "Play", "NULL": ""})");
        engine::Assets::SetRoot(assets.path());
    }

    // A label as the screens build it: Text, then its term, then its parameters.
    struct Label {
        GameObject* object;
        Text* text;
        Localize* term;
        LocalizationParamsManager* params;
    };
    static Label MakeLabel(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent ? parent->transform : nullptr);
        // Values in a braced list are evaluated from left to right, so the components are added in
        // the order written.
        return {object, object->AddComponent<Text>(), object->AddComponent<Localize>(),
                object->AddComponent<LocalizationParamsManager>()};
    }

    enginetest::EngineHarness harness;
    enginetest::TempFolder assets;
};

TEST_F(LocalizeTest, TermAndNamedParameterFillTheText) {
    Label hp = MakeLabel("lcParamHP");
    hp.term->SetTerm("HP");
    // With no value set yet, the placeholder stays visible as written.
    EXPECT_EQ(hp.text->text, "Máu {[value]}");
    hp.params->SetParameterValue("value", "300");
    EXPECT_EQ(hp.text->text, "Máu 300");
    EXPECT_EQ(hp.params->GetParameterValue("value"), "300");

    hp.params->SetParameterValue("value", "450", false);  // held until the next redraw
    EXPECT_EQ(hp.text->text, "Máu 300");
    hp.term->OnLocalize();
    EXPECT_EQ(hp.text->text, "Máu 450");
}

TEST_F(LocalizeTest, LanguageChangeRedrawsEnabledLabelsAndHiddenOnesWhenShownAgain) {
    GameObject* panel = GameObject::Create("Panel");
    Label shown = MakeLabel("Shown", panel);
    Label hidden = MakeLabel("Hidden", panel);
    shown.term->SetTerm("PLAY");
    hidden.term->SetTerm("PLAY");
    // This label drew its Vietnamese text before it was hidden. It keeps that text through the
    // switch and catches up only on being activated.
    hidden.object->SetActive(false);

    ASSERT_TRUE(LocalizationManager::SetCurrentLanguage("English"));
    EXPECT_EQ(shown.text->text, "Play");
    EXPECT_EQ(hidden.text->text, "Chơi");
    hidden.object->SetActive(true);
    EXPECT_EQ(hidden.text->text, "Play");
}

TEST_F(LocalizeTest, TermSetBeforeTheObjectWakesIsShownWhenItDoes) {
    enginetest::LogCapture log;
    GameObject* object = GameObject::Create("Title");
    // The object goes inactive before Localize is added, so the term can be set while there is no
    // Text to write to.
    object->SetActive(false);
    auto* term = object->AddComponent<Localize>();
    term->SetTerm("PLAY");  // no Text yet, and nothing to report before the label wakes
    auto* text = object->AddComponent<Text>();
    object->SetActive(true);
    EXPECT_EQ(text->text, "Chơi");
    EXPECT_FALSE(log.Contains("error")) << log.All();
}

TEST_F(LocalizeTest, EmptyTermLeavesTheTextAloneAndAMissingTextIsReportedOnce) {
    Label label = MakeLabel("Name");
    label.text->text = "Kai";
    // An empty term means there is nothing to translate, so the text set by hand survives; the
    // NULL term below is translated, to nothing, and clears it.
    label.term->SetTerm("");
    EXPECT_EQ(label.text->text, "Kai");
    label.term->SetTerm("NULL");
    EXPECT_EQ(label.text->text, "");

    enginetest::LogCapture log;
    auto* bare = GameObject::Create("Bare")->AddComponent<Localize>();
    // Both calls find no Text, but only one error may be logged.
    bare->SetTerm("PLAY");
    bare->SetTerm("HP");
    EXPECT_EQ(log.Count("error: Localize: \"Bare\" has no Text"), 1u) << log.All();
}

}  // namespace
