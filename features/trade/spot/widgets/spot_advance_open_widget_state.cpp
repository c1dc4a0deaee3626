/*
 * Counts down the gap between two externally set times and publishes it as whole seconds and as
 * number and unit parts. The controller's announcement calls start(), which reads both inputs once
 * and anchors the count to the app clock. A one-second timer then drives tick() until zero, when
 * countdownEnd is emitted. Inputs changed during a count take effect only at the next start().
 */
#include "features/trade/spot/widgets/spot_advance_open_widget_state.h"

#include "features/trade/common/notifier/trade_notifiers.h"
#include "l10n/lt.h"
#include "platform/core/property_update.h"
#include "platform/core/time_units.h"

#include <algorithm>
#include <limits>

SpotAdvanceOpenWidgetState::SpotAdvanceOpenWidgetState(QObject* parent) : QObject(parent) {}

SpotAdvanceOpenWidgetState::~SpotAdvanceOpenWidgetState()
{
    QObject::disconnect(_conn);
    _timer.cancel();
}

void SpotAdvanceOpenWidgetState::setStartTimerController(StartTimerController* controller)
{
    // The old link goes first, so a replaced controller can no longer start this countdown.
    QObject::disconnect(_conn);
    _controller = controller;
    if (controller)
        _conn = connect(controller, &StartTimerController::announced, this, [this] {
            if (_controller && _controller->started())
                start();
        });
}

void SpotAdvanceOpenWidgetState::setNowMillis(qint64 v)
{
    updateProperty(this, _now, v, &SpotAdvanceOpenWidgetState::inputsChanged);
}

void SpotAdvanceOpenWidgetState::setNextStateTime(qint64 v)
{
    updateProperty(this, _next, v, &SpotAdvanceOpenWidgetState::inputsChanged);
}

void SpotAdvanceOpenWidgetState::start()
{
    // A repeated start would otherwise leave two timers ticking.
    _timer.cancel();
    const qint64 leftMs = _next - _now;
    // Part seconds are dropped, so 3'725'999 ms gives 3725; the clamp turns a past time into 0 and
    // keeps the cast within int.
    _remaining = int(std::clamp<qint64>(leftMs / 1000, 0, std::numeric_limits<int>::max()));
    _countdown = SecondsCountdown(_remaining, Clock::instance().nowMs());
    Q_EMIT remainingChanged();
    if (_remaining > 0) {
        _timer = Timer::periodic(1000, [this] { tick(); }, this);
    } else if (leftMs > 0) {
        // Under a second to go: the count already reads zero, and it ends when that moment comes.
        _timer = Timer::singleShot(leftMs, [this] { Q_EMIT countdownEnd(); }, this);
    }
    // Nothing ahead (an open symbol, or a time already passed): it stays at zero and nothing ticks.
}

void SpotAdvanceOpenWidgetState::tick()
{
    _remaining = int(std::max<qint64>(0, _countdown.tick(Clock::instance().nowMs())));
    Q_EMIT remainingChanged();
    if (_remaining == 0) {
        // Cancelled before the signal, so a handler that calls start() again keeps its new timer.
        _timer.cancel();
        Q_EMIT countdownEnd();
    }
}

QVariantList SpotAdvanceOpenWidgetState::parts() const
{
    QVariantList out;
    if (_remaining < 1)
        return out;
    const Lt& lt = Lt::of();
    auto part = [&](int n, const QString& unit) {
        out.append(QVariantMap{{"number", QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'))}, {"unit", unit}});
    };
    // From one day up only the days are shown: 90061 s gives "01" day. Below that, 3725 s gives
    // 01, 02 and 05.
    const int days = _remaining / 86400;
    if (days >= 1) {
        part(days, lt.k_line_countdown_day());
        return out;
    }
    part(_remaining / 3600, lt.k_line_countdown_hour());
    part(_remaining % 3600 / 60, lt.k_line_countdown_minute());
    part(_remaining % 60, lt.second());
    return out;
}
