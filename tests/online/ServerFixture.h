#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/settings/Settings.h"
#include "engine/storage/CredentialStore.h"
#include "online/server/GameServerClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/EngineHarness.h"

namespace onlinetest {

// A fresh engine whose game server is a loopback server of the test's own, over plain
// http (allowed on this device), with the credentials in memory.
class ServerTest : public ::testing::Test {
protected:
    enginetest::EngineHarness harness;
    nettest::LoopbackServer server;

    ServerTest() {
        engine::CredentialStore::UseMemory();
        PointAt("http://127.0.0.1", server.Port());
    }

    static void PointAt(const std::string& base, int port) {
        engine::Settings::Set("gameServerBaseUrl", base);
        engine::Settings::Set("gameServerPort", port);
    }
    static void StoreToken(const std::string& token) { engine::CredentialStore::Write("SavedDataNew", token); }

    // Sends as the game does and steps until the completion has run.
    template <class Payload, class Reply>
    ServerResult<Reply> Exchange(const ServerEndpoint<Payload, Reply>& endpoint, Payload payload) {
        std::optional<ServerResult<Reply>> result;
        int calls = 0;
        GameServerClient::Send(endpoint, std::move(payload), [&](const ServerResult<Reply>& read) {
            result = read;
            ++calls;
        });
        const bool done = harness.StepUntil(
            [&] {
                std::this_thread::yield();
                return result.has_value();
            },
            1'000'000);
        EXPECT_TRUE(done) << "no completion for " << endpoint.path;
        harness.Step(3);
        EXPECT_EQ(calls, 1) << endpoint.path;
        return result.value_or(ServerResult<Reply>::Failure("no completion"));
    }
};

}  // namespace onlinetest
