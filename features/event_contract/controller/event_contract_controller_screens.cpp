// What the event-contract page's sections read and call: the pair header and its sheets, the trade
// panel's rows, the confirmation and settings sheets, the page visit and the chart's K-line follow.
#include "features/event_contract/controller/event_contract_controller.h"

#include "app/error_zone.h"
#include "candle_engine/candle_engine_widget.h"
#include "candle_engine/entity/order_entity.h"
#include "common/widgets/common_snack_bar.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/controller/event_contract_sheets.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "features/trade/common/apis/kline_repository.h"
#include "features/trade/kline/utils/chart_setup.h"
#include "l10n/lt.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"
#include "platform/router/router.h"

#include <algorithm>
#include <cmath>

namespace {

QString periodText(const EventContractSymbolPeriod& p, const Lt& lt)
{
    if (p.label && !p.label->trimmed().isEmpty())
        return p.label->trimmed();
    return eventContractFormatDurationSeconds(p.durationSeconds, lt);
}

KLineListPtr toCandles(const QList<KLineEntityData>& data)
{
    auto out = std::make_shared<KLineList>();
    out->reserve(size_t(data.size()));
    for (const KLineEntityData& d : data)
        out->push_back(KLineEntity::fromCustom(d.open, d.high, d.low, d.close, d.vol, d.amount, d.time));
    return out;
}

QString lineAmountText(double stake)
{
    if (!std::isfinite(stake) || stake < 0)
        return QStringLiteral("-- USDT");
    const QString n = stake == std::trunc(stake) ? QString::number(stake, 'f', 0) : QString::number(stake, 'f', 2);
    return n + QStringLiteral(" USDT");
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
    if (_effectivePeriods.isEmpty())
        return;
    AppErrorZone::run(showEventContractPredictionPeriodSheet(this));
}

void EventContractController::openSettingsSheet()
{
    AppErrorZone::run(showEventContractSettingsSheet(this));
}

// ---- trade panel and sheets ------------------------------------------------------------------------------

int EventContractController::availableCouponCount() const
{
    return int(std::count_if(_coupons.begin(), _coupons.end(), [](const auto& c) { return c.isAvailable(); }));
}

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

bool EventContractController::welfareCouponHighlighted() const
{
    return _selectedCoupon.has_value() || availableCouponCount() >= 1;
}

void EventContractController::onSwitchBalanceTap()
{
    AppErrorZone::run(_loadAvailableUsdt());
    AppErrorZone::run(showEventContractSwitchAccountSheet(this));
}

void EventContractController::onMyPredictionsTap()
{
    setPositionTabIndex(0);
    QPointer<EventContractController> self(this);
    Clock::instance().afterNextFrame([self] {
        if (self && !self->_closed)
            Q_EMIT self->scrollToPositionsRequested();
    }, this);
}

QCoro::Task<> EventContractController::_openConfirmSheet(bool isHigher)
{
    QPointer<EventContractController> self(this);
    _confirmSheetOpen = true;
    co_await showEventContractOrderConfirmSheet(this, isHigher);
    if (!self)
        co_return;
    _confirmSheetOpen = false;
    // Closed by its close icon, a tap outside or a drag: no order.
    cancelOrderConfirmation();
}

bool EventContractController::confirmFromSheet(const QString& stakeText, bool dontShowAgain)
{
    const auto result = OrderConfirmSheetResult::fromSheet(stakeText, dontShowAgain);
    if (!result) {
        CommonSnackBar::showError(Lt::of().event_contract_enter_valid_amount());
        return false;
    }
    confirmOrder(QString::number(result->amount, 'g', 17), result->dontShowAgain);
    return true;
}

void EventContractController::setOrderConfirmEnabled(bool enabled)
{
    AppErrorZone::run([](EventContractController* self, bool on) -> QCoro::Task<> {
        (void)co_await self->saveOrderConfirmEnabled(on);
    }(this, enabled));
}

QCoro::Task<bool> EventContractController::saveOrderConfirmEnabled(bool enabled)
{
    auto alive = _alive;
    const bool saved = co_await _service.saveUserSetting(cancelToken(), enabled);
    if (!*alive || _closed)
        co_return false;
    if (saved && enabled != _orderConfirmEnabled) {
        _orderConfirmEnabled = enabled;
        Q_EMIT orderConfirmEnabledChanged();
    } else if (!saved) {
        Q_EMIT orderConfirmEnabledChanged(); // the switch springs back
    }
    co_return saved;
}

// ---- page visit ----------------------------------------------------------------------------------------

void EventContractController::onPageVisibleFraction(double fraction)
{
    if (_closed)
        return;
    const auto change = _pageVisit.onVisibleFraction(fraction, Clock::instance().nowMs());
    if (change == EventContractPageVisit::Change::entered) {
        QPointer<EventContractController> self(this);
        Clock::instance().afterNextFrame([self] {
            if (self && !self->_closed && self->_pageVisit.isVisible())
                EventContractAnalytics::logPageView(self->_pageVisit.entrySource());
        }, this);
        if (signedIn()) {
            AppErrorZone::run(_loadAvailableUsdt());
            AppErrorZone::run(refreshRewardFundBalance());
            AppErrorZone::run(_loadMarqueeTop());
            onEventContractPageEntered();
        }
    } else if (change == EventContractPageVisit::Change::left && signedIn()) {
        onEventContractPageLeft();
    }
}

void EventContractController::onAppActiveChanged(bool active)
{
    if (active)
        _pageVisit.onAppResumed(Clock::instance().nowMs());
    else
        _pageVisit.onAppPaused(Clock::instance().nowMs());
}

// ---- chart -----------------------------------------------------------------------------------------------

const QList<KlineInterval>& EventContractController::klineIntervals()
{
    static const QList<KlineInterval> intervals{KlineInterval::minute1,  KlineInterval::minute3, KlineInterval::minute5,
                                                KlineInterval::minute15, KlineInterval::minute30, KlineInterval::hour1,
                                                KlineInterval::hour4};
    return intervals;
}

QStringList EventContractController::klineIntervalLabels() const
{
    QStringList out;
    for (KlineInterval i : klineIntervals())
        out << LtRuntime::textByKey(kline_interval::labelKey(i));
    return out;
}

int EventContractController::klineIntervalIndex() const
{
    return int(klineIntervals().indexOf(_klineInterval));
}

void EventContractController::onKlineIntervalSelected(int index)
{
    if (index >= 0 && index < klineIntervals().size())
        onKlineIntervalSelected(klineIntervals().at(index));
}

void EventContractController::onKlineIntervalSelected(KlineInterval interval)
{
    if (interval == _klineInterval)
        return;
    _klineInterval = interval;
    EventContractAnalytics::logKlinePeriodSwitch(kline_interval::wire(interval));
    Q_EMIT klineChanged();
    // Quick taps across several intervals load only the last one.
    _klineIntervalDebounce = Timer::singleShot(klineIntervalDebounceMs, [this] { _loadKlineOnly(); }, this);
}

void EventContractController::_loadKlineOnly()
{
    if (_closed)
        return;
    _cancelKlineWsThrottle();
    _awaitingFirstKline = true;
    if (!_klineRepo)
        _klineRepo = std::make_unique<FuturesKlineRepository>(this, KlineMarketType::uType);
    if (!_apiSymbol.isEmpty()) {
        _klineLoading = true;
        _klineRepo->startKlineFollow(kline_interval::wire(_klineInterval), _apiSymbol);
    } else {
        _klineRepo->stopKlineFollow();
        _klineLoading = false;
        _klineData.clear();
    }
    Q_EMIT klineChanged();
    _pushToChart();
}

void EventContractController::_cancelKlineWsThrottle()
{
    _klineThrottleTimer.cancel();
    _pendingKlineList.reset();
}

void EventContractController::_stopKline()
{
    _cancelKlineWsThrottle();
    _klineIntervalDebounce.cancel();
    if (_klineRepo)
        _klineRepo->stopKlineFollow();
    _klineRepo.reset();
}

void EventContractController::didReceiveKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                                   const QString& symbol)
{
    _receiveKline(candles, interval, symbol);
}

