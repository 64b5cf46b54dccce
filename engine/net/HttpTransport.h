#pragma once

#include <memory>
#include <string>

#include "engine/net/Url.h"
#include "engine/net/WebReply.h"

namespace engine {

// One blocking HTTP exchange with one server, over cpp-httplib (kept out of this header
// because its compile flags change its class layouts). https verifies the server's
// certificate and name against the authorities of caFile (PEM), or against the system CA
// bundle when caFile is empty.
class HttpTransport {
public:
    explicit HttpTransport(const Url& url, const std::string& caFile = "");
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    // Block until the reply or a transport error.
    WebReply Get();
    WebReply Post(const std::string& body, const std::string& contentType);
    // Any thread: aborts a request that waits for its reply. A connection still being opened
    // holds this call until it is made or its time-out passes.
    void Stop();

private:
    struct Client;
    std::unique_ptr<Client> client_;
    std::string target_;
};

}  // namespace engine
