#include "features/trade/pricewarning/controller/price_warning_list_logic.h"

#include "common/base/error_zone.h"
#include "common/market/future_market_symbol.h"
#include "common/network/websocket/market_web_sockets.h"
#include "common/service/currency_service.h"
#include "common/widgets/show_ok_dialog.h"
#include "common/extensions/number_format_extension.h"
#include "features/trade/pricewarning/apis/price_warning_repository.h"
#include "features/trade/pricewarning/apis/price_warning_type.h"
#include "l10n/locale_controller.h"
#include "l10n/lt_runtime.h"

#include <QLoggingCategory>
#include <QPointer>
#include <QSet>
#include <QVariantMap>
#include <algorithm>

Q_DECLARE_LOGGING_CATEGORY(lcPriceWarning)

namespace {
// Only well-formed alerts reach the list, so these parse.
qint64 num(const QString& text) { return text.toLongLong(); }

qint64 spotId(const SpotMarketEntryPtr& e) { return e && e->symbol.id ? *e->symbol.id : -1; }

// The shown price in the user's fiat; "-" and other unreadable prices count as zero.
QString fiatOf(const QString& price, const QString& quote)
{
    const CurrencyService* currency = Get::tryFind<CurrencyService>();
    if (!currency || (price.isEmpty() && quote.isEmpty()))
        return {};
    return CurrencyService::getFiatAmount(QString(price).remove(QLatin1Char(',')), quote, currency->currentFiatCurrency(),
                                          currency->convertMap());
}

/// Appends a row (made by row) for each market entry that has an alert of type but no row yet;
/// true when it added one.
template<class Entries, class IdOf, class Row, class Index>
bool addWarnedRows(QList<PriceWarningRow>& rows, const Index& alertsByRow, PriceWarningBizType type,
                   const Entries& entries, IdOf idOf, Row row)
{
    QSet<qint64> ids;
    for (auto it = alertsByRow.keyBegin(); it != alertsByRow.keyEnd(); ++it)
        if (it->first == int(type))
            ids.insert(it->second);
    for (const auto& r : rows)
        if (r.bizType == type)
            ids.remove(r.symbolId);
    // Each ticker frame brings the market data again: with every warned symbol listed it adds nothing.
    if (ids.isEmpty())
        return false;
    bool added = false;
    for (const auto& e : entries) {
        const qint64 id = idOf(e);
        if (ids.remove(id)) {
            rows.append(row(id, e));
            added = true;
        }
    }
    return added;
}

} // namespace

#include "common/base/page_controller_binding.h"

qint64 priceWarningFutureId(const FutureMarketEntryPtr& e) { return e ? e->json.value(QStringLiteral("id")).toInteger(-1) : -1; }

static const bool kPriceWarningListLogicRegistered = PageControllerRegistry::add<PriceWarningListLogic>([] { return new PriceWarningListLogic; });

PriceWarningListLogic::PriceWarningListLogic(QObject* parent) : BaseController(parent)
{
    connect(this, &PriceWarningListLogic::refreshFinished, _refresh, &RefreshController::refreshCompleted);
}

void PriceWarningListLogic::refresh() { AppErrorZone::run(onRefresh()); }

void PriceWarningListLogic::onInit()
{
    BaseController::onInit();
    _spotData = SpotMarketDataSource::get().stream().listen([this](const std::shared_ptr<SpotMarketData>& d) {
        if (d)
            onSpotData(*d);
    });
    _futureData = FutureMarketDataSource::get().stream().listen([this](const std::shared_ptr<FutureMarketData>& d) {
        if (d)
            onFutureData(*d);
    });
    // The headers' fiat values follow the chosen fiat and its rates.
    if (auto* currency = Get::tryFind<CurrencyService>()) {
        const auto again = [this] {
            rebuildRows();
            Q_EMIT marketListChanged();
        };
        connect(currency, &CurrencyService::convertMapChanged, this, again);
        connect(currency, &CurrencyService::currentFiatCurrencyChanged, this, again);
    }
    if (auto* locale = Get::tryFind<LocaleController>())
        connect(locale, &LocaleController::localeChanged, this, &PriceWarningListLogic::rebuildRows);
}

void PriceWarningListLogic::onClose()
{
    _unsubscribePairsTicker();
    _spotData.cancel();
    _futureData.cancel();
    BaseController::onClose();
}

// A row holds the alerts of its own market kind and symbol: spot and futures ids overlap.
bool PriceWarningListLogic::belongs(const PriceWarningModel& alert, const PriceWarningRow& row) const
{
    return alert.bizType == row.bizType && num(alert.symbolId) == row.symbolId;
}

