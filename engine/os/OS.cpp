/*
 * Answers the game's questions about its surroundings: time, time zone, device id, language,
 * installed apps, links and quitting. The answers come from the machine, from Settings or from
 * overrides held in one state object, which Reset puts back to its defaults. The clock and the
 * zone offset are overridden separately, and both Now and LocalInstant go through OffsetMinutesAt,
 * so they agree on the zone. The state has no lock.
 */
#include "engine/os/OS.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Time.h"
#include "engine/os/DesktopOpener.h"
#include "engine/os/DeviceId.h"
#include "engine/settings/Settings.h"

namespace engine {
namespace {

// Where the clock reads from: the machine, a fixed instant, or an instant that the
// engine's unscaled time moves on from.
struct ClockSource {
    int64_t startMicros = 0;
    bool followsEngine = false;
    int64_t engineMicrosAtStart = 0;
};

struct OSState {
    std::string profileFolder;
    // Empty means the machine's clock; likewise an empty offsetMinutes means the system's time
    // zone.
    std::optional<ClockSource> clock;
    std::optional<int> offsetMinutes;
    std::string deviceId;
    std::vector<std::string> requestedUrls;
    OS::LinkOpener opener;
    bool quitRequested = false;
};

OSState& S() {
    static OSState state;
    return state;
}

ENGINE_RESET_HOOK(OS, [] { OS::Reset(); });

int64_t MachineMicros() {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

int64_t ClockMicros() {
    const std::optional<ClockSource>& clock = S().clock;
    if (!clock) return MachineMicros();
    if (!clock->followsEngine) return clock->startMicros;
    // Only the engine time passed since the start is added: with a start of 5000000, engine time
    // 2000000 then and 3500000 now, the clock reads 6500000.
    return clock->startMicros + (Time::unscaledMicros() - clock->engineMicrosAtStart);
}

// The system's offset at that instant, so summer time is followed.
int SystemOffsetMinutes(int64_t unixMicros) {
    const std::time_t seconds = static_cast<std::time_t>(unixMicros / 1000000);
    std::tm local{};
    if (!localtime_r(&seconds, &local)) return 0;
    // tm_gmtoff is in seconds east of UTC: 25200 gives 420 minutes, and zones west of UTC give
    // negative values.
    return static_cast<int>(local.tm_gmtoff / 60);
}

int OffsetMinutesAt(int64_t unixMicros) {
    return S().offsetMinutes ? *S().offsetMinutes : SystemOffsetMinutes(unixMicros);
}

DateTime AtOffset(int64_t unixMicros, int offsetMinutes) {
    const int64_t utcTicks = DateTime::UnixEpochTicks + unixMicros * (DateTime::TicksPerSecond / 1000000);
    // The ticks handed over are local ones, already shifted by the offset that goes with them.
    return DateTime(utcTicks + int64_t{offsetMinutes} * 60 * DateTime::TicksPerSecond, offsetMinutes);
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool HasOpenableScheme(const std::string& url) {
    const size_t colon = url.find(':');
    if (colon == std::string::npos) return false;
    const std::string scheme = Lower(url.substr(0, colon));
    return scheme == "http" || scheme == "https" || scheme == "mailto";
}

// "vi_VN.UTF-8", "vi-VN", "vi@latin" and "vi" all name Vietnamese.
std::string LanguageCode(const std::string& locale) {
    const size_t end = locale.find_first_of("_.@-");
    return Lower(locale.substr(0, end));
}

}  // namespace

void OS::SetProfileFolder(const std::string& folder) {
    S().profileFolder = folder;
    // Forgets the cached id, so the next request for it reads the new folder.
    S().deviceId.clear();
    Settings::SetUserFile(folder.empty() ? "" : folder + "/settings.json");
}

std::string OS::ProfileFolder() { return S().profileFolder; }

DateTime OS::Now() {
    // Read once, so that the time and its offset belong to the same instant even across a change
    // of summer time.
    const int64_t micros = ClockMicros();
    return AtOffset(micros, OffsetMinutesAt(micros));
}

DateTime OS::UtcNow() { return AtOffset(ClockMicros(), 0); }

void OS::SetFixedClock(int64_t unixMicros) { S().clock = ClockSource{unixMicros, false, 0}; }

void OS::FollowEngineClock(std::optional<int64_t> startUnixMicros) {
    // Engine time is noted now, so the clock starts exactly at the given instant, or at the
    // machine's present time when none is given.
    S().clock = ClockSource{startUnixMicros.value_or(MachineMicros()), true, Time::unscaledMicros()};
}

void OS::UseRealClock() { S().clock.reset(); }

std::optional<int64_t> OS::LocalInstant(int year, int month, int day, int hour, int minute, int second) {
    const std::optional<DateTime> fields = DateTime::FromParts(year, month, day, hour, minute, second, 0);
    if (!fields) return std::nullopt;
    // The fields read as if at UTC; the instant is that less the offset in force at it,
    // which is the offset of the day before or of the day after (a zone changes its
    // offset at most once in two days).
    constexpr int64_t kMicrosPerMinute = 60 * 1000000;
    constexpr int64_t kMicrosPerDay = 1440 * kMicrosPerMinute;
    const int64_t asUtc = (fields->UtcTicks() - DateTime::UnixEpochTicks) / (DateTime::TicksPerSecond / 1000000);
    std::optional<int64_t> earliest;
    // Say the offset drops from 120 to 60 at 01:00 UTC. Local 02:30 then gives the candidates
    // 00:30 and 01:30 UTC; both read back as 02:30, and the earlier one is returned.
    for (const int64_t near : {asUtc - kMicrosPerDay, asUtc + kMicrosPerDay}) {
        const int64_t candidate = asUtc - int64_t{OffsetMinutesAt(near)} * kMicrosPerMinute;
        // Reading the candidate back weeds out times that the zone skips. If the offset rises from
        // 60 to 120 at 01:00 UTC, local 02:30 gives 01:30 and 00:30 UTC, which read back as 03:30
        // and 01:30, so the result is empty.
        const bool namesIt = candidate + int64_t{OffsetMinutesAt(candidate)} * kMicrosPerMinute == asUtc;
        if (namesIt && (!earliest || candidate < *earliest)) earliest = candidate;
    }
    return earliest;
}

void OS::SetTimeZoneOffset(int offsetMinutes) { S().offsetMinutes = offsetMinutes; }

void OS::UseSystemTimeZone() { S().offsetMinutes.reset(); }

std::string OS::DeviceUniqueIdentifier() {
    // The cache also keeps the id steady without a profile folder, where each LoadOrCreate call
    // would make a different one.
    if (S().deviceId.empty()) S().deviceId = DeviceId::LoadOrCreate(S().profileFolder);
    return S().deviceId;
}

SystemLanguage OS::GetSystemLanguage() {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides alone: with LANGUAGE "en" and LANG
        // "vi_VN" the answer is English.
        if (!value || !*value) continue;
        std::string locale = value;
        locale = locale.substr(0, locale.find(':'));  // LANGUAGE is a list by preference
        return LanguageCode(locale) == "vi" ? SystemLanguage::Vietnamese : SystemLanguage::English;
    }
    return SystemLanguage::English;
}

void OS::OpenURL(const std::string& url) {
    // Recorded before the checks, so RequestedURLs also lists addresses that were refused or not
    // opened.
    S().requestedUrls.push_back(url);
    if (!HasOpenableScheme(url)) {
        Log::Error("OpenURL: refused \"" + url + "\": only http, https and mailto addresses are opened");
        return;
    }
    if (!Settings::GetBool("openLinks", false)) {
        Log::Info("OpenURL: " + url + " (not opened: the setting openLinks is off)");
        return;
    }
    Log::Info("OpenURL: " + url);
    if (S().opener) {
        S().opener(url);
    } else {
        DesktopOpener::Open(url);
    }
}

const std::vector<std::string>& OS::RequestedURLs() { return S().requestedUrls; }

void OS::SetLinkOpener(LinkOpener opener) { S().opener = std::move(opener); }

bool OS::IsAppInstalled(const std::string& appId) {
    const Settings::Json apps = Settings::GetJson("installedApps");
    // A null setting counts as no apps and is no error; entries that are not strings are passed
    // over below.
    if (apps.is_null()) return false;
    if (!apps.is_array()) {
        Log::Error("OS: the setting installedApps is not a list of app ids");
        return false;
    }
    return std::any_of(apps.begin(), apps.end(),
                       [&](const Settings::Json& app) { return app.is_string() && app.get<std::string>() == appId; });
}

void OS::Quit() {
    Log::Info("OS: quit requested");
    // Only sets a flag; nothing stops here, and the caller goes on running until QuitRequested is
    // acted upon.
    S().quitRequested = true;
}

bool OS::QuitRequested() { return S().quitRequested; }

std::string OS::ApplicationVersion() { return Settings::GetString("appVersion"); }

std::string OS::ApplicationIdentifier() { return Settings::GetString("appIdentifier"); }

// Drops the link opener, the profile folder and the cached id along with the clock and zone
// overrides, so they must be set again after a reset.
void OS::Reset() { S() = OSState{}; }

}  // namespace engine
