/*
 * Plays through the custom hero panel by clicking its controls, and checks the preview, the price
 * button, the saved player record and the hero on the home screen. A choice first lives in the
 * panel's own indexes and preview; a purchase, enough watched videos or a confirmation writes it
 * to the player record, and the home hero and the hub's skin then follow it. Skeletons load over a
 * few frames, so tests step the harness after picking a class. StoredPlayer reloads the hub's
 * record, which drops unsaved changes. The last test checks the skin composition alone, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "economy/customhero/CustomHeroLook.h"
#include "economy/customhero/PanelConfirmCreateCustomCharacter.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "tests/economy/customhero/CustomHeroFixture.h"

namespace customherotest {
namespace {

using engine::UiDriver;

TEST_F(CustomHeroTest, EachClassShowsItsStatsLockAndPriceAndDressesThePreviewWithTheSavedParts) {
    struct Case {
        int k;
        const char* skeleton;
        const char* hp;
        const char* atk;
        bool locked;
        const char* term;  // empty: no price button
        const char* amount;
        const char* icon;  // "iconResource"; for an ads unlock, the count "current/value"
    };
    // Class 0 is owned from the start. An icon of "0" goes with a gold price and "1" with gems, as
    // the buying test below confirms with 30000 gold for class 1 and 300 gems for class 3.
    const Case cases[] = {
        {0, "anim/CustomClass0", "4485", "132", false, "", "", ""},
        {1, "anim/CustomClass1", "3795", "138", true, "UnlockResources", "30000", "0"},
        {2, "anim/CustomClass2", "4140", "134", true, "UnlockByAds", "", "0/5"},
        {3, "anim/CustomClass3", "4025", "150", true, "UnlockResources", "300", "1"},
        {4, "anim/CustomClass4", "4255", "144", true, "UnlockResources", "600", "1"},
    };
    // The saved parts are set before the panel opens, since it dresses the preview from the
    // record.
    hub->UserEmpty.indexHair = 4;
    hub->UserEmpty.indexWeapon = 9;
    hub->UserEmpty.indexArmor = 2;
    OpenPanel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        ASSERT_TRUE(ClickPanel("Classes/Class" + std::to_string(c.k)));
        harness.Step(3);
        EXPECT_EQ(panel->lcParamHP->GetParameterValue("value"), c.hp);
        EXPECT_EQ(panel->lcParamATK->GetParameterValue("value"), c.atk);
        EXPECT_EQ(panel->trnSelectedClass->parent(), panel->listTranformClass[c.k]->transform);
        // Looking at a class unlocks nothing: whichever is selected, class 0 alone is without lock
        // and gray material.
        for (int other = 0; other < CustomHeroLook::kClasses; ++other) {
            EXPECT_EQ(panel->objLockClass[other]->activeSelf(), other != 0) << "class " << other;
            EXPECT_EQ(panel->listImgClass[other]->material, other != 0 ? "materialGray" : "");
        }
        EXPECT_EQ(PriceShown(), c.term[0] != '\0');
        if (PriceShown()) {
            EXPECT_EQ(PriceTerm(), c.term);
            if (std::string(c.term) == "UnlockByAds") {
                // For a class unlocked by ads the icon column holds the count, so class 2 expects
                // 0 and 5 joined as 0/5.
                EXPECT_EQ(Price("current") + "/" + Price("value"), c.icon);
            } else {
                EXPECT_EQ(Price("valueResource"), c.amount);
                EXPECT_EQ(Price("iconResource"), c.icon);
            }
        }
        const std::string skeleton = c.skeleton;
        const std::string name = std::vector<std::string>{"warrior", "ninja", "pirate", "superhero", "god"}[c.k];
        // Shows joins skeleton source and attachment, so class 1 with hair 4 gives
        // anim/CustomClass1:ninja-hair4. A preview left on the old skeleton fails even if the part
        // number is right.
        EXPECT_EQ(Shows(panel->skeletonPlayer, "hair"), skeleton + ":" + name + "-hair4");
        EXPECT_EQ(Shows(panel->skeletonPlayer, "weapon"), skeleton + ":" + name + "-weapon9");
        EXPECT_EQ(Shows(panel->skeletonPlayer, "body"), skeleton + ":" + name + "-body2");
        EXPECT_EQ(panel->skeletonPlayer->skeleton().skin()->name(), "character-base");
        EXPECT_EQ(panel->listImgIcon[0]->sprite, "Custom/Class" + std::to_string(c.k) + "/Hair1");
    }
}

TEST_F(CustomHeroTest, TabsShowTheirPartIconsAndAnIconDressesThePreviewAndOffersToConfirm) {
    struct Case {
        const char* tab;
        const char* sprite;
        int shownIcons;
        int icon;
        const char* slot;
        const char* shows;
    };
    const Case cases[] = {
        {"TabWeapon", "Weapon", 10, 8, "weapon", "anim/CustomClass0:warrior-weapon8"},
        {"TabBody", "Body", 10, 10, "body", "anim/CustomClass0:warrior-body10"},
        {"TabHair", "Hair", 15, 13, "hair", "anim/CustomClass0:warrior-hair13"},
    };
    OpenPanel();
    ASSERT_FALSE(PriceShown()) << "the saved look of an owned class has nothing to confirm";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(UiDriver::SetToggle(std::string("CustomHeroPanel/Tabs/") + c.tab, true));
        // Walks the 15 icon places for every tab; weapons and bodies fill 10 and hide 11 to 15.
        for (int n = 1; n <= CustomHeroLook::kHairStyles; ++n) {
            const engine::Image* icon = panel->listImgIcon[n - 1];
            EXPECT_EQ(icon->gameObject->activeSelf(), n <= c.shownIcons) << "icon " << n;
            if (n <= c.shownIcons) {
                EXPECT_EQ(icon->sprite, "Custom/Class0/" + std::string(c.sprite) + std::to_string(n));
            }
        }
        EXPECT_EQ(panel->trnSelectIcon->parent(), panel->listImgIcon[0]->transform) << "the saved part is 1";
        ASSERT_TRUE(ClickPanel("Icons/Icon" + std::to_string(c.icon)));
        EXPECT_EQ(Shows(panel->skeletonPlayer, c.slot), c.shows);
        EXPECT_EQ(panel->trnSelectIcon->parent(), panel->listImgIcon[c.icon - 1]->transform);
        EXPECT_TRUE(PriceShown());
        EXPECT_EQ(PriceTerm(), "CONFIRM");
        ASSERT_TRUE(ClickPanel("Icons/Icon1"));
        EXPECT_FALSE(PriceShown()) << "back to the saved part";
    }
    // A weapon past the tenth cannot be chosen, even by a call the tab's icons cannot make.
    ASSERT_TRUE(UiDriver::SetToggle("CustomHeroPanel/Tabs/TabWeapon", true));
    panel->ClickElementIcon(11);
    EXPECT_EQ(panel->indexWeapon, 1);
}

TEST_F(CustomHeroTest, TheRandomLookCoversEveryPartAndNoneOutsideTheRanges) {
    OpenPanel();
    std::set<int> hair, weapon, body;
    // With 15 styles drawn evenly, 600 presses miss a given one with a chance of (14/15)^600,
    // about 1 in 10^18, so a missing number points to the range and not to luck.
    for (int press = 0; press < 600; ++press) {
        ASSERT_TRUE(ClickPanel("ButtonRandom"));
        hair.insert(panel->indexHair);
        weapon.insert(panel->indexWeapon);
        body.insert(panel->indexArmor);
    }
    // The sets are sorted: 15 different whole numbers between 1 and 15 must be every style.
    EXPECT_EQ(hair.size(), 15u);
    EXPECT_EQ(*hair.begin(), 1);
    EXPECT_EQ(*hair.rbegin(), 15);
    EXPECT_EQ(weapon.size(), 10u);
    EXPECT_EQ(*weapon.rbegin(), 10);
    EXPECT_EQ(body.size(), 10u);
    EXPECT_EQ(*body.rbegin(), 10);
    EXPECT_EQ(Shows(panel->skeletonPlayer, "hair"),
              "anim/CustomClass0:warrior-hair" + std::to_string(panel->indexHair));
}

TEST_F(CustomHeroTest, BuyingAClassTakesItsPriceAndMakesThePreviewedLookTheHero) {
    struct Case {
        int k;
        float golds, gems;  // before
        bool bought;
        float goldsAfter, gemsAfter;
        const char* shows;  // the home hero's hair after the buy
        const char* hair;   // in the hub's live skin
    };
    // The price comes off one currency and leaves the other: 1000 - 300 = 700 gems, 40000 - 30000
    // = 10000 gold. The third case is one gem short of 600.
    const Case cases[] = {
        {3, 100, 1000, true, 100, 700, "anim/CustomClass3:superhero-hair7", "superhero-hair7"},
        {1, 40000, 5, true, 10000, 5, "anim/CustomClass1:ninja-hair7", "ninja-hair7"},
        {4, 100000, 599, false, 100000, 599, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.k);
        hub->UserEmpty.golds = c.golds;
        hub->UserEmpty.gems = c.gems;
        // Saved now because StoredPlayer reads the record back from the store, and an unsaved
        // balance would be lost there.
        hub->SaveUserEmpty();
        // The panel is opened for the first case and stays open for the rest, so the scene carries
        // the earlier purchases along.
        if (!panel) OpenPanel();
        ASSERT_TRUE(ClickPanel("Classes/Class" + std::to_string(c.k)));
        ASSERT_TRUE(UiDriver::SetToggle("CustomHeroPanel/Tabs/TabHair", true));
        ASSERT_TRUE(ClickPanel("Icons/Icon7"));
        harness.Step(3);
        ASSERT_TRUE(ClickPanel("ButtonPrice"));
        // Without enough gems the not-enough popup comes in place of the confirmation; back closes
        // it, and neither lock nor balance has changed.
        if (!c.bought) {
            EXPECT_TRUE(Shown(notEnough()));
            EXPECT_FALSE(Shown(panels.collections->m_PopupConfirm));
            home->BackClick();
            EXPECT_EQ(hub->GetDataCollectElementById(CustomHeroLook::ClassId(c.k))->unlockType, UnlockType::UnlockGems);
            EXPECT_FLOAT_EQ(StoredPlayer().gems, c.gemsAfter);
            continue;
        }
        ASSERT_TRUE(Shown(panels.collections->m_PopupConfirm));
        ASSERT_TRUE(Click("PopupConfirm/ConfirmUnlock"));
        EXPECT_TRUE(Shown(celebration()));
        EXPECT_EQ(hub->GetDataCollectElementById(CustomHeroLook::ClassId(c.k))->unlockType, UnlockType::None);
        // The buy also picks the hero: class and hair 7 are in the record without a separate
        // confirmation of the look.
        const ::UserEmpty saved = StoredPlayer();
        EXPECT_EQ(saved.indexClass, c.k);
        EXPECT_EQ(saved.indexHair, 7);
        EXPECT_FLOAT_EQ(saved.golds, c.goldsAfter);
        EXPECT_FLOAT_EQ(saved.gems, c.gemsAfter);
        // The classes' locks are loaded apart from the player record, so they need a reload of
        // their own to prove they were saved.
        hub->LoadCustomData();  // as saved
        EXPECT_EQ(hub->GetDataCollectElementById(CustomHeroLook::ClassId(c.k))->unlockType, UnlockType::None);
        EXPECT_EQ(Shows(home->skeletonPlayer, "hair"), c.shows);
        ASSERT_TRUE(hub->skinCustomCharacter.has_value());
        EXPECT_EQ(*hub->skinCustomCharacter->GetAttachment("hair"), c.hair);
        EXPECT_FALSE(PriceShown());
        harness.StepSeconds(4);  // the reveal shows the new hero
        EXPECT_EQ(Shows(celebration()->m_skeletonGraphic, "hair"), c.shows);
        ASSERT_TRUE(Click("PopupUnlockCharacter/Button_Confirm_Stop_Particle"));
        EXPECT_TRUE(Shown(panel));
    }
}

TEST_F(CustomHeroTest, AnAdsClassCountsEachWatchedVideoAcrossARestartAndUnlocksAtItsCount) {
    OpenPanel();
    ASSERT_TRUE(ClickPanel("Classes/Class2"));
    // The hub's live record of class 2, polled below until a watched video has raised its count.
    const ElementDataCharacter* pirate = hub->GetDataCollectElementById(194);
    ASSERT_EQ(pirate->valueUnlock, 5);
    for (int watched = 1; watched <= 4; ++watched) {
        ASSERT_TRUE(ClickPanel("ButtonPrice"));
        ASSERT_TRUE(harness.StepUntil([pirate, watched] { return pirate->numberWatchedAds == watched; }, 900));
        EXPECT_EQ(Price("current"), std::to_string(watched));
        EXPECT_EQ(PriceTerm(), "UnlockByAds");
    }
    EXPECT_FALSE(Shown(celebration()));
    engine::PlayerPrefs::SimulateCrash();
    hub->LoadCustomData();
    // Looked up again instead of using the earlier pointer, because the reload may have replaced
    // the records.
    ASSERT_EQ(hub->GetDataCollectElementById(194)->numberWatchedAds, 4) << "the count is saved with each video";
    ASSERT_TRUE(ClickPanel("ButtonPrice"));
    // The fifth video reaches valueUnlock, which unlocks the class and makes it the saved one.
    ASSERT_TRUE(harness.StepUntil([this] { return Shown(celebration()); }, 900));
    EXPECT_EQ(hub->GetDataCollectElementById(194)->unlockType, UnlockType::None);
    EXPECT_EQ(StoredPlayer().indexClass, 2);
    EXPECT_FALSE(panel->objLockClass[2]->activeSelf());
}

TEST_F(CustomHeroTest, ConfirmingANewLookOfAnOwnedClassSavesItAndClosingKeepsTheOldOne) {
    OpenPanel();
    ASSERT_TRUE(UiDriver::SetToggle("CustomHeroPanel/Tabs/TabBody", true));
    ASSERT_TRUE(ClickPanel("Icons/Icon6"));
    ASSERT_TRUE(ClickPanel("ButtonPrice"));
    ASSERT_TRUE(Shown(panel->popupConfirmCreate));
    ASSERT_TRUE(Click("PanelConfirmCreateCustomCharacter/ClickClose"));
    // Closing writes nothing, so the record still holds body 1, but the panel keeps body 6 as its
    // pending choice: the price button works again below without a new pick.
    EXPECT_EQ(StoredPlayer().indexArmor, 1);
    EXPECT_TRUE(Shown(panel));

    ASSERT_TRUE(ClickPanel("ButtonPrice"));
    ASSERT_TRUE(Click("PanelConfirmCreateCustomCharacter/ClickConfirm"));
    EXPECT_EQ(StoredPlayer().indexArmor, 6);
    EXPECT_FALSE(Shown(panel)) << "the confirmation and the panel close";
    // One entry left on the stack means the confirmation and the panel were both taken off it, not
    // just hidden.
    EXPECT_EQ(home->stackCanvasGroup.size(), 1u);
    EXPECT_EQ(Shows(home->skeletonPlayer, "body"), "anim/CustomClass0:warrior-body6");
    EXPECT_EQ(*hub->skinCustomCharacter->GetAttachment("body"), "warrior-body6");

    // An unconfirmed change is dropped when the panel opens again.
    ASSERT_TRUE(Click("HomeScreen/ButtonCustomCharacter"));
    ASSERT_TRUE(ClickPanel("Icons/Icon2"));
    home->BackClick();
    ASSERT_TRUE(Click("HomeScreen/ButtonCustomCharacter"));
    harness.Step();
    EXPECT_EQ(panel->indexArmor, 6);
    EXPECT_EQ(Shows(panel->skeletonPlayer, "body"), "anim/CustomClass0:warrior-body6");
    EXPECT_FALSE(PriceShown());
}

TEST_F(CustomHeroTest, TheNameIsSavedAtEveryEditAndFillsTheEntryNextTime) {
    OpenPanel();
    ASSERT_TRUE(UiDriver::Type("CustomHeroPanel/InputName", "Kestrel of the Vale"));
    EXPECT_EQ(StoredPlayer().strCustomName, "Kestrel of the Vale");
    ASSERT_TRUE(UiDriver::Type("CustomHeroPanel/InputName", ""));
    EXPECT_EQ(StoredPlayer().strCustomName, "");
    hub->UserEmpty.strCustomName = "Brann";
    // Loading the home scene again builds a new panel, so the entry is read through home and not
    // through the old pointer.
    OpenHome();
    EXPECT_EQ(home->customHeroPanel->inputName->text(), "Brann");
}

TEST_F(CustomHeroTest, AClassAskedForBeforeAnotherHasLoadedLeavesThePreviewToTheLastOne) {
    OpenPanel();
    ASSERT_TRUE(ClickPanel("Classes/Class4"));
    harness.Step(3);  // class 4's skeleton is loaded from now on
    // Class 1 still has to load while class 4 is ready, so class 1 can arrive after the later
    // choice and must not replace it.
    ASSERT_TRUE(ClickPanel("Classes/Class1"));
    ASSERT_TRUE(ClickPanel("Classes/Class4"));
    harness.Step(3);
    EXPECT_EQ(Shows(panel->skeletonPlayer, "hair"), "anim/CustomClass4:god-hair1");
}

TEST_F(CustomHeroTest, TheHomeStartShowsTheSavedHeroOnceRevealedAndGivesTheHubItsLook) {
    struct Case {
        int maxIndexOpen;
        bool revealed;
        bool shown;
    };
    // The hero needs both index 18 or more and the reveal flag. 17 misses the level by one; 40 is
    // far enough but not yet revealed, so the reveal plays first.
    const Case cases[] = {{18, true, true}, {17, true, false}, {40, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxIndexOpen);
        hub->storyData.maxIndexOpen = c.maxIndexOpen;
        // The key outlives the scene, so the flag from the last case is removed before this one
        // sets its own.
        engine::PlayerPrefs::DeleteKey("UnlockCustomHero");
        if (c.revealed) engine::PlayerPrefs::SetInt("UnlockCustomHero", 1);
        hub->UserEmpty.indexClass = 3;
        hub->UserEmpty.indexHair = 12;
        hub->UserEmpty.indexWeapon = 5;
        hub->UserEmpty.indexArmor = 8;
        // Emptied so that a skin found later must come from this home start.
        hub->skinCustomCharacter.reset();
        OpenHome();
        harness.Step(3);
        if (!c.revealed) {
            // The home screen plays its reveal, which shows the hero when it is done.
            EXPECT_FALSE(home->skeletonPlayer->gameObject->activeSelf());
            harness.StepSeconds(2.5);
        }
        // The unrevealed case ends with the hero visible too, once 2.5 seconds have let the reveal
        // finish.
        EXPECT_EQ(home->skeletonPlayer->gameObject->activeSelf(), c.shown || !c.revealed);
        // The look is dressed even where the hero stays hidden, as for index 17.
        EXPECT_EQ(Shows(home->skeletonPlayer, "hair"), "anim/CustomClass3:superhero-hair12");
        EXPECT_EQ(Shows(home->skeletonPlayer, "weapon"), "anim/CustomClass3:superhero-weapon5");
        EXPECT_EQ(Shows(home->skeletonPlayer, "body"), "anim/CustomClass3:superhero-body8");
        ASSERT_NE(hub->skeletonDataAssetPlayer, nullptr);
        EXPECT_EQ(hub->skeletonDataAssetPlayer->source(), "anim/CustomClass3");
        ASSERT_TRUE(hub->skinCustomCharacter.has_value());
        EXPECT_EQ(*hub->skinCustomCharacter->GetAttachment("hair"), "superhero-hair12");
    }
}

TEST(CustomHeroLookTest, TheComposedSkinAddsBodyThenHairThenWeaponAndLeavesOutMissingParts) {
    // All three skins fill the cape slot, so the cape tells which was added last; the hood does
    // the same for body against hair.
    const auto skeleton = engine::SkeletonData::Parse(R"({
        "slots": [{"name": "body"}, {"name": "hair"}, {"name": "weapon"}, {"name": "cape"}],
        "skins": [
            {"name": "Body/Body3", "attachments": {"body": "body3", "cape": "body3-cape", "hair": "body3-hood"}},
            {"name": "Hair/Hair2", "attachments": {"hair": "hair2", "cape": "hair2-cape"}},
            {"name": "Weapon/Weapon5", "attachments": {"weapon": "weapon5", "cape": "weapon5-cape"}}
        ]})",
                                                      "test");
    ASSERT_NE(skeleton, nullptr);
    struct Case {
        int body, hair, weapon;
        const char* hairShows;
        const char* capeShows;
        const char* weaponShows;
    };
    // Weapon 6, hair 9 and body 1 are not in the skeleton. With 3/2/6 the cape falls back to the
    // hair's, with 3/9/6 to the body's, and 1/9/6 gives a skin with none of these slots filled
    // that still has its name.
    const Case cases[] = {
        {3, 2, 5, "hair2", "weapon5-cape", "weapon5"},
        {3, 2, 6, "hair2", "hair2-cape", nullptr},
        {3, 9, 6, "body3-hood", "body3-cape", nullptr},
        {1, 9, 6, nullptr, nullptr, nullptr},
    };
    enginetest::LogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.body) + "/" + std::to_string(c.hair) + "/" + std::to_string(c.weapon));
        const engine::Skin skin =
            CustomHeroLook::Compose(*skeleton, "Body/Body", c.body, "Hair/Hair", c.hair, "Weapon/Weapon", c.weapon);
        EXPECT_EQ(skin.name(), "character-base");
        const auto shows = [&skin](const char* slot) {
            const std::string* attachment = skin.GetAttachment(slot);
            return attachment ? *attachment : std::string("none");
        };
        EXPECT_EQ(shows("hair"), c.hairShows ? c.hairShows : "none");
        EXPECT_EQ(shows("cape"), c.capeShows ? c.capeShows : "none");
        EXPECT_EQ(shows("weapon"), c.weaponShows ? c.weaponShows : "none");
    }
    // A missing part is logged by name and skipped, without failing the composition.
    EXPECT_TRUE(log.Contains("has no skin \"Weapon/Weapon6\""));
}

}  // namespace
}  // namespace customherotest
