/*
 * Covers the sound, music and vibration switches and the language toggles of the settings popup.
 * For each switch three things have to agree: the stored preference, the animator state and the
 * effect in the game, which a table of small functions reads as text. Stored values are mostly
 * read through StoredAfterCrash, so a change that was set but not committed fails. The language
 * tests check both directions, a toggle writing the preference and the preference or device
 * language choosing the toggle.
 */
#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Toggle.h"
#include "flow/SoundManager.h"
#include "flow/settings/SwitchController.h"
#include "tests/flow/settings/SettingsFixture.h"
#include "tests/support/ScopedEnv.h"

namespace {

using engine::PlayerPrefs;
using engine::UiDriver;
using settingstest::SettingsTest;

struct SwitchCase {
    const char* path;
    const char* key;
    // What the game shows for the switch's value besides the switch itself.
    std::function<std::string(SoundManager&)> effect;
};

// Writes one digit per effect source, so two sources at full volume read "11" and two silent ones
// "00". The cast cuts off fractions: a volume of 0.5 would read 0.
std::string Volumes(SoundManager& sound) {
    std::string volumes;
    for (engine::AudioSource* source : sound.listFxSound) volumes += std::to_string(static_cast<int>(source->volume));
    return volumes;
}

// The order matters: the tests match these rows by index with their lists of expected effects.
const SwitchCase kSwitches[] = {
    {"SettingPanel/Sound", "enableSound", Volumes},
    {"SettingPanel/Music", "enableMusic",
     [](SoundManager& sound) { return std::to_string(static_cast<int>(sound.bgSound->volume)); }},
    {"SettingPanel/Vibrate", "enableVibrate",
     [](SoundManager&) { return UiDriver::ReadText("SettingPanel/Vibrate/TxtStatus"); }},
};

class SettingsSwitchTest : public SettingsTest {
protected:
    void SetUp() override { OpenHome(); }

    // The path must name an existing object that carries an Animator itself, as neither lookup is
    // checked for null.
    static bool InState(const char* path, const char* state) {
        return UiDriver::Find(path)->GetComponent<engine::Animator>()->IsInState(state);
    }
};

TEST_F(SettingsSwitchTest, EachSwitchIsStoredCommittedAndAppliedAtOnce) {
    // One entry per row of kSwitches: both effect sources, the music source, then the status text.
    const std::string offEffect[] = {"00", "0", "Off"};
    const std::string onEffect[] = {"11", "1", "On"};
    int i = 0;
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.path);
        OpenSettings();
        ASSERT_TRUE(UiDriver::Click(c.path));
        // The animator gets a frame to reach its new state before it is read.
        harness.Step();
        EXPECT_EQ(c.effect(*sound), offEffect[i]);
        EXPECT_TRUE(InState(c.path, "Off"));
        // A missing key would read -1, so 0 proves that the off value was written and survived.
        EXPECT_EQ(StoredAfterCrash(c.key), 0) << "the switch was not committed";

        ASSERT_TRUE(UiDriver::Click(c.path));
        harness.Step();
        EXPECT_EQ(c.effect(*sound), onEffect[i]);
        EXPECT_TRUE(InState(c.path, "On"));
        EXPECT_EQ(StoredAfterCrash(c.key), 1);
        ++i;
    }
}

TEST_F(SettingsSwitchTest, OpeningTheSettingsShowsAndAppliesWhatIsStored) {
    // All three are turned off before opening, without a click, so the effects below can only come
    // from the opening itself.
    for (const SwitchCase& c : kSwitches) PlayerPrefs::SetInt(c.key, 0);
    OpenSettings();
    harness.Step();
    const std::string offEffect[] = {"00", "0", "Off"};
    int i = 0;
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(c.effect(*sound), offEffect[i++]);
        EXPECT_TRUE(InState(c.path, "Off"));
    }
}

TEST_F(SettingsSwitchTest, WithTheSoundOffEffectsStillTakeASourceAndPlaySilently) {
    OpenSettings();
    ASSERT_TRUE(UiDriver::Click("SettingPanel/Sound"));
    sound->PlaySoundFX(sound->punch);
    // Off means volume 0, not a skipped effect: the source is still taken and runs.
    EXPECT_TRUE(sound->listFxSound[0]->isPlaying());
    EXPECT_EQ(sound->listFxSound[0]->volume, 0.0f);
    // The music is another switch.
    EXPECT_EQ(sound->bgSound->volume, 1.0f);
}

TEST_F(SettingsSwitchTest, ALanguageToggleStoresItsChoiceAndChangesTheTexts) {
    PlayerPrefs::SetInt("YourLanguage", 0);
    ASSERT_TRUE(engine::LocalizationManager::SetCurrentLanguage("Vietnamese"));
    OpenSettings();
    // Kept to prove at the end that the version text really differed between the languages.
    const std::string vietnamese = UiDriver::ReadText("SettingPanel/TxtVersion");
    EXPECT_TRUE(settings()->toggleLanguage[0]->isOn());

    ASSERT_TRUE(UiDriver::SetToggle("SettingPanel/Language/ToggleEn", true));
    // The stored number is the index of the toggle: 0 for Vietnamese, 1 for English.
    EXPECT_EQ(StoredAfterCrash("YourLanguage"), 1);
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguage(), "English");
    EXPECT_EQ(UiDriver::ReadText("SettingPanel/TxtVersion"), "Version 1.0.0");
    EXPECT_NE(vietnamese, "Version 1.0.0");

    ASSERT_TRUE(UiDriver::SetToggle("SettingPanel/Language/ToggleVi", true));
    EXPECT_EQ(StoredAfterCrash("YourLanguage"), 0);
    EXPECT_EQ(engine::LocalizationManager::CurrentLanguage(), "Vietnamese");
}

TEST_F(SettingsSwitchTest, OpeningShowsTheStoredOrTheDevicesLanguageWithoutStoringOne) {
    struct Case {
        int stored;  // -1: none
        const char* deviceLanguage;
        int toggleOn;
    };
    // A stored choice wins over the device, as in the first two rows. Without one the device
    // decides: "vi" turns on toggle 0 and "en" toggle 1.
    const Case cases[] = {{1, "vi", 1}, {0, "en", 0}, {-1, "vi", 0}, {-1, "en", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " " + c.deviceLanguage);
        enginetest::ScopedEnv language("LANGUAGE", c.deviceLanguage);
        if (c.stored < 0) {
            PlayerPrefs::DeleteKey("YourLanguage");
        } else {
            PlayerPrefs::SetInt("YourLanguage", c.stored);
        }
        OpenSettings();
        EXPECT_TRUE(settings()->toggleLanguage[static_cast<size_t>(c.toggleOn)]->isOn());
        EXPECT_FALSE(settings()->toggleLanguage[static_cast<size_t>(1 - c.toggleOn)]->isOn());
        // In the rows without a choice the default -1 equals c.stored, so this fails if opening
        // the popup wrote the detected language.
        EXPECT_EQ(PlayerPrefs::GetInt("YourLanguage", -1), c.stored);
        home->BackClick();
    }
}

}  // namespace
