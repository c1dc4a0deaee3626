/*
 * Loads and pages the futures records shown in the open-order, history and fund-flow lists,
 * cancels open orders, and shows one history order with its fills. Each list keeps its filter and
 * raw records, and turns the records into rows for its row model; a filter change, a pushed order
 * or a finished cancel clears the list and reads it again from page one. Contracts, units and
 * prices come from the shared futures state of the market kind, so rows are rebuilt when that
 * state moves. Market kind and page type have to be set before start(), which subscribes and sends
 * the first request.
 */
#include "features/trade/futures/pages/history/futures_history_state.h"

#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/service/user_service.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/common/widgets/item_choose_dialog.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/open_future_notifier.h"
#include "features/trade/futures/pages/home/futures_confirm_all.h"
#include "features/trade/futures/pages/home/futures_current_delegation_page_state.h"
#include "features/trade/futures/pages/history/futures_history_rows.h"
#include "features/trade/futures/utils/futures_dialog_sheet.h"
#include "features/trade/futures/utils/futures_pick.h"
#include "features/trade/futures/utils/futures_run_action.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"

#include <QDateTime>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QUrl>

Q_LOGGING_CATEGORY(lcFuturesHistoryScreen, "ravu.futures.history.screen")

namespace {
// A reply with exactly this many records is taken as a full page, after which another may follow.
// With 40 records in all, pages one and two are both full, so a third request goes out, and its
// empty reply (0, not 20) ends the paging.
constexpr int kPageSize = 20;

/// Tells the loader whether another page may follow (set the flag first: the loader may ask at once).
void endLoad(RefreshController& refresher, bool more)
{
    if (more)
        refresher.loadComplete();
    else
        refresher.loadNoData();
}

UnitType unitOf(KlineMarketType kind)
{
    return futuresStateProvider(kind).state().unitType;
}

// The name handed to the detail screen as its entrustTabType. FuturesHistoryDetailState compares
// against the same literals "stopPL" and "liqEntrust" and treats any other text as a limit order,
// so a name changed here must change there too.
QString kindName(futures_history::FuturesEntrustTabType k)
{
    switch (k) {
    case futures_history::FuturesEntrustTabType::liqEntrust: return QStringLiteral("liqEntrust");
    case futures_history::FuturesEntrustTabType::stopPL: return QStringLiteral("stopPL");
    default: return QStringLiteral("limit");
    }
}

// Writes into the futures state shared by the market kind, so the unit read here also reaches the
// lists' rows, which take theirs from unitOf(). Without a registered user service the key is built
// with user id 0.
QCoro::Task<> readStoredUnit(KlineMarketType kind)
{
    auto* user = Get::tryFind<UserService>();
    const qint64 uid = user ? user->getUserId() : 0;
    const auto unit = co_await LocalDataStore::getInt(appLocalKey(kind, uid));
    futuresStateProvider(kind).updateUnitType(UnitTypeEx::fromInt(unit));
}

// Fills the shared contract list once per market kind; a call that finds it filled returns without
// a request. A failure is logged and leaves the list empty, so the next caller tries again.
QCoro::Task<> ensureContracts(KlineMarketType kind)
{
    if (!futuresStateProvider(kind).state().allSymbolList.isEmpty())
        co_return;
    try {
        auto list = co_await FuturesRepository(kind).allSymbolList();
        // Checked a second time because another caller may have filled the list during the
        // co_await. The list already there wins, which spares its subscribers a second rebuild.
        if (futuresStateProvider(kind).state().allSymbolList.isEmpty())
            futuresStateProvider(kind).updateAllSymbolList(std::move(list));
    } catch (const std::exception& e) {
        qCWarning(lcFuturesHistoryScreen) << "contract list not read:" << e.what();
    }
}
} // namespace

// ---- screen -------------------------------------------------------------------------------------

void FuturesHistoryPageState::setCoinType(int kind)
{
    if (kind == int(_kind))
        return;
    _kind = KlineMarketType(kind);
    Q_EMIT changed();
}

void FuturesHistoryPageState::setCurrentTab(int tab)
{
    // Any other tab leaves the one shown.
    if (tab < 0 || tab > 2)
        return;
    updateProperty(this, _tab, tab, &FuturesHistoryPageState::changed);
}

QString FuturesHistoryPageState::title() const
{
    return isUsdtMarginedMarket(_kind) ? lt("futures_contract_u_f") : lt("futures_contract_c_f");
}

QStringList FuturesHistoryPageState::titles() const
{
    return {lt("current_ordering"), lt("history_order"), lt("transaction")};
}

// Both tasks run side by side and neither waits for the other. They take _kind as it stands at the
// call, and a later setCoinType() does not start them again.
void FuturesHistoryPageState::start()
{
    AppErrorZone::run(readStoredUnit(_kind));
    AppErrorZone::run(ensureContracts(_kind));
}

