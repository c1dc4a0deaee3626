/*
 * Holds the state behind the spot order lists: the trade page's open orders, the all-orders tab of
 * open orders, the two history tabs and an order's detail with its deals. The trade page list
 * mirrors the orders its page state already has; the others start an order follow while visible
 * and merge or reload on what it delivers. The history lists share one paging routine, _getData,
 * and differ in the fetch they supply. Rows are replaced first and the model is told afterwards,
 * because it reads them in place. Requests run as coroutines that can outlast their list, hence
 * the weak tokens checked after a wait.
 */
#include "features/trade/spot/widgets/orders/spot_order_lists.h"

#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/market/spot_order_enums.h"
#include "common/network/http/http_types.h"
#include "common/network/submit_failure.h"
#include "common/network/submit_guard.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/utils/common_util.h"
#include "common/widgets/alert.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/show_ok_dialog.h"
#include "common/widgets/loading_scope.h"
#include "common/widgets/pulltorefresh/next_page.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/utils/spot_trade_prefs.h"
#include "features/trade/common/widgets/date_filter_view.h"
#include "features/trade/spot/apis/spot_trade_ws_repository.h"
#include "features/trade/spot/pages/dialogs/spot_order_dialogs.h"
#include "features/trade/spot/pages/spot_trade_page_state.h"
#include "features/trade/spot/widgets/orders/spot_order_rows.h"
#include "l10n/lt.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QDate>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QDateTime>
#include <QJsonObject>
#include <functional>

namespace {

// A failure of the request itself (the client's kind), not a malformed answer or a sign-out.
bool isApiFailure(const std::exception_ptr& error)
{
    // A stored exception can be examined by type only by throwing it again. The pointer must not
    // be null.
    try {
        std::rethrow_exception(error);
    } catch (const ApiException&) {
        return true;
    } catch (const HttpError&) {
        return true;
    } catch (...) {
        // any other kind is no failure of the request: below
    }
    return false;
}

QList<QVariantMap> rowsOf(const QList<SpotOrderInfo>& orders)
{
    QList<QVariantMap> rows;
    rows.reserve(orders.size());
    for (const auto& o : orders)
        rows.append(spot_orders::currentOrderRow(o));
    return rows;
}

// The reader keeps the pointer, not a copy, so a later assignment to the list shows through
// without binding again. The list must therefore live as long as the model. A row out of range
// reads as an invalid QVariant.
void bindModel(ItemListModel& model, const QList<QVariantMap>* rows)
{
    model.setReader([rows](int row) { return row >= 0 && row < rows->size() ? QVariant((*rows)[row]) : QVariant(); });
}

// The answer of the all-orders tab's confirmation alert ("Reminder"): true for "Confirm".
QCoro::Task<bool> confirmCancelAll()
{
    AlertOptions o;
    o.title = Lt::of().hint();
    o.content = Lt::of().spot_cancel_all_ordering_tip();
    o.negativeText = Lt::of().cancel();
    o.negativeOnPressed = [] { closeAlert(QStringLiteral("cancel")); };
    o.positiveOnPressed = [] { closeAlert(QStringLiteral("confirm")); };
    // The text given to closeAlert comes back as the answer. Anything but "confirm", including no
    // answer at all, counts as a no.
    const std::optional<QString> answer = co_await showBasicDialog(Lt::of().confirm(), o);
    co_return answer == std::optional<QString>(QStringLiteral("confirm"));
}

// The id is taken by value because the coroutine goes on after the caller's reference may be gone.
QCoro::Task<bool> cancelOne(QString orderId)
{
    Loading::show();
    SpotTradeRepository repo;
    const auto r = co_await repo.cancelOrder(orderId);
    Loading::dismiss();
    if (r)
        CommonSnackBar::showSuccess(Lt::of().spot_order_canceled());
    co_return r.has_value();
}

// Without a symbol the request names no pair. The success toast appears only when the request
// returned a value; otherwise the caller just gets false.
QCoro::Task<bool> cancelEvery(std::optional<QString> symbol)
{
    Loading::show();
    SpotTradeRepository repo;
    const auto r = co_await repo.cancelAllOrder(symbol);
    Loading::dismiss();
    if (r)
        CommonSnackBar::showSuccess(Lt::of().spot_all_order_cancel());
    co_return r.has_value();
}

// Sends a modification; on success says so and closes the dialog.
QCoro::Task<bool> sendModify(QVariantMap confirmation)
{
    static SubmitGuard modifying; // the dialog's confirm shows no overlay: a second tap sends nothing
    // Being static, the guard is shared by the lists that modify orders, so one modification at a
    // time is sent across them. The hold stays in the coroutine's frame until it finishes,
    // whichever way it leaves.
    const auto hold = modifying.tryHold();
    if (!hold)
        co_return false;
    SpotTradeRepository repo;
    try {
        const QJsonObject body = QJsonObject::fromVariantMap(confirmation);
        const auto r = co_await repo.modifyOrder(body);
        if (!r)
            co_return false;
    } catch (const std::exception&) {
        co_return false; // the request layer has shown the server's message; the dialog stays
    }
    CommonSnackBar::showSuccess(Lt::of().operation_successful());
    Router::instance().closeBottomSheet();
    co_return true;
}

// An order follow that tells its owner when the open orders could not be fetched; the failure
// still ends the follow, as there is nothing to follow without the list.
class ReportingFollow : public SpotTradeWsRepository
{
public:
    ReportingFollow(TradeChangedListener* owner, std::function<void(std::exception_ptr)> fetchFailed)
        : SpotTradeWsRepository(owner), _fetchFailed(std::move(fetchFailed))
    {
    }

protected:
    // Wraps the base fetch so that a failure is reported once and then passed on unchanged.
    QCoro::Task<> _getOrdering() override
    {
        // Taken before the wait, since the follow may be destroyed while the request is running
        // and its members must not be read then.
        std::weak_ptr<int> alive = _alive;
        std::exception_ptr failure;
        try {
            co_await SpotTradeWsRepository::_getOrdering();
        } catch (...) {
            failure = std::current_exception();
        }
        if (!failure)
            co_return;
        // The callback belongs to the owner that holds this follow. Once the follow is gone the
        // owner has dropped it, possibly in its own destructor, so nothing is reported.
        if (!alive.expired())
            _fetchFailed(failure);
        std::rethrow_exception(failure);
    }

private:
    std::function<void(std::exception_ptr)> _fetchFailed;
};

} // namespace

