#pragma once

#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

// What the fuzz targets share, under libFuzzer and under the corpus replay alike.

// A broken property: said on standard error, then the process aborts so that the fuzzer
// keeps the input (and the replay fails).
[[noreturn]] inline void FuzzFailure(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// The readers log every refusal; millions of runs need none of those lines.
inline void SilenceEngineLog() {
    static const bool silenced = (engine::Log::SetSink([](engine::LogLevel, const std::string&) {}), true);
    (void)silenced;
}
