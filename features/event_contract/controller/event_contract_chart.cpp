/*
 * Follows the candles of the page's shown symbol and draws them, with the page's entry lines, into
 * an attached chart item. A follow starts in load() on a visible page or in resumeFollow(), and
 * its first matching delivery is shown directly. Later ones replace each other in
 * _pendingKlineList until the throttle timer or applyPending() shows the latest. Shown candles are
 * kept in _klineData and go out through _push(), so the chart item may be attached after they
 * arrive. Once close() has run, loads and deliveries do nothing.
 */
#include "features/event_contract/controller/event_contract_chart.h"

#include "candle_engine/candle_engine_widget.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/futures/apis/futures_kline_repository.h"
#include "features/trade/kline/utils/chart_setup.h"
#include "l10n/lt_runtime.h"

namespace {

// Builds a new list for each push, so the chart item works on entities of its own and _klineData
// stays as delivered.
KLineListPtr chartCandles(const QList<KLineEntityData>& data)
{
    auto out = std::make_shared<KLineList>();
    out->reserve(size_t(data.size()));
    for (const KLineEntityData& d : data)
        out->push_back(KLineEntity::fromCustom(d.open, d.high, d.low, d.close, d.vol, d.amount, d.time));
    return out;
}

} // namespace

EventContractChart::EventContractChart(Host host, QObject* parent) : QObject(parent), _host(std::move(host)) {}

EventContractChart::~EventContractChart()
{
    // Does nothing more if the page has already closed the chart.
    close();
}

const QList<KlineInterval>& EventContractChart::klineIntervals()
{
    // The order is what QML sees: labels and indexes both follow it, so index 1 is minute3, the
    // interval at start.
    static const QList<KlineInterval> intervals{KlineInterval::minute1,  KlineInterval::minute3, KlineInterval::minute5,
                                                KlineInterval::minute15, KlineInterval::minute30, KlineInterval::hour1,
                                                KlineInterval::hour4};
    return intervals;
}

QStringList EventContractChart::klineIntervalLabels() const
{
    QStringList out;
    for (KlineInterval i : klineIntervals())
        out << LtRuntime::textByKey(kline_interval::labelKey(i));
    return out;
}

int EventContractChart::klineIntervalIndex() const
{
    // Gives -1 if an interval outside the list was set through the enum overload.
    return int(klineIntervals().indexOf(_klineInterval));
}

int EventContractChart::klinePositionCount() const
{
    // Asked from the page on each read and never stored, so QML learns of a change only through
    // positionsChanged().
    return int(_lines().size());
}

void EventContractChart::onKlineIntervalSelected(int index)
{
    if (index >= 0 && index < klineIntervals().size())
        onKlineIntervalSelected(klineIntervals().at(index));
}

void EventContractChart::onKlineIntervalSelected(KlineInterval interval)
{
    if (interval == _klineInterval)
        return;
    // Set before the delayed load, so deliveries of the old interval's follow stop matching in
    // _receive() at once.
    _klineInterval = interval;
    EventContractAnalytics::logKlinePeriodSwitch(kline_interval::wire(interval));
    Q_EMIT klineIntervalChanged();
    // Quick taps across several intervals load only the last one.
    _klineIntervalDebounce = Timer::singleShot(klineIntervalDebounceMs, [this] { load(); }, this);
}

void EventContractChart::load()
{
    if (_closed)
        return;
    // A list still waiting belongs to the previous symbol or interval and must not be drawn over
    // the new one.
    cancelThrottle();
    _awaitingFirstKline = true;
    if (!_klineRepo)
        _klineRepo = std::make_unique<FuturesKlineRepository>(this, KlineMarketType::uType);
    const QString symbol = _symbol();
    if (!symbol.isEmpty()) {
        _klineLoading = true;
        // On a hidden page the follow is only marked as paused. resumeFollow() needs that mark to
        // start it later, and loading stays on until then.
        _klineFollowPaused = !_onScreen();
        if (_klineFollowPaused)
            _klineRepo->stopKlineFollow();
        else
            _klineRepo->startKlineFollow(kline_interval::wire(_klineInterval), symbol);
    } else {
        // Without a symbol no delivery will come to replace the candles or end the loading, so
        // both are reset here, and no pause is left for resumeFollow() to undo.
        _klineFollowPaused = false;
        _klineRepo->stopKlineFollow();
        _klineLoading = false;
        _klineData.clear();
    }
    Q_EMIT klineLoadingChanged();
    Q_EMIT klineDataChanged();
    _push();
}

