#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/ElementScore.h"
#include "engine/json/ParseResult.h"
#include "engine/json/Record.h"

// The replies of the game server as the game reads them, each with its reader: a text in,
// the record or a failure out. A reader fails on a text that is not a JSON object and on
// a field it reads that is missing or of another type (an optional field may be absent or
// null); failure messages name fields, never their values, which may be secrets.

template <class Reply>
using ServerResult = engine::ParseResult<Reply>;

// The account in a log-in or sign-up reply.
struct AccountUser {
    std::string username;
    int location = 0;
    int avatar = 0;
    std::string token;  // never empty in a reply that reads
    ENGINE_RECORD(username, location, avatar, token);
};

// The account's cloud copy: each saved record's text as last uploaded; absent when the
// account holds none.
struct CloudCopy {
    std::optional<std::string> StoryData;
    std::optional<std::string> CollectionData;
    std::optional<std::string> MissionStory;
    std::optional<std::string> UserEmpty;
    std::optional<std::string> PVPData;
    std::optional<std::string> IapData;
    std::optional<std::string> CustomData;
    ENGINE_RECORD(StoryData, CollectionData, MissionStory, UserEmpty, PVPData, IapData, CustomData);
};

// "/user/login": `user` and `user_info_game` are read only when `success` is true.
struct LoginReply {
    bool success = false;
    AccountUser user;
    CloudCopy user_info_game;

    static ServerResult<LoginReply> Read(std::string_view text);
};

// "/user/create": `user` when `success` is true, else `code` (1004: the name is taken).
struct CreateReply {
    bool success = false;
    AccountUser user;
    int code = 0;

    static ServerResult<CreateReply> Read(std::string_view text);
};

// "/user/sendemailforgout" (1004: the address is unknown) and "/user/changepassword"
// (1005: the current password is wrong); any other code is success.
struct CodeReply {
    int code = 0;
    ENGINE_RECORD(code);

    static ServerResult<CodeReply> Read(std::string_view text);
};

// "/user/getRank": the player's place, from 1.
struct RankReply {
    int rank = 0;
    ENGINE_RECORD(rank);

    static ServerResult<RankReply> Read(std::string_view text);
};

// "/score/top": one page of the leaderboard, in the order received.
struct TopScoreReply {
    std::vector<ElementScore> list_score;
    ENGINE_RECORD(list_score);

    static ServerResult<TopScoreReply> Read(std::string_view text);
};

// "/user/getPvpData": the real player the server chose as opponent.
struct PvpUser {
    std::string username;
    int location = 0;
    int64_t score = 0;
    int avatar = 0;
    ENGINE_RECORD(username, location, score, avatar);
};

struct PvpDataReply {
    PvpUser user_info;
    ENGINE_RECORD(user_info);

    static ServerResult<PvpDataReply> Read(std::string_view text);
};

// "/score/add" and "/update/...": only whether the request failed matters; the body is
// not read.
struct NoReply {
    static ServerResult<NoReply> Read(std::string_view text);
};