void FuturesHistoryPageState::open(KlineMarketType kind, int tab)
{
    RoutePage page{QUrl(QStringLiteral("qrc:/App/features/trade/futures/pages/history/FuturesHistoryPage.qml")),
                   {{QStringLiteral("coinType"), int(kind)}, {QStringLiteral("initialTab"), tab}}};
    Router::instance().to(page, QStringLiteral("/futureTrade/futureHistory"));
}

// A missing user service counts as signed out. The sign-in route replaces the history screen for
// this tap: nothing here opens the records once the sign-in is done.
void FuturesHistoryPageState::openRecords(int kind)
{
    const auto* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin()) {
        Router::instance().push(kLoginRoute);
        return;
    }
    open(KlineMarketType(kind), 0);
}

// ---- one tab's list ------------------------------------------------------------------------------

FuturesHistoryListState::FuturesHistoryListState(QObject* parent) : QObject(parent)
{
    // The filter needs a date range before the first request, so it is set here rather than in
    // start(). The clock comes from Clock, not from the system directly, and the range is counted
    // back from that one reading.
    const auto [start, end] = futures_history::defaultRange(Clock::instance().nowMs());
    _filter.startTime = start;
    _filter.endTime = end;
    _symbolTitle = lt("all_symbols");
    _dateFilterTitle = lt("date");
    connect(&_refresher, &RefreshController::refreshRequested, this, [this] { refreshData(true); });
    connect(&_refresher, &RefreshController::loadRequested, this, [this] { loadMore(); });
}

// The follow is stopped while the object is still whole, because the user repository holds this
// list as its delegate and would otherwise call back into it during destruction.
FuturesHistoryListState::~FuturesHistoryListState()
{
    if (_user)
        _user->stopUserFollow();
    _refresher.dispose();
}

// Accepts 0 to 2, and only before start(): the user follow, the price subscriptions and the first
// query are all chosen by the page type, and none of them is set up again for a new one.
void FuturesHistoryListState::setPageType(int page)
{
    if (_started || page == int(_page) || page < 0 || page > 2)
        return;
    _page = HistoryPageType(page);
    Q_EMIT changed();
}

// Fixed once started, for the same reason as the page type: the contract subscription and the user
// repository are bound to the market kind that start() found.
void FuturesHistoryListState::setCoinType(int kind)
{
    if (_started || kind == int(_kindOfMarket))
        return;
    _kindOfMarket = KlineMarketType(kind);
    Q_EMIT changed();
}

QString FuturesHistoryListState::typeTitle() const
{
    if (_page == HistoryPageType::capital)
        return futures_history::BalanceBillsTypeEx::title(_filter.billType);
    return _page == HistoryPageType::current ? futures_history::curEntrustTitle(_filter.kind) : futures_history::title(_filter.kind);
}

// Names the cell layout of the rows, so its cases have to run parallel to those in buildRows(). On
// the open-order tab it is "current" even for TP/SL orders, since both sorts come from the same
// cell builder there.
QString FuturesHistoryListState::rowKind() const
{
    if (_page == HistoryPageType::capital)
        return QStringLiteral("bill");
    if (_page == HistoryPageType::current)
        return QStringLiteral("current");
    switch (_filter.kind) {
    case Kind::stopPL: return QStringLiteral("tpsl");
    case Kind::deleverage: return QStringLiteral("adl");
    default: return QStringLiteral("order");
    }
}

QList<FuturesSymbolModel> FuturesHistoryListState::symbols() const
{
    return futuresStateProvider(_kindOfMarket).state().allSymbolList;
}

// Position 0 of the chooser means all symbols, so contract n of the list sits at position n + 1.
// With _symbolIndex 3 the symbol is list.at(2). A position beyond the list, as when the contracts
// are not loaded, gives no symbol and the query covers all.
std::optional<QString> FuturesHistoryListState::chosenSymbol() const
{
    const auto list = symbols();
    if (_symbolIndex <= 0 || _symbolIndex > list.size())
        return std::nullopt;
    return list.at(_symbolIndex - 1).symbol;
}

