/*
 * Keeps the copy-trade lists of the signed-in user in one store for all pages, turns orders into
 * ready-made cell texts, and sends the closes of copied orders. A view change looks in the store
 * first; a missing list is read by loadKept(), which stores it and then notifies the pages, and
 * they come back through changeListType() to pick it up. From there a list is filtered into the
 * shown orders and rebuild() makes one card per shown order, so an index from QML fits both.
 * Price, unit and symbol changes rebuild the cards without reading a list again. The store must be
 * matched to the signed-in user before it is read, and a generation number discards answers that
 * were asked for before a drop.
 */
#include "features/trade/futures/pages/home/futures_current_tracking_page_state.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/service/user_service.h"
#include "common/widgets/common_snack_bar.h"
#include "common/utils/local_data_store.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/notifier/futures_copy_trade_providers.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/home/futures_confirm_all.h"
#include "features/trade/futures/utils/futures_dialog_sheet.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/utils/futures_guarded.h"
#include "features/trade/futures/widgets/dialogs/futures_share_page_state.h"
#include "l10n/lt_text.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesCopyTrade, "ravu.futures.copytrade")

namespace {
using FuturesTypeEx::titleWithUnit;
// Zero is not negative, so a flat result takes the positive role.
QString role(const Decimal& v) { return v.isNegative() ? QStringLiteral("negative") : QStringLiteral("positive"); }

// The lists of each view code, loaded once and kept; a change tells every page.
struct KeptLists
{
    qint64 owner = 0; // the signed-in user the lists belong to (0: nobody)
    int generation = 0; // a read begun before the lists were dropped brings nothing
    QHash<int, QList<FuturesLeaderOrderModel>> leader, follower;
    // Both roles share this map: a leader read is marked under the view code, a follower read
    // under its negative. Code 5 gives 5 and -5, so the two never block each other as long as no
    // view code is 0.
    QHash<int, bool> loading;
    std::vector<std::function<void()>> listeners;
    void changed()
    {
        const auto now = listeners; // a page made or gone meanwhile changes the list
        for (const auto& fn : now)
            fn();
    }
    // Raising the generation cuts off reads still under way, and clearing the marks lets new ones
    // start at once. The owner is left alone and no page is told, so pages go on showing their own
    // copy until a new list lands.
    void drop()
    {
        ++generation;
        leader.clear();
        follower.clear();
        loading.clear();
    }
};
KeptLists& kept()
{
    static KeptLists k;
    return k;
}

// Another account's kept orders are never shown.
qint64 keptForSignedInUser()
{
    // Stays 0 when there is no user service or nobody is signed in. Signing out therefore counts
    // as a change of owner too and drops the lists.
    qint64 user = 0;
    if (auto* u = Get::tryFind<UserService>(); u && u->isLogin())
        user = u->getUserId();
    if (user != kept().owner) {
        kept().drop();
        kept().owner = user;
    }
    return user;
}

// Reads one list into the store. A QCoro task runs at once up to its first suspension, so the
// loading mark is set before the caller continues and a second request for the same list can see
// it.
QCoro::Task<> loadKept(qint64 user, bool leader, int code)
{
    const int loadKey = leader ? code : -code;
    // Remembered to recognise a late answer: begun at generation 3, it is thrown away if a drop
    // has made it 4 by the time it arrives.
    const int generation = kept().generation;
    kept().loading.insert(loadKey, true);
    QList<FuturesLeaderOrderModel> list;
    try {
        if (leader)
            list = co_await leaderListProvider(code);
        else
            list = co_await followerListProvider(code);
    } catch (const std::exception& e) {
        // After a drop the mark under this key may belong to a newer read. Removing it then would
        // let a third read start beside that one.
        if (generation == kept().generation)
            kept().loading.remove(loadKey);
        qCWarning(lcFuturesCopyTrade) << "copy-trade list not loaded:" << e.what();
        co_return; // the shown list stays
    }
    if (generation != kept().generation || kept().owner != user)
        co_return; // dropped meanwhile: a later read lands instead
    // The mark must be gone and the list stored before the pages are told: their listeners look
    // the list up straight away, and not finding it would start another read.
    kept().loading.remove(loadKey);
    (leader ? kept().leader : kept().follower).insert(code, list);
    kept().changed(); // every page, the asking one too when it is still there
}

void openOrderSheet(const char* file, KlineMarketType market, const QVariantMap& order)
{
    openFuturesDialogSheet(file, market, "order", order);
}
} // namespace

