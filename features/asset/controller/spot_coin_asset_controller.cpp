/*
 * Runs the page of one spot coin, from the route argument to the texts, pairs and bills that QML
 * reads. The argument is either a ready holding or a currency code, which is first resolved to a
 * token and a balance; once _coin is set, the first page of bills is pulled for it, while the
 * pairs load on their own. Ticker messages go into the shared market data source, and its stream
 * then refreshes _pairs here. Coroutines copy _alive before they suspend and test it before
 * touching members again, and bill replies must also still be current for _reloadGuard.
 */
#include "features/asset/controller/spot_coin_asset_controller.h"

#include "common/base/error_zone.h"

#include "common/extensions/number_format_extension.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/service/analytics_service.h"
#include "common/service/currency_service.h"
#include "common/service/market_data/market_data_source.h"
#include "common/utils/navigation.h"
#include "common/widgets/loading_scope.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/controller/withdraw/withdraw_page_controllers.h"
#include "features/asset/repository/asset_repository.h"
#include "features/asset/utils/asset_currency.h"
#include "features/asset/utils/asset_texts.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

using namespace asset_texts;

namespace {

// A switch counts as on for the value 1 alone; a missing value, 0 or 2 is off.
bool on(const std::optional<qint64>& v)
{
    return v && *v == 1;
}

} // namespace

// coinTexts() is computed afresh on each read, so a change of the hide switch, the rates or the
// chosen fiat needs no more than coinChanged to bring the texts up to date. The connections are
// kept so that onClose() can cut them. A service that is not registered yet is skipped, and its
// changes are then not followed.
SpotCoinAssetController::SpotCoinAssetController(QObject* parent) : BaseController(parent)
{
    if (AssetController* a = AssetController::find())
        _hideAmount = connect(a, &AssetController::hideAssetAmountChanged, this, &SpotCoinAssetController::coinChanged);
    if (CurrencyService* c = Get::tryFind<CurrencyService>()) {
        _rates = connect(c, &CurrencyService::convertMapChanged, this, &SpotCoinAssetController::coinChanged);
        _fiat = connect(c, &CurrencyService::currentFiatCurrencyChanged, this, &SpotCoinAssetController::coinChanged);
    }
}

// Closing comes first, as it still uses the members; clearing _alive then makes suspended
// coroutines return instead of resuming on a destroyed object.
SpotCoinAssetController::~SpotCoinAssetController()
{
    detach();
    *_alive = false;
}

void SpotCoinAssetController::attach(const QVariant& argument)
{
    if (!Get::isRegistered<SpotCoinAssetController>()) {
        _registered = true;
        Get::put(this, {}, false, Get::Ownership::Borrowed);
    }
    setArguments(argument);
}

// Removes the registration only if this object made it and is still the one registered, so a page
// that found another controller in place cannot end that one's registration. In the other case it
// closes itself directly. A second call, such as the destructor's after the page's own, takes the
// else branch and ends at the _closed test.
void SpotCoinAssetController::detach()
{
    const bool mine = _registered && Get::tryFind<SpotCoinAssetController>() == this;
    _registered = false;
    if (mine)
        Get::remove<SpotCoinAssetController>({}, true);
    else
        onClose();
}

// Runs its body once, however often detach() or the registration's end leads here. The market
// listener holds a raw this, so it must be dropped before the object goes.
void SpotCoinAssetController::onClose()
{
    if (_closed)
        return;
    _closed = true;
    _marketData = Subscription();
    _unsubscribePairsTicker();
    disconnect(_hideAmount);
    disconnect(_rates);
    disconnect(_fiat);
    BaseController::onClose();
}

// The types are compared exactly, because QVariant converts generously and a loose test could take
// one kind of argument for another. A holding is used as it is, while a string, or a map with a
// "currency" entry, goes through the token lookup. Any other argument is ignored and the page
// stays without a coin.
void SpotCoinAssetController::setArguments(const QVariant& argument)
{
    if (argument.canConvert<SpotAssetModel>() && argument.metaType() == QMetaType::fromType<SpotAssetModel>())
        setInitCoinAsset(argument.value<SpotAssetModel>());
    else if (argument.metaType() == QMetaType::fromType<QString>())
        AppErrorZone::run(setInitCurrency(argument.toString()));
    else if (argument.typeId() == QMetaType::QVariantMap && argument.toMap().value("currency").canConvert<QString>())
        AppErrorZone::run(setInitCurrency(argument.toMap().value("currency").toString()));
}