// ---- shared ------------------------------------------------------------------------------------

void ScreenController::openScreen(int index)
{
    // Holds the tab's index only while the signal is delivered, so a directly connected listener
    // can read it; between requests it is -1.
    _index = index;
    Q_EMIT screenRequested(index);
    _index = -1;
}

QString symbolChipText(const QString& symbol)
{
    if (symbol.isEmpty())
        return Lt::of().spot_all_symbol();
    // The display name "BTC_USDT" is shown as "BTC/USDT". A symbol whose configuration is not
    // found gives an empty chip.
    const auto config = SpotMarketConfigRepository::instance().getSpotMarketConfig(symbol);
    return config ? config->displayName.value_or(QString()).replace(QLatin1Char('_'), QLatin1Char('/')) : QString();
}

QString sideChipText(int side)
{
    if (side == 0)
        return Lt::of().trade_side_buy();
    if (side == 1)
        return Lt::of().trade_side_sell();
    return Lt::of().other();
}

namespace {

/// The pair filter of a symbol: its cached configuration, or one carrying only the symbol.
SpotMarketConfig pairOf(const QString& symbol)
{
    // The symbol is set even on a found configuration, so the filter names exactly the pair that
    // was asked for.
    SpotMarketConfig config = SpotMarketConfigRepository::instance().getSpotMarketConfig(symbol).value_or(SpotMarketConfig{});
    config.symbol = symbol;
    return config;
}

/// The filters a history tab sends: side 0 buys, 1 sells, other both; times in milliseconds.
ScreenData screenData(const QString& symbol, int side, qint64 start, qint64 end)
{
    ScreenData f;
    if (!symbol.isEmpty())
        f.marketConfig = pairOf(symbol);
    if (side == 0 || side == 1)
        f.side = side == 0 ? TradeSide::buy : TradeSide::sell;
    f.startTime = QDateTime::fromMSecsSinceEpoch(start);
    f.endTime = QDateTime::fromMSecsSinceEpoch(end);
    return f;
}

} // namespace

// Gives the side as the order records spell it, for comparing with SpotOrderInfo::side. No value
// means no side filter.
std::optional<QString> sideKey(int side)
{
    if (side == 0)
        return QStringLiteral("BUY");
    if (side == 1)
        return QStringLiteral("SELL");
    return std::nullopt;
}

// ---- trade page open orders ----------------------------------------------------------------------

SpotTradeCurrentOrderingState::SpotTradeCurrentOrderingState(QObject* parent) : QObject(parent)
{
    // Bound once; recompute() then only replaces _rows and resets the model.
    bindModel(_model, &_rows);
    _hide = SpotTradePrefs::getTradeSelectOrders();
    // The service may not be registered, in which case there is no login signal to pass on.
    // signedIn() asks the session at each call, so the signal only has to prompt a new read.
    if (auto* user = Get::tryFind<UserService>())
        connect(user, &UserService::isLoggedInChanged, this, &SpotTradeCurrentOrderingState::changed);
}

