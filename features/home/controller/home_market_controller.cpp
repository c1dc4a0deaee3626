/*
 * Builds the rows of the home page's market card from the live spot and futures data, the server's
 * hot and new lists, the user's favourites and the chosen sort order. Input changes, tab changes
 * and loaded lists go through schedule(), which marks the rows dirty and starts one frame timer;
 * recompute() then fills the model and updates the mini-charts' closing prices. Nothing is
 * computed while the card is hidden, and showing it recomputes at once. The opening tab is decided
 * again at sign-in changes until the user picks one. Coroutines hold a QPointer to the controller
 * and test it after a co_await, since the page may close meanwhile.
 */
#include "features/home/controller/home_market_controller.h"

#include "common/base/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/service/market_data/market_repositories.h"
#include "features/home/cache/home_cache.h"
#include "features/home/controller/home_controller.h"
#include "features/home/utils/home_page_open.h"
#include "common/service/currency_service.h"
#include "features/trade/market/controller/market_controller.h"
#include "features/trade/market/controller/market_symbol_list_controller.h"
#include "features/trade/market/controller/star_symbol_controller.h"
#include "features/trade/market/pages/market_page_state.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "common/service/analytics_service.h"
#include "common/service/user_service.h"
#include "common/service/url_router_service.h"
#include "common/service/user_session.h"
#include "features/ai/repository/ai_repository.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/injection_points.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <QJSEngine>
#include <QPointer>
#include <algorithm>
#include <functional>

// Runs during static initialisation; the bool exists to give that call a place to run, and the
// factory is called later by the registry.
static const bool kHomeMarketControllerRegistered =
    PageControllerRegistry::add<HomeMarketController>([] { return new HomeMarketController; });

