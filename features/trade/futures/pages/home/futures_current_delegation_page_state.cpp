/*
 * Keeps the open orders of one futures market in two filtered lists, limit or market orders and
 * TP/SL orders, and turns the shown list into row maps for display. A change in the futures state
 * or in the "hide others" switch refills both lists and emits changed(), after which rows() gives
 * fresh text. Cancelling one order or all of them runs in coroutines that share one submit hold,
 * so the two cannot overlap. Such a coroutine may outlive the page, so it watches _alive across
 * its await and leaves the page alone once that has expired.
 */
#include "features/trade/futures/pages/home/futures_current_delegation_page_state.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading_scope.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/extensions/futures_order_ext.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/home/futures_confirm_all.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/utils/futures_guarded.h"
#include "l10n/lt_text.h"

#include <QDateTime>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesOrders, "ravu.futures.orders")


FuturesCurrentDelegationPageWidgetState::FuturesCurrentDelegationPageWidgetState(QObject* parent) : QObject(parent)
{
    // Going through the setter means the subscriptions and lists exist from the start, even if no
    // market is ever chosen.
    setMarketType(int(KlineMarketType::uType));
}
FuturesCurrentDelegationPageWidgetState::~FuturesCurrentDelegationPageWidgetState() = default;

// Moves the page to another market. The number is cast unchecked, so it must be a valid
// KlineMarketType. The old subscriptions are dropped first, or changes in the previous market
// would go on refreshing this page.
void FuturesCurrentDelegationPageWidgetState::setMarketType(int v)
{
    _market = KlineMarketType(v);
    _subs.clear();
    auto& n = futuresStateProvider(_market);
    // The price maps do not alter which orders are listed, yet they go through refreshData() too,
    // because its changed() signal is what announces that the row texts are out of date.
    n.selectEach(_subs, {FuturesStateField::allLimitMarketEntrustList, FuturesStateField::allStopPLEntrustList,
                         FuturesStateField::unitType, FuturesStateField::symbolM,
                         // A market order's filled amount and every amount's unit value follow the prices.
                         FuturesStateField::allCoinTickersMap, FuturesStateField::allMarkPriceMap},
                 [this](const FuturesState&) { refreshData(); });
    _subs.push_back(hideOtherSymbolProvider().listen([this](const bool&) { refreshData(); }));
    // Subscribing only covers later changes, so the new market's present orders are loaded here.
    refreshData();
}

// Both lists are kept filtered at all times, so a switch needs only the signal and no refresh.
// Choosing the current tab again emits nothing.
void FuturesCurrentDelegationPageWidgetState::setSubTab(int v)
{
    const FuturesEntrustTabType t = FuturesEntrustTabTypeEx::fromInt(v);
    if (t == _tab)
        return;
    _tab = t;
    emit changed();
}

bool FuturesCurrentDelegationPageWidgetState::hideOthers() const { return hideOtherSymbolProvider()(); }
// The switch is a shared provider, not a field of this page. No signal is emitted here: the
// listener added in setMarketType() does the refresh.
void FuturesCurrentDelegationPageWidgetState::setHideOthers(bool v) { hideOtherSymbolProvider().set(v); }

// Refills both lists whatever the tab, keeping the order of the state's lists, and emits changed()
// even if the result is the same.
void FuturesCurrentDelegationPageWidgetState::refreshData()
{
    const FuturesState& s = futuresStateProvider(_market).state();
    auto filtered = [&](const QList<FuturesOrderModel>& list) {
        QList<FuturesOrderModel> out;
        for (const FuturesOrderModel& o : list) {
            if (countedInTabs(s, o.symbol))
                out << o;
        }
        return out;
    };
    _limit = filtered(s.allLimitMarketEntrustList);
    _stopPL = filtered(s.allStopPLEntrustList);
    emit changed();
}

