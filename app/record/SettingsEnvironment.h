#pragma once

#include <map>
#include <string>

// The environment variables that set the game's settings (GAME_SETTING_<key>), by name.
std::map<std::string, std::string> SettingsEnvironment();

// While it lives, those variables are exactly the ones given (a replay's, as recorded);
// the process's own come back afterwards.
class ScopedSettingsEnvironment {
public:
    explicit ScopedSettingsEnvironment(const std::map<std::string, std::string>& variables);
    ~ScopedSettingsEnvironment();
    ScopedSettingsEnvironment(const ScopedSettingsEnvironment&) = delete;
    ScopedSettingsEnvironment& operator=(const ScopedSettingsEnvironment&) = delete;

private:
    static void Replace(const std::map<std::string, std::string>& variables);
    std::map<std::string, std::string> saved_;
};
