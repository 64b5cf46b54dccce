/*
 * Runs an HTTP or HTTPS server around Routes: Start checks the options, opens the store, registers
 * the handlers and binds in the caller's thread, then leaves accepting to a thread of its own. A
 * POST goes through Routes::Handle and its Reply becomes JSON in Send; refused methods, library
 * errors and exceptions get replies of the same shape. What lives only while serving sits in one
 * Running object, which Stop takes down once the accept loop has ended. Start and Stop take no
 * lock, so calls to them must not overlap.
 */
#include "tools/gameserver/GameServer.h"

#include <httplib.h>

#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

#include "engine/json/Json.h"
#include "tools/gameserver/AccountStore.h"
#include "tools/gameserver/LoopbackHost.h"
#include "tools/gameserver/Routes.h"

namespace gameserver {
namespace {

void Send(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(engine::Json::Dump(reply.body), "application/json");
}

// The reply for a status that no route answered: an unknown path, a body too large, a
// request the library could not read.
int CodeOfStatus(int status) {
    switch (status) {
        case 404:
        case 405:
            return Codes::kUnknownPath;
        case 413:
            return Codes::kBodyTooLarge;
        case 500:
            return Codes::kServerError;
        default:
            return Codes::kBadRequest;
    }
}

// Shared by every GameServer in the process, since they all write to the same stream.
std::mutex& StandardErrorMutex() {
    static std::mutex mutex;
    return mutex;
}

}  // namespace

// The order of the members matters: they are destroyed from the last to the first, so the server
// goes before the routes its handlers refer to, and the routes before their store.
struct GameServer::Running {
    std::unique_ptr<AccountStore> store;
    std::unique_ptr<Routes> routes;
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<bool> isListenOver{false};
};

GameServer::GameServer(Options options) : options_(std::move(options)) {}

GameServer::~GameServer() { Stop(); }

void GameServer::Log(const std::string& line) const {
    if (options_.log) {
        options_.log(line);
        return;
    }
    std::lock_guard lock(StandardErrorMutex());
    std::cerr << "game_server: " << line << std::endl;
}

int GameServer::Start() {
    if (running_) return port_;
    if (!Secrets::Initialise()) {
        Log("libsodium cannot start");
        return -1;
    }
    // True when exactly one of the two is given. IsHttps looks at the certificate alone, so this
    // has to come before its first use.
    if (options_.certificateFile.empty() != options_.keyFile.empty()) {
        Log("give both a certificate and its key, or neither");
        return -1;
    }
    if (!IsHttps() && !IsLoopbackHost(options_.host)) {
        Log("plain http serves a loopback address only; give a certificate and a key to serve " + options_.host);
        return -1;
    }

    auto running = std::make_unique<Running>();
    std::string problem;
    running->store = AccountStore::Open(options_.database, problem);
    if (!running->store) {
        Log(problem);
        return -1;
    }
    if (IsHttps()) {
        auto ssl = std::make_unique<httplib::SSLServer>(options_.certificateFile.c_str(), options_.keyFile.c_str());
        if (!ssl->is_valid()) {
            Log("the certificate or its key does not load");
            return -1;
        }
        running->server = std::move(ssl);
    } else {
        running->server = std::make_unique<httplib::Server>();
    }
    running->routes = std::make_unique<Routes>(*running->store, options_.passwordCost,
                                               [this](const std::string& line) { Log(line); });

    httplib::Server& server = *running->server;
    Routes& routes = *running->routes;
    server.set_payload_max_length(options_.maxBodyBytes);
    server.Post(".*", [this, &routes](const httplib::Request& request, httplib::Response& response) {
        auto reply = routes.Handle(request.path, request.body);
        // An unknown path is the caller's text: it is not repeated.
        if (!reply) reply = Routes::Error(404, Codes::kUnknownPath);
        // The path is logged only when a route matched it, so it is one of the fixed paths.
        Log("POST " + (reply->status == 404 ? std::string("to an unknown path") : request.path) + " -> " +
            std::to_string(reply->status) + " code " + std::to_string(reply->body.value("code", 0)));
        Send(response, *reply);
    });
    const auto wrongMethod = [this](const httplib::Request& request, httplib::Response& response) {
        Log(request.method + " refused: only POST is served");
        Send(response, Routes::Error(405, Codes::kUnknownPath));
        response.set_header("Allow", "POST");
    };
    server.Get(".*", wrongMethod);
    server.Put(".*", wrongMethod);
    server.Patch(".*", wrongMethod);
    server.Delete(".*", wrongMethod);
    server.Options(".*", wrongMethod);
    server.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        // A reply from a route already has a body and is kept; otherwise a 401 with its own code
        // would turn into the general bad-request code.
        if (response.body.empty()) Send(response, Routes::Error(response.status, CodeOfStatus(response.status)));
    });
    server.set_exception_handler([this](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        Log("a request failed inside the server");
        Send(response, Routes::Error(500, Codes::kServerError));
    });

    // Binding happens before the thread starts, so a port in use is reported as the result of
    // Start.
    int port = options_.port;
    if (port == 0) {
        port = server.bind_to_any_port(options_.host);
    } else if (!server.bind_to_port(options_.host, port)) {
        port = -1;
    }
    if (port < 0) {
        Log("cannot listen on " + options_.host + " port " + std::to_string(options_.port));
        return -1;
    }
    // The references point into the Running object on the heap, so they stay valid when its
    // pointer moves to running_ below.
    running->thread = std::thread([&server, &over = running->isListenOver] {
        server.listen_after_bind();
        over = true;
    });
    running_ = std::move(running);
    port_ = port;
    Log(std::string("serving ") + (IsHttps() ? "https" : "http") + " on " + options_.host + " port " +
        std::to_string(port_));
    return port_;
}

void GameServer::Stop() {
    if (!running_) return;
    // stop() is ignored until the accept loop runs; the socket is bound, so it will, unless
    // the loop has already given up.
    while (!running_->server->is_running() && !running_->isListenOver) std::this_thread::yield();
    running_->server->stop();
    // The handlers use the routes and the store, so the thread must be joined before they are
    // destroyed.
    running_->thread.join();
    running_.reset();
    Log("stopped");
    port_ = -1;
}

}  // namespace gameserver
