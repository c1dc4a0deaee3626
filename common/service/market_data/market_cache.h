#pragma once
// The market lists kept between starts: the spot symbols and tickers of the last load, so the next
// start shows lists before the network answers, and lists packaged with the app for when the back
// end gives none.
#include "common/models/token_model.h"
#include "common/network/websocket/symbol_ticker.h"

#include <QJsonObject>
#include <QList>
#include <optional>

class MarketCache
{
public:
    static inline const QString tokenListAsset = QStringLiteral(":/assets/json/spot_token_list_1205.json");

    /// "data"."currencies" of the packaged coin list; empty when the file or the list is missing.
    static QList<TokenModel> getTokenList();

    static inline const QString spotSymbolListKey = QStringLiteral("SpotSymbolList");
    static inline const QString spotTickerListKey = QStringLiteral("SpotTickerList");

    /// The stored symbols, else the packaged ones, else an empty list.
    static QList<QJsonObject> getSpotSymbolList();
    static void saveSpotSymbolList(const QList<QJsonObject>& symbols);
    /// The stored tickers, else the packaged ones, else an empty list.
    static QList<SpotSymbolTicker> getSpotTickerList();
    /// Stores the tickers; none removes the stored ones.
    static void saveSpotTickerList(const std::optional<QList<QJsonObject>>& tickers);
};