// Watchers test whether the weak pointer has expired, which happens when this token is released
// with the object.
SpotTradeCurrentOrderingState::~SpotTradeCurrentOrderingState() { *_alive = false; }

bool SpotTradeCurrentOrderingState::signedIn() const { return UserSession::signedIn(); }

void SpotTradeCurrentOrderingState::setPageState(SpotTradePageState* page)
{
    if (_page == page)
        return;
    // The former page must stop driving this list before the new one is connected, or its changes
    // would still trigger recomputes.
    disconnect(_ordersConn);
    disconnect(_symbolConn);
    _page = page;
    if (page) {
        _ordersConn = connect(page, &SpotTradePageState::openOrdersChanged, this, &SpotTradeCurrentOrderingState::recompute);
        _symbolConn = connect(page, &SpotTradePageState::symbolChanged, this, &SpotTradeCurrentOrderingState::recompute);
    }
    Q_EMIT pageStateChanged();
    // Also runs for a null page, which empties the list and sets the count to zero.
    recompute();
}

void SpotTradeCurrentOrderingState::setHideOtherPairs(bool hide)
{
    if (_hide == hide)
        return;
    _hide = hide;
    // Saved so that the next list to be created starts with the same choice.
    SpotTradePrefs::setTradeSelectOrders(hide);
    recompute();
}

// Derives rows and count from the page's open orders. With five open orders, two of them on the
// current pair, hiding gives two rows and a count of 2, showing all gives five and 5.
void SpotTradeCurrentOrderingState::recompute()
{
    QList<SpotOrderInfo> shown;
    int matching = 0;
    const QString symbol = _page ? _page->symbol() : QString();
    const QList<SpotOrderInfo> all = _page ? _page->openOrderList() : QList<SpotOrderInfo>();
    for (const auto& o : all) {
        // An order without a symbol reads as empty text; the second test keeps it from matching
        // while the page has no symbol either.
        const bool same = o.symbol.value_or(QString()) == symbol && !symbol.isEmpty();
        matching += same ? 1 : 0;
        if (!_hide || same)
            shown.append(o);
    }
    _ordersCount = _hide ? matching : int(all.size());
    // The rows must be in place before the reset, as the model reads them through the pointer it
    // was bound to.
    _rows = rowsOf(shown);
    _model.reset(int(_rows.size()));
    Q_EMIT changed();
}

void SpotTradeCurrentOrderingState::cancelOrder(const QString& orderId)
{
    // The list changes through the pushed order event (or the reload after a reconnection).
    AppErrorZone::run(cancelOne(orderId));
}

void SpotTradeCurrentOrderingState::cancelAll()
{
    // The form's field gives up the keyboard before the question covers it.
    if (auto* window = qobject_cast<QQuickWindow*>(QGuiApplication::focusWindow()))
        window->contentItem()->forceActiveFocus();
    // The trade page asks with the shared confirmation dialog and its tip picture.
    OkDialogOptions o;
    o.title = Lt::of().undo_all();
    o.content = Lt::of().spot_cancel_all_ordering_tip();
    o.contentTextAlign = Qt::AlignLeft;
    o.hasTipImg = true;
    o.cancelText = Lt::of().cancel();
    o.okText = Lt::of().sure();
    // The dialog can outlast this list, so the token is tested before this is used.
    o.onTapOk = [this, watch = std::weak_ptr<bool>(_alive)] {
        if (!watch.expired())
            AppErrorZone::run(doCancelAll());
    };
    // The options travel as a parameter, which moves them into the coroutine's frame. A capture
    // would die with the temporary lambda as soon as the statement ends, while the dialog is still
    // open.
    AppErrorZone::run([](OkDialogOptions options) -> QCoro::Task<> {
        co_await showOkDialog(nullptr, std::move(options));
    }(std::move(o)));
}

QCoro::Task<bool> SpotTradeCurrentOrderingState::doCancelAll()
{
    QPointer<SpotTradePageState> page = _page;
    // Cancels what the list shows: with other pairs hidden only the page's pair, otherwise orders
    // of every pair. The symbol is read before the wait, and no member is used after it.
    std::optional<QString> symbol;
    if (_hide && page)
        symbol = page->symbol();
    const bool ok = co_await cancelEvery(symbol);
    co_return ok;
}

void SpotTradeCurrentOrderingState::modifyOrder(const QVariantMap& confirmation) { AppErrorZone::run(doModify(confirmation)); }

QCoro::Task<bool> SpotTradeCurrentOrderingState::doModify(QVariantMap confirmation)
{
    // The changed order comes back as a pushed order event.
    const bool ok = co_await sendModify(confirmation);
    co_return ok;
}

