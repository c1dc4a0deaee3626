#pragma once
// The chart's display options.
#include <optional>

struct KlineParams
{
    std::optional<bool> lastPriceDisplay;
    std::optional<bool> countDownDisplay;
    std::optional<bool> depthPriceDisplay;
    std::optional<bool> currentEntrustDisplay;
    std::optional<bool> historyEntrustDisplay;
    std::optional<bool> holdPosDisplay;
    std::optional<double> chartHeight;
    /// 0 solid, 1 hollow rising candles, 2 hollow falling candles.
    std::optional<int> klineLandStyle;
    /// 0 a layer along the top, 1 a floating window.
    std::optional<int> crossFloatingLayer;
    /// 0 bar chart, 1 line chart.
    std::optional<int> scaleStyle;
    friend bool operator==(const KlineParams&, const KlineParams&) = default;
};
