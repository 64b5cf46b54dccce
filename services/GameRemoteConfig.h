#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/sdk/RemoteConfigTypes.h"
#include "engine/sdk/ServiceTask.h"

// The game's after-release switches, read from the remote-configuration service: ad pacing,
// the story level from which interstitials start, the versus round rule, the ad gift and the
// gift code. Registers in the hub on its first frame, gives the service the built-in
// defaults (settings "remoteConfigDefaults"), fetches, activates and copies the values into
// the fields below, and starts analytics once the services are available.
//
// The service ends its tasks on a thread of its own. Each completion is handed whole to the
// main thread, so the fields below (and the hub's loaded flag) are only ever written there
// and main-thread readers never see a half-written value or a half-done apply.
class GameRemoteConfig : public engine::Component {
public:
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;
    int idCharacter = 0;             // "Character": the fighter the ad gift offers
    int valueGolds = 0;              // "Gold"
    int valueGems = 0;               // "Gem"
    int typeGiftDefault = 0;         // "TypeGift": -1 none, 0 fighter, 1 gold, 2 gems
    int isOneVersusRound = 0;        // "IsOneVersusRound": 1 when a versus match is one round
    int adsDisplayTime = 0;          // "adsDisplayTime": least seconds between interstitials
    int levelStoryStartShowAds = 0;  // "LEVEL_SHOW_AD_INT_STORY_MODE"
    bool isShowAdsFirstStartGame = false;
    bool isShowAdsWithTime = false;
    bool isNotShowInterAfterCloseRewardAds = false;
    std::string stringGiftCode;  // "GiftCode": a secret, never logged

    void Start() override;

    // For the gift-code screen; the home screen calls FetchDataAsync itself.
    void FetchRemoteConfig();
    // Always asks the server (cache age 0); the values change only after the activation.
    void FetchDataAsync();
    // Waits 1 s of game time, then fetches.
    engine::Routine WaitTime();

private:
    void OnDependencies(engine::DependencyStatus status);
    void InitializeRemoteConfig();
    void FetchComplete(engine::TaskStatus taskStatus, const engine::ConfigInfo& info);
    void ApplyActivatedValues();
};
