/*
 * Moves a player's profile between a folder on disk and a Recording::Profile. TakeProfile gathers
 * preferences, device id, settings and login state; MakeProfile writes them into a folder in that
 * order and stops at the first failure, naming it in the error and leaving what was already
 * written in place.
 */
#include "app/record/ProfileSnapshot.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/hub/LoginToken.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/SqlitePrefsStore.h"

namespace {

constexpr const char* kSettingsFile = "settings.json";
constexpr const char* kDeviceIdFile = "device_id";
// A replay's token: the game only asks whether one is stored; replies come from the recording.
constexpr const char* kStandInToken = "replayed-session";

// A file that cannot be opened gives nullopt, while an empty one gives an empty string.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffered text, so a write that fails only then still shows in the state
    // tested below.
    out.close();
    return static_cast<bool>(out);
}

}  // namespace

Recording::Profile TakeProfile(const std::string& folder) {
    Recording::Profile profile;
    if (auto store = engine::SqlitePrefsStore::Open(folder)) profile.prefs = store->Load();
    profile.deviceId = ReadText(std::filesystem::path(folder) / kDeviceIdFile).value_or("");
    profile.settings = ReadText(std::filesystem::path(folder) / kSettingsFile);
    // Takes no folder, unlike the reads above, and records only whether a login exists, not its
    // token.
    profile.loggedIn = LoginToken::IsLoggedIn();
    return profile;
}

bool MakeProfile(const Recording::Profile& profile, const std::string& folder, std::string& error) {
    const std::filesystem::path root(folder);
    auto store = engine::SqlitePrefsStore::Open(root);
    engine::PrefsChanges changes;
    for (const auto& [key, value] : profile.prefs) changes.entries[key] = value;
    if (!store || !store->Commit(changes)) {
        error = "cannot write the recorded preferences into \"" + folder + "\"";
        return false;
    }
    // An empty device id, which also stands for a missing file, writes nothing; settings that are
    // present but empty still create their file.
    if ((!profile.deviceId.empty() && !WriteText(root / kDeviceIdFile, profile.deviceId)) ||
        (profile.settings && !WriteText(root / kSettingsFile, *profile.settings))) {
        error = "cannot write the recorded profile's files into \"" + folder + "\"";
        return false;
    }
    if (profile.loggedIn) {
        // Write is given no folder, so the store must first be opened on this one.
        if (!engine::CredentialStore::Open(root) || !engine::CredentialStore::Write(LoginToken::kKey, kStandInToken)) {
            error = "cannot store the recorded login into \"" + folder + "\"";
            return false;
        }
    }
    return true;
}