void showCopyTradeCloseDialog(KlineMarketType market, const FuturesLeaderOrderModel& order)
{
    openOrderSheet("FuturesCopyTradeCloseDialog.qml", market, FuturesCurrentTrackingPageWidget::orderMap(order));
}

void showCopyTradeStopPLDialog(KlineMarketType market, const FuturesLeaderOrderModel& order)
{
    openOrderSheet("FuturesStopPLCopyTradeDialog.qml", market, FuturesCurrentTrackingPageWidget::orderMap(order));
}

void showCopyTradeOpenPriceHistoryDialog(KlineMarketType market, const FuturesLeaderOrderModel& order)
{
    openOrderSheet("FuturesCopyTradeOpenPriceHistoryDialog.qml", market, FuturesCurrentTrackingPageWidget::orderMap(order));
}

// The keys are the names by which the cells in QML read the texts, so a renamed key has to be
// renamed there as well.
QVariantMap FuturesCopyTradeCard::toMap() const
{
    return {{"symbol", symbol},   {"name", name},         {"sideText", sideText},       {"modeText", modeText},
            {"nickname", nickname}, {"isLong", isLong},   {"showNickname", showNickname}, {"pnlTitle", pnlTitle},
            {"pnl", pnl},         {"pnlRole", pnlRole},   {"yield", yield},             {"yieldRole", yieldRole},
            {"sizeTitle", sizeTitle}, {"size", size},     {"entryTitle", entryTitle},   {"entry", entry},
            {"marginTitle", marginTitle}, {"margin", margin}, {"tp", tp},               {"sl", sl},
            {"openTime", openTime}};
}

