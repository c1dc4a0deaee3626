// The trade panel's figures and the order flow: local checks, the margin-risk and confirmation
// steps, the guarded send and what follows its answer.
#include "features/event_contract/controller/event_contract_controller.h"

#include "common/base/error_zone.h"
#include "common/widgets/common_snack_bar.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "common/widgets/alert.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/decimal/decimal.h"
#include "platform/router/router.h"

#include <QCoro/QCoroSignal>
#include <cmath>

namespace {

// Takes a fraction and shows whole percent: 0.85 becomes "85%" and 0.854 also becomes "85%".
QString percent(double rate)
{
    return QString::number(qint64(std::round(rate * 100))) + QLatin1Char('%');
}

// Whole amounts lose their decimals, others get two: 5 gives "5" and 2.5 gives "2.50". The bound
// keeps the integer cast to values that fit; from 1e9 on, whole amounts are printed with ".00"
// too.
QString wholeOrTwo(double v)
{
    if (v == std::trunc(v) && std::fabs(v) < 1e9)
        return QString::number(qint64(v));
    return QString::number(v, 'f', 2);
}

} // namespace

QString eventContractCouponStakeMismatchText(const Lt& lt, const EventContractCoupon& coupon)
{
    return lt.event_contract_coupon_order_stake_mismatch(coupon.hubLeftTypeLabel(lt), coupon.stakeUsageRestrictionLine(lt));
}

// ---- texts ---------------------------------------------------------------------------------------------

QVariantList EventContractController::symbolsForPicker() const
{
    // The map keys are looked up by text, so a renamed key is not caught when this compiles. The
    // rates are the symbol's own, without the period override that payRateForDirection applies.
    QVariantList out;
    for (const auto& s : _symbolList) {
        QVariantMap m;
        m.insert(QStringLiteral("apiSymbol"), s.apiSymbol());
        m.insert(QStringLiteral("displaySymbol"), eventContractDisplayFromApi(_symbolList, s.apiSymbol()));
        m.insert(QStringLiteral("higherRate"), percent(s.higherPayRate));
        m.insert(QStringLiteral("lowerRate"), percent(s.lowerPayRate));
        out << m;
    }
    return out;
}

QStringList EventContractController::periodLabels() const
{
    QStringList out;
    // A period's own label wins unless it is missing or blank; then the duration is written out
    // instead.
    for (const auto& p : _effectivePeriods)
        out << (p.label && !p.label->trimmed().isEmpty() ? *p.label : eventContractFormatDurationSeconds(p.durationSeconds, Lt::of()));
    return out;
}

QString EventContractController::indexPriceText() const
{
    // Zero or less stands for no price yet, not for a price of zero.
    if (_snapshot.indexPrice <= 0)
        return QStringLiteral("--");
    const auto* item = currentSymbolItem();
    return eventContractFormatPriceTruncate(item ? item->pricePrecision : 4, _snapshot.indexPrice);
}

void EventContractController::setQuantityText(const QString& text)
{
    updateProperty(this, _quantityText, text, &EventContractController::quantityChanged);
}

double EventContractController::_quantity() const
{
    bool ok = false;
    const double v = _quantityText.trimmed().toDouble(&ok);
    return ok && std::isfinite(v) ? v : 0;
}

QString EventContractController::quantityOrderRangeLabel() const
{
    const Lt& lt = Lt::of();
    if (_snapshot.ruleRows.isEmpty())
        return lt.event_contract_amount_placeholder();
    const QString shown = _displaySymbol.toUpper();
    // The first rule row stands in when no row matches the shown symbol.
    const EventContractRuleSymbolRow* row = &_snapshot.ruleRows.first();
    for (const auto& r : _snapshot.ruleRows) {
        // Rows are matched by base coin: "BTC USDT" becomes "BTCUSDT", is cut to "BTC" and is
        // looked for inside the shown symbol. An empty base is skipped, as any text contains the
        // empty string.
        QString base = r.displaySymbol.toUpper().remove(QLatin1Char(' '));
        const qsizetype cut = base.indexOf(QLatin1String("USDT"));
        if (cut >= 0)
            base = base.left(cut);
        if (!base.isEmpty() && shown.contains(base)) {
            row = &r;
            break;
        }
    }
    return lt.event_contract_amount_range(wholeOrTwo(row->minStakeAmount), wholeOrTwo(row->maxStakeAmount));
}