namespace {

Decimal figure(const std::optional<Decimal>& d)
{
    return d.value_or(Decimal());
}

// Top symbols as rows: the displayable symbol of each name, in server order, each with its coin's
// logo (and, for the new list, its listing time). Every pair of a base is kept here: the one row per
// base is picked after the sort (onePerBase).
QList<MarketListRow> topRows(const QList<TopSymbolModel>& tops, const SpotMarketData& spot, const QStringList& stars,
                             bool withListingTime)
{
    // A name missing from the displayable symbols is left out, so the result can be shorter than
    // the server's list. Without a currency service the rows still come, with no logo set here.
    QList<MarketListRow> out;
    const CurrencyService* currency = Get::tryFind<CurrencyService>();
    for (const TopSymbolModel& t : tops) {
        if (!t.symbol)
            continue;
        const SpotMarketEntryPtr e = spot.displaySymbols.find(*t.symbol);
        if (!e)
            continue;
        const QString base = e->symbol.baseCurrency.toLower();
        MarketListRow row = MarketListRow::fromSpot(*e);
        row.isStar = stars.contains(e->name);
        if (currency)
            for (const TokenModel& token : currency->tokenList())
                if (token.currency && token.currency->compare(base, Qt::CaseInsensitive) == 0) {
                    // The first token matching the base wins, and a token without a logo gives an
                    // empty url.
                    row.iconUrl = token.logo.value_or(QString());
                    break;
                }
        if (withListingTime)
            row.listingTime = t.startTime;
        out.append(row);
    }
    return out;
}

// One row per base, bases in the order they first appear: the first row of the base quoted in USDT;
// a base without one is dropped.
QList<MarketListRow> onePerBase(const QList<MarketListRow>& rows)
{
    // Two passes: the first fixes the order of the bases, the second picks the row of each. A base
    // keeps the place of its first row even when that row is not the USDT one: with eth_btc,
    // sol_usdt, eth_usdt the bases are eth, sol and the result is eth_usdt, sol_usdt.
    QStringList bases;
    for (const MarketListRow& r : rows)
        if (!bases.contains(r.base.toLower()))
            bases.append(r.base.toLower());
    QList<MarketListRow> out;
    for (const QString& base : bases)
        for (const MarketListRow& r : rows)
            if (r.base.toLower() == base && r.quote.toLower() == QLatin1String("usdt")) {
                out.append(r);
                break;
            }
    return out;
}

// A list's order by the header's sort type, through the market lists' one sort; `none` keeps the
// given order. Missing figures count as 0.
template <class Entry, class Change>
void sortEntries(QList<Entry>& list, MarketSymbolSortType type, Change change)
{
    // The caller's change getter serves every key other than volume and price, because spot and
    // futures tickers keep their change in different fields (cr and r).
    market_sort::sortBy(
        type, list.begin(), list.end(), [](const Entry& e) { return e->name; },
        [&](const Entry& e, market_sort::Key key) {
            switch (key) {
            case market_sort::Key::volume: return figure(e->ticker.v);
            case market_sort::Key::price: return figure(e->ticker.c);
            default: return change(e);
            }
        });
}

const auto spotChange = [](const SpotMarketEntryPtr& e) { return figure(e->ticker.cr); };

// The shown names, each with only the figure the rank order reads, in the source's order. This runs
// at every ticker frame over every shown symbol, so it copies no configuration (filters, order types).
SpotMarketSymbolList rankKeys(const SpotMarketEntryList& entries, MarketSymbolSortType order)
{
    // A missing figure stays absent here rather than becoming 0, so the sort itself decides where
    // such a symbol goes.
    const auto text = [](const std::optional<Decimal>& d) { return d ? std::optional<QString>(d->toString()) : std::nullopt; };
    const market_sort::Key key = market_sort::keyOf(order);
    QList<SpotSymbol> out;
    out.reserve(entries.size());
    for (const SpotMarketEntryPtr& e : entries) {
        SpotSymbol s;
        s.symbol = e->name;
        switch (key) {
        case market_sort::Key::volume: s.volume = text(e->ticker.v); break;
        case market_sort::Key::change: s.changeRate = text(e->ticker.cr); break;
        case market_sort::Key::price:
            s.close = text(e->ticker.c);
            s.pricePrecision = e->symbol.pricePrecision;
            break;
        default: break;
        }
        out.append(std::move(s));
    }
    return SpotMarketSymbolList(std::move(out));
}
const auto futureChange = [](const FutureMarketEntryPtr& e) { return figure(e->ticker.r); };

/// Whether one of the user's favourites (from request) is among the symbols source shows, once its
/// data is there; nothing when the run went stale on the way.
template <class Source, class Shown>
QCoro::Task<std::optional<bool>> starShown(QCoro::Task<std::optional<QStringList>> request, QString market,
                                          std::function<bool()> stale, Shown shown)
{
    // Three outcomes: true or false is an answer, nullopt means the run was overtaken and the
    // caller must stop. A failed request leaves stars unset and so ends as false, which lets the
    // caller go on to its next choice instead of ending without a tab.
    std::optional<QStringList> stars;
    try {
        stars = co_await std::move(request);
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("home market: ") + market + QStringLiteral(" favourites failed: ") + QString::fromUtf8(e.what()));
    }
    // Tested after both waits, before anything is done with the answer, because a newer run or a
    // closed page can come in during either one.
    if (stale())
        co_return std::nullopt;
    if (!stars || stars->isEmpty())
        co_return false;
    Source& source = Source::instance();
    // The refresh is started but not awaited; the wait is on firstNotEmpty below, which is also
    // served when the data arrives by another route.
    if (source.isEmpty())
        AppErrorZone::run(source.refresh());
    const auto data = co_await source.firstNotEmpty();
    if (stale())
        co_return std::nullopt;
    co_return data && std::any_of(stars->cbegin(), stars->cend(), [&](const QString& name) { return shown(*data, name); });
}

} // namespace

HomeMarketController::HomeMarketController(QObject* parent)
    : BaseController(parent), _tickers(this, [this] { Q_EMIT followingChanged(); })
{
}