namespace FuturesCurrentTrackingPageWidget {
QList<FuturesLeaderOrderModel> shownOrders(const QList<FuturesLeaderOrderModel>& orders, const FuturesState& state)
{
    QList<FuturesLeaderOrderModel> out;
    for (const auto& o : orders) {
        if (countedInTabs(state, o.symbolName))
            out << o;
    }
    return out;
}

// The first matching ordinary position wins and welfare positions are passed over. Without a match
// the entry price from the converted order stays. Only the entry price is taken over; size, margin
// and the rest remain those of the order.
FuturesPositionModel positionRecord(const FuturesState& state, const FuturesLeaderOrderModel& order)
{
    FuturesPositionModel p = FuturesLeaderOrderModelEx::toPostionModel(order);
    for (const FuturesPositionModel& own : state.allPositionList) {
        if (!own.welfareAccount && own.symbol == order.symbolName && own.positionSide == order.positionSide) {
            p.entryPrice = own.entryPrice;
            break;
        }
    }
    return p;
}

QString modeText(const FuturesLeaderOrderModel& o)
{
    // Any position type other than exactly "ISOLATED" is shown as cross.
    return FuturesPositionModelEx::marginModeTag(o.positionType == QLatin1String("ISOLATED"), o.openLeverage);
}

QString shortTime(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toLocalTime().toString(QStringLiteral("MM/dd HH:mm"));
}

// Builds the texts of one cell. With a symbol that has no model yet, the name and the tapped
// symbol fall back to the order's own symbolName, so the cell still says what it is about.
FuturesCopyTradeCard card(KlineMarketType market, const FuturesState& state, const FuturesLeaderOrderModel& o,
                          bool isLeader)
{
    const FuturesSymbolModel s = FuturesDataCenter::getSymbolModel(state, o.symbolName);
    const int pricePlaces = int(s.pricePrecision);
    const int coinPlaces = FuturesSymbolModelEx::coinPrecision(s);
    const QString quote = s.quoteCoin.toUpper();
    FuturesCopyTradeCard c;
    c.symbol = s.symbol.isEmpty() ? o.symbolName : s.symbol;
    c.isLong = o.positionSide == QLatin1String("LONG");
    c.sideText = lt(c.isLong ? "futures_tag_l" : "futures_tag_s");
    c.name = s.symbol.isEmpty() ? o.symbolName.toUpper() : FuturesSymbolModelEx::singleShowName(s);
    c.modeText = modeText(o);
    c.nickname = o.leaderNickname;
    c.showNickname = !isLeader;

    // Profit and yield are worked out from this record, which may carry the entry price of the
    // user's own position, while the entry text further down prints the order's own open price.
    // The two can therefore differ in one cell.
    const FuturesPositionModel record = positionRecord(state, o);
    const FuturesPositionMath math(market, record, s);
    const Decimal pnl = math.mathFloatProfit(false, true);
    c.pnlTitle = lt("futures_pnl") + QStringLiteral("(USDT)");
    c.pnl = DecimalEx::formatString(pnl, coinPlaces);
    c.pnlRole = role(pnl);
    // The rate is a fraction: 0.1234 becomes 12.34 and is shown as "12.34%".
    const Decimal rate = math.mathProfitRate() * Decimal(100);
    c.yield = DecimalEx::formatString(rate, 2) + QLatin1Char('%');
    c.yieldRole = role(rate);

    c.sizeTitle = titleWithUnit(lt("futures_size"), FuturesTypeEx::amountsUnit(market, s, state.unitType));
    // The cast cuts off a fraction, so a size of 12.9 counts as 12 contracts.
    const qint64 contracts = qint64(o.positionSize);
    // The price of the chosen kind goes into the conversion from contracts to the shown unit. This
    // is one reason why a change of price type, mark price or ticker has to rebuild the cards.
    const QString price = FuturesDataCenter::getMathPrice(state, s.symbol, priceTypeProvider()());
    c.size = DecimalEx::formatString(
        StringDecimal::decimal(FuturesDataCenter::zhangToShowAmounts(market, s, contracts, price)),
        FuturesDataCenter::getCountPrecision(market, s));
    c.entryTitle = titleWithUnit(lt("openPrice"), quote);
    c.entry = DecimalEx::formatString(DoubleDecimal::decimal(o.openPrice), pricePlaces);
    c.marginTitle = titleWithUnit(lt("futures_margin"), quote);
    c.margin = DecimalEx::formatString(DoubleDecimal::decimal(o.openMargin), coinPlaces);
    // A trigger price of 0 or below means none is set and shows as "--".
    auto trigger = [&](double v) {
        return v > 0 ? DecimalEx::formatString(DoubleDecimal::decimal(v), pricePlaces) : QStringLiteral("--");
    };
    c.tp = trigger(o.triggerProfitPrice);
    c.sl = trigger(o.triggerStopPrice);
    c.openTime = shortTime(o.openTime);
    return c;
}

// Numbers travel as text because a JavaScript number is exact only up to 2^53: an id of
// 9007199254740993 would come back as 9007199254740992 and name another order.
QVariantMap orderMap(const FuturesLeaderOrderModel& o)
{
    const auto text = [](double v) { return DoubleDecimal::shortestText(v); };
    return {{"closeOrderSize", text(o.closeOrderSize)}, {"closeTime", QString::number(o.closeTime)},
            {"id", QString::number(o.id)},               {"leaderNickname", o.leaderNickname},
            {"openLeverage", QString::number(o.openLeverage)}, {"openMargin", text(o.openMargin)},
            {"openPrice", text(o.openPrice)},            {"openTime", QString::number(o.openTime)},
            {"orderId", QString::number(o.orderId)},     {"positionSide", o.positionSide},
            {"positionSize", text(o.positionSize)},      {"positionType", o.positionType},
            {"symbolName", o.symbolName},                {"trackNo", QString::number(o.trackNo)},
            {"triggerPriceType", o.triggerPriceType},    {"triggerProfitPrice", text(o.triggerProfitPrice)},
            {"triggerStopPrice", text(o.triggerStopPrice)}};
}

// A map that cannot be read gives a default order and a log line instead of an exception, so
// callers must check the fields they depend on.
FuturesLeaderOrderModel orderFromMap(const QVariantMap& map)
{
    try {
        return FuturesLeaderOrderModel::fromMap(QJsonObject::fromVariantMap(map));
    } catch (const std::exception& e) {
        qCWarning(lcFuturesCopyTrade) << "copy-trade order not read:" << e.what();
        return {};
    }
}

bool isLeader() { return leaderApplyStateProvider()() == 2; }

// The owner is settled and the old lists dropped before the two reads begin, since each read
// remembers the generation it starts in; dropping later would discard both answers. Both are
// started before the first is awaited, so they run side by side.
QCoro::Task<> readAgain()
{
    // The futures body reads the positions, orders and balances a copied order moves.
    pulse(refreshPositionDataProvoider());
    const qint64 user = keptForSignedInUser();
    kept().drop();
    const bool leader = isLeader();
    auto details = loadKept(user, leader, CurrentTrackTypeEx::typeCode(CurrentTrackType::details));
    auto summary = loadKept(user, leader, CurrentTrackTypeEx::typeCode(CurrentTrackType::summary));
    co_await details;
    co_await summary;
}

// Only an unknown outcome leads to the second read; a definite answer returns directly. The flag
// lives in this coroutine's frame, which stays in place during the await, so the callback may hold
// it by reference.
QCoro::Task<bool> moved(QCoro::Task<std::optional<bool>> request, FuturesLogCategory log, const char* failure)
{
    bool unknown = false;
    const bool done = co_await answeredTrue(std::move(request), log, failure, [&unknown] { unknown = true; });
    if (unknown)
        co_await readAgain();
    co_return done;
}

QCoro::Task<bool> closeOrder(KlineMarketType market, FuturesLeaderOrderModel order)
{
    if (order.trackNo <= 0) {
        // A track number that did not read as a whole number is 0: it would close another order.
        qCWarning(lcFuturesCopyTrade) << "copy-trade close refused: the order has no valid track number";
        co_return false;
    }
    // The sheet is gone before the answer: one close at a time, held until an unknown one is read again.
    static SubmitGuard closing;
    // The guard is static, so it covers every order, market and page together. The hold is
    // released when this coroutine ends, which is after moved() has finished any second read.
    auto hold = closing.tryHold();
    if (!hold)
        co_return false;
    // The repository is a temporary that lives to the end of this whole expression, the await
    // included. Starting the request in a statement of its own would destroy the repository while
    // the request is still running.
    const bool done =
        co_await moved(FuturesRepository(market).closeCopyTrade(isLeader(), QString::number(order.trackNo)),
                       lcFuturesCopyTrade, "copy-trade close failed:");
    if (!done)
        co_return false;
    CommonSnackBar::showSuccess(lt("operation_successful"));
    co_return true;
}
} // namespace FuturesCurrentTrackingPageWidget

