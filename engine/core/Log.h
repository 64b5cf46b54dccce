#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// The engine's one log. Diagnostics (debug, info, warning) can be silenced by one
// switch; errors always get through. Registered secrets are masked in every line
// before any sink sees it.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Debug(std::string_view message);
    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static void SetDiagnosticsEnabled(bool enabled);
    static bool DiagnosticsEnabled();

    // Replaces the sink (standard error by default); an empty sink restores it.
    static void SetSink(Sink sink);

    // Every later line has each occurrence of value replaced by "***<name>***".
    // Registering a name again replaces its value; an empty value forgets it.
    static void RegisterSecret(const std::string& name, const std::string& value);
    static void ForgetSecret(const std::string& name);
    static std::string Mask(std::string_view line);

    static void Reset();
};

const char* ToString(LogLevel level);

}  // namespace engine
