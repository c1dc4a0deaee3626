#pragma once
// Maps the saved indicator parameters onto the chart's styles.
#include "candle_engine/chart_style.h"
#include "features/trade/common/kline_settings/kline_indicator_params.h"

#include <QColor>
#include <optional>

class KlineIndicatorSettingsUtils
{
public:
    static MainChartStyle& initMainChartStyle(MainChartStyle& style, const std::optional<std::vector<ProxyData>>& ma,
                                              const std::optional<std::vector<ProxyData>>& ema,
                                              const std::optional<BollData>& boll, const std::optional<SarData>& sar);
    static SecondaryChartStyle& initSecondaryChartStyle(SecondaryChartStyle& style, const std::optional<MacdData>& macd,
                                                        const std::optional<KdjData>& kdj,
                                                        const std::optional<RsiData>& rsi,
                                                        const std::optional<WrData>& wr,
                                                        const std::optional<ObvData>& obv,
                                                        const std::optional<StochRSIData>& stochRsi);
    /// Both styles from one parameter set.
    static void apply(ChartStyle& style, const KlineIndicatorParams& params);
    /// The sRGB colour of a stored ARGB integer.
    static QColor color(quint32 argb) { return QColor::fromRgba(argb); }
};
