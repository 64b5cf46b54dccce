#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/gameserver/GameServer.h"

namespace enginetest {

// What the server answered one request: the status (0 when no reply came) and the body,
// with its JSON (null when the body is not JSON).
struct ServerReply {
    int status = 0;
    std::string body;
    nlohmann::ordered_json json;
};

// The stand-in game server on a free loopback port of this process, its database in
// memory unless a file is given, passwords hashed at the cheapest cost, its log kept for
// the test to read. Serves plain http, or https when given a certificate and key (and,
// for Post, the authority file to trust).
class StandInGameServer {
public:
    struct Https {
        std::string certificateFile;
        std::string keyFile;
        std::string authorityFile;
    };

    explicit StandInGameServer(std::optional<Https> https = std::nullopt, std::string databaseFile = "");
    ~StandInGameServer();
    StandInGameServer(const StandInGameServer&) = delete;
    StandInGameServer& operator=(const StandInGameServer&) = delete;

    int port() const { return port_; }
    // The scheme and host alone, as the game's "gameServerBaseUrl" holds them.
    std::string BaseUrl() const;
    // Points the game's settings at this server: "gameServerBaseUrl" and "gameServerPort".
    void PointGameSettings() const;

    // A POST with a JSON body, as the game sends it.
    ServerReply Post(const std::string& path, const std::string& body) const;
    // Signs an account up and answers its token; throws when the server refuses.
    std::string SignUp(const std::string& username, const std::string& password, int location = 0,
                       int avatar = 0) const;

    // Stops serving; the log stays readable.
    void Stop();
    std::vector<std::string> LogLines() const;

private:
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    std::optional<Https> https_;
    gameserver::GameServer server_;
    int port_ = -1;
};

}  // namespace enginetest
