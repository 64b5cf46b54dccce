#include "engine/physics/Sweep2D.h"

#include <algorithm>

namespace engine {
namespace {

// Below this relative travel the end of the step tells all.
constexpr float kStill = 1e-6f;

}  // namespace

std::optional<float> FirstTouch(const Shape2D& a, Vector2 travelA, const Shape2D& b, Vector2 travelB, float reach) {
    // Seen from b, which stands still at its end place, a travels along relative.
    const Vector2 relative = travelA - travelB;
    const float length = relative.magnitude();
    if (length < kStill) return std::nullopt;

    const Vector2 aMin = a.Min(), aMax = a.Max(), bMin = b.Min(), bMax = b.Max();
    const Vector2 sweptMin{std::min(aMin.x, aMin.x - relative.x), std::min(aMin.y, aMin.y - relative.y)};
    const Vector2 sweptMax{std::max(aMax.x, aMax.x - relative.x), std::max(aMax.y, aMax.y - relative.y)};
    if (sweptMin.x > bMax.x + reach || bMin.x > sweptMax.x + reach || sweptMin.y > bMax.y + reach ||
        bMin.y > sweptMax.y + reach) {
        return std::nullopt;
    }

    // Each turn advances by at least reach / length, so the loop ends.
    float t = 0;
    while (t <= 1) {
        const float gap = Shape2D::Gap(a.Translated(relative * (t - 1)), b);
        if (gap <= reach) return t;
        t += gap / length;
    }
    return std::nullopt;
}

}  // namespace engine
