#pragma once

#include <cstdint>
#include <string>

// The request bodies of the record and score uploads.
class UploadBody {
public:
    // {"token": token, "<field>": recordText}; the record travels as one JSON string.
    static std::string Record(const std::string& token, const std::string& field, const std::string& recordText);
    // {"token": token, "score": points cut to their low 32 bits}.
    static std::string PushScore(const std::string& token, int64_t points);
};