// The pair search gets the currency as an argument and so may start before _coin is set. The bill
// query reads its currency from _coin, so pulling the bills first would ask without this coin's
// filter.
void SpotCoinAssetController::setInitCoinAsset(const SpotAssetModel& model)
{
    AppErrorZone::run(_initPairNameList(model.token.currency.value_or(QString())));
    _coin = model;
    Q_EMIT coinChanged();
    AppErrorZone::run(pullBillList(_billType, std::nullopt, true));
}

// Resolves a currency code to a holding: the token is found by code without regard to case, then
// its balance is fetched. If no token comes back, _coin keeps its value and no bills are asked
// for.
QCoro::Task<> SpotCoinAssetController::setInitCurrency(QString currency)
{
    const std::shared_ptr<bool> alive = _alive;
    AppErrorZone::run(_initPairNameList(currency));
    CurrencyService* c = Get::tryFind<CurrencyService>();
    if (!c)
        co_return;
    // Lives until the coroutine returns, so one overlay covers the token wait, the balance and the
    // first bills. That is why pullBillList is called below without its own loading flag.
    const LoadingScope overlay;
    c->refreshTokenList();
    const QString wanted = currency.toLower();
    // The predicate refers to wanted by reference, which holds because wanted lives in this
    // coroutine's frame for the whole wait.
    const std::optional<TokenModel> token = co_await waitForToken(
        [&wanted](const TokenModel& t) { return t.currency.value_or(QString()).toLower() == wanted; });
    if (!*alive)
        co_return;
    if (token) {
        const QString code = token->currency.value_or(QString());
        const std::optional<SpotAsset> asset = co_await AssetRepository::instance().getSpotAsset(code);
        if (!*alive)
            co_return;
        // The balance may be missing after a failed request; the token is shown all the same, with
        // empty amounts.
        _coin = SpotAssetModel{*token, asset};
        Q_EMIT coinChanged();
        co_await pullBillList(_billType);
    }
}

// Chooses the pairs to show: first those where the coin is the base, then those where it is the
// quote, cut to four. With two base pairs and five quote pairs the result is both base pairs and
// the first two quote pairs; with six base pairs no quote pair is shown. Case does not matter in
// the comparison.
QCoro::Task<> SpotCoinAssetController::_initPairNameList(QString currency)
{
    const std::shared_ptr<bool> alive = _alive;
    SpotMarketDataSource& source = SpotMarketDataSource::get();
    const std::shared_ptr<SpotMarketData> data = co_await source.firstNotEmpty();
    if (!*alive || !data)
        co_return;
    const QString wanted = currency.toLower();
    QList<SpotSymbol> picked;
    for (const SpotMarketEntryPtr& e : data->allSymbols)
        if (e && e->symbol.baseCurrency.toLower() == wanted)
            picked.append(e->symbol);
    for (const SpotMarketEntryPtr& e : data->allSymbols)
        if (e && e->symbol.quoteCurrency.toLower() == wanted)
            picked.append(e->symbol);
    picked = picked.mid(0, 4);
    _pairs = picked;
    _pairNames.clear();
    // The names drive the subscription and the listener below, so pairs without a symbol are left
    // out here although they stay in _pairs.
    for (const SpotSymbol& s : picked)
        if (!s.symbol.isEmpty())
            _pairNames.append(s.symbol);
    Q_EMIT pairsChanged();
    // Must follow the filling of _pairNames: a call made when the page became visible, before the
    // names were known, returned without subscribing.
    _subscribePairsTicker();
    // The old listener goes first and stays gone if the new coin has no named pairs.
    _marketData = Subscription();
    if (!_pairNames.isEmpty())
        _marketData = source.stream().listen([this](const std::shared_ptr<SpotMarketData>& d) {
            if (!d)
                return;
            QList<SpotSymbol> fresh;
            // Each pair is looked up again by symbol in the new data. One that is missing keeps
            // its last known values, so the number and order of rows do not jump between updates.
            for (const SpotSymbol& s : std::as_const(_pairs)) {
                const SpotMarketEntryPtr e = d->allSymbols.find(s.symbol);
                fresh.append(e ? e->symbol : s);
            }
            _pairs = fresh;
            Q_EMIT pairsChanged();
        });
}

// Without pair names there is nothing to follow and no handle is taken.
void SpotCoinAssetController::_subscribePairsTicker()
{
    if (_pairNames.isEmpty())
        return;
    // One handle at most: a held one goes first, so the shared count never grows past ours.
    _unsubscribePairsTicker();
    // The callback captures nothing of this controller: it passes the tickers to the shared data
    // source, and the prices reach _pairs through the stream listener set up in _initPairNameList.
    _ticker = SpotPublicWs::instance().subscribeTickers(
        [](const QList<SpotSymbolTicker>& tickers) { SpotMarketDataSource::instance().updateMarketList(tickers); }, {});
    Q_EMIT tickerSubscribedChanged();
}

