#pragma once
// The REST calls for spot and futures symbols, tickers, sectors, top lists and favourites. Every call
// is a GET without the loading overlay; a failed request answers none after the client's handling.
#include "common/market/http_request.h"
#include "common/market/market_rows.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <optional>

enum class MarketTopType { HOT, NEWEST };

/// The market lists that several holders load at start-up (the symbol sources, the configuration
/// cache, the ticker caches). Each has one owner here, so the app asks the server once: asks while
/// its request is in flight share that request, and asks within its freshness read the held answer.
/// Every ask gets the trade request's form of the answer (Request::Response); a failed request
/// fails every ask that shared it, after the client has shown the error once.
enum class MarketList { SpotSymbols, SpotTickers, FutureTickers };

class MarketLists
{
public:
    /// How long an answer is held for later asks.
    static constexpr qint64 freshMs = 30000;

    /// The list's answer; a held one only when it is at most maxAgeMs old (0: join a request in
    /// flight or send one).
    static QCoro::Task<Request::Response> fetch(MarketList list, qint64 maxAgeMs = freshMs);
    static void resetForTest();
};

class SpotMarketRepository
{
public:
    static QCoro::Task<std::optional<QList<QJsonObject>>> getSpotTickerList();
    /// The "symbols" of the answer {"time", "version", "symbols"}.
    static QCoro::Task<std::optional<QList<QJsonObject>>> getSpotSymbolList();
    static QCoro::Task<std::optional<QList<QJsonObject>>> getSpotMarketPlateList();
    static QCoro::Task<std::optional<QList<TopSymbolModel>>> getMarketTopSymbols(MarketTopType type);
    /// None when nobody is signed in.
    static QCoro::Task<std::optional<QStringList>> getSpotStarSymbols();
};

class FutureMarketRepository
{
public:
    static QCoro::Task<std::optional<QList<QJsonObject>>> getFutureTickerList();
    static QCoro::Task<std::optional<QList<QJsonObject>>> getFutureSymbolList();
    static QCoro::Task<std::optional<QList<QJsonObject>>> getFutureMarketPlateList();
    /// Empty when nobody is signed in; failures are never shown.
    static QCoro::Task<std::optional<QStringList>> getFutureStarSymbols();
};
