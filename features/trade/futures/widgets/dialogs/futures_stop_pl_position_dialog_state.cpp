/*
 * Runs the sheet that sets or removes the take profit and stop loss of an open position. Each tab
 * has its own slot in stopPLProvider, which the form fills and from which the create request takes
 * its triggers and amount. Confirming goes from tapConfirm through a debounce to fetchCreate;
 * deleting goes from tapDelete straight to deleteStopPL. Both requests hold the same submit guard,
 * so one cannot start while the other is under way, and both test the alive token after waiting,
 * because the sheet may be gone by then. The summary and the edit rows are worked out from the
 * position at every read.
 */
#include "features/trade/futures/widgets/dialogs/futures_stop_pl_position_dialog_state.h"
#include "features/trade/futures/widgets/futures_stop_profit_loss_state.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/network/submit_failure.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "common/service/event_bus.h"
#include "features/trade/common/utils/trade_decimals.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/notifier/futures_stop_pl_state_ext.h"
#include "features/trade/futures/utils/futures_guarded.h"
#include "features/trade/futures/utils/futures_run_action.h"
#include "l10n/lt_runtime.h"
#include "l10n/lt_text.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesPositionStopPL, "ravu.futures.stoppl")

namespace {
using trade_decimals::dec;
} // namespace

FuturesStopPLSettingsPositionDialogState::FuturesStopPLSettingsPositionDialogState(QObject* parent) : FuturesPositionSheet(parent) {}

void FuturesStopPLSettingsPositionDialogState::setTabIndex(int index)
{
    // The valid tabs are 0 and 1; another index, or the tab already shown, leaves the slots and
    // their triggers as they are.
    if (index == _tab || index < 0 || index > 1)
        return;
    _tab = index;
    // tabType() reads _tab, so the slot reset here is that of the tab being entered. Assigning
    // _tab after this line would wipe the tab being left instead.
    auto& slot = stopPLProvider(_market, tabType());
    const FuturesStopPLState old = slot();
    FuturesStopPLState fresh;
    fresh.priceType = old.priceType;
    fresh.amounts = old.amounts;
    slot.set(fresh);
    emit changed();
}

void FuturesStopPLSettingsPositionDialogState::setConfirmEnabled(bool v)
{
    if (v == _confirmEnabled)
        return;
    _confirmEnabled = v;
    emit changed();
}

QVariantList FuturesStopPLSettingsPositionDialogState::summary() const
{
    const FuturesSymbolModel s = FuturesDataCenter::getSymbolModel(_market, _position.symbol);
    const FuturesState& st = futuresStateProvider(_market).state();
    const int places = int(s.pricePrecision);
    const QString unit = QLatin1Char(' ') + FuturesSymbolModelEx::priceUnit(s);
    // An empty price turns into "--", so a contract without a mark price or ticker entry still
    // gets its row, reading "--" and the unit.
    auto price = [&](const QString& t) {
        return t.isEmpty() ? QStringLiteral("--") : DecimalEx::formatString(dec(t), places);
    };
    const auto mark = st.allMarkPriceMap.constFind(s.symbol);
    const auto ticker = st.allCoinTickersMap.constFind(s.symbol);
    return {QVariantMap{{"title", lt("entry_price")}, {"value", price(_position.entryPrice) + unit}},
            QVariantMap{{"title", lt("futures_mark_price")},
                        {"value", price(mark == st.allMarkPriceMap.constEnd() ? QString() : mark->p) + unit}},
            QVariantMap{{"title", lt("last_price")},
                        {"value", price(ticker == st.allCoinTickersMap.constEnd() ? QString() : ticker->c) + unit}},
            QVariantMap{{"title", lt("futures_forecast_liq_price")},
                        {"value", FuturesPositionMath(_market, _position, s).mathForcePrice() + unit}}};
}

