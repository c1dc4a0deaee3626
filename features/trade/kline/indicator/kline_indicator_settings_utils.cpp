#include "features/trade/kline/indicator/kline_indicator_settings_utils.h"

namespace {

std::vector<IndicatorLineSetting> chartLines(const std::vector<ProxyData>& data)
{
    std::vector<IndicatorLineSetting> out;
    for (const ProxyData& d : data)
        if (d.isChecked && d.referenceValue)
            out.push_back({d.color, *d.referenceValue});
    return out;
}

} // namespace

MainChartStyle& KlineIndicatorSettingsUtils::initMainChartStyle(MainChartStyle& style,
                                                                const std::optional<std::vector<ProxyData>>& ma,
                                                                const std::optional<std::vector<ProxyData>>& ema,
                                                                const std::optional<BollData>& boll,
                                                                const std::optional<SarData>& sar)
{
    if (ma)
        style.maSettings = chartLines(*ma);
    if (ema)
        style.emaSettings = chartLines(*ema);
    if (boll)
        style.bollSetting = {boll->upColor, boll->mbColor, boll->dnColor, boll->period.value_or(21),
                             boll->bandwidth ? int(*boll->bandwidth) : 2};
    if (sar)
        style.sarSetting = {sar->startValue.value_or(0.02), sar->maxValue.value_or(0.2), sar->sarColor, sar->sarColor};
    return style;
}

SecondaryChartStyle& KlineIndicatorSettingsUtils::initSecondaryChartStyle(
    SecondaryChartStyle& style, const std::optional<MacdData>& macd, const std::optional<KdjData>& kdj,
    const std::optional<RsiData>& rsi, const std::optional<WrData>& wr, const std::optional<ObvData>& obv,
    const std::optional<StochRSIData>& s)
{
    if (macd)
        style.macdSetting = {macd->shortPeriod.value_or(12), macd->longPeriod.value_or(26), macd->avgPeriod.value_or(9),
                             macd->difColor, macd->deaColor, 0xFF8A67CA};
    if (kdj)
        style.kdjSetting = {kdj->period.value_or(9), kdj->avgPeriod1.value_or(3), kdj->avgPeriod2.value_or(3),
                            kdj->kColor, kdj->dColor, kdj->jColor};
    if (rsi)
        style.rsiSettings = {{rsi->rsi1Color, rsi->rsi1Value.value_or(6)},
                             {rsi->rsi2Color, rsi->rsi2Value.value_or(12)},
                             {rsi->rsi3Color, rsi->rsi3Value.value_or(24)}};
    if (wr)
        style.wrSettings = {{wr->wr1Color, wr->wr1Value.value_or(10)}, {wr->wr2Color, wr->wr2Value.value_or(6)}};
    if (obv)
        style.obvSetting = {obv->obvColor};
    if (s)
        style.stochRsiSetting = {s->stochPeriod.value_or(14), s->kValue.value_or(3), s->dValue.value_or(3), s->kColor,
                                 s->dColor};
    return style;
}

void KlineIndicatorSettingsUtils::apply(ChartStyle& style, const KlineIndicatorParams& p)
{
    initMainChartStyle(style.mainStyle, p.ma, p.ema, p.boll, p.sar);
    initSecondaryChartStyle(style.secondaryStyle, p.macd, p.kdj, p.rsi, p.wr, p.obv, p.stochRSI);
}
