#include "common/service/currency_service.h"

#include "common/base/error_zone.h"
#include "common/extensions/number_format_extension.h"
#include "common/log/logger.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/market_data/market_cache.h"
#include "common/utils/storage/key_value_storage.h"
#include "platform/core/injection_points.h"
#include "platform/core/property_update.h"

#include <QCoro/QCoroSignal>
#include <coroutine>
#include <stdexcept>
#include <QJsonArray>

class CurrencyRefresh : public QObject
{
public:
    using QObject::QObject;
    ~CurrencyRefresh() override
    {
        // Going unfinished (its service went first): the waiters end with an error, not never.
        if (!done)
            finish(std::make_exception_ptr(std::runtime_error("rate refresh cancelled")));
    }
    bool done = false;
    std::exception_ptr error;
    std::vector<std::coroutine_handle<>> waiters;

    void finish(std::exception_ptr e)
    {
        done = true;
        error = std::move(e);
        const auto resume = std::exchange(waiters, {});
        for (std::coroutine_handle<> h : resume)
            h.resume();
    }
};

namespace {

/// Suspends until the refresh has finished.
struct RefreshDone
{
    CurrencyRefresh* refresh;
    bool await_ready() const noexcept { return refresh->done; }
    void await_suspend(std::coroutine_handle<> h) { refresh->waiters.push_back(h); }
    void await_resume() const noexcept {}
};

} // namespace

QString cryptoCurrencyCode(CryptoCurrency c)
{
    return c == CryptoCurrency::btc ? QStringLiteral("BTC") : QStringLiteral("USDT");
}

CryptoCurrency cryptoCurrencyFromCode(const QString& code)
{
    return code == QStringLiteral("USDT") ? CryptoCurrency::usdt : CryptoCurrency::btc;
}

QCoro::Task<QList<TokenModel>> waitForTokenList()
{
    QPointer<CurrencyService> c = Get::tryFind<CurrencyService>();
    if (!c)
        co_return {};
    if (c->tokenList().isEmpty())
        c->refreshTokenList();
    // A fetch that ends without a list (failed, or empty with nothing stored) ends the wait too: the
    // screen goes on with no coins instead of waiting, under its overlay, for a list that may not come.
    while (c && c->tokenList().isEmpty() && c->isFetchingTokens())
        co_await qCoro(c.data(), &CurrencyService::tokenListRefreshEnded);
    co_return c ? c->tokenList() : QList<TokenModel>();
}

QCoro::Task<std::optional<TokenModel>> waitForToken(std::function<bool(const TokenModel&)> matches)
{
    const QList<TokenModel> tokens = co_await waitForTokenList();
    for (const TokenModel& t : tokens)
        if (matches(t))
            co_return t;
    co_return std::nullopt;
}

CurrencyService::CurrencyService(QObject* parent) : QObject(parent) {}

CurrencyService::~CurrencyService()
{
    *_alive = false;
}

namespace {
std::function<std::optional<CurrencyConfig>(const QString&)>& configLookup()
{
    static std::function<std::optional<CurrencyConfig>(const QString&)> lookup;
    return lookup;
}
} // namespace

std::optional<CurrencyConfig> CurrencyService::currencyConfig(const QString& code)
{
    return configLookup() ? configLookup()(code) : std::nullopt;
}

void CurrencyService::setCurrencyConfigLookup(std::function<std::optional<CurrencyConfig>(const QString& code)> lookup)
{
    configLookup() = std::move(lookup);
    InjectionPoints::report(QStringLiteral("CurrencyService::setCurrencyConfigLookup"), bool(configLookup()));
}

CurrencyService* CurrencyService::find()
{
    CurrencyService* service = Get::find<CurrencyService>();
    if (service->_tokenList.isEmpty())
        service->refreshTokenList();
    return service;
}

