#pragma once

#include <optional>
#include <string>

namespace engine {

// Number texts of saved records: the shortest text that reads back to the same value,
// always with a fraction part (1 -> "1.0", 0.1f -> "0.1", 1e-7f -> "1.0e-07"). A float
// is formatted as a float, not widened to double, so 0.1f stays "0.1".
class FloatText {
public:
    // Finite values only; the caller writes something else for NaN and infinities.
    static std::string Format(float value);
    static std::string Format(double value);

    // The float a JSON number denotes. The reader hands numbers over as double; going
    // through the double's shortest text rounds once, straight to float, as reading the
    // text itself would. Empty when the number is beyond the range of float; a number
    // too small for float reads as zero.
    static std::optional<float> ToFloat(double value);
};

}  // namespace engine
