#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

// Term tables per language from assets/i18n/: languages.json lists the languages in
// index order ({"languages": [{"name": "Vietnamese", "code": "vi"}, ...]}) and each
// language's terms are in i18n/<code>.json ({"TERM": "text"}). A text names its
// parameters as {[name]}: "Win {[value]} gold". A term missing from the current
// language shows its key and is logged once as a warning.
class LocalizationManager {
public:
    using Parameters = std::map<std::string, std::string>;

    static std::string GetTranslation(const std::string& term);
    static std::string GetTranslation(const std::string& term, const Parameters& parameters);
    // Each {[name]} with a value is replaced in one pass (values are not searched again);
    // a placeholder without a value stays as written.
    static std::string ApplyParameters(const std::string& text, const Parameters& parameters);

    // Language names in index order.
    static std::vector<std::string> Languages();
    static std::string CurrentLanguage();
    static int CurrentLanguageIndex();
    // False, with a logged error, for an unknown language.
    static bool SetCurrentLanguage(const std::string& name);
    static bool SetCurrentLanguageIndex(int index);

    // Called after the current language changes (not when it is set to itself).
    static int AddLanguageChangedListener(std::function<void()> listener);
    static void RemoveLanguageChangedListener(int id);

    // Back to language 0; tables read again on next use; listeners dropped.
    static void Reset();
};

}  // namespace engine
