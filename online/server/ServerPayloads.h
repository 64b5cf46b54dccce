#pragma once

#include <cstdint>
#include <string>

#include "engine/json/Record.h"

// The request bodies of the game server, one record per kind, written as compact JSON with
// the fields in this order. The game server client fills `token` from the stored login
// when it sends; callers leave it empty.

struct UserLogin {
    std::string username;
    std::string password;
    ENGINE_RECORD(username, password);
};

// The sign-up: the entered user name travels twice, as `name` and as `username`.
struct UserCreate {
    std::string name;
    std::string password;
    std::string username;
    std::string email;  // sent in lower case
    int location = 0;   // index into the country list
    int avatar = 0;     // index into the avatar sprites
    ENGINE_RECORD(name, password, username, email, location, avatar);

    static UserCreate ForSignUp(const std::string& userName, const std::string& password, const std::string& email,
                                int location, int avatar) {
        return UserCreate{userName, password, userName, email, location, avatar};
    }
};

struct ForgotPass {
    std::string email;  // sent trimmed and in lower case
    ENGINE_RECORD(email);
};

struct ChangePass {
    std::string token;
    std::string password_old;
    std::string password;
    ENGINE_RECORD(token, password_old, password);
};

// Asks for the player's rank, and for a PVP opponent.
struct GetRank {
    std::string token;
    ENGINE_RECORD(token);
};

struct Page {
    int page = 0;  // from 0
    ENGINE_RECORD(page);
};

struct PushScore {
    std::string token;
    int32_t score = 0;
    ENGINE_RECORD(token, score);

    // The PVP points cut to their low 32 bits, read as a signed number.
    static int32_t ScoreOf(int64_t points) {
        return static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(points)));
    }
};

// The cloud copy of one saved record: its stored JSON text, carried as one string.
struct UpdateStoryData {
    std::string token;
    std::string StoryData;
    ENGINE_RECORD(token, StoryData);
};

struct UpdateCollectionData {
    std::string token;
    std::string CollectionData;
    ENGINE_RECORD(token, CollectionData);
};

struct UpdateMissionStory {
    std::string token;
    std::string MissionStory;
    ENGINE_RECORD(token, MissionStory);
};

struct UpdateUserEmpty {
    std::string token;
    std::string UserEmpty;
    ENGINE_RECORD(token, UserEmpty);
};

struct UpdatePVPData {
    std::string token;
    std::string PVPData;
    ENGINE_RECORD(token, PVPData);
};

struct UpdateIapData {
    std::string token;
    std::string IapData;
    ENGINE_RECORD(token, IapData);
};

struct UpdateCustomData {
    std::string token;
    std::string CustomData;
    ENGINE_RECORD(token, CustomData);
};

struct UpdateAvatar {
    std::string token;
    std::string avatar;  // the avatar index as decimal text
    ENGINE_RECORD(token, avatar);

    static UpdateAvatar ForIndex(int avatarIndex) { return UpdateAvatar{{}, std::to_string(avatarIndex)}; }
};
