/*
 * Backs the dialogs for one copy-trade order: closing it, changing its take-profit and stop-loss
 * prices, and listing its entry-price history. The order and market come in through setup, and the
 * rows are rebuilt from the shared futures state whenever a view reads them. follow ties changed
 * to that state, so prices, symbols and units stay current. Closing hands the order over and does
 * not wait, while a price change reports closed only after it has succeeded. The history is the
 * exception: it is a stored list with its own signal, filled on request.
 */
#include "features/trade/futures/widgets/dialogs/futures_copy_trade_dialog_state.h"

#include "common/widgets/tag_debouncer.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/widgets/common_snack_bar.h"
#include "common/service/event_bus.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/extensions/futures_state_ext.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/home/futures_current_tracking_page_state.h"
#include "features/trade/futures/utils/unit_converter.h"
#include "features/trade/futures/utils/futures_guarded.h"
#include "features/trade/futures/utils/futures_run_action.h"
#include "l10n/lt_text.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesCopyTradeDialog, "ravu.futures.copytrade.dialog")

namespace {
// The shape shared by the row lists: a title, a value and a role, which is empty when the value
// needs no special colour.
QVariantMap row(const QString& title, const QString& value, const QString& role = {})
{
    return {{"title", title}, {"value", value}, {"role", role}};
}
} // namespace

// Subscribes at once for the default market, because setup calls follow only when the market
// differs. An order in the default market would otherwise get no updates.
FuturesCopyTradeDialogState::FuturesCopyTradeDialogState(QObject* parent) : QObject(parent) { follow(); }
FuturesCopyTradeDialogState::~FuturesCopyTradeDialogState() = default;

void FuturesCopyTradeDialogState::setup(KlineMarketType market, FuturesLeaderOrderModel order)
{
    const bool kindChanged = market != _market;
    _market = market;
    _order = std::move(order);
    // The subscriptions belong to one market's provider, so a new order in the same market keeps
    // them. _market has to be assigned first, since follow reads it.
    if (kindChanged)
        follow();
    emit changed();
}

void FuturesCopyTradeDialogState::setMarketType(int v) { setup(KlineMarketType(v), _order); }
QVariantMap FuturesCopyTradeDialogState::orderMap() const { return FuturesCurrentTrackingPageWidget::orderMap(_order); }
void FuturesCopyTradeDialogState::setOrderMap(const QVariantMap& m)
{
    setup(_market, FuturesCurrentTrackingPageWidget::orderFromMap(m));
}

QVariantMap FuturesCopyTradeDialogState::positionMap() const
{
    return FuturesLeaderOrderModelEx::toPostionModel(_order).toMap().toVariantMap();
}

void FuturesCopyTradeDialogState::follow()
{
    // Emptied first, so that _subs holds the subscriptions of the present market only and no
    // change is reported twice.
    _subs.clear();
    auto& n = futuresStateProvider(_market);
    n.selectEach(_subs, {FuturesStateField::allMarkPriceMap, FuturesStateField::allCoinTickersMap,
                         FuturesStateField::allSymbolList, FuturesStateField::unitType},
                 [this](const FuturesState&) { emit changed(); });
}

QString FuturesCopyTradeDialogState::name() const
{
    const FuturesSymbolModel s = FuturesDataCenter::getSymbolModel(_market, _order.symbolName);
    // Until the symbol list has this symbol, the order's own symbol name in capitals stands in.
    // The change of allSymbolList then makes the view read the name again.
    return s.symbol.isEmpty() ? _order.symbolName.toUpper() : FuturesSymbolModelEx::singleShowName(s);
}
QString FuturesCopyTradeDialogState::contractType() const
{
    const FuturesSymbolModel s = FuturesDataCenter::getSymbolModel(_market, _order.symbolName);
    return s.symbol.isEmpty() ? QString() : FuturesSymbolModelEx::contractTypeDec(s);
}
QString FuturesCopyTradeDialogState::baseCoin() const
{
    return FuturesDataCenter::getSymbolModel(_market, _order.symbolName).baseCoin;
}
bool FuturesCopyTradeDialogState::isLong() const
{
    // A side that cannot be read counts as long.
    return LongShortDirectionEx::fromSting(_order.positionSide).value_or(LongShortDirection::LONG) == LongShortDirection::LONG;
}
QString FuturesCopyTradeDialogState::sideText() const
{
    return FuturesSateNotifierEx::sideLabel(futuresStateProvider(_market).state(),
                                            isLong() ? LongShortDirection::LONG : LongShortDirection::SHORT);
}
QString FuturesCopyTradeDialogState::modeText() const { return FuturesCurrentTrackingPageWidget::modeText(_order); }

void FuturesCopyTradeDialogState::setConfirmEnabled(bool v)
{
    // Setting the same value again emits nothing, which keeps a two-way binding from going round
    // in circles.
    if (v == _confirmEnabled)
        return;
    _confirmEnabled = v;
    emit changed();
}

