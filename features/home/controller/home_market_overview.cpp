/*
 * Builds the hot coin rows and the two market indicators, taking stored copies first and server
 * answers later. The hot top list is kept apart from the rows: each rebuild joins it with the
 * current spot market and the token logos, so it can arrive before the market does. Server answers
 * are written to the cache and then shown, while a missing answer leaves what is there. The
 * loaders are coroutines that may outlive the object, so they check it after a wait before
 * touching members.
 */
#include "features/home/controller/home_market_overview.h"

#include "common/log/logger.h"
#include "common/models/token_model.h"
#include "common/service/currency_service.h"
#include "common/service/market_data/market_repositories.h"
#include "common/service/user_session.h"
#include "features/asset/repository/asset_repository.h"
#include "features/home/cache/home_cache.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/market/models/market_list_row.h"
#include "platform/core/property_update.h"
#include "platform/decimal/decimal.h"
#include "platform/get/get.h"

#include <QPointer>

namespace {

void logMarketFailure(const char* what, const std::exception& e)
{
    logger.w(QStringLiteral("home: %1 failed: %2").arg(QString::fromLatin1(what), QString::fromUtf8(e.what())));
}

} // namespace

HomeMarketOverview::HomeMarketOverview(QObject* parent) : QObject(parent) {}

// Fills the fields without emitting any signal, so a binding that has already read them is not
// told. If reading the second value throws, the dominance list has already been replaced.
void HomeMarketOverview::loadCachedIndicators()
{
    _btcDominanceList = HomeCache::getMarketBtcDominance();
    _fearGreedIndex = HomeCache::getMarketFearGreedIndex();
}

// Sets only the list; rows appear at the next rebuildHotCoins that finds market data.
void HomeMarketOverview::loadCachedHotSymbols()
{
    _hotTopSymbols = HomeCache::getMarketTopSymbols();
}

QCoro::Task<> HomeMarketOverview::loadHotCoins()
{
    // Turns null when the object is destroyed, which can happen while the coroutine is suspended.
    QPointer<HomeMarketOverview> self(this);
    // The stored copy is optional: a failure to read it is logged and the server is still asked.
    try {
        const QList<TopSymbolModel> cached = HomeCache::getMarketTopSymbols();
        if (!cached.isEmpty())
            showHotCoinList(cached, UserSession::signedIn());
    } catch (const std::exception& e) {
        logMarketFailure("reading the stored hot coins", e);
    }
    const auto answer = co_await SpotMarketRepository::getMarketTopSymbols(MarketTopType::HOT);
    if (!self)
        co_return;
    if (!answer || answer->isEmpty())
        co_return;
    HomeCache::saveMarketTopSymbols(*answer);
    // The sign-in state is read again here because it may have changed during the wait.
    showHotCoinList(*answer, UserSession::signedIn());
}

void HomeMarketOverview::showHotCoinList(const QList<TopSymbolModel>& list, bool signedIn)
{
    _hotTopSymbols = list;
    rebuildHotCoins(signedIn);
}

QVariantMap HomeMarketOverview::hotCoinChange(const std::optional<QString>& rate)
{
    const ChangeTone tone = change_display::tone(rate);
    return {{"changeText", change_display::percent(rate)},
            {"sign", tone == ChangeTone::positive ? 1 : tone == ChangeTone::negative ? -1 : 0}};
}

