/*
 * Reads the settings' variables from the process environment, and swaps the whole set for another
 * while a scope lives.
 */
#include "app/record/SettingsEnvironment.h"

#include <stdlib.h>

#include <string_view>

extern char** environ;

namespace {
constexpr std::string_view kPrefix = "GAME_SETTING_";
}

std::map<std::string, std::string> SettingsEnvironment() {
    std::map<std::string, std::string> variables;
    for (char** entry = environ; entry && *entry; ++entry) {
        const std::string_view variable = *entry;
        const size_t equals = variable.find('=');
        if (equals == std::string_view::npos || !variable.starts_with(kPrefix)) continue;
        // Splits at the first equals sign, so a value may hold more of them: "GAME_SETTING_a=b=c"
        // gives "b=c".
        variables.emplace(variable.substr(0, equals), variable.substr(equals + 1));
    }
    return variables;
}

ScopedSettingsEnvironment::ScopedSettingsEnvironment(const std::map<std::string, std::string>& variables)
    : saved_(SettingsEnvironment()) {
    Replace(variables);
}

ScopedSettingsEnvironment::~ScopedSettingsEnvironment() { Replace(saved_); }

void ScopedSettingsEnvironment::Replace(const std::map<std::string, std::string>& variables) {
    // Walks a copy, since unsetenv changes environ itself. Clearing first removes variables that
    // the new set does not name.
    for (const auto& [name, value] : SettingsEnvironment()) unsetenv(name.c_str());
    for (const auto& [name, value] : variables) {
        // Only the settings' own variables: a recording names no other part of the environment.
        if (std::string_view(name).starts_with(kPrefix)) setenv(name.c_str(), value.c_str(), 1);
    }
}