namespace {

QVariantMap line(const QString& title, const QString& value)
{
    return QVariantMap{{"title", title}, {"value", value}};
}

// Whole contracts; a count sent as "10.0" reads as 10, anything else as 0.
qint64 zhang(const QString& text)
{
    bool ok = false;
    // Reading as an integer first keeps every digit of a very large count, which a double could
    // round. The fallback cuts off decimals, so "3.7" gives 3.
    const qint64 whole = text.trimmed().toLongLong(&ok);
    return ok ? whole : qint64(text.trimmed().toDouble());
}

// Without a leverage there is no tag at all. A position type that lacks "ISOLATED", including an
// empty one, is tagged as cross margin.
QString marginTag(const FuturesOrderModel& o)
{
    if (o.leverage <= 0)
        return {};
    return FuturesPositionModelEx::marginModeTag(o.positionType.contains(QLatin1String("ISOLATED")), o.leverage);
}

using FuturesOrderModelExt::delegatePriceText;
using FuturesOrderModelExt::triggerPriceKindTitle;

} // namespace

QVariantList FuturesCurrentDelegationPageWidgetState::rows() const
{
    return rows(_market, _tab, shown());
}

// Works from its arguments and the shared state alone, not from the page's lists or tab. A tab
// other than stopPL gets the layout of limit orders.
QVariantList FuturesCurrentDelegationPageWidgetState::rows(KlineMarketType market, FuturesEntrustTabType tab,
                                                           const QList<FuturesOrderModel>& orders)
{
    QVariantList out;
    const FuturesState& s = futuresStateProvider(market).state();
    const bool stop = tab == FuturesEntrustTabType::stopPL;
    for (const FuturesOrderModel& o : orders) {
        const FuturesSymbolModel m = FuturesDataCenter::getSymbolModel(s, o.symbol);
        const int places = int(m.pricePrecision);
        auto price = [&](const QString& t) {
            return t.isEmpty() ? QStringLiteral("--") : DecimalEx::formatString(StringDecimal::decimal(t), places);
        };
        // Empty text and "0" both mean that a trigger is not set.
        auto above0 = [](const QString& t) { return StringDecimal::decimal(t).isPositive(); };
        // The contract's unit as the user chose it, and its decimals.
        const int maxF = FuturesDataCenter::getCountPrecision(market, m);
        const QString unit = FuturesTypeEx::amountsUnit(market, m, s.unitType);
        // Turns contracts into the chosen unit: 3 contracts of 0.001 BTC with three decimals read
        // 0.003. The optional price is the one to value them at; without it the conversion uses
        // the contract's current price.
        auto amount = [&](qint64 contracts, std::optional<QString> at, RoundingMode mode) {
            const QString shown = FuturesDataCenter::zhangToShowAmounts(market, m, contracts, std::move(at));
            return DecimalEx::formatString(StringDecimal::decimal(shown), maxF, mode);
        };
        const QString time = o.createdTime > 0
                                 ? QDateTime::fromMSecsSinceEpoch(o.createdTime).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"))
                                 : QStringLiteral("--");
        const bool longSide = o.positionSide == QLatin1String("LONG");
        const QStringList tags = stop ? QStringList{lt("tp_and_sl"), longSide ? lt("futures_close_long") : lt("futures_close_short")}
                                      : FuturesOrderModelEx::getTypeSideText2(o);
        // On the TP/SL tab the colour follows the position closed, elsewhere the order's side.
        const bool rise = stop ? !longSide : o.orderSide == QLatin1String("BUY");
        QVariantList lines;
        QString tp, sl;
        const bool tpSet = above0(o.triggerProfitPrice), slSet = above0(o.triggerStopPrice);
        if (!stop) {
            // The kind is taken from entrustType, not from orderType, so an order with only the
            // latter set to MARKET is shown with its price.
            const bool marketOrder = o.entrustType.contains(QLatin1String("MARKET"));
            // The filled part of a limit order is valued at the order's own price. For a market
            // order the ticker is used instead, and "0" when the symbol has no entry or an empty
            // one.
            QString reference = o.price;
            if (marketOrder) {
                const auto it = s.allCoinTickersMap.constFind(o.symbol);
                reference = it != s.allCoinTickersMap.constEnd() && !it->c.isEmpty() ? it->c : QStringLiteral("0");
            }
            // The amount is valued at the contract's current price; before any is known (a screen
            // opened without the trade screen's prices) at the order's own, not at 0.
            std::optional<QString> valuedAt;
            if (!marketOrder && !StringDecimal::decimal(FuturesDataCenter::getMathPrice(market, o.symbol)).isPositive())
                valuedAt = o.price;
            // Amounts are rounded down so that they do not read higher than they are: with three
            // decimals, 0.0129 shows as 0.012.
            lines << line(lt("order_price"), marketOrder ? lt("market_price") : price(o.price))
                  << line(lt("trade_quantity") + u'(' + unit + u')', amount(zhang(o.executedQty), reference, RoundingMode::floor))
                  << line(lt("order_quantity") + u'(' + unit + u')', amount(zhang(o.origQty), valuedAt, RoundingMode::floor))
                  << line(lt("time"), time);
            // One trigger is enough to fill both texts, with "--" for the missing side. With
            // neither, both stay empty, which tells the view to leave the row out.
            if (tpSet || slSet) {
                tp = tpSet ? price(o.triggerProfitPrice) : QStringLiteral("--");
                sl = slSet ? price(o.triggerStopPrice) : QStringLiteral("--");
            }
        } else {
            const QString kind = triggerPriceKindTitle(o.triggerPriceType);
            // A long gains as the price rises, so its take-profit fires at or above the trigger
            // and its stop-loss at or below, such as ≥70,000.0 and ≤60,000.0. For a short both
            // signs turn round.
            const QString tpCondition = kind + (longSide ? u'≥' : u'≤') + price(o.triggerProfitPrice);
            const QString slCondition = kind + (longSide ? u'≤' : u'≥') + price(o.triggerStopPrice);
            // An order that closes the whole position shows a fixed text and its origQty is
            // ignored. Other quantities are rounded to nearest here, not down as on the limit tab.
            const QString quantity = o.closeType == QLatin1String("ALL")
                                         ? lt("futures_all_position")
                                         : amount(zhang(o.origQty), std::nullopt, RoundingMode::round) + u' ' + unit;
            const QVariantMap qty = line(lt("futures_trust_amount") + u'(' + unit + u')', quantity);
            const QVariantMap tpTrigger = line(lt("futures_tp_trigger"), tpCondition);
            const QVariantMap tpOrder = line(lt("futures_stop_profit_entrust_price"),
                                             delegatePriceText(o.profitDelegateOrderType, o.profitDelegatePrice));
            QVariantMap slTrigger = line(lt("futures_stop_trigger_price"), slCondition);
            const QVariantMap slOrder = line(lt("futures_sl_order"), delegatePriceText(o.stopDelegateOrderType, o.stopDelegatePrice));
            // With both sides set, quantity and time are listed once, between the two blocks, and
            // gapBefore marks where the stop-loss block begins. With one side the time is left
            // out, and with none the row has no lines.
            if (tpSet && slSet) {
                slTrigger.insert("gapBefore", true);
                lines << tpTrigger << tpOrder << qty << line(lt("time"), time) << slTrigger << slOrder;
            } else if (tpSet) {
                lines << tpTrigger << tpOrder << qty;
            } else if (slSet) {
                lines << slTrigger << slOrder << qty;
            }
        }
        // An empty m.symbol means the contract was not found; the name is then the order's own
        // symbol in capitals, "btc_usdt" becoming "BTC_USDT".
        out << QVariantMap{
            {"name", m.symbol.isEmpty() ? o.symbol.toUpper() : FuturesSymbolModelEx::singleShowName(m)},
            {"kindTag", tags.value(0)},
            {"sideTag", tags.value(1)},
            {"sideRole", rise ? QStringLiteral("positive") : QStringLiteral("negative")},
            {"marginTag", marginTag(o)},
            {"lines", lines},
            {"tp", tp},
            {"sl", sl},
        };
    }
    return out;
}