// Turns the stored records into rows without touching the model. loadPage() passes the count
// before the new page and appends the result; the subscriptions pass 0 and replace every row. With
// 20 orders shown and 20 more read, first is 20 and only records 20 to 39 are built.
QList<futures_history::HistoryRow> FuturesHistoryListState::buildRows(qsizetype first) const
{
    QList<futures_history::HistoryRow> out;
    const UnitType unit = unitOf(_kindOfMarket);
    if (_page == HistoryPageType::capital) {
        const auto list = symbols();
        out.reserve(std::max<qsizetype>(0, _bills.size() - first));
        for (qsizetype i = first; i < _bills.size(); ++i) {
            const BalanceBillsModel& b = _bills.at(i);
            const QString lookup = futures_history::billLookupSymbol(b);
            // Stays empty when no loaded contract matches the bill, for instance while the
            // contract list is still on its way. The subscription made in start() rebuilds the
            // rows once the list arrives.
            std::optional<FuturesSymbolModel> c;
            for (const auto& s : list)
                if (s.symbol == lookup)
                    c = s;
            out << futures_history::billCell(b, c);
        }
        return out;
    }
    if (_page == HistoryPageType::current) {
        // The open-order cells of the trade screen's Orders tab: their price and amounts at the
        // order's own price, not at a fill price an open order does not have yet.
        const auto tab = _filter.kind == Kind::stopPL ? FuturesEntrustTabType::stopPL : FuturesEntrustTabType::limit;
        // The builder gets only the orders from first on, so the cells come back for the new page
        // alone. Each cell is kept whole as a map, with its name copied out into the row's own
        // field.
        const QVariantList cells = FuturesCurrentDelegationPageWidgetState::rows(_kindOfMarket, tab, _orders.mid(first));
        out.reserve(cells.size());
        for (const QVariant& cell : cells) {
            futures_history::HistoryRow r;
            r.current = cell.toMap();
            r.name = r.current.value(QStringLiteral("name")).toString();
            out << std::move(r);
        }
        return out;
    }
    const auto& state = futuresStateProvider(_kindOfMarket).state();
    // One set of texts for the whole call, handed to each historyCell() so the rows of a page
    // share it.
    futures_history::RowTexts texts;
    out.reserve(std::max<qsizetype>(0, _orders.size() - first));
    for (qsizetype i = first; i < _orders.size(); ++i) {
        const FuturesOrderModel& o = _orders.at(i);
        const FuturesSymbolModel c = FuturesDataCenter::getSymbolModel(state, o.symbol);
        switch (_filter.kind) {
        case Kind::stopPL:
            // TP/SL rows also need a current price, taken for the price type the user has chosen.
            // This tab has no price subscription, so the figure is the one at the time the rows
            // were built.
            out << futures_history::tpSlCell(
                _kindOfMarket, c, unit, FuturesDataCenter::getMathPrice(state, o.symbol, priceTypeProvider().value()), o);
            break;
        case Kind::deleverage: out << futures_history::deleverageCell(_kindOfMarket, c, unit, o); break;
        default: out << futures_history::historyCell(_kindOfMarket, c, unit, o, _filter.kind, texts);
        }
    }
    return out;
}

// Runs once; later calls return at the flag. The subscription to the contract list comes before
// ensureContracts(), so that a list which arrives at any moment after it still rebuilds the rows.
void FuturesHistoryListState::start()
{
    if (_started)
        return;
    _started = true;
    // Rows name their contracts, which may arrive after the rows.
    _contracts = futuresStateProvider(_kindOfMarket).select(FuturesStateField::allSymbolList, [this](const FuturesState&) {
        _rowModel.setRows(buildRows(0));
        Q_EMIT changed();
    });
    // Not waited for: the first page is requested at the end of start() whether or not the
    // contracts are in.
    AppErrorZone::run(ensureContracts(_kindOfMarket));
    if (_page == HistoryPageType::current) {
        followPrices();
        _user = std::make_unique<FuturesUserRepository>(_kindOfMarket, this);
        // The account question runs beside the first page request and does not hold it up. The
        // market kind is captured by value for the repository call.
        AppErrorZone::run(this, [this, kind = _kindOfMarket]() -> OwnedTask {
            std::optional<bool> open;
            try {
                open = co_await FuturesRepository(kind).isOpenFutures();
            } catch (const std::exception& e) {
                // Without the answer the order list still loads; only its live updates wait.
                qCWarning(lcFuturesHistoryScreen) << "futures account not read:" << e.what();
            }
            // Asked after the wait, as the page may have been hidden meanwhile. In that case no
            // follow starts here, and setVisibleOnScreen() begins it when the page is shown again.
            // An unknown answer counts as not open.
            if (open.value_or(false) && _visible && _user)
                co_await _user->startUserFollow();
        });
    }
    refreshData(true);
}

// Called from start() and again whenever the tab is shown. The test for an empty _follows keeps a
// second call from doubling the subscriptions, and with them the rebuilds per frame.
void FuturesHistoryListState::followPrices()
{
    // The open-order cells follow the prices and the chosen unit, as on the trade screen; each frame
    // rebuilds every row, so only while they are shown.
    if (_page != HistoryPageType::current || !_visible || !_follows.empty())
        return;
    futuresStateProvider(_kindOfMarket)
        .selectEach(_follows, {FuturesStateField::allCoinTickersMap, FuturesStateField::allMarkPriceMap,
                               FuturesStateField::allIndexPriceMap, FuturesStateField::unitType},
                    [this](const FuturesState&) { _rowModel.setRows(buildRows(0)); });
}