HomeMarketController::~HomeMarketController()
{
    // onClose closes the tickers too; this covers a controller destroyed without it, before the
    // members that the callback's `this` refers to are gone.
    _tickers.close();
}

HomeMarketController* HomeMarketController::to()
{
    return Get::tryFind<HomeMarketController>();
}

void HomeMarketController::onInit()
{
    BaseController::onInit();
    registerMarketServices();
    // The market tab's lists keep the mini-charts' prices current too.
    MarketSymbolListController::setListResultConsumer([](const QList<MarketListRow>& rows) {
        // The consumer captures nothing and looks the controller up at each call, so it may stay
        // registered after this controller is gone; the rows are then dropped.
        if (HomeMarketController* home = HomeMarketController::to())
            HomeMarketControllerKLine::refreshLineData(*home, rows);
    });
    // The hot list until the user's favourites say otherwise.
    _marketTabIndex = 1;
    try {
        // The stored lists are in place before the loads below start, so a slow or failed load
        // still leaves something to show. If the second read throws, the hot list already assigned
        // is kept.
        _hotTopSymbols = HomeCache::getHotMarketTopSymbols();
        _newestTopSymbols = HomeCache::getNewMarketTopSymbols();
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("home market: stored top lists unreadable: ") + QString::fromUtf8(e.what()));
    }
    AppErrorZone::run(_loadHotSymbolList());
    AppErrorZone::run(_loadNewestSymbolList());
    // The seven list headers find their sort controllers by tag; each order re-runs its list.
    for (const QString& tag : {spotStarSortTag, futureStarSortTag, hotSortTag, upSortTag, downSortTag, newestSortTag, volumeSortTag})
        if (MarketSymbolHeaderSortController* sort = MarketSymbolHeaderSortController::findOrPut(tag))
            connect(sort, &MarketSymbolHeaderSortController::sortTypeChanged, this, &HomeMarketController::schedule);
    if (auto* star = Get::tryFind<StarSymbolController>()) {
        connect(star, &StarSymbolController::recommendSpotListChanged, this, &HomeMarketController::recommendListChanged);
        connect(star, &StarSymbolController::recommendFutureListChanged, this, &HomeMarketController::recommendListChanged);
    }
    // The subscription captures `this`, so it is held in a member and cancelled in onClose.
    _messages = eventBus().on<MessageEvent>([this](const MessageEvent& e) { onMessageEvent(e.msg_type); });
    InjectionPoints::report(QStringLiteral("HomeMarketController::onMessageEvent"), true);
    if (UserService* user = Get::tryFind<UserService>())
        _logins = user->isLoginStream().distinct().listen([this](bool) {
            // Each sign-in state decides the opening tab again, until the user picks one.
            _tabPicked = false;
            AppErrorZone::run(_setDefaultPage());
        });
    AppErrorZone::run(getAiProductListNew());
    AppErrorZone::run(getOrderSummary());
}

