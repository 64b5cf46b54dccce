/*
 * Looks up display texts by term in the current language and tells listeners when that language
 * changes. One static state, made at first use, holds the languages, the current index, the
 * listeners and the warnings already given. Lookups and language changes first make sure the JSON
 * files have been read: a list of languages, then one table of terms for each. A missing text is
 * never fatal, since the term itself comes back in its place.
 */
#include "engine/i18n/LocalizationManager.h"

#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

struct Language {
    std::string name;
    std::map<std::string, std::string> terms;
};

struct LocalizationState {
    bool loaded = false;
    std::vector<Language> languages;
    // Stays 0 even when no language was loaded, so readers compare it with the size of languages
    // before indexing.
    int current = 0;
    std::set<std::string> warned;  // "<language>/<term>" already reported
    // Ordered by id, and ids only grow, so listeners are called in the order they were added.
    std::map<int, std::function<void()>> listeners;
    int nextListenerId = 1;
};

LocalizationState& S() {
    static LocalizationState state;
    return state;
}

ENGINE_RESET_HOOK(LocalizationManager, [] { LocalizationManager::Reset(); });

std::optional<Json> ReadJson(const std::string& path) {
    const auto text = Assets::LoadText(path);
    if (!text) return std::nullopt;
    // With exceptions turned off, bad input gives a discarded value, which is tested next.
    Json parsed = Json::parse(*text, nullptr, false);
    if (parsed.is_discarded()) {
        Log::Error("Localization: " + path + " is not valid JSON");
        return std::nullopt;
    }
    return parsed;
}

// An unreadable table gives an empty map, while a term that is not a string is skipped and the
// others are kept.
std::map<std::string, std::string> ReadTerms(const std::string& code) {
    std::map<std::string, std::string> terms;
    const std::string path = "i18n/" + code + ".json";
    const auto table = ReadJson(path);
    if (!table) return terms;
    if (!table->is_object()) {
        Log::Error("Localization: " + path + " is not an object of terms");
        return terms;
    }
    for (const auto& [term, text] : table->items()) {
        if (text.is_string()) {
            terms[term] = text.get<std::string>();
        } else {
            Log::Error("Localization: the term \"" + term + "\" in " + path + " is not a text");
        }
    }
    return terms;
}

void EnsureLoaded() {
    auto& state = S();
    if (state.loaded) return;
    // Set before reading, so a failed load is not tried and reported again at each lookup; only
    // Reset allows another attempt.
    state.loaded = true;
    const auto list = ReadJson("i18n/languages.json");
    if (!list) return;
    const auto languages = list->find("languages");
    if (languages == list->end() || !languages->is_array()) {
        Log::Error("Localization: i18n/languages.json has no list \"languages\"");
        return;
    }
    for (const auto& entry : *languages) {
        // The object test must come first, as value() throws on other types; a missing key yields
        // null, which fails is_string().
        if (!entry.is_object() || !entry.value("name", Json()).is_string() ||
            !entry.value("code", Json()).is_string()) {
            Log::Error("Localization: a language in i18n/languages.json lacks a name or a code");
            continue;
        }
        // A language whose table could not be read is still listed, with no terms, so indices
        // follow the accepted entries.
        state.languages.push_back(
            Language{entry["name"].get<std::string>(), ReadTerms(entry["code"].get<std::string>())});
    }
}

void ChangeTo(int index) {
    auto& state = S();
    if (index == state.current) return;
    // Changed before the calls, so listeners that fetch texts already get the new language.
    state.current = index;
    // A copy: a listener may add or remove listeners.
    const auto listeners = state.listeners;
    for (const auto& [id, listener] : listeners) listener();
}

}  // namespace

std::string LocalizationManager::GetTranslation(const std::string& term) {
    EnsureLoaded();
    auto& state = S();
    const bool hasLanguage = state.current < static_cast<int>(state.languages.size());
    if (hasLanguage) {
        const auto& terms = state.languages[state.current].terms;
        if (auto it = terms.find(term); it != terms.end()) return it->second;
    }
    const std::string language = hasLanguage ? state.languages[state.current].name : "";
    // insert() reports true only for a new key, so each missing term is logged once per language.
    if (state.warned.insert(language + "/" + term).second) {
        Log::Warning("Localization: no term \"" + term + "\" in " + (hasLanguage ? language : "any language"));
    }
    return term;
}

std::string LocalizationManager::GetTranslation(const std::string& term, const Parameters& parameters) {
    return ApplyParameters(GetTranslation(term), parameters);
}

// With NAME set to "Bo", "Hi {[NAME]}!" has open = 3 and close = 9; the 4 characters from 5 are
// the key, and pos moves to 11, giving "Hi Bo!". Inserted values are not scanned again.
std::string LocalizationManager::ApplyParameters(const std::string& text, const Parameters& parameters) {
    std::string result;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t open = text.find("{[", pos);
        const size_t close = open == std::string::npos ? std::string::npos : text.find("]}", open + 2);
        // An opening without an end is plain text; the append after the loop copies it.
        if (close == std::string::npos) break;
        result.append(text, pos, open - pos);
        const auto it = parameters.find(text.substr(open + 2, close - open - 2));
        if (it != parameters.end()) {
            result += it->second;
        } else {
            // An unknown parameter stays visible, brackets included.
            result.append(text, open, close + 2 - open);
        }
        pos = close + 2;
    }
    result.append(text, pos, std::string::npos);
    return result;
}

std::vector<std::string> LocalizationManager::Languages() {
    EnsureLoaded();
    std::vector<std::string> names;
    for (const auto& language : S().languages) names.push_back(language.name);
    return names;
}

std::string LocalizationManager::CurrentLanguage() {
    EnsureLoaded();
    const auto& state = S();
    return state.current < static_cast<int>(state.languages.size()) ? state.languages[state.current].name : "";
}

// Needs no load: the index is 0 until a setter, which loads first, changes it.
int LocalizationManager::CurrentLanguageIndex() { return S().current; }

// The match is exact, and the first of two equal names wins. Choosing the language already current
// returns true but calls no listener.
bool LocalizationManager::SetCurrentLanguage(const std::string& name) {
    EnsureLoaded();
    const auto& languages = S().languages;
    for (size_t i = 0; i < languages.size(); ++i) {
        if (languages[i].name == name) {
            ChangeTo(static_cast<int>(i));
            return true;
        }
    }
    Log::Error("Localization: no language \"" + name + "\"");
    return false;
}

bool LocalizationManager::SetCurrentLanguageIndex(int index) {
    EnsureLoaded();
    if (index < 0 || index >= static_cast<int>(S().languages.size())) {
        Log::Error("Localization: no language with index " + std::to_string(index));
        return false;
    }
    ChangeTo(index);
    return true;
}

int LocalizationManager::AddLanguageChangedListener(std::function<void()> listener) {
    const int id = S().nextListenerId++;
    S().listeners[id] = std::move(listener);
    return id;
}

// An unknown id is ignored.
void LocalizationManager::RemoveLanguageChangedListener(int id) { S().listeners.erase(id); }

// Drops the listeners too, without calling them, and the next lookup reads the files anew.
void LocalizationManager::Reset() { S() = LocalizationState{}; }

}  // namespace engine
