#pragma once

#include <string>
#include <vector>

#include "core/hub/DataFake.h"
#include "engine/core/Component.h"
#include "engine/net/WebReply.h"
#include "online/server/ServerReplies.h"

// Developer tool, never placed in the game's scenes: fills the game server's leaderboard
// with the generated players of the text resource "Data/FakeData1". PushData signs them
// up one after the other and keeps each one's token; SaveScoreToServer then posts each
// one's score with its own token. Both are started by hand. The players' password is the
// setting "fakeDataPassword" (eight digits) and their addresses are the entry's Email at
// the setting "fakeDataMailDomain" (a reserved example domain). The device's own login is
// neither used nor touched.
class PushFakeData : public engine::Component {
public:
    inline static const std::string kResource = "Data/FakeData1";
    static constexpr int kAvatarDraws = 50;

    std::vector<DataFake> objectData;
    std::vector<std::string> listTokenId;
    int index = 0;
    int indexPushScore = 0;
    std::vector<int> listAvatarIndex;  // drawn from its first kAvatarDraws entries

    PushFakeData();
    void Start() override;

    void PushData();
    void SaveScoreToServer();

private:
    void OnSignUp(const ServerResult<CreateReply>& result);
    void OnScore(const engine::WebReply& reply);
    static bool IsPassword(const std::string& password);
};