// Picks the opening tab in a fixed order: spot favourites, then futures favourites, then the hot
// list. Futures are asked for only when no spot favourite is shown, so a user with both opens on
// spot.
QCoro::Task<> HomeMarketController::_setDefaultPage()
{
    QPointer<HomeMarketController> self(this);
    // Numbers the runs so that the latest wins. If sign-in starts run 1 and sign-out starts run 2,
    // run 1 finds 1 != 2 when its favourites arrive and ends without touching the tabs.
    const int run = ++_defaultPageRun;
    // self is tested first, so the counter is not read through a deleted controller. The
    // references point into this coroutine's frame, which stays alive while it awaits starShown.
    const auto stale = [&] { return !self || run != _defaultPageRun; };
    if (!UserSession::signedIn()) {
        _aiOrders.setItems({});
        applyDefaultStarTab(-1);
        co_return;
    }
    // The server's favourites that are still shown: spot first, then futures.
    const std::optional<bool> spot = co_await starShown<SpotMarketDataSource>(
        SpotMarketRepository::getSpotStarSymbols(), QStringLiteral("spot"), stale,
        [](const SpotMarketData& d, const QString& name) { return bool(d.displaySymbols.find(name)); });
    // An empty optional means a stale run, not "no favourites"; going on here would let an old run
    // override a newer one.
    if (!spot)
        co_return;
    if (*spot) {
        applyDefaultStarTab(0);
        co_return;
    }
    const std::optional<bool> futures = co_await starShown<FutureMarketDataSource>(
        FutureMarketRepository::getFutureStarSymbols(), QStringLiteral("futures"), stale,
        [](const FutureMarketData& d, const QString& name) {
            return std::any_of(d.displaySymbols.cbegin(), d.displaySymbols.cend(), [&](const FutureMarketEntryPtr& e) {
                return e && e->name.compare(name, Qt::CaseInsensitive) == 0;
            });
        });
    if (!futures)
        co_return;
    if (*futures) {
        applyDefaultStarTab(1);
        co_return;
    }
    applyDefaultStarTab(-1);
    AppErrorZone::run(getOrderSummary());
}

// The tab is 0 for spot favourites, 1 for futures favourites and -1 for none. With 1, the market
// tab becomes 0 and the favourites sub-tab 1; with -1, the market tab becomes 1 (hot) and the
// sub-tab keeps its value.
void HomeMarketController::applyDefaultStarTab(int tab)
{
    updateProperty(this, _defaultStarTab, tab, &HomeMarketController::defaultStarTabChanged);
    // A tab the user picked meanwhile stays.
    if (_tabPicked)
        return;
    _applyTab(_marketTabIndex, tab < 0 ? 1 : 0, &HomeMarketController::marketTabIndexChanged);
    if (tab >= 0)
        _applyTab(_starTabIndex, tab, &HomeMarketController::starTabIndexChanged);
}

// The field is written before the signal, so handlers read the new value, and an unchanged value
// neither signals nor schedules. _tabPicked is left to the callers: the public setters set it, the
// default choice must not, or the next default would be taken for the user's pick.
void HomeMarketController::_applyTab(int& field, int value, void (HomeMarketController::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(this->*changed)();
    schedule();
}

void HomeMarketController::onMessageEvent(int code)
{
    // 227 and 229 reload the orders, 228 the products; other codes are ignored. selectStarTab
    // fires 229 itself.
    if (code == 227 || code == 229)
        AppErrorZone::run(getOrderSummary());
    else if (code == 228)
        AppErrorZone::run(getAiProductListNew());
}

// A failure and a missing answer differ: an exception becomes an empty list, which clears the
// orders shown, while an empty optional leaves them as they are.
QCoro::Task<> HomeMarketController::getOrderSummary()
{
    QPointer<HomeMarketController> self(this);
    std::optional<QList<AIOrderSummaryModel>> orders;
    try {
        orders = co_await AiRepository::signedInOrderSummary();
    } catch (const std::exception& e) {
        logger.w(QStringLiteral("home market: the AI account failed: ") + QString::fromUtf8(e.what()));
        orders = QList<AIOrderSummaryModel>{};
    }
    if (self && orders)
        _aiOrders.setItems(*orders);
}

QCoro::Task<> HomeMarketController::getAiProductListNew()
{
    QPointer<HomeMarketController> self(this);
    // Not caught here, so a failure goes to the error zone that runs the task, and the products
    // held stay as they are.
    const auto products = co_await AiRepository::getAiProductListItems(false);
    if (!self || !products)
        co_return;
    _aiProducts.setItems(*products);
}

void HomeMarketController::setKlineList(QList<MarketKlineModel> list)
{
    updateProperty(this, _klineList, std::move(list), &HomeMarketController::klineListChanged);
}

void HomeMarketController::openAiOrder(int row)
{
    // The row comes from the view and the list can be replaced between drawing and tapping, so an
    // index out of range is ignored.
    if (row < 0 || row >= _aiOrders.items().size())
        return;
    const AIOrderSummaryModel* order = &_aiOrders.items().at(row);
    // Must come before the open below, since the mark applies to the next route.
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("market_vevoz_star_card"),
                                                          QStringLiteral("vevoz_order_detail_view"));
    // A missing order id is passed as an invalid QVariant, a missing product id as an empty
    // string.
    const QVariantMap args{{QStringLiteral("orderId"), order->orderId ? QVariant(*order->orderId) : QVariant()},
                           {QStringLiteral("productId"), order->productId ? QString::number(*order->productId) : QString()}};
    home_pages::open(QStringLiteral("/ravu/ai/commissionDetails"), args, QStringLiteral("home market: the order did not open: "));
}

