#pragma once
// The spot market both market-list benches start from: `count` online symbols with a first ticker,
// and the decode of a "tickers" frame into ticker records, as the socket reads it.
#include "common/network/websocket/json_frame.h"
#include "common/network/websocket/symbol_ticker.h"
#include "common/network/websocket/tickers_reader.h"
#include "common/service/market_data/market_data_source.h"

#include <QJsonArray>
#include <QJsonObject>

namespace market_bench {

inline QString name(int i)
{
    return QStringLiteral("coin%1_usdt").arg(i);
}

inline void loadMarket(int count)
{
    SpotMarketDataSource::resetForTest();
    QList<QJsonObject> symbols;
    QList<SpotSymbolTicker> tickers;
    for (int i = 0; i < count; ++i) {
        symbols << QJsonObject{{"symbol", name(i)}, {"state", "ONLINE"}, {"displayWeight", count - i},
                               {"baseCurrency", QStringLiteral("coin%1").arg(i)}, {"quoteCurrency", "usdt"},
                               {"pricePrecision", 2}, {"displayLevel", "FULL"}, {"plates", QJsonArray{1 + i % 8}}};
        tickers << SpotSymbolTicker::fromJson({{"s", name(i)}, {"c", "1000"}});
    }
    SpotMarketDataSource::instance().nextData(symbols, tickers);
}

inline QList<SpotSymbolTicker> decode(const QByteArray& frame)
{
    const auto read = json_frame::Frame::read(frame);
    return read ? tickers_reader::readSpotTickers(*read) : QList<SpotSymbolTicker>();
}

} // namespace market_bench