// Before start() only the flag is stored, and start() reads it when it sets up prices and the user
// follow. Afterwards, hiding drops both and showing brings them back. The records are not
// requested again here; rows are rebuilt from the orders already held.
void FuturesHistoryListState::setVisibleOnScreen(bool visible)
{
    if (visible == _visible)
        return;
    _visible = visible;
    if (!_started)
        return;
    if (!visible) {
        _follows.clear();
    } else if (_page == HistoryPageType::current) {
        // What moved while hidden, once.
        followPrices();
        // Subscriptions report what changes from now on, so without this rebuild the rows would
        // keep the prices from before the page was hidden until the next frame came in.
        _rowModel.setRows(buildRows(0));
    }
    if (!_user)
        return;
    if (!visible) {
        _user->stopUserFollow();
    } else if (!_user->isFollowing() && KlineMarketTypeOpenFuture::isOpenFuture(_kindOfMarket).value_or(false)) {
        // Again only where the account is known to be open.
        _user->startUserFollow();
    }
}

// The pushed order itself is not merged into the list. It only signals that something moved, and
// the list is read again from page one, which also resets any further pages already loaded.
void FuturesHistoryListState::didReceiveFuturesUserOrderData(const FuturesOrder&)
{
    if (_page == HistoryPageType::current)
        refreshData(true);
}

// The orders filled or cancelled while the socket was down were never pushed.
void FuturesHistoryListState::userChannelsReconnected()
{
    if (_page == HistoryPageType::current)
        refreshData(true);
}

// Three cases: a failed first page is asked for again as a refresh, a list known to be complete
// tells the loader so, and anything else asks for the next page. A failed later page reaches the
// last case even when _hasNextPage is false, which is how its retry gets through.
void FuturesHistoryListState::loadMore()
{
    if (_failed && _orders.isEmpty() && _bills.isEmpty()) {
        refreshData(true); // the first page failed: ask for it again
        return;
    }
    if (!_hasNextPage && !_failed) {
        _refresher.loadNoData();
        return;
    }
    refreshData(false);
}

// The single entry for requests. A refresh always goes out and overrides whatever is pending; a
// next page goes out only when nothing else is pending. Filter setters change _filter first and
// then call this, since the query takes a copy of the filter at this moment.
void FuturesHistoryListState::refreshData(bool isRefresh)
{
    std::optional<QString> lastId;
    if (isRefresh) {
        // A newer refresh supersedes every answer still on its way.
        _answers.dropAll();
        _isRefreshing = true;
        _hasNextPage = false;
        _currentPage = 1;
        // The three record lists and the rows are emptied together: _raw is read by the same index
        // as _orders, and the row count has to match the records that loadPage() counts from.
        _orders.clear();
        _raw.clear();
        _bills.clear();
        _rowModel.setRows({});
    } else {
        // Nothing while the first page, or another next page, is on its way.
        if (_isRefreshing || !_answers.startNextPage())
            return;
        // Moved on before the request and moved back by pageFailed(), so a failed page 3 leaves 2
        // here and the retry asks for page 3 again.
        ++_currentPage;
        // Fund flow and takeover orders continue after the id of the last record held; the other
        // kinds go by page number alone and send no id. With no record held there is no id either.
        if (_page == HistoryPageType::capital && !_bills.isEmpty())
            lastId = _bills.last().id;
        else if (_filter.kind == Kind::takeover && !_orders.isEmpty())
            lastId = QString::number(_orders.last().id);
    }
    _failed = false;
    Q_EMIT changed();
    // The query works on a copy, so the symbol and the narrowed kind below never reach _filter or
    // the titles read from it. On the open-order tab every kind but TP/SL is asked for as limit.
    futures_history::HistoryFilter f = _filter;
    f.symbol = chosenSymbol();
    if (_page == HistoryPageType::current && f.kind != Kind::stopPL)
        f.kind = Kind::limit;
    AppErrorZone::run(this, loadPage(_answers.current(), std::move(f), std::move(lastId), isRefresh));
}