void EventContractChart::cancelThrottle()
{
    _klineThrottleTimer.cancel();
    _pendingKlineList.reset();
}

void EventContractChart::close()
{
    // The flag is set before anything stops, so a delivery arriving during the stop is already
    // ignored and load() can't create the repository again.
    if (std::exchange(_closed, true))
        return;
    cancelThrottle();
    _klineIntervalDebounce.cancel();
    if (_klineRepo)
        _klineRepo->stopKlineFollow();
    _klineRepo.reset();
    _klineFollowPaused = false;
}

void EventContractChart::pauseFollow()
{
    if (_closed || !_klineRepo || _symbol().isEmpty() || _klineFollowPaused)
        return;
    // Only the timer stops. A waiting list stays in _pendingKlineList for applyPending() when the
    // page returns.
    _klineThrottleTimer.cancel();
    _klineRepo->stopKlineFollow();
    _klineFollowPaused = true;
}

void EventContractChart::resumeFollow()
{
    // Goes on only after a recorded pause, so showing a page that was never hidden does not
    // restart a running follow. The mark is cleared even when one of the other checks returns.
    if (!std::exchange(_klineFollowPaused, false) || _closed || !_klineRepo || _symbol().isEmpty())
        return;
    // The candles shown stay until the new snapshot, which is not held back by the throttle.
    cancelThrottle();
    _awaitingFirstKline = true;
    _klineRepo->startKlineFollow(kline_interval::wire(_klineInterval), _symbol());
}

// Call it before resumeFollow(), whose cancelThrottle() drops the waiting list, and once the page
// reports itself on screen; otherwise _applyPending() leaves the list waiting.
void EventContractChart::applyPending()
{
    if (_pendingKlineList)
        _applyPending(_symbol(), kline_interval::wire(_klineInterval));
}

void EventContractChart::didReceiveKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                              const QString& symbol)
{
    _receive(candles, interval, symbol);
}

// Takes the same path as live candles, so whichever kind arrives first ends the loading.
void EventContractChart::didReceiveHistoryKlineDatas(const QList<KLineEntityData>& candles, const QString& interval,
                                                     const QString& symbol)
{
    _receive(candles, interval, symbol);
}

void EventContractChart::_receive(const QList<KLineEntityData>& candles, const QString& interval, const QString& symbol)
{
    // _awaitingFirstKline stays set through a pause, so the first delivery after it is still shown
    // without the throttle.
    if (_closed || _paused())
        return;
    // A late delivery of an earlier follow changes nothing.
    if (symbol.compare(_symbol(), Qt::CaseInsensitive) != 0 || interval != kline_interval::wire(_klineInterval))
        return;
    if (_awaitingFirstKline) {
        _awaitingFirstKline = false;
        _klineData = candles;
        _klineLoading = false;
        Q_EMIT klineLoadingChanged();
        Q_EMIT klineDataChanged();
        _push();
        return;
    }
    // Each delivery replaces the waiting list whole; lists are not merged here.
    _pendingKlineList = candles;
    if (!_onScreen()) {
        _klineThrottleTimer.cancel();
        return;
    }
    // Each delivery starts the wait again. With deliveries at 0, 500 and 1000 ms, only the third
    // is drawn, at 1800 ms.
    _klineThrottleTimer =
        Timer::singleShot(klineThrottleMs, [this, symbol, interval] { _applyPending(symbol, interval); }, this);
}

