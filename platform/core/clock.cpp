#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <limits>
#include <unordered_map>
#include <utility>

namespace {
Clock* g_override = nullptr;

SystemClock& systemClock()
{
    // Never destroyed: services that live until exit cancel their timers from their own destructors,
    // which may run after any function-local static.
    static SystemClock* clock = new SystemClock;
    return *clock;
}
} // namespace

Clock& Clock::instance()
{
    return g_override ? *g_override : systemClock();
}

void Clock::setInstance(Clock* clock)
{
    g_override = clock;
}

Clock::TimerId Clock::nextTimerId()
{
    static std::atomic<TimerId> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

QCoro::Task<> Clock::delay(qint64 ms)
{
    struct Awaiter
    {
        Clock* clock;
        qint64 ms;
        bool dropped = false;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h)
        {
            // A clock that goes with the timer pending drops it unrun: the waiter then ends with
            // an exception instead of staying suspended for good (its frames would never be freed).
            struct Waiter
            {
                std::coroutine_handle<> h;
                bool* dropped = nullptr;
                bool fired = false;
                ~Waiter()
                {
                    if (!fired && dropped) {
                        *dropped = true;
                        h.resume();
                    }
                }
            };
            auto waiter = std::make_shared<Waiter>();
            waiter->h = h;
            waiter->dropped = &dropped;
            clock->singleShot(std::max<qint64>(ms, 0), [waiter]() {
                waiter->fired = true;
                waiter->h.resume();
            });
        }
        void await_resume() const
        {
            if (dropped)
                throw ClockGone();
        }
    };
    Awaiter awaiter{this, ms};
    co_await awaiter;
}

// ---- SystemClock -----------------------------------------------------------------------------

struct SystemClock::Impl
{
    QElapsedTimer elapsed;
    std::unordered_map<TimerId, QTimer*> timers;
    QObject owner;

    // Forgets a timer; its QTimer goes later because this may run inside its own timeout.
    void drop(TimerId id)
    {
        auto it = timers.find(id);
        if (it == timers.end())
            return;
        it->second->stop();
        it->second->deleteLater();
        timers.erase(it);
    }

