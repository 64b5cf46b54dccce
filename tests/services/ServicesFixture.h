#pragma once

#include <gtest/gtest.h>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/sdk/Services.h"
#include "services/AnalyticsLogEvent.h"
#include "services/GameRemoteConfig.h"
#include "tests/support/EngineHarness.h"

// A scene with the remote services on fixed delays, so that each test knows the frame a
// task ends on.
class ServicesFixture : public ::testing::Test {
protected:
    enginetest::EngineHarness harness{7};

    void SetUp() override {
        Local().SetTaskDelay({1, 1});
        Local().SetFetchDelay({3, 3});
        harness.BuildScene("Services", [] {});
    }

    static engine::LocalRemoteConfigService& Local() { return engine::Services::LocalRemoteConfig(); }

    template <class T>
    static T* Create(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }

    int CountCalls(engine::LocalRemoteConfigService::ConfigCall::Kind kind) const {
        int n = 0;
        for (const auto& call : Local().calls()) n += call.kind == kind ? 1 : 0;
        return n;
    }

    // Steps until every fetch asked for so far has ended, then on past its activation and
    // the apply handed to the main thread.
    bool StepUntilSettled(const enginetest::LogCapture& log) {
        const auto ended = [&] {
            using Kind = engine::LocalRemoteConfigService::ConfigCall::Kind;
            const size_t fetches = static_cast<size_t>(CountCalls(Kind::Fetch));
            const size_t completions = log.Count("Fetch canceled.") + log.Count("Fetch encountered an error.") +
                                       log.Count("Fetch completed successfully!");
            return fetches > 0 && completions >= fetches;
        };
        const bool done = harness.StepUntil(ended, 600);
        harness.Step(10);
        return done;
    }
};
