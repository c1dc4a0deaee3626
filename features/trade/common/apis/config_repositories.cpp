/*
 * Answers configuration look-ups from memory and fills that memory from the server. A look-up asks
 * its ConfigCacheClock whether a refresh is due, starts one without waiting and returns what the
 * map holds at that moment. The refresh sends the held version through HomeRequest; the answer is
 * parsed into a version and an optional list, and a list is stored raw through ConfigPrefs and
 * merged into the map. The FromApi methods let a caller await a load instead. ETF markets follow
 * the same path without a version. A refresh removes nothing from a map, so entries absent from a
 * newer list stay.
 */
#include "features/trade/common/apis/config_repositories.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/market/depth_models.h"
#include "common/service/market_data/market_repositories.h"
#include "common/utils/instance_slot.h"
#include "features/trade/common/apis/futures_list_receiver.h"
#include "features/trade/common/apis/query_value.h"
#include "platform/core/clock.h"
#include "platform/preferences/preferences.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <memory>

namespace {

qint64 nowMs()
{
    return Clock::instance().nowMs();
}

// Writes the payload as compact JSON text. QJsonDocument takes an object or an array at the top,
// and both occur: the versioned payloads are objects, the ETF list is an array. Without a
// Preferences instance nothing is written.
void store(const char* key, const QJsonValue& payload)
{
    QString text;
    if (payload.isObject())
        text = QString::fromUtf8(QJsonDocument(payload.toObject()).toJson(QJsonDocument::Compact));
    else if (payload.isArray())
        text = QString::fromUtf8(QJsonDocument(payload.toArray()).toJson(QJsonDocument::Compact));
    else
        logger.e(QStringLiteral("config payload cannot be stored: ") + QLatin1String(key));
    if (Preferences* prefs = Preferences::instance())
        prefs->setString(QString::fromLatin1(key), text);
}

/// {version, list} of a refresh payload; nothing when there is no payload.
template<class T, class Reader>
std::optional<std::pair<std::optional<QString>, std::optional<QList<T>>>>
versionRecord(const Request::Response& payload, const char* listKey, Reader reader)
{
    if (!payload || !payload->isObject())
        return std::nullopt;
    const QJsonObject o = payload->toObject();
    std::optional<QString> version = record::textIf(o, "version");
    std::optional<QList<T>> list;
    const QJsonValue l = o.value(QLatin1String(listKey));
    if (l.isArray()) {
        // An empty array still yields a list, which differs from no list at all: {"symbols":[]}
        // gives an empty list, while a payload without that key gives none. Callers store and
        // merge only in the first case.
        list = QList<T>();
        for (const QJsonValue& v : l.toArray()) {
            // Throwing here drops the elements already read, so a caller never sees half a list.
            if (!v.isObject())
                throw RecordParseError("configuration is not an object");
            list->append(reader(v.toObject()));
        }
    }
    return std::make_pair(version, list);
}

// The constructors are private: each repository hands over a maker written in its own scope.
template<class T, class Make>
void resetInPlace(Make make)
{
    // Reset in place: a refresh still in flight may come back to this object.
    if (auto& s = instanceSlot<T>())
        *s = make();
}

/// Called from a catch block: the refresh is over, and why it failed goes to the log.
void refreshFailed(ConfigCacheClock& clock)
{
    // lastUpdateMs is left alone, so a cache that was empty or too old is still due and the next
    // look-up tries again.
    clock.inFlight = false;
    try {
        // Rethrows the exception being handled to sort it by type. Outside a catch block this
        // statement would terminate the program.
        throw;
    } catch (const std::exception& e) {
        logger.e(QString::fromUtf8(e.what()));
    } catch (...) {
        logger.e(QStringLiteral("configuration refresh failed"));
    }
}

} // namespace

std::optional<SpotMarketConfigVersion> SpotMarketConfigVersion::fromPayload(const Request::Response& payload)
{
    const auto rec = versionRecord<SpotMarketConfig>(payload, "symbols", &SpotMarketConfig::fromJson);
    if (!rec)
        return std::nullopt;
    return SpotMarketConfigVersion{rec->first, rec->second};
}

std::optional<FuturesMarketConfigVersion> FuturesMarketConfigVersion::fromPayload(const Request::Response& payload)
{
    const auto rec = versionRecord<FuturesSymbolModel>(payload, "symbols", &FuturesSymbolModel::fromMap);
    if (!rec)
        return std::nullopt;
    return FuturesMarketConfigVersion{rec->first, rec->second};
}

