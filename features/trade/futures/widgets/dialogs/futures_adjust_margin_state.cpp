/*
 * Holds the state of a sheet that moves margin into or out of one isolated position. The amount
 * comes from typing or from a slider; both are bounded by maxAmount, which depends on the chosen
 * direction, and both store their result in _amount and _slider. The displayed texts are computed
 * on demand from those fields, so a change has to emit changed to be seen. start should run first,
 * since adding is limited by the balance it reads. Confirming waits out a debounce, then checks
 * the amount again before one request goes out.
 */
#include "features/trade/futures/widgets/dialogs/futures_adjust_margin_state.h"

#include "common/base/error_zone.h"
#include "common/market/decimal_ext.h"
#include "common/network/submit_failure.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/tag_debouncer.h"
#include "features/trade/common/utils/trade_decimals.h"
#include "features/trade/futures/apis/futures_data_center.h"
#include "features/trade/futures/apis/futures_repository.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/models/math/futures_position_math.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/utils/futures_run_action.h"
#include "l10n/lt_text.h"
#include "platform/core/clock.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcFuturesMargin, "ravu.futures.margin")

namespace {
using trade_decimals::dec;
} // namespace

FuturesAdjustMarginDialogState::FuturesAdjustMarginDialogState(QObject* parent) : FuturesPositionSheet(parent) {}

int FuturesAdjustMarginDialogState::coinPlaces() const { return FuturesSymbolModelEx::coinPrecision(symbol()); }

void FuturesAdjustMarginDialogState::start() { AppErrorZone::run(loadBalance()); }

QCoro::Task<> FuturesAdjustMarginDialogState::loadBalance()
{
    // _alive is destroyed with the sheet, so an expired weak pointer after a co_await means that
    // the members are gone. It has to be checked before any of them is touched again.
    std::weak_ptr<int> alive = _alive;
    auto& n = futuresStateProvider(_market);
    // A balance list already in the shared state is used as it is; the request is made only when
    // that list is empty.
    if (n.state().balanceModelList.isEmpty()) {
        try {
            auto list = co_await FuturesRepository(_market).allBanlanceList();
            if (alive.expired())
                co_return;
            n.updateBalanceModelList(std::move(list));
        } catch (const std::exception&) {
            // Unread, the balance below is what the account last held.
        }
    }
    if (alive.expired())
        co_return;
    // Reached after a failed load too, so the sheet still gets a balance and one changed signal.
    _balance = FuturesDataCenter::getRealAvailableBalance(_market, 15, symbol());
    emit changed();
}

QString FuturesAdjustMarginDialogState::coinUnit() const { return FuturesSymbolModelEx::coinUnit(symbol()); }

QString FuturesAdjustMarginDialogState::currentMargin() const
{
    // Rounded up, while maxText rounds down: with 2 places a margin of 10.561 reads 10.57 here.
    return DecimalEx::formatString(dec(_position.isolatedMargin), coinPlaces(), RoundingMode::ceil) + QLatin1Char(' ')
           + FuturesSymbolModelEx::buySymble(symbol());
}

// The one limit behind editAmount, sliderMoved, maxText and the last check in fetchModifyMargin. A
// negative balance counts as 0, so adding never has a maximum below zero.
Decimal FuturesAdjustMarginDialogState::maxAmount() const
{
    if (_mode == AdjustMargin::addMargin)
        return DecimalEx::max(Decimal(0), dec(_balance));
    return FuturesPositionMath(_market, _position, symbol()).mathIsolatedCanReducedMargins();
}

QString FuturesAdjustMarginDialogState::maxTitle() const
{
    return lt(_mode == AdjustMargin::addMargin ? "futures_max_buy" : "futures_max_reduce");
}

QString FuturesAdjustMarginDialogState::maxText() const
{
    return DecimalEx::formatString(maxAmount(), coinPlaces(), RoundingMode::floor) + QLatin1Char(' ')
           + FuturesSymbolModelEx::buySymble(symbol());
}

// Works out the margin as it would be after the change and asks the position math for the
// liquidation price at that margin. With a margin of 100 and an amount of 30, adding uses 130 and
// reducing uses 70.
QString FuturesAdjustMarginDialogState::liqPrice() const
{
    const Decimal a = dec(_amount), m = dec(_position.isolatedMargin);
    const Decimal after = _mode == AdjustMargin::addMargin ? m + a : m - a;
    QString price = FuturesPositionMath(_market, _position, symbol()).mathForcePrice(after);
    // A result with a minus sign is replaced by zero, written at the symbol's price precision.
    if (price.contains(QLatin1Char('-')))
        price = DecimalEx::scaleString(Decimal(0), int(symbol().pricePrecision));
    return price + QLatin1Char(' ') + FuturesSymbolModelEx::priceUnit(symbol());
}

