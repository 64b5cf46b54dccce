#pragma once

#include <httplib.h>

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace nettest {

struct ReceivedRequest {
    std::string method;
    std::string path;  // without the query
    std::string body;
    httplib::Headers headers;
};

// An httplib server on a free loopback port, serving from its own thread:
//   /status/<code>  answers with that status and the body "status <code>"
//   /hold           answers only once ReleaseHeld() is called
//   /slow/<ms>      answers "slow" after that many milliseconds
//   a path given to SetReply answers with that status and body (application/json)
//   anything else   answers 200 with "echo:" and the request body, and X-Echo-Path
// Every request it sees is recorded.
class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>(),
                            std::string scheme = "http");
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(const std::string& pathAndQuery) const;
    int Port() const { return port_; }
    std::vector<ReceivedRequest> Received() const;
    size_t ReceivedCount() const;
    bool IsHolding() const;
    void ReleaseHeld();
    void SetReply(const std::string& path, int status, const std::string& body);

    // A loopback port that was free a moment ago and has nobody listening.
    static int ClosedPort();

private:
    void Handle(const httplib::Request& request, httplib::Response& response);

    std::unique_ptr<httplib::Server> server_;
    std::string scheme_;
    int port_ = -1;
    std::thread thread_;

    mutable std::mutex mutex_;
    std::condition_variable released_;
    std::vector<ReceivedRequest> received_;
    std::map<std::string, std::pair<int, std::string>> replies_;
    int holding_ = 0;
    bool isReleased_ = false;
};

}  // namespace nettest