namespace {
// The texts needed to show prices of one symbol, taken together from the state. last and mark stay
// empty when the state has no entry.
struct Prices
{
    FuturesSymbolModel symbol;
    QString last, mark, unit;
    int places = 0;
    QString price(const QString& t) const
    {
        // Unreadable or empty text becomes dashes, so a missing price is not mistaken for zero.
        // The unit is added in both cases.
        const auto d = Decimal::parse(t.trimmed());
        return (d ? DecimalEx::formatString(*d, places) : QStringLiteral("--")) + QLatin1Char(' ') + unit;
    }
};
Prices pricesOf(KlineMarketType market, const QString& symbolName)
{
    Prices p;
    const FuturesState& st = futuresStateProvider(market).state();
    p.symbol = FuturesDataCenter::getSymbolModel(st, symbolName);
    p.places = int(p.symbol.pricePrecision);
    p.unit = FuturesSymbolModelEx::priceUnit(p.symbol);
    // Without a symbol model the order's own name is the key, so a ticker stored under that name
    // is still found.
    const QString key = p.symbol.symbol.isEmpty() ? symbolName : p.symbol.symbol;
    if (const auto t = st.allCoinTickersMap.constFind(key); t != st.allCoinTickersMap.constEnd())
        p.last = t->c;
    if (const auto m = st.allMarkPriceMap.constFind(key); m != st.allMarkPriceMap.constEnd())
        p.mark = m->p;
    return p;
}
} // namespace

QVariantList FuturesCopyTradeDialogState::closeRows() const
{
    const Prices p = pricesOf(_market, _order.symbolName);
    const FuturesSymbolModel& s = p.symbol;
    const FuturesState& st = futuresStateProvider(_market).state();
    // Contracts are converted with the price of the user's chosen type, and the cast to a whole
    // number drops any fraction of a contract.
    const QString quantity =
        DecimalEx::formatString(StringDecimal::decimal(FuturesDataCenter::zhangToShowAmounts(
                                    _market, s, qint64(_order.positionSize),
                                    FuturesDataCenter::getMathPrice(st, s.symbol, priceTypeProvider()()))),
                                FuturesDataCenter::getCountPrecision(_market, s))
        + QLatin1Char(' ') + FuturesTypeEx::amountsUnit(_market, s, st.unitType);
    const FuturesPositionMath math(_market, FuturesLeaderOrderModelEx::toPostionModel(_order), s);
    const Decimal pnl = math.mathFloatProfit(false, true);
    // The role follows the unrounded profit, so a tiny loss is marked negative even if its text
    // rounds to zero. A profit of exactly zero is marked positive.
    return {row(lt("openPrice"), p.price(DoubleDecimal::shortestText(_order.openPrice))),
            row(lt("current_price"), p.price(p.last)), row(lt("count"), quantity),
            row(lt("futures_expected_pl"),
                DecimalEx::formatString(pnl, FuturesSymbolModelEx::coinPrecision(s)) + QLatin1Char(' ')
                    + FuturesSymbolModelEx::coinUnit(s),
                pnl.isNegative() ? QStringLiteral("negative") : QStringLiteral("positive"))};
}

QVariantList FuturesCopyTradeDialogState::stopPLRows() const
{
    const Prices p = pricesOf(_market, _order.symbolName);
    // Shows both the mark and the last price beside the open price, whichever price type is
    // selected.
    return {row(lt("openPrice"), p.price(DoubleDecimal::shortestText(_order.openPrice))),
            row(lt("futures_mark_price"), p.price(p.mark)), row(lt("last_price"), p.price(p.last))};
}

// Closes the dialog before the order is sent, so closed says nothing about the outcome here.
void FuturesCopyTradeDialogState::tapCloseConfirm()
{
    emit closed();
    // Market and order are passed by value and live in the coroutine's frame. Nothing in it refers
    // to the dialog, which may be gone before the close is finished.
    AppErrorZone::run([](KlineMarketType market, FuturesLeaderOrderModel order) -> QCoro::Task<> {
        co_await FuturesCurrentTrackingPageWidget::closeOrder(market, order);
    }(_market, _order));
}

void FuturesCopyTradeDialogState::tapStopPLConfirm()
{
    // While confirming is disabled, a tap only announces itself on the event bus and sends
    // nothing.
    if (!_confirmEnabled) {
        EventBus::eventBus().fire(FuturesStopPLConfirmEvent{});
        return;
    }
    // Quick taps send one change, 500 ms after the last of them.
    std::weak_ptr<int> alive = _alive;
    TagDebouncer::instance().debounce(QStringLiteral("copy-trade-stopPL"), 500, [this, alive] {
        // The callback runs half a second after the tap, so the dialog may be gone by then; the
        // weak pointer is checked before this is used.
        if (!alive.expired())
            runFuturesAction(this, &FuturesCopyTradeDialogState::fetchCreate);
    });
}

