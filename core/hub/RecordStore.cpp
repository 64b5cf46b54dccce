#include "core/hub/RecordStore.h"

#include "engine/storage/PlayerPrefs.h"

bool RecordStore::Has(const std::string& key) { return engine::PlayerPrefs::HasKey(key); }

std::string RecordStore::Text(const std::string& key) { return engine::PlayerPrefs::GetString(key); }

void RecordStore::Write(const std::string& key, const std::string& text) {
    engine::PlayerPrefs::SetString(key, text);
    engine::PlayerPrefs::Save();
}

void RecordStore::KeepUnreadable(const std::string& key, const std::string& text, const std::string& error) {
    const std::string backup = key + kUnreadableSuffix;
    engine::Log::Error("Saved record \"" + key + "\" is unreadable (" + error + "); kept as \"" + backup +
                       "\", using the default");
    engine::PlayerPrefs::SetString(backup, text);
    engine::PlayerPrefs::Save();
}
