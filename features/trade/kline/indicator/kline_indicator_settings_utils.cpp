/*
 * Turns stored indicator parameters into the settings the chart draws with. apply() hands each
 * stored group to one of the two init functions, which convert the groups that are present and
 * write them into the caller's style. Nothing is kept between calls, so the result depends only on
 * the parameters and on what the style held before.
 */
#include "features/trade/kline/indicator/kline_indicator_settings_utils.h"

namespace {

// Only lines that are on and have a period are drawn, so a line's place is its place among those.
std::vector<IndicatorLineSetting> chartLines(const std::vector<ProxyData>& data)
{
    std::vector<IndicatorLineSetting> out;
    // With periods 5, 10 and 20 stored and 10 unchecked, the result holds 5 and 20, and 20 moves
    // to index 1. A checked line without a period is dropped too.
    for (const ProxyData& d : data)
        if (d.isChecked && d.referenceValue)
            out.push_back({d.color, *d.referenceValue});
    return out;
}

} // namespace

// The list is returned unconverted, which compiles only because the MA and EMA setting names stand
// for the same type as IndicatorLineSetting.
std::vector<MAIndicatorSetting> KlineIndicatorSettingsUtils::_maSettingMap(const std::vector<ProxyData>& lines)
{
    return chartLines(lines);
}

std::vector<EMAIndicatorSetting> KlineIndicatorSettingsUtils::_emaSettingMap(const std::vector<ProxyData>& lines)
{
    return chartLines(lines);
}

BollIndicatorSetting KlineIndicatorSettingsUtils::_bollSettingMap(const BollData& boll)
{
    // The bandwidth is cut to a whole number, so 2.5 becomes 2; the fallback of 2 applies only
    // when none is stored.
    return {boll.upColor, boll.mbColor, boll.dnColor, boll.period.value_or(21),
            boll.bandwidth ? int(*boll.bandwidth) : 2};
}

SarIndicatorSetting KlineIndicatorSettingsUtils::_sarSettingMap(const SarData& sar)
{
    // One stored colour for both trend directions.
    return {sar.startValue.value_or(0.02), sar.maxValue.value_or(0.2), sar.sarColor, sar.sarColor};
}

MACDIndicatorSetting KlineIndicatorSettingsUtils::_macdSettingMap(const MacdData& macd)
{
    // The last colour is a constant; only the other two follow the stored data.
    return {macd.shortPeriod.value_or(12), macd.longPeriod.value_or(26), macd.avgPeriod.value_or(9),
            macd.difColor, macd.deaColor, 0xFF8A67CA};
}

KDJIndicatorSetting KlineIndicatorSettingsUtils::_kdjSettingMap(const KdjData& kdj)
{
    return {kdj.period.value_or(9), kdj.avgPeriod1.value_or(3), kdj.avgPeriod2.value_or(3),
            kdj.kColor, kdj.dColor, kdj.jColor};
}

std::vector<RSIIndicatorSetting> KlineIndicatorSettingsUtils::_rsiSettingMap(const RsiData& rsi)
{
    // There are always three lines, since these have no on/off flag here: an unset period falls
    // back to 6, 12 or 24 by position.
    return {{rsi.rsi1Color, rsi.rsi1Value.value_or(6)},
            {rsi.rsi2Color, rsi.rsi2Value.value_or(12)},
            {rsi.rsi3Color, rsi.rsi3Value.value_or(24)}};
}

std::vector<WRIndicatorSetting> KlineIndicatorSettingsUtils::_wrSettingMap(const WrData& wr)
{
    return {{wr.wr1Color, wr.wr1Value.value_or(10)}, {wr.wr2Color, wr.wr2Value.value_or(6)}};
}

OBVIndicatorSetting KlineIndicatorSettingsUtils::_obvSettingMap(const ObvData& obv)
{
    return {obv.obvColor};
}

StochRSIIndicatorSetting KlineIndicatorSettingsUtils::_stochRsiSettingMap(const StochRSIData& s)
{
    // The stored RSI period is not passed on: the chart's one period serves the RSI and the window.
    return {s.stochPeriod.value_or(14), s.kValue.value_or(3), s.dValue.value_or(3), s.kColor, s.dColor};
}

MainChartStyle& KlineIndicatorSettingsUtils::initMainChartStyle(MainChartStyle& style,
                                                                const std::optional<std::vector<ProxyData>>& ma,
                                                                const std::optional<std::vector<ProxyData>>& ema,
                                                                const std::optional<BollData>& boll,
                                                                const std::optional<SarData>& sar)
{
    // An absent group leaves the style's present setting alone, while a present list with no
    // checked line empties it. That difference is what lets a user switch all averages off.
    if (ma)
        style.maSettings = _maSettingMap(*ma);
    if (ema)
        style.emaSettings = _emaSettingMap(*ema);
    if (boll)
        style.bollSetting = _bollSettingMap(*boll);
    if (sar)
        style.sarSetting = _sarSettingMap(*sar);
    return style;
}

SecondaryChartStyle& KlineIndicatorSettingsUtils::initSecondaryChartStyle(
    SecondaryChartStyle& style, const std::optional<MacdData>& macd, const std::optional<KdjData>& kdj,
    const std::optional<RsiData>& rsi, const std::optional<WrData>& wr, const std::optional<ObvData>& obv,
    const std::optional<StochRSIData>& s)
{
    // The same rule holds here: a group that was never stored keeps whatever the style already
    // had.
    if (macd)
        style.macdSetting = _macdSettingMap(*macd);
    if (kdj)
        style.kdjSetting = _kdjSettingMap(*kdj);
    if (rsi)
        style.rsiSettings = _rsiSettingMap(*rsi);
    if (wr)
        style.wrSettings = _wrSettingMap(*wr);
    if (obv)
        style.obvSetting = _obvSettingMap(*obv);
    if (s)
        style.stochRsiSetting = _stochRsiSettingMap(*s);
    return style;
}

// Edits the style in place, so the caller's own object changes; the references returned by the two
// calls aren't needed.
void KlineIndicatorSettingsUtils::apply(ChartStyle& style, const KlineIndicatorParams& p)
{
    initMainChartStyle(style.mainStyle, p.ma, p.ema, p.boll, p.sar);
    initSecondaryChartStyle(style.secondaryStyle, p.macd, p.kdj, p.rsi, p.wr, p.obv, p.stochRSI);
}
