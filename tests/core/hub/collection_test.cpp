/*
 * Tests how the hub keeps the player's fighter collection: sorting it, merging the saved list with
 * the template, finding records by id and marking shop packs as bought. Each hub test starts a hub
 * on in-memory stores, changes records through the hub's lookups, calls one of its methods and
 * compares both the live lists and the stored JSON. Unlocking is a change to the record's unlock
 * type, and it must come before the pack check, which reads those types. A restart destroys the
 * hub but keeps the stores, so saved data meets the template again.
 */
#include "core/hub/CollectionMerge.h"
#include "tests/core/hub/HubFixture.h"

namespace hubtest {
namespace {

// Reduces a list to its ids so that a whole order can be compared in one line.
std::vector<int> Ids(const std::vector<ElementDataCharacter>& list) {
    std::vector<int> ids;
    for (const auto& record : list) ids.push_back(static_cast<int>(record.name));
    return ids;
}

TEST(CollectionSortTest, OwnedFightersFirstThenLockedEachByAscendingId) {
    std::vector<ElementDataCharacter> roster = {Fighter(30, UnlockType::None), Fighter(5, UnlockType::UnlockCoin),
                                                Fighter(12, UnlockType::None)};
    // An unlock type of None means owned. So 12 and 30 come first in id order, and 5 comes last
    // although its id is the lowest.
    CollectionMerge::Sort(roster);
    EXPECT_EQ(Ids(roster), (std::vector<int>{12, 30, 5}));

    // Among locked fighters the kind of lock plays no part: 1, 3 and 9 are ordered by id alone,
    // and the coming-soon fighter is last only because 9 is the highest.
    roster = {Fighter(9, UnlockType::CommingSoon), Fighter(3, UnlockType::Gift), Fighter(0, UnlockType::None),
              Fighter(7, UnlockType::None), Fighter(1, UnlockType::UnlockAds)};
    CollectionMerge::Sort(roster);
    EXPECT_EQ(Ids(roster), (std::vector<int>{0, 7, 1, 3, 9}));
}

using CollectionTest = HubTest;

TEST_F(CollectionTest, ComingSoonFighterJoinsOnlyOnceTheTemplateOpensIt) {
    ObjectPooling* hub = StartHub();
    // An index of -1 means the fighter is not in the list. Fighter 40 is in the template but still
    // coming soon, so the merge leaves it out.
    EXPECT_EQ(hub->GetIndexDataCollectionById(40), -1);
    const std::string saved = Stored("Collection");

    hub->LoadCollectionData();
    EXPECT_EQ(Stored("Collection"), saved) << "an unchanged merge saves nothing";

    HubDefaults opened = SmallDefaults();
    // The last template entry is fighter 40; a new entry added after it in the fixture would break
    // this line.
    opened.listCharacterCommingSoon.back().unlockType = UnlockType::UnlockCoin;
    WriteDefaults(opened);
    hub = Restart(hub);
    // Fighter 40 has joined the locked group. 12 stands before 5 because 12 is owned and 5 is not.
    EXPECT_EQ(Ids(hub->listElementDataCharacter), (std::vector<int>{0, 1, 2, 12, 5, 30, 40}));
    EXPECT_EQ(Stored("Collection"), engine::Json::Write(hub->listElementDataCharacter));

    // A saved fighter still coming soon takes the template's unlock rule; others keep theirs.
    hub->GetDataCollectElementById(40)->unlockType = UnlockType::CommingSoon;
    // The template still locks fighter 5 behind coins, so a merge that copied the template's rule
    // would take the fighter away again.
    hub->GetDataCollectElementById(5)->unlockType = UnlockType::None;
    hub->SaveCollectionData();
    hub->LoadCollectionData();
    EXPECT_EQ(hub->GetDataCollectElementById(40)->unlockType, UnlockType::UnlockCoin);
    EXPECT_EQ(hub->GetDataCollectElementById(5)->unlockType, UnlockType::None);
    // Now owned, fighter 5 moves from behind 12 to its place by id among the owned ones.
    EXPECT_EQ(Ids(hub->listElementDataCharacter), (std::vector<int>{0, 1, 2, 5, 12, 30, 40}));
    EXPECT_EQ(Stored("Collection"), engine::Json::Write(hub->listElementDataCharacter));
}

TEST_F(CollectionTest, AHeldRecordNamesItsFighterAcrossSavesAndReloads) {
    ObjectPooling* hub = StartHub();
    const CollectionRecordRef held = hub->GetDataCollectElementById(5);
    ASSERT_EQ(static_cast<int>(held->name), 5);
    // Buying fighters 5 and 30 moves them up the sorted list; the save re-sorts it.
    hub->GetDataCollectElementById(30)->unlockType = UnlockType::None;
    held->unlockType = UnlockType::None;
    // The order goes from 0, 1, 2, 12, 5, 30 to 0, 1, 2, 5, 12, 30. A plain pointer to index 4
    // would now name fighter 12, so the held reference has to follow the id.
    hub->SaveCollectionData();
    EXPECT_EQ(static_cast<int>(held->name), 5);
    hub->LoadCollectionData();
    EXPECT_EQ(static_cast<int>(held->name), 5);
    EXPECT_EQ(held->unlockType, UnlockType::None);
    // Loads a given text in place of the stored one. It holds only fighter 30, so fighter 5 loses
    // its unlocked state and returns with the template's coin lock.
    hub->LoadCollectionData(engine::Json::Write(std::vector<ElementDataCharacter>{Fighter(30, UnlockType::None)}));
    EXPECT_EQ(static_cast<int>(held->name), 5);  // merged back in from the template, still fighter 5
    EXPECT_EQ(held->unlockType, UnlockType::UnlockCoin);

    engine::Destroy(hub->gameObject);
    harness.Step();
    // Once the hub is gone the reference gives null, so a holder can test for it.
    EXPECT_EQ(held.get(), nullptr);
}

TEST_F(CollectionTest, LookupsFollowTheIdBands) {
    ObjectPooling* hub = StartHub();
    // These two roster entries are decoys: a lookup that searched the roster for any id would
    // return them instead of the custom and NPC records expected below. They are added before any
    // address is taken, since growing the list can move its records.
    hub->listElementDataCharacter.push_back(Fighter(189, UnlockType::None));
    hub->listElementDataCharacter.push_back(Fighter(250, UnlockType::None));
    hub->listElementDataCustom.erase(hub->listElementDataCustom.begin() + 9);  // no record for 198

    struct Band {
        int id;
        const ElementDataCharacter* expected;
    };
    // From 189 to 198 the custom list answers, with null when the record is gone. From 199 up the
    // one NPC record stands for every id tried, and 188 and -3 give null.
    const Band bands[] = {
        {0, &hub->listElementDataCharacter[0]},
        {1, &hub->listElementDataCharacter[1]},
        {188, nullptr},
        {189, &hub->listElementDataCustom[0]},
        {198, nullptr},
        {199, &hub->elementNPCcharacter},
        {250, &hub->elementNPCcharacter},
        {-3, nullptr},
    };
    for (const auto& band : bands) EXPECT_EQ(hub->GetDataCollectElementById(band.id), band.expected) << band.id;

    EXPECT_EQ(hub->GetIndexDataCollectionById(12), 3);
    EXPECT_EQ(hub->GetIndexDataCollectionById(189), 6) << "the roster list is searched for any id";
    // Fighter 190 exists only in the custom list, which the index search does not look at.
    EXPECT_EQ(hub->GetIndexDataCollectionById(190), -1);
}

TEST_F(CollectionTest, UnlockingThePacksLastFighterMarksItBought) {
    ObjectPooling* hub = StartHub();
    hub->GetDataCollectElementById(30)->unlockType = UnlockType::None;
    // Packs 3 and 4 both contain fighter 30. Pack 3 has no other fighter and would be complete,
    // but the later match, pack 4, is the one judged.
    hub->CheckIsPackBoughtWhenOpenCharacter(30);
    EXPECT_FALSE(hub->iapData.listIapElement[4].isBought) << "fighter 5 of that pack is still locked";
    EXPECT_FALSE(hub->iapData.listIapElement[3].isBought) << "the last matching pack wins";

    hub->GetDataCollectElementById(5)->unlockType = UnlockType::None;
    // A further locked fighter keeps the roster incomplete. Without it, owning 5 and 30 would
    // unlock everyone and mark the all-fighters pack instead.
    hub->listElementDataCharacter.push_back(Fighter(60, UnlockType::UnlockCoin));
    hub->CheckIsPackBoughtWhenOpenCharacter(5);
    EXPECT_TRUE(hub->iapData.listIapElement[4].isBought);
    EXPECT_FALSE(hub->UserEmpty.isUnlockAllCharacter);
    EXPECT_EQ(Stored("IapSave"), engine::Json::Write(hub->iapData));
}

TEST_F(CollectionTest, EveryFighterPackBeforeTheAllFightersPackIsChecked) {
    ObjectPooling* hub = StartHub();
    hub->listElementDataCharacter.push_back(Fighter(60, UnlockType::None));
    hub->listElementDataCharacter.push_back(Fighter(61, UnlockType::UnlockCoin));
    // Fighter 60 is this pack's only fighter and is already owned, so one check completes it.
    // Position 10 shows that the search goes past the fixture's packs at 3 and 4.
    hub->iapData.listIapElement[10].listRewardIap = {Reward(RewardType::Character, 60)};
    hub->iapData.listIapElement[11].listRewardIap = {Reward(RewardType::Character, 61)};
    hub->CheckIsPackBoughtWhenOpenCharacter(60);
    EXPECT_TRUE(hub->iapData.listIapElement[10].isBought);
    hub->CheckIsPackBoughtWhenOpenCharacter(61);
    EXPECT_FALSE(hub->iapData.listIapElement[11].isBought) << "the all-fighters pack is no fighter pack of its own";
}

TEST_F(CollectionTest, AGoldAmountEqualToTheIdIsNotAPack) {
    ObjectPooling* hub = StartHub();
    hub->listElementDataCharacter.push_back(Fighter(60, UnlockType::UnlockCoin));
    // Both packs now hold the number 5 only as an amount of currency, so neither has a fighter to
    // match.
    hub->iapData.listIapElement[4].listRewardIap = {Reward(RewardType::Gem, 5)};
    hub->iapData.listIapElement[3].listRewardIap = {Reward(RewardType::Gold, 5)};
    hub->GetDataCollectElementById(5)->unlockType = UnlockType::None;
    const std::string before = Stored("IapSave");
    hub->CheckIsPackBoughtWhenOpenCharacter(5);
    for (const auto& entry : hub->iapData.listIapElement) EXPECT_FALSE(entry.isBought);
    // With no pack marked, the stored catalogue must stay as it was.
    EXPECT_EQ(Stored("IapSave"), before);
}

TEST_F(CollectionTest, UnlockingTheLastLockedFighterMarksTheAllFightersPack) {
    ObjectPooling* hub = StartHub();
    EXPECT_FALSE(hub->CheckUnlockAllCharacter());
    hub->GetDataCollectElementById(5)->unlockType = UnlockType::None;
    hub->GetDataCollectElementById(30)->unlockType = UnlockType::None;
    ASSERT_TRUE(hub->CheckUnlockAllCharacter());

    hub->CheckIsPackBoughtWhenOpenCharacter(30);

    EXPECT_TRUE(hub->iapData.listIapElement[static_cast<int>(IapEnum::OneForAllPack)].isBought);
    EXPECT_FALSE(hub->iapData.listIapElement[8].isBought) << "position 8 is a fighter pack of its own";
    // Pack 4 is complete too, yet stays unmarked: once all fighters are owned, the all-fighters
    // pack is marked in its place.
    EXPECT_FALSE(hub->iapData.listIapElement[4].isBought);
    EXPECT_TRUE(hub->UserEmpty.isUnlockAllCharacter);
    EXPECT_EQ(Stored("IapSave"), engine::Json::Write(hub->iapData));
    EXPECT_EQ(Stored("UserEmpty"), engine::Json::Write(hub->UserEmpty));

    hub->listElementDataCharacter.clear();
    // An empty roster counts as fully unlocked, because no locked fighter is found in it.
    EXPECT_TRUE(hub->CheckUnlockAllCharacter());
}

TEST_F(CollectionTest, VersusPickOfALockedFighterFallsBackToRandom) {
    ObjectPooling* hub = StartHub();
    hub->idPlayerChoose = 30;
    hub->ResetVersusIdChar();
    // Fighter 30 is locked in the template, so the choice goes back to id 0, the random entry. An
    // owned pick such as 12 is kept.
    EXPECT_EQ(hub->idPlayerChoose, 0);
    hub->idPlayerChoose = 12;
    hub->ResetVersusIdChar();
    EXPECT_EQ(hub->idPlayerChoose, 12);
}

}  // namespace
}  // namespace hubtest
