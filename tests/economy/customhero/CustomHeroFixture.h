#pragma once

#include <string>

#include "economy/customhero/CustomHeroPanel.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Localize.h"
#include "engine/ui/UiDriver.h"
#include "flow/selection/Collections/ScrollController.h"
#include "flow/selection/PopupConfirm.h"
#include "tests/economy/EconomyFixture.h"

namespace customherotest {

// The home scene of a player past the first chapter's boss, whose custom hero the home
// screen has revealed already, with the custom hero panel open.
class CustomHeroTest : public economytest::EconomyTest {
protected:
    CustomHeroPanel* panel = nullptr;

    void OpenPanel() {
        hub->storyData.maxIndexOpen = 18;
        engine::PlayerPrefs::SetInt("UnlockCustomHero", 1);
        OpenHome();
        panel = home->customHeroPanel;
        // As the home scene wires it: the shared confirmation tells the panel about a buy.
        panels.collections->m_PopupConfirm->customHeroPanel = panel;
        ASSERT_TRUE(Click("HomeScreen/ButtonCustomCharacter"));
        ASSERT_TRUE(Shown(panel));
        harness.Step(3);  // the class skeleton loads
    }

    static bool Click(const std::string& path) { return engine::UiDriver::Click(path); }
    static bool ClickPanel(const std::string& control) { return Click("CustomHeroPanel/" + control); }

    // What a slot of the graphic shows, with the skeleton it shows it on.
    static std::string Shows(const engine::SkeletonGraphic* graphic, const std::string& slot) {
        if (!graphic->skeletonData()) return "no skeleton";
        return graphic->skeletonData()->source() + ":" + graphic->skeleton().GetAttachment(slot);
    }

    std::string Price(const std::string& name) const { return panel->lcParamPrice->GetParameterValue(name); }
    bool PriceShown() const { return panel->objButtonPrice->activeSelf(); }
    std::string PriceTerm() const { return panel->lcPrice->Term(); }
};

}  // namespace customherotest