void EventContractController::didReceiveHistoryKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                                          const QString& symbol)
{
    _receiveKline(candles, interval, symbol);
}

void EventContractController::_receiveKline(const QList<KLineEntityData>& candles, const QString& interval,
                                            const QString& symbol)
{
    if (_closed || _isUiBurstPaused())
        return;
    // A late delivery of an earlier follow changes nothing.
    if (symbol.compare(_apiSymbol, Qt::CaseInsensitive) != 0 || interval != kline_interval::wire(_klineInterval))
        return;
    if (_awaitingFirstKline) {
        _awaitingFirstKline = false;
        _klineData = candles;
        _klineLoading = false;
        Q_EMIT klineChanged();
        _pushToChart();
        return;
    }
    _pendingKlineList = candles;
    _klineThrottleTimer = Timer::singleShot(klineThrottleMs, [this, symbol, interval] {
        if (_closed || _isUiBurstPaused())
            return;
        auto pending = std::exchange(_pendingKlineList, std::nullopt);
        if (!pending || symbol.compare(_apiSymbol, Qt::CaseInsensitive) != 0 || interval != kline_interval::wire(_klineInterval))
            return;
        _klineData = std::move(*pending);
        Q_EMIT klineChanged();
        _pushToChart();
    }, this);
}

void EventContractController::loadKlineDatasFailure()
{
    if (_closed)
        return;
    _awaitingFirstKline = false;
    _cancelKlineWsThrottle();
    _klineLoading = false;
    _klineData.clear();
    Q_EMIT klineChanged();
    _pushToChart();
}

