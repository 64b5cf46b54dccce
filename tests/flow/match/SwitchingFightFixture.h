#pragma once

#include "engine/core/SceneManager.h"
#include "flow/loading/LoadingScene.h"
#include "services/AnalyticsLogEvent.h"
#include "tests/flow/loading/LoadingFixture.h"
#include "tests/flow/match/MatchFixture.h"

// A fight on the fight scene the game builds, with the loading overlay of the boot scene so
// that a result screen's steps really switch scenes, and the analytics they log to.
class SwitchingFightTest : public MatchTest {
protected:
    enginetest::LogCapture log;
    LoadingScene* overlay = nullptr;
    AnalyticsLogEvent* analytics = nullptr;

    void SetUp() override {
        MatchTest::SetUp();
        overlay = loadingtest::CreateOverlay();
        engine::SceneManager::DontDestroyOnLoad(overlay->gameObject);
        analytics = engine::GameObject::Create("Analytics")->AddComponent<AnalyticsLogEvent>();
        engine::SceneManager::DontDestroyOnLoad(analytics->gameObject);
        harness.Step();
        analytics->InitializeAnalytics();
    }
};
