#include "tests/engine/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace nettest {

LoopbackServer::LoopbackServer(std::unique_ptr<httplib::Server> server, std::string scheme)
    : server_(std::move(server)), scheme_(std::move(scheme)) {
    const auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        Handle(request, response);
    };
    server_->Get(".*", handler);
    server_->Post(".*", handler);
    port_ = server_->bind_to_any_port("127.0.0.1");
    if (port_ < 0) throw std::runtime_error("no free loopback port");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

LoopbackServer::~LoopbackServer() {
    ReleaseHeld();
    // stop() is ignored until the accept loop runs; the socket is bound, so it will.
    while (!server_->is_running()) std::this_thread::yield();
    server_->stop();
    thread_.join();
}

std::string LoopbackServer::Url(const std::string& pathAndQuery) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

std::vector<ReceivedRequest> LoopbackServer::Received() const {
    std::lock_guard lock(mutex_);
    return received_;
}

size_t LoopbackServer::ReceivedCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

bool LoopbackServer::IsHolding() const {
    std::lock_guard lock(mutex_);
    return holding_ > 0;
}

void LoopbackServer::ReleaseHeld() {
    std::lock_guard lock(mutex_);
    isReleased_ = true;
    released_.notify_all();
}

void LoopbackServer::SetReply(const std::string& path, int status, const std::string& body) {
    std::lock_guard lock(mutex_);
    replies_[path] = {status, body};
}

void LoopbackServer::Handle(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex_);
    received_.push_back({request.method, request.path, request.body, request.headers});
    if (const auto reply = replies_.find(request.path); reply != replies_.end()) {
        response.status = reply->second.first;
        response.set_content(reply->second.second, "application/json");
    } else if (request.path.rfind("/status/", 0) == 0) {
        const std::string code = request.path.substr(8);
        response.status = std::stoi(code);
        response.set_content("status " + code, "text/plain");
    } else if (request.path.rfind("/slow/", 0) == 0) {
        lock.unlock();
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(request.path.substr(6))));
        response.set_content("slow", "text/plain");
    } else if (request.path == "/hold") {
        ++holding_;
        released_.wait(lock, [this] { return isReleased_; });
        --holding_;
        response.set_content("held", "text/plain");
    } else {
        response.set_header("X-Echo-Path", request.path);
        response.set_content("echo:" + request.body, "text/plain");
    }
}

int LoopbackServer::ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (fd >= 0) ::close(fd);
    if (!bound) throw std::runtime_error("no loopback port");
    return ntohs(address.sin_port);
}

}  // namespace nettest
