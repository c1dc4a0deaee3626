/*
 * Counts down in whole seconds to a contract's opening: start() sets the count and the timer,
 * tick() re-reads the clock until zero.
 */
#include "features/trade/futures/widgets/futures_open_soon_state.h"

#include "features/trade/futures/utils/countdown_text.h"
#include "platform/core/time_units.h"

using futures_countdown::twoDigits;

void FuturesOpenSoonState::start(const QString& symbol, qint64 nowMs, qint64 openMs)
{
    _symbol = symbol.toUpper().remove(u'_');
    _remaining = std::max<qint64>(0, (openMs - nowMs) / 1000);
    _countdown = SecondsCountdown(_remaining, Clock::instance().nowMs());
    _timer = Timer::periodic(1000, [this] { tick(); }, this);
    Q_EMIT changed();
    // Less than a second left: trading may start at the next tick.
}

void FuturesOpenSoonState::tick()
{
    _remaining = std::max<qint64>(0, _countdown.tick(Clock::instance().nowMs()));
    Q_EMIT changed();
    if (_remaining == 0) {
        // Cancelled before finished() goes out, so a listener that calls start() again keeps its
        // new timer.
        _timer.cancel();
        Q_EMIT finished();
    }
}

QStringList FuturesOpenSoonState::boxesOf(qint64 s)
{
    // 86400 seconds gives one box, 86399 gives 23, 59 and 59.
    if (s >= 86400)
        return {twoDigits(s / 86400)};
    return {twoDigits((s % 86400) / 3600), twoDigits((s % 3600) / 60), twoDigits(s % 60)};
}
