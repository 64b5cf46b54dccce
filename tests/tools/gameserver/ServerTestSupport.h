#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"
#include "tests/support/gameserver/StandInGameServer.h"

namespace servertest {

using Json = nlohmann::ordered_json;

// A request body as the game writes it: one line, fields in the order given.
inline std::string Body(const Json& fields) { return engine::Json::Dump(fields); }

inline std::string LoginBody(const std::string& username, const std::string& password) {
    return Body({{"username", username}, {"password", password}});
}

// The token a login answers; empty when it fails.
inline std::string Login(const enginetest::StandInGameServer& server, const std::string& username,
                         const std::string& password) {
    const auto reply = server.Post("/user/login", LoginBody(username, password));
    if (reply.status != 200 || !reply.json.value("success", false)) return {};
    return reply.json["user"]["token"].get<std::string>();
}

inline int Code(const enginetest::ServerReply& reply) {
    return reply.json.is_object() ? reply.json.value("code", -1) : -1;
}

}  // namespace servertest
