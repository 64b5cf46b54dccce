#pragma once

#include <string>
#include <thread>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/storage/CredentialStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizationParamsManager.h"
#include "engine/ui/Text.h"
#include "flow/loading/LoadingScene.h"
#include "flow/selection/ScrollPVP/ScrollController.h"
#include "online/pvp/PanelLoadingFindMatch.h"
#include "tests/flow/home/HomeFixture.h"
#include "tests/flow/loading/LoadingFixture.h"

namespace pvptest {

// The home scene as the game builds it, on a profile past story index 35. The player holds
// points of their own and every fighter of the collection's first half. With a loading
// overlay (Switches), the lobby's switch to the fight scene really runs, to an empty scene;
// without one it is logged and the home scene stays for the next round.
class PvpHomeTest : public hometest::HomeTest {
protected:
    static constexpr int64_t kPoints = 1000;
    LoadingScene* overlay = nullptr;
    PanelLoadingFindMatch* findMatch = nullptr;
    UICanvas::ScrollPVP::ScrollController* lobby = nullptr;

    virtual bool Switches() const { return false; }

    void SetUp() override {
        if (Switches()) {
            engine::PlayerPrefs::SetInt(LoadingScene::kTutorialKey, 1);
            overlay = loadingtest::CreateOverlay();
            engine::SceneManager::DontDestroyOnLoad(overlay->gameObject);
            engine::SceneManager::Register("GamePlay", [] {});
        }
        hub->storyData.maxIndexOpen = 36;
        hub->dataPVP.LPoint = kPoints;
        hub->dataPVP.userName = "me";
        hub->dataPVP.locationCountry = 4;
        hub->dataPVP.avatar = 5;
        const size_t half = hub->listElementDataCharacter.size() / 2;
        for (size_t i = 0; i < hub->listElementDataCharacter.size(); ++i) {
            hub->listElementDataCharacter[i].unlockType = i < half ? UnlockType::None : UnlockType::UnlockCoin;
        }
        OpenFreshHome();
        findMatch = Panel<PanelLoadingFindMatch>("PanelLoadingFindMatch");
        lobby = UICanvas::ScrollPVP::ScrollController::THIS.get();
        ASSERT_NE(findMatch, nullptr);
        ASSERT_NE(lobby, nullptr);
        engine::AudioSource::ClearHistory();
    }

    static void StoreToken(const std::string& token) { engine::CredentialStore::Write("SavedDataNew", token); }

    // Steps until the request's completion has run: the server answers on its own thread.
    bool StepUntilFound() {
        return harness.StepUntil(
            [this] {
                std::this_thread::yield();
                return ObjectShown(findMatch->objNpcInfor);
            },
            1'000'000);
    }
    // The lobby has opened: its countdown runs.
    bool LobbyOpened() const { return lobby->isCountingDown(); }
    static size_t Played(const std::string& clip) {
        size_t count = 0;
        for (const auto& played : engine::AudioSource::History()) {
            if (played.clip == clip) ++count;
        }
        return count;
    }
};

}  // namespace pvptest
