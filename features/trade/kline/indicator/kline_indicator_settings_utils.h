/*
 * Declares a stateless converter from stored indicator parameters to chart settings. Callers
 * normally need apply(), which fills both halves of a chart style through the two init functions,
 * and these in turn use the private conversions.
 */
#pragma once
// Maps the saved indicator parameters onto the chart's styles.
#include "candle_engine/chart_style.h"
#include "features/trade/common/kline_settings/kline_indicator_params.h"

#include <QColor>
#include <optional>

class KlineIndicatorSettingsUtils
{
public:
    // Writes into the given style and returns that same object, so calls can be chained. An empty
    // optional means "leave as is", not "reset".
    static MainChartStyle& initMainChartStyle(MainChartStyle& style, const std::optional<std::vector<ProxyData>>& ma,
                                              const std::optional<std::vector<ProxyData>>& ema,
                                              const std::optional<BollData>& boll, const std::optional<SarData>& sar);
    // Follows the same contract for the lower panes.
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

private:
    // One conversion per indicator; a period left unset takes the stored defaults' value.
    static std::vector<MAIndicatorSetting> _maSettingMap(const std::vector<ProxyData>& lines);
    // Keeps only checked lines that have a period, so the result can be shorter than the input or
    // empty.
    static std::vector<EMAIndicatorSetting> _emaSettingMap(const std::vector<ProxyData>& lines);
    static BollIndicatorSetting _bollSettingMap(const BollData& boll);
    static SarIndicatorSetting _sarSettingMap(const SarData& sar);
    static MACDIndicatorSetting _macdSettingMap(const MacdData& macd);
    static KDJIndicatorSetting _kdjSettingMap(const KdjData& kdj);
    // Always yields three entries, whatever is unset.
    static std::vector<RSIIndicatorSetting> _rsiSettingMap(const RsiData& rsi);
    // Always yields two entries.
    static std::vector<WRIndicatorSetting> _wrSettingMap(const WrData& wr);
    // Carries a colour alone; there is no period to fall back on.
    static OBVIndicatorSetting _obvSettingMap(const ObvData& obv);
    static StochRSIIndicatorSetting _stochRsiSettingMap(const StochRSIData& stochRsi);
};
