/*
 * Keeps the banner's session list current from a periodic poll, one-shot timers for coming
 * sessions and the end of the card's own countdown. These triggers all lead into one coroutine,
 * where a flag admits a single request at a time and a comparison decides whether the list is
 * replaced and announced. Polling needs both start() and being on screen, in either order, and
 * disposal is final.
 */
#include "features/trade/market/seckill/seckill_banner_widget_state.h"

#include "common/base/error_zone.h"
#include "features/trade/market/seckill/seckill_repository.h"

#include <QPointer>

SeckillBannerWidgetState::SeckillBannerWidgetState(QObject* parent) : QObject(parent) {}

SeckillBannerWidgetState::~SeckillBannerWidgetState()
{
    dispose();
}

QVariantList SeckillBannerWidgetState::activitiesVariant() const
{
    QVariantList out;
    for (const auto& a : _activities)
        out.append(a.toMap());
    return out;
}

void SeckillBannerWidgetState::start()
{
    if (_disposed)
        return;
    // Remembered even when off screen, so that a later setOnScreen(true) knows it may fetch and
    // poll.
    _started = true;
    if (!_onScreen)
        return;
    AppErrorZone::run(_fetchSeckillData());
    _startPolling();
}

void SeckillBannerWidgetState::setOnScreen(bool on)
{
    if (on == _onScreen)
        return;
    _onScreen = on;
    if (_started && !_disposed) {
        if (on) {
            AppErrorZone::run(_fetchSeckillData());
            _startPolling();
        } else {
            _polling.cancel();
        }
    }
    Q_EMIT onScreenChanged();
}

void SeckillBannerWidgetState::_startPolling()
{
    // The first tick comes only after pollMs, which is why both callers fetch once themselves
    // before polling.
    _polling = Timer::periodic(pollMs, [this]() { AppErrorZone::run(_fetchSeckillData()); }, this);
}

QCoro::Task<> SeckillBannerWidgetState::_fetchSeckillData()
{
    if (_fetching || _disposed)
        co_return;
    _fetching = true;
    // The object can be destroyed while the request is pending, so no member is touched after the
    // await until this pointer has been checked.
    QPointer<SeckillBannerWidgetState> guard(this);
    std::optional<QList<SeckillActivityModel>> answer;
    try {
        answer = co_await SeckillRepository::instance().getSeckillActivityGuide();
    } catch (...) {
        // A thrown error is treated like an empty answer: the list is cleared and the banner
        // hides.
        answer.reset();
    }
    if (!guard)
        co_return;
    _fetching = false;
    // Noted for failed and unchanged answers too, because refreshAfterCountdown() measures its gap
    // from here.
    _lastFetchEndMs = Clock::instance().elapsedMs();
    if (_disposed)
        co_return;
    if (answer && !answer->isEmpty()) {
        if (_isActivitiesEqual(_activities, *answer))
            co_return;
        _activities = *answer;
        Q_EMIT activitiesChanged();
        _setupCountdownListeners(_activities);
    } else if (!_activities.isEmpty()) {
        _activities.clear();
        Q_EMIT activitiesChanged();
    }
}

// Compares position by position, so the same sessions in another order count as a change. A
// difference in any field not listed here, such as sessionNo, does not replace the list on its
// own.
bool SeckillBannerWidgetState::_isActivitiesEqual(const QList<SeckillActivityModel>& current,
                                                  const QList<SeckillActivityModel>& fresh)
{
    if (current.size() != fresh.size())
        return false;
    for (qsizetype i = 0; i < current.size(); ++i) {
        const auto& a = current[i];
        const auto& b = fresh[i];
        if (a.activityId != b.activityId || a.status != b.status || a.nextStartTime != b.nextStartTime
            || a.startTime != b.startTime || a.nowTime != b.nowTime)
            return false;
    }
    return true;
}

void SeckillBannerWidgetState::_setupCountdownListeners(const QList<SeckillActivityModel>& activities)
{
    _countdowns.clear(); // cancels every timer
    const qint64 now = Clock::instance().nowMs();
    for (const auto& a : activities) {
        if (a.status == 1 || a.status == 2 || a.status == 3)
            continue;
        if (a.nextStartTime < 1)
            continue;
        // With now at 1000000, a start at 1030000 arms a 30000 ms timer, a start at 1000000 fires
        // without delay, and one at 999999 gives -1 and is skipped.
        const qint64 delay = a.nextStartTime - now;
        if (delay < 0)
            continue;
        _countdowns.insert(a.activityId,
                           std::make_shared<Timer>(Timer::singleShot(delay, [this]() { AppErrorZone::run(_fetchSeckillData()); }, this)));
    }
}

void SeckillBannerWidgetState::refreshAfterCountdown()
{
    if (_disposed || _countdownRefresh.isActive())
        return;
    // A negative end time means no fetch has finished yet, which counts as a gap already served.
    // If the last one ended 1000 ms ago, the remaining wait is 2000 ms.
    const qint64 sinceLast = _lastFetchEndMs < 0 ? countdownRefreshGapMs : Clock::instance().elapsedMs() - _lastFetchEndMs;
    if (sinceLast >= countdownRefreshGapMs && !_fetching) {
        AppErrorZone::run(_fetchSeckillData());
        return;
    }
    // A poll may come meanwhile: look again when the wait is over.
    const qint64 wait = _fetching ? countdownRefreshGapMs : countdownRefreshGapMs - sinceLast;
    _countdownRefresh = Timer::singleShot(wait, [this]() {
        // Emptied before the call, since an active timer here would make refreshAfterCountdown()
        // return at once.
        _countdownRefresh = Timer();
        refreshAfterCountdown();
    }, this);
}

void SeckillBannerWidgetState::dispose()
{
    // Nothing sets this back, so a later start() does nothing. A second call is harmless, as when
    // the destructor follows an explicit dispose().
    _disposed = true;
    _polling.cancel();
    _countdownRefresh.cancel();
    _countdowns.clear();
}