void SpotTradeCurrentOrderingState::symbolTap(const QString& symbol)
{
    // Tapping the pair already shown does nothing, which spares the page a restart.
    if (_page && !symbol.isEmpty() && symbol != _page->symbol())
        _page->start(symbol);
}

void SpotTradeCurrentOrderingState::openAllOrders()
{
    // A signed-out user is sent to the login page instead.
    Router::instance().push(UserSession::signedIn() ? QStringLiteral("/trade/spot/allOrders") : kLoginRoute);
}

// ---- all-orders: open orders ---------------------------------------------------------------------

CurrentOrderWidgetState::CurrentOrderWidgetState(QObject* parent)
    : QObject(parent), _allConfigs(SpotMarketConfigRepository::instance().getAllMarketConfig())
{
    bindModel(_model, &_rows);
    // Pulling down restarts the follow rather than sending a request of its own. The refresh
    // indicator ends when didReceiveTradeOrderChanged or fetchFailed is called.
    connect(&_refresh, &RefreshController::refreshRequested, this, &CurrentOrderWidgetState::onVisible);
}

CurrentOrderWidgetState::~CurrentOrderWidgetState()
{
    *_alive = false;
    // The follow goes first, because its callbacks use the refresh controller disposed of next.
    _follow.reset();
    _refresh.dispose();
}

// The follow is created the first time the tab is shown and then kept; hiding the tab stops it
// without dropping it.
void CurrentOrderWidgetState::onVisible()
{
    // The open-order follow also tells the tab when the orders could not be fetched.
    if (!_follow)
        _follow = std::make_unique<ReportingFollow>(this, [this](std::exception_ptr e) { fetchFailed(e); });
    _follow->startOrderFollow();
}

void CurrentOrderWidgetState::onInvisible()
{
    if (_follow)
        _follow->stopOrderFollow();
}

void CurrentOrderWidgetState::fetchFailed(const std::exception_ptr& error)
{
    // The skeleton and a running refresh end; the failure shows in the list's place, and a refusal
    // the client has not shown in its own words as a toast.
    _isLoading = false;
    _loadFailed = true;
    if (_refresh.isRefreshing())
        _refresh.refreshFailed();
    // A text from the server has already been shown by the client, so a second toast would repeat
    // it. A malformed answer or a sign-out is no request failure and raises no toast here.
    if (!submit_failure::serverText(error) && isApiFailure(error))
        submit_failure::show(submit_failure::text(error));
    Q_EMIT changed();
}

void CurrentOrderWidgetState::didReceiveTradeOrderChanged(const std::optional<QList<SpotOrderInfo>>& orders,
                                                          const std::optional<SpotOrderInfo>& order,
                                                          std::optional<SpotBizType> bizType)
{
    // Done before the business check: a delivery of any kind shows that the follow works, so it
    // ends the skeleton and a running refresh.
    _isLoading = false;
    _loadFailed = false;
    if (_refresh.isRefreshing())
        _refresh.refreshCompleted();
    // Orders of another business are not this list's.
    if (bizType != SpotBizType::SPOT)
        return;
    // A full list replaces what is held, a single order is merged into it. When both arrive
    // together the list is taken first, so the order is merged into the new one. A delivery
    // without a business type has already been turned away above.
    if (orders) {
        _all = *orders;
        refilter();
    }
    if (!order)
        return;
    _all = SpotTradeWsRepository::mergeOrder(_all, *order);
    refilter();
}

// Filters the orders already held, so changing a filter sends no request.
void CurrentOrderWidgetState::refilter()
{
    _shown.clear();
    const auto side = sideKey(_side);
    for (const auto& o : std::as_const(_all)) {
        // With a pair chosen, an order that carries no symbol is left out.
        if (!_symbol.isEmpty() && o.symbol.value_or(QString()) != _symbol)
            continue;
        // An order without a side differs from both keys and shows only while no side is chosen.
        if (side && o.side != side)
            continue;
        _shown.append(o);
    }
    _rows = rowsOf(_shown);
    _model.reset(int(_rows.size()));
    Q_EMIT changed();
}

void CurrentOrderWidgetState::setSymbol(const QString& symbol)
{
    _symbol = symbol;
    refilter();
}

void CurrentOrderWidgetState::setSide(int side)
{
    // Any code other than 0 or 1 is stored as -1, meaning both sides.
    _side = side == 0 || side == 1 ? side : -1;
    refilter();
}

