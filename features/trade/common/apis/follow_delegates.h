#pragma once
// What the follow repositories hand to their screens.
#include "common/market/depth_models.h"
#include "features/trade/common/models/market_records.h"

#include <QList>
#include <QString>
#include <optional>

class KlineDelegate
{
public:
    virtual ~KlineDelegate() = default;
    virtual void didReceiveKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                      const QString& symbol) = 0;
    virtual void didReceiveHistoryKlineDatas(const QList<KLineEntityData>&, const QString&, const QString&) {}
    virtual void loadKlineDatasFailure() {}
};

class TickerListener
{
public:
    virtual ~TickerListener() = default;
    virtual void didReceiveTickerData(const TickerModel& ticker) = 0;
    virtual void didReceiveMarkIndexPriceData(const FuturesMarkIndexPrice&) {}
};

class TradeDelegate
{
public:
    virtual ~TradeDelegate() = default;
    virtual void didReceiveTradeRecentDatas(const QList<TradeModel>& trades, bool isSnapshot,
                                            const QString& symbol) = 0;
};

/// A loaded snapshot in the form a delegate takes, each element through convert; nothing when
/// the load gave nothing.
template <class Out, class In, class Convert>
std::optional<QList<Out>> snapshotAs(const std::optional<QList<In>>& loaded, Convert convert)
{
    if (!loaded)
        return std::nullopt;
    QList<Out> out;
    for (const In& item : *loaded)
        out.append(convert(item));
    return out;
}
