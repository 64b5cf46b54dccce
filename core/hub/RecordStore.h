#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"

// The saved records' texts in the key-value store. A stored text that cannot be read, or
// one of whose fields cannot, is kept under "<key>.unreadable" before the caller falls
// back to defaults, so that no player's save is silently replaced. A write whose commit
// fails is logged and stays in memory; the next commit takes it along.
class RecordStore {
public:
    inline static const std::string kUnreadableSuffix = ".unreadable";

    // The stored record; empty when the key is missing or holds an empty text. A text that
    // cannot be read, or a value stored as another kind, is backed up, logged as an error
    // and read as empty; a text with unreadable fields is backed up, logged naming each
    // field, and read with those fields at their defaults.
    template <class T>
    static std::optional<T> Read(const std::string& key) {
        const std::string text = Text(key);
        if (text.empty()) {
            KeepStoredAsOtherKind(key);
            return std::nullopt;
        }
        std::vector<std::string> badFields;
        auto read = engine::Json::Read<T>(text, &badFields);
        if (!read) {
            KeepUnreadable(key, text, read.error());
            return std::nullopt;
        }
        if (!badFields.empty()) KeepPartlyUnreadable(key, text, badFields);
        return std::move(read.value());
    }

    // A text handed in for the record (such as one restored from the server). One that does
    // not read whole, unreadable fields included, is refused: logged, kept under the
    // record's backup key, and empty, so that the caller keeps what is stored.
    template <class T>
    static std::optional<T> ReadGiven(const std::string& key, const std::string& text) {
        std::vector<std::string> badFields;
        auto read = engine::Json::Read<T>(text, &badFields);
        if (read && badFields.empty()) return std::move(read.value());
        RefuseGiven(key, text, read ? "field '" + badFields.front() + "' is unreadable" : read.error());
        return std::nullopt;
    }

    static bool Has(const std::string& key);
    static std::string Text(const std::string& key);
    // Writes the text and commits the store, unless a batch is open. False when the commit
    // failed (logged); the text is then committed with the next one.
    static bool Write(const std::string& key, const std::string& text);
    // Commits every write not yet committed; false (logged) when the store refused.
    static bool Commit();
    // Keys written in this run whose commit has not succeeded yet, in the order written.
    static std::vector<std::string> Unsaved();
    // Told the key and text of every record write once it is committed (the runner's
    // report lists them); one observer.
    static void SetWriteObserver(std::function<void(const std::string& key, const std::string& text)> observer);

    // While one lives, writes are only staged, and so is every other save of the
    // preferences (PlayerPrefs::Save); the Commit (or the end) of the outermost one commits
    // them all in one transaction, then tells the observer of each record written, in the
    // order written.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        bool Commit();

    private:
        bool open_ = true;
    };

private:
    static void KeepUnreadable(const std::string& key, const std::string& text, const std::string& error);
    static void KeepPartlyUnreadable(const std::string& key, const std::string& text,
                                     const std::vector<std::string>& fields);
    static void KeepStoredAsOtherKind(const std::string& key);
    static void RefuseGiven(const std::string& key, const std::string& text, const std::string& error);
    static void Backup(const std::string& key, const std::string& text);
};
