#include "core/hub/RecordUploader.h"

#include "core/hub/LoginToken.h"
#include "core/hub/UploadBody.h"

void RecordUploader::Upload(std::optional<UploadThrottle::Record> throttle, const std::string& field,
                            const std::string& path, const std::string& recordText) {
    if (!LoginToken::IsLoggedIn()) return;
    if (throttle && !throttle_.TryTake(*throttle)) return;
    sender_.Send(path, UploadBody::Record(LoginToken::Read(), field, recordText));
}

void RecordUploader::Post(const std::string& path, const std::string& body) { sender_.Send(path, body); }