bool PriceWarningListLogic::isShown(const PriceWarningModel& alert) const
{
    return std::any_of(_marketList.begin(), _marketList.end(), [&](const PriceWarningRow& r) { return belongs(alert, r); });
}

void PriceWarningListLogic::indexAlerts()
{
    _alertsByRow.clear();
    for (qsizetype i = 0; i < _warningList.size(); ++i)
        _alertsByRow[RowKey{int(_warningList[i].bizType), num(_warningList[i].symbolId)}].append(i);
    for (auto& group : _alertsByRow)
        std::stable_sort(group.begin(), group.end(), [this](qsizetype a, qsizetype b) {
            return num(_warningList[a].createdTime) > num(_warningList[b].createdTime);
        });
    _sorted = false;
    rebuildRows();
}

QList<PriceWarningModel> PriceWarningListLogic::alertsOf(const PriceWarningRow& row) const
{
    QList<PriceWarningModel> out;
    for (const qsizetype i : _alertsByRow.value(keyOf(row)))
        out.append(_warningList[i]);
    return out;
}

QVariantMap PriceWarningHeader::toMap() const
{
    return {{QStringLiteral("pairText"), pairText},
            {QStringLiteral("price"), price},
            {QStringLiteral("fiat"), fiat},
            {QStringLiteral("change"), change},
            {QStringLiteral("changeColor"), changeColor}};
}

PriceWarningHeader PriceWarningListLogic::headerOf(const PriceWarningRow& r)
{
    // A symbol without a change figure yet is drawn in this fixed grey.
    QString pair, price, quote, change, color = QStringLiteral("#8E8D92");
    if (r.future) {
        pair = r.future->name.toUpper().remove(QLatin1Char('_')) + QLatin1Char(' ')
               + LtRuntime::textByKey(QStringLiteral("futures_perpetual"));
        quote = r.future->json.value(QStringLiteral("quoteCoin")).toString();
        const int scale = int(r.future->json.value(QStringLiteral("pricePrecision")).toInteger(8));
        price = r.future->ticker.c ? DecimalNumberFormatExtension::formatDown(*r.future->ticker.c, scale, true) : QStringLiteral("-");
        if (r.future->ticker.r) {
            change = DecimalNumberFormatExtension::toPercentValue(*r.future->ticker.r);
            // A flat contract is drawn in the futures grey, which differs from the spot one.
            FutureSymbol figures;
            figures.changeRate = r.future->ticker.r->toPlainString();
            color = figures.displayChangePercentColor();
        }
    } else if (r.spot) {
        pair = r.spot->symbol.symbol.split(QLatin1Char('_')).join(QLatin1Char('/')).toUpper();
        quote = r.spot->symbol.quoteCurrency;
        price = r.spot->symbol.closePrice();
        // Before the first ticker frame the list's own 24-hour figures hold the last price.
        if (price == QLatin1String("-") && r.spot->ticker.c) {
            const int scale = r.spot->symbol.pricePrecision ? int(*r.spot->symbol.pricePrecision) : 8;
            price = DecimalNumberFormatExtension::formatDown(*r.spot->ticker.c, scale, true);
        }
        if (r.spot->symbol.changeRate) {
            change = DecimalNumberFormatExtension::toPercentValue(StringDecimalExtension::toDecimalOrZero(*r.spot->symbol.changeRate));
            color = r.spot->symbol.displayChangePercentColor();
        }
    }
    PriceWarningHeader header;
    header.pairText = pair;
    header.fiat = fiatOf(price, quote);
    header.price = std::move(price);
    header.change = change;
    header.changeColor = color;
    return header;
}

QVariantMap PriceWarningListLogic::tileOf(const PriceWarningModel& a)
{
    return QVariantMap{{QStringLiteral("id"), a.id},
                       {QStringLiteral("name"), priceWarningTypeName(a.type)},
                       {QStringLiteral("icon"), priceWarningTypeIcon(a.type)},
                       {QStringLiteral("priceFormat"), a.priceFormat()},
                       {QStringLiteral("repeat"), a.isRepeat != 0},
                       {QStringLiteral("checked"), a.checked.value_or(false)}};
}