// Filter and last id are taken by value, so they live in the coroutine's frame while the list's
// own filter may change during the wait. The generation tells on return whether this answer is
// still wanted.
OwnedTask FuturesHistoryListState::loadPage(quint64 generation, futures_history::HistoryFilter filter,
                                           std::optional<QString> lastId, bool isRefresh)
{
    const auto page = co_await futures_history::fetchHistoryPage(_kindOfMarket, _page, std::move(filter),
                                                                 _currentPage, std::move(lastId));
    // Has to come before anything is written. The newer refresh has already reset the page number,
    // the flags and the lists, and an old answer would mix records of another filter into them.
    if (!_answers.isCurrent(generation))
        co_return; // superseded by a newer refresh
    // Done for a failed answer as well as a good one, otherwise the pull-to-refresh indicator
    // would keep turning after an error.
    if (_refresher.isRefreshing())
        _refresher.refreshCompleted();
    _answers.ended(generation);
    if (isRefresh)
        _isRefreshing = false;
    // The rows stay; the page can be asked for again.
    const auto pageFailed = [this] {
        // Never below 1: a failed first page stays at page 1, and loadMore() then turns the retry
        // into a refresh because the lists are empty.
        _currentPage = std::max(1, _currentPage - 1);
        _failed = true;
        if (_refresher.isLoading())
            _refresher.loadFailed();
        Q_EMIT changed();
    };
    if (!page) {
        pageFailed();
        co_return;
    }
    // Taken before the new records are added, since it marks where they begin and so which rows
    // are built and appended below.
    const qsizetype first = _page == HistoryPageType::capital ? _bills.size() : _orders.size();
    try {
        if (_page == HistoryPageType::capital) {
            for (const QJsonValue& v : *page)
                _bills.append(BalanceBillsModel::fromJson(v.toObject()));
        } else {
            for (const QJsonValue& v : *page) {
                // A record that cannot be parsed throws here, before either list has grown by it,
                // so _orders and _raw keep the same length and openRow() can use one index for
                // both.
                _orders.append(FuturesOrderModel::fromMap(v.toObject()));
                _raw.append(v.toObject());
            }
        }
    } catch (const std::exception& e) {
        qCWarning(lcFuturesHistoryScreen) << "history page unreadable:" << e.what();
        _rowModel.append(buildRows(first)); // the records read before the bad one
        pageFailed();
        co_return;
    }
    _rowModel.append(buildRows(first));
    _hasNextPage = page->size() == kPageSize;
    endLoad(_refresher, _hasNextPage);
    Q_EMIT changed();
}

void FuturesHistoryListState::chooseSymbol()
{
    QStringList items{lt("all_symbols")};
    // Titles and subtitles are matched by position. The entry for all symbols therefore gets an
    // empty subtitle; without it each contract would show the subtitle of the one after it.
    ItemChooseOptions o = futures_pick::contractChooser(_symbolIndex);
    o.subList << QString();
    for (const FuturesSymbolModel& s : symbols()) {
        items << QString(s.symbol).remove(u'_').toUpper();
        o.subList << (s.contractType.toUpper() == QLatin1String("PERPETUAL") ? lt("futures_perpetual") : lt("futures_delivery"));
    }
    futures_pick::chooseThen(this, items, o, [this](int index) { selectSymbol(index); });
}

// Takes 0 for all symbols up to list.size() for the last contract, so an index equal to the size
// is valid: with 3 contracts the range is 0 to 3. The title drops underscores and is upper-cased,
// as in the chooser, so "btc_usdt" reads "BTCUSDT".
void FuturesHistoryListState::selectSymbol(int index)
{
    const auto list = symbols();
    if (index < 0 || index > list.size() || index == _symbolIndex)
        return;
    _symbolIndex = index;
    _symbolTitle = index == 0 ? lt("all_symbols") : QString(list.at(index - 1).symbol).remove(u'_').toUpper();
    refreshData(true);
}

void FuturesHistoryListState::chooseType()
{
    QStringList items;
    ItemChooseOptions o;
    o.title = lt("select_order_type");
    // Stays -1, meaning no entry is marked, when the current type is not among those offered.
    o.selectedIndex = -1;
    if (_page == HistoryPageType::capital) {
        const auto types = futures_history::BalanceBillsTypeEx::offered(_kindOfMarket);
        for (int i = 0; i < types.size(); ++i) {
            items << futures_history::BalanceBillsTypeEx::title(types[i]);
            if (types[i] == _filter.billType)
                o.selectedIndex = i;
        }
        o.maxShowCount = 12;
    } else {
        const auto kinds = futures_history::kindsOf(_page);
        for (int i = 0; i < kinds.size(); ++i) {
            items << (_page == HistoryPageType::current ? futures_history::curEntrustTitle(kinds[i])
                                                        : futures_history::title(kinds[i]));
            if (kinds[i] == _filter.kind)
                o.selectedIndex = i;
        }
    }
    // The answer is only a position, so the same list is asked for again and indexed. This holds
    // because page type and market kind, which decide the list, cannot change after start().
    // Positions outside it are ignored.
    futures_pick::chooseThen(this, items, o, [this](int index) {
        if (_page == HistoryPageType::capital) {
            const auto types = futures_history::BalanceBillsTypeEx::offered(_kindOfMarket);
            if (index >= 0 && index < types.size())
                selectBillType(types[index]);
        } else {
            const auto kinds = futures_history::kindsOf(_page);
            if (index >= 0 && index < kinds.size())
                selectKind(kinds[index]);
        }
    });
}

