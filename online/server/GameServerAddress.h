#pragma once

#include <string>
#include <string_view>

#include "engine/json/ParseResult.h"

// Where the game server's requests go: the setting "gameServerBaseUrl" (scheme and host,
// no port, no path), ":", the setting "gameServerPort" (6692), then the path. Passwords
// and the login token travel in the bodies, so plain http is refused for any host but
// this device's own (a loopback address or "localhost"): over the network only https,
// whose certificate the web client checks (against "gameServerCaFile" when set).
class GameServerAddress {
public:
    static constexpr int kDefaultPort = 6692;

    // The address of the path, or why nothing may be sent there.
    static engine::ParseResult<std::string> For(std::string_view path);
    // The PEM file of the authorities trusted for the server; empty for the system's.
    static std::string CaFile();

    static bool IsLoopbackHost(const std::string& host);
};
