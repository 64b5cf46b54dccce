#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/json/Json.h"
#include "engine/net/WebClient.h"
#include "online/server/ServerEndpoints.h"
#include "online/server/ServerReplies.h"

// The game's one way to its server: posts a payload record to its path and hands the
// read reply, or the failure, to the completion on the main thread in a later frame,
// exactly once. The client keeps no state between requests.
//
// - The body is the payload as compact JSON, fields in declaration order; a payload with
//   a `token` gets the stored login token ("SavedDataNew") at the moment of sending and is
//   not sent without one. E-mail addresses go in lower case, the forgotten-password one
//   trimmed as well.
// - Nothing is sent when GameServerAddress refuses the settings (the game plays offline).
// - A failure is a refused request, no connection, an HTTP error status, or a reply its
//   reader refuses. The log names the path and why; never a body, a token or a password.
class GameServerClient {
public:
    template <class Reply>
    using Completion = std::function<void(const ServerResult<Reply>&)>;
    // Sees each request as it is handed to the web client: its path and body.
    using Listener = std::function<void(std::string_view path, const std::string& body)>;

    template <class Payload, class Reply>
    static void Send(const ServerEndpoint<Payload, Reply>& endpoint, std::type_identity_t<Payload> payload,
                     std::type_identity_t<Completion<Reply>> completion) {
        constexpr bool kNeedsToken = requires { payload.token; };
        Post(
            endpoint.path, kNeedsToken,
            [payload = std::move(payload)](const std::string& token) { return Body(payload, token); },
            [path = endpoint.path, completion = std::move(completion)](const engine::WebReply& reply) {
                if (completion) completion(ReadReply<Reply>(path, reply));
            });
    }

    static void SetListener(Listener listener);

private:
    // The body a payload is sent with, the token as given.
    template <class Payload>
    static std::string Body(Payload payload, const std::string& token) {
        if constexpr (requires { payload.token; }) payload.token = token;
        Prepare(payload);
        return engine::Json::Write(payload);
    }

    static void Prepare(UserCreate& payload);
    static void Prepare(ForgotPass& payload);
    template <class Payload>
    static void Prepare(Payload&) {}

    static void Post(std::string_view path, bool needsToken, std::function<std::string(const std::string&)> writeBody,
                     engine::WebClient::Callback onReply);

    template <class Reply>
    static ServerResult<Reply> ReadReply(std::string_view path, const engine::WebReply& reply) {
        if (!reply.IsSuccess()) return ServerResult<Reply>::Failure(reply.ErrorText());
        auto read = Reply::Read(reply.body);
        if (!read) LogUnreadable(path, read.error());
        return read;
    }
    static void LogUnreadable(std::string_view path, const std::string& error);
};