// Refuses a kind that this tab does not offer, as the kind also decides the row layout and the
// query.
void FuturesHistoryListState::selectKind(Kind kind)
{
    if (kind == _filter.kind || !futures_history::kindsOf(_page).contains(kind))
        return;
    _filter.kind = kind;
    refreshData(true);
}

void FuturesHistoryListState::selectBillType(futures_history::BalanceBillsType type)
{
    if (type == _filter.billType)
        return;
    _filter.billType = type;
    refreshData(true);
}

// The sheet receives this object as listState and reports through applyDate(), which closes the
// sheet itself.
void FuturesHistoryListState::chooseDate()
{
    RoutePage page{QUrl(QStringLiteral("qrc:/App/features/trade/futures/pages/history/FuturesHistoryDateSheet.qml")),
                   {{QStringLiteral("listState"), QVariant::fromValue<QObject*>(this)}}};
    AppErrorZone::run(showFuturesSheet(page));
}

// The range is widened to whole days in local time: 3 March 15:00 to 5 March 09:00 becomes 3 March
// 00:00:00.000 to 5 March 23:59:59.999. If either date is invalid, nothing changes and the sheet
// stays open.
void FuturesHistoryListState::applyDate(const QVariantMap& data)
{
    const QDateTime start = data.value(QStringLiteral("startTime")).toDateTime();
    const QDateTime end = data.value(QStringLiteral("endTime")).toDateTime();
    if (!start.isValid() || !end.isValid())
        return;
    _filter.startTime = start.date().startOfDay().toMSecsSinceEpoch();
    _filter.endTime = end.date().endOfDay().toMSecsSinceEpoch();
    const std::pair<const char*, const char*> marks[] = {{"isLast7", "last_seven_day"}, {"isLast30", "last_month"},
                                                         {"isLast90", "last_three_month"}, {"isLast180", "last_six_month"}};
    // Emptied first because an empty title is the sign, after the loop, that no preset flag was
    // set. The first flag found true gives the title; otherwise it is the two dates, such as
    // "03/03/25-05/03/25".
    _dateFilterTitle.clear();
    for (const auto& [flag, key] : marks) {
        if (data.value(QString::fromLatin1(flag)).toBool()) {
            _dateFilterTitle = lt(key);
            break;
        }
    }
    if (_dateFilterTitle.isEmpty())
        _dateFilterTitle = start.toString(QStringLiteral("dd/MM/yy")) + u'-' + end.toString(QStringLiteral("dd/MM/yy"));
    Router::instance().closeBottomSheet();
    refreshData(true);
}

std::optional<QString> FuturesHistoryListState::cancelAllScope() const
{
    // Only "Hide Other Symbols" narrows it, to the trade screen's contract; the list's own filter
    // does not.
    if (!hideOtherSymbolProvider()())
        return std::nullopt;
    const QString symbol = futuresStateProvider(_kindOfMarket).state().symbolM.symbol;
    return symbol.isEmpty() ? std::nullopt : std::optional<QString>(symbol);
}

QString FuturesHistoryListState::cancelAllContent() const
{
    return _filter.kind == Kind::stopPL ? lt("futures_tp_sl_tips") : lt("futures_current_limit_tips");
}

// Only asks. The cancel runs from confirmCancelAll() after the dialog is confirmed, and _alive
// goes along so that the answer can be tied to this list's lifetime.
void FuturesHistoryListState::cancelAll()
{
    OkDialogOptions o;
    o.title = lt("undo_all");
    o.content = cancelAllContent();
    o.hasTipImg = true;
    o.cancelText = lt("cancel");
    o.okText = lt("sure");
    confirmThenRun(this, _alive, o, &FuturesHistoryListState::confirmCancelAll);
}

QCoro::Task<bool> FuturesHistoryListState::confirmCancelAll()
{
    // Scope and kind are read when the user has confirmed, then captured by value, so the request
    // keeps them whatever the filter becomes while it is on its way.
    const std::optional<QString> symbol = cancelAllScope();
    const bool tpsl = _filter.kind == Kind::stopPL;
    // Named, not a temporary of the co_await: GCC 12 destroys such temporaries twice.
    const CancelSend send = [tpsl, symbol](FuturesRepository& repo) {
        return tpsl ? repo.cancelAllStopPL(symbol) : repo.cancelAllEntrust(symbol);
    };
    // The second argument asks for the positions to be refreshed after success, which is wanted
    // only when all TP/SL orders were cancelled.
    co_return co_await sendCancel(send, tpsl);
}