// The index counts within the current tab's list, and one out of range is ignored. Order and tab
// are handed over by value, so a refill or tab switch during the request cannot change what is
// cancelled.
void FuturesCurrentDelegationPageWidgetState::cancel(int index)
{
    if (index < 0 || index >= shown().size())
        return;
    runFuturesAction(this, &FuturesCurrentDelegationPageWidgetState::cancelOrder, shown().at(index), _tab);
}

// Gives true only when the order was cancelled and the page still exists. False covers a request
// already running, an exception, and an answer of false or none; it is also returned if the page
// has gone, even when the order was cancelled.
QCoro::Task<bool> FuturesCurrentDelegationPageWidgetState::cancelOrder(FuturesOrderModel order, FuturesEntrustTabType tab)
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    std::weak_ptr<int> alive = _alive;
    std::optional<bool> answer;
    try {
        // The repository is a local of this coroutine, so the reference passed on stays valid
        // until the awaited call has ended.
        FuturesRepository repo(_market);
        answer = co_await fetchCancelEntrust(repo, order, tab);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesOrders) << "cancel failed:" << e.what();
        co_return false;
    }
    // Only an answer of true cancelled the order.
    if (!answer.value_or(false) || alive.expired())
        co_return false;
    CommonSnackBar::showSuccess(lt("operation_successful"));
    // Reports the symbol as the contract list spells it, or as the order does when the contract is
    // unknown. The order lists are not edited here; they change when the futures state does.
    emit symbolChanged(FuturesDataCenter::getSymbolModel(_market, order.symbol).symbol.isEmpty()
                           ? order.symbol
                           : FuturesDataCenter::getSymbolModel(_market, order.symbol).symbol);
    co_return true;
}