// A rate set on the selected period goes before the symbol's own, separately for each direction.
// Without a current symbol the result is 0, which estimatedBonusUsdt turns into a bonus of 0.
double EventContractController::payRateForDirection(bool isHigher) const
{
    const auto* item = currentSymbolItem();
    if (!item)
        return 0;
    const auto period = currentPeriod();
    if (isHigher)
        return period && period->higherPayRate ? *period->higherPayRate : item->higherPayRate;
    return period && period->lowerPayRate ? *period->lowerPayRate : item->lowerPayRate;
}

double EventContractController::estimatedBonusUsdt(bool isHigher, double stake) const
{
    // A selected coupon that is not available or does not fit the stake leaves the figure as if
    // there were none.
    const bool counts = _selectedCoupon && _selectedCoupon->isAvailable() && _selectedCoupon->matchesStake(stake);
    const double r = payRateForDirection(isHigher);
    // Written as negated comparisons so that NaN is refused as well; infinity is caught by
    // isfinite.
    if (!(stake > 0) || !(r > 0) || !std::isfinite(stake) || !std::isfinite(r))
        return 0;
    // Worked on the decimal digits and cut, so 10 × 0.85 shows 8.50, never 8.49.
    const Decimal s = Decimal::fromDouble(stake, 18);
    const Decimal rate = Decimal::fromDouble(r, 18);
    // A free order counts the profit alone, the other cases the stake too. With a stake of 10 and
    // a rate of 0.85, a free order gives 8.50, a plain one 10 × 1.85 = 18.50 and a double-profit
    // coupon 10 × 2.70 = 27.00.
    Decimal value;
    if (counts && _selectedCoupon->isFreeOrder())
        value = s * rate;
    else
        value = s * (rate * Decimal(counts && _selectedCoupon->isDoubleProfit() ? 2 : 1) + Decimal(1));
    return value.truncate(2).toDouble();
}

// The coupon is tied to the stake passed in, so the result has to be asked for again when the
// stake changes. submitOrder does so at the tap and once more when it fills in the request.
std::optional<qint64> EventContractController::couponIdForPlaceOrder(double stake) const
{
    if (_selectedCoupon && _selectedCoupon->id > 0 && _selectedCoupon->isAvailable() && _selectedCoupon->matchesStake(stake))
        return _selectedCoupon->id;
    return std::nullopt;
}

QString EventContractController::higherRateText() const
{
    return percent(payRateForDirection(true));
}

QString EventContractController::lowerRateText() const
{
    return percent(payRateForDirection(false));
}

QString EventContractController::higherBonusText() const
{
    return eventContractFormatUsdtTrunc2Plain(estimatedBonusUsdt(true, _quantity())) + QStringLiteral(" USDT");
}

QString EventContractController::lowerBonusText() const
{
    return eventContractFormatUsdtTrunc2Plain(estimatedBonusUsdt(false, _quantity())) + QStringLiteral(" USDT");
}

QString EventContractController::availableText() const
{
    // Rounded to cents; the stake checks use the exact balance, so the rounding never lets an order through.
    return Lt::of().event_contract_available_usdt(eventContractFormatUsdtRound2Plain(_availableUsdt));
}

void EventContractController::_syncQuantityFieldFromDouble(double stake)
{
    setQuantityText(stake == std::trunc(stake) ? QString::number(qint64(stake)) : QString::number(stake, 'f', 2));
}

std::optional<QString> EventContractController::_couponStakeMismatchMessage(const Lt& lt, double stake) const
{
    // A coupon that is not available gives no message; couponIdForPlaceOrder leaves it out and the
    // order goes on without it.
    if (_selectedCoupon && _selectedCoupon->isAvailable() && !_selectedCoupon->matchesStake(stake))
        return eventContractCouponStakeMismatchText(lt, *_selectedCoupon);
    return std::nullopt;
}

void EventContractController::_setLoading(bool loading)
{
    updateProperty(this, _loading, loading, &EventContractController::loadingChanged);
}

// ---- ordering ------------------------------------------------------------------------------------------

void EventContractController::submit(bool isHigher)
{
    if (_exchangeClosed)
        return; // the buttons are inert while the market is closed
    AppErrorZone::run(submitOrder(isHigher));
}

// Wakes the submitOrder that waits on orderConfirmationAnswered. The sheet is closed only if it
// was open, as the confirmation can also be shown without one.
void EventContractController::confirmOrder(const QString& amount, bool dontShowAgain)
{
    if (std::exchange(_confirmSheetOpen, false))
        Router::instance().closeBottomSheet();
    _confirmationOpen = false;
    Q_EMIT confirmationChanged();
    // A blank amount is sent as "0", because submitOrder takes an empty one as a cancellation and
    // would end without a word.
    Q_EMIT orderConfirmationAnswered(amount.trimmed().isEmpty() ? QStringLiteral("0") : amount, dontShowAgain);
}

