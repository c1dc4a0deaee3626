#pragma once
// Indicator parameters in the platform preferences, one JSON text per indicator. Each record is read on
// its own: an unreadable one is replaced by its default (and the default written back), so one bad
// record never keeps the others, or the chart, from loading.
#include "features/trade/common/kline_settings/kline_indicator_params.h"

#include <QCoro/QCoroTask>
#include <QString>

class KlineIndicatorPrefs
{
public:
    static QCoro::Task<KlineIndicatorParams> getAwaitIndicatorSP();
    /// The same, now.
    static KlineIndicatorParams read();

    /// One record as stored, or its default when none is stored (or it does not read).
    static QCoro::Task<std::vector<ProxyData>> getMA();
    static QCoro::Task<std::vector<ProxyData>> getEMA();
    static QCoro::Task<BollData> getBoll();
    static QCoro::Task<SarData> getSar();
    static QCoro::Task<MacdData> getMacd();
    static QCoro::Task<KdjData> getKdj();
    static QCoro::Task<RsiData> getRsi();
    static QCoro::Task<WrData> getWr();
    static QCoro::Task<ObvData> getObv();
    static QCoro::Task<StochRSIData> getStochRSI();

    /// Parsers of one stored text; they throw on text that is not the record.
    static std::vector<ProxyData> toProxyDataList(const QString& text);
    static BollData toBollData(const QString& text);
    static SarData toSarData(const QString& text);
    static MacdData toMacdData(const QString& text);
    static KdjData toKdjData(const QString& text);
    static RsiData toRsiData(const QString& text);
    static WrData toWrData(const QString& text);
    static ObvData toObvData(const QString& text);
    static StochRSIData toStochRSIData(const QString& text);

    static void setMA(const std::vector<ProxyData>& lines);
    static void setEMA(const std::vector<ProxyData>& lines);
    static void setBoll(const BollData& r);
    static void setSar(const SarData& r);
    static void setMacd(const MacdData& r);
    static void setKdj(const KdjData& r);
    static void setRsi(const RsiData& r);
    static void setWr(const WrData& r);
    static void setObv(const ObvData& r);
    static void setStochRSI(const StochRSIData& r);

    /// One record by its key ("ma", "boll", …) as stored, or its default, as JSON (the settings pages).
    static OrderedJson recordJson(const QString& key);
    static OrderedJson defaultJson(const QString& key);
};