// TP/SL orders are cancelled by their profitId, the others by their numeric id sent as text. An
// empty result means no answer, which the caller treats as not cancelled.
QCoro::Task<std::optional<bool>> FuturesCurrentDelegationPageWidgetState::fetchCancelEntrust(FuturesRepository& repo,
                                                                                             FuturesOrderModel order,
                                                                                             FuturesEntrustTabType tab)
{
    if (tab == FuturesEntrustTabType::stopPL)
        co_return co_await repo.cancelStopPL(order.profitId, true);
    const QString id = QString::number(order.id), type = QStringLiteral("ORDER");
    // Lives until the awaited answer has arrived, and is created only on this path, not for TP/SL
    // orders.
    const LoadingScope loading;
    co_return co_await repo.cancelEntrust(id, type);
}

// Sends nothing itself: it words the question for the current tab, and confirmThenRun() adds the
// second button and the action to run on OK.
void FuturesCurrentDelegationPageWidgetState::cancelAll()
{
    OkDialogOptions o;
    o.title = lt("undo_all");
    o.content = lt(_tab == FuturesEntrustTabType::stopPL ? "futures_tp_sl_tips"
                   : _tab == FuturesEntrustTabType::limit ? "futures_current_limit_tips"
                                                          : "futures_order_cancel");
    o.okText = lt("sure");
    o.cancelText = lt("cancel");
    o.hasTipImg = true;
    confirmThenRun(this, _alive, o, &FuturesCurrentDelegationPageWidgetState::fetchCancelAllEntrust);
}

QCoro::Task<bool> FuturesCurrentDelegationPageWidgetState::fetchCancelAllEntrust()
{
    // One at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    // Symbol and tab are read once, before the request, so later changes by the user do not affect
    // it. With "hide others" on and btc_usdt shown, only that contract's orders are cancelled;
    // with it off, the empty value means every contract.
    const std::optional<QString> symbol = allActionSymbol(_market);
    const FuturesEntrustTabType tab = _tab;
    // The remaining tabs have no bulk request, so they end here with nothing sent.
    if (tab != FuturesEntrustTabType::limit && tab != FuturesEntrustTabType::stopPL)
        co_return false;
    std::weak_ptr<int> alive = _alive;
    FuturesRepository repo(_market);
    // Named, not chosen inside the await: g++ 12 frees a task picked there while it ends.
    QCoro::Task<std::optional<bool>> request;
    if (tab == FuturesEntrustTabType::stopPL)
        request = repo.cancelAllStopPL(symbol);
    else
        request = repo.cancelAllEntrust(symbol);
    const bool done = co_await answeredTrue(std::move(request), lcFuturesOrders, "cancel all failed:");
    // The answer may arrive after the page has gone; the message and the signals below are then
    // skipped and the result is false.
    if (!done || alive.expired())
        co_return false;
    CommonSnackBar::showSuccess(lt("operation_successful"));
    // The local tab is used because _tab may have moved on during the wait. A TP/SL cancel pulses
    // a shared provider, which can reach listeners beyond this page, while the limit case emits
    // this object's own signal.
    if (tab == FuturesEntrustTabType::stopPL)
        pulse(refreshPositionDataProvoider());
    else
        emit afterCancelAll();
    co_return true;
}
