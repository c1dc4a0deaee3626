#pragma once
// The app's one clock and timer scheduler. All app code takes time and timers from here so
// that tests can swap in VirtualClock and run hours of timers in microseconds.
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QCoro/QCoroTask>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <vector>

/// A delay whose clock was destroyed before it ended (a test's virtual clock going at its end).
class ClockGone : public std::exception
{
public:
    const char* what() const noexcept override { return "the clock went before the delay ended"; }
};

class Clock
{
public:
    using TimerId = quint64;

    virtual ~Clock() = default;

    /// Wall-clock time.
    virtual QDateTime now() const = 0;
    qint64 nowMs() const { return now().toMSecsSinceEpoch(); }
    /// Monotonic milliseconds, for measuring durations.
    virtual qint64 elapsedMs() const = 0;

    /// Runs fn once after ms. A context, when given, cancels the timer when it is destroyed.
    virtual TimerId singleShot(qint64 ms, std::function<void()> fn, QObject* context = nullptr) = 0;
    /// Runs fn every ms until cancelled.
    virtual TimerId repeating(qint64 ms, std::function<void()> fn, QObject* context = nullptr) = 0;
    virtual void cancel(TimerId id) = 0;
    virtual bool isActive(TimerId id) const = 0;
    /// Runs fn after the next rendered frame (or the next event-loop turn when no window renders).
    virtual void afterNextFrame(std::function<void()> fn, QObject* context = nullptr) = 0;

    /// co_await Clock::instance().delay(500); throws ClockGone when the clock is destroyed first.
    QCoro::Task<> delay(qint64 ms);

    static Clock& instance();
    /// Installs a clock (tests); nullptr restores the real one. The caller keeps ownership.
    static void setInstance(Clock* clock);

protected:
    /// Ids are unique across all clocks, so a Timer that outlives a swap of the clock can
    /// never cancel a timer of the clock installed after it.
    static TimerId nextTimerId();
};

/// RAII handle to a timer of the app clock: cancels on destruction or on reassignment.
class Timer
{
public:
    Timer() = default;
    explicit Timer(Clock::TimerId id) : _id(id) {}
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    Timer(Timer&& o) noexcept : _id(o._id) { o._id = 0; }
    Timer& operator=(Timer&& o) noexcept
    {
        if (this != &o) { cancel(); _id = o._id; o._id = 0; }
        return *this;
    }
    ~Timer() { cancel(); }

    static Timer singleShot(qint64 ms, std::function<void()> fn, QObject* context = nullptr)
    {
        return Timer(Clock::instance().singleShot(ms, std::move(fn), context));
    }
    static Timer periodic(qint64 ms, std::function<void()> fn, QObject* context = nullptr)
    {
        return Timer(Clock::instance().repeating(ms, std::move(fn), context));
    }

    bool isActive() const { return _id != 0 && Clock::instance().isActive(_id); }
    void cancel()
    {
        if (_id != 0) { Clock::instance().cancel(_id); _id = 0; }
    }

private:
    Clock::TimerId _id = 0;
};

/// Real time, on QTimer.
class SystemClock : public Clock
{
public:
    SystemClock();
    ~SystemClock() override;
    QDateTime now() const override;
    qint64 elapsedMs() const override;
    TimerId singleShot(qint64 ms, std::function<void()> fn, QObject* context = nullptr) override;
    TimerId repeating(qint64 ms, std::function<void()> fn, QObject* context = nullptr) override;
    void cancel(TimerId id) override;
    bool isActive(TimerId id) const override;
    void afterNextFrame(std::function<void()> fn, QObject* context = nullptr) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

/// Virtual time for tests: nothing runs until advance() or runFrame() is called.
class VirtualClock : public Clock
{
public:
    explicit VirtualClock(QDateTime start = QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
    ~VirtualClock() override;
    QDateTime now() const override;
    qint64 elapsedMs() const override { return _elapsed; }
    TimerId singleShot(qint64 ms, std::function<void()> fn, QObject* context = nullptr) override;
    TimerId repeating(qint64 ms, std::function<void()> fn, QObject* context = nullptr) override;
    void cancel(TimerId id) override;
    bool isActive(TimerId id) const override;
    void afterNextFrame(std::function<void()> fn, QObject* context = nullptr) override;

    /// Moves time forward by ms, running every timer that falls due, in due order. Each callback
    /// sees its own due time as now; timers it schedules run in the same call when they fall due.
    void advance(qint64 ms);
    /// Runs the callbacks waiting for the next frame. Callbacks they schedule wait for the frame after.
    void runFrame();
    void setNow(const QDateTime& t);
    int pendingTimers() const;

private:
    struct Entry
    {
        qint64 due;
        quint64 seq; // order among timers due at the same moment: the one (re)scheduled first runs first
        qint64 interval; // 0 = single shot
        std::function<void()> fn;
        QPointer<QObject> context;
        bool hasContext;
        bool alive() const { return !hasContext || context; }
    };
    TimerId add(qint64 ms, qint64 interval, std::function<void()> fn, QObject* context);

    qint64 _startMs;
    qint64 _elapsed = 0;
    quint64 _seq = 0;
    std::map<TimerId, Entry> _timers;
    std::vector<std::pair<std::function<void()>, std::pair<QPointer<QObject>, bool>>> _frameQueue;
};