QVariantList PriceWarningListLogic::rows() const
{
    QVariantList out;
    out.reserve(_marketList.size());
    for (const auto& r : _marketList) {
        // A ticker frame moves a few of the rows' symbols: the others keep the map built before.
        const void* entry = r.spot ? static_cast<const void*>(r.spot.get()) : r.future.get();
        const quint64 revision = r.spot ? r.spot->tickerRevision : r.future ? r.future->tickerRevision : 0;
        BuiltRow& built = _builtRows[keyOf(r)];
        const bool again = built.generation != _generation || built.row.isEmpty();
        if (again || built.entry != entry || built.tickerRevision != revision) {
            // The tiles read the alerts alone: a ticker that moved rebuilds the header only.
            if (again) {
                built.alerts.clear();
                for (const qsizetype i : _alertsByRow.value(keyOf(r)))
                    built.alerts.append(tileOf(_warningList[i]));
            }
            QVariantMap row = headerOf(r).toMap();
            row.insert(QStringLiteral("isStar"), r.isStar);
            row.insert(QStringLiteral("checked"), r.checked);
            row.insert(QStringLiteral("alerts"), built.alerts);
            built.entry = entry;
            built.tickerRevision = revision;
            built.generation = _generation;
            built.row = std::move(row);
        }
        out.append(built.row);
    }
    return out;
}

QList<qint64> PriceWarningListLogic::checkedIds() const
{
    QList<qint64> ids;
    for (const auto& a : _warningList)
        if (a.checked.value_or(false) && isShown(a))
            ids.append(a.id);
    return ids;
}

void PriceWarningListLogic::setWarningList(QList<PriceWarningModel> list)
{
    _warningList = std::move(list);
    for (auto& a : _warningList)
        a.checked.reset();
    indexAlerts();
    _builtRows.clear();
    const auto before = _marketList.size();
    _marketList.erase(std::remove_if(_marketList.begin(), _marketList.end(),
                                     [&](const PriceWarningRow& r) {
                                         return !_alertsByRow.contains(keyOf(r));
                                     }),
                      _marketList.end());
    Q_EMIT warningListChanged();
    if (before != _marketList.size())
        Q_EMIT marketListChanged();
    updateChecks();
}

void PriceWarningListLogic::onSpotData(const SpotMarketData& data)
{
    if (addWarnedRows(_marketList, _alertsByRow, PriceWarningBizType::spot, data.displaySymbols, spotId,
                  [](qint64 id, const SpotMarketEntryPtr& e) {
                      return PriceWarningRow{PriceWarningBizType::spot, id, e, nullptr, true, false};
                  }))
        _sorted = false;
    _marketListSort();
}

void PriceWarningListLogic::onFutureData(const FutureMarketData& data)
{
    if (addWarnedRows(_marketList, _alertsByRow, PriceWarningBizType::future, data.displaySymbols, priceWarningFutureId,
                  [](qint64 id, const FutureMarketEntryPtr& e) {
                      return PriceWarningRow{PriceWarningBizType::future, id, nullptr, e, true, false};
                  }))
        _sorted = false;
    _marketListSort();
}

void PriceWarningListLogic::_marketListSort()
{
    auto newest = [this](const PriceWarningRow& r) {
        const auto group = _alertsByRow.constFind(keyOf(r));
        return group == _alertsByRow.cend() || group->isEmpty() ? std::numeric_limits<qint64>::min()
                                                                : num(_warningList[group->first()].createdTime);
    };
    // The order follows the alerts alone: a ticker frame that adds no row leaves it as it was.
    if (!_sorted)
        std::stable_sort(_marketList.begin(), _marketList.end(),
                         [&](const PriceWarningRow& a, const PriceWarningRow& b) { return newest(a) > newest(b); });
    _sorted = true;
    Q_EMIT marketListChanged();
    if (!_marketList.isEmpty())
        Q_EMIT refreshFinished();
}

QCoro::Task<> PriceWarningListLogic::onRefresh()
{
    // The page may close while the list is on its way.
    const QPointer<PriceWarningListLogic> self(this);
    std::optional<QList<PriceWarningModel>> list;
    try {
        list = co_await PriceWarningRepository::list();
    } catch (const std::exception& e) {
        qCCritical(lcPriceWarning) << "alert reload failed:" << e.what();
    }
    if (!self)
        co_return;
    if (!list) {
        Q_EMIT refreshFinished();
        co_return;
    }
    setWarningList(std::move(*list));
    _subscribePairsTicker();
    if (_warningList.isEmpty())
        Q_EMIT refreshFinished();
    // The rows of new symbols come with the next market data; the current data adds them now.
    if (const auto spot = SpotMarketDataSource::instance().current())
        onSpotData(*spot);
    if (const auto future = FutureMarketDataSource::instance().current())
        onFutureData(*future);
}

void PriceWarningListLogic::updateChecks()
{
    const bool any = std::any_of(_warningList.begin(), _warningList.end(),
                                 [](const PriceWarningModel& a) { return a.checked.value_or(false); });
    // Select All covers what the rows show: alerts without a row are neither marked nor counted.
    bool all = false;
    if (!_marketList.isEmpty()) {
        all = std::all_of(_marketList.begin(), _marketList.end(), [](const PriceWarningRow& r) { return r.checked; });
        for (const auto& a : _warningList)
            if (isShown(a) && !a.checked.value_or(false))
                all = false;
    }
    if (any != _anyChecked || all != _allChecked) {
        _anyChecked = any;
        _allChecked = all;
        Q_EMIT checksChanged();
    }
}