// Only subscribes. The constructor asks for no list itself; that is left to changeListType().
FuturesCurrentTrackingPageWidgetState::FuturesCurrentTrackingPageWidgetState(QObject* parent) : QObject(parent) { follow(); }
FuturesCurrentTrackingPageWidgetState::~FuturesCurrentTrackingPageWidgetState() = default;

// With the owner back at 0, the next signed-in user is taken for a new one. Pages are not told and
// keep what they show.
void FuturesCurrentTrackingPageWidgetState::resetKeptListsForTest()
{
    kept().drop();
    kept().owner = 0;
}

void FuturesCurrentTrackingPageWidgetState::setMarketType(int v)
{
    if (KlineMarketType(v) == _market)
        return;
    _market = KlineMarketType(v);
    follow();
}

// Clearing first ends the subscriptions to the previous market and retires this page's listener,
// so that a market switch does not leave the page being told twice.
void FuturesCurrentTrackingPageWidgetState::follow()
{
    _subs.clear();
    auto& n = futuresStateProvider(_market);
    // These fields alter figures but not which orders are shown, so rebuilding the cards is
    // enough. The current symbol and the hide switch below decide the selection and go through the
    // filter again.
    n.selectEach(_subs, {FuturesStateField::allPositionList, FuturesStateField::allMarkPriceMap,
                         FuturesStateField::allCoinTickersMap, FuturesStateField::unitType,
                         FuturesStateField::allSymbolList},
                 [this](const FuturesState&) { rebuild(); });
    _subs.push_back(n.select(FuturesStateField::symbolM, [this](const FuturesState&) { _updateShowListData(_source); }));
    _subs.push_back(hideOtherSymbolProvider().listen([this](const bool&) { _updateShowListData(_source); }));
    _subs.push_back(priceTypeProvider().listen([this](const CoinSelectedPrice&) { rebuild(); }));
    auto& listeners = kept().listeners;
    std::weak_ptr<int> alive = _alive;
    // The check is needed because changed() walks a copy of the listeners: a page destroyed during
    // that walk is still called from the copy.
    listeners.push_back([this, alive] {
        if (!alive.expired())
            changeListType(int(_listType));
    });
    const size_t at = listeners.size() - 1;
    // The slot is emptied, not erased. Subscriptions find their listener by position, so erasing
    // slot 0 would shift slot 1 down and make its owner's index point at somebody else's.
    _subs.emplace_back([at] { kept().listeners[at] = [] {}; });
}