QCoro::Task<bool> FuturesHistoryListState::sendCancel(const CancelSend& send, bool refreshPositions)
{
    // Held as a local so that it covers the whole coroutine, including the wait for the answer. A
    // second cancel finds the guard taken and returns false without sending or refreshing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    // The list may be destroyed during the wait, for example when the user leaves the screen. This
    // copy lives in the coroutine's frame, so it can be tested afterwards without touching a
    // member.
    std::weak_ptr<int> alive = _alive;
    std::optional<bool> r;
    try {
        FuturesRepository repo(_kindOfMarket);
        r = co_await send(repo);
    } catch (...) {
        if (!alive.expired())
            cancelFailed(std::current_exception());
        co_return false;
    }
    // From here on members are used, so a destroyed list ends the task. The false returned then
    // says nothing about whether the order was cancelled.
    if (alive.expired())
        co_return false;
    // An answer without a value counts as not cancelled: no success message appears, but the list
    // is still read again.
    const bool cancelled = r.value_or(false);
    if (cancelled) {
        CommonSnackBar::showSuccess(lt("operation_successful"));
        if (refreshPositions)
            pulse(refreshPositionDataProvoider());
    }
    // Either way the list shows what the orders have become: on a refusal some may have gone all the
    // same (the request layer has said why).
    refreshData(true);
    co_return cancelled;
}

void FuturesHistoryListState::cancelFailed(const std::exception_ptr& failure)
{
    // The request layer has said why; some orders may have gone all the same.
    qCWarning(lcFuturesHistoryScreen) << "cancel failed:" << AppError::fromException(failure).text;
    refreshData(true);
}

void FuturesHistoryListState::cancelOrder(int index)
{
    if (index < 0 || index >= _orders.size())
        return;
    runFuturesAction(this, &FuturesHistoryListState::cancelOneOrder, _orders.at(index));
}

// The order is taken by value because the refresh after a cancel, or one caused by a pushed order,
// empties _orders while this task may still be waiting.
QCoro::Task<bool> FuturesHistoryListState::cancelOneOrder(FuturesOrderModel o)
{
    const auto tab = _filter.kind == Kind::stopPL ? FuturesEntrustTabType::stopPL : FuturesEntrustTabType::limit;
    // The trade screen's cell cancel: its overlay covers the list until the answer is in.
    const CancelSend send = [tab, o](FuturesRepository& repo) {
        return FuturesCurrentDelegationPageWidgetState::fetchCancelEntrust(repo, o, tab);
    };
    co_return co_await sendCancel(send, false);
}

// Only history rows lead to a detail, and takeover and deleverage rows have none. The order goes
// over as the JSON received, not as the parsed model, and the detail screen parses it again.
void FuturesHistoryListState::openRow(int index)
{
    if (_page != HistoryPageType::history || index < 0 || index >= _orders.size())
        return;
    if (_filter.kind == Kind::takeover || _filter.kind == Kind::deleverage)
        return;
    FuturesHistoryDetailState::open(_kindOfMarket, _raw.value(index), _filter.kind);
}

// ---- details -------------------------------------------------------------------------------------

FuturesHistoryDetailState::FuturesHistoryDetailState(QObject* parent) : QObject(parent)
{
    // Every change to the order, kind, unit or fills passes through here, and publishDetail() then
    // decides whether the texts really differ. Code that alters something detail() reads has only
    // to emit changed().
    connect(this, &FuturesHistoryDetailState::changed, this, &FuturesHistoryDetailState::publishDetail);
    connect(&_refresher, &RefreshController::refreshRequested, this, [this] {
        _currentPage = 1;
        load();
    });
    connect(&_refresher, &RefreshController::loadRequested, this, [this] {
        if (!_hasNextPage) {
            _refresher.loadNoData();
            return;
        }
        ++_currentPage;
        load();
    });
}

FuturesHistoryDetailState::~FuturesHistoryDetailState()
{
    _refresher.dispose();
}

void FuturesHistoryDetailState::setCoinType(int kind)
{
    if (kind == int(_kind))
        return;
    _kind = KlineMarketType(kind);
    Q_EMIT changed();
}

void FuturesHistoryDetailState::setEntrustKind(const QString& kind)
{
    updateProperty(this, _entrustKind, kind, &FuturesHistoryDetailState::changed);
}

void FuturesHistoryDetailState::setWelfareAccount(bool on)
{
    updateProperty(this, _welfareAccount, on, &FuturesHistoryDetailState::welfareAccountChanged);
}

// Keeps the map for the property and the parsed order for the texts and the fills request. It does
// not compare with the old value, so setting the same order again still emits changed().
void FuturesHistoryDetailState::setOrderJson(const QVariantMap& order)
{
    _orderJson = order;
    _order = FuturesOrderModel::fromMap(QJsonObject::fromVariantMap(order));
    Q_EMIT changed();
}

// Builds the texts anew and compares them with those last shown, so a change that leaves them
// equal, such as another page of fills, does not make the view redraw them.
void FuturesHistoryDetailState::publishDetail()
{
    updateProperty(this, _shownDetail, detail(), &FuturesHistoryDetailState::detailChanged);
}

