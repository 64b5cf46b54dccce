#pragma once

#include <optional>
#include <string>

#include "core/hub/PendingServerSender.h"
#include "core/hub/UploadThrottle.h"

// Copies saved records to the game server while the player is logged in, each throttled
// record at most once per interval.
class RecordUploader {
public:
    // Hands {token, <field>: recordText} to the sender for the path; without a throttle
    // record it goes out on every call.
    void Upload(std::optional<UploadThrottle::Record> throttle, const std::string& field, const std::string& path,
                const std::string& recordText);
    // Sends whatever the login state; a missing token travels as an empty text.
    void Post(const std::string& path, const std::string& body);

    PendingServerSender& sender() { return sender_; }

private:
    UploadThrottle throttle_;
    PendingServerSender sender_;
};