void PriceWarningListLogic::onManage()
{
    _isManaging = !_isManaging;
    for (auto& r : _marketList)
        r.checked = false;
    for (auto& a : _warningList)
        a.checked = false;
    Q_EMIT isManagingChanged();
    rebuildRows();
    Q_EMIT marketListChanged();
    updateChecks();
}

void PriceWarningListLogic::selectedAll()
{
    const bool mark = !_allChecked;
    for (auto& r : _marketList)
        r.checked = mark;
    for (auto& a : _warningList)
        a.checked = mark && isShown(a);
    rebuildRows();
    Q_EMIT marketListChanged();
    updateChecks();
}

void PriceWarningListLogic::onTapSymbol(int index)
{
    if (index < 0 || index >= _marketList.size())
        return;
    PriceWarningRow& row = _marketList[index];
    if (!_isManaging) {
        row.isStar = !row.isStar;
        rebuildRows();
        Q_EMIT marketListChanged();
        return;
    }
    row.checked = !row.checked;
    for (auto& a : _warningList)
        if (belongs(a, row))
            a.checked = row.checked;
    rebuildRows();
    Q_EMIT marketListChanged();
    updateChecks();
}

void PriceWarningListLogic::onTapItem(qint64 alertId)
{
    if (!_isManaging)
        return;
    const PriceWarningModel* tapped = nullptr;
    for (auto& a : _warningList) {
        if (a.id == alertId) {
            a.checked = !a.checked.value_or(false);
            tapped = &a;
        }
    }
    if (!tapped)
        return;
    for (auto& r : _marketList) {
        if (!belongs(*tapped, r))
            continue;
        r.checked = std::all_of(_warningList.begin(), _warningList.end(), [&](const PriceWarningModel& a) {
            return !belongs(a, r) || a.checked.value_or(false);
        });
    }
    rebuildRows();
    Q_EMIT marketListChanged();
    updateChecks();
}

void PriceWarningListLogic::deleteChecked()
{
    if (checkedIds().isEmpty())
        return;
    AppErrorZone::run(deleteItems(std::nullopt, true));
}

void PriceWarningListLogic::deleteOne(qint64 alertId)
{
    const std::optional<QList<qint64>> ids = QList<qint64>{alertId};
    AppErrorZone::run(deleteItems(ids, false));
}

QCoro::Task<> PriceWarningListLogic::deleteItems(std::optional<QList<qint64>> ids, bool fromManager)
{
    const QPointer<PriceWarningListLogic> self(this);
    try {
        const QList<qint64> chosen = ids ? *ids : checkedIds();
        if (chosen.isEmpty())
            co_return;
        const auto hold = _delete.tryHold();
        if (!hold)
            co_return;
        co_await PriceWarningRepository::delete_(chosen);
        if (!self)
            co_return;
        co_await onRefresh();
        if (!self)
            co_return;
        if (_warningList.isEmpty() && fromManager && _isManaging)
            onManage();
    } catch (const std::exception& e) {
        qCCritical(lcPriceWarning) << "alert deletion failed:" << e.what();
    }
}

void PriceWarningListLogic::onWidgetCreateOrVisible()
{
    // With the list on screen the reload shows the pull header; without it, it runs quietly.
    if (!_refresh->requestRefresh())
        refresh();
}

void PriceWarningListLogic::onWidgetInvisible() { _unsubscribePairsTicker(); }

void PriceWarningListLogic::_subscribePairsTicker()
{
    _unsubscribePairsTicker();
    SpotPublicWs::instance().subscribeTickers(
        [](const QList<SpotSymbolTicker>& tickers) { SpotMarketDataSource::instance().updateMarketList(tickers); },
        [this](const WsChannelSubscriptionPtr& s) { _spotListener = s; });
    FuturePublicWs::instance().subscribeTickers(
        [](const QList<FutureSymbolTicker>& tickers) { FutureMarketDataSource::instance().updateMarketList(tickers); },
        [this](const WsChannelSubscriptionPtr& s) { _futureListener = s; });
}

void dropPriceWarningTickers(WsChannelSubscriptionPtr& spot, WsChannelSubscriptionPtr& future)
{
    if (spot)
        SpotPublicWs::instance().unsubscribe(spot);
    if (future)
        FuturePublicWs::instance().unsubscribe(future);
    spot.reset();
    future.reset();
}

void PriceWarningListLogic::_unsubscribePairsTicker()
{
    dropPriceWarningTickers(_spotListener, _futureListener);
}
