/*
 * Runs two chains of server requests, each sending the next one from the reply to the last.
 * PushData and OnSignUp walk objectData by index and collect tokens; SaveScoreToServer and OnScore
 * then walk the tokens by indexPushScore. Token k belongs to entry k as long as signing up began
 * at index 0, so the sign-ups have to come first and in order. A failed reply ends its chain with
 * the index unchanged, and calling the method again retries the same player.
 */
#include "devtools/PushFakeData.h"

#include <algorithm>
#include <cctype>

#include "core/hub/HubAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/json/Json.h"
#include "engine/net/WebClient.h"
#include "engine/settings/Settings.h"
#include "online/server/GameServerAddress.h"
#include "online/server/GameServerClient.h"

PushFakeData::PushFakeData() {
    // Gives the 50 indexes 2 to 51.
    for (int avatar = 2; avatar < 2 + kAvatarDraws; ++avatar) listAvatarIndex.push_back(avatar);
}

void PushFakeData::Start() {
    objectData = HubAsset::Load<std::vector<DataFake>>(kResource);
    engine::Log::Info("Lengh:" + std::to_string(objectData.size()));
}

bool PushFakeData::IsPassword(const std::string& password) {
    // The parameter is unsigned char because std::isdigit is undefined for negative values, which
    // a plain char can hold.
    return password.size() == 8 &&
           std::all_of(password.begin(), password.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

void PushFakeData::PushData() {
    // The sign is tested before the cast, as a negative index would turn into a huge size_t. An
    // empty objectData, as before Start, ends here too.
    if (index < 0 || static_cast<size_t>(index) >= objectData.size()) {
        engine::Log::Error("PushFakeData: no generated player " + std::to_string(index));
        return;
    }
    const std::string password = engine::Settings::GetString("fakeDataPassword");
    const std::string domain = engine::Settings::GetString("fakeDataMailDomain");
    if (!IsPassword(password) || domain.empty()) {
        engine::Log::Error(
            "PushFakeData: the settings \"fakeDataPassword\" (eight digits) and \"fakeDataMailDomain\" are needed");
        return;
    }
    const DataFake& entry = objectData[static_cast<size_t>(index)];
    // Limits the draw to the entries present when the list has been shortened below 50; an empty
    // list gives avatar 0.
    const int draws = std::min(kAvatarDraws, static_cast<int>(listAvatarIndex.size()));
    const int avatar = draws > 0 ? listAvatarIndex[static_cast<size_t>(engine::Random::Range(0, draws))] : 0;
    // The reply comes later, so the callback holds a Ref and tests it before use; a reply for a
    // component that is gone is dropped.
    engine::Ref<PushFakeData> self(this);
    GameServerClient::Send(
        ServerEndpoints::kCreate,
        UserCreate::ForSignUp(entry.Name, password, entry.Email + "@" + domain, entry.Country, avatar),
        [self](const ServerResult<CreateReply>& result) {
            if (PushFakeData* tool = self.get()) tool->OnSignUp(result);
        });
}

void PushFakeData::OnSignUp(const ServerResult<CreateReply>& result) {
    if (!result) {
        engine::Log::Error("Error create new user:" + result.error());
        return;
    }
    if (!result.value().success) {
        if (result.value().code == 1004) engine::Log::Error("Error Sign");
        return;
    }
    // Stored before the test for the last entry, so the last player's token is kept as well.
    listTokenId.push_back(result.value().user.token);
    if (static_cast<size_t>(index) + 1 >= objectData.size()) {
        engine::Log::Info("Create Success Data");
        return;
    }
    engine::Log::Info("Success:" + std::to_string(index));
    ++index;
    PushData();
}

void PushFakeData::SaveScoreToServer() {
    const auto at = static_cast<size_t>(indexPushScore);
    // The same position indexes the token and the score, so both lists must reach it.
    if (indexPushScore < 0 || at >= listTokenId.size() || at >= objectData.size()) {
        engine::Log::Error("PushFakeData: no generated player " + std::to_string(indexPushScore) + " to score");
        return;
    }
    const auto address = GameServerAddress::For("/score/add");
    if (!address) {
        engine::Log::Error("Error save data: " + address.error());
        return;
    }
    // Each generated player's score goes with that player's own token, not the device's.
    const PushScore body{listTokenId[at], PushScore::ScoreOf(objectData[at].Score)};
    engine::Ref<PushFakeData> self(this);
    engine::WebClient::Post(
        address.value(), engine::Json::Write(body),
        [self](const engine::WebReply& reply) {
            if (PushFakeData* tool = self.get()) tool->OnScore(reply);
        },
        GameServerAddress::CaFile());
}

void PushFakeData::OnScore(const engine::WebReply& reply) {
    if (!reply.IsSuccess()) {
        engine::Log::Error("Error save data");
        return;
    }
    engine::Log::Info("Saved Score Success");
    ++indexPushScore;
    // The chain ends at the number of tokens, not of entries: if 20 of 50 players were signed up,
    // 20 scores are posted.
    if (static_cast<size_t>(indexPushScore) < listTokenId.size()) {
        SaveScoreToServer();
        return;
    }
    engine::Log::Info("Success upload score");
}
