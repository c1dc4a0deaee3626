#pragma once
// Process-wide caches of the static configurations the trade screens look up: spot pairs,
// futures contracts (USDT- and coin-margined apart), currencies and ETF markets. A lookup answers
// from memory at once and, when the cache is empty or older than 30 s, starts one background
// refresh that sends the version it holds; later lookups see the result.
#include "common/market/http_request.h"
#include "common/market/spot_market_config.h"
#include "features/trade/common/apis/first_seen_map.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <memory>
#include <optional>

/// The requests of the configuration caches (the home page has a HomeRepository of its own).
class HomeRequest
{
public:
    const QString market = QStringLiteral("/v1/spot/market");
    const QString balance = QStringLiteral("/v1/spot/balance");

    QCoro::Task<Request::Response> symbol(std::optional<QString> version);
    QCoro::Task<Request::Response> futuresSymbol(bool coinMargined, std::optional<QString> version);
    QCoro::Task<Request::Response> currencies(std::optional<QString> version);
    /// The ETF market list ("/public/etf/list" under the market prefix): the Info tab tells ETF pairs by it.
    QCoro::Task<Request::Response> etfList();
};

/// The payloads of a refresh: the version they carry and their list, which is there only when its
/// key holds a list. Nothing is read from a payload that is not an object; an element that is not
/// an object fails the whole payload (RecordParseError).
struct SpotMarketConfigVersion
{
    std::optional<QString> version;
    std::optional<QList<SpotMarketConfig>> symbols;
    static std::optional<SpotMarketConfigVersion> fromPayload(const Request::Response& payload);
};

struct FuturesMarketConfigVersion
{
    std::optional<QString> version;
    std::optional<QList<FuturesSymbolModel>> symbols;
    static std::optional<FuturesMarketConfigVersion> fromPayload(const Request::Response& payload);
};

struct CurrencyConfigVersion
{
    std::optional<QString> version;
    std::optional<QList<CurrencyConfig>> currencies;
    static std::optional<CurrencyConfigVersion> fromPayload(const Request::Response& payload);
};

/// Copies of the raw payloads in the platform preferences.
namespace ConfigPrefs {
void setMarketConfig(const QJsonValue& payload);
void setFuturesMarketConfig(bool coinMargined, const QJsonValue& payload);
void setCurrencyConfig(const QJsonValue& payload);
void setEtfMarketConfig(const QJsonValue& payload);
/// The stored currency list; nothing when absent. Throws when the copy cannot be read.
std::optional<QList<CurrencyConfig>> getCurrencyConfig();
} // namespace ConfigPrefs

/// Shared bookkeeping of one cache (or one futures side).
struct ConfigCacheClock
{
    static constexpr qint64 maxAgeMs = 30000;
    bool inFlight = false;
    std::optional<QString> version;
    qint64 lastUpdateMs = 0;
    /// True when a refresh should start now: empty, or more than 30 whole seconds old.
    bool due(bool empty) const;
};

class SpotMarketConfigRepository
{
public:
    static SpotMarketConfigRepository& instance();
    static void resetForTest();

    std::optional<SpotMarketConfig> getSpotMarketConfig(const QString& symbol);
    QList<SpotMarketConfig> getAllMarketConfig();
    /// The step of the first "QUANTITY" filter, as a number.
    std::optional<double> getTickerSize(const QString& symbol);
    QCoro::Task<QList<SpotMarketConfig>> getSpotMarketConfigFromApi();

    const ConfigCacheClock& clock() const { return _clock; }

private:
    SpotMarketConfigRepository();
    void _check();
    QCoro::Task<> _refresh();
    std::optional<QList<SpotMarketConfig>> _handle(const Request::Response& payload);

    ConfigCacheClock _clock;
    FirstSeenMap<SpotMarketConfig> _map;
};

class FuturesMarketConfigRepository
{
public:
    static FuturesMarketConfigRepository& instance();
    static void resetForTest();

    std::optional<FuturesSymbolModel> getFuturesMarketConfig(bool coinMargined, const QString& symbol,
                                                             bool jumpDeleteCache = true);
    QList<FuturesSymbolModel> getAllMarketConfig(bool coinMargined);
    QCoro::Task<QList<FuturesSymbolModel>> getFuturesMarketConfigFromApi();

    const ConfigCacheClock& clock(bool coinMargined) const { return _sides[coinMargined].clock; }

private:
    struct Side
    {
        ConfigCacheClock clock;
        FirstSeenMap<FuturesSymbolModel> map;
    };
    FuturesMarketConfigRepository();
    void _check(bool coin);
    QCoro::Task<> _refresh(bool coin);
    std::optional<QList<FuturesSymbolModel>> _handle(bool coin, const Request::Response& payload);
    Side _sides[2];
};

class CurrencyConfigRepository
{
public:
    static CurrencyConfigRepository& instance();
    static void resetForTest();

    std::optional<CurrencyConfig> getCurrencyConfig(const QString& currency);
    std::optional<CurrencyConfig> getCurrencyConfigById(qint64 id);
    /// Forced load; offline it falls back on what is cached, then on the stored copy.
    QCoro::Task<QList<CurrencyConfig>> getCurrencyConfigFromApi();

private:
    CurrencyConfigRepository();
    void _check();
    QCoro::Task<> _refresh();
    std::optional<QList<CurrencyConfig>> _handle(const Request::Response& payload);
    void _merge(const QList<CurrencyConfig>& list);

    ConfigCacheClock _clock;
    FirstSeenMap<CurrencyConfig> _byCode;
    QHash<qint64, CurrencyConfig> _byId;
};

class EtfMarketConfigRepository
{
public:
    static EtfMarketConfigRepository& instance();
    static void resetForTest();
    std::optional<ETFMarketConfig> getEtfMarketConfig(const QString& symbol);
    /// Refreshes the list when it is empty or old, and completes when it has.
    QCoro::Task<> getEtfMarketConfigFromApi();

private:
    QCoro::Task<> _refresh();
    ConfigCacheClock _clock;
    QHash<QString, ETFMarketConfig> _map;
};