void CurrentOrderWidgetState::openSymbolSelect()
{
    QPointer<CurrentOrderWidgetState> self(this);
    std::optional<SpotMarketConfig> selected;
    if (!_symbol.isEmpty())
        selected = pairOf(_symbol);
    // The callback may come after the list is gone, which the QPointer detects. No configuration,
    // or one without a symbol, means all pairs.
    spotSymbolSelect([self](const std::optional<SpotMarketConfig>& config) {
        if (self)
            self->setSymbol(config ? config->symbol.value_or(QString()) : QString());
    }, selected, _allConfigs);
}

void CurrentOrderWidgetState::openDirectionSelect()
{
    QPointer<CurrentOrderWidgetState> self(this);
    // The chosen side comes back under "selectSide"; without that entry the filter falls back to
    // both sides.
    showDirectionSelectDialog(_side, [self](const QVariantMap& result) {
        if (self)
            self->setSide(result.value(QStringLiteral("selectSide"), -1).toInt());
    });
}

void CurrentOrderWidgetState::cancelOrder(const QString& orderId) { AppErrorZone::run(cancelOne(orderId)); }

void CurrentOrderWidgetState::cancelAllOrder()
{
    // The list and its token are passed as parameters so that they live in the coroutine's frame,
    // not in the temporary lambda.
    AppErrorZone::run([](CurrentOrderWidgetState* self, std::weak_ptr<bool> alive) -> QCoro::Task<> {
        // The token is tested after the answer arrives: the tab may have been closed while the
        // question was open, and self must not be used then.
        if (!co_await confirmCancelAll() || alive.expired())
            co_return;
        co_await self->doCancelAll();
    }(this, _alive));
}

QCoro::Task<bool> CurrentOrderWidgetState::doCancelAll()
{
    // The side filter does not narrow the request. The pair is named first: g++ 12 frees an optional
    // built by a conditional inside a co_await's arguments twice.
    std::optional<QString> symbol;
    // Follows the chosen pair filter; with none chosen, orders of all pairs are cancelled.
    if (!_symbol.isEmpty())
        symbol = _symbol;
    const bool ok = co_await cancelEvery(symbol);
    co_return ok;
}

void CurrentOrderWidgetState::modifyOrder(const QVariantMap& confirmation) { AppErrorZone::run(sendModify(confirmation)); }

// ---- history lists -----------------------------------------------------------------------------

SpotHistoryListState::SpotHistoryListState(int tabIndex, QObject* parent) : QObject(parent), _tabIndex(tabIndex)
{
    bindModel(_model, &_rows);
    // Starts with a range of 30 days until a filter sets another one.
    std::tie(_start, _end) = getSubtractDayMsecs(30);
    // A pull-down reloads from the first page, a pull-up asks for the page after the last loaded
    // row.
    connect(&_refresh, &RefreshController::refreshRequested, this, [this] { AppErrorZone::run(_getData(true)); });
    connect(&_refresh, &RefreshController::loadRequested, this, [this] { AppErrorZone::run(_getData(false)); });
}

SpotHistoryListState::~SpotHistoryListState()
{
    *_alive = false;
    // Dropped first, because its failure callback starts _getData, which uses the refresh
    // controller.
    _follow.reset();
    _refresh.dispose();
}

void SpotHistoryListState::setScreenController(ScreenController* controller)
{
    if (_screen == controller)
        return;
    // Ends the link to the former controller, which would otherwise still open this tab's filter.
    disconnect(_screenConn);
    _screen = controller;
    if (controller) {
        _screenConn = connect(controller, &ScreenController::screenRequested, this, [this](int index) {
            // The controller announces requests for any tab, so each list answers only to its own
            // index.
            if (index == _tabIndex)
                Q_EMIT filterRequested();
        });
    }
    Q_EMIT changed();
}

void SpotHistoryListState::openFilter()
{
    // The request goes through the controller and returns as filterRequested, the same path as a
    // request made from outside the tab.
    if (_screen)
        _screen->openScreen(_tabIndex);
}

void SpotHistoryListState::openSymbolSelect()
{
    QPointer<SpotHistoryListState> self(this);
    std::optional<SpotMarketConfig> selected;
    // The current pair is handed over as the selector's present choice; with no pair chosen it
    // gets none.
    if (!_symbol.isEmpty())
        selected = pairOf(_symbol);
    spotSymbolSelect([self](const std::optional<SpotMarketConfig>& config) {
        if (self)
            self->setSymbol(config ? config->symbol.value_or(QString()) : QString());
    }, selected, SpotMarketConfigRepository::instance().getAllMarketConfig());
}

