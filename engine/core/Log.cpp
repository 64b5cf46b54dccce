/*
 * Checks and masks each message under the state lock, then hands the line to the sink, or to
 * standard error when none is set, under a second lock. The state lock is released before the sink
 * runs, so a sink can call back into Log from its own thread. Other threads that log meanwhile
 * wait until the sink is done with the current line.
 */
#include "engine/core/Log.h"

#include <iostream>
#include <map>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::recursive_mutex sinkMutex;  // one line at a time reaches the sink, which may log in turn
    bool diagnostics = true;
    Log::Sink sink;
    std::map<std::string, std::string> secrets;
};

LogState& State() {
    static LogState state;
    return state;
}

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
    if (what.empty()) return;
    // The search resumes after the inserted text, so a value that also occurs in its own
    // replacement (value "a" under the name "a") does not loop forever.
    for (size_t pos = text.find(what); pos != std::string::npos; pos = text.find(what, pos + with.size())) {
        text.replace(pos, what.size(), with);
    }
}

// Call with state.mutex held: this walks the secrets map, which other threads may change.
std::string MaskLocked(LogState& state, std::string_view line) {
    std::string masked(line);
    for (const auto& [name, value] : state.secrets) ReplaceAll(masked, value, "***" + name + "***");
    return masked;
}

}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    auto& state = State();
    Sink sink;
    std::string line;
    {
        std::lock_guard lock(state.mutex);
        // A silenced line leaves here, before the cost of copying and masking it.
        if (level != LogLevel::Error && !state.diagnostics) return;
        line = MaskLocked(state, message);
        // Copied so that the call below needs no state lock; a SetSink made meanwhile counts from
        // the next line.
        sink = state.sink;
    }
    std::lock_guard sinkLock(state.sinkMutex);
    if (sink) {
        sink(level, line);
    } else {
        std::cerr << '[' << ToString(level) << "] " << line << '\n';
    }
}

void Log::SetDiagnosticsEnabled(bool enabled) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.diagnostics = enabled;
}

bool Log::DiagnosticsEnabled() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return state.diagnostics;
}

void Log::SetSink(Sink sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sink = std::move(sink);
}

void Log::RegisterSecret(const std::string& name, const std::string& value) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    if (value.empty()) {
        state.secrets.erase(name);
    } else {
        state.secrets[name] = value;
    }
}

void Log::ForgetSecret(const std::string& name) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.secrets.erase(name);
}

std::string Log::Mask(std::string_view line) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    return MaskLocked(state, line);
}

// The sink stays as it was set; only the switch and the secrets go back to their starting state.
void Log::Reset() {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.diagnostics = true;
    state.secrets.clear();
}

}  // namespace engine
