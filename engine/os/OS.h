#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/DateTime.h"

namespace engine {

enum class SystemLanguage { Vietnamese, English };

// What the game asks of the operating system. The clock can be fixed (tests) or made to
// follow the engine's virtual clock (the headless runner), and the time zone can be
// fixed; links and the quit request are recorded so that tests and the runner can read
// them.
class OS {
public:
    // The player's data folder, set by the app at start; its settings.json becomes the
    // settings' user file and the device id is kept there.
    static void SetProfileFolder(const std::string& folder);
    static std::string ProfileFolder();

    // The local clock (its calendar fields and weekday) and the same instant at UTC.
    static DateTime Now();
    static DateTime UtcNow();
    // Microseconds since 1970-01-01 00:00 UTC; the clock stands there until set again.
    static void SetFixedClock(int64_t unixMicros);
    // From now on the clock reads the start instant (the machine's time when not given)
    // plus the engine's unscaled time elapsed since this call, so it moves with the
    // frames the engine steps and not with the machine's speed.
    static void FollowEngineClock(std::optional<int64_t> startUnixMicros = std::nullopt);
    static void UseRealClock();
    // The instant, in microseconds since 1970-01-01 00:00 UTC, that a local date and time
    // names in the time zone in use (the fixed offset, else the system's). Empty when the
    // date does not exist or the time zone skips that hour (the move to summer time);
    // an hour that occurs twice gives its first occurrence.
    static std::optional<int64_t> LocalInstant(int year, int month, int day, int hour, int minute, int second);
    static void SetTimeZoneOffset(int offsetMinutes);
    static void UseSystemTimeZone();

    // 32 hex digits, made once and kept in the profile folder.
    static std::string DeviceUniqueIdentifier();

    // From LANGUAGE, LC_ALL, LC_MESSAGES or LANG, the first one set: "vi" is Vietnamese,
    // anything else English.
    static SystemLanguage GetSystemLanguage();

    // Every request is recorded; only http, https and mailto addresses are handed on, and
    // only when the setting "openLinks" is on.
    static void OpenURL(const std::string& url);
    static const std::vector<std::string>& RequestedURLs();
    using LinkOpener = std::function<void(const std::string& url)>;
    // An empty opener restores the desktop's (xdg-open).
    static void SetLinkOpener(LinkOpener opener);

    // Answered by the setting "installedApps", a list of app ids.
    static bool IsAppInstalled(const std::string& appId);

    static void Quit();
    static bool QuitRequested();

    static std::string ApplicationVersion();
    static std::string ApplicationIdentifier();

    static void Reset();
};

}  // namespace engine
