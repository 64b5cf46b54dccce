/*
 * Plays through the shop tiles, the pack carousel and the ticket panel by clicking their buttons,
 * then checks the texts, the visibility and the player's record that result. OpenHome builds the
 * screens from what the hub holds, so a test sets its flags or prices before that call and looks
 * its tiles up again afterwards. Prices from the store arrive with StartStore, and a purchase made
 * by a click needs a few harness steps before its result can be read. Bought packs are tracked in
 * the hub's purchase entries, which both the tiles and the carousel arrows follow.
 */
#include <string>
#include <vector>

#include "economy/popups/PopupNotEnoughMoney.h"
#include "economy/shop/PackElementShop.h"
#include "economy/shop/PackMainController.h"
#include "economy/shop/PanelBuyTicket.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Text.h"
#include "tests/economy/shop/ShopFixture.h"

namespace {

using shoptest::ShopTest;

std::string TilePath(const std::string& product) { return "ShopPanel/Pages/Page0/Tile_" + product; }

// Gives null when the path finds no object, or when the object carries no such component. Callers
// that dereference the result at once therefore rely on the tile being there.
PackElementShop* Tile(const std::string& page, const std::string& product) {
    engine::GameObject* object = engine::UiDriver::Find("ShopPanel/Pages/" + page + "/Tile_" + product);
    return object ? object->GetComponent<PackElementShop>() : nullptr;
}

TEST_F(ShopTest, TilesShowTheOfflinePricesUntilTheStoreGivesItsOwn) {
    OpenHome();
    const PackElementShop* dread = Tile("Page0", "DreadPack");
    ASSERT_NE(dread, nullptr);
    EXPECT_EQ(dread->txtPrice->text,
              "<color=#847c76><s>$5.99</s></color><sprite=3><size=70><color=#322418><voffset=-6>$2.99");
    EXPECT_EQ(dread->txtNamePack->Term(), "Dread");
    StartStore();
    EXPECT_EQ(dread->txtPrice->text,
              "<color=#847c76><s>€old5.99</s></color><sprite=3><size=70><color=#322418><voffset=-6>€4,25");
    // The next home start shows the saved store prices at once.
    hub->SaveIapData();
    // StartStore is not called again after this home start, so the euro prices below can come only
    // from the data saved above, not from a fresh answer of the store.
    OpenHome();
    EXPECT_EQ(Tile("Page1", "ShopCoinPack2")->txtPrice->text,
              "<color=#847c76><s>€old5.99</s></color><sprite=3><size=70><color=#322418><voffset=-6>€13,25");
}

TEST_F(ShopTest, FirstPurchaseBadgesHideByKindAtStartAndAfterAPurchase) {
    // Set before OpenHome because the badges are first decided at the home start. Only the gem
    // badges may hide here; the gold and convenient ones still wait for their own kind of
    // purchase.
    hub->UserEmpty.isFirstPurchaseGem = true;
    OpenHome();
    for (auto* badge : shop()->objFirstPurchaseGems) EXPECT_FALSE(badge->activeSelf());
    for (auto* badge : shop()->objFirstPurchaseGolds) EXPECT_TRUE(badge->activeSelf());
    EXPECT_TRUE(shop()->objFirstPurchaseConvenient->activeSelf());

    StartStore();
    OpenTab(1);
    ASSERT_TRUE(engine::UiDriver::Click("ShopPanel/Pages/Page1/Tile_ShopCoinPack3/BtnBuy"));
    // The click only starts the purchase, so the harness has to run before the flag and the badges
    // are read.
    harness.Step(3);
    EXPECT_TRUE(hub->UserEmpty.isFirstPurchaseGold);
    for (auto* badge : shop()->objFirstPurchaseGolds) EXPECT_FALSE(badge->activeSelf());
    // Gem and gold purchases are both marked by now, and this badge still shows: neither kind
    // counts for it.
    EXPECT_TRUE(shop()->objFirstPurchaseConvenient->activeSelf());
    EXPECT_EQ(Count(Events(), "IAP_CLICKED_14_Shop"), 1u);
}

TEST_F(ShopTest, ABoughtPackTileHidesAndStaysHiddenAtTheNextStart) {
    OpenHome();
    StartStore();
    OpenShop();
    ASSERT_TRUE(engine::UiDriver::Click(TilePath("StarterPack") + "/BtnBuy"));
    harness.Step(3);
    EXPECT_FALSE(Tile("Page0", "StarterPack")->gameObject->activeSelf());
    EXPECT_TRUE(Tile("Page0", "DreadPack")->gameObject->activeSelf());
    // A second home start sets the tiles up again, so the hidden tile must come from the recorded
    // purchase and not from the click handler alone.
    OpenHome();
    EXPECT_FALSE(Tile("Page0", "StarterPack")->gameObject->activeSelf());
    EXPECT_TRUE(Tile("Page1", "ShopCoinPack1")->gameObject->activeSelf());
}

TEST_F(ShopTest, TheAllFightersPackHidesEveryPackTileButRemoveAdsWhileAdsAreOn) {
    struct Case {
        bool adsRemovedKey;
        bool removeAdsShown;
    };
    // The order matters: the RemoveAds key is written in the second round and nothing in the loop
    // deletes it, so the case without the key has to come first.
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.adsRemovedKey);
        if (c.adsRemovedKey) engine::PlayerPrefs::SetString("RemoveAds", "1");
        OpenHome();
        // Raising the event directly tests the tiles' reaction alone, without a store or a click.
        IAPManager::onPackBought.Invoke(IapEnum::OneForAllPack);
        EXPECT_EQ(Tile("Page0", "RemoveAds")->gameObject->activeSelf(), c.removeAdsShown);
        EXPECT_FALSE(Tile("Page0", "SidekickPack")->gameObject->activeSelf());
        EXPECT_TRUE(Tile("Page0", "ConvenientPacks")->gameObject->activeSelf()) << "a consumable";
        EXPECT_TRUE(Tile("Page2", "ShopGemPack1")->gameObject->activeSelf());
    }
}