void HomeMarketController::pushVevozCreateOrder(int row)
{
    if (row >= 0 && row < _aiProducts.items().size())
        AppErrorZone::run(HomeMarketControllerKLine::pushVevozCreateOrder(_aiProducts.items().at(row)));
}

// The sub-tab counts only on the favourites page: (0, 1) gives the futures tag, (4, 1) still the
// new list's. The AI-bot sub-tab (2) has no order of its own and falls to the spot tag.
QString HomeMarketController::sortTagFor(int marketTab, int starTab)
{
    switch (marketTab) {
    case 1: return hotSortTag;
    case 2: return upSortTag;
    case 3: return downSortTag;
    case 4: return newestSortTag;
    case 5: return volumeSortTag;
    default: return starTab == 1 ? futureStarSortTag : spotStarSortTag;
    }
}

MarketSymbolHeaderSortController* HomeMarketController::sortController(const QString& tag) const
{
    return Get::tryFind<MarketSymbolHeaderSortController>(tag);
}

void HomeMarketControllerKLine::refreshLineData(HomeMarketController& controller, const QList<MarketListRow>& rows)
{
    // Works on a copy and sets it once at the end, so listeners get one change for the whole
    // batch. Known symbols get the new closing price and keep their other data, and unknown ones
    // are appended with no line data. Nothing is removed, so symbols from earlier tabs stay: a
    // list of A and B given rows B and C ends as A, B, C.
    QList<MarketKlineModel> list = controller.klineList();
    for (const MarketListRow& row : rows) {
        const QString close = row.closePrice();
        auto it = std::find_if(list.begin(), list.end(), [&](const MarketKlineModel& m) {
            return m.symbol == row.symbol && m.id == row.symbol;
        });
        if (it == list.end())
            list.append(MarketKlineModel{close, row.symbol, row.symbol, {}});
        else
            it->closePrice = close;
    }
    controller.setKlineList(std::move(list));
}

QCoro::Task<> HomeMarketControllerKLine::pushVevozCreateOrder(ProductListItems product)
{
    co_await vevoz::pushVevozCreateOrder(std::move(product), QStringLiteral("home_market_ai_entry"));
}

QCoro::Task<> HomeMarketControllerKLine::openAiAccount()
{
    co_await vevoz::openAiAccount();
}

void HomeMarketController::onClose()
{
    // The sources that could call schedule() are stopped before the frame timer, so none of them
    // can start it again after the cancel.
    _messages.cancel();
    _logins.cancel();
    _tickers.close();
    _inputs.stop();
    _frameTimer.cancel();
    BaseController::onClose();
}

// Indexes are 0 favourites, 1 hot, 2 gainers, 3 losers, 4 new, 5 volume; others are ignored.
void HomeMarketController::setMarketTabIndex(int index)
{
    if (index < 0 || index > 5)
        return;
    // Set even when the index is the current one, so choosing the tab already open also keeps a
    // later default from moving it.
    _tabPicked = true;
    _applyTab(_marketTabIndex, index, &HomeMarketController::marketTabIndexChanged);
}

