// What the event-contract page's sections read and call: the pair header and its sheets, the trade
// panel's rows, the confirmation and settings sheets and the page visit.
#include "features/event_contract/controller/event_contract_controller.h"

#include "common/base/error_zone.h"
#include "candle_engine/candle_engine_widget.h"
#include "candle_engine/entity/order_entity.h"
#include "common/utils/navigation.h"
#include "common/widgets/common_snack_bar.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/controller/event_contract_sheets.h"
#include "features/event_contract/event_contract_routes.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "features/trade/common/apis/kline_repository.h"
#include "features/trade/kline/utils/chart_setup.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/core/property_update.h"
#include "platform/router/router.h"

#include <algorithm>
#include <cmath>

namespace {

// A label of blanks counts as missing, and the text is then made from the duration.
QString periodText(const EventContractSymbolPeriod& p, const Lt& lt)
{
    if (p.label && !p.label->trimmed().isEmpty())
        return p.label->trimmed();
    return eventContractFormatDurationSeconds(p.durationSeconds, lt);
}

} // namespace

std::optional<OrderConfirmSheetResult> OrderConfirmSheetResult::fromSheet(const QString& stakeText, bool dontShowAgain)
{
    bool ok = false;
    const double v = stakeText.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || !(v > 0))
        return std::nullopt;
    return OrderConfirmSheetResult{v, dontShowAgain};
}

// ---- pair header -------------------------------------------------------------------------------------

QVariantList EventContractController::symbolCards() const
{
    const Lt& lt = Lt::of();
    QVariantList out;
    for (const auto& s : _symbolList) {
        // The fills are bar fractions: 0.85 stays 0.85 and 1.2 becomes 1. A rate that is not
        // finite is made 0 before the clamp, because clamping NaN gives NaN back. The key is
        // normalized like the one kept in _apiSymbol.
        out << QVariantMap{{QStringLiteral("apiSymbol"), normalizeApiSymbolKey(s.apiSymbol())},
                           {QStringLiteral("title"), s.pickerListTitle(lt)},
                           {QStringLiteral("icon"), s.icon.value_or(QString()).trimmed()},
                           {QStringLiteral("higherPercent"), s.higherPayPercent()},
                           {QStringLiteral("lowerPercent"), s.lowerPayPercent()},
                           {QStringLiteral("higherFill"), std::clamp(std::isfinite(s.higherPayRate) ? s.higherPayRate : 0.0, 0.0, 1.0)},
                           {QStringLiteral("lowerFill"), std::clamp(std::isfinite(s.lowerPayRate) ? s.lowerPayRate : 0.0, 0.0, 1.0)}};
    }
    return out;
}

QString EventContractController::headerIcon() const
{
    const auto* item = currentSymbolItem();
    return item ? item->icon.value_or(QString()).trimmed() : QString();
}

// The list item's display name comes first, then the name the controller holds, which also serves
// while no item is found. The item's raw symbol is the last resort.
QString EventContractController::headerSymbolText() const
{
    const auto* item = currentSymbolItem();
    if (item && !item->displaySymbol.trimmed().isEmpty())
        return item->displaySymbol.trimmed();
    if (!_displaySymbol.trimmed().isEmpty())
        return _displaySymbol.trimmed();
    return item ? item->symbol.trimmed() : QString();
}

QString EventContractController::headerSubtitleText() const
{
    const auto* item = currentSymbolItem();
    return item ? item->headerSubtitle(Lt::of()).value_or(QString()) : QString();
}

// The cases run from tallest to lowest, so an item with both a subtitle and an icon gets 48, one
// with only an icon 40, and a missing item 30.
int EventContractController::headerChipHeight() const
{
    const auto* item = currentSymbolItem();
    if (item && item->showHeaderSubtitle())
        return 48;
    if (item && !item->icon.value_or(QString()).trimmed().isEmpty())
        return 40;
    return 30;
}