class CarouselTest : public ShopTest {
protected:
    PackMainController* carousel() const { return home->packMainController; }
    // Arrows are worked out for the entry given here, so isBought flags have to be changed before
    // this call.
    void Show(IapEnum pack) { carousel()->SetData(Entry(pack)); }
    bool Arrow(engine::Button* arrow) const { return arrow->gameObject->activeSelf(); }
};

TEST_F(CarouselTest, TheArrowsLeadToTheNearestUnboughtPacks) {
    OpenHome();
    Entry(IapEnum::UltimateFighterPack).isBought = true;
    Entry(IapEnum::NinjaMonsterPack).isBought = true;
    Show(IapEnum::DreadPack);
    EXPECT_TRUE(Shown(carousel()));
    EXPECT_EQ(carousel()->txtNamePack->Term(), "DreadPack");
    EXPECT_EQ(carousel()->txtDeals->text, "$2.99");
    EXPECT_EQ(carousel()->txtDealsOld->text, "$5.99");
    // The sale comes from the two prices: 1 - 2.99 / 5.99 is about 0.501, shown as 50%.
    EXPECT_EQ(carousel()->paramSale->GetParameterValue("saleValue"), "50%");

    ASSERT_TRUE(engine::UiDriver::Click("PackMainPanel/BtnRight"));
    EXPECT_EQ(carousel()->jumpDataIndex, static_cast<int>(IapEnum::SidekickPack)) << "the bought pack 5 is skipped";
    // The first click left goes back over the bought pack 5 to the Dread pack, the second over the
    // bought pack 3 to the starter pack, which has nothing before it and so hides its left arrow.
    ASSERT_TRUE(engine::UiDriver::Click("PackMainPanel/BtnLeft"));
    ASSERT_TRUE(engine::UiDriver::Click("PackMainPanel/BtnLeft"));
    EXPECT_EQ(carousel()->jumpDataIndex, static_cast<int>(IapEnum::StarterPack)) << "the bought pack 3 is skipped";
    EXPECT_FALSE(Arrow(carousel()->btnLeft));
    EXPECT_TRUE(Arrow(carousel()->btnRight));

    Show(IapEnum::OneForAllPack);
    EXPECT_FALSE(Arrow(carousel()->btnRight));
    // Every pack after the starter pack bought: no way right from it either.
    for (int position = 3; position <= 11; ++position) hub->iapData.listIapElement[position].isBought = true;
    // The arrow is already hidden from the last pack shown above. Switching it on by hand makes
    // the next check prove that Show itself hides it.
    carousel()->btnRight->gameObject->SetActive(true);
    Show(IapEnum::StarterPack);
    EXPECT_FALSE(Arrow(carousel()->btnRight));
}