void CurrencyService::onInit()
{
    _lifecycle = connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this,
                         &CurrencyService::didChangeAppLifecycleState);
    connect(this, &CurrencyService::tokenListChanged, this, [this]() { _tokenListStream.add(_tokenList); });
    _initLocalTokenList();
    _initLocalConvertMapData();
    _initCurrentFiatCurrency();
    _initCurrentCryptoCurrency();
    // Only later changes fill the crypto unit's record, not the state read at start.
    connect(this, &CurrencyService::tokenListChanged, this, &CurrencyService::_updateCryptoInfo);
    connect(this, &CurrencyService::currentCryptoCurrencyChanged, this, &CurrencyService::_updateCryptoInfo);
    startRefreshConvertMapTimer();
}

void CurrencyService::onClose()
{
    cancelRefreshConvertMapTimer();
    disconnect(_lifecycle);
}

void CurrencyService::setTokenList(const QList<TokenModel>& list)
{
    _tokenList = list;
    Q_EMIT tokenListChanged();
}

void CurrencyService::setConvertMap(const ConvertMap& map)
{
    // The table is polled every few seconds and mostly comes back the same, or with only a few
    // coins moved: a screen redoes a converted figure only when its own coin's rates moved.
    QStringList moved;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        if (_convertMap.value(it.key()) != it.value())
            moved << it.key().toLower();
    for (auto it = _convertMap.cbegin(); it != _convertMap.cend(); ++it)
        if (!map.contains(it.key()))
            moved << it.key().toLower();
    if (moved.isEmpty())
        return;
    moved.removeDuplicates();
    _convertMap = map;
    Q_EMIT convertMapChanged(moved);
}

void CurrencyService::setCurrentFiatCurrency(const FiatCurrency& fiat)
{
    updateProperty(this, _fiat, fiat, &CurrencyService::currentFiatCurrencyChanged);
}

void CurrencyService::chooseFiatCurrency(const FiatCurrency& fiat)
{
    // Choosing the current fiat again still refreshes its rates and stores it; only a change is announced.
    if (!updateProperty(this, _fiat, fiat, &CurrencyService::currentFiatCurrencyChanged))
        _onFiatSet();
}

void CurrencyService::_onFiatSet()
{
    AppErrorZone::run(this, [this]() -> OwnedTask {
        try {
            co_await _fetchCovertMapData();
        } catch (const std::exception& e) {
            logger.e(QStringLiteral("rates for the new fiat failed: ") + QString::fromUtf8(e.what()));
        }
    });
    KeyValueStorage::instance().putObj(fiatKey, _fiat.toJson());
}

void CurrencyService::setCurrentCryptoCurrency(CryptoCurrency crypto)
{
    updateProperty(this, _crypto, crypto, &CurrencyService::currentCryptoCurrencyChanged);
}

QString CurrencyService::currentFiatCurrencySymbol() const
{
    return _fiat.symbol.value_or(*BusinessConfig::defaultFiatCurrency().symbol);
}

QString CurrencyService::currentFiatCurrencySign() const
{
    return _fiat.sign.value_or(*BusinessConfig::defaultFiatCurrency().sign);
}

void CurrencyService::_initLocalTokenList()
{
    const auto stored = KeyValueStorage::instance().getJsonList(tokenListKey);
    if (!stored || stored->isEmpty())
        return;
    QList<TokenModel> list;
    try {
        for (const QJsonObject& o : *stored)
            list << TokenModel::fromJson(o);
    } catch (const std::exception& e) {
        logger.e(QStringLiteral("stored token list unreadable: ") + QString::fromUtf8(e.what()));
        return;
    }
    setTokenList(list);
}

void CurrencyService::_initLocalConvertMapData()
{
    const auto stored = KeyValueStorage::instance().getJson(convertMapKey);
    if (!stored)
        return;
    ConvertMap table;
    for (auto it = stored->constBegin(); it != stored->constEnd(); ++it) {
        if (!it.value().isObject())
            continue;
        QMap<QString, Decimal> rates;
        const QJsonObject units = it.value().toObject();
        for (auto u = units.constBegin(); u != units.constEnd(); ++u) {
            if (!u.value().isString())
                return; // the whole stored table is unreadable
            rates.insert(u.key(), Decimal::parse(u.value().toString()).value_or(Decimal()));
        }
        table.insert(it.key(), rates);
    }
    if (!table.isEmpty())
        setConvertMap(table);
}

