/*
 * Drives the gift panel with served remote values and checks when a gift is on offer, what the
 * panel shows and what taking it stores. The tests serve values, open the home screen, let the
 * offer settle and read the button; the two reward tests then play the video through the UI
 * driver. Gold, gems and fighter unlocks are read back from storage, so a reward held only in
 * memory would not pass.
 */
#include <gtest/gtest.h>

#include <string>

#include "economy/gift/PanelGift.h"
#include "engine/net/Network.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "tests/economy/gift/GiftFixture.h"

namespace gifttest {
namespace {

using engine::UiDriver;

class PanelGiftTest : public GiftTest {
protected:
    PanelGift* gift() const { return home->panelGift; }
    // Both signs must agree, so false means only that the button or the badge is off.
    bool Offered() const {
        return home->btnGift->GetComponent<engine::Button>()->interactable && home->objNotifiGift->activeSelf();
    }
    // The offer is worked out within a second of the remote values and 0.2 s after.
    void OfferSettles() { harness.StepSeconds(1.5); }

    // A failed ASSERT leaves this helper, not the calling test. It returns once the video is asked
    // for; the reward comes later, so callers step on until they see it.
    void Watch() {
        ASSERT_TRUE(UiDriver::Click("HomeScreen/ButtonGift"));
        ASSERT_TRUE(Shown(gift()));
        ASSERT_TRUE(UiDriver::Click("PanelGift/ClickWatchAds"));
    }
};

TEST_F(PanelGiftTest, AGoldOrGemGiftIsTakenOncePerAmountAndOfferedAgainForANewOne) {
    struct Amounts {
        int64_t type;
        const char* remoteKey;
        const char* storedKey;
        const char* sprite;
        bool gold;
    };
    const Amounts cases[] = {{1, "Gold", "GiftGold", "GoldGems/0", true}, {2, "Gem", "GiftGem", "GoldGems/1", false}};
    for (const Amounts& c : cases) {
        SCOPED_TRACE(c.remoteKey);
        ServeUntil({{"TypeGift", c.type}, {c.remoteKey, int64_t{300}}},
                   [this, &c] { return (c.gold ? remote->valueGolds : remote->valueGems) == 300; });
        OpenHome();
        OfferSettles();
        ASSERT_TRUE(Offered());
        EXPECT_TRUE(gift()->objPanelGoldGem->activeSelf());
        EXPECT_FALSE(gift()->objPanelCharacterGift->activeSelf());
        EXPECT_EQ(gift()->imgGoldGem->sprite, c.sprite);
        EXPECT_EQ(gift()->txtGoldGemValue->text, "300");
        // Balances are compared with their values just before the video, because the gem case
        // starts with the 300 gold the first case earned.
        const float golds = hub->UserEmpty.golds;
        const float gems = hub->UserEmpty.gems;
        Watch();
        // The sum of both currencies lets one condition serve both cases; the saved player below
        // tells which of the two was credited.
        ASSERT_TRUE(harness.StepUntil(
            [this, golds, gems] { return hub->UserEmpty.golds + hub->UserEmpty.gems == golds + gems + 300; }, 900));
        EXPECT_FALSE(Shown(gift()));
        EXPECT_FALSE(Offered());
        const ::UserEmpty saved = StoredPlayer();
        EXPECT_FLOAT_EQ(saved.golds, golds + (c.gold ? 300 : 0));
        EXPECT_FLOAT_EQ(saved.gems, gems + (c.gold ? 0 : 300));
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.storedKey), 300) << "committed with the amount";

        OpenHome();
        OfferSettles();
        EXPECT_FALSE(Offered()) << "this amount was taken";

        // 450 differs from the stored 300, so the gift is open again. It is not taken here.
        ServeUntil({{"TypeGift", c.type}, {c.remoteKey, int64_t{450}}},
                   [this, &c] { return (c.gold ? remote->valueGolds : remote->valueGems) == 450; });
        OpenHome();
        OfferSettles();
        EXPECT_TRUE(Offered()) << "a new amount is a new gift";
        EXPECT_EQ(gift()->txtGoldGemValue->text, "450");
    }
}

TEST_F(PanelGiftTest, AFighterGiftIsOfferedWhileTheFighterIsLockedAndUnlocksItAfterTheVideo) {
    ASSERT_NE(hub->GetDataCollectElementById(20)->unlockType, UnlockType::None);
    const CharacterPrivateData stats = *hub->dataCharacter.GetPrivateData(20);
    OpenHome();
    // The values come while the home screen is shown: the offer waits for them.
    ServeUntil({{"TypeGift", int64_t{0}}, {"Character", int64_t{20}}}, [this] { return remote->idCharacter == 20; });
    OfferSettles();
    ASSERT_TRUE(Offered());
    EXPECT_TRUE(gift()->objPanelCharacterGift->activeSelf());
    EXPECT_FALSE(gift()->objPanelGoldGem->activeSelf());
    EXPECT_EQ(gift()->txtname->text, stats.strName);
    // The cast drops any fraction: a maxHp of 120.5 would be expected as "120".
    EXPECT_EQ(gift()->lcHp->GetParameterValue("value"), std::to_string(static_cast<int>(stats.maxHp)));
    Watch();
    ASSERT_TRUE(harness.StepUntil([this] { return Shown(celebration()); }, 900));
    EXPECT_FALSE(Offered());
    // Reloading replaces the records in memory, so the unlock below is the stored one.
    hub->LoadCollectionData();
    EXPECT_EQ(hub->GetDataCollectElementById(20)->unlockType, UnlockType::None) << "saved";

    OpenHome();
    OfferSettles();
    EXPECT_FALSE(Offered()) << "an owned fighter is no gift";
}

TEST_F(PanelGiftTest, NoGiftIsOfferedOfflineForAnOwnedOrNoFighterOrWithoutRemoteGiftValues) {
    struct Case {
        const char* name;
        bool online;
        int64_t type;
        int64_t character;
        bool untouched;  // the button stays as built: the offer waits for values that never come
    };
    const Case cases[] = {
        {"offline", false, 1, 0, false},
        {"no fighter", true, 0, 0, false},
        {"owned fighter", true, 0, 3, false},
        {"no gift values", true, -1, 20, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ServeUntil({{"TypeGift", c.type}, {"Character", c.character}},
                   [this, &c] { return remote->typeGiftDefault == c.type; });
        // Set after the values have arrived, so the offline case has a gift type and lacks only
        // the connection. Each case sets it anew, which brings the network back after the first.
        engine::Network::SetReachable(c.online);
        OpenHome();
        // Well past the 1.2 s an offer can take, so a late one would be seen.
        harness.StepSeconds(3);
        EXPECT_EQ(Offered(), c.untouched);
        // Checked separately because Offered() is also false when only the badge is off.
        EXPECT_EQ(home->btnGift->GetComponent<engine::Button>()->interactable, c.untouched);
    }
}

}  // namespace
}  // namespace gifttest
