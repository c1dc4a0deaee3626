/*
 * Moves the first load of Qt's TLS back end onto a worker thread and lets encrypted connections
 * wait for it. defer() creates a promise, start() finishes it once the load is over, and isReady()
 * and ready() look at its future under one mutex. The deferred and started flags only ever go from
 * false to true, so the back end is loaded here at most once per process.
 */
#include "common/network/tls_warm_up.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QFuture>
#include <QMutex>
#include <QPromise>
#include <QSslSocket>
#include <QTimer>
#include <QUrl>
#include <memory>
#include <thread>

namespace {

struct State
{
    QMutex mutex;
    bool deferred = false;
    bool started = false;
    std::unique_ptr<QPromise<void>> promise; // set while deferred, finished once loaded
    QFuture<void> loaded;
    std::thread thread;
};

State& state()
{
    static State s;
    return s;
}

// Called with the mutex held.
void makePromise(State& s)
{
    s.promise = std::make_unique<QPromise<void>>();
    s.promise->start();
    s.loaded = s.promise->future();
}

// Called with the mutex held.
bool loadedOrNotDeferred(const State& s)
{
    return !s.promise || s.loaded.isFinished();
}

void join()
{
    State& s = state();
    if (s.thread.joinable())
        s.thread.join();
}

} // namespace

void TlsWarmUp::defer(int fallbackMs)
{
    State& s = state();
    {
        QMutexLocker lock(&s.mutex);
        if (s.deferred || s.started)
            return;
        s.deferred = true;
        makePromise(s);
    }
    // If start() ran earlier, the late timer finds started set and does nothing.
    if (QCoreApplication::instance())
        QTimer::singleShot(fallbackMs, QCoreApplication::instance(), [] { start(); });
}

void TlsWarmUp::start()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    if (s.started)
        return;
    s.started = true;
    if (!s.promise)
        makePromise(s);
    // A raw pointer is enough for the load: State keeps the promise, and nothing replaces it once
    // started is set.
    QPromise<void>* promise = s.promise.get();
    const auto load = [promise] {
        QSslSocket::supportsSsl();
        promise->finish();
    };
    if (!QCoreApplication::instance()) {
        // Unlocked first, so callers of isReady() on other threads don't block for the length of
        // the load.
        lock.unlock();
        load();
        return;
    }
    s.thread = std::thread(load);
    // Before the application's own parts go: the load runs inside Qt's plug-in loader.
    qAddPostRoutine(join);
}

bool TlsWarmUp::isReady()
{
    State& s = state();
    QMutexLocker lock(&s.mutex);
    return loadedOrNotDeferred(s);
}

QCoro::Task<> TlsWarmUp::ready()
{
    QFuture<void> loaded;
    {
        State& s = state();
        QMutexLocker lock(&s.mutex);
        if (loadedOrNotDeferred(s))
            co_return;
        // Copied so the mutex is released before co_await; held across the suspension, it would
        // block start().
        loaded = s.loaded;
    }
    co_await loaded;
}

bool TlsWarmUp::isEncrypted(const QUrl& url)
{
    const QString scheme = url.scheme();
    return scheme.compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
        || scheme.compare(QLatin1String("wss"), Qt::CaseInsensitive) == 0;
}

bool TlsWarmUp::mustWait(const QUrl& url)
{
    return isEncrypted(url) && !isReady();
}
