#pragma once

#include <functional>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"

namespace tweentest {

// A float that remembers every value a tween wrote into it, in order.
struct RecordedFloat {
    explicit RecordedFloat(float start = 0) : value(start) {}

    float value;
    std::vector<float> written;

    engine::Tween TweenTo(float end, float duration) {
        return engine::Tweens::To([this] { return value; },
                                  [this](float v) {
                                      value = v;
                                      written.push_back(v);
                                  },
                                  end, duration);
    }
};

// Counts completion calls.
struct Completions {
    int count = 0;
    std::function<void()> Callback() {
        return [this] { ++count; };
    }
};

}  // namespace tweentest
