#include "core/hub/RecordStore.h"

#include "engine/core/ResetHooks.h"
#include "engine/storage/PlayerPrefs.h"

namespace {
std::function<void(const std::string&)> writeObserver;
ENGINE_RESET_HOOK(RecordStore_observer, [] { writeObserver = nullptr; });
}  // namespace

bool RecordStore::Has(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

std::string RecordStore::Text(const std::string& key) { return engine::PlayerPrefs::GetString(key); }

void RecordStore::Write(const std::string& key, const std::string& text) {
    engine::PlayerPrefs::SetString(key, text);
    engine::PlayerPrefs::Save();
    if (writeObserver) writeObserver(key);
}

void RecordStore::SetWriteObserver(std::function<void(const std::string&)> observer) {
    writeObserver = std::move(observer);
}

void RecordStore::KeepUnreadable(const std::string& key, const std::string& text, const std::string& error) {
    const std::string backup = key + kUnreadableSuffix;
    engine::Log::Error("Saved record \"" + key + "\" is unreadable (" + error + "); kept as \"" + backup +
                       "\", using the default");
    engine::PlayerPrefs::SetString(backup, text);
    engine::PlayerPrefs::Save();
}
