/*
 * Appends JSON to one growing string as the calls arrive, without building a tree. Every key and
 * value passes through BeforeValue, which places commas using one flag per open container and a
 * mark left by the last key. Take hands over the text and readies the writer for the next one.
 */
#include "engine/json/JsonWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/json/FloatText.h"

namespace engine {
namespace {

template <class T>
void AppendInteger(std::string& out, T value) {
    // The longest 64-bit values, such as -9223372036854775808, take 20 characters.
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

// Printable ASCII other than the quote and the backslash stands as it is; anything else
// is escaped, or replaced when it is not UTF-8, as the library writes it.
void AppendString(std::string& out, std::string_view value) {
    const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte <= 0x7f && byte != '"' && byte != '\\';
    });
    if (!plain) {
        // The library's dump includes the surrounding quotes, so this path must not add its own.
        out += nlohmann::ordered_json(std::string(value))
                   .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        return;
    }
    out += '"';
    out += value;
    out += '"';
}

}  // namespace

void JsonWriter::BeforeValue() {
    // A value after a key needs no comma, as the key already placed it. Otherwise the innermost
    // flag decides: in [1,2] the first value finds false and sets it, the second finds true and
    // writes the comma.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasItems_.empty()) {
        if (hasItems_.back()) out_ += ',';
        hasItems_.back() = true;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    // Pushed after BeforeValue, which has to mark this object as an item of its parent.
    hasItems_.push_back(false);
}

void JsonWriter::EndObject() {
    out_ += '}';
    hasItems_.pop_back();
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    hasItems_.push_back(false);
}

void JsonWriter::EndArray() {
    out_ += ']';
    // Needs a matching BeginArray, since popping an empty stack is undefined.
    hasItems_.pop_back();
}

void JsonWriter::Key(std::string_view name) {
    BeforeValue();
    AppendString(out_, name);
    out_ += ':';
    afterKey_ = true;
}

void JsonWriter::Null() {
    BeforeValue();
    out_ += "null";
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Int(int64_t value) {
    BeforeValue();
    AppendInteger(out_, value);
}

void JsonWriter::UInt(uint64_t value) {
    BeforeValue();
    AppendInteger(out_, value);
}

void JsonWriter::Float(float value) {
    if (!std::isfinite(value)) {
        Log::Error("json: a NaN or infinite float was written as null");
        // Null calls BeforeValue itself, so returning here avoids a second comma.
        Null();
        return;
    }
    BeforeValue();
    out_ += FloatText::Format(value);
}

void JsonWriter::Double(double value) {
    if (!std::isfinite(value)) {
        Log::Error("json: a NaN or infinite double was written as null");
        Null();
        return;
    }
    BeforeValue();
    out_ += FloatText::Format(value);
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendString(out_, value);
}

std::string JsonWriter::Take() {
    hasItems_.clear();
    afterKey_ = false;
    std::string text;
    text.swap(out_);
    return text;
}

}  // namespace engine
