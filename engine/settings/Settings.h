#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// The game's settings, read in layers, each replacing the one below key by key (an
// object merges into the object below it, anything else replaces it):
//   1. the defaults in assets/settings.json;
//   2. the user file (settings.json in the profile folder, see SetUserFile);
//   3. environment variables GAME_SETTING_<key>=<value>: <key> is a top-level key as
//      written in the file, matched without regard to case; <value> is read as JSON
//      (true, 45, {"Gold": 500}) and taken as a plain text when it is not JSON;
//   4. values set at run time with Set (the runner's command line, tests).
// Values listed in "secretSettings" (JSON pointers such as "/remoteConfigDefaults/GiftCode")
// are registered with the log as secrets as soon as they are read, so no line shows them.
// A null value counts as missing. Safe to call from any thread.
// "failTemplates", a list of template keys (["Npc/72"]), makes those templates fail to load,
// for trying the game's answer to a fighter that cannot be built; empty in the game.
class Settings {
public:
    using Json = nlohmann::ordered_json;

    // The fallback when the key is missing or null; a value of another type logs an error.
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static bool GetBool(const std::string& key, bool fallback = false);
    static float GetFloat(const std::string& key, float fallback = 0.0f);
    // Null when the key is missing.
    static Json GetJson(const std::string& key);
    static bool Has(const std::string& key);

    // The user file's path; empty for none. The layers are read again.
    static void SetUserFile(const std::string& path);
    static void Set(const std::string& key, Json value);
    // Reads every layer again (after a file or the environment changed).
    static void Reload();
    // Back to the asset defaults: no user file, no run-time values.
    static void Reset();
};

}  // namespace engine
