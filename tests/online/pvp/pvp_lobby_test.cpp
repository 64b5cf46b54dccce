/*
 * Steps the PVP lobby through its countdown, its VS phase and the start of the fight, reading the
 * results from panel texts, played sounds and the hub's records. The hub carries the shared state:
 * a test writes the player's pick there before it opens the lobby, and reads the pick or the drawn
 * opponent back from it. Time moves when the harness is stepped, so many checks sit just before
 * and just after the moment something changes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "economy/customhero/CustomHeroLook.h"
#include "engine/anim/SkeletonGraphic.h"
#include "tests/online/pvp/PvpHomeFixture.h"

namespace {

using pvptest::PvpHomeTest;
using UICanvas::ScrollPVP::ScrollController;

class PvpLobbyTest : public PvpHomeTest {
protected:
    void SetUp() override {
        PvpHomeTest::SetUp();
        // The rival is written before any lobby opens, because the panel fills the opponent's side
        // on opening. The flag sprite is numbered one past the country, so country 9 shows as
        // "Flag/10".
        hub->dataPVPNpc.userName = "rival";
        hub->dataPVPNpc.locationCountry = 9;
        hub->dataPVPNpc.LPoint = 1111;
    }
    void OpenLobby() { lobby->OpenPanel(ClassStack::kPage, true); }
    std::string CountDown() const { return lobby->txtCountDownTime->text; }
    bool CountDownShown() const { return ObjectShown(lobby->txtCountDownTime->gameObject); }
    // Cells hang under groups of nine named by their first and last index. Integer division rounds
    // down to the group's start: index 13 gives 13 / 9 * 9 = 9, hence "Cell 9 to 17".
    std::string CellPath(int id) const {
        const int index = hub->GetIndexDataCollectionById(id);
        const int first = index / 9 * 9;
        return "ScrollPVP/Grid/Cell " + std::to_string(first) + " to " + std::to_string(first + 8) + "/Fighter" +
               std::to_string(id);
    }
    // Relies on the list holding owned fighters at the places the tests ask for, 2 to 5; the index
    // is not checked.
    int OwnedId(size_t index) const { return static_cast<int>(hub->listElementDataCharacter[index].name); }
    // Takes the last record as the locked one, so the list must not be empty and must end with a
    // fighter the player does not own.
    int LockedId() const { return static_cast<int>(hub->listElementDataCharacter.back().name); }
};

class SwitchingLobbyTest : public PvpLobbyTest {
protected:
    bool Switches() const override { return true; }
};

TEST_F(SwitchingLobbyTest, TheCountdownRunsTenSecondsThenTheVsPhaseAndTheFight) {
    hub->dataPVP.totalNumFight = 0;
    // Level 7 is a marker: it differs from the 0 that a first fight gets, so the test can tell
    // when the level is rewritten.
    hub->dataPVP.currentAI = 7;
    hub->idPlayerChoose = OwnedId(3);
    match->fightMode = FightMode::FakeAIReal;
    OpenLobby();
    EXPECT_EQ(lobby->txtUserName_Real->text, "me");
    EXPECT_EQ(lobby->paramUserScore->GetParameterValue("value"), "1000");
    EXPECT_EQ(lobby->imgFlagUser->sprite, "Flag/5");
    EXPECT_EQ(lobby->txtNpcName_Real->text, "rival");
    EXPECT_EQ(lobby->paramNpcScore->GetParameterValue("value"), "1111");
    EXPECT_EQ(lobby->imgFlagNPC->sprite, "Flag/10");
    EXPECT_EQ(lobby->npcCard.lcName->GetParameterValue("value"), "RANDOM");
    EXPECT_EQ(Played("pvpStart"), 1u);
    EXPECT_EQ(CountDown(), "0:10");
    EXPECT_TRUE(ObjectShown(lobby->objLoadingNPC));

    std::set<std::string> texts;
    // The sound count stays 0 from 0:09 to 0:06 and is 1 from 0:05 on, which shows that it is
    // played once and not again with each second.
    for (int second = 9; second >= 1; --second) {
        harness.StepSeconds(1);
        texts.insert(CountDown());
        EXPECT_EQ(CountDown(), "0:0" + std::to_string(second));
        EXPECT_EQ(Played("pvp5Second"), second <= 5 ? 1u : 0u) << second;
    }
    EXPECT_EQ(hub->dataPVP.currentAI, 7) << "the level is chosen when the countdown ends";
    EXPECT_FALSE(ObjectShown(lobby->objLockStart));
    harness.StepSeconds(1);
    EXPECT_FALSE(CountDownShown()) << "0:00 is never shown";
    EXPECT_EQ(Played("pvpVS"), 1u);
    EXPECT_EQ(hub->dataPVP.currentAI, 0) << "a first PVP fight meets level 0";
    EXPECT_TRUE(ObjectShown(lobby->objLockStart));
    EXPECT_FALSE(ObjectShown(lobby->objLoadingNPC));
    EXPECT_TRUE(ObjectShown(lobby->skeletonGraphicsVS->gameObject));
    EXPECT_NE(lobby->npcCard.lcName->GetParameterValue("value"), "RANDOM") << "the drawn opponent is revealed";
    EXPECT_FALSE(overlay->IsLoading());
    // Checks at 1.9 s and then 2.1 s after the countdown's end bracket the 2 s of the VS phase.
    harness.StepSeconds(1.9);
    EXPECT_FALSE(overlay->IsLoading());
    harness.StepSeconds(0.2);
    EXPECT_TRUE(overlay->IsLoading() || engine::SceneManager::GetActiveSceneName() == "GamePlay")
        << "the fight starts 2 s into the VS phase";
    EXPECT_EQ(hub->idPlayerChoose, OwnedId(3)) << "the pick stays for the match";
}

TEST_F(PvpLobbyTest, OpeningTheLobbyAgainStartsNoSecondCountdown) {
    OpenLobby();
    harness.StepSeconds(3);
    EXPECT_EQ(CountDown(), "0:07");
    OpenLobby();
    EXPECT_EQ(CountDown(), "0:07");
    // A second running countdown would take two seconds off here and show 0:05.
    harness.StepSeconds(1);
    EXPECT_EQ(CountDown(), "0:06");
    harness.StepSeconds(6);
    EXPECT_EQ(Played("pvpStart"), 1u);
    EXPECT_EQ(Played("pvp5Second"), 1u);
    EXPECT_EQ(Played("pvpVS"), 1u);
}

TEST_F(PvpLobbyTest, OnlyOwnedFightersArePicked) {
    hub->idPlayerChoose = OwnedId(2);
    OpenLobby();
    const int locked = LockedId();
    ASSERT_TRUE(engine::UiDriver::Click(CellPath(locked)));
    EXPECT_EQ(hub->idPlayerChoose, OwnedId(2)) << "a fighter not owned changes nothing";
    EXPECT_EQ(Played("clickButtonPopup"), 0u) << "and plays no sound";
    EXPECT_TRUE(ObjectShown(engine::UiDriver::Find(CellPath(locked) + "/Content/objLock")));

    const int owned = OwnedId(4);
    ASSERT_TRUE(engine::UiDriver::Click(CellPath(owned)));
    EXPECT_EQ(hub->idPlayerChoose, owned);
    EXPECT_EQ(Played("clickButtonPopup"), 1u);
    EXPECT_TRUE(ObjectShown(engine::UiDriver::Find(CellPath(owned) + "/Content/objPlayerChoose")));
    EXPECT_FALSE(ObjectShown(engine::UiDriver::Find(CellPath(OwnedId(2)) + "/Content/objPlayerChoose")));
    const auto stats = hub->dataCharacter.GetPrivateData(owned);
    ASSERT_TRUE(stats);
    EXPECT_EQ(lobby->playerCard.lcParamHP->GetParameterValue("value"), FighterInfoCard::Number(stats->maxHp));

    harness.StepSeconds(10);
    ASSERT_TRUE(engine::UiDriver::Click(CellPath(OwnedId(5))));
    EXPECT_EQ(hub->idPlayerChoose, owned) << "the pick is final in the VS phase";
}

TEST_F(PvpLobbyTest, APlayerWhoPicksNoneGetsARandomOwnedFighterInTheVsPhase) {
    for (uint32_t seed : {3u, 17u, 29u}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        OpenFreshHome();
        // The home was opened again, so the panel pointer is taken anew before it is used.
        lobby = ScrollController::THIS.get();
        hub->idPlayerChoose = 0;
        lobby->OpenPanel(ClassStack::kPage, true);
        harness.StepSeconds(9.9);
        EXPECT_EQ(hub->idPlayerChoose, 0);
        // The pick is still 0, meaning none, at 9.9 s; the draw comes with the end of the
        // countdown, so a short bounded wait is enough.
        ASSERT_TRUE(harness.StepUntil([this] { return hub->idPlayerChoose != 0; }, 60));
        const int id = hub->idPlayerChoose;
        EXPECT_GE(id, 1);
        EXPECT_LT(id, static_cast<int>(hub->listElementDataCharacter.size()));
        const ElementDataCharacter* record = hub->GetDataCollectElementById(id);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->unlockType, UnlockType::None);
        harness.StepSeconds(3);
    }
}

TEST_F(PvpLobbyTest, TheOpponentIsARecordPastTheFirstTwoOrADressedCustomHero) {
    // The first opening draws the kind of opponent for this load of the home scene.
    OpenLobby();
    // Ten seconds of countdown, two of VS phase and a small margin let the round end, since
    // opening the lobby during a running countdown starts no new one.
    harness.StepSeconds(12.1);
    std::set<int> drawn;
    const auto& list = hub->listElementDataCharacter;
    for (int round = 0; round < 30; ++round) {
        lobby->isSelectCustomNpc = false;
        OpenLobby();
        const int npc = hub->idNpcChoose;
        // Stays -1 for an id the list does not hold, so an unknown opponent fails the same check
        // as one of the first two records.
        int index = -1;
        for (size_t i = 0; i < list.size(); ++i) {
            if (static_cast<int>(list[i].name) == npc) index = static_cast<int>(i);
        }
        EXPECT_GE(index, 2) << npc;
        drawn.insert(npc);
        harness.StepSeconds(12.1);
    }
    bool lockedDrawn = false;
    for (int id : drawn) lockedDrawn |= hub->GetDataCollectElementById(id)->unlockType != UnlockType::None;
    EXPECT_TRUE(lockedDrawn) << "owned or not";

    lobby->isSelectCustomNpc = true;
    OpenLobby();
    const int npc = hub->idNpcChoose;
    // Custom heroes use the even ids 190 to 198, and the class index is (npc - 190) / 2: id 194
    // selects entry 2 of listSkeletonClass.
    EXPECT_TRUE(npc >= 190 && npc <= 198 && npc % 2 == 0) << npc;
    // The id is known as soon as the lobby opens, but the composed skin may come some frames
    // later.
    ASSERT_TRUE(harness.StepUntil([this] { return hub->skinNpcCustom.has_value(); }, 120));
    EXPECT_EQ(hub->skinNpcCustom->name(), CustomHeroLook::kComposedSkinName);
    EXPECT_EQ(hub->skeletonDataNpcCustom, hub->listSkeletonClass[static_cast<size_t>((npc - 190) / 2)].Asset());
    harness.StepSeconds(10);
    EXPECT_EQ(lobby->skeletonNpc->transform->localScale().x, lobby->vectorScale.x * 2) << "twice the card scale";
    ASSERT_NE(lobby->skeletonNpc->skeleton().skin(), nullptr);
    EXPECT_EQ(lobby->skeletonNpc->skeleton().skin()->name(), CustomHeroLook::kComposedSkinName);
}

}  // namespace
