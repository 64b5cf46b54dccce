#pragma once

#include <string>

// Names the interface language and applies it on request; naming alone changes nothing.
struct LanguageSetter {
    std::string language;

    // False, logged, when the language has no term tables.
    bool ApplyLanguage() const;
};