// The result is counted from the average entry price to the trigger, over the whole position,
// whichever tab is open. It takes the triggers stored on the position, not those being typed into
// the form.
QString FuturesStopPLSettingsPositionDialogState::mathFloatPL(bool isProfit) const
{
    const double t = isProfit ? _position.triggerProfitPrice : _position.triggerStopPrice;
    if (t <= 0)
        return QStringLiteral("--");
    const FuturesSymbolModel s = FuturesDataCenter::getSymbolModel(_market, _position.symbol);
    const Decimal n = dec(_position.positionSize) * DoubleDecimal::decimal(s.contractSize);
    const Decimal e = dec(_position.entryPrice), x = DoubleDecimal::decimal(t);
    Decimal r;
    // USDT-margined results grow with the price difference. With 100 contracts of 0.001, n is 0.1;
    // a long entered at 50000 with a trigger of 55000 gives 0.1 × 5000 = +500, and a short gives
    // -500.
    if (isUsdtMarginedMarket(_market))
        r = isLong() ? n * (x - e) : n * (e - x);
    else {
        // Otherwise the contract size is worth a fixed sum and the result is in coin, hence the
        // difference of reciprocals. With 10 contracts of 100, n is 1000; a long from 20000 to
        // 25000 gives 1000 × (0.00005 - 0.00004) = 0.01.
        const Decimal re = safeQuotient(Decimal(1), e), rx = safeQuotient(Decimal(1), x);
        r = isLong() ? n * (re - rx) : n * (rx - re);
    }
    const QString text = DecimalEx::formatString(r, FuturesSymbolModelEx::coinPrecision(s));
    return r.isNegative() ? text : QStringLiteral("+") + text;
}

QVariantList FuturesStopPLSettingsPositionDialogState::editRows() const
{
    const FuturesSymbolModel s = FuturesDataCenter::getSymbolModel(_market, _position.symbol);
    // A trigger price type other than mark or index, an empty one included, is labelled as the
    // latest price.
    const QString kindKey = _position.triggerPriceType == QLatin1String("MARK_PRICE")    ? QStringLiteral("mark")
                            : _position.triggerPriceType == QLatin1String("INDEX_PRICE") ? QStringLiteral("index")
                                                                                         : QStringLiteral("latest");
    const QString kind = LtRuntime::textByKey(kindKey);
    const QString u = QStringLiteral(" (") + FuturesSymbolModelEx::priceUnit(s) + QLatin1Char(')');
    const int places = int(s.pricePrecision);
    QVariantList rows;
    // The role comes from a minus sign anywhere in the text. The "--" placeholder would count as
    // negative too, but addTrigger leaves out triggers that are not above 0, so it does not get
    // here.
    auto role = [](const QString& v) { return v.contains(QLatin1Char('-')) ? QStringLiteral("negative") : QStringLiteral("positive"); };
    // The trigger row and its estimate: a TP fires at or above its price for a long, an SL at or below.
    auto addTrigger = [&](bool profit, double trigger, const char* titleKey, const char* estimateKey) {
        if (!(trigger > 0))
            return;
        // Long TP and short SL wait for a rise (≥), short TP and long SL for a fall (≤): for a
        // short's SL both sides of the comparison are false, which makes it true.
        const bool atOrAbove = profit == isLong();
        rows << QVariantMap{{"title", lt(titleKey) + u},
                            {"value", kind + (atOrAbove ? QStringLiteral(" ≥ ") : QStringLiteral(" ≤ "))
                                          + DecimalEx::formatString(DoubleDecimal::decimal(trigger), places)},
                            {"role", QString()}};
        const QString pl = mathFloatPL(profit);
        rows << QVariantMap{{"title", lt(estimateKey) + u}, {"value", pl}, {"role", role(pl)}};
    };
    addTrigger(true, _position.triggerProfitPrice, "futures_tp_trigger", "copytrade_top_estimate_waning");
    addTrigger(false, _position.triggerStopPrice, "futures_sl_trigger", "copytrade_stop_estimate_waning");
    return rows;
}

void FuturesStopPLSettingsPositionDialogState::tapConfirm()
{
    // The event goes out before the enabled check, so the forms can show their errors and move the
    // focus even when nothing will be sent.
    EventBus::eventBus().fire(FuturesStopPLConfirmEvent{});
    if (!_confirmEnabled)
        return;
    // Repeated taps send one request, half a second after the last of them.
    std::weak_ptr<int> alive = _alive;
    // The debouncer is a shared instance and may run the callback after the sheet is destroyed;
    // the weak token is tested before `this` is touched.
    TagDebouncer::instance().debounce(QStringLiteral("stopPL-position"), 500, [this, alive] {
        if (!alive.expired())
            runFuturesAction(this, &FuturesStopPLSettingsPositionDialogState::fetchCreate);
    });
}

