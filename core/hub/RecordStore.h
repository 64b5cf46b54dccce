#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

// The saved records' texts in the key-value store. A stored text that cannot be read is
// kept under "<key>.unreadable" before the caller falls back to a default, so that no
// player's save is silently replaced.
class RecordStore {
public:
    inline static const std::string kUnreadableSuffix = ".unreadable";

    // The stored record; empty when the key is missing, holds an empty text, or holds a text
    // that cannot be read (then backed up and logged as an error).
    template <class T>
    static std::optional<T> Read(const std::string& key) {
        const std::string text = Text(key);
        if (text.empty()) return std::nullopt;
        auto read = engine::Json::Read<T>(text);
        if (!read) {
            KeepUnreadable(key, text, read.error());
            return std::nullopt;
        }
        return std::move(read.value());
    }

    static bool Has(const std::string& key);
    static std::string Text(const std::string& key);
    // Writes the text and commits the store.
    static void Write(const std::string& key, const std::string& text);
    // Told the key of every record written (the runner's report lists them); one observer.
    static void SetWriteObserver(std::function<void(const std::string& key)> observer);

private:
    static void KeepUnreadable(const std::string& key, const std::string& text, const std::string& error);
};
