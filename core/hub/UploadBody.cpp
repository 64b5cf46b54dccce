/*
 * Builds the upload bodies as JSON text, with the token written first because the ordered object
 * keeps insertion order.
 */
#include "core/hub/UploadBody.h"

#include <nlohmann/json.hpp>

#include "engine/json/Json.h"

std::string UploadBody::Record(const std::string& token, const std::string& field, const std::string& recordText) {
    nlohmann::ordered_json body;
    body["token"] = token;
    body[field] = recordText;
    return engine::Json::Dump(body);
}

std::string UploadBody::PushScore(const std::string& token, int64_t points) {
    nlohmann::ordered_json body;
    body["token"] = token;
    // Going through unsigned types drops the high bits: 4294967301 is sent as 5, and 2147483648 as
    // -2147483648.
    body["score"] = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(points)));
    return engine::Json::Dump(body);
}