QString EventContractController::periodChipText() const
{
    const auto period = currentPeriod();
    return period ? periodText(*period, Lt::of()) : Lt::of().event_contract_no_available_period();
}

// The same text as periodChipText() except without a period, where this gives a short "--" instead
// of a sentence.
QString EventContractController::selectedDurationLabel() const
{
    const auto period = currentPeriod();
    return period ? periodText(*period, Lt::of()) : QStringLiteral("--");
}

void EventContractController::setSymbolFromMarketPicker(const QString& key)
{
    selectSymbol(key);
}

void EventContractController::reloadSymbolList()
{
    AppErrorZone::run(loadSymbolList());
}

void EventContractController::openSymbolPicker()
{
    AppErrorZone::run(showEventContractSymbolSidePanel(this));
}

void EventContractController::openPeriodSheet()
{
    // Without periods there is nothing to pick, so no sheet opens.
    if (_effectivePeriods.isEmpty())
        return;
    AppErrorZone::run(showEventContractPredictionPeriodSheet(this));
}

void EventContractController::openSettingsSheet()
{
    AppErrorZone::run(showEventContractSettingsSheet(this));
}

void EventContractController::openIndexHistory()
{
    QVariantMap args;
    // Without a symbol the key is left out altogether, so the page is not handed an empty one.
    if (!_apiSymbol.isEmpty())
        args.insert(QStringLiteral("symbol"), _apiSymbol);
    Navigation::open(EventContractRoutes::indexHistory(), args);
}

// ---- trade panel and sheets ------------------------------------------------------------------------------

int EventContractController::availableCouponCount() const
{
    return int(std::count_if(_coupons.begin(), _coupons.end(), [](const auto& c) { return c.isAvailable(); }));
}

// Without a selection this reads as none even when coupons are available;
// welfareCouponTrailingText() shows their count in that case.
QString EventContractController::orderConfirmWelfareCouponValue() const
{
    const Lt& lt = Lt::of();
    return _selectedCoupon ? _selectedCoupon->hubLeftTypeLabel(lt) : lt.event_contract_welfare_coupon_none();
}

QString EventContractController::welfareCouponTrailingText() const
{
    const Lt& lt = Lt::of();
    if (_selectedCoupon)
        return _selectedCoupon->hubLeftTypeLabel(lt);
    const int count = availableCouponCount();
    return count > 0 ? lt.event_contract_welfare_coupon_available_count(count) : lt.event_contract_welfare_coupon_none();
}

// True in exactly the cases where welfareCouponTrailingText() shows something other than its
// "none" text.
bool EventContractController::welfareCouponHighlighted() const
{
    return _selectedCoupon.has_value() || availableCouponCount() >= 1;
}

void EventContractController::onSwitchBalanceTap()
{
    // The balance read is started first but not waited for, so a slow answer does not hold back
    // the sheet.
    AppErrorZone::run(_loadAvailableUsdt());
    AppErrorZone::run(showEventContractSwitchAccountSheet(this));
}

void EventContractController::onMyPredictionsTap()
{
    setPositionTabIndex(0);
    QPointer<EventContractController> self(this);
    // The tab is switched first and the scroll asked for a frame later, when the page has had a
    // chance to lay out that tab. The pointer covers a controller destroyed meanwhile, _closed one
    // that is closed but still exists.
    Clock::instance().afterNextFrame([self] {
        if (self && !self->_closed)
            Q_EMIT self->scrollToPositionsRequested();
    }, this);
}

QCoro::Task<> EventContractController::_openConfirmSheet(bool isHigher)
{
    QPointer<EventContractController> self(this);
    _confirmSheetOpen = true;
    // Resumes once the sheet is gone. The controller may have been destroyed while it was open, so
    // the pointer is tested before the flag is reset.
    co_await showEventContractOrderConfirmSheet(this, isHigher);
    if (!self)
        co_return;
    _confirmSheetOpen = false;
    // Closed by its close icon, a tap outside or a drag: no order.
    cancelOrderConfirmation();
}

