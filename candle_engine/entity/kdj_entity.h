/*
 * Holds a candle's three KDJ values, each empty when absent.
 */
#pragma once
#include <optional>

struct KDJEntity
{
    std::optional<double> kdjK;
    std::optional<double> kdjD;
    std::optional<double> kdjJ;
};
