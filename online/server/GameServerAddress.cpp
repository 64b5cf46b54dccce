/*
 * Builds the address a request is posted to from two settings and a path, or tells why none can be
 * used. The base is parsed by itself first and then again with port and path joined on, since a
 * fault may show in one form and not in the other. The settings are read at each call, so a change
 * counts from the next request.
 */
#include "online/server/GameServerAddress.h"

#include <arpa/inet.h>
#include <netinet/in.h>

#include <algorithm>
#include <cctype>

#include "engine/net/Url.h"
#include "engine/settings/Settings.h"

namespace {

using Result = engine::ParseResult<std::string>;

constexpr const char* kBaseSetting = "gameServerBaseUrl";

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Result Refuse(const std::string& base, const std::string& why) {
    return Result::Failure(std::string("the setting \"") + kBaseSetting + "\" (\"" + base + "\") " + why);
}

}  // namespace

bool GameServerAddress::IsLoopbackHost(const std::string& host) {
    if (Lower(host) == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

engine::ParseResult<std::string> GameServerAddress::For(std::string_view path) {
    std::string base = engine::Settings::GetString(kBaseSetting);
    while (!base.empty() && base.back() == '/') base.pop_back();
    if (base.empty()) return Refuse(base, "is empty");

    std::string error;
    const auto alone = engine::Url::Parse(base, error);
    if (!alone) return Refuse(base, "is not an address: " + error);
    // After a base with a path the port would become part of that path: host/a would give
    // host/a:6692.
    if (alone->path != "/" || !alone->query.empty()) return Refuse(base, "holds a path; it names a scheme and host");
    const std::string address =
        base + ":" + std::to_string(engine::Settings::GetInt("gameServerPort", kDefaultPort)) + std::string(path);
    const auto whole = engine::Url::Parse(address, error);
    // A port in the base address, or a port setting out of range, makes the whole unreadable.
    if (!whole || whole->path != path) {
        return Refuse(base, "with the setting \"gameServerPort\" makes no address: " +
                                (whole ? std::string("the path is changed") : error));
    }
    // Scheme and host are taken from the joined address, the one that is handed out, not from the
    // base alone.
    if (whole->scheme == "http" && !IsLoopbackHost(whole->host)) {
        return Refuse(base, "is plain http to another device; only https may carry the login");
    }
    return Result::Success(address);
}

std::string GameServerAddress::CaFile() { return engine::Settings::GetString("gameServerCaFile"); }
