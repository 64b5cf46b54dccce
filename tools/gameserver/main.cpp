// The stand-in game server as a program: ./game server runs it. It prints the port it
// listens on, alone on one line of standard output, and serves until SIGINT or SIGTERM.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "tools/gameserver/GameServer.h"

int main(int argc, char** argv) {
    gameserver::GameServer::Options options;
    CLI::App app{"The stand-in game server: accounts, cloud copies, leaderboard and PVP data for local play"};
    app.add_option("--port", options.port, "port to listen on; 0 for a free one")->check(CLI::Range(0, 65535));
    app.add_option("--host", options.host, "address to listen on; plain http only on a loopback address")
        ->capture_default_str();
    app.add_option("--database", options.database, "SQLite file of the accounts; none keeps them in memory");
    app.add_option("--cert", options.certificateFile, "PEM certificate: serve https")->check(CLI::ExistingFile);
    app.add_option("--key", options.keyFile, "PEM private key of the certificate")->check(CLI::ExistingFile);
    CLI11_PARSE(app, argc, argv);

    // The signals are taken before any thread starts, so that every thread leaves them here.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    gameserver::GameServer server(options);
    const int port = server.Start();
    if (port < 0) return 1;
    std::cout << port << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    server.Stop();
    return 0;
}