bool FuturesCurrentTrackingPageWidgetState::hideOthers() const { return hideOtherSymbolProvider()(); }
void FuturesCurrentTrackingPageWidgetState::setHideOthers(bool v) { hideOtherSymbolProvider().set(v); }

// Kind 0 is details and any other value is summary.
void FuturesCurrentTrackingPageWidgetState::changeListType(int kind)
{
    AppErrorZone::run(_changeListType(kind == 0 ? CurrentTrackType::details : CurrentTrackType::summary));
}

QCoro::Task<> FuturesCurrentTrackingPageWidgetState::_changeListType(CurrentTrackType kind)
{
    // The view is switched and announced before its list is there, so the tabs react at once while
    // the orders shown so far stay in place.
    _listType = kind;
    rebuild();
    const int code = CurrentTrackTypeEx::typeCode(kind);
    const bool leader = FuturesCurrentTrackingPageWidget::isLeader();
    // Has to come before the lookup: for a changed user it empties the lists that are read next.
    const qint64 user = keptForSignedInUser();
    const auto& lists = leader ? kept().leader : kept().follower;
    // An empty list counts as kept too, so a user without orders does not cause a new read on
    // every view change.
    if (lists.contains(code)) {
        _updateShowListData(lists.value(code));
        co_return;
    }
    if (kept().loading.value(leader ? code : -code))
        co_return; // the running load tells every page when it lands
    // Nothing is applied after this await. The list reaches the page through its listener, and on
    // failure the page simply keeps what it has.
    co_await loadKept(user, leader, code);
}

// The unfiltered list is kept beside the shown one so that the filter can be undone without a
// read: of 5 orders, hiding others may leave 2, and switching it off brings back all 5. Callers
// may pass _source itself; assigning a QList to itself changes nothing.
void FuturesCurrentTrackingPageWidgetState::_updateShowListData(const QList<FuturesLeaderOrderModel>& list)
{
    _source = list;
    _shown = FuturesCurrentTrackingPageWidget::shownOrders(list, futuresStateProvider(_market).state());
    _length = int(_shown.size());
    rebuild();
}

// Cards follow the order of _shown one to one, and the methods that take an index rely on it.
// Replace _shown only together with a rebuild, or a tap would act on an order other than the one
// drawn.
void FuturesCurrentTrackingPageWidgetState::rebuild()
{
    const FuturesState& s = futuresStateProvider(_market).state();
    const bool leader = FuturesCurrentTrackingPageWidget::isLeader();
    _cards.clear();
    for (const FuturesLeaderOrderModel& o : _shown)
        _cards.push_back(FuturesCurrentTrackingPageWidget::card(_market, s, o, leader));
    emit ordersChanged();
}

QVariantList FuturesCurrentTrackingPageWidgetState::cards() const
{
    QVariantList out;
    for (const auto& c : _cards)
        out << c.toMap();
    return out;
}

// An index outside the shown orders gives an empty map, since the list may have become shorter
// since QML drew it.
QVariantMap FuturesCurrentTrackingPageWidgetState::orderAt(int index) const
{
    if (index < 0 || index >= _shown.size())
        return {};
    return FuturesCurrentTrackingPageWidget::orderMap(_shown.at(index));
}

void FuturesCurrentTrackingPageWidgetState::tapSymbol(int index)
{
    if (index >= 0 && index < int(_cards.size()))
        emit symbolTapped(_cards[size_t(index)].symbol);
}

void FuturesCurrentTrackingPageWidgetState::closeAll(int index)
{
    if (index < 0 || index >= _shown.size())
        return;
    // Copied before the dialog opens. The list can change while the user decides, and the same
    // index could then mean another order.
    const FuturesLeaderOrderModel order = _shown.at(index);
    OkDialogOptions o;
    o.title = lt("hint");
    o.content = lt("market_liq_tips");
    o.cancelText = lt("cancel");
    o.okText = lt("sure");
    confirmThenRun(this, _alive, o, &FuturesCurrentTrackingPageWidgetState::closeAllOrders, order);
}

