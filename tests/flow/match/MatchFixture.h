#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "fight/FightLayers.h"
#include "fight/FighterTemplates.h"
#include "fight/NPCController.h"
#include "fight/PlayerController.h"
#include "fight/behaviours/RegisterFightBehaviours.h"
#include "flow/GameManager.h"
#include "flow/SoundManager.h"
#include "flow/loading/ManagerFightMode.h"
#include "flow/match/GamePlayScene.h"
#include "modes/story/WinLoseStory.h"
#include "services/AdsController.h"
#include "tests/flow/KeptObjects.h"
#include "tests/services/AdsRecords.h"
#include "tests/support/EngineHarness.h"

// The objects that outlive a scene switch (the data hub, the match-kind holder, the ads
// controller and the sound manager), then the fight scene for a mode: the player fights
// as Pemmo (12, normal form 11) against fighter 6 unless a test picks others before StartMatch.
class MatchTest : public ::testing::Test {
protected:
    static constexpr int kPlayerId = 12;  // Pemmo's form: made from "Player/11"
    static constexpr int kNpcId = 6;

    enginetest::EngineHarness harness{11};
    ObjectPooling* hub = nullptr;
    ManagerFightMode* holder = nullptr;
    AdsController* ads = nullptr;
    GameManager* manager = nullptr;

    void SetUp() override {
        engine::PlayerPrefs::UseMemory();
        engine::CredentialStore::UseMemory();
        FightLayers::Setup();
        RegisterFightBehaviours();
        FighterTemplates::RegisterAll();
        // The ads service answers on fixed frames and never fills an interstitial, so each step
        // goes straight on to its destination.
        adstest::NoInterstitials();
        const flowtest::KeptObjects kept =
            flowtest::BuildKeptObjects(harness, SoundManager::kDefaultFxSources, {}, "ObjectPooling");
        hub = kept.hub;
        holder = kept.match;
        ads = kept.ads;
        // The holder takes its first frame (and its start-up mode) before a test picks one.
        harness.Step();
        ASSERT_EQ(ObjectPooling::ManagerFightMode.get(), holder);
        // Hits deal damage only once the tutorial is behind the player.
        engine::PlayerPrefs::SetInt("Tutorial", 1);
        Own(kPlayerId);
        hub->idPlayerChoose = kPlayerId;
        hub->storyData.characterSelect = static_cast<CharacterID>(kPlayerId);
        hub->touramentData.characterSelect = static_cast<CharacterID>(kPlayerId);
        hub->UserEmpty.characterSelect = static_cast<CharacterID>(kPlayerId);
        hub->UserEmpty.characterIdBossHun = static_cast<CharacterID>(kPlayerId);
        hub->UserEmpty.characterIdSurvival = static_cast<CharacterID>(kPlayerId);
        hub->idNpcChoose = kNpcId;
        RegisterGamePlayScene();
    }
    void TearDown() override { engine::Time::SetTimeScale(1); }

    void Own(int id) {
        ElementDataCharacter* record = hub->GetDataCollectElementById(id);
        ASSERT_NE(record, nullptr);
        record->unlockType = UnlockType::None;
    }

    // Loads the fight scene for the mode; the opponent is held still so that nothing but
    // the test decides the fight.
    void StartMatch(FightMode mode) {
        holder->fightMode = mode;
        harness.LoadScene("GamePlay");
        manager = GameManager::THIS.get();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(harness.StepUntil([this] { return Npc() != nullptr && Player() != nullptr; }, 10));
        Npc()->isTutorialFreezee = true;
    }
    // Until the intro is over and the lock on the controls is lifted.
    bool StepToFight() {
        return harness.StepUntil([this] { return !manager->objLockController->activeSelf(); }, 200);
    }

    PlayerController* Player() const {
        return manager && manager->objPlayer ? manager->objPlayer->GetComponent<PlayerController>() : nullptr;
    }
    NPCController* Npc() const {
        return manager && manager->objNPC ? manager->objNPC->GetComponent<NPCController>() : nullptr;
    }
    std::string TimeText() const { return manager->txtTime->text; }
};