void HomeMarketController::setStarTabIndex(int index)
{
    if (index < 0 || index > 2)
        return;
    _tabPicked = true;
    _applyTab(_starTabIndex, index, &HomeMarketController::starTabIndexChanged);
}

// The event for sub-tab 2 is fired before the same-index test, so tapping the AI-bot tab again
// still reloads the orders through onMessageEvent.
void HomeMarketController::selectStarTab(int index)
{
    if (index < 0 || index > 2)
        return;
    if (index == 2)
        eventBus().fire(MessageEvent{229, QVariant()});
    if (index == _starTabIndex)
        return;
    setStarTabIndex(index);
    AppErrorZone::run(getOrderSummary());
}

void HomeMarketController::setVisible(bool visible)
{
    if (visible == _visible)
        return;
    _visible = visible;
    _tickers.setShown(visible);
    if (visible) {
        connectInputs();
        // While hidden the inputs were not listened to, so _dirty cannot be relied on; it is
        // forced here, or recompute() would return early and leave old rows. The inputs are
        // connected first, so no change falls between the two steps.
        _dirty = true;
        recompute();
    } else {
        _inputs.stop();
        _frameTimer.cancel();
    }
    Q_EMIT visibleChanged();
}

void HomeMarketController::connectInputs()
{
    _inputs.listen(this, [this] { schedule(); });
}

void HomeMarketController::schedule()
{
    // Set before the early return, so a change made while hidden or while a frame is pending is
    // not lost. The first call starts the timer and later ones within kFrameMs join it: ten ticks
    // in one frame give one recompute.
    _dirty = true;
    // Hidden: nothing to draw; the rows are computed again when the card shows.
    if (!_visible || _frameTimer.isActive())
        return;
    _frameTimer = Timer::singleShot(kFrameMs, [this] { recompute(); }, this);
}

// Works from its arguments rather than from the controller's fields; apart from those it reads the
// currency service, through topRows.
QList<MarketListRow> HomeMarketController::rowsFor(int marketTab, int starTab, const SpotMarketData& spot,
                                                   const FutureMarketData& future, const QStringList& spotStars,
                                                   const QStringList& futureStars, const QList<TopSymbolModel>& hot,
                                                   const QList<TopSymbolModel>& newest, MarketSymbolSortType sort)
{
    QList<MarketListRow> out;
    switch (marketTab) {
    case 1:
        // The hot list follows only a change order; one row per base either way.
    case 4: {
        // The hot and new lists follow only a change order, over the whole list before the first rows.
        QList<MarketListRow> rows = topRows(marketTab == 1 ? hot : newest, spot, spotStars, marketTab == 4);
        // With any other sort key the server's order stands.
        if (market_sort::keyOf(sort) == market_sort::Key::change)
            market_sort::sortBy(sort, rows.begin(), rows.end(), [](const MarketListRow& r) { return r.symbol; },
                                [](const MarketListRow& r, market_sort::Key) { return figure(r.changeRate); });
        // The order of steps matters: sorting first lets a base take the place of its best-placed
        // pair, and cutting last keeps dropped pairs from using up places in the kRankRows limit.
        rows = onePerBase(rows);
        if (rows.size() > kRankRows)
            rows.resize(kRankRows);
        return rows;
    }
    case 2:
    case 3:
    case 5: {
        // The rank lists' own orders: gainers, losers, volume.
        const MarketSymbolSortType order = marketTab == 5   ? MarketSymbolSortType::volDescending
                                           : marketTab == 3 ? MarketSymbolSortType::chgAscending
                                                            : MarketSymbolSortType::chgDescending;
        // The header's sort is not read for these three tabs. The keys carry just a name and one
        // figure, so the full entry is looked up again by name for the rows that are kept.
        for (const SpotSymbol& s : market_sort::sortSpotSymbolListHome(rankKeys(spot.displaySymbols, order), order)) {
            const SpotMarketEntryPtr e = spot.displaySymbols.find(s.symbol);
            if (!e)
                continue;
            MarketListRow row = MarketListRow::fromSpot(*e);
            row.isStar = spotStars.contains(e->name);
            out.append(row);
            // Counted after the append and not by sorted position, so a symbol whose lookup fails
            // does not shorten the list while others follow.
            if (out.size() == kRankRows)
                break;
        }
        return out;
    }
    default:
        break;
    }
    if (starTab == 1) {
        QList<FutureMarketEntryPtr> entries;
        // Favourites that are not among the shown symbols are skipped. Unlike the ranked lists,
        // favourites are not cut to kRankRows.
        for (const QString& name : futureStars)
            if (FutureMarketEntryPtr e = findFutureSymbol(future.displaySymbols, name))
                entries.append(e);
        sortEntries(entries, sort, futureChange);
        for (const FutureMarketEntryPtr& e : entries) {
            MarketListRow row = MarketListRow::fromFuture(*e);
            row.isStar = true;
            out.append(row);
        }
        return out;
    }
    if (starTab == 2)
        return out; // the AI-bot sub-tab shows orders and products, not market rows
    QList<SpotMarketEntryPtr> entries;
    for (const QString& name : spotStars)
        if (SpotMarketEntryPtr e = spot.displaySymbols.find(name))
            entries.append(e);
    sortEntries(entries, sort, spotChange);
    for (const SpotMarketEntryPtr& e : entries) {
        MarketListRow row = MarketListRow::fromSpot(*e);
        row.isStar = true;
        out.append(row);
    }
    return out;
}

