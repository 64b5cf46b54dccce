#pragma once

#include <cstdint>
#include <vector>

namespace bench {

// The value below which this fraction (0 to 1) of the values lie, the nearest rank.
double Quantile(std::vector<double> values, double fraction);
double Median(const std::vector<double>& values);

// The median of several runs' figures and their spread, for the table.
struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};
Spread SpreadOf(const std::vector<double>& values);

}  // namespace bench