void SpotHistoryListState::openFilterSheet()
{
    QPointer<SpotHistoryListState> self(this);
    // The sheet opens with the filters in force. Where the values carry no order type or status,
    // -1 and empty text leave those choices unset.
    const QVariantMap v = filterValues();
    const ScreenType type = screenTypeFromKey(v.value(QStringLiteral("screenType")).toString());
    const ScreenData now = screenData(_symbol, _side, _start, _end);
    std::optional<OrderType> orderType;
    const int t = v.value(QStringLiteral("orderType"), -1).toInt();
    if (t == 0 || t == 1)
        orderType = t == 0 ? OrderType::limit : OrderType::market;
    std::optional<QString> status;
    if (!v.value(QStringLiteral("orderStatus")).toString().isEmpty())
        status = v.value(QStringLiteral("orderStatus")).toString();
    auto confirmed = [self](const ScreenData& f) {
        if (!self)
            return;
        // The tab keeps its filters in the server's terms: side 0 buy, 1 sell; type 0 limit, 1 market.
        self->applyFilter({{QStringLiteral("symbol"), f.symbolKey().value_or(QString())},
                           {QStringLiteral("side"), f.side ? (*f.side == TradeSide::buy ? 0 : 1) : -1},
                           {QStringLiteral("orderType"), f.orderType ? (*f.orderType == OrderType::limit ? 0 : 1) : -1},
                           {QStringLiteral("orderStatus"), f.orderStatus.value_or(QString())},
                           {QStringLiteral("startTime"), f.startMs().value_or(0)},
                           {QStringLiteral("endTime"), f.endMs().value_or(0)}});
    };
    // Order type and status are handed over only for the full form; the other form gets neither.
    if (type == ScreenType::all)
        spotScreenSelect(confirmed, now.endTime, now.marketConfig, type, now.startTime, status, orderType, now.side);
    else
        spotScreenSelect(confirmed, now.endTime, now.marketConfig, type, now.startTime, std::nullopt, std::nullopt, now.side);
}

// Cursors of the former pair mean nothing for the new one, so the list starts again at its first
// page.
void SpotHistoryListState::setSymbol(const QString& symbol)
{
    _symbol = symbol;
    Q_EMIT changed();
    AppErrorZone::run(_getData(true));
}

// The entries are treated differently when absent: a missing time keeps the present bound, while a
// missing side becomes -1 and a missing symbol becomes all pairs.
void SpotHistoryListState::applyFilter(const QVariantMap& data)
{
    if (data.value(QStringLiteral("startTime")).isValid())
        _start = data.value(QStringLiteral("startTime")).toLongLong();
    if (data.value(QStringLiteral("endTime")).isValid())
        _end = data.value(QStringLiteral("endTime")).toLongLong();
    _side = data.value(QStringLiteral("side"), -1).toInt();
    _symbol = data.value(QStringLiteral("symbol")).toString();
    Q_EMIT changed();
    AppErrorZone::run(_getData(true));
}

QVariantMap SpotHistoryListState::filterValues() const
{
    // Names the form without order type and status; the order history puts "all" in its place.
    return {{QStringLiteral("screenType"), QStringLiteral("deal")},
            {QStringLiteral("symbol"), _symbol},
            {QStringLiteral("side"), _side},
            {QStringLiteral("startTime"), _start},
            {QStringLiteral("endTime"), _end}};
}

void SpotHistoryListState::onVisible() { startFollow(); }

void SpotHistoryListState::startFollow()
{
    // The order follow reloads the tab; without the open orders it follows nothing, and the tab
    // loads its own list at once rather than waiting for a delivery that will not come.
    if (!_follow)
        _follow = std::make_unique<ReportingFollow>(this, [this](std::exception_ptr) { AppErrorZone::run(_getData(true)); });
    _follow->startOrderFollow();
}

void SpotHistoryListState::onInvisible()
{
    if (_follow)
        _follow->stopOrderFollow();
}