void CurrencyService::_initCurrentFiatCurrency()
{
    const auto stored = KeyValueStorage::instance().getJson(fiatKey);
    _fiat = stored ? FiatCurrency::fromJson(*stored) : BusinessConfig::defaultFiatCurrency();
    connect(this, &CurrencyService::currentFiatCurrencyChanged, this, &CurrencyService::_onFiatSet);
}

void CurrencyService::_initCurrentCryptoCurrency()
{
    _crypto = cryptoCurrencyFromCode(KeyValueStorage::instance().getString(cryptoKey, QStringLiteral("USDT")));
    connect(this, &CurrencyService::currentCryptoCurrencyChanged, this,
            [this]() { KeyValueStorage::instance().putString(cryptoKey, cryptoCurrencyCode(_crypto)); });
}

void CurrencyService::_updateCryptoInfo()
{
    const QString code = cryptoCurrencyCode(_crypto);
    std::optional<TokenModel> found;
    for (const TokenModel& t : _tokenList) {
        if (t.currency.value_or(QString()).toUpper() == code) {
            found = t;
            break;
        }
    }
    if (!updateProperty(this, _cryptoInfo, found, &CurrencyService::currentCryptoCurrencyInfoChanged))
        return;
}

void CurrencyService::refreshTokenList()
{
    if (_fetchingTokens)
        return;
    AppErrorZone::run(this, [this]() -> OwnedTask {
        try {
            co_await _fetchTokenList();
        } catch (const std::exception& e) {
            logger.e(QStringLiteral("token list refresh failed: ") + QString::fromUtf8(e.what()));
        }
    });
}

QCoro::Task<> CurrencyService::_fetchTokenList()
{
    if (_fetchingTokens)
        co_return;
    _fetchingTokens = true;
    std::weak_ptr<bool> alive = _alive;
    QList<TokenModel> list;
    std::exception_ptr error;
    try {
        list = co_await TokenRepository::getTokenList();
    } catch (...) {
        error = std::current_exception();
    }
    if (alive.expired())
        co_return;
    _fetchingTokens = false;
    if (error) {
        Q_EMIT tokenListRefreshEnded();
        std::rethrow_exception(error);
    }
    if (list.isEmpty()) {
        setTokenList(MarketCache::getTokenList());
        Q_EMIT tokenListRefreshEnded();
        co_return;
    }
    setTokenList(list);
    QJsonArray json;
    for (const TokenModel& t : list)
        json.append(t.toJson());
    KeyValueStorage::instance().putObjList(tokenListKey, json);
    Q_EMIT tokenListRefreshEnded();
}

QString CurrencyService::_buildConvertMapConverts() const
{
    QStringList units;
    const QString fiat = _fiat.symbol.value_or(QString()).toLower();
    for (const QString& u : {fiat.isEmpty() ? QStringLiteral("usd") : fiat, QStringLiteral("btc"), QStringLiteral("usdt"),
                             QStringLiteral("usd")})
        if (!units.contains(u))
            units << u;
    return units.join(QLatin1Char(','));
}

QCoro::Task<> CurrencyService::_fetchCovertMapData()
{
    std::weak_ptr<bool> alive = _alive;
    const ConvertMap table = co_await TokenRepository::getCurrencyConvertMapData(_buildConvertMapConverts());
    if (alive.expired() || table.isEmpty())
        co_return;
    setConvertMap(table);
    QJsonObject stored;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        QJsonObject units;
        for (auto u = it.value().cbegin(); u != it.value().cend(); ++u)
            units.insert(u.key(), u.value().toPlainString());
        stored.insert(it.key(), units);
    }
    KeyValueStorage::instance().putObj(convertMapKey, stored);
}

void CurrencyService::startRefreshConvertMapTimer()
{
    cancelRefreshConvertMapTimer();
    const int seconds = SpeedTestDomainManager::instance().currencyConvertPollingSeconds();
    const auto tick = [this]() {
        AppErrorZone::run(this, [this]() -> OwnedTask {
            try {
                co_await refreshConvertMapDataAndWait();
            } catch (const std::exception& e) {
                logger.d(QStringLiteral("rate refresh failed: ") + QString::fromUtf8(e.what()));
            }
        });
    };
    _timer = Timer::periodic(qint64(seconds > 0 ? seconds : 15) * 1000, tick, this);
    tick();
}