// Does nothing without a handle, so onInvisible() followed by onClose() releases once. The signal
// is emitted only when a handle was really given up.
void SpotCoinAssetController::_unsubscribePairsTicker()
{
    if (!_ticker)
        return;
    SpotPublicWs::instance().unsubscribe(_ticker);
    _ticker.reset();
    Q_EMIT tickerSubscribedChanged();
}

// Loads ten bills of one category, either the first page (no fromId) or the page after the bill
// with that id. A failed load leaves the present list standing.
QCoro::Task<> SpotCoinAssetController::pullBillList(SpotBillType type, std::optional<QString> fromId, bool showLoading)
{
    // A first page starts the list again; a next page waits for it, as its cursor is the old list's,
    // and is asked for once.
    const std::optional<quint64> next = fromId ? _reloadGuard.startNextPage() : std::nullopt;
    if (fromId && !next)
        co_return;
    const quint64 generation = fromId ? *next : _reloadGuard.start();
    const std::shared_ptr<bool> alive = _alive;
    AssetRepository::BillQuery q;
    if (_coin)
        q.currency = _coin->token.currency;
    q.fromId = fromId;
    q.showLoading = showLoading;
    q.types = spot_bill_type::typeParam(type);
    q.limit = 10;
    const std::optional<SpotBillList> page = co_await AssetRepository::instance().getSpotBillList(std::move(q));
    if (!*alive || !_reloadGuard.isCurrent(generation))
        co_return; // asked for under another category or before a reload
    // The guard hears of the end before the checks below, so a page that failed or no longer fits
    // is reported as ended too.
    _reloadGuard.ended(generation);
    if (type != _billType || !page)
        co_return;
    if (fromId) {
        // Only the page that continues the list: a late or repeated request for more is dropped.
        const bool continues = _bills && _bills->items && !_bills->items->isEmpty() && _bills->items->last().id == fromId;
        if (!continues)
            co_return;
    }
    // A first page replaces everything. A next page adds its items at the end and brings its own
    // hasNext, so 10 bills plus a last page of 7 give 17 and no further page.
    if (!_bills || !fromId) {
        _bills = page;
    } else {
        _bills->hasNext = page->hasNext;
        QList<SpotBill> items = _bills->items.value_or(QList<SpotBill>());
        items += page->items.value_or(QList<SpotBill>());
        _bills->items = items;
    }
    Q_EMIT billsChanged();
}

// _billType must change before the pull, because pullBillList drops a reply whose type differs
// from it. Resetting _bills turns the bills property back to undefined, so the old category's rows
// disappear while the new ones load.
void SpotCoinAssetController::changeBillType(const QString& key)
{
    const SpotBillType type = spot_bill_type::fromKey(key);
    if (type == _billType)
        return;
    _billType = type;
    _bills.reset();
    Q_EMIT billTypeChanged();
    Q_EMIT billsChanged();
    AppErrorZone::run(pullBillList(type, std::nullopt, true));
}

// The id of the last bill is the cursor of the next page, hence the demand for a non-empty list.
// An unknown hasNext counts as no further page.
void SpotCoinAssetController::loadMore()
{
    if (!_bills || !_bills->hasNext.value_or(false) || !_bills->items || _bills->items->isEmpty())
        return;
    AppErrorZone::run(pullBillList(_billType, _bills->items->last().id));
}

// This is a plain call without a notify signal: the selected mark is true for the moment of the
// call, so the list has to be fetched again after a category change.
QVariantList SpotCoinAssetController::billTypeChoices() const
{
    QVariantList out;
    for (SpotBillType t : spot_bill_type::typeValues())
        out.append(QVariantMap{{"key", spot_bill_type::key(t)}, {"name", spot_bill_type::displayName(t)},
                               {"selected", t == _billType}});
    return out;
}

