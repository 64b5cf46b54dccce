/*
 * Runs a game server inside the test process and talks to it over loopback as a client would. The
 * constructor turns the https files and database name into server options, starts the server and
 * keeps the port it reports, which Post and PointGameSettings then use. SignUp is built on Post.
 * Log lines arrive through a callback and are read back as a copy, both under one mutex.
 */
#include "tests/support/gameserver/StandInGameServer.h"

#include <httplib.h>

#include <stdexcept>

#include "engine/json/Json.h"
#include "engine/settings/Settings.h"

namespace enginetest {
namespace {

constexpr const char* kHost = "127.0.0.1";

gameserver::GameServer::Options MakeOptions(const std::optional<StandInGameServer::Https>& https,
                                            std::string databaseFile, gameserver::GameServer::LogLine log) {
    gameserver::GameServer::Options options;
    options.database = std::move(databaseFile);
    options.host = kHost;
    // Port 0 lets the system pick a free port, so servers in parallel tests do not collide; Start
    // returns the number chosen.
    options.port = 0;
    if (https) {
        options.certificateFile = https->certificateFile;
        options.keyFile = https->keyFile;
    }
    options.passwordCost = gameserver::PasswordCost::Cheapest();
    options.log = std::move(log);
    return options;
}

}  // namespace

StandInGameServer::StandInGameServer(std::optional<Https> https, std::string databaseFile)
    : https_(std::move(https)), server_(MakeOptions(https_, std::move(databaseFile), [this](const std::string& line) {
          std::lock_guard lock(logMutex_);
          log_.push_back(line);
      })) {
    port_ = server_.Start();
    if (port_ < 0) throw std::runtime_error("the stand-in game server did not start");
}

StandInGameServer::~StandInGameServer() { server_.Stop(); }

std::string StandInGameServer::BaseUrl() const { return std::string(https_ ? "https://" : "http://") + kHost; }

// The port goes in a setting of its own because BaseUrl leaves it out.
void StandInGameServer::PointGameSettings() const {
    engine::Settings::Set("gameServerBaseUrl", BaseUrl());
    engine::Settings::Set("gameServerPort", port_);
}

ServerReply StandInGameServer::Post(const std::string& path, const std::string& body) const {
    const auto read = [](httplib::Result result) {
        ServerReply reply;
        // With no reply the status stays 0, the body empty and the JSON null.
        if (!result) return reply;
        reply.status = result->status;
        reply.body = result->body;
        if (auto parsed = engine::Json::Parse(reply.body)) reply.json = std::move(parsed.value());
        return reply;
    };
    if (https_) {
        httplib::SSLClient client(kHost, port_);
        // The server's certificate is checked against this authority file, so one it does not
        // vouch for ends as status 0.
        client.set_ca_cert_path(https_->authorityFile.c_str());
        client.enable_server_certificate_verification(true);
        return read(client.Post(path.c_str(), body, "application/json"));
    }
    httplib::Client client(kHost, port_);
    return read(client.Post(path.c_str(), body, "application/json"));
}

std::string StandInGameServer::SignUp(const std::string& username, const std::string& password, int location,
                                      int avatar) const {
    nlohmann::ordered_json body;
    body["name"] = username;
    body["password"] = password;
    body["username"] = username;
    body["email"] = username + "@example.com";
    body["location"] = location;
    body["avatar"] = avatar;
    const ServerReply reply = Post("/user/create", engine::Json::Dump(body));
    // The object check comes first because value() throws on JSON that is not an object. A missing
    // "success" counts as a refusal.
    if (reply.status != 200 || !reply.json.is_object() || reply.json.value("success", false) != true) {
        throw std::runtime_error("the stand-in game server refused the sign-up: " + reply.body);
    }
    return reply.json["user"]["token"].get<std::string>();
}

void StandInGameServer::Stop() { server_.Stop(); }

std::vector<std::string> StandInGameServer::LogLines() const {
    std::lock_guard lock(logMutex_);
    return log_;
}

}  // namespace enginetest
