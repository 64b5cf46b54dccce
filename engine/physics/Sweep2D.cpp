#include "engine/physics/Sweep2D.h"

#include <algorithm>

namespace engine {
namespace {

// Below this relative travel the end of the step tells all.
constexpr float kStill = 1e-6f;

}  // namespace

std::optional<float> FirstTouch(const SweptShape& a, const SweptShape& b, float reach) {
    // Seen from b, which stands still at its end place, a travels along relative.
    const Vector2 relative = a.travel - b.travel;
    const Vector2 sweptMin{std::min(a.min.x, a.min.x - relative.x), std::min(a.min.y, a.min.y - relative.y)};
    const Vector2 sweptMax{std::max(a.max.x, a.max.x - relative.x), std::max(a.max.y, a.max.y - relative.y)};
    if (sweptMin.x > b.max.x + reach || b.min.x > sweptMax.x + reach || sweptMin.y > b.max.y + reach ||
        b.min.y > sweptMax.y + reach) {
        return std::nullopt;
    }
    const float length = relative.magnitude();
    if (length < kStill) return std::nullopt;

    // Each turn advances by at least reach / length, so the loop ends.
    float t = 0;
    while (t <= 1) {
        const float gap = Shape2D::Gap(a.shape.Translated(relative * (t - 1)), b.shape);
        if (gap <= reach) return t;
        t += gap / length;
    }
    return std::nullopt;
}

}  // namespace engine