void EventContractChart::_applyPending(const QString& symbol, const QString& interval)
{
    // Checked before the list is taken, so a paused or hidden page keeps it waiting. Past this
    // point a list for another symbol or interval is dropped for good.
    if (_closed || _paused() || !_onScreen())
        return;
    auto pending = std::exchange(_pendingKlineList, std::nullopt);
    if (!pending || symbol.compare(_symbol(), Qt::CaseInsensitive) != 0 || interval != kline_interval::wire(_klineInterval))
        return;
    _klineData = std::move(*pending);
    Q_EMIT klineDataChanged();
    _push();
}

void EventContractChart::loadKlineDatasFailure()
{
    if (_closed)
        return;
    // A delivery after a failure therefore counts as a later one and waits for the throttle.
    _awaitingFirstKline = false;
    cancelThrottle();
    _klineLoading = false;
    _klineData.clear();
    Q_EMIT klineLoadingChanged();
    Q_EMIT klineDataChanged();
    _push();
}

void EventContractChart::attachChart(QObject* chart)
{
    // Null for any object that is not a KChartWidget, which also lets go of the earlier chart
    // item.
    _chart = qobject_cast<KChartWidget*>(chart);
    if (!_chart)
        return;
    // The chart item keeps the formatter and may outlive this object, so the formatter checks a
    // weak pointer and falls back to two decimals.
    QPointer<EventContractChart> self(this);
    _chart->setPriceFormatter([self](double v) {
        if (!self)
            return QString::number(v, 'f', 2);
        const int precision = self->_host.pricePrecision ? self->_host.pricePrecision() : 4;
        // Commas are removed after formatting: "65,000.50" would become "65000.50".
        return eventContractFormatPriceTruncate(precision, v).remove(QLatin1Char(','));
    });
    _chart->setChartTranslations(klineChartTranslations());
    _chart->setMainStates({});
    _chart->setSecondaryStates({});
    _chart->setSecondaryHeight(0);
    _holders = Subscription(connect(&KlineSettingsStore::instance(), &KlineSettingsStore::holdersChanged, this,
                                    [this] { _followSettings(); }));
    _followSettings();
    _push();
}

void EventContractChart::_followSettings()
{
    // The providers may return other objects after a settings load, so both connections are made
    // anew and the style is applied again.
    _params = Subscription(connect(klineParamsProvider(), &KlineParamsState::changed, this, [this] { _applyStyle(); }));
    _indicatorParams = Subscription(
        connect(klineIndicatorParamsProvider(), &KlineIndicatorParamsState::changed, this, [this] { _applyStyle(); }));
    _applyStyle();
}

void EventContractChart::_applyStyle()
{
    if (_chart)
        applyKlineDisplaySettings(*_chart, false, KChartIntervalBarLayout::eventContract);
}

void EventContractChart::applyChartColors(bool dark, const QColor& rise, const QColor& fall, const QColor& background,
                                          const QColor& brand)
{
    // Colours given without a chart item are not kept, so they have to be applied after
    // attachChart().
    if (_chart)
        _chart->setChartColors(klineChartColors(dark, rise, fall, background, brand));
}

void EventContractChart::positionsChanged(bool notify)
{
    // The signal serves only the count in QML. The chart item gets the new lines either way, as
    // when the index price moves them but their number stays the same.
    if (notify)
        Q_EMIT klinePositionsChanged();
    if (_chart)
        _chart->setPositions(_lines());
}

// Sends symbol, interval, candles and lines together, so a chart item attached late needs no
// earlier calls to catch up.
void EventContractChart::_push()
{
    if (!_chart)
        return;
    _chart->setSymbol(_symbol());
    _chart->setIsLine(false);
    _chart->setKlineIntervalMs(kline_interval::millisecondsRefreshTime(_klineInterval));
    _chart->setDatas(chartCandles(_klineData));
    _chart->setPositions(_lines());
}