void FuturesAdjustMarginDialogState::selectTab(int index)
{
    const AdjustMargin mode = index == 0 ? AdjustMargin::addMargin : AdjustMargin::reduceMargin;
    // Choosing the current tab again keeps the amount. A real switch clears it, because it was
    // bounded by the other direction's maximum.
    if (mode == _mode)
        return;
    _mode = mode;
    _slider = 0;
    _amount.clear();
    emit changed();
}

// Caps the typed text at the maximum and moves the slider to match. With 2 places and a maximum of
// 10.567 the cap is 10.56: typing 20 stores 10.56 and puts the slider at 100, typing 2.64 puts it
// at 25.
void FuturesAdjustMarginDialogState::editAmount(const QString& text)
{
    const int places = coinPlaces();
    const Decimal max = maxAmount();
    // Rounded down, so a clamped amount never exceeds what may move.
    const QString maxText = DecimalEx::scaleString(max, places, RoundingMode::floor);
    QString result = text;
    if (dec(DecimalEx::scaleString(dec(text), places)) > dec(maxText))
        result = maxText;
    else if (max.isZero())
        result = QStringLiteral("0");
    // _amount is parsed again later and sent as text, so it is kept without grouping separators.
    _amount = removeGroupingSeparator(result);
    const Decimal m = dec(maxText);
    // A maximum that rounds down to zero would be the divisor here, so the slider is set to 0
    // instead.
    _slider = m.isZero() ? 0 : std::clamp(safeQuotient(dec(DecimalEx::scaleString(dec(_amount), places)), m).toDouble() * 100, 0.0, 100.0);
    emit changed();
}

void FuturesAdjustMarginDialogState::sliderMoved(double percent)
{
    _slider = std::clamp(percent, 0.0, 100.0);
    const Decimal max = maxAmount();
    if (max.isZero()) {
        _amount = QStringLiteral("0");
    } else {
        // Percent of the maximum, cut to the coin's places: 25 percent of 10.567 is 2.64175,
        // stored as 2.64. Rounding down keeps 100 percent within the maximum.
        const Decimal a = (max * DoubleDecimal::decimal(_slider)).movePointLeft(2).setScale(coinPlaces(), Decimal::Rounding::Floor);
        _amount = a.isZero() ? QStringLiteral("0") : a.toPlainString();
    }
    emit changed();
}

void FuturesAdjustMarginDialogState::tapConfirm()
{
    // Each tap starts the wait again: a burst of taps sends one change, after the last of them.
    std::weak_ptr<int> alive = _alive;
    TagDebouncer::instance().debounce(QStringLiteral("modify-margin"), 1500, [this, alive] {
        if (!alive.expired())
            runFuturesAction(this, &FuturesAdjustMarginDialogState::fetchModifyMargin);
    });
}

// Checks the amount and the maximum at sending time, not at the tap, because the position or the
// balance may have changed during the debounce.
QCoro::Task<bool> FuturesAdjustMarginDialogState::fetchModifyMargin()
{
    const Decimal a = dec(_amount);
    // An empty or zero amount sends nothing.
    if (!a.isPositive())
        co_return false;
    // The back end would refuse more than the maximum; the sheet never asks for it.
    if (a > maxAmount()) {
        CommonSnackBar::showWarn(maxTitle() + QLatin1Char(' ') + maxText());
        co_return false;
    }
    // One change at a time: a second tap while this one is on its way sends nothing.
    auto hold = _submit.tryHold();
    if (!hold)
        co_return false;
    std::weak_ptr<int> alive = _alive;
    std::optional<bool> answer;
    // Arguments built first: GCC 12 destroys temporaries made inside a co_await expression twice.
    const QString contract = symbol().symbol.isEmpty() ? _position.symbol : symbol().symbol;
    const QString type = _mode == AdjustMargin::addMargin ? QStringLiteral("ADD") : QStringLiteral("SUB");
    try {
        answer = co_await FuturesRepository(_market).modifyMargin(_amount, _position.positionSide, contract, type);
    } catch (const std::exception& e) {
        qCWarning(lcFuturesMargin) << "margin change failed:" << e.what();
        // The client has said why; the position shows whether an unanswered change went through.
        if (submit_failure::isOutcomeUnknown(std::current_exception()))
            pulse(refreshPositionDataProvoider());
        co_return false;
    }
    // Only an answer of true is a success.
    if (!answer.value_or(false) || alive.expired())
        co_return false;
    emit closed();
    CommonSnackBar::showSuccess(lt("operation_successful"));
    // The lambda captures nothing, so the delayed refresh runs even when the sheet is gone by
    // then.
    Clock::instance().singleShot(500, [] { pulse(refreshPositionDataProvoider()); });
    co_return true;
}
