#pragma once

#include <functional>
#include <memory>
#include <string>

#include "tools/gameserver/Secrets.h"

namespace gameserver {

// The stand-in game server: the game's sixteen POST paths over https with the certificate
// and key it is given, or over plain http on a loopback address only. It serves from
// worker threads of its own until Stop. No line of its log carries a body, a token or a
// password.
class GameServer {
public:
    using LogLine = std::function<void(const std::string&)>;

    struct Options {
        std::string database;  // a SQLite file; empty keeps everything in memory
        std::string host = "127.0.0.1";
        int port = 0;  // 0 for a free one
        // PEM files; both or neither. Without them the host must be a loopback address.
        std::string certificateFile;
        std::string keyFile;
        size_t maxBodyBytes = 1 << 20;
        PasswordCost passwordCost = PasswordCost::Interactive();
        LogLine log;  // standard error when empty; called from the serving threads
    };

    explicit GameServer(Options options);
    ~GameServer();
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;

    // Opens the database, binds and starts serving. The bound port, or -1 with the reason
    // logged (no database, a certificate that does not load, plain http off loopback, a
    // port in use). Starting a started server answers its port.
    int Start();
    // Stops serving, waits for the requests in hand and closes the database (one in memory
    // is gone then). The server can be started again.
    void Stop();

    int port() const { return port_; }
    bool IsHttps() const { return !options_.certificateFile.empty(); }

private:
    struct Running;

    void Log(const std::string& line) const;

    Options options_;
    std::unique_ptr<Running> running_;
    int port_ = -1;
};

}  // namespace gameserver
