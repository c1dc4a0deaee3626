#pragma once
// The REST calls for spot and futures symbols, tickers, sectors, top lists and favourites. Every call
// is a GET without the loading overlay; a failed request answers none after the client's handling.
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <optional>

enum class MarketTopType { HOT, NEWEST };

struct TopSymbolEntry
{
    std::optional<qint64> id;
    std::optional<qint64> marketTopId;
    std::optional<qint64> symbolId;
    QString symbol;
    std::optional<qint64> sort;
    std::optional<qint64> startTime;
    std::optional<qint64> endTime;

    static TopSymbolEntry fromJson(const QJsonObject& json);
};

class SpotMarketRepository
{
public:
    static QCoro::Task<std::optional<QList<QJsonObject>>> getSpotTickerList();
    /// The "symbols" of the answer {"time", "version", "symbols"}.
    static QCoro::Task<std::optional<QList<QJsonObject>>> getSpotSymbolList();
    static QCoro::Task<std::optional<QList<QJsonObject>>> getSpotMarketPlateList();
    static QCoro::Task<std::optional<QList<TopSymbolEntry>>> getMarketTopSymbols(MarketTopType type);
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
