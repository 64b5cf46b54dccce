/*
 * Finds the largest power of ten that fits into the amount and gives it the amount's sign.
 */
#include "economy/currency/CountSteps.h"

#include <cmath>

float CountSteps::Next(float remaining) {
    const double size = std::fabs(static_cast<double>(remaining));
    if (!std::isfinite(size) || size < 1.0) return remaining;
    // For -320 the step grows from 1 to 10 to 100 and stops, as 1000 exceeds 320; the result is
    // -100.
    double step = 1.0;
    while (step * 10.0 <= size) step *= 10.0;
    return static_cast<float>(remaining < 0 ? -step : step);
}