// Sends the take-profit and stop-loss prices for the order's track number. It returns true only if
// the change succeeded and the dialog still exists.
QCoro::Task<bool> FuturesCopyTradeDialogState::fetchCreate()
{
    if (_order.trackNo <= 0) {
        // 0 is what a track number that did not read becomes: the change would reach another order.
        qCWarning(lcFuturesCopyTradeDialog) << "copy-trade TP/SL change refused: the order has no valid track number";
        co_return false;
    }
    // One change at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    // Read at sending time, after the debounce, so the request carries the latest typed prices.
    const FuturesStopPLState s = stopPLProvider(_market, FuturesStopPLSettingsTabType::copyTrade)();
    // A price left at zero keeps what the order has now: nothing typed with a current price of
    // 105.5 sends 105.5, and typing 110 sends 110. Both prices go out together, so editing one
    // must not wipe out the other.
    auto priceOr = [](const QString& typed, double current) {
        const Decimal d = StringDecimal::decimal(typed);
        return (d.isZero() ? DoubleDecimal::decimal(current) : d).toPlainString();
    };
    const QString tp = priceOr(s.pTriggerPrice, _order.triggerProfitPrice);
    const QString sl = priceOr(s.lTriggerPrice, _order.triggerStopPrice);
    std::weak_ptr<int> alive = _alive;
    // moved reduces the request to a success flag and is given the log category and the text for a
    // failure.
    const bool done = co_await FuturesCurrentTrackingPageWidget::moved(
        FuturesRepository(_market).updateCopyTradeStopPL(FuturesCurrentTrackingPageWidget::isLeader(),
                                                         QString::number(_order.trackNo),
                                                         CoinSelectedPriceEx::key(s.priceType), tp, sl),
        lcFuturesCopyTradeDialog, "copy-trade TP/SL change failed:");
    // Checked before closed is emitted, because the dialog may have been destroyed during the
    // request.
    if (!done || alive.expired())
        co_return false;
    emit closed();
    CommonSnackBar::showSuccess(lt("operation_successful"));
    co_return true;
}

void FuturesCopyTradeDialogState::loadHistory() { AppErrorZone::run(fetchHistory()); }

// Loads the bills of the order's side and symbol and turns them into display rows. On a failure
// the earlier entries stay and no signal is sent.
QCoro::Task<> FuturesCopyTradeDialogState::fetchHistory()
{
    std::weak_ptr<int> alive = _alive;
    QList<FuturesPositionBillModel> bills;
    try {
        bills = co_await FuturesRepository(_market).copyTradeBillList(_order.positionSide, _order.symbolName);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesCopyTradeDialog) << "entry-price history not loaded:" << e.what();
        co_return;
    }
    if (alive.expired())
        co_return;
    // Symbol, unit and price are read after the wait, so they fit the state at display time. The
    // one price is used for all rows, which keeps their quantities comparable.
    const FuturesSymbolModel s = FuturesDataCenter::getSymbolModel(_market, _order.symbolName);
    const FuturesState& st = futuresStateProvider(_market).state();
    const QString unit = FuturesTypeEx::amountsUnit(_market, s, st.unitType);
    const QString price = FuturesDataCenter::getMathPrice(st, s.symbol, priceTypeProvider()());
    const int countPlaces = FuturesDataCenter::getCountPrecision(_market, s);
    auto amount = [&](const QString& contracts) {
        // Contract counts arrive as text and lose any fraction before the conversion: 12.9 counts
        // as 12.
        const qint64 zhang = StringDecimal::decimal(contracts).truncate(0).toPlainString().toLongLong();
        return DecimalEx::formatString(
            StringDecimal::decimal(FuturesDataCenter::zhangToShowAmounts(_market, s, zhang, price)), countPlaces);
    };
    const QString unitPart = QLatin1Char('(') + unit + QLatin1Char(')');
    // The old list goes only after the new one has arrived. An empty answer therefore clears the
    // history and still emits entriesChanged.
    _entries.clear();
    for (const FuturesPositionBillModel& b : bills) {
        // A bill whose entry price cannot be read keeps its place in the list and shows dashes for
        // the price.
        const auto entry = Decimal::parse(b.entryPrice.trimmed());
        // An entry wraps its rows in a map under one key. A side of ADD is labelled as opening,
        // and other values as closing.
        _entries << QVariantMap{
            {"rows", QVariantList{row(lt("time"), FuturesCurrentTrackingPageWidget::shortTime(b.time)),
                                  row(lt("entry_price"), entry ? DecimalEx::formatString(*entry, int(s.pricePrecision))
                                                               : QStringLiteral("--")),
                                  row(lt("direction"), b.openSide == QLatin1String("ADD") ? lt("flutter_futures_open_position")
                                                                                          : lt("close")),
                                  row(lt("copytrade_position_volume") + unitPart, amount(b.positionSize)),
                                  row(lt("close_pos_number") + unitPart, amount(b.closePositionSize))}}};
    }
    emit entriesChanged();
}