std::optional<CurrencyConfigVersion> CurrencyConfigVersion::fromPayload(const Request::Response& payload)
{
    const auto rec = versionRecord<CurrencyConfig>(payload, "currencies", &CurrencyConfig::fromJson);
    if (!rec)
        return std::nullopt;
    return CurrencyConfigVersion{rec->first, rec->second};
}

bool ConfigCacheClock::due(bool empty) const
{
    // Tested before emptiness: during the first load the map is still empty, and without this
    // order each look-up would start another request.
    if (inFlight)
        return false;
    if (empty)
        return true;
    // Both sides are cut to whole seconds before comparing. An age of 30,999 ms counts as 30 and
    // is not due; 31,000 ms counts as 31 and is.
    return (nowMs() - lastUpdateMs) / 1000 > maxAgeMs / 1000;
}

// ---- requests ---------------------------------------------------------------------------------

QCoro::Task<Request::Response> HomeRequest::symbol(std::optional<QString> version)
{
    // Without a version it is the whole list, which the symbol sources load too: one request serves both.
    if (!version) {
        QCoro::Task<Request::Response> whole = MarketLists::fetch(MarketList::SpotSymbols, 0);
        co_return co_await whole;
    }
    Request::GetArgs args;
    args.query({{QStringLiteral("symbol"), QVariant()},
                {QStringLiteral("symbols"), QVariant()},
                {QStringLiteral("version"), queryValue(version)}});
    co_return co_await Request::instance().get(market + QStringLiteral("/public/symbol"), args);
}

QCoro::Task<Request::Response> HomeRequest::futuresSymbol(bool coin, std::optional<QString> version)
{
    Request::GetArgs args;
    args.query({{QStringLiteral("version"), queryValue(version)}});
    // With coin set this gives /v1/future-c/market/v2/public/symbol/list, otherwise the same path
    // under future-u.
    const QString path = QStringLiteral("/") + (coin ? QStringLiteral("v1/future-c") : QStringLiteral("v1/future-u")) +
                         QStringLiteral("/market/v2/public/symbol/list");
    co_return co_await Request::instance().get(path, args);
}

QCoro::Task<Request::Response> HomeRequest::currencies(std::optional<QString> version)
{
    Request::GetArgs args;
    args.query({{QStringLiteral("version"), queryValue(version)}});
    co_return co_await Request::instance().get(balance + QStringLiteral("/public/currencies"), args);
}

QCoro::Task<Request::Response> HomeRequest::etfList()
{
    co_return co_await Request::instance().get(market + QStringLiteral("/public/etf/list"));
}

// ---- stored copies ----------------------------------------------------------------------------

void ConfigPrefs::setMarketConfig(const QJsonValue& p) { store("spotMarketConfig", p); }
void ConfigPrefs::setFuturesMarketConfig(bool coin, const QJsonValue& p)
{
    // The two margin sides have separate keys, so storing one list does not overwrite the other.
    store(coin ? "bFuturesMarketConfig" : "uFuturesMarketConfig", p);
}
void ConfigPrefs::setCurrencyConfig(const QJsonValue& p) { store("currencyConfig", p); }
void ConfigPrefs::setEtfMarketConfig(const QJsonValue& p) { store("etfMarketConfig", p); }

// Has three outcomes: nothing when there is no stored text, an exception when the text is not a
// JSON object or an element is malformed, and an empty list when the object holds no currency
// list.
std::optional<QList<CurrencyConfig>> ConfigPrefs::getCurrencyConfig()
{
    const Preferences* prefs = Preferences::instance();
    const auto text = prefs ? prefs->getString(QStringLiteral("currencyConfig")) : std::nullopt;
    if (!text)
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(text->toUtf8());
    if (!doc.isObject())
        throw RecordParseError("stored currency configuration is not readable");
    // The stored text is the whole server payload, so the parser for live answers reads it too.
    const auto rec = CurrencyConfigVersion::fromPayload(QJsonValue(doc.object()));
    return rec && rec->currencies ? rec->currencies : QList<CurrencyConfig>();
}

// ---- spot -------------------------------------------------------------------------------------

SpotMarketConfigRepository::SpotMarketConfigRepository()
{
    // A fresh timestamp does not delay the first load, because an empty map is due whatever its
    // age.
    _clock.lastUpdateMs = nowMs();
}

SpotMarketConfigRepository& SpotMarketConfigRepository::instance()
{
    return slotInstance<SpotMarketConfigRepository>([] { return new SpotMarketConfigRepository(); });
}

void SpotMarketConfigRepository::resetForTest()
{
    resetInPlace<SpotMarketConfigRepository>([] { return SpotMarketConfigRepository(); });
}

