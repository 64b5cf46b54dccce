#pragma once

#include <string>

#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/UiDriver.h"
#include "flow/settings/SettingController.h"
#include "tests/flow/home/HomeFixture.h"

namespace settingstest {

// The home scene with the settings popup opened by its home button.
class SettingsTest : public hometest::HomeTest {
protected:
    SettingController* settings() const { return home->settingController; }

    void OpenSettings() {
        ASSERT_TRUE(engine::UiDriver::Click("HomeScreen/ButtonSetting"));
        ASSERT_TRUE(hometest::Shown(settings()));
    }
    // What the next start finds: only what was committed.
    static int StoredAfterCrash(const std::string& key) {
        engine::PlayerPrefs::SimulateCrash();
        return engine::PlayerPrefs::GetInt(key, -1);
    }
};

}  // namespace settingstest
