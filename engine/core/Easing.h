#pragma once

namespace engine {

// The curves a tween's progress follows. A tween eases with OutQuad unless told
// otherwise. InBack, OutBack and OutElastic overshoot (leave 0..1 on the way);
// every curve starts at exactly 0 and ends at exactly 1.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InCirc,
    InBack,
    OutBack,
    OutBounce,
    OutElastic,
};

class Easing {
public:
    // The eased value of progress t, clamped to 0..1 first.
    static float Evaluate(Ease ease, float t);
};

}  // namespace engine