void SpotMarketConfigRepository::_check()
{
    // The task runs up to its first suspension at once, so inFlight is already set when control
    // returns here and the next look-up does not start a second refresh.
    if (_clock.due(_map.isEmpty()))
        AppErrorZone::run(_refresh());
}

std::optional<QList<SpotMarketConfig>> SpotMarketConfigRepository::_handle(const Request::Response& payload)
{
    // Cleared before reading: a malformed answer throws, and a mark left set stops every later refresh.
    _clock.inFlight = false;
    const auto rec = SpotMarketConfigVersion::fromPayload(payload);
    // An answer without a version clears the held one, and the next refresh then asks for the
    // whole list.
    _clock.version = rec ? rec->version : std::nullopt;
    std::optional<QList<SpotMarketConfig>> list = rec ? rec->symbols : std::nullopt;
    if (list) {
        // Dereferencing is sound here: a list exists only if the payload was present and an
        // object.
        ConfigPrefs::setMarketConfig(*payload);
        for (const SpotMarketConfig& c : *list) {
            if (c.symbol)
                _map.put(*c.symbol, c);
        }
    }
    // Also reached when the answer had no list: the cached entries stay and their age starts
    // again. A parse error skips this line, so the old timestamp remains.
    _clock.lastUpdateMs = nowMs();
    return list;
}

QCoro::Task<> SpotMarketConfigRepository::_refresh()
{
    _clock.inFlight = true;
    try {
        HomeRequest repo;
        const auto payload = co_await repo.symbol(_clock.version);
        _handle(payload);
    } catch (...) {
        // No caller waits for a background refresh, so its failure ends in the log instead of
        // travelling on.
        refreshFailed(_clock);
    }
}

std::optional<SpotMarketConfig> SpotMarketConfigRepository::getSpotMarketConfig(const QString& symbol)
{
    // The check comes first but does not wait for the network. On an empty cache this call
    // normally finds nothing, and one made after the refresh has landed finds the entry.
    _check();
    return _map.find(symbol);
}

QList<SpotMarketConfig> SpotMarketConfigRepository::getAllMarketConfig()
{
    _check();
    return _map.values();
}

std::optional<double> SpotMarketConfigRepository::getTickerSize(const QString& symbol)
{
    const auto config = getSpotMarketConfig(symbol);
    if (!config || !config->filters)
        return std::nullopt;
    // The first QUANTITY filter decides. If its step is missing or not a number the result is
    // nothing, even if a later filter has one; "0.001" gives 0.001.
    for (const Filter& f : *config->filters) {
        if (f.filter != QLatin1String("QUANTITY"))
            continue;
        if (!f.tickSize)
            return std::nullopt;
        bool ok = false;
        const double v = f.tickSize->toDouble(&ok);
        return ok ? std::optional<double>(v) : std::nullopt;
    }
    return std::nullopt;
}

QCoro::Task<QList<SpotMarketConfig>> SpotMarketConfigRepository::getSpotMarketConfigFromApi()
{
    // Marks the load as running so that look-ups made meanwhile do not start their own. _handle
    // clears the mark once an answer arrives.
    _clock.inFlight = true;
    try {
        HomeRequest repo;
        const Request::Response payload = co_await repo.symbol(std::nullopt);
        co_return _handle(payload).value_or(QList<SpotMarketConfig>());
    } catch (...) {
        // Unlike _refresh, this passes the failure to the caller. The mark must be cleared first,
        // or due() would refuse later refreshes.
        _clock.inFlight = false;
        throw;
    }
}

// ---- futures ----------------------------------------------------------------------------------

FuturesMarketConfigRepository::FuturesMarketConfigRepository()
{
    // The two sides age apart: each has its own version, timestamp and in-flight mark.
    for (Side& s : _sides)
        s.clock.lastUpdateMs = nowMs();
}

FuturesMarketConfigRepository& FuturesMarketConfigRepository::instance()
{
    return slotInstance<FuturesMarketConfigRepository>([] { return new FuturesMarketConfigRepository(); });
}

void FuturesMarketConfigRepository::resetForTest()
{
    resetInPlace<FuturesMarketConfigRepository>([] { return FuturesMarketConfigRepository(); });
}

void FuturesMarketConfigRepository::_check(bool coin)
{
    // The flag doubles as the array index: false is side 0, USDT-margined, and true is side 1,
    // coin-margined.
    if (_sides[coin].clock.due(_sides[coin].map.isEmpty()))
        AppErrorZone::run(_refresh(coin));
}