// Joins token, balance, precision and fiat into display texts. Before the coin is known it works
// on an empty token with 8 decimals.
SpotCoinTexts SpotCoinAssetController::coinTexts() const
{
    const AssetController* a = AssetController::find();
    const bool hidden = a && a->hideAssetAmount();
    const TokenModel token = _coin ? _coin->token : TokenModel();
    const std::optional<SpotAsset> asset = _coin ? _coin->asset : std::nullopt;
    const int p = token.maxPrecision ? static_cast<int>(*token.maxPrecision) : 8;
    const QString total = asset ? asset->totalAmount.value_or(QString()) : QString();
    const auto fig = [&](const QString& v) { return amountText(v, p); };
    const CurrencyService* c = Get::tryFind<CurrencyService>();
    const FiatCurrency fiat = asset_currency::fiat();
    const QString fiatLine = QStringLiteral("≈")
                             + CurrencyService::getFiatAmount(total, token.currency.value_or(QString()), fiat,
                                                              c ? c->convertMap() : ConvertMap(), false)
                             + QStringLiteral(" ") + fiat.symbol.value_or(QString());
    SpotCoinTexts t;
    // The name falls back to the currency code in capitals, so a token with only "btc" shows
    // "BTC".
    t.displayName = token.displayName.value_or(token.currency.value_or(QString()).toUpper());
    t.logo = token.logo.value_or(QString());
    t.total = hidden ? kMaskedTotal : fig(total);
    t.available = hidden ? kMaskedRow : fig(asset ? asset->availableAmount.value_or(QString()) : QString());
    t.frozen = hidden ? kMaskedRow : fig(asset ? asset->frozenAmount.value_or(QString()) : QString());
    t.fiat = hidden ? kMaskedTotal : fiatLine;
    // Without a coin the three actions look enabled, which keeps them from flickering while it
    // loads; the tap methods still demand a coin and do nothing until then.
    t.depositOn = !_coin || on(token.depositStatus);
    t.withdrawOn = !_coin || on(token.withdrawStatus);
    t.transferOn = !_coin || on(token.transferEnabled);
    return t;
}

QVariantList SpotCoinAssetController::pairs() const
{
    QVariantList out;
    for (const SpotSymbol& s : _pairs) {
        // The arrow follows the sign of the unformatted rate: "0.012" gives 1, "-0.012" gives -1
        // and "0" gives 0.
        const Decimal rate = Decimal::fromString(s.changeRate.value_or(QString()));
        out.append(QVariantMap{{"symbol", s.symbol},
                               {"pair", s.displayPair()},
                               {"price", s.closePrice()},
                               {"change", s.displayChangePercent()},
                               {"direction", rate > Decimal() ? 1 : (rate < Decimal() ? -1 : 0)}});
    }
    return out;
}

// An invalid QVariant reaches QML as undefined and means not loaded yet, while an empty list means
// loaded without any bills. The page can tell the two apart only as long as this difference is
// kept.
QVariant SpotCoinAssetController::bills() const
{
    if (!_bills)
        return {};
    QVariantList out;
    for (const SpotBill& b : _bills->items.value_or(QList<SpotBill>())) {
        const std::optional<QString> info = b.displayInfo();
        out.append(QVariantMap{{"id", b.id.value_or(QString())},
                               {"title", spot_bill_type::displayName(b.typeEnum())},
                               {"info", info.value_or(QString())},
                               // The info line names the accounts the bill moved between.
                               {"fromName", fund_records::getDisplayAccountName(fund_records::bizTypeFromString(b.from))},
                               {"toName", fund_records::getDisplayAccountName(fund_records::bizTypeFromString(b.to))},
                               {"time", b.displayTime()},
                               {"amount", b.displayAmountPre()},
                               {"add", b.side.value_or(QString()) == QLatin1String("ADD")}});
    }
    return out;
}

// The coin travels by display name because the transfer page searches its token by display name,
// not by currency code.
void SpotCoinAssetController::tapTransfer()
{
    if (!_coin || !on(_coin->token.transferEnabled))
        return;
    Navigation::open(QStringLiteral("/transfer"), {}, {{QStringLiteral("toAccount"), QStringLiteral("SPOT")},
                                     {QStringLiteral("coin"), _coin->token.displayName.value_or(QString())}});
}

// The event is logged before the check, so taps on a coin whose deposits are off are counted as
// well.
void SpotCoinAssetController::tapDeposit()
{
    AnalyticsService::instance().logEvent(QStringLiteral("asset_spot_coin_deposit_click"));
    if (!_coin || !on(_coin->token.depositStatus))
        return;
    goRechargePage(_coin->token.id.value_or(0), _coin->token.displayName.value_or(QString()));
}

void SpotCoinAssetController::tapWithdraw()
{
    if (!_coin || !on(_coin->token.withdrawStatus))
        return;
    // The chosen type replaces the sheet with the form of the user's generation, for this coin.
    AppErrorZone::run(showSelectWithdrawTypeBottomSheet(false, _coin->token));
}

void SpotCoinAssetController::tapPair(const QString& symbol)
{
    goSpotTradePage(symbol);
}
