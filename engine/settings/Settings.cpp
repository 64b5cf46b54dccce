/*
 * Builds one merged JSON object from the settings layers and answers typed reads from it. Changing
 * an input only marks the merged object stale; the next read, or a Reload, builds it anew from the
 * asset file, the user file, the environment and the run-time values. Each layer passes through
 * AddLayer, which collects secret pointers, merges and registers the secrets found so far. One
 * mutex guards the whole state, and the typed getters work on a copy taken under it. Static
 * initialisation also installs the test that makes listed templates fail.
 */
#include "engine/settings/Settings.h"

#include <cctype>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/json/JsonDepth.h"

extern char** environ;

namespace engine {
namespace {

using Json = Settings::Json;

constexpr const char* kEnvironmentPrefix = "GAME_SETTING_";
constexpr const char* kSecretList = "secretSettings";
constexpr const char* kFailTemplates = "failTemplates";

// The user file's path and the run-time values are inputs and survive a reload; values and
// secretPointers are derived from the layers and are rebuilt by LoadLocked. The loaded flag says
// whether the derived part is current.
struct SettingsState {
    std::mutex mutex;
    bool loaded = false;
    Json values = Json::object();
    std::set<std::string> secretPointers;
    std::string userFile;
    Json runTime = Json::object();
};

SettingsState& S() {
    static SettingsState state;
    return state;
}

ENGINE_RESET_HOOK(Settings, [] { Settings::Reset(); });

// Objects merge at every depth: {"a": {"x": 1, "y": 2}} under {"a": {"y": 3}} gives {"a": {"x": 1,
// "y": 3}}. Arrays are replaced whole, and a null replaces the value below, which then reads as
// missing.
void Merge(Json& base, const Json& layer) {
    for (const auto& [key, value] : layer.items()) {
        auto it = base.find(key);
        if (it != base.end() && it->is_object() && value.is_object()) {
            Merge(*it, value);
        } else {
            base[key] = value;
        }
    }
}

// The last part of the pointer: "/remoteConfigDefaults/GiftCode" gives "GiftCode", and a pointer
// without a slash is used as it stands.
std::string SecretName(const std::string& pointer) {
    const size_t slash = pointer.rfind('/');
    return slash == std::string::npos ? pointer : pointer.substr(slash + 1);
}

// Registered after every layer, so a line logged while a later layer is read is masked too.
void RegisterSecrets(SettingsState& state) {
    for (const std::string& pointer : state.secretPointers) {
        Json::json_pointer path;
        try {
            path = Json::json_pointer(pointer);
        } catch (const Json::exception&) {
            Log::Error("Settings: \"" + pointer + "\" in " + kSecretList + " is not a JSON pointer");
            continue;
        }
        // A pointer may name a value that only a later layer brings; it is tried again after that
        // layer.
        if (!state.values.contains(path)) continue;
        const Json& value = state.values.at(path);
        if (value.is_null()) continue;
        // The log masks text, so a value of another type is registered as its JSON form: the
        // number 500 as "500".
        Log::RegisterSecret(SecretName(pointer), value.is_string() ? value.get<std::string>() : value.dump());
    }
}

void AddLayer(SettingsState& state, const Json& layer) {
    // Pointers add up over the layers, although the merge below replaces the list itself in
    // values. An upper layer can therefore name more secrets but cannot withdraw one.
    if (auto it = layer.find(kSecretList); it != layer.end() && it->is_array()) {
        for (const auto& pointer : *it) {
            if (pointer.is_string()) state.secretPointers.insert(pointer.get<std::string>());
        }
    }
    Merge(state.values, layer);
    RegisterSecrets(state);
}

// The parser's own message quotes the text it read, which may hold a secret: report the place only.
std::optional<Json> ParseObject(const std::string& text, const std::string& source) {
    // Tested before the parser sees the text, so a refused text is never parsed.
    if (auto refusal = JsonDepth::Refusal(text)) {
        Log::Error("Settings: " + source + " is refused (" + *refusal + "); ignored");
        return std::nullopt;
    }
    try {
        Json parsed = Json::parse(text);
        if (parsed.is_object()) return parsed;
        Log::Error("Settings: " + source + " is not a JSON object; ignored");
    } catch (const Json::parse_error& error) {
        Log::Error("Settings: " + source + " is not valid JSON (at byte " + std::to_string(error.byte) + "); ignored");
    }
    return std::nullopt;
}

void AddUserFile(SettingsState& state) {
    if (state.userFile.empty()) return;
    std::ifstream in(state.userFile, std::ios::binary);
    if (!in) return;  // a profile without its own settings
    std::ostringstream text;
    text << in.rdbuf();
    if (auto layer = ParseObject(text.str(), "the user file " + state.userFile)) AddLayer(state, *layer);
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

// Gives the spelling already in use, so that an environment name overrides the existing key
// instead of adding a second one: with "Volume" in values, "VOLUME" becomes "Volume". An exact
// match wins over one that differs in case, and an unknown name is kept as a new key.
std::string KnownKey(const Json& values, const std::string& name) {
    if (values.contains(name)) return name;
    for (const auto& [key, value] : values.items()) {
        if (SameIgnoringCase(key, name)) return key;
    }
    return name;
}

void AddEnvironment(SettingsState& state) {
    const std::string prefix = kEnvironmentPrefix;
    std::map<std::string, std::string> variables;  // sorted, so the result does not hang on the environment's order
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string variable = *entry;
        const size_t equals = variable.find('=');
        if (equals == std::string::npos || variable.compare(0, prefix.size(), prefix) != 0) continue;
        // For GAME_SETTING_Gold=5 the prefix takes 13 characters and the equals sign is at 17, so
        // the name is the 4 characters "Gold". Only the first equals sign splits; later ones
        // belong to the value.
        const std::string name = variable.substr(prefix.size(), equals - prefix.size());
        if (!name.empty()) variables[name] = variable.substr(equals + 1);
    }
    if (variables.empty()) return;
    Json layer = Json::object();
    for (const auto& [name, text] : variables) {
        // With exceptions turned off, text that is not JSON comes back as a discarded value, which
        // the next line replaces with the raw text.
        Json value = Json::parse(text, nullptr, false);
        if (value.is_discarded()) value = text;
        // Names that differ only in case can reach the same key, and the last in sorted order
        // wins: "Gold" sorts after "GOLD".
        layer[KnownKey(state.values, name)] = std::move(value);
    }
    AddLayer(state, layer);
}

// The caller holds the mutex. Starting from an empty object lets a key that was removed from a
// file disappear, and the order of the calls sets which layer wins.
void LoadLocked(SettingsState& state) {
    state.values = Json::object();
    state.secretPointers.clear();
    if (auto text = Assets::LoadText("settings.json")) {
        if (auto layer = ParseObject(*text, "the asset settings.json")) AddLayer(state, *layer);
    }
    AddUserFile(state);
    AddEnvironment(state);
    AddLayer(state, state.runTime);
    state.loaded = true;
}

// A copy, so callers read it without the lock.
Json Lookup(const std::string& key) {
    auto& state = S();
    std::lock_guard lock(state.mutex);
    if (!state.loaded) LoadLocked(state);
    auto it = state.values.find(key);
    return it == state.values.end() ? Json() : *it;
}

void WrongType(const std::string& key, const char* expected) {
    Log::Error("Settings: \"" + key + "\" is not " + expected + "; the default is used");
}

// Read at every load of a template, so a changed setting counts at once.
bool NamedToFail(const std::string& key) {
    // Read in place, not copied: templates load during play.
    auto& state = S();
    std::lock_guard lock(state.mutex);
    if (!state.loaded) LoadLocked(state);
    auto found = state.values.find(kFailTemplates);
    if (found == state.values.end() || found->is_null()) return false;
    const Json& keys = *found;
    if (!keys.is_array()) {
        Log::Error(std::string("Settings: \"") + kFailTemplates + "\" is not a list of template keys; none fails");
        return false;
    }
    for (const Json& named : keys) {
        if (named.is_string() && named.get_ref<const std::string&>() == key) return true;
    }
    return false;
}

// The constant exists for its initialiser: the comma expression installs NamedToFail and then
// yields true.
const bool kTemplateFailuresInstalled = (Assets::SetFailureTest(NamedToFail), true);

}  // namespace

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    const Json value = Lookup(key);
    if (value.is_null()) return fallback;
    if (!value.is_string()) {
        WrongType(key, "a text");
        return fallback;
    }
    return value.get<std::string>();
}