FuturesHistoryDetailTexts FuturesHistoryDetailState::detail() const
{
    const auto& state = futuresStateProvider(_kind).state();
    const FuturesSymbolModel c = FuturesDataCenter::getSymbolModel(state, _order.symbol);
    if (_entrustKind == QLatin1String("stopPL"))
        return futures_history::stopPlDetail(
            _kind, c, state.unitType, FuturesDataCenter::getMathPrice(state, _order.symbol, priceTypeProvider().value()),
            _order);
    using Kind = futures_history::FuturesEntrustTabType;
    // The amounts in the stored unit, at the decimals of the unit the futures state holds.
    return futures_history::orderDetail(_kind, c, _unit, _order,
                                        _entrustKind == QLatin1String("liqEntrust") ? Kind::liqEntrust : Kind::limit,
                                        state.unitType);
}

QVariantList FuturesHistoryDetailState::fills() const
{
    QVariantList out;
    if (_entrustKind == QLatin1String("stopPL"))
        return out; // the TP/SL detail loads its fills but shows none
    const auto& state = futuresStateProvider(_kind).state();
    const FuturesSymbolModel c = FuturesDataCenter::getSymbolModel(state, _order.symbol);
    for (const FuturesTradeInfo& f : _fills)
        out << futures_history::fillSection(_kind, c, _unit, f, state.unitType);
    return out;
}

// Contracts, unit and fills load independently, and the screen redraws as each one arrives. The
// order has to be set before this call, because load() sends its id.
void FuturesHistoryDetailState::start()
{
    AppErrorZone::run(this, [this]() -> OwnedTask {
        co_await ensureContracts(_kind);
        Q_EMIT changed(); // names, units and digits come from the contract
    });
    AppErrorZone::run(this, [this]() -> OwnedTask {
        auto* user = Get::tryFind<UserService>();
        const qint64 uid = user ? user->getUserId() : 0;
        const auto unit = co_await LocalDataStore::getInt(appLocalKey(_kind, uid));
        // Kept in this object and not written to the futures state, unlike readStoredUnit(), so
        // opening a detail leaves the unit of the other screens alone.
        _unit = UnitTypeEx::fromInt(unit);
        Q_EMIT changed();
    });
    load();
}

void FuturesHistoryDetailState::load()
{
    AppErrorZone::run(this, loadPage(_currentPage));
}

OwnedTask FuturesHistoryDetailState::loadPage(int page)
{
    std::optional<QList<FuturesTradeInfo>> got;
    try {
        got = co_await FuturesRepository(_kind).tradeListHistory(_order.id, page, _welfareAccount);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesHistoryScreen) << "fills not loaded:" << e.what();
    }
    if (_refresher.isRefreshing())
        _refresher.refreshCompleted();
    // The fills already shown stay. The page number steps back as in the list, so if page 3 failed
    // the next request is for page 3 again, and page 1 stays 1.
    if (!got) {
        if (_refresher.isLoading())
            _refresher.loadFailed();
        _currentPage = std::max(1, _currentPage - 1);
        Q_EMIT changed();
        co_return;
    }
    // The old fills go only once the new first page is in, so a refresh shows them until then and
    // a failed refresh loses nothing. The list screen, by contrast, empties itself when the
    // request starts.
    if (page == 1)
        _fills.clear();
    _fills.append(*got);
    _hasNextPage = got->size() == kPageSize;
    endLoad(_refresher, _hasNextPage);
    Q_EMIT changed();
}

void FuturesHistoryDetailState::copyId()
{
    const QString id = detail().copyText;
    Clipboard::instance().setText(id);
    CommonSnackBar::showSuccess(lt("tips_copied_successful"));
}

// TP/SL orders have a screen of their own; all other kinds share the limit one and are told apart
// there by entrustTabType. The file name without its ending also serves as the route name, so
// renaming the QML file changes the route.
void FuturesHistoryDetailState::open(KlineMarketType kind, const QJsonObject& order,
                                     futures_history::FuturesEntrustTabType tab)
{
    const bool tpsl = tab == futures_history::FuturesEntrustTabType::stopPL;
    const QString file = tpsl ? QStringLiteral("FuturesHistoryStopPLDetail") : QStringLiteral("FuturesHistoryLimitDetail");
    RoutePage page{QUrl(QStringLiteral("qrc:/App/features/trade/futures/pages/history/") + file + QStringLiteral(".qml")),
                   {{QStringLiteral("coinType"), int(kind)},
                    {QStringLiteral("welfareAccount"), false},
                    {QStringLiteral("orderModel"), order.toVariantMap()},
                    {QStringLiteral("entrustTabType"), kindName(tab)}}};
    Router::instance().to(page, file);
}
