/*
 * Checks the collection screen and the popup that confirms a purchase. The screen remembers the
 * last tapped fighter and sends the price button to a place that depends on the unlock type. The
 * popup must first be given a record by SetText, after which ConfirmUnlock takes the price from
 * the matching balance, marks the record as owned and hands the id to the celebration popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/gift/PanelGift.h"
#include "engine/ui/Image.h"
#include "flow/selection/PopupConfirm.h"
#include "economy/popups/PopupUnlockCharacter.h"
#include "tests/flow/selection/SelectionFixture.h"

namespace selectiontest {
namespace {

using Collections = UICanvas::Collections::ScrollController;

// Notes the popup type of each opening instead of showing the panel, so a test sees both the count
// and the argument.
class CountingGift : public PanelGift {
public:
    std::vector<int> openedAs;
    void OpenPanel(int typePopup, bool) override { openedAs.push_back(typePopup); }
};

class CollectionTest : public SelectionTest {
protected:
    Collections* screen = nullptr;

    // The click history is cleared after the opening, so a test counts only the sounds of its own
    // actions.
    void Open(std::vector<ElementDataCharacter> locked = {}) {
        Build(Collection(20, locked), 18);
        screen = panels.collections;
        Show(screen);
        screen->FirstOpenPanel();
        engine::AudioSource::ClearHistory();
    }
};

// With nothing tapped yet the screen shows fighter 3. A tap on 8 replaces that choice, and the
// next opening must restore 8 and its mark without playing a click.
TEST_F(CollectionTest, ReopeningShowsTheLastTappedFighterWithoutASound) {
    Open();
    EXPECT_EQ(screen->indexPlayerCheck, 3);
    EXPECT_EQ(Param(screen->card.lcName), "Fighter3");
    EXPECT_EQ(ClicksPlayed(), 0u);

    screen->FindCell(8)->OnSelectChar();
    EXPECT_EQ(ClicksPlayed(), 1u);
    EXPECT_TRUE(screen->FindCell(8)->imgPlayerChoose->enabled());
    EXPECT_FALSE(screen->FindCell(3)->imgPlayerChoose->enabled());

    // A second tap on the fighter already shown must not play the click again, so the count stays
    // at 1.
    screen->FindCell(8)->OnSelectChar();
    EXPECT_EQ(ClicksPlayed(), 1u) << "tapping the fighter shown does nothing";

    screen->FirstOpenPanel();
    EXPECT_EQ(Param(screen->card.lcName), "Fighter8");
    EXPECT_TRUE(screen->FindCell(8)->imgPlayerChoose->enabled());
    EXPECT_EQ(ClicksPlayed(), 1u);
}

// Two records are involved. With class index 2 the card shows the stats of custom id 194, hence
// 1194 health, while the unlock data stays with roster id 1, whose gem price gives icon 1.
TEST_F(CollectionTest, CustomHeroCardShowsThePlayersClassButUnlocksByItsRosterRecord) {
    Open({Record(1, UnlockType::UnlockGems, 30)});
    hub->UserEmpty.indexClass = 2;
    screen->OnButtonClick(1, false);
    EXPECT_EQ(Param(screen->card.lcName), "Hero");
    EXPECT_EQ(Param(screen->card.lcParamHP), "1194");
    EXPECT_EQ(screen->cacheCollectionData, 1);
    EXPECT_EQ(Param(screen->unlock.lcParamUnlock, "iconResource"), "1");
}

TEST_F(CollectionTest, GiftFighterOpensTheGiftPanel) {
    Open({Record(6, UnlockType::Gift)});
    auto* gift = engine::GameObject::Create("Gift")->AddComponent<CountingGift>();
    screen->panelGift = gift;
    // The tap puts fighter 6 on the card, and the price button acts on the fighter shown there, so
    // the order matters.
    screen->FindCell(6)->OnSelectChar();
    screen->ButtonPrice();
    EXPECT_EQ(gift->openedAs, std::vector<int>{1}) << "opened once, as a popup";
}

// Uses the popup that belongs to the collection screen, without opening the screen itself.
class PopupConfirmTest : public SelectionTest {
protected:
    PopupConfirm* popup = nullptr;

    void Open(std::vector<ElementDataCharacter> locked) {
        Build(Collection(20, locked), 18);
        popup = panels.collections->m_PopupConfirm;
    }
};

// The popup shows the price with the coin icon, and confirming takes it from the gold: 800 - 500
// leaves 300.
TEST_F(PopupConfirmTest, GoldPriceIsShownAndPaid) {
    Open({Record(7, UnlockType::UnlockCoin, 500)});
    hub->UserEmpty.golds = 800;
    popup->SetText(*hub->GetDataCollectElementById(7), Stats(7, "Fighter7"));
    EXPECT_EQ(Param(popup->lcInfor, "value"), "500");
    EXPECT_EQ(Param(popup->lcInfor, "iconResource"), "0");
    EXPECT_EQ(Param(popup->lcInfor, "name"), "Fighter7");

    popup->ConfirmUnlock();
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, 300);
    EXPECT_EQ(hub->GetDataCollectElementById(7)->unlockType, UnlockType::None);
    EXPECT_EQ(popup->popupUnlockCharacter->cacheIdCharacter, 7);
}

// Both balances are filled so that a payment from the wrong one would show: gems go from 25 to 5
// and gold stays at 100.
TEST_F(PopupConfirmTest, GemPriceIsPaidInGems) {
    Open({Record(7, UnlockType::UnlockGems, 20)});
    hub->UserEmpty.gems = 25;
    hub->UserEmpty.golds = 100;
    popup->SetText(*hub->GetDataCollectElementById(7), Stats(7, "Fighter7"));
    EXPECT_EQ(Param(popup->lcInfor, "iconResource"), "1");
    popup->ConfirmUnlock();
    EXPECT_FLOAT_EQ(hub->UserEmpty.gems, 5);
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, 100);
}

// Each class covers two neighbouring ids, from 189 to 198. Ids 199 and 12 lie outside that range
// and get no class label, and since their stats have no name either, the text is empty.
TEST_F(PopupConfirmTest, CustomClassesShowTheirLabel) {
    Open({});
    const std::vector<std::pair<int, std::string>> cases = {{189, "Kestrava Class"},
                                                            {190, "Kestrava Class"},
                                                            {191, "Ninja Class"},
                                                            {192, "Ninja Class"},
                                                            {193, "Pirate Class"},
                                                            {194, "Pirate Class"},
                                                            {195, "Super Hero Class"},
                                                            {196, "Super Hero Class"},
                                                            {197, "God Class"},
                                                            {198, "God Class"},
                                                            {199, ""},
                                                            {12, ""}};
    for (const auto& [id, label] : cases) {
        ElementDataCharacter record = Record(id, UnlockType::UnlockGems, 50);
        popup->SetText(record, Stats(id, ""));
        EXPECT_EQ(Param(popup->lcInfor, "name"), label) << id;
    }
}

// An ad record has no currency, so its icon is empty, and confirming must neither touch a balance
// nor unlock the fighter nor start the celebration.
TEST_F(PopupConfirmTest, OtherUnlockTypesPayNothing) {
    Open({Record(7, UnlockType::UnlockAds, 3)});
    hub->UserEmpty.golds = 800;
    hub->UserEmpty.gems = 20;
    popup->SetText(*hub->GetDataCollectElementById(7), Stats(7, "Fighter7"));
    EXPECT_EQ(Param(popup->lcInfor, "iconResource"), "");
    popup->ConfirmUnlock();
    EXPECT_FLOAT_EQ(hub->UserEmpty.golds, 800);
    EXPECT_FLOAT_EQ(hub->UserEmpty.gems, 20);
    EXPECT_EQ(hub->GetDataCollectElementById(7)->unlockType, UnlockType::UnlockAds);
    EXPECT_EQ(popup->popupUnlockCharacter->cacheIdCharacter, 0);
}

}  // namespace
}  // namespace selectiontest