void HomeMarketController::recompute()
{
    // Also called directly by setVisible, so a pending frame is cancelled to avoid a second run.
    _frameTimer.cancel();
    if (!_dirty)
        return;
    // Cleared before the rows are built, so a change reported by a listener during the update
    // marks them dirty again and gets its own frame.
    _dirty = false;
    const QList<MarketListRow> rows = listFor(_marketTabIndex, _starTabIndex);
    _lastChangedRows = _model.setRows(rows);
    HomeMarketControllerKLine::refreshLineData(*this, rows);
}

QList<MarketListRow> HomeMarketController::listFor(int marketTab, int starTab) const
{
    const auto spot = SpotMarketDataSource::instance().current();
    const auto future = FutureMarketDataSource::instance().current();
    QStringList spotStars, futureStars;
    if (auto* star = starController()) {
        spotStars = star->spotStars();
        futureStars = star->futureStars();
    }
    const MarketSymbolHeaderSortController* sort = sortController(sortTagFor(marketTab, starTab));
    return rowsFor(marketTab, starTab, spot ? *spot : SpotMarketData(), future ? *future : FutureMarketData(), spotStars,
                   futureStars, _hotTopSymbols, _newestTopSymbols, sort ? sort->sortType() : MarketSymbolSortType::none);
}

StarSymbolController* HomeMarketController::starController()
{
    return Get::tryFind<StarSymbolController>();
}

const QList<TopSymbolModel>& HomeMarketController::spotHotSymbolList()
{
    if (_hotTopSymbols.isEmpty() && !_hotListAsked) {
        // Set before the load starts, so repeated calls while the list is still empty do not start
        // a load each. The caller gets the held list at once, possibly empty, and hears of the
        // loaded one through hotTopSymbolsChanged.
        _hotListAsked = true;
        AppErrorZone::run(_loadHotSymbolList());
    }
    return _hotTopSymbols;
}

QCoro::Task<> HomeMarketController::_loadHotSymbolList()
{
    return _loadTopSymbols(MarketTopType::HOT);
}

QCoro::Task<> HomeMarketController::_loadNewestSymbolList()
{
    return _loadTopSymbols(MarketTopType::NEWEST);
}

