/*
 * Checks how terms are looked up, filled with parameters and switched between languages, and what
 * happens when the tables are broken. LocalizationManager is used through static calls, so its
 * current language and listeners are shared state, and the tests that depend on that state start
 * with a fresh EngineHarness. A lookup takes the current language's table, falls back to the key
 * itself when there is no usable text, and then replaces named placeholders. Most tests read the
 * game's own tables; the BrokenTables fixture points the asset root at a temporary folder instead.
 */
#include "engine/i18n/LocalizationManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Assets.h"
#include "engine/core/Engine.h"
#include "tests/support/TempFolder.h"
#include "tests/support/EngineHarness.h"

namespace {

using engine::LocalizationManager;
using enginetest::EngineHarness;
using enginetest::LogCapture;
using enginetest::TempFolder;
using testing::ElementsAre;

TEST(Localization, TermsFollowTheCurrentLanguage) {
    EngineHarness harness;
    EXPECT_THAT(LocalizationManager::Languages(), ElementsAre("Vietnamese", "English"));
    EXPECT_EQ(LocalizationManager::CurrentLanguageIndex(), 0);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "Vietnamese");
    const LocalizationManager::Parameters version = {{"VERSIONVALUE", "1.0.7"}};
    EXPECT_EQ(LocalizationManager::GetTranslation("VERSION", version), "Phiên bản 1.0.7");

    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("English"));
    EXPECT_EQ(LocalizationManager::CurrentLanguageIndex(), 1);
    EXPECT_EQ(LocalizationManager::GetTranslation("VERSION", version), "Version 1.0.7");
    EXPECT_EQ(LocalizationManager::GetTranslation("INCORRECTLOGIN"), "Incorrect username or password");
    // Without parameters the placeholder stays in the text as written, so a forgotten argument is
    // visible on screen.
    EXPECT_EQ(LocalizationManager::GetTranslation("VERSION"), "Version {[VERSIONVALUE]}");
}

TEST(Localization, MissingTermShowsItsKeyAndWarnsOncePerLanguage) {
    EngineHarness harness;
    LogCapture capture;
    EXPECT_EQ(LocalizationManager::GetTranslation("NO_SUCH_TERM"), "NO_SUCH_TERM");
    // The second lookup of the same key in the same language adds no warning, with or without
    // parameters.
    EXPECT_EQ(LocalizationManager::GetTranslation("NO_SUCH_TERM", {{"value", "3"}}), "NO_SUCH_TERM");
    EXPECT_EQ(capture.Count("warning: Localization: no term \"NO_SUCH_TERM\" in Vietnamese"), 1u) << capture.All();

    LocalizationManager::SetCurrentLanguageIndex(1);
    EXPECT_EQ(LocalizationManager::GetTranslation("NO_SUCH_TERM"), "NO_SUCH_TERM");
    EXPECT_EQ(capture.Count("no term \"NO_SUCH_TERM\" in English"), 1u) << capture.All();
    // One warning for Vietnamese and one for English: the record of reported terms is kept per
    // language.
    EXPECT_EQ(capture.Count("warning:"), 2u) << capture.All();
}

TEST(Localization, NamedParametersAreAppliedByName) {
    struct Case {
        const char* text;
        LocalizationManager::Parameters parameters;
        const char* expected;
    };
    // The order of the parameters does not matter and a placeholder may occur more than once. Only
    // a complete {[name]} counts: an unclosed one and plain {value} are copied through unchanged.
    const Case cases[] = {
        {"Win {[value]} gold", {{"value", "500"}}, "Win 500 gold"},
        {"{[name]} beat {[value]}", {{"value", "Kai"}, {"name", "Mo"}}, "Mo beat Kai"},
        {"{[value]}+{[value]}", {{"value", "1"}}, "1+1"},
        {"Hi {[name]}", {{"value", "x"}}, "Hi {[name]}"},                           // no value: left as written
        {"Hi {[name]}", {{"name", "{[value]}"}, {"value", "no"}}, "Hi {[value]}"},  // a value is not searched again
        {"{[name]", {{"name", "x"}}, "{[name]"},
        {"{[iconResource]}{[value]}", {{"iconResource", "<sprite=0>"}, {"value", "20"}}, "<sprite=0>20"},
        {"{value} stays", {{"value", "x"}}, "{value} stays"},
        {"", {{"value", "x"}}, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocalizationManager::ApplyParameters(c.text, c.parameters), c.expected) << c.text;
    }
}