void EventContractController::cancelOrderConfirmation()
{
    // Once confirmOrder has cleared the flag, a late cancel ends here and sends no second answer.
    if (!_confirmationOpen)
        return;
    _confirmationOpen = false;
    Q_EMIT confirmationChanged();
    // The empty amount is the sign for cancelled; submitOrder then returns without a message.
    Q_EMIT orderConfirmationAnswered(QString(), false);
}

// The first failing check gives the message, so the order of the checks decides what the user is
// told. No value means the order may go on to the steps in submitOrder.
std::optional<QString> EventContractController::orderRefusal() const
{
    const Lt& lt = Lt::of();
    if (_exchangeClosed)
        return lt.feature_unavailable();
    if (_apiSymbol.isEmpty())
        return lt.event_contract_select_symbol_first();
    if (!currentPeriod())
        return lt.event_contract_no_available_period();
    if (!(_quantity() > 0))
        return lt.event_contract_enter_valid_amount();
    return std::nullopt;
}

QCoro::Task<> EventContractController::submitOrder(bool isHigher)
{
    // One order at a time, from the tap through its confirmation to the answer.
    auto hold = _submit.tryHold();
    // A second tap during a running order ends here. The hold lives in the coroutine's frame and
    // so lasts until whichever co_return ends it.
    if (!hold)
        co_return;
    // A copy of the shared flag outlives the controller. After a co_await it is tested before
    // _closed, since _closed is a member and must not be read once the controller is gone.
    auto alive = _alive;
    const Lt& lt = Lt::of();
    const auto fail = [](const QString& text) { CommonSnackBar::showError(text); };
    if (const auto refusal = orderRefusal())
        co_return fail(*refusal);
    // orderRefusal has just found a current period, so this copy holds a value and can be
    // dereferenced further down. It also keeps the order on the period chosen at the tap, whatever
    // is selected during the dialogs.
    const auto period = currentPeriod();
    double stake = _quantity();
    const auto coupon = _selectedCoupon;
    const auto couponId = couponIdForPlaceOrder(stake);
    EventContractAnalytics::logBetBtnClick(isHigher, couponId, stake);

    if (_accountType == 1) {
        const double available = _availableUsdt;
        // Zero or negative balance is refused first, which also avoids dividing by zero. With 100
        // available, a stake of 81 is refused, 60 or 80 asks first, and 50 passes without a
        // question.
        if (available <= 0 || stake / available > 0.8)
            co_return fail(lt.event_contract_margin_risk_high());
        if (stake / available > 0.5) {
            AlertOptions o;
            o.content = lt.event_contract_margin_risk_low();
            o.customContent = QUrl(QStringLiteral("qrc:/App/features/event_contract/widgets/EventContractMarginRiskContent.qml"));
            o.negativeText = lt.cancel();
            o.negativeOnPressed = [] { closeAlert(QStringLiteral("cancel")); };
            o.positiveOnPressed = [] { closeAlert(QStringLiteral("confirm")); };
            const auto answer = co_await showBasicDialog(lt.btn_continue(), o);
            if (!*alive || _closed)
                co_return;
            // A dialog closed without an answer reads as empty text and ends the order; it goes on
            // only for these three words.
            const QString a = answer.value_or(QString());
            if (a != QLatin1String("true") && a != QLatin1String("confirm") && a != QLatin1String("ok"))
                co_return;
            // The balance may have moved while the dialog was open, so the current _availableUsdt
            // is checked and not the earlier copy.
            if (_availableUsdt <= 0 || stake / _availableUsdt > 0.8)
                co_return fail(lt.event_contract_margin_risk_high());
        }
    }

    bool dontShowAgain = false;
    if (_orderConfirmEnabled) {
        _confirmationIsHigher = isHigher;
        _confirmationOpen = true;
        Q_EMIT confirmationChanged();
        // The sheet runs as its own task, and the wait below is on the signal. Without a router
        // context the confirmation state alone is announced, and the answer comes through the same
        // signal.
        if (Router::instance().hasContext())
            AppErrorZone::run(_openConfirmSheet(isHigher));
        const auto [amount, dont] = co_await qCoro(this, &EventContractController::orderConfirmationAnswered);
        if (!*alive || _closed || amount.isEmpty())
            co_return;
        const auto confirmed = OrderConfirmSheetResult::fromSheet(amount, dont);
        if (!confirmed)
            co_return fail(lt.event_contract_enter_valid_amount());
        // The sheet may return another amount than the one typed. From here on this stake counts,
        // so the coupon is matched again: one that fits 10 may not fit 20.
        stake = confirmed->amount;
        _syncQuantityFieldFromDouble(stake);
        dontShowAgain = confirmed->dontShowAgain;
    }

    const QString symbol = orderSymbolForApi();
    if (symbol.isEmpty())
        co_return fail(lt.event_contract_symbol_invalid_reselect());
    if (const auto mismatch = _couponStakeMismatchMessage(lt, stake))
        co_return fail(*mismatch);
    // Listening starts before the send, because the ORDER_OPEN push can arrive ahead of the
    // answer. Such pushes are buffered until the order id is known, so each later exit has to arm
    // or cancel the backfill.
    _beginOrderOpenBackfillListen(symbol);
    const double rate = payRateForDirection(isHigher);
    if (couponId && coupon)
        EventContractAnalytics::logVoucherApply(*couponId, *coupon, stake);

    EventContractOrderRequest request;
    // The request numbers accounts differently: type 1 here is sent as 4, any other as 1.
    request.accountType = _accountType == 1 ? 4 : 1;
    request.isHigher = isHigher;
    request.couponId = couponIdForPlaceOrder(stake);
    request.payoutRate = rate;
    request.stakeAmount = stake;
    request.period = period->period;
    request.symbol = symbol;
    // One id per order: the server answers a second send of it with the first order, so the same order
    // tapped again after a failure (perhaps booked after all) carries the same id.
    const QString form = QStringList{symbol, isHigher ? QStringLiteral("H") : QStringLiteral("L"), QString::number(stake, 'g', 17),
                                     QString::number(request.period), QString::number(request.accountType),
                                     request.couponId ? QString::number(*request.couponId) : QString()}
                             .join(QLatin1Char('|'));
    // The form joins what makes two orders the same, for example "BTCUSDT|H|10|5|1|" with an empty
    // last part for no coupon. Seventeen significant digits tell any two doubles apart, so stakes
    // that differ never share a form. The payout rate is not part of it.
    request.clientOrderId = _submit.key(form);
    const auto result = co_await _service.placeOrder(request, cancelToken());
    if (!*alive || _closed)
        co_return;
    // The choice is saved whether or not the order went through, since this comes before the
    // result is looked at. The local switch changes only after the server has stored it.
    if (dontShowAgain) {
        const bool saved = co_await _service.saveUserSetting(cancelToken(), false);
        if (!*alive || _closed)
            co_return;
        if (saved && _orderConfirmEnabled) {
            _orderConfirmEnabled = false;
            Q_EMIT orderConfirmEnabledChanged();
        }
    }
    if (!result) {
        // The same order tapped again carries the same id, so one booked after all is not booked twice.
        _submit.keepKey();
        _cancelOrderOpenBackfillSubscription();
        RepoError error = result.error();
        // The positions show whether an unanswered order was booked after all.
        if (error.unknown())
            co_await _loadPositions();
        error.showUnlessShown();
        co_return;
    }
    if (result->success) {
        const QString orderId = result->orderId.value_or(QString()).trimmed();
        if (!orderId.isEmpty())
            EventContractAnalytics::logOrderCreateSuccess(isHigher, orderId, period->period, symbol, stake, rate);
        // Cleared before the coupons are read again, so the next order does not start with the one
        // just used.
        setSelectedCoupon(std::nullopt);
        CommonSnackBar::showSuccess(lt.event_contract_order_success());
        // The positions, the balance and the coupons are read again side by side.
        QCoro::Task<> positions = _loadPositions();
        QCoro::Task<> balance = _loadAvailableUsdt();
        QCoro::Task<QList<EventContractCoupon>> coupons = loadCoupons();
        co_await positions;
        co_await balance;
        (void)co_await coupons;
        if (!*alive || _closed)
            co_return;
        // Armed only after the positions have loaded: the backfill looks up the order's row by id
        // and does nothing if it is not there yet. Pushes that came meanwhile are in the buffer.
        if (!orderId.isEmpty())
            _armOrderOpenBackfillAfterOrder(orderId);
        else
            _cancelOrderOpenBackfillSubscription();
        co_return;
    }
    // The server answered and refused, so no order will open. Unlike the failed send above, this
    // path does not call keepKey.
    _cancelOrderOpenBackfillSubscription();
    QString message = result->message.value_or(QString());
    // A known code is translated and an empty message gets a general text; anything else is shown
    // as the server sent it.
    if (message == QLatin1String("EVENT_CONTRACT_INVALID_PARAMS"))
        message = lt.event_contract_invalid_params();
    else if (message.isEmpty())
        message = lt.order_failed();
    fail(message);
}
