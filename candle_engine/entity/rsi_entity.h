/*
 * Holds a candle's RSI values, present or absent as one list.
 */
#pragma once
#include <optional>
#include <vector>

struct RSIEntity
{
    std::optional<std::vector<double>> rsiValues;
};
