#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "economy/gift/GiftCodeController.h"
#include "economy/gift/RedeemedGiftCodes.h"
#include "economy/iap/IAPManager.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/LocalPurchaseService.h"
#include "engine/sdk/Services.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "tests/economy/gift/GiftFixture.h"

namespace gifttest {
namespace {

using engine::UiDriver;

// A code list whose amounts tell the positions apart: position p is "CODE" and p in three
// digits, paying 100 + p gold and p gems.
GiftCodeData NumberedCodes() {
    GiftCodeData data;
    for (int p = 0; p <= 112; ++p) {
        char code[8];
        std::snprintf(code, sizeof code, "CODE%03d", p);
        data.listGiftCode.push_back(code);
        if (p < 100) {
            data.listGoldReward.push_back(100 + p);
            data.listGemReward.push_back(p);
        }
    }
    return data;
}

class GiftCodeTest : public GiftTest {
protected:
    GiftCodeController* panel = nullptr;

    void SetUp() override {
        // The store client, kept as the game keeps it; a gift needs no store set up.
        engine::GameObject* store = engine::GameObject::Create("IAPManager");
        engine::SceneManager::DontDestroyOnLoad(store);
        store->AddComponent<IAPManager>();
        OpenHome();
        panel = engine::FindObjectOfType<GiftCodeController>(true);
        ASSERT_NE(panel, nullptr);
        panel->giftCodeData = NumberedCodes();
    }

    // Publishes the code as the live one, then redeems the entry from the settings.
    void Redeem(const std::string& live, const std::string& entry) {
        ServeUntil({{"TypeGift", int64_t{-2}}, {"GiftCode", live}},
                   [this, live] { return remote->stringGiftCode == live; });
        ASSERT_TRUE(UiDriver::Click("HomeScreen/ButtonSetting"));
        ASSERT_TRUE(UiDriver::Click("SettingPanel/ButtonGiftCode"));
        ASSERT_TRUE(Shown(panel));
        EXPECT_EQ(panel->txtInfor->Term(), "ENTERYOURCODE");
        ASSERT_TRUE(UiDriver::Type("GiftCodePanel/InputGiftCode", entry));
        ASSERT_TRUE(UiDriver::Click("GiftCodePanel/ConfirmGift"));
    }
};

TEST_F(GiftCodeTest, ACodeIsTakenOnlyWhenListedUnredeemedAndLiveAndPaysByItsPosition) {
    struct Case {
        const char* live;
        const char* entry;
        const char* message;  // empty: accepted
        float golds, gems;    // the saved balance after the entry, unless a product paid
        int unlocked;         // a fighter now owned, or -1
        const char* product;  // the catalogue product granted, or empty
    };
    const float kConvenientGold = 12000, kConvenientGems = 120;  // its two lines, doubled the first time
    const Case cases[] = {
        {"CODE004", "", "GIFTNULL", 1000, 50, -1, ""},
        {"NOTLISTED", "notlisted", "GIFTEXPIRED", 1000, 50, -1, ""},
        {"CODE005", "CODE003", "GIFTEXPIRED", 1000, 50, -1, ""},  // listed, but not the live one
        {"CODE004", "code004", "", 1000, 50, 4, ""},              // fighter 4 is locked
        {"CODE004", "CODE004", "GIFTEXPIRED", 1000, 50, -1, ""},  // redeemed already
        {"CODE003", "CODE003", "", 1103, 53, -1, ""},             // fighter 3 is owned: its amounts
        {"CODE101", "CODE101", "", 1103 + kConvenientGold, 53 + kConvenientGems, -1, "ConvenientPacks"},
        {"CODE112", "Code112", "", 1103 + kConvenientGold, 53 + kConvenientGems, 20, "OneForAllPack"},
        {"CODE112", "CODE112", "GIFTEXPIRED", 1103 + kConvenientGold, 53 + kConvenientGems, -1, ""},
        {"CODE100", "CODE100", "", 1103 + kConvenientGold, 53 + kConvenientGems, -1, ""},  // nothing, but redeemed
        {"CODE100", "CODE100", "GIFTEXPIRED", 1103 + kConvenientGold, 53 + kConvenientGems, -1, ""},
    };
    ASSERT_NE(hub->GetDataCollectElementById(4)->unlockType, UnlockType::None);
    ASSERT_EQ(hub->GetDataCollectElementById(3)->unlockType, UnlockType::None);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.live) + " / " + c.entry);
        Redeem(c.live, c.entry);
        const std::string message = c.message;
        if (!message.empty()) {
            EXPECT_EQ(panel->txtInfor->Term(), message);
            EXPECT_TRUE(Shown(panel));
            home->BackClick();
        } else if (c.unlocked >= 0 && c.product[0] == '\0') {
            EXPECT_FALSE(Shown(panel));
            EXPECT_TRUE(Shown(celebration()));
            home->BackClick();
        } else if (std::string(c.live) == "CODE003") {
            EXPECT_EQ(panel->txtGold->text, "103");
            EXPECT_EQ(panel->txtGem->text, "3");
            ASSERT_TRUE(Shown(panel->giftGoldGem));
            ASSERT_TRUE(UiDriver::Click("GiftGoldGem/GetRewardGiftGoldGem"));
            EXPECT_TRUE(Shown(panel)) << "the claim closes only the amount card";
            home->BackClick();
        } else {
            EXPECT_FALSE(Shown(panel));
        }
        if (c.product[0] != '\0') {
            const IapElement& entry = hub->iapData.listIapElement[std::string(c.product) == "OneForAllPack" ? 11 : 0];
            EXPECT_EQ(engine::EnumNames<IapEnum>::Name(entry.iapEnum), c.product);
            if (entry.iapEnum == IapEnum::OneForAllPack) {
                EXPECT_TRUE(entry.isBought);
            }
            if (Shown(rewardPopup())) rewardPopup()->Claim();
            while (home->stackCanvasGroup.size() > 1) home->BackClick();
        }
        ASSERT_TRUE(RollsEnd());
        // Everything above was committed: a kill now keeps it.
        const ::UserEmpty saved = StoredPlayer();
        EXPECT_FLOAT_EQ(saved.golds, c.golds);
        EXPECT_FLOAT_EQ(saved.gems, c.gems);
        if (c.unlocked >= 0) {
            hub->LoadCollectionData();
            EXPECT_EQ(hub->GetDataCollectElementById(c.unlocked)->unlockType, UnlockType::None);
        }
        if (message.empty()) {
            EXPECT_TRUE(RedeemedGiftCodes::IsRedeemed(c.live));
        }
    }
    EXPECT_FALSE(RedeemedGiftCodes::IsRedeemed("CODE005"));
    EXPECT_TRUE(StoredPlayer().isFirstPurchaseConvernient) << "granted as a purchase";
    EXPECT_TRUE(engine::Services::LocalAttribution().events().empty()) << "a gift is no paid revenue";
    for (const auto& call : engine::Services::LocalPurchases().calls()) {
        EXPECT_EQ(call.kind, engine::LocalPurchaseService::PurchaseCall::Kind::Initialize) << "a gift buys nothing";
    }
}

