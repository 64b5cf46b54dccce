#pragma once

#include <optional>
#include <string>
#include <thread>

#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/net/WebReply.h"
#include "tests/support/EngineHarness.h"

namespace nettest {

// What a callback saw when it ran.
struct Delivery {
    engine::WebReply reply;
    int64_t frame = -1;
    bool onMainThread = false;
    int calls = 0;
};

// A callback that records its delivery into slot.
inline auto Record(std::optional<Delivery>& slot) {
    return [&slot](const engine::WebReply& reply) {
        const int calls = slot ? slot->calls : 0;
        slot = Delivery{reply, engine::Time::frameCount(), engine::MainThread::IsMainThread(), calls + 1};
    };
}

// Frames are cheap and the worker runs on its own, so the bound is generous; the loop
// yields so that the worker gets the processor.
inline bool StepUntilDelivered(enginetest::EngineHarness& harness, const std::optional<Delivery>& slot) {
    return harness.StepUntil(
        [&slot] {
            std::this_thread::yield();
            return slot.has_value();
        },
        1'000'000);
}

}  // namespace nettest