// Sends the side and symbol, not the track number, so the order serves only to name the group to
// close. This guard belongs to the page, unlike the static one in closeOrder(), so the two kinds
// of close do not hold each other up.
QCoro::Task<bool> FuturesCurrentTrackingPageWidgetState::closeAllOrders(FuturesLeaderOrderModel order)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    const bool done = co_await FuturesCurrentTrackingPageWidget::moved(
        FuturesRepository(_market).closeAllCopyTrade(order.positionSide, order.symbolName), lcFuturesCopyTrade,
        "copy-trade close-all failed:");
    if (!done)
        co_return false;
    CommonSnackBar::showSuccess(lt("operation_successful"));
    co_return true;
}

void FuturesCurrentTrackingPageWidgetState::marketClose(int index)
{
    if (index >= 0 && index < _shown.size())
        showCopyTradeCloseDialog(_market, _shown.at(index));
}

void FuturesCurrentTrackingPageWidgetState::openStopPL(int index)
{
    if (index < 0 || index >= _shown.size())
        return;
    // The TP/SL state is shared per market and tab type, so it is replaced before the sheet opens;
    // otherwise the sheet would start with what was entered for an earlier order.
    FuturesStopPLState fresh;
    fresh.isHighSettings = false;
    fresh.priceType = CoinSelectedPrice::MARK;
    fresh.isBuyLong = fresh.isProfitDelegateMarket = fresh.isLossDelegateMarket = true;
    stopPLProvider(_market, FuturesStopPLSettingsTabType::copyTrade).set(fresh);
    showCopyTradeStopPLDialog(_market, _shown.at(index));
}

void FuturesCurrentTrackingPageWidgetState::openShare(int index)
{
    if (index < 0 || index >= _shown.size())
        return;
    // Market and record are fixed before anything is awaited, so the poster shows the order as it
    // was when tapped.
    const KlineMarketType market = _market;
    const FuturesPositionModel record =
        FuturesCurrentTrackingPageWidget::positionRecord(futuresStateProvider(market).state(), _shown.at(index));
    // Both values are passed as parameters because a coroutine copies those into its frame.
    // Captures would live in the lambda object, which is gone once this statement ends while the
    // coroutine may still be waiting. The page itself is not used, so it may close meanwhile.
    AppErrorZone::run([](KlineMarketType market, FuturesPositionModel record) -> QCoro::Task<> {
        const std::optional<qint64> stored = co_await LocalDataStore::getInt(QStringLiteral("kCoinSelectedPrice"));
        // Falls back to the mark price when nothing is stored or the stored number is no known
        // kind.
        const CoinSelectedPrice kind = CoinSelectedPriceEx::fromInt(stored).value_or(CoinSelectedPrice::MARK);
        const FuturesShareModel model = showShareDialogDelData(market, kind, record);
        co_await showShareDialog(model);
    }(market, record));
}

void FuturesCurrentTrackingPageWidgetState::openPriceHistory(int index)
{
    if (index >= 0 && index < _shown.size())
        showCopyTradeOpenPriceHistoryDialog(_market, _shown.at(index));
}

void FuturesCurrentTrackingPageWidgetState::showProfitTip(int index)
{
    if (index < 0 || index >= _shown.size())
        return;
    const FuturesLeaderOrderModel order = _shown.at(index);
    const FuturesSymbolModel s = FuturesDataCenter::getSymbolModel(_market, order.symbolName);
    OkDialogOptions o;
    o.title = lt("reminder");
    // The placeholder is replaced by hand because QString::arg() would fill in only the "%1" and
    // leave "$s" in the text.
    o.content = lt("order_open_price_tips")
                    .replace(QLatin1String("%1$s"),
                             DecimalEx::formatString(DoubleDecimal::decimal(order.openPrice), int(s.pricePrecision)));
    // The OK slot carries "learn more" and the cancel slot the plain "ok", so the OK callback
    // below opens the price history and dismissing the tip does nothing further.
    o.okText = lt("learn_detail");
    o.cancelText = lt("ok");
    o.twoButtons = true;
    std::weak_ptr<int> alive = _alive;
    o.onTapOk = [this, alive, index] {
        if (!alive.expired())
            openPriceHistory(index);
    };
    AppErrorZone::run(showOkDialog(this, o));
}