QCoro::Task<> SpotHistoryListState::_getData(bool isRefresh)
{
    // Taken before the wait, since the list can be closed while the request is out.
    std::weak_ptr<bool> alive = _alive;
    // A reload (pull-down, filter, order event) starts a new generation: answers asked for before
    // it belong to the old list. A next page waits for the reload's first page, and for the next
    // page already on its way.
    const std::optional<quint64> asked = next_page::startPage(_reloadGuard, _refresh, isRefresh);
    if (!asked)
        co_return;
    const quint64 generation = *asked;
    // Dismissed on every way out: a list left meanwhile must not leave the app's overlay up.
    const LoadingScope overlay(_overlay);
    // The cursor is the id of the last loaded row: after rows 11, 12 and 13 the next page is asked
    // for with "13". A reload sends none.
    std::optional<QString> cursor;
    if (!isRefresh && !_cursors.isEmpty())
        cursor = _cursors.last();
    // Pulling up with nothing loaded asks for the first page.
    Page page;
    bool failed = false;
    try {
        page = co_await fetch(cursor);
    } catch (const std::exception&) {
        failed = true;
    }
    // Must come before any member is touched, as the list may no longer exist. The check for a
    // newer reload already needs members.
    if (alive.expired())
        co_return;
    // Superseded: the newer reload decides the rows and the footer.
    if (!next_page::pageLanded(_reloadGuard, _refresh, isRefresh, generation))
        co_return;
    _isLoading = false;
    // A failure ends both a pull-down and a pull-up but keeps the rows already loaded. The footer
    // is left open, so pulling up again retries.
    if (failed) {
        _refresh.refreshFailed();
        _refresh.loadComplete();
        Q_EMIT changed();
        co_return;
    }
    // Gives one cursor for each row, in the same order, so that the last one always belongs to the
    // last row.
    auto cursorsOf = [](const QList<QVariantMap>& rows) {
        QStringList ids;
        for (const auto& r : rows)
            ids.append(r.value(QStringLiteral("cursor")).toString());
        return ids;
    };
    // The answer, not isRefresh, decides between replacing and appending: only an explicit
    // "hasPrev": false marks a first page that replaces the rows.
    if (page.present && page.hasPrevGiven && !page.hasPrev) {
        _refresh.refreshCompleted();
        // A further page reopens a footer that an earlier list had closed. Without one, the footer
        // closes here only for a list that asked for it through setFirstPageEndsPaging.
        if (page.hasNext)
            _refresh.resetNoData();
        else if (_firstPageEnds && page.hasNextGiven)
            _refresh.loadNoData();
        // An empty item list clears the rows, but an answer without any item list leaves the old
        // ones standing.
        if (page.hasItems) {
            _rows = page.rows;
            _cursors = cursorsOf(_rows);
            _model.reset(int(_rows.size()));
        }
    } else {
        if (page.hasItems && !page.rows.isEmpty()) {
            _rows.append(page.rows);
            _cursors.append(cursorsOf(page.rows));
            // Takes the new total, not the number added: 20 rows followed by 20 more pass 40.
            _model.appended(int(_rows.size()));
        }
        // Only an explicit "hasNext": false ends the paging; an empty answer leaves it open.
        if (page.present && page.hasNextGiven && !page.hasNext)
            _refresh.loadNoData();
        else
            _refresh.loadComplete();
        // Also needed here, because a pull-down whose answer does not mark itself as a first page
        // lands in this branch.
        _refresh.refreshCompleted();
    }
    Q_EMIT changed();
}

namespace {
// Reduces a typed page to the shape _getData works on. The "given" flags are carried along since a
// field left out must not read as false. The row function has to supply a "cursor" entry, from
// which paging continues. No page at all stays marked as not present.
template <typename T, typename Row>
SpotHistoryListState::Page toPage(const std::optional<SpotHistoryPage<T>>& page, Row row)
{
    SpotHistoryListState::Page out;
    if (!page)
        return out;
    out.present = true;
    out.hasPrevGiven = page->hasPrevGiven;
    out.hasPrev = page->hasPrev;
    out.hasNextGiven = page->hasNextGiven;
    out.hasNext = page->hasNext;
    out.hasItems = page->itemsGiven;
    for (const T& item : page->items)
        out.rows.append(row(item));
    return out;
}
} // namespace

// Index 1 is the number the screen controller uses for this tab.
HistoryOrderWidgetState::HistoryOrderWidgetState(QObject* parent) : SpotHistoryListState(1, parent) {}

void HistoryOrderWidgetState::setHideCancelled(bool hide)
{
    if (_hide == hide)
        return;
    _hide = hide;
    SpotTradePrefs::setTradeHistorySelectCancelBtn(hide);
    Q_EMIT changed();
    // The choice is part of the request, not a filter over loaded rows, so the list is fetched
    // again.
    AppErrorZone::run(_getData(true));
}

void HistoryOrderWidgetState::onVisible()
{
    // Read again each time the tab is shown, so a choice saved meanwhile takes effect before the
    // follow brings a reload.
    _hide = SpotTradePrefs::getTradeHistorySelectCancelBtn();
    Q_EMIT changed();
    startFollow();
}

void HistoryOrderWidgetState::applyFilter(const QVariantMap& data)
{
    // Type and status are stored first, because the base method starts the reload that reads them.
    _type = data.value(QStringLiteral("orderType"), -1).toInt();
    _status = data.value(QStringLiteral("orderStatus")).toString();
    SpotHistoryListState::applyFilter(data);
}

QVariantMap HistoryOrderWidgetState::filterValues() const
{
    QVariantMap v = SpotHistoryListState::filterValues();
    // Replaces the base's "deal", which makes the filter sheet offer order type and status as
    // well.
    v.insert(QStringLiteral("screenType"), QStringLiteral("all"));
    v.insert(QStringLiteral("orderType"), _type);
    v.insert(QStringLiteral("orderStatus"), _status);
    return v;
}