TEST(Localization, ChangedEventFiresOnRealChangesOnly) {
    EngineHarness harness;
    int calls = 0;
    std::string seen;
    const int id = LocalizationManager::AddLanguageChangedListener([&] {
        ++calls;
        // Reads the manager from inside the callback, so the new language must already be in place
        // when listeners are called.
        seen = LocalizationManager::CurrentLanguage();
    });

    // Choosing the current language again succeeds, but it is not a change and so calls nobody.
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("Vietnamese"));  // already current
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(LocalizationManager::SetCurrentLanguage("English"));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seen, "English");

    LogCapture capture;
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguage("Klingon"));
    // With two languages the valid indices are 0 and 1, so 2 is the first one past the end. Each
    // refused call logs an error, keeps the current language and calls no listener.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguageIndex(2));
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguageIndex(-1));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(capture.Count("error: Localization: no language"), 3u) << capture.All();

    LocalizationManager::RemoveLanguageChangedListener(id);
    LocalizationManager::SetCurrentLanguageIndex(0);
    EXPECT_EQ(calls, 1);
}

TEST(Localization, AListenerMayRemoveItselfWhileCalled) {
    EngineHarness harness;
    int first = 0;
    int second = 0;
    // Captured by reference because the id is known only once AddLanguageChangedListener returns,
    // while the callback needs it later, during a switch.
    int firstId = 0;
    firstId = LocalizationManager::AddLanguageChangedListener([&] {
        ++first;
        LocalizationManager::RemoveLanguageChangedListener(firstId);
    });
    LocalizationManager::AddLanguageChangedListener([&] { ++second; });
    LocalizationManager::SetCurrentLanguageIndex(1);
    LocalizationManager::SetCurrentLanguageIndex(0);
    EXPECT_EQ(first, 1);
    // The second listener hears both changes: a removal during the calls must neither skip the
    // next listener nor disturb later rounds.
    EXPECT_EQ(second, 2);
}

TEST(Localization, ResetGoesBackToTheFirstLanguageWithoutListeners) {
    EngineHarness harness;
    int calls = 0;
    LocalizationManager::AddLanguageChangedListener([&] { ++calls; });
    LocalizationManager::SetCurrentLanguageIndex(1);
    engine::Engine::Reset();
    EXPECT_EQ(LocalizationManager::CurrentLanguageIndex(), 0);
    // The reset went back to index 0, so this is a real change. A listener that had survived would
    // raise the count to 2.
    LocalizationManager::SetCurrentLanguageIndex(1);
    EXPECT_EQ(calls, 1);
}

// Tables from a folder of the test's own, put back to the game's assets afterwards.
class BrokenTables : public testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the root leaves the temporary
    // folder while that folder's object still exists.
    ~BrokenTables() override { engine::Assets::SetRoot(""); }
    EngineHarness harness;
    TempFolder assets;
};

TEST_F(BrokenTables, AMalformedTableShowsKeysAndLogsAnError) {
    assets.Write("i18n/languages.json", R"({"languages": [{"name": "Vietnamese", "code": "vi"},
                                                          {"name": "English", "code": "en"}, {"name": 3}]})");
    assets.Write("i18n/vi.json", R"({"VERSION": "Phiên bản", )");
    assets.Write("i18n/en.json", R"({"VERSION": "Version", "COUNT": 3})");
    engine::Assets::SetRoot(assets.path());
    // Starting the capture after SetRoot is early enough, because the files are read only when the
    // first lookup needs them.
    LogCapture capture;

    // The table is cut off after a comma, so none of it is used, not even the VERSION entry that
    // came before the break.
    EXPECT_EQ(LocalizationManager::GetTranslation("VERSION"), "VERSION");
    EXPECT_TRUE(capture.Contains("error: Localization: i18n/vi.json is not valid JSON")) << capture.All();
    EXPECT_TRUE(capture.Contains("error: Localization: a language in i18n/languages.json lacks")) << capture.All();
    // The entry whose name is a number is dropped with an error, and the good entries around it
    // are kept.
    EXPECT_THAT(LocalizationManager::Languages(), ElementsAre("Vietnamese", "English"));

    LocalizationManager::SetCurrentLanguage("English");
    EXPECT_EQ(LocalizationManager::GetTranslation("VERSION"), "Version");
    // A bad value spoils only its own term: COUNT falls back to its key while VERSION from the
    // same file still works.
    EXPECT_EQ(LocalizationManager::GetTranslation("COUNT"), "COUNT");
    EXPECT_TRUE(capture.Contains("the term \"COUNT\" in i18n/en.json is not a text")) << capture.All();
}

TEST_F(BrokenTables, NoLanguageListLeavesEveryTermAsItsKey) {
    // Nothing was written to the folder, so even the language list is absent.
    engine::Assets::SetRoot(assets.path());
    LogCapture capture;
    EXPECT_TRUE(LocalizationManager::Languages().empty());
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), "");
    EXPECT_EQ(LocalizationManager::GetTranslation("VERSION"), "VERSION");
    // With no languages even index 0 is out of range and is refused.
    EXPECT_FALSE(LocalizationManager::SetCurrentLanguageIndex(0));
    EXPECT_TRUE(capture.Contains("error: LoadText: no text resource \"i18n/languages.json\"")) << capture.All();
}

}  // namespace
