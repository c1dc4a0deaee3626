#pragma once
// The home page's cached market lists: the spot symbols and tickers of the last load, so the next
// start shows lists before the network answers.
#include "common/network/websocket/symbol_ticker.h"

#include <QJsonObject>
#include <QList>
#include <optional>

class HomeCache
{
public:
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
