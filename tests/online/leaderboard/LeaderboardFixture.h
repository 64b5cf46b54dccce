#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/hub/LoginToken.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/net/WebClient.h"
#include "engine/storage/CredentialStore.h"
#include "engine/ui/UiDriver.h"
#include "flow/home/ClassStack.h"
#include "online/leaderboard/Ranking/ScrollController.h"
#include "online/server/GameServerClient.h"
#include "tests/flow/home/HomeFixture.h"
#include "tests/support/gameserver/StandInGameServer.h"

namespace leaderboardtest {

// The home scene against the stand-in game server, every reply delivered a fixed number
// of frames after its request, and every request the game hands over recorded.
class LeaderboardTest : public hometest::HomeTest {
protected:
    static constexpr int kReplyFrames = 3;

    enginetest::StandInGameServer server;
    std::vector<std::pair<std::string, nlohmann::ordered_json>> sent;

    LeaderboardTest() {
        server.PointGameSettings();
        engine::LocalizationManager::SetCurrentLanguage("English");
        engine::WebClient::SetFixedDeliveryFrames(kReplyFrames);
        GameServerClient::SetListener([this](std::string_view path, const std::string& body) {
            sent.emplace_back(std::string(path), nlohmann::ordered_json::parse(body));
        });
    }

    UICanvas::Ranking::ScrollController* board() const { return Panel<UICanvas::Ranking::ScrollController>("Ranking"); }
    // As the PVP entry opens it.
    void OpenBoard() { board()->OpenPanel(ClassStack::kPage, true); }
    void AwaitReplies() { harness.Step(kReplyFrames + 1); }
    void LogIn(const std::string& token) { engine::CredentialStore::Write(LoginToken::kKey, token); }

    size_t SentTo(const std::string& path) const {
        size_t count = 0;
        for (const auto& [to, body] : sent) count += to == path;
        return count;
    }
    // The usernames of the rows shown, top first.
    std::vector<std::string> ShownNames() const {
        std::vector<std::string> names;
        for (int i = 0; i < 10; ++i) {
            const std::string path = "Ranking/List/Cell " + std::to_string(i);
            if (!engine::UiDriver::Find(path) || !engine::UiDriver::IsShown(path)) break;
            names.push_back(engine::UiDriver::ReadText(path + "/TxtName"));
        }
        return names;
    }
};

}  // namespace leaderboardtest
