#pragma once
// The spot market both market-list benches start from: `count` online symbols with a first ticker,
// a "tickers" frame for it, and the decode of such a frame into ticker records, as the socket reads it.
#include "bench/bench_support.h"
#include "common/network/websocket/json_frame.h"
#include "common/network/websocket/symbol_ticker.h"
#include "common/network/websocket/tickers_reader.h"
#include "common/service/market_data/market_data_source.h"
#include "platform/core/ordered_json.h"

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

// A live "tickers" frame: every other symbol moves by `step` cents, so half the market changes per frame.
inline QByteArray tickersFrame(int step, int symbols)
{
    OrderedJson data = OrderedJson::array();
    for (int i = 0; i < symbols; ++i) {
        const int cents = 100000 + i * 7 + ((i % 2) ? step : 0);
        OrderedJson t = OrderedJson::object();
        t["s"] = name(i).toStdString();
        t["t"] = 1767225600000LL + i;
        t["cv"] = "-12.34";
        t["cr"] = "-0.0121";
        t["o"] = "1020.56";
        t["c"] = std::to_string(cents / 100) + "." + std::to_string(100 + cents % 100).substr(1);
        t["h"] = "1234.99";
        t["l"] = "998.01";
        t["q"] = "12345678.12";
        t["v"] = std::to_string(12000 + i) + ".5678";
        data.push_back(std::move(t));
    }
    return dumpCompact(eventFrameJson("tickers", std::move(data)));
}

} // namespace market_bench
