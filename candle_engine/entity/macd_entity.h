/*
 * Holds a candle's three MACD values, each empty when absent.
 */
#pragma once
#include <optional>

struct MACDEntity
{
    std::optional<double> macdDea;
    std::optional<double> macdDif;
    std::optional<double> macdBar;
};