void CurrencyService::cancelRefreshConvertMapTimer()
{
    _timer.cancel();
}

QCoro::Task<> CurrencyService::refreshConvertMapDataAndWait()
{
    QPointer<CurrencyRefresh> pending = _pending;
    if (!pending) {
        pending = new CurrencyRefresh(this);
        _pending = pending;
        AppErrorZone::run(_runConvertMapFetch(pending));
    }
    // The refresh object outlives its waiters: it is deleted only on the next loop turn.
    RefreshDone finished{pending.data()};
    co_await finished;
    if (pending->error)
        std::rethrow_exception(pending->error);
}

QCoro::Task<> CurrencyService::_runConvertMapFetch(QPointer<CurrencyRefresh> pending)
{
    std::weak_ptr<bool> alive = _alive;
    std::exception_ptr error;
    try {
        co_await _fetchCovertMapData();
    } catch (...) {
        error = std::current_exception();
    }
    if (alive.expired() || !pending)
        co_return;
    if (_pending == pending)
        _pending = nullptr;
    pending->deleteLater();
    pending->finish(error);
}

void CurrencyService::didChangeAppLifecycleState(AppLifecycleState state)
{
    if (state == AppLifecycleState::resumed)
        startRefreshConvertMapTimer();
    else if (state == AppLifecycleState::paused)
        cancelRefreshConvertMapTimer();
}

QString CurrencyService::getFiatAmount(const QString& amount, const QString& coin, const FiatCurrency& fiat,
                                       const ConvertMap& rates, bool needFiatSign)
{
    const Decimal value = StringDecimalExtension::toDecimalOrZero(amount);
    const Decimal rate =
        rates.value(coin.toLower()).value(fiat.symbol.value_or(QString()).toLower(), Decimal());
    const Decimal product = value * rate;
    QString text;
    if (product.isZero())
        text = QStringLiteral("0.00");
    else
        text = DecimalNumberFormatExtension::formatDown(product, product >= Decimal::fromString("1") ? 2 : 8, true);
    return needFiatSign ? fiat.sign.value_or(QString()) + text : text;
}

Decimal CurrencyService::getToUsdtRate(const QString& coin) const
{
    if (coin.isEmpty())
        return Decimal();
    return _convertMap.value(coin.toLower()).value(QStringLiteral("usdt"), Decimal());
}

std::optional<TokenModel> CurrencyService::getToken(const QString& coin) const
{
    const QString wanted = coin.toLower();
    for (const TokenModel& t : _tokenList)
        if (t.currency.value_or(QString()).toLower() == wanted)
            return t;
    return std::nullopt;
}

int CurrencyService::getTokenPrecision(const QString& coin) const
{
    const auto token = getToken(coin);
    return token && token->maxPrecision ? int(*token->maxPrecision) : 8;
}

QCoro::Task<> CurrencyService::mergeConvertMapForFiat(QString fiatCode)
{
    const QString code = fiatCode.trimmed().toLower();
    if (code.isEmpty())
        co_return;
    if (_convertMap.value(QStringLiteral("usdt")).value(code, Decimal()) > Decimal())
        co_return;
    QStringList units;
    for (const QString& u : {code, QStringLiteral("btc"), QStringLiteral("usdt"), QStringLiteral("usd")})
        if (!units.contains(u))
            units << u;
    std::weak_ptr<bool> alive = _alive;
    const ConvertMap result = co_await TokenRepository::getCurrencyConvertMapData(units.join(QLatin1Char(',')));
    if (alive.expired() || result.isEmpty())
        co_return;
    ConvertMap merged = _convertMap;
    for (auto it = result.cbegin(); it != result.cend(); ++it) {
        QMap<QString, Decimal>& target = merged[it.key()];
        for (auto u = it.value().cbegin(); u != it.value().cend(); ++u)
            target.insert(u.key(), u.value());
    }
    setConvertMap(merged);
}