// A number written with a fraction, such as 45.0, is stored as floating point and so counts as the
// wrong type here.
int Settings::GetInt(const std::string& key, int fallback) {
    const Json value = Lookup(key);
    if (value.is_null()) return fallback;
    if (!value.is_number_integer()) {
        WrongType(key, "a whole number");
        return fallback;
    }
    return value.get<int>();
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    const Json value = Lookup(key);
    if (value.is_null()) return fallback;
    if (!value.is_boolean()) {
        WrongType(key, "true or false");
        return fallback;
    }
    return value.get<bool>();
}

// Takes whole numbers as well: 2 reads as 2.0.
float Settings::GetFloat(const std::string& key, float fallback) {
    const Json value = Lookup(key);
    if (value.is_null()) return fallback;
    if (!value.is_number()) {
        WrongType(key, "a number");
        return fallback;
    }
    return value.get<float>();
}

Settings::Json Settings::GetJson(const std::string& key) { return Lookup(key); }

bool Settings::Has(const std::string& key) { return !Lookup(key).is_null(); }

void Settings::SetUserFile(const std::string& path) {
    auto& state = S();
    std::lock_guard lock(state.mutex);
    state.userFile = path;
    state.loaded = false;
}

// Kept apart from the merged values so that it outlasts a reload. A second Set of the same key
// replaces the first whole, but an object still merges into the layers below. Setting null hides
// the key's lower value.
void Settings::Set(const std::string& key, Json value) {
    auto& state = S();
    std::lock_guard lock(state.mutex);
    state.runTime[key] = std::move(value);
    state.loaded = false;
}

void Settings::Reload() {
    auto& state = S();
    std::lock_guard lock(state.mutex);
    LoadLocked(state);
}

// The environment is not an input kept here, so its variables count again at the next read.
void Settings::Reset() {
    auto& state = S();
    std::lock_guard lock(state.mutex);
    state.userFile.clear();
    state.runTime = Json::object();
    state.values = Json::object();
    state.secretPointers.clear();
    state.loaded = false;
}

}  // namespace engine
