#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonCodec.h"
#include "engine/json/ParseResult.h"

namespace engine {

// Saved records as single-line JSON, fields in declaration order (see Record.h):
//
//   std::string text = engine::Json::Write(user);
//   auto read = engine::Json::Read<UserEmpty>(text);
//   if (!read) engine::Log::Error("UserEmpty unreadable: " + read.error());
//
// Reading matches fields by name, ignores unknown ones and leaves missing ones at the
// type's defaults; a field of the wrong type keeps its default with a logged error.
// Nothing here throws: a text that is not JSON, or whose top level is not the asked-for
// type, is a failed result with a message. Messages never quote the text, which may
// carry a secret.
class Json {
public:
    static ParseResult<nlohmann::ordered_json> Parse(std::string_view text);
    // Single line; invalid UTF-8 in strings is replaced. Numbers print as nlohmann prints
    // doubles, so records with float fields are written with Write instead.
    static std::string Dump(const nlohmann::ordered_json& value);

    template <class T>
    static std::string Write(const T& value) {
        JsonWriter writer;
        JsonCodec::Write(writer, value);
        return writer.Take();
    }

    // badFields, when given, receives the path of every field that kept its default.
    template <class T>
    static ParseResult<T> Read(std::string_view text, std::vector<std::string>* badFields = nullptr) {
        const auto parsed = Parse(text);
        if (!parsed) return ParseResult<T>::Failure(parsed.error());
        return FromValue<T>(parsed.value(), badFields);
    }

    // Reads a value already parsed, such as one member of a server reply.
    template <class T>
    static ParseResult<T> FromValue(const nlohmann::ordered_json& value,
                                    std::vector<std::string>* badFields = nullptr) {
        T out{};
        JsonCodec::ReadContext context{{}, badFields};
        if (!JsonCodec::Read(value, out, context)) {
            return ParseResult<T>::Failure("expected " + JsonCodec::TypeName<T>() + ", found " + value.type_name());
        }
        return ParseResult<T>::Success(std::move(out));
    }
};

}  // namespace engine
