// The session recording reader on any text: a recording either reads whole, its events in
// frame order, or is refused with a message naming the file and a line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/record/Recording.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

template <class Events>
void InOrder(const Events& events, int64_t last) {
    int64_t previous = 0;
    for (const auto& event : events) {
        if (event.frame < 1 || event.frame < previous || event.frame > last) FuzzFailure("an event out of order");
        previous = event.frame;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SilenceEngineLog();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = Recording::Parse(text, "fuzz.rec");
    if (!parsed) {
        if (parsed.error().rfind("fuzz.rec", 0) != 0) FuzzFailure("a refusal does not name the recording");
        return 0;
    }
    const Recording& recording = parsed.value();
    const int64_t last = recording.lastFrame;
    InOrder(recording.inputs, last);
    InOrder(recording.uiSteps, last);
    InOrder(recording.webReplies, last);
    InOrder(recording.hashes, last);
    if (recording.end && recording.end->frames != last) FuzzFailure("the end is not the last frame");
    for (const Recording::UiStep& step : recording.uiSteps) {
        if (step.place.empty()) FuzzFailure("a recorded action has no place");
    }
    return 0;
}
