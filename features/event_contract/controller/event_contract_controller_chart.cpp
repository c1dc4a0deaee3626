// The chart section: the U-margined futures K-line follow of the shown symbol, its interval, the
// throttled deliveries and the entry line of each open position.
#include "features/event_contract/controller/event_contract_controller.h"
#include "l10n/lt.h"

#include "candle_engine/candle_engine_widget.h"
#include "candle_engine/entity/order_entity.h"
#include "features/event_contract/analytics/event_contract_analytics.h"
#include "features/event_contract/utils/event_contract_format.h"
#include "features/trade/common/apis/kline_repository.h"
#include "features/trade/kline/utils/chart_setup.h"
#include "l10n/lt_runtime.h"
#include "platform/core/clock.h"

#include <cmath>

namespace {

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
        _klineFollowPaused = !_pageOnScreen;
        if (_klineFollowPaused)
            _klineRepo->stopKlineFollow();
        else
            _klineRepo->startKlineFollow(kline_interval::wire(_klineInterval), _apiSymbol);
    } else {
        _klineFollowPaused = false;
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
    _klineFollowPaused = false;
}

void EventContractController::_pauseKlineFollow()
{
    if (_closed || !_klineRepo || _apiSymbol.isEmpty() || _klineFollowPaused)
        return;
    _klineThrottleTimer.cancel();
    _klineRepo->stopKlineFollow();
    _klineFollowPaused = true;
}

void EventContractController::_resumeKlineFollow()
{
    if (!std::exchange(_klineFollowPaused, false) || _closed || !_klineRepo || _apiSymbol.isEmpty())
        return;
    // The candles shown stay until the new snapshot, which is not held back by the throttle.
    _cancelKlineWsThrottle();
    _awaitingFirstKline = true;
    _klineRepo->startKlineFollow(kline_interval::wire(_klineInterval), _apiSymbol);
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
    if (!_pageOnScreen) {
        _klineThrottleTimer.cancel();
        return;
    }
    _klineThrottleTimer =
        Timer::singleShot(klineThrottleMs, [this, symbol, interval] { _applyPendingKline(symbol, interval); }, this);
}

void EventContractController::_applyPendingKline(const QString& symbol, const QString& interval)
{
    if (_closed || _isUiBurstPaused() || !_pageOnScreen)
        return;
    auto pending = std::exchange(_pendingKlineList, std::nullopt);
    if (!pending || symbol.compare(_apiSymbol, Qt::CaseInsensitive) != 0 || interval != kline_interval::wire(_klineInterval))
        return;
    _klineData = std::move(*pending);
    Q_EMIT klineChanged();
    _pushToChart();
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