std::optional<QList<FuturesSymbolModel>> FuturesMarketConfigRepository::_handle(bool coin,
                                                                                const Request::Response& payload)
{
    Side& side = _sides[coin];
    side.clock.inFlight = false;
    const auto rec = FuturesMarketConfigVersion::fromPayload(payload);
    side.clock.version = rec ? rec->version : std::nullopt;
    std::optional<QList<FuturesSymbolModel>> list = rec ? rec->symbols : std::nullopt;
    if (list) {
        ConfigPrefs::setFuturesMarketConfig(coin, *payload);
        // The cache first: a screen told of the new list reads its contract from here.
        for (const FuturesSymbolModel& m : *list) {
            if (!m.symbol.isEmpty())
                side.map.put(m.symbol, m);
        }
        // An empty list is stored like any other but not announced, so receivers are not handed a
        // list without contracts.
        if (!list->isEmpty())
            futures_lists::pushSymbols(coin ? KlineMarketType::cType : KlineMarketType::uType, *list);
    }
    side.clock.lastUpdateMs = nowMs();
    return list;
}

QCoro::Task<> FuturesMarketConfigRepository::_refresh(bool coin)
{
    _sides[coin].clock.inFlight = true;
    try {
        HomeRequest repo;
        const auto payload = co_await repo.futuresSymbol(coin, _sides[coin].clock.version);
        _handle(coin, payload);
    } catch (const std::exception&) {
        refreshFailed(_sides[coin].clock);
    }
}

std::optional<FuturesSymbolModel> FuturesMarketConfigRepository::getFuturesMarketConfig(bool coin,
                                                                                        const QString& symbol,
                                                                                        bool jumpDeleteCache)
{
    // Passing false reads the map as it is and starts no refresh, whatever its age.
    if (jumpDeleteCache)
        _check(coin);
    return _sides[coin].map.find(symbol);
}

QList<FuturesSymbolModel> FuturesMarketConfigRepository::getAllMarketConfig(bool coin)
{
    _check(coin);
    return _sides[coin].map.values();
}

QCoro::Task<QList<FuturesSymbolModel>> FuturesMarketConfigRepository::getFuturesMarketConfigFromApi()
{
    // Loads the USDT-margined side only, without a version. Request and parse failures go to the
    // caller.
    HomeRequest repo;
    const auto payload = co_await repo.futuresSymbol(false, std::nullopt);
    co_return _handle(false, payload).value_or(QList<FuturesSymbolModel>());
}

// ---- currencies -------------------------------------------------------------------------------

CurrencyConfigRepository::CurrencyConfigRepository()
{
    _clock.lastUpdateMs = nowMs();
}

CurrencyConfigRepository& CurrencyConfigRepository::instance()
{
    return slotInstance<CurrencyConfigRepository>([] { return new CurrencyConfigRepository(); });
}

void CurrencyConfigRepository::resetForTest()
{
    resetInPlace<CurrencyConfigRepository>([] { return CurrencyConfigRepository(); });
}

void CurrencyConfigRepository::_check()
{
    // The code map alone decides emptiness, for look-ups by id as well.
    if (_clock.due(_byCode.isEmpty()))
        AppErrorZone::run(_refresh());
}

void CurrencyConfigRepository::_merge(const QList<CurrencyConfig>& list)
{
    // Fills two indexes from one list. Codes are lower-cased here and in getCurrencyConfig, so
    // "USDT" and "usdt" meet at one entry. A currency lacking a code or an id goes into the other
    // index only.
    for (const CurrencyConfig& c : list) {
        if (c.currency)
            _byCode.put(c.currency->toLower(), c);
        // With a repeated id the later entry replaces the earlier one.
        if (c.id)
            _byId.insert(*c.id, c);
    }
}

std::optional<QList<CurrencyConfig>> CurrencyConfigRepository::_handle(const Request::Response& payload)
{
    _clock.inFlight = false;
    const auto rec = CurrencyConfigVersion::fromPayload(payload);
    _clock.version = rec ? rec->version : std::nullopt;
    std::optional<QList<CurrencyConfig>> list = rec ? rec->currencies : std::nullopt;
    // Without a list both indexes and the stored copy stay untouched.
    if (list) {
        ConfigPrefs::setCurrencyConfig(*payload);
        _merge(*list);
    }
    _clock.lastUpdateMs = nowMs();
    return list;
}

QCoro::Task<> CurrencyConfigRepository::_refresh()
{
    _clock.inFlight = true;
    try {
        HomeRequest repo;
        const auto payload = co_await repo.currencies(_clock.version);
        _handle(payload);
    } catch (...) {
        refreshFailed(_clock);
    }
}

