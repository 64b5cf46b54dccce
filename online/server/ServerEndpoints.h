/*
 * Ties each server path to its payload and reply types at compile time. From the endpoint alone
 * GameServerClient::Send knows which payload to accept, whether that payload has a token to fill,
 * and which reader takes the reply.
 */
#pragma once

#include <string_view>

#include "online/server/ServerPayloads.h"
#include "online/server/ServerReplies.h"

// One path of the game server with the payload it takes and the reply the game reads.
template <class Payload, class Reply>
struct ServerEndpoint {
    // A view that owns no text: it must point at storage that outlives the request, as the
    // literals below do, since Send keeps it until the reply.
    std::string_view path;
};

// The sixteen paths.
namespace ServerEndpoints {
inline constexpr ServerEndpoint<UserLogin, LoginReply> kLogin{"/user/login"};
inline constexpr ServerEndpoint<UserCreate, CreateReply> kCreate{"/user/create"};
inline constexpr ServerEndpoint<ForgotPass, CodeReply> kForgotPassword{"/user/sendemailforgout"};
inline constexpr ServerEndpoint<ChangePass, CodeReply> kChangePassword{"/user/changepassword"};
inline constexpr ServerEndpoint<GetRank, RankReply> kRank{"/user/getRank"};
inline constexpr ServerEndpoint<GetRank, PvpDataReply> kPvpData{"/user/getPvpData"};
inline constexpr ServerEndpoint<Page, TopScoreReply> kTopScore{"/score/top"};
// From here on the body of a reply is ignored, so success means no more than that the request went
// through.
inline constexpr ServerEndpoint<PushScore, NoReply> kAddScore{"/score/add"};
inline constexpr ServerEndpoint<UpdateStoryData, NoReply> kUpdateStoryData{"/update/StoryData"};
inline constexpr ServerEndpoint<UpdateCollectionData, NoReply> kUpdateCollectionData{"/update/CollectionData"};
inline constexpr ServerEndpoint<UpdateMissionStory, NoReply> kUpdateMissionStory{"/update/MissionStory"};
inline constexpr ServerEndpoint<UpdateUserEmpty, NoReply> kUpdateUserEmpty{"/update/UserEmpty"};
inline constexpr ServerEndpoint<UpdatePVPData, NoReply> kUpdatePVPData{"/update/PVPData"};
inline constexpr ServerEndpoint<UpdateIapData, NoReply> kUpdateIapData{"/update/IapData"};
inline constexpr ServerEndpoint<UpdateCustomData, NoReply> kUpdateCustomData{"/update/CustomData"};
inline constexpr ServerEndpoint<UpdateAvatar, NoReply> kUpdateAvatar{"/update/avatar"};
}  // namespace ServerEndpoints
