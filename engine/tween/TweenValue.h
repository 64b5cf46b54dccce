#pragma once

namespace engine {

// What a tween changes: it reads its start when the tween starts (after any delay) and
// is then set by eased progress, 0 at the start value and 1 at the end value.
class TweenValue {
public:
    virtual ~TweenValue() = default;
    // Reads the current value; with from set, the tween runs from its given value back
    // to the current one.
    virtual void Startup(bool from) = 0;
    virtual void Apply(float eased) = 0;
};

}  // namespace engine