    TimerId start(qint64 ms, bool repeat, std::function<void()> fn, QObject* context)
    {
        const TimerId id = Clock::nextTimerId();
        auto* timer = new QTimer();
        timer->setSingleShot(!repeat);
        timer->setTimerType(Qt::PreciseTimer);
        timer->setInterval(int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
        timers[id] = timer;
        if (context) {
            // The timer is the receiver, so the connection ends with the timer.
            QObject::connect(context, &QObject::destroyed, timer, [this, id]() { drop(id); });
        }
        QObject::connect(timer, &QTimer::timeout, timer, [this, id, repeat, fn = std::move(fn)]() {
            if (!repeat)
                drop(id);
            fn();
        });
        timer->start();
        return id;
    }
};

SystemClock::SystemClock() : d(std::make_unique<Impl>())
{
    d->elapsed.start();
}

SystemClock::~SystemClock()
{
    for (auto& [id, t] : d->timers)
        delete t;
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

qint64 SystemClock::elapsedMs() const
{
    return d->elapsed.elapsed();
}

Clock::TimerId SystemClock::singleShot(qint64 ms, std::function<void()> fn, QObject* context)
{
    return d->start(ms, false, std::move(fn), context);
}

Clock::TimerId SystemClock::repeating(qint64 ms, std::function<void()> fn, QObject* context)
{
    return d->start(std::max<qint64>(ms, 1), true, std::move(fn), context);
}

void SystemClock::cancel(TimerId id)
{
    d->drop(id);
}

bool SystemClock::isActive(TimerId id) const
{
    return d->timers.count(id) != 0;
}

void SystemClock::afterNextFrame(std::function<void()> fn, QObject* context)
{
    const bool hasContext = context != nullptr;
    QPointer<QObject> ctx(context);
    // Runs at most once, whichever of the frame, the window's end or the fallback comes first.
    auto done = std::make_shared<bool>(false);
    auto run = [fn = std::move(fn), ctx, hasContext, done]() {
        if (*done)
            return;
        *done = true;
        if (hasContext && !ctx)
            return;
        fn();
    };
    // The first exposed window's next frame; without one, the next turn of the event loop.
    QQuickWindow* window = nullptr;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        for (QWindow* w : QGuiApplication::topLevelWindows()) {
            if (auto* qw = qobject_cast<QQuickWindow*>(w); qw && qw->isExposed()) { window = qw; break; }
        }
    }
    if (!window) {
        QMetaObject::invokeMethod(&d->owner, run, Qt::QueuedConnection);
        return;
    }
    auto swapped = std::make_shared<QMetaObject::Connection>();
    auto gone = std::make_shared<QMetaObject::Connection>();
    auto finish = [swapped, gone, run]() {
        QObject::disconnect(*swapped);
        QObject::disconnect(*gone);
        run();
    };
    // frameSwapped comes from the render thread under the threaded loop, hence queued.
    *swapped = QObject::connect(window, &QQuickWindow::frameSwapped, &d->owner, finish, Qt::QueuedConnection);
    // A window closed before it renders again must not swallow the callback.
    *gone = QObject::connect(window, &QObject::destroyed, &d->owner, [this, finish]() {
        QMetaObject::invokeMethod(&d->owner, finish, Qt::QueuedConnection);
    });
    window->update();
}

// ---- VirtualClock ----------------------------------------------------------------------------

VirtualClock::VirtualClock(QDateTime start) : _startMs(start.toMSecsSinceEpoch()) {}

VirtualClock::~VirtualClock()
{
    // Dropping a pending delay resumes its waiter, which may touch this clock: empty it first.
    auto timers = std::exchange(_timers, {});
    auto frames = std::exchange(_frameQueue, {});
    timers.clear();
    frames.clear();
}

QDateTime VirtualClock::now() const
{
    return QDateTime::fromMSecsSinceEpoch(_startMs + _elapsed);
}

void VirtualClock::setNow(const QDateTime& t)
{
    _startMs = t.toMSecsSinceEpoch() - _elapsed;
}

Clock::TimerId VirtualClock::add(qint64 ms, qint64 interval, std::function<void()> fn, QObject* context)
{
    const TimerId id = nextTimerId();
    _timers.emplace(id, Entry{_elapsed + std::max<qint64>(ms, 0), _seq++, interval, std::move(fn),
                              QPointer<QObject>(context), context != nullptr});
    return id;
}

Clock::TimerId VirtualClock::singleShot(qint64 ms, std::function<void()> fn, QObject* context)
{
    return add(ms, 0, std::move(fn), context);
}

Clock::TimerId VirtualClock::repeating(qint64 ms, std::function<void()> fn, QObject* context)
{
    ms = std::max<qint64>(ms, 1);
    return add(ms, ms, std::move(fn), context);
}

void VirtualClock::cancel(TimerId id)
{
    _timers.erase(id);
}

bool VirtualClock::isActive(TimerId id) const
{
    auto it = _timers.find(id);
    return it != _timers.end() && it->second.alive();
}

int VirtualClock::pendingTimers() const
{
    return int(std::count_if(_timers.begin(), _timers.end(), [](const auto& kv) { return kv.second.alive(); }));
}

void VirtualClock::afterNextFrame(std::function<void()> fn, QObject* context)
{
    _frameQueue.push_back({std::move(fn), {QPointer<QObject>(context), context != nullptr}});
}

void VirtualClock::runFrame()
{
    auto queue = std::move(_frameQueue);
    _frameQueue.clear();
    for (auto& [fn, ctx] : queue) {
        if (ctx.second && !ctx.first)
            continue;
        fn();
    }
}

void VirtualClock::advance(qint64 ms)
{
    const qint64 target = _elapsed + std::max<qint64>(ms, 0);
    for (;;) {
        // Earliest due timer; among equal due times the one scheduled first.
        auto best = _timers.end();
        for (auto it = _timers.begin(); it != _timers.end(); ++it) {
            const Entry& e = it->second;
            if (e.due > target)
                continue;
            if (best == _timers.end() || e.due < best->second.due || (e.due == best->second.due && e.seq < best->second.seq))
                best = it;
        }
        if (best == _timers.end())
            break;
        Entry& e = best->second;
        _elapsed = std::max(_elapsed, e.due);
        if (!e.alive()) {
            _timers.erase(best);
            continue;
        }
        std::function<void()> fn = e.fn;
        if (e.interval > 0) {
            e.due += e.interval;
            e.seq = _seq++;
        } else {
            _timers.erase(best);
        }
        fn();
    }
    // A callback may have advanced time itself (nested advance); time never goes back.
    _elapsed = std::max(_elapsed, target);
}