void HomeMarketOverview::rebuildHotCoins(bool signedIn)
{
    // Without market data the present rows stay, even for a signed-in user; clearHotCoins is what
    // empties them unconditionally.
    const auto market = SpotMarketDataSource::instance().current();
    if (!market || market->allSymbols.isEmpty())
        return;
    const QList<SpotMarketEntryPtr> picked = signedIn ? QList<SpotMarketEntryPtr>() : pickHotCoins(_hotTopSymbols, *market);
    QList<TokenModel> tokens;
    if (CurrencyService* currency = Get::tryFind<CurrencyService>())
        tokens = currency->tokenList();
    QStringList symbols;
    QVariantList rows;
    for (const SpotMarketEntryPtr& e : picked) {
        QString logo;
        // The first token whose currency matches the base, ignoring case, gives the logo; with no
        // match or no currency service it stays empty.
        for (const TokenModel& t : tokens)
            if (t.currency.value_or(QString()).toLower() == e->symbol.baseCurrency.toLower()) {
                logo = t.logo.value_or(QString());
                break;
            }
        symbols.append(e->name);
        // The close as the market list shows it: cut to the pair's precision and grouped.
        const MarketListRow row = MarketListRow::fromSpot(*e);
        QVariantMap item{{"symbol", e->name},
                         {"base", e->symbol.baseCurrency.toUpper()},
                         {"quote", e->symbol.quoteCurrency.toUpper()},
                         {"logo", logo},
                         {"price", row.closePrice()}};
        item.insert(hotCoinChange(e->ticker.cr ? std::optional<QString>(e->ticker.cr->toString()) : std::nullopt));
        rows.append(item);
    }
    // Market updates that change no displayed figure end here, sparing QML a reset of the list.
    // Returning before the symbols are stored is harmless, since every row carries its symbol and
    // equal rows mean equal symbols.
    if (rows == _hotCoinRows)
        return;
    _hotCoinSymbols = symbols;
    _hotCoinRows = rows;
    Q_EMIT hotCoinListChanged();
}

// The hot top list is kept, so a later rebuild for a visitor brings the rows back without a new
// request.
void HomeMarketOverview::clearHotCoins()
{
    _hotCoinSymbols.clear();
    _hotCoinRows.clear();
    Q_EMIT hotCoinListChanged();
}

QCoro::Task<> HomeMarketOverview::loadIndicators()
{
    QPointer<HomeMarketOverview> self(this);
    // Each indicator has its own try block, so a failure of the first does not keep the second
    // from loading.
    try {
        if (auto index = co_await AssetRepository::instance().getMarketFearGreedIndex()) {
            if (!self)
                co_return;
            HomeCache::saveMarketFearGreedIndex(*index);
            setFearGreedIndex(*index);
        }
    } catch (const std::exception& e) {
        logMarketFailure("loading the fear and greed index", e);
    }
    try {
        if (auto list = co_await AssetRepository::instance().getMarketBtcDominance()) {
            if (!self)
                co_return;
            HomeCache::saveMarketBtcDominance(*list);
            setBtcDominanceList(*list);
        }
    } catch (const std::exception& e) {
        logMarketFailure("loading the dominance", e);
    }
}

void HomeMarketOverview::clearIndicators()
{
    setFearGreedIndex(std::nullopt);
    setBtcDominanceList({});
}

void HomeMarketOverview::setFearGreedIndex(std::optional<MarketFearGreedIndex> index)
{
    // The old derived values are taken before the replacement so that only properties that really
    // differ are announced. Going from no index to one with value "0" announces its presence but
    // not the value, which reads 0 both times.
    const bool had = hasFearGreedIndex();
    const int value = fearGreedValue();
    const QString classification = fearGreedClassification();
    _fearGreedIndex = std::move(index);
    if (had != hasFearGreedIndex())
        Q_EMIT hasFearGreedIndexChanged();
    if (value != fearGreedValue())
        Q_EMIT fearGreedValueChanged();
    if (classification != fearGreedClassification())
        Q_EMIT fearGreedClassificationChanged();
}

void HomeMarketOverview::setBtcDominanceList(QList<MarketBtcDominanceItem> list)
{
    _btcDominanceList = std::move(list);
    Q_EMIT btcDominanceListChanged();
}

void HomeMarketOverview::openHotCoin(const QString& symbol) const
{
    goKlinePage(KlineMarketType::spot, symbol.isEmpty() ? QStringLiteral("btc_usdt") : symbol);
}

