#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The player's key-value preferences, as game code calls them:
//
//   PlayerPrefs::SetString("UserEmpty", text);
//   PlayerPrefs::Save();
//
// Changes are seen by every reader at once but reach the store only at Save, in one
// transaction; a process that dies before Save loses them, as on a phone. Reading a
// key as another kind than it was written returns the default. Main thread only.
// After Engine::Reset the preferences are an empty store in memory.
class PlayerPrefs {
public:
    // Backs the preferences by folder/prefs.db (see SqlitePrefsStore). Unsaved changes
    // of the store it replaces are dropped, as at a restart. False, logged, when no file
    // can be used; the preferences then live in memory for this run.
    static bool Open(const std::filesystem::path& folder);
    // A fresh, empty store in memory.
    static void UseMemory();
    // Drops unsaved changes and reopens the store, as the next run after a crash finds it.
    static void SimulateCrash();

    // True for a stored key whose value does not fit its kind too (its getters give the default).
    static bool HasKey(const std::string& key);
    // The stored bytes of such a key; none for a key that reads, or is missing.
    static std::optional<std::string> UnreadableValue(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Commits every change since the last Save. False, logged, when the store could not
    // write; the changes are then kept for the next Save.
    static bool Save();
    // While a hold is open (holds nest), Save commits nothing and returns true: the changes
    // wait for the first Save after the last hold is released, and go in its one transaction.
    static void HoldSaves();
    static void ReleaseSaves();
};

}  // namespace engine
