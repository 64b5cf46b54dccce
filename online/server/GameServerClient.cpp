/*
 * Carries a request to the web client in a fixed order: the address is settled, the token is read
 * if the payload needs one, then the body is written and posted. The templates in the header know
 * the payload and reply types; the code here sees a path and a function that writes the body, so
 * it serves all endpoints alike. A request stopped on the way ends in FailLater, and its caller
 * hears of it as of a lost connection.
 */
#include "online/server/GameServerClient.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "core/hub/LoginToken.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/ResetHooks.h"
#include "online/server/GameServerAddress.h"

namespace {

// Built at first use, so the setter and the reset hook do not depend on the order in which static
// objects are made.
GameServerClient::Listener& TheListener() {
    static GameServerClient::Listener listener;
    return listener;
}

std::string LowerAscii(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trimmed(const std::string& text) {
    const auto isSpace = [](unsigned char c) { return std::isspace(c) != 0; };
    const auto first = std::find_if_not(text.begin(), text.end(), isSpace);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isSpace).base();
    // For a text of spaces alone, first is the end and last the beginning, so the comparison gives
    // an empty text instead of a reversed range.
    return first < last ? std::string(first, last) : std::string();
}

// A request that is not sent fails as one without a connection would: in a later frame.
void FailLater(std::string_view path, const std::string& why, engine::WebClient::Callback onReply) {
    engine::Log::Error("game server: " + std::string(path) + " not sent: " + why);
    auto failed = std::make_shared<std::pair<engine::WebClient::Callback, engine::WebReply>>();
    failed->first = std::move(onReply);
    failed->second.result = engine::WebReply::Result::ConnectionError;
    failed->second.error = "not sent: " + why;
    engine::MainThread::CallAfterFrames(1, [failed] {
        if (failed->first) failed->first(failed->second);
    });
}

}  // namespace

ENGINE_RESET_HOOK(GameServerClient_listener, [] { TheListener() = nullptr; });

void GameServerClient::SetListener(Listener listener) { TheListener() = std::move(listener); }

void GameServerClient::Prepare(UserCreate& payload) { payload.email = LowerAscii(payload.email); }

void GameServerClient::Prepare(ForgotPass& payload) { payload.email = LowerAscii(Trimmed(payload.email)); }

void GameServerClient::Post(std::string_view path, bool needsToken,
                            std::function<std::string(const std::string&)> writeBody,
                            engine::WebClient::Callback onReply) {
    const auto address = GameServerAddress::For(path);
    if (!address) {
        FailLater(path, address.error(), std::move(onReply));
        return;
    }
    const std::string token = needsToken ? LoginToken::Read() : std::string();
    if (needsToken && token.empty()) {
        FailLater(path, "it needs the login token and none is stored", std::move(onReply));
        return;
    }
    // The body is written last because it takes the token just read; a request refused above
    // reaches neither this step nor the listener.
    const std::string body = writeBody(token);
    if (TheListener()) TheListener()(path, body);
    engine::WebClient::Post(address.value(), body, std::move(onReply), GameServerAddress::CaFile());
}

void GameServerClient::LogUnreadable(std::string_view path, const std::string& error) {
    engine::Log::Error("game server: the reply to " + std::string(path) + " is unreadable: " + error);
}
