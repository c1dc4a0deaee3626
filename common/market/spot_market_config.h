#pragma once
// Static configuration records the trade screens look up through the configuration caches.
// Strict readers: a key of the wrong JSON type fails the record; a missing key leaves it absent.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

enum class SpotMarketState { online, offline, delisted };
enum class SpotMarketDisplayLevel { full, search, direct, none };
enum class LongShortDirection { LONG, SHORT };

namespace LongShortDirectionEx {
/// The side whose wire text ("LONG", "SHORT") equals text exactly; none otherwise.
std::optional<LongShortDirection> fromSting(const QString& text);
} // namespace LongShortDirectionEx
enum class SpotMarketTimeInForce { gtc, ioc, fok, gtx };
enum class SpotMarketOrderType { limit, market };

std::optional<SpotMarketState> spotMarketStateFromString(const QString& text);
std::optional<SpotMarketDisplayLevel> spotMarketDisplayLevelFromStrng(const QString& text);
std::optional<SpotMarketTimeInForce> spotMarketTimeInForceFromStrng(const QString& text);
std::optional<SpotMarketOrderType> spotMarketOrderTypeFromStrng(const QString& text);

struct Filter
{
    std::optional<QString> filter, min, tickSize;
    static Filter fromJson(const QJsonObject& json);
};

struct SpotMarketConfig
{
    std::optional<qint64> id;
    std::optional<QString> symbol;
    std::optional<SpotMarketState> state;
    std::optional<bool> tradingEnabled;
    std::optional<qint64> nextStateTime;
    std::optional<SpotMarketState> nextState;
    std::optional<qint64> depthMergePrecision;
    std::optional<QString> baseCurrency;
    std::optional<qint64> baseCurrencyPrecision, baseCurrencyId;
    std::optional<QString> quoteCurrency;
    std::optional<qint64> quoteCurrencyPrecision, quoteCurrencyId;
    std::optional<qint64> pricePrecision, quantityPrecision;
    std::optional<SpotMarketDisplayLevel> displayLevel;
    std::optional<QList<qint64>> plates;
    std::optional<QList<Filter>> filters;
    std::optional<QString> type, displayName;

    static SpotMarketConfig fromJson(const QJsonObject& json);
};

struct CurrencyConfig
{
    std::optional<qint64> id;
    std::optional<QString> currency, fullName, logo;
    std::optional<qint64> maxPrecision;
    std::optional<QString> type, nominalValue, displayName;
    static CurrencyConfig fromJson(const QJsonObject& json);
};

struct ETFMarketConfig
{
    std::optional<QString> symbol;
    std::optional<qint64> maxLeverage;
    std::optional<LongShortDirection> direction;
    static ETFMarketConfig fromJson(const QJsonObject& json);
};

// The futures contract record the configuration cache keeps: FuturesSymbolModel.
#include "common/market/futures_symbol_model.h"
