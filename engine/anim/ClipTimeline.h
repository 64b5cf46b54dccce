#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {

// Walks what a clip's time passed in one step, in order: the events of each loop, then
// that loop's end. Times are microseconds of clip time, unwrapped across loops. A step
// covers (from, to], or [from, to] for the first step of an entry so that events at 0
// fire. The visitor gets (time, eventIndex) with eventIndex -1 for a loop end and
// returns false to stop the walk. Event times must be sorted; those past the length are
// never reached.
template <class Visitor>
void WalkClipTimeline(double from, double to, bool includeFrom, double length, bool loop,
                      std::span<const double> eventTimes, Visitor&& visit) {
    if (to < from) return;
    auto inRange = [&](double t) { return (includeFrom ? t >= from : t > from) && t <= to; };
    const bool repeats = loop && length > 0;
    const double firstLoop = repeats ? std::max(0.0, std::floor(from / length)) : 0.0;
    for (double k = firstLoop; repeats ? k * length <= to : k == 0.0; k += 1.0) {
        const double start = k * length;
        for (size_t i = 0; i < eventTimes.size() && eventTimes[i] <= length; ++i) {
            const double t = start + eventTimes[i];
            if (inRange(t) && !visit(t, static_cast<int>(i))) return;
        }
        if (inRange(start + length) && !visit(start + length, -1)) return;
    }
}

}  // namespace engine
