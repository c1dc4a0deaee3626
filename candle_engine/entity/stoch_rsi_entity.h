/*
 * Holds a candle's StochRSI value and average, each separately optional.
 */
#pragma once
#include <optional>

struct StochRSIEntity
{
    std::optional<double> stochRsiValue;
    std::optional<double> stochRsiAverage;
};
