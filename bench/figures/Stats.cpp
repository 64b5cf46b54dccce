/*
 * Reduces samples to nearest-rank quantiles and a spread; empty input gives zeros.
 */
#include "bench/figures/Stats.h"

#include <algorithm>
#include <cmath>

double bench::Quantile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const auto rank = static_cast<size_t>(std::ceil(fraction * static_cast<double>(values.size())));
    // Ten values at 0.5 give rank 5, the fifth smallest; the clamp makes fraction 0 pick the
    // smallest.
    return values[std::clamp<size_t>(rank, 1, values.size()) - 1];
}

double bench::Median(const std::vector<double>& values) { return Quantile(values, 0.5); }

bench::Spread bench::SpreadOf(const std::vector<double>& values) {
    if (values.empty()) return {};
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return {Median(values), *low, *high};
}
