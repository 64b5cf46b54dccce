#pragma once

#include <functional>
#include <string>
#include <vector>

// Where the hub hands its uploads until the game server client exists: it sends nothing
// and keeps what it was handed. The game server client replaces it. Bodies carry the login
// token, so they are never logged.
class PendingServerSender {
public:
    struct Upload {
        std::string path;
        std::string body;
    };
    using Listener = std::function<void(const Upload&)>;

    void Send(const std::string& path, const std::string& body);

    const std::vector<Upload>& uploads() const { return uploads_; }
    // Called at each hand-over, as it happens.
    void SetListener(Listener listener) { listener_ = std::move(listener); }

private:
    std::vector<Upload> uploads_;
    Listener listener_;
};
