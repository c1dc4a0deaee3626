/*
 * Counts down to a start time in whole seconds, from two given times and not from the device
 * clock. A changed input goes through restart(), which drops the old timer and, while running,
 * counts afresh; tick() then takes one off each second. Set the times before running: switching it
 * on while both are 0 emits finished() at once.
 */
#include "features/trade/market/widgets/seckill_countdown.h"

SeckillCountdown::SeckillCountdown(QObject* parent) : QObject(parent) {}

void SeckillCountdown::setNowTime(qint64 v)
{
    if (v == _now)
        return;
    _now = v;
    Q_EMIT configChanged();
    restart();
}

void SeckillCountdown::setStartTime(qint64 v)
{
    if (v == _start)
        return;
    _start = v;
    Q_EMIT configChanged();
    restart();
}

void SeckillCountdown::setRunning(bool v)
{
    if (v == _running)
        return;
    _running = v;
    Q_EMIT configChanged();
    restart();
}

QString SeckillCountdown::text() const
{
    const int h = _seconds / 3600, m = (_seconds % 3600) / 60, s = _seconds % 60;
    return QStringLiteral("%1:%2:%3")
        .arg(h, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 2, 10, QLatin1Char('0'));
}

void SeckillCountdown::restart()
{
    _timer.cancel();
    if (!_running) {
        _seconds = 0;
        Q_EMIT secondsChanged();
        return;
    }
    const qint64 ms = std::max<qint64>(0, _start - _now);
    // Rounds up: 1500 ms left gives (1500 + 999) / 1000 = 2 seconds.
    _seconds = int((ms + 999) / 1000);
    Q_EMIT secondsChanged();
    if (_seconds == 0) {
        Q_EMIT finished();
        return;
    }
    _timer = Timer::periodic(1000, [this]() { tick(); }, this);
}

void SeckillCountdown::tick()
{
    if (_seconds > 0)
        --_seconds;
    Q_EMIT secondsChanged();
    if (_seconds == 0) {
        _timer.cancel();
        Q_EMIT finished();
    }
}