QCoro::Task<SpotHistoryListState::Page> HistoryOrderWidgetState::fetch(std::optional<QString> cursor)
{
    ScreenData f = screenData(_symbol, _side, _start, _end);
    // Any other code leaves the type unset, so both limit and market orders are asked for.
    if (_type == 0 || _type == 1)
        f.orderType = _type == 0 ? OrderType::limit : OrderType::market;
    if (!_status.isEmpty())
        f.orderStatus = _status;
    SpotTradeRepository repo;
    const auto page = co_await repo.getSpotHistoryList(cursor, _hide, f);
    co_return toPage<SpotOrderInfo>(page, [](const SpotOrderInfo& o) {
        QVariantMap row = spot_orders::historyOrderRow(o);
        // History orders are paged by order id. The whole record travels beside the display values
        // under "raw".
        row.insert(QStringLiteral("cursor"), o.orderId.value_or(QString()));
        row.insert(QStringLiteral("raw"), o.toVariantMap());
        return row;
    });
}

HistoryDealWidgetState::HistoryDealWidgetState(QObject* parent) : SpotHistoryListState(2, parent) {}

QCoro::Task<SpotHistoryListState::Page> HistoryDealWidgetState::fetch(std::optional<QString> cursor)
{
    ScreenData f = screenData(_symbol, _side, _start, _end);
    SpotTradeRepository repo;
    const auto page = co_await repo.getHistoryDeal(cursor, f);
    co_return toPage<SpotDealHistoryItemModel>(page, [](const SpotDealHistoryItemModel& d) {
        QVariantMap row = spot_orders::dealRow(d);
        // Deals are paged by trade id, as one order can have several deals and its id would not
        // tell them apart.
        row.insert(QStringLiteral("cursor"), d.tradeId.value_or(QString()));
        return row;
    });
}

HistoryOrderDetailState::HistoryOrderDetailState(QObject* parent) : SpotHistoryListState(-1, parent)
{
    setShowsOverlay(false);
    // A first page that says nothing follows closes the footer at once, so a short list of deals
    // does not invite another pull-up.
    setFirstPageEndsPaging(true);
}

void HistoryOrderDetailState::setOrder(const QVariantMap& order)
{
    // The record handed over is shown immediately; a newer one is then requested if the order has
    // an id.
    _order = SpotOrderInfo::fromJson(QJsonObject::fromVariantMap(order));
    _symbol = _order.symbol.value_or(QString());
    orderReplaced();
    if (_order.orderId)
        AppErrorZone::run(loadFresh(*_order.orderId));
}

void HistoryOrderDetailState::orderReplaced()
{
    Q_EMIT changed();
    Q_EMIT orderChanged();
    Q_EMIT headChanged();
}

SpotOrderDetailHead HistoryOrderDetailState::head() const { return spot_orders::detailHead(_order); }

QCoro::Task<> HistoryOrderDetailState::loadFresh(QString orderId)
{
    // This class guards its own coroutine with a token of its own, separate from the one in the
    // base class.
    std::weak_ptr<bool> alive = _alive2;
    SpotTradeRepository repo;
    // Another order may have been set while the request was out. The id is therefore compared
    // after the wait, and an answer for the former order is dropped.
    const auto fresh = co_await repo.getSpotOrderDetail(orderId);
    // The fresher record of the same order replaces the one the list had.
    if (alive.expired() || !fresh || fresh->orderId != _order.orderId)
        co_return;
    _order = *fresh;
    orderReplaced();
}

void HistoryOrderDetailState::copyOrderId()
{
    CommonUtil::setClipboardData(_order.orderId.value_or(QString()));
    CommonSnackBar::showSuccess(Lt::of().copy_success());
}

QCoro::Task<SpotHistoryListState::Page> HistoryOrderDetailState::fetch(std::optional<QString> cursor)
{
    // Sends no side and no time range, so deals older than the history tabs' 30 days are not cut
    // off. The order id passed below narrows the list to this order.
    ScreenData f;
    if (!_symbol.isEmpty())
        f.marketConfig = pairOf(_symbol);
    SpotTradeRepository repo;
    const auto page = co_await repo.getHistoryDeal(cursor, f, _order.orderId);
    auto out = toPage<SpotDealHistoryItemModel>(page, [](const SpotDealHistoryItemModel& d) {
        QVariantMap row = spot_orders::detailDealRow(d);
        row.insert(QStringLiteral("cursor"), d.tradeId.value_or(QString()));
        return row;
    });
    co_return out;
}
