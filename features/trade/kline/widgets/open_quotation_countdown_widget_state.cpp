/*
 * Counts whole seconds to an opening time on the server's clock, taken as the device clock plus an
 * offset from a sticky event. A new open time or offset recounts first and starts the one-second
 * timer only if time is left. Each tick works from the clock, not from the previous count, so late
 * ticks do not add up.
 */
#include "features/trade/kline/widgets/open_quotation_countdown_widget_state.h"
#include "platform/core/injection_points.h"

#include "common/service/event_bus.h"

#include <QDateTime>
#include <algorithm>

OpenQuotationCountdownWidgetState::OpenQuotationCountdownWidgetState(QObject* parent) : QObject(parent)
{
    // The last server clock read counts too: the page may have asked before this countdown existed.
    _serverTime = EventBus::eventBus().onSticky<SystemTimeNotification>([this](const SystemTimeNotification& e) {
        _offset = e.offsetMs;
        recount();
        if (!_finished)
            startTimer();
    });
    InjectionPoints::report(QStringLiteral("OpenQuotationCountdownWidgetState::onServerTime"), true);
}

OpenQuotationCountdownWidgetState::~OpenQuotationCountdownWidgetState() = default;

void OpenQuotationCountdownWidgetState::setOpenTime(qint64 ms)
{
    // Setting the same time again is ignored only while counting; after the end it counts afresh,
    // and a past time emits finish again.
    if (ms == _openTime && _timer.isActive())
        return;
    _openTime = ms;
    _finished = false;
    Q_EMIT openTimeChanged();
    recount();
    if (!_finished)
        startTimer();
}

void OpenQuotationCountdownWidgetState::startTimer()
{
    _timer = Timer::periodic(1000, [this] { recount(); }, this);
}

void OpenQuotationCountdownWidgetState::recount()
{
    if (_finished)
        return;
    const qint64 now = Clock::instance().now().toMSecsSinceEpoch() + _offset;
    // The division drops the fraction: 2,999 ms left shows 2, and 999 ms left gives 0, which
    // already counts as due.
    _seconds = std::max<qint64>(0, (_openTime - now) / 1000);
    // At zero or below the market is due: no negative boxes, and the end is told once.
    if (_openTime - now <= 0 || _seconds == 0) {
        _seconds = 0;
        // Settled before the signals go out, so a finish handler that sets a new time does not
        // have it undone here.
        _finished = true;
        _timer.cancel();
        Q_EMIT secondsChanged();
        Q_EMIT finish();
        return;
    }
    Q_EMIT secondsChanged();
}

QString OpenQuotationCountdownWidgetState::format(qint64 n)
{
    if (n > 99)
        return QStringLiteral("99");
    return n >= 10 ? QString::number(n) : QStringLiteral("0") + QString::number(std::max<qint64>(0, n));
}

QStringList OpenQuotationCountdownWidgetState::boxes() const
{
    const qint64 s = _seconds;
    // Each remainder feeds the next smaller unit: 93,784 seconds give 01, 02, 03 and 04.
    return {format(s / 86400), format((s % 86400) / 3600), format((s % 3600) / 60), format(s % 60)};
}

QString OpenQuotationCountdownWidgetState::openTimeText() const
{
    // The device's time zone applies here; the server offset plays no part.
    return QDateTime::fromMSecsSinceEpoch(_openTime).toLocalTime().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss"));
}
