#pragma once

#include <functional>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/tween/TweenValue.h"

namespace engine {

// Unclamped, so overshooting eases overshoot; written as a(1-t)+bt so that t = 0 and
// t = 1 give a and b exactly.
inline float LerpUnclamped(float a, float b, float t) { return a * (1.0f - t) + b * t; }
inline Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {LerpUnclamped(a.x, b.x, t), LerpUnclamped(a.y, b.y, t), LerpUnclamped(a.z, b.z, t)};
}
inline Color LerpUnclamped(Color a, Color b, float t) {
    return {LerpUnclamped(a.r, b.r, t), LerpUnclamped(a.g, b.g, t), LerpUnclamped(a.b, b.b, t),
            LerpUnclamped(a.a, b.a, t)};
}

// A float, Vector3 or Color reached through a getter and a setter. A relative value's
// end is its start plus the given amount. The shortcuts give their own small callables,
// so that the value fits in a pooled tween core.
template <class T, class Getter = std::function<T()>, class Setter = std::function<void(T)>>
class LerpValue : public TweenValue {
public:
    LerpValue(Getter getter, Setter setter, T end, bool relative = false)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end), relative_(relative) {}

    void Startup(bool from) override {
        const T current = getter_();
        T target = end_;
        if constexpr (requires { current + end_; }) {
            if (relative_) target = current + end_;
        }
        start_ = from ? target : current;
        finish_ = from ? current : target;
    }

    void Apply(float eased) override { setter_(LerpUnclamped(start_, finish_, eased)); }

private:
    Getter getter_;
    Setter setter_;
    T end_;
    bool relative_;
    T start_{};
    T finish_{};
};

}  // namespace engine