TEST_F(GiftCodeTest, ARedeemedCodeIsStoredAsItsDigestCommittedWithItsGoldAndGems) {
    Redeem("CODE003", "code003");
    // No claim: the game is killed while the amount card shows.
    const ::UserEmpty saved = StoredPlayer();
    EXPECT_FLOAT_EQ(saved.golds, 1103);
    EXPECT_FLOAT_EQ(saved.gems, 53);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("CODE003"));
    EXPECT_TRUE(
        engine::PlayerPrefs::HasKey("GiftCode.09e1bb42e2073cf33ddb2876566443390943fb0fc4923d6adbd450e1e0432146"));
}

TEST_F(GiftCodeTest, UntilAFetchIsActivatedTheBuiltInCodeIsLive) {
    // The game's own list holds the built-in code at position 0, whose fighter is owned.
    panel->giftCodeData = GiftCodeData::Load();
    ASSERT_EQ(panel->giftCodeData.listGiftCode.size(), 113u);
    Serve({{"TypeGift", int64_t{-1}}});
    harness.Step(120);  // the fetch is applied without the gift keys
    ASSERT_FALSE(ObjectPooling::isLoadedRemoteConfig);
    const std::string builtIn = panel->giftCodeData.listGiftCode[0];
    ASSERT_TRUE(UiDriver::Click("HomeScreen/ButtonSetting"));
    ASSERT_TRUE(UiDriver::Click("SettingPanel/ButtonGiftCode"));
    ASSERT_TRUE(UiDriver::Type("GiftCodePanel/InputGiftCode", builtIn));
    ASSERT_TRUE(UiDriver::Click("GiftCodePanel/ConfirmGift"));
    EXPECT_EQ(panel->txtGold->text, std::to_string(panel->giftCodeData.listGoldReward[0]));
    EXPECT_TRUE(RedeemedGiftCodes::IsRedeemed(builtIn));
}

}  // namespace
}  // namespace gifttest
