/*
 * Counts the seconds until a session starts, against a fixed end time on the app clock.
 * _initCountdown() turns the activity's two server times into that end time, _count() announces
 * the value and starts the timer, and _updateRemainingTime() works each tick until the end is
 * signalled. Nothing counts before start(), so the inputs can be set in any order first; after it,
 * a new activity or a changed status restarts the count.
 */
#include "features/trade/market/widgets/vevoz_countdown_banner_state.h"

#include "common/log/logger.h"
#include "platform/core/property_update.h"

#include <algorithm>

VevozCountdownBannerState::VevozCountdownBannerState(QObject* parent) : QObject(parent) {}

void VevozCountdownBannerState::setActivity(const QVariantMap& activity)
{
    // Every new activity object restarts the count, equal or not: it carries a fresh server time.
    _activity = activity;
    Q_EMIT activityChanged();
    if (_started)
        _initCountdown();
}

void VevozCountdownBannerState::start()
{
    if (_started)
        return;
    _started = true;
    _initCountdown();
}

void VevozCountdownBannerState::setSaleStatus(int status)
{
    if (!updateProperty(this, _saleStatus, status, &VevozCountdownBannerState::saleStatusChanged))
        return;
    if (_started)
        _initCountdown();
}

void VevozCountdownBannerState::setRunning(bool running)
{
    if (!updateProperty(this, _running, running, &VevozCountdownBannerState::runningChanged))
        return;
    // An _endsAt of 0 means no count is under way, so there is nothing to pause or resume.
    if (!_started || _saleStatus != 0 || _endsAt == 0)
        return;
    if (!_running) {
        _countdownTimer.cancel();
        Q_EMIT remainingChanged();
        return;
    }
    // _endsAt was kept during the pause, so the time spent paused is taken off here; if the end
    // has passed, _count() signals it at once.
    _remaining = secondsLeft();
    _count();
}

void VevozCountdownBannerState::_initCountdown()
{
    _countdownTimer.cancel();
    _endsAt = 0;
    if (_saleStatus != 0) {
        Q_EMIT remainingChanged();
        return;
    }
    const qint64 start = _activity.value(QStringLiteral("startTime")).toLongLong();
    const qint64 now = _activity.value(QStringLiteral("nowTime")).toLongLong();
    _remaining = start > 0 && now > 0 && start > now ? (start - now + 999) / 1000 : 0;
    // Only the difference of the server times is used, so a device clock that is off does not
    // shift the count: 2500 ms left with nowMs() at 10000 gives _endsAt 12500 and _remaining 3.
    if (_remaining > 0)
        _endsAt = Clock::instance().nowMs() + (start - now);
    _count();
}

void VevozCountdownBannerState::_count()
{
    Q_EMIT remainingChanged();
    if (_remaining <= 0) {
        _remaining = 0;
        _endsAt = 0;
        _triggerCountdownEnd();
        return;
    }
    if (!_running)
        return;
    _countdownTimer = Timer::periodic(1000, [this]() { _updateRemainingTime(); }, this);
    // The counting property shares this signal, and the timer was not yet active at the first
    // emit, so QML needs a second one to read true.
    Q_EMIT remainingChanged();
}

qint64 VevozCountdownBannerState::secondsLeft() const
{
    // Whole seconds left, a part of a second counting as one.
    const qint64 left = _endsAt - Clock::instance().nowMs();
    return left > 0 ? (left + 999) / 1000 : 0;
}

void VevozCountdownBannerState::_updateRemainingTime()
{
    // A second a tick, or more when ticks were late or lost (a stalled loop, the device asleep);
    // a clock set back does not hold the count.
    _remaining = std::max<qint64>(0, std::min(_remaining - 1, secondsLeft()));
    if (_remaining > 0) {
        Q_EMIT remainingChanged();
        return;
    }
    logger.d(QStringLiteral("倒计时已结束，停止定时器"));
    _countdownTimer.cancel();
    _remaining = 0;
    _endsAt = 0;
    Q_EMIT remainingChanged();
    _triggerCountdownEnd();
}

void VevozCountdownBannerState::_triggerCountdownEnd()
{
    logger.d(QStringLiteral("触发倒计时结束回调"));
    Q_EMIT countdownEnd();
}

QString VevozCountdownBannerState::box(qint64 value) const
{
    if (_saleStatus == 1)
        return QStringLiteral("00");
    if (_saleStatus == 2 || _saleStatus == 3)
        return QStringLiteral("--");
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

QString VevozCountdownBannerState::hoursText() const
{
    // 400000 seconds are 111 hours, shown as 99, while minutes and seconds still show the true 06
    // and 40.
    return box(std::min<qint64>(_remaining / 3600, 99));
}

QString VevozCountdownBannerState::minutesText() const
{
    return box((_remaining % 3600) / 60);
}

QString VevozCountdownBannerState::secondsText() const
{
    return box(_remaining % 60);
}