bool EventContractController::_eventContractPositionMatchesChart(const EventContractPosition& p, const QString& chartSymbol) const
{
    const QString key = normalizeApiSymbolKey(p.symbol);
    if (!key.isEmpty() && key == chartSymbol)
        return true;
    const auto* item = currentSymbolItem();
    const QString id = p.symbolId.value_or(QString()).trimmed();
    return item && !id.isEmpty() && id == QString::number(item->id);
}

std::vector<PositionEntity> EventContractController::eventContractKlinePositions() const
{
    std::vector<PositionEntity> out;
    const QString chartSymbol = normalizeApiSymbolKey(_apiSymbol);
    if (chartSymbol.isEmpty())
        return out;
    const double fallback = _snapshot.indexPrice;
    const QString label = Lt::of().event_contract_open_price_line_title();
    for (const auto& p : _open->rows()) {
        if (!_eventContractPositionMatchesChart(p, chartSymbol))
            continue;
        double price = 0;
        if (p.strikePrice > 0 && std::isfinite(p.strikePrice))
            price = p.strikePrice;
        else if (fallback > 0 && std::isfinite(fallback))
            price = fallback;
        else
            continue;
        PositionEntity line;
        line.price = price;
        line.labelText = label + eventContractFormatPriceTruncate(_pricePrecisionOf(p), price).remove(QLatin1Char(','));
        line.amountText = lineAmountText(p.stakeAmount);
        line.pnlSign = 0;
        line.direction = p.isHigher ? OrderDirection::buy : OrderDirection::sell;
        out.push_back(std::move(line));
    }
    return out;
}

int EventContractController::klinePositionCount() const
{
    return int(eventContractKlinePositions().size());
}

void EventContractController::attachChart(QObject* chart)
{
    _chart = qobject_cast<KChartWidget*>(chart);
    if (!_chart)
        return;
    QPointer<EventContractController> self(this);
    _chart->setPriceFormatter([self](double v) {
        if (!self)
            return QString::number(v, 'f', 2);
        const auto* item = self->currentSymbolItem();
        return eventContractFormatPriceTruncate(item ? item->pricePrecision : 4, v).remove(QLatin1Char(','));
    });
    _chart->setChartTranslations(klineChartTranslations());
    _chart->setMainStates({});
    _chart->setSecondaryStates({});
    _pushToChart();
}

void EventContractController::applyChartColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background)
{
    if (_chart)
        _chart->setChartColors(klineChartColors(dark, rise, fall, background));
}

void EventContractController::_pushToChart()
{
    if (!_chart)
        return;
    _chart->setSymbol(_apiSymbol);
    _chart->setIsLine(false);
    _chart->setKlineIntervalMs(kline_interval::millisecondsRefreshTime(_klineInterval));
    _chart->setDatas(toCandles(_klineData));
    _chart->setPositions(eventContractKlinePositions());
}

void EventContractController::_followChartInputs()
{
    const auto lines = [this] {
        Q_EMIT klineChanged();
        if (_chart)
            _chart->setPositions(eventContractKlinePositions());
    };
    connect(_open, &QAbstractItemModel::modelReset, this, lines);
    connect(_open, &QAbstractItemModel::rowsInserted, this, lines);
    connect(_open, &QAbstractItemModel::rowsRemoved, this, lines);
    connect(_open, &QAbstractItemModel::dataChanged, this, [this, lines](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
        // The countdown's tick moves no line.
        if (roles.size() == 1 && roles.first() == EventContractPositionModel::CountdownTextRole)
            return;
        lines();
    });
    connect(this, &EventContractController::snapshotChanged, this, [this] {
        if (_chart)
            _chart->setPositions(eventContractKlinePositions());
    });
}

void EventContractController::seedForTest(const QList<EventContractSymbolListItem>& symbols, const QString& apiSymbol,
                                          const QList<EventContractPosition>& open)
{
    _symbolList = symbols;
    _apiSymbol = normalizeApiSymbolKey(apiSymbol);
    _displaySymbol = eventContractDisplayFromApi(_symbolList, _apiSymbol);
    _recomputeEffectivePeriods();
    _applySnapshotAndPeriods();
    _syncOpenOrdersFromPage(open);
    Q_EMIT symbolChanged();
}
