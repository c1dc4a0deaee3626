#pragma once
#include <limits>
#include <optional>
#include <vector>

/// The largest value, from the smallest positive double up.
inline double findMaxMA(const std::vector<double>& values)
{
    double r = std::numeric_limits<double>::denorm_min();
    for (double v : values)
        r = v > r ? v : r;
    return r;
}

/// The smallest value that is not 0, from the largest finite double down.
inline double findMinMA(const std::vector<double>& values)
{
    double r = std::numeric_limits<double>::max();
    for (double v : values)
        if (v != 0 && v < r)
            r = v;
    return r;
}
