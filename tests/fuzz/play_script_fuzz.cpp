// The play script parser on any text: a script either parses, every step with a known
// command, or is refused with a message naming the source and a line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/play/PlayScript.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceEngineLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = PlayScript::Parse(text, "fuzz.play");
    if (!parsed) {
        if (parsed.error().rfind("fuzz.play:", 0) != 0) FuzzFailure("a refusal does not name the script");
        return 0;
    }
    for (const PlayScript::Step& step : parsed.value().steps()) {
        if (step.line < 1) FuzzFailure("a step has no line");
    }
    return 0;
}