QCoro::Task<bool> FuturesStopPLSettingsPositionDialogState::fetchCreate()
{
    // One TP/SL request of this sheet at a time: a second tap while one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    const FuturesStopPLState s = stopPLProvider(_market, tabType())();
    // A trigger of 0 would go out as none: the server places the other leg alone and the sheet would
    // say it succeeded, so such a sheet stays open and says what is missing.
    const auto unset = [](const QString& trigger) {
        // An empty trigger passes, as that leg is simply not wanted. Any other text is judged in
        // the form the request would send, so one that ends up as 0 there is caught as well.
        return !trigger.isEmpty() && !dec(FuturesStopPLStateEx::requestPrice(trigger)).isPositive();
    };
    if (unset(s.pTriggerPrice) || unset(s.lTriggerPrice)) {
        CommonSnackBar::showError(lt(unset(s.pTriggerPrice) ? "futures_toast_trigger_profit" : "enter_trigger_price"));
        co_return false;
    }
    const FuturesSymbolModel m = FuturesDataCenter::getSymbolModel(_market, _position.symbol);
    // Falls back on the position's own symbol when the contract list has no entry for it.
    const QString symbol = m.symbol.isEmpty() ? _position.symbol : m.symbol;
    const auto body = FuturesStopPLStateEx::positionStopPLBody(s, tabType(), symbol, _position.positionSide);
    if (!body) {
        emit closed();
        co_return false;
    }
    QList<std::pair<QString, QString>> params;
    // Every value in the body has to be a JSON string: get<std::string>() throws on other types,
    // and this loop stands outside the try block.
    for (auto it = body->begin(); it != body->end(); ++it)
        params.append({QString::fromStdString(it.key()), QString::fromStdString(it.value().get<std::string>())});
    std::weak_ptr<int> alive = _alive;
    // Kept apart from the sheet: an unknown outcome refreshes the positions even once it has closed.
    const auto market = _market;
    std::optional<bool> answer;
    const QString closeType = tabType() == FuturesStopPLSettingsTabType::all ? QStringLiteral("ALL") : QStringLiteral("FIXED");
    const QString priceKind = CoinSelectedPriceEx::key(s.priceType);
    try {
        answer = co_await FuturesRepository(market).createStopProfitLoss(closeType, s.amounts, _position.positionSide,
                                                                         params, symbol, priceKind);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesPositionStopPL) << "TP/SL not created:" << e.what();
        // The client has said why; the position shows whether an unanswered request went through.
        if (submit_failure::isOutcomeUnknown(std::current_exception()))
            futuresStateProvider(market).fetchAllPositionList();
        co_return false;
    }
    // A missing or false answer ends here without closing the sheet. The token has to be tested
    // before the next line, since emitting closed() needs a living object.
    if (!answer.value_or(false) || alive.expired())
        co_return false;
    emit closed();
    CommonSnackBar::showSuccess(lt("operation_successful"));
    // Handlers of closed() may already have disposed of the sheet, so this goes by the local copy
    // of the market and no longer reads a member.
    futuresStateProvider(market).fetchAllPositionList();
    co_return true;
}

void FuturesStopPLSettingsPositionDialogState::tapDelete()
{
    runFuturesAction(this, &FuturesStopPLSettingsPositionDialogState::deleteStopPL);
}

QCoro::Task<bool> FuturesStopPLSettingsPositionDialogState::deleteStopPL()
{
    // This is the guard fetchCreate holds, so a delete tapped during a create request sends
    // nothing, and the reverse.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    std::weak_ptr<int> alive = _alive;
    const bool done = co_await answeredTrue(FuturesRepository(_market).cancelStopPL(_position.profitId, true),
                                            lcFuturesPositionStopPL, "TP/SL not deleted:");
    if (!done || alive.expired())
        co_return false;
    // The existing TP/SL stops being offered at once, ahead of the refreshed data. takePosition
    // sets the flag again from the profitId of the next position it is given.
    _isEditAll = false;
    emit changed();
    CommonSnackBar::showSuccess(lt("operation_successful"));
    pulse(refreshPositionDataProvoider());
    co_return true;
}

void FuturesStopPLSettingsPositionDialogState::showModeTips()
{
    showTpSlModeDialog(false);
}