// Returns false with an error shown and no order confirmed when the stake does not read as a
// finite number above 0.
bool EventContractController::confirmFromSheet(const QString& stakeText, bool dontShowAgain)
{
    const auto result = OrderConfirmSheetResult::fromSheet(stakeText, dontShowAgain);
    if (!result) {
        CommonSnackBar::showError(Lt::of().event_contract_enter_valid_amount());
        return false;
    }
    // Seventeen significant digits carry a double through text without loss: 0.1 is written as
    // 0.10000000000000001 and reads back as the same number, while 10 stays "10".
    confirmOrder(QString::number(result->amount, 'g', 17), result->dontShowAgain);
    return true;
}

void EventContractController::setOrderConfirmEnabled(bool enabled)
{
    // The lambda captures nothing; its arguments are copied into the coroutine and so outlast this
    // call. The answer is dropped because the switch follows the signal.
    AppErrorZone::run([](EventContractController* self, bool on) -> QCoro::Task<> {
        (void)co_await self->saveOrderConfirmEnabled(on);
    }(this, enabled));
}

QCoro::Task<bool> EventContractController::saveOrderConfirmEnabled(bool enabled)
{
    auto alive = _alive;
    // The server is asked first, and the property changes only once it has accepted, so the
    // setting shown is one that was saved.
    const bool saved = co_await _service.saveUserSetting(cancelToken(), enabled);
    if (!*alive || _closed)
        co_return false;
    if (saved)
        updateProperty(this, _orderConfirmEnabled, enabled, &EventContractController::orderConfirmEnabledChanged);
    else
        Q_EMIT orderConfirmEnabledChanged(); // the switch springs back
    co_return saved;
}

// ---- page visit ----------------------------------------------------------------------------------------

void EventContractController::onPageVisibleFraction(double fraction)
{
    if (_closed)
        return;
    // The visit record turns the fraction and the time into entered, left or neither, so repeated
    // reports within one visit do not start the reads again.
    const auto change = _pageVisit.onVisibleFraction(fraction, Clock::instance().nowMs());
    if (change == EventContractPageVisit::Change::entered) {
        QPointer<EventContractController> self(this);
        // The page view is logged a frame later, and only if the page is still visible, so one
        // that is left at once is not counted.
        Clock::instance().afterNextFrame([self] {
            if (self && !self->_closed && self->_pageVisit.isVisible())
                EventContractAnalytics::logPageView(self->_pageVisit.entrySource());
        }, this);
        if (signedIn()) {
            // These reads are started side by side and none waits for another, so one slow answer
            // does not hold back the rest.
            AppErrorZone::run(_loadAvailableUsdt());
            AppErrorZone::run(refreshRewardFundBalance());
            AppErrorZone::run(_loadMarqueeTop());
            onEventContractPageEntered();
        }
    } else if (change == EventContractPageVisit::Change::left && signedIn()) {
        onEventContractPageLeft();
    }
}

// Only the visit record is told here; no read starts. The time comes from the app clock, the same
// one onPageVisibleFraction() uses, so the two can be compared.
void EventContractController::onAppActiveChanged(bool active)
{
    if (active)
        _pageVisit.onAppResumed(Clock::instance().nowMs());
    else
        _pageVisit.onAppPaused(Clock::instance().nowMs());
}

void EventContractController::seedForTest(const QList<EventContractSymbolListItem>& symbols, const QString& apiSymbol,
                                          const QList<EventContractPosition>& open)
{
    _symbolList = symbols;
    // The order matters: the display name is looked up in the list by the normalized key, so both
    // must be set before it, and the periods are worked out after the symbol is known.
    _apiSymbol = normalizeApiSymbolKey(apiSymbol);
    _displaySymbol = eventContractDisplayFromApi(_symbolList, _apiSymbol);
    _recomputeEffectivePeriods();
    _applySnapshotAndPeriods();
    _syncOpenOrdersFromPage(open);
    // Sent last, so listeners find the symbol, its periods and the open orders already in place.
    Q_EMIT symbolChanged();
}
