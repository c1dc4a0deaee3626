#include "features/trade/spot/widgets/spot_advance_open_widget_state.h"

#include "features/trade/spot/notifier/trade_notifiers.h"
#include "l10n/lt.h"

SpotAdvanceOpenWidgetState::SpotAdvanceOpenWidgetState(QObject* parent) : QObject(parent) {}

SpotAdvanceOpenWidgetState::~SpotAdvanceOpenWidgetState()
{
    QObject::disconnect(_conn);
    _timer.cancel();
}

void SpotAdvanceOpenWidgetState::setStartTimerController(StartTimerController* controller)
{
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
    if (v != _now) {
        _now = v;
        Q_EMIT inputsChanged();
    }
}

void SpotAdvanceOpenWidgetState::setNextStateTime(qint64 v)
{
    if (v != _next) {
        _next = v;
        Q_EMIT inputsChanged();
    }
}

void SpotAdvanceOpenWidgetState::start()
{
    _remaining = int((_next - _now) / 1000);
    _timer = Timer::periodic(1000, [this] { tick(); }, this);
    Q_EMIT remainingChanged();
}

void SpotAdvanceOpenWidgetState::tick()
{
    --_remaining;
    Q_EMIT remainingChanged();
    if (_remaining == 0) {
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