std::optional<CurrencyConfig> CurrencyConfigRepository::getCurrencyConfig(const QString& currency)
{
    _check();
    return _byCode.find(currency.toLower());
}

std::optional<CurrencyConfig> CurrencyConfigRepository::getCurrencyConfigById(qint64 id)
{
    _check();
    const auto it = _byId.constFind(id);
    return it == _byId.cend() ? std::nullopt : std::optional<CurrencyConfig>(*it);
}

QCoro::Task<QList<CurrencyConfig>> CurrencyConfigRepository::getCurrencyConfigFromApi()
{
    // Kept outside the try block so that the fallbacks run after the handler has finished.
    std::optional<QList<CurrencyConfig>> list;
    bool failed = false;
    try {
        HomeRequest repo;
        const auto payload = co_await repo.currencies(std::nullopt);
        list = _handle(payload);
    } catch (const std::exception& e) {
        _clock.inFlight = false;
        logger.e(QStringLiteral("getCurrencyConfigFromApi failed: ") + QString::fromUtf8(e.what()));
        failed = true;
    }
    // A successful answer without a list returns an empty list; the fallbacks below serve failures
    // only.
    if (!failed)
        co_return list.value_or(QList<CurrencyConfig>());
    if (!_byCode.isEmpty())
        co_return _byCode.values();
    // Last resort when memory is empty too. An unreadable stored copy throws from here to the
    // caller.
    const auto stored = ConfigPrefs::getCurrencyConfig();
    if (!stored)
        co_return QList<CurrencyConfig>();
    // Puts the stored entries into memory, so later look-ups find them as well. The timestamp is
    // not moved, so they do not count as freshly loaded.
    _merge(*stored);
    co_return *stored;
}

// ---- ETF --------------------------------------------------------------------------------------

EtfMarketConfigRepository& EtfMarketConfigRepository::instance()
{
    // Built on first use. Its timestamp starts at 0, which does not matter for the first look-up,
    // since the empty map is due anyway.
    static EtfMarketConfigRepository repo;
    return repo;
}

QCoro::Task<> EtfMarketConfigRepository::_refresh()
{
    _clock.inFlight = true;
    Request::Response payload;
    try {
        HomeRequest repo;
        payload = co_await repo.etfList();
    } catch (const std::exception&) {
        // Not an ETF as far as anyone knows; the next look-up asks again.
        refreshFailed(_clock);
        co_return;
    }
    // Cleared before parsing, so an unreadable answer cannot leave the mark set.
    _clock.inFlight = false;
    if (payload && payload->isArray()) {
        // The list is read whole before any of it is taken: one unreadable element and the
        // answer counts as no list.
        QList<ETFMarketConfig> list;
        try {
            for (const QJsonValue& v : payload->toArray()) {
                if (!v.isObject())
                    throw RecordParseError("ETF configuration is not an object");
                list.append(ETFMarketConfig::fromJson(v.toObject()));
            }
        } catch (const std::exception& e) {
            logger.e(QString::fromUtf8(e.what()));
            list.clear();
            // Dropping the payload skips both the stored copy and the merge below, so the previous
            // entries survive a bad answer.
            payload.reset();
        }
        if (payload) {
            ConfigPrefs::setEtfMarketConfig(*payload);
            for (const ETFMarketConfig& c : list) {
                if (c.symbol)
                    _map.insert(*c.symbol, c);
            }
        }
    }
    // An unreadable answer gets here too. With entries in the map the next try waits until they
    // are too old again; with an empty map the next look-up asks at once.
    _clock.lastUpdateMs = nowMs();
}

void EtfMarketConfigRepository::resetForTest()
{
    // Assigns into the existing object, so its address stays valid for a refresh that resumes
    // later.
    instance() = EtfMarketConfigRepository();
}

QCoro::Task<> EtfMarketConfigRepository::getEtfMarketConfigFromApi()
{
    // An empty list is asked again even while another refresh runs, so the caller sees its answer.
    if (_map.isEmpty() || _clock.due(false))
        co_await _refresh();
}

std::optional<ETFMarketConfig> EtfMarketConfigRepository::getEtfMarketConfig(const QString& symbol)
{
    // Starts a refresh if one is due, then answers from the present map. An unknown symbol gives
    // nothing, which is also the answer before the first list has arrived.
    if (_clock.due(_map.isEmpty()))
        AppErrorZone::run(_refresh());
    const auto it = _map.constFind(symbol);
    return it == _map.cend() ? std::nullopt : std::optional<ETFMarketConfig>(*it);
}