QCoro::Task<> HomeMarketController::_loadTopSymbols(MarketTopType type)
{
    QPointer<HomeMarketController> self(this);
    const auto answer = co_await SpotMarketRepository::getMarketTopSymbols(type);
    // Without an answer both the held list and the stored one stay.
    if (!self || !answer)
        co_return;
    if (type == MarketTopType::HOT) {
        HomeCache::saveHotMarketTopSymbols(*answer);
        _hotTopSymbols = *answer;
        Q_EMIT hotTopSymbolsChanged();
    } else {
        HomeCache::saveNewMarketTopSymbols(*answer);
        _newestTopSymbols = *answer;
    }
    // Needed for either list, since the rows are built from them; while the card is hidden this
    // just marks them dirty.
    schedule();
}

MarketSymbolHeaderSortController* HomeMarketController::sortControllerFor(const QString& tag) const
{
    MarketSymbolHeaderSortController* sort = sortController(tag);
    if (sort)
        QJSEngine::setObjectOwnership(sort, QJSEngine::CppOwnership);
    return sort;
}

QVariantList HomeMarketController::recommendList(bool future) const
{
    QVariantList out;
    const auto* star = Get::tryFind<StarSymbolController>();
    if (!star)
        return out;
    const auto& items = future ? star->recommendFutureList() : star->recommendSpotList();
    // The same limit as in addRecommendedStars, so what is saved matches what the card lists.
    for (qsizetype i = 0; i < items.size() && i < kRankRows; ++i)
        out.append(QVariantMap{{QStringLiteral("symbol"), items[i].symbol},
                               {QStringLiteral("pairText"), items[i].pairText},
                               {QStringLiteral("checked"), items[i].checked}});
    return out;
}

void HomeMarketController::toggleRecommend(bool future, const QString& symbol)
{
    if (auto* star = Get::tryFind<StarSymbolController>())
        future ? star->toggleCheckFutureRecommendItem(symbol) : star->toggleCheckSpotRecommendItem(symbol);
}

bool HomeMarketController::addRecommendedStars(bool future)
{
    auto* star = Get::tryFind<StarSymbolController>();
    if (!star)
        return false;
    // Only the proposals the card shows count; a mark beyond the sixth is not the user's choice here.
    const auto shown = (future ? star->recommendFutureList() : star->recommendSpotList()).mid(0, kRankRows);
    return future ? star->saveStarRecommendFutureSymbolList(shown) : star->saveStarRecommendSpotSymbolList(shown);
}

void HomeMarketController::vevozModuleShown()
{
    // A static local, so the event is logged once per run of the app, not once per controller.
    static bool logged = false;
    if (logged)
        return;
    logged = true;
    AnalyticsService::instance().logEvent(QStringLiteral("home_vevoz_module_view"));
}

// The request follows the tabs: (0, 1) gives 1, (0, 0) and (0, 2) give 0, and market tabs 1 to 5
// give 2 whatever the sub-tab.
void HomeMarketController::openMarket()
{
    // The favourites pages land on the market's favourites (requests 0 and 1), the others on its spot list.
    const int request = _marketTabIndex == 0 ? (_starTabIndex == 1 ? 1 : 0) : 2;
    // The shell's switch function may be unset; the market's own tab is then still moved.
    if (const auto& shell = URLRouterService::navigation(); shell.switchBottomTab)
        shell.switchBottomTab(QStringLiteral("market"));
    if (auto* market = Get::tryFind<MarketController>())
        market->jumpTabToIndex(request);
}

void HomeMarketController::openSymbol(int row)
{
    // A row opens its market's chart; a row without a symbol opens the default pair's.
    QString symbol = _model.symbolAt(row);
    if (symbol.isEmpty())
        symbol = QStringLiteral("btc_usdt");
    // Taken from the current tabs, not from the row, so an empty row on the futures favourites
    // opens btc_usdt as a futures chart.
    const bool future = _marketTabIndex == 0 && _starTabIndex == 1;
    goKlinePage(future ? KlineMarketType::uType : KlineMarketType::spot, symbol);
}