TEST_F(CarouselTest, BuyStartsThePurchaseOfTheShownPackAndNamesIt) {
    OpenHome();
    StartStore();
    Show(IapEnum::DreadPack);
    ASSERT_TRUE(engine::UiDriver::Click("PackMainPanel/BtnBuy"));
    // Counted before any step is run: the event belongs to the click, not to the finished
    // purchase.
    EXPECT_EQ(Count(Events(), "IAP_CLICKED_DreadPack_Home"), 1u);
    harness.Step(3);
    EXPECT_TRUE(Entry(IapEnum::DreadPack).isBought);
    // Buying the pack also has to unlock the fighter with id 24; None is the unlock type of a
    // fighter that is owned.
    EXPECT_EQ(hub->GetDataCollectElementById(24)->unlockType, UnlockType::None);
}

struct TicketCase {
    const char* button;
    float gems;
    float gemsAfter;
    int tickets;  // added; 0 when the not-enough popup opens instead
};

TEST_F(ShopTest, TicketsAreBoughtOnlyWithEnoughGemsAndOneIsWonByAVideo) {
    OpenHome();
    PanelBuyTicket* panel = home->panelBuyTicket;
    // Five gems buy 1 ticket and fifty buy 12. Each price is tried one gem short and at its exact
    // amount, and 73 gems show that the rest is kept: 73 - 50 = 23.
    const std::vector<TicketCase> cases{
        {"BtnBuy5Gem", 4, 4, 0},    {"BtnBuy5Gem", 5, 0, 1},     {"BtnBuy50Gem", 49, 49, 0},
        {"BtnBuy50Gem", 50, 0, 12}, {"BtnBuy50Gem", 73, 23, 12},
    };
    for (const TicketCase& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " with " + std::to_string(c.gems));
        hub->UserEmpty.gems = c.gems;
        hub->SaveUserEmpty();
        // Tickets pile up over the cases, so each case compares with the count just before its own
        // click.
        const int tickets = hub->UserEmpty.yourTicket;
        panel->OpenPanel(1, true);
        ASSERT_TRUE(engine::UiDriver::Click(std::string("PanelBuyTicket/") + c.button));
        EXPECT_FLOAT_EQ(StoredPlayer().gems, c.gemsAfter);
        EXPECT_EQ(hub->UserEmpty.yourTicket, tickets + c.tickets);
        // The second case follows a refusal, so this also requires the popup of the first case to
        // be gone.
        EXPECT_EQ(Shown(notEnough()), c.tickets == 0);
        if (c.tickets == 0) {
            EXPECT_EQ(notEnough()->unlockType, UnlockType::UnlockGems);
        } else {
            EXPECT_EQ(panel->lcRecieveTicket->GetParameterValue("value"), std::to_string(c.tickets));
        }
    }

    // With no gems left, the ticket below can only be paid for by the video. Its reward comes some
    // steps after the click, hence the wait of up to 600 steps.
    hub->UserEmpty.gems = 0;
    const int tickets = hub->UserEmpty.yourTicket;
    panel->OpenPanel(1, true);
    ASSERT_TRUE(engine::UiDriver::Click("PanelBuyTicket/BtnWatchAds"));
    ASSERT_TRUE(harness.StepUntil([&] { return hub->UserEmpty.yourTicket == tickets + 1; }, 600));
    EXPECT_EQ(StoredPlayer().yourTicket, tickets + 1);
    EXPECT_EQ(panel->lcRecieveTicket->GetParameterValue("value"), "1");
}

}  // namespace
