#include "platform/core/clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>
#include <unordered_map>

namespace {
Clock* g_override = nullptr;

SystemClock& systemClock()
{
    static SystemClock clock;
    return clock;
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

QCoro::Task<> Clock::delay(qint64 ms)
{
    struct Awaiter
    {
        Clock* clock;
        qint64 ms;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h) { clock->singleShot(std::max<qint64>(ms, 0), [h]() { h.resume(); }); }
        void await_resume() const noexcept {}
    };
    co_await Awaiter{this, ms};
}

// ---- SystemClock -----------------------------------------------------------------------------

struct SystemClock::Impl
{
    QElapsedTimer elapsed;
    TimerId next = 1;
    std::unordered_map<TimerId, QTimer*> timers;
    QObject owner;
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

namespace {
Clock::TimerId startTimer(SystemClock::TimerId id, std::unordered_map<Clock::TimerId, QTimer*>& timers, qint64 ms,
                          bool repeat, std::function<void()> fn, QObject* context)
{
    auto* timer = new QTimer();
    timer->setSingleShot(!repeat);
    timer->setTimerType(Qt::PreciseTimer);
    timer->setInterval(int(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max())));
    timers[id] = timer;
    const bool hasContext = context != nullptr;
    QPointer<QObject> ctx(context);
    QObject::connect(timer, &QTimer::timeout, timer, [id, &timers, fn = std::move(fn), repeat, ctx, hasContext]() {
        if (hasContext && !ctx) {
            auto it = timers.find(id);
            if (it != timers.end()) { it->second->deleteLater(); timers.erase(it); }
            return;
        }
        if (!repeat) {
            auto it = timers.find(id);
            if (it != timers.end()) { it->second->deleteLater(); timers.erase(it); }
        }
        fn();
    });
    timer->start();
    return id;
}
} // namespace

Clock::TimerId SystemClock::singleShot(qint64 ms, std::function<void()> fn, QObject* context)
{
    return startTimer(d->next++, d->timers, ms, false, std::move(fn), context);
}

Clock::TimerId SystemClock::repeating(qint64 ms, std::function<void()> fn, QObject* context)
{
    return startTimer(d->next++, d->timers, std::max<qint64>(ms, 1), true, std::move(fn), context);
}

void SystemClock::cancel(TimerId id)
{
    auto it = d->timers.find(id);
    if (it == d->timers.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    d->timers.erase(it);
}

bool SystemClock::isActive(TimerId id) const
{
    return d->timers.count(id) != 0;
}

void SystemClock::afterNextFrame(std::function<void()> fn, QObject* context)
{
    const bool hasContext = context != nullptr;
    QPointer<QObject> ctx(context);
    auto run = [fn = std::move(fn), ctx, hasContext]() {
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
    if (window) {
        auto conn = std::make_shared<QMetaObject::Connection>();
        *conn = QObject::connect(window, &QQuickWindow::frameSwapped, &d->owner, [conn, run]() {
            QObject::disconnect(*conn);
            run();
        }, Qt::QueuedConnection);
        window->update();
    } else {
        QMetaObject::invokeMethod(&d->owner, run, Qt::QueuedConnection);
    }
}

// ---- VirtualClock ----------------------------------------------------------------------------

VirtualClock::VirtualClock(QDateTime start) : _startMs(start.toMSecsSinceEpoch()) {}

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
    const TimerId id = _next++;
    _timers.emplace(id, Entry{_elapsed + std::max<qint64>(ms, 0), interval, std::move(fn), QPointer<QObject>(context), context != nullptr});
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
    return _timers.count(id) != 0;
}

int VirtualClock::pendingTimers() const
{
    return int(_timers.size());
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
        // Earliest due timer; ties run in the order they were created.
        auto best = _timers.end();
        for (auto it = _timers.begin(); it != _timers.end(); ++it) {
            if (it->second.due <= target && (best == _timers.end() || it->second.due < best->second.due))
                best = it;
        }
        if (best == _timers.end())
            break;
        const TimerId id = best->first;
        Entry& e = best->second;
        _elapsed = std::max(_elapsed, e.due);
        if (e.hasContext && !e.context) {
            _timers.erase(best);
            continue;
        }
        std::function<void()> fn = e.fn;
        if (e.interval > 0)
            e.due += e.interval;
        else
            _timers.erase(best);
        fn();
        (void)id;
    }
    _elapsed = target;
}
