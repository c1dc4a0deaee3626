#pragma once
// Main-pane values of a candle: the averages and bands drawn over the candles.
#include <optional>
#include <vector>

struct CandleEntity
{
    std::optional<std::vector<double>> maValues;
    std::optional<std::vector<double>> emaValues;
    std::optional<double> sarValue;
    std::optional<bool> sarRising;
    std::optional<double> bollUpper;
    std::optional<double> bollMiddle;
    std::optional<double> bollLower;
    std::optional<double> bollAverage;
};