QList<SpotMarketEntryPtr> HomeMarketOverview::pickHotCoins(const QList<TopSymbolModel>& tops, const SpotMarketData& market,
                                                           bool displayedOnly)
{
    const SpotMarketEntryList& symbols = displayedOnly ? market.displaySymbols : market.allSymbols;
    QList<SpotMarketEntryPtr> found;
    for (const TopSymbolModel& t : tops) {
        if (!t.symbol)
            continue;
        if (SpotMarketEntryPtr e = symbols.find(*t.symbol))
            found.append(e);
    }
    // Bases rank by their first appearance under any quote, and the USDT pair is then looked up
    // for each. For example btc_usdc, eth_usdt, btc_usdt gives the bases btc, eth and the result
    // btc_usdt, eth_usdt.
    QStringList bases;
    for (const SpotMarketEntryPtr& e : found)
        if (!bases.contains(e->symbol.baseCurrency.toLower()))
            bases.append(e->symbol.baseCurrency.toLower());
    QList<SpotMarketEntryPtr> out;
    for (const QString& base : bases)
        for (const SpotMarketEntryPtr& e : found)
            if (e->symbol.baseCurrency.toLower() == base && e->symbol.quoteCurrency.toLower() == QLatin1String("usdt")) {
                out.append(e);
                break;
            }
    return out;
}

// Gives 0 for a missing index, a missing value and text that is not a whole number, such as
// "45.5"; hasFearGreedIndex tells the missing index apart.
int HomeMarketOverview::fearGreedValue() const
{
    if (!_fearGreedIndex || !_fearGreedIndex->value)
        return 0;
    bool ok = false;
    const int v = _fearGreedIndex->value->trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString HomeMarketOverview::fearGreedClassification() const
{
    return _fearGreedIndex ? _fearGreedIndex->valueClassification.value_or(QString()) : QString();
}

QVariantList HomeMarketOverview::btcDominanceVariant() const
{
    QVariantList out;
    for (const MarketBtcDominanceItem& d : _btcDominanceList) {
        // A missing percentage counts as "0", giving the text "0.00%" and a share of 0.
        const QString percent = d.totalMarketCapPercent.value_or(QStringLiteral("0"));
        out.append(QVariantMap{{"symbolName", d.symbolName.value_or(QString())},
                               {"percentText", dominancePercentText(percent) + QLatin1Char('%')},
                               {"share", dominanceShare(percent)},
                               {"color", d.getColor()}});
    }
    return out;
}
int HomeMarketOverview::dominanceShare(const QString& percent)
{
    const auto p = Decimal::parse(percent.trimmed());
    if (!p || p->isNegative())
        return 0;
    // Times ten is p / 100 × 1000 in one step: "52.37" gives 523.7, cut to 523. Cutting down keeps
    // the shares from adding up to more than 1000 when the percentages total at most 100. A single
    // value above 100 is not capped.
    const Decimal share = (*p * Decimal::fromString("10")).setScale(0, Decimal::Rounding::Down);
    bool ok = false;
    const int n = share.toPlainString().toInt(&ok);
    return ok ? n : 0;
}

QString HomeMarketOverview::dominancePercentText(const QString& percent)
{
    if (percent == QLatin1String("--"))
        return percent;
    const auto p = Decimal::parse(percent.trimmed());
    // Zero leaves here because it would otherwise count as tiny below and be shown with eight
    // decimals.
    if (!p || p->isZero())
        return QStringLiteral("0.00");
    // The size is compared without its sign, so -0.005 gets eight decimals just like 0.005.
    const bool tiny = (p->isNegative() ? -*p : *p) < Decimal::fromString("0.01");
    const QString plain = p->setScale(tiny ? 8 : 2, Decimal::Rounding::Down).toPlainString();
    // Thousands separators in the whole part.
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? plain : plain.left(dot);
    const QString fraction = dot < 0 ? QString() : plain.mid(dot);
    // The sign is taken off before grouping, otherwise "-123" would become "-,123".
    const bool negative = whole.startsWith(QLatin1Char('-'));
    if (negative)
        whole.remove(0, 1);
    // Working from the right keeps the remaining positions valid after each insertion: "1234567"
    // becomes "1234,567", then "1,234,567".
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + whole + fraction;
}
