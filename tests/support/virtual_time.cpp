#include "tests/support/virtual_time.h"

#include "app/app_wiring.h"

#include <QCoreApplication>
#include <algorithm>

ScopedVirtualClock::ScopedVirtualClock(QDateTime start) : _clock(std::move(start))
{
    Clock::setInstance(&_clock);
}

ScopedVirtualClock::~ScopedVirtualClock()
{
    Clock::setInstance(nullptr);
}

void ScopedVirtualClock::pumpEvents()
{
    // A queued slot may queue more; a few passes settle the usual chains without spinning forever.
    for (int i = 0; i < 4; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void ScopedVirtualClock::advance(qint64 ms)
{
    pumpEvents();
    _clock.advance(ms);
    pumpEvents();
}

void ScopedVirtualClock::runFrame()
{
    pumpEvents();
    _clock.runFrame();
    pumpEvents();
}

bool ScopedVirtualClock::advanceUntil(const std::function<bool()>& predicate, qint64 maxMs, qint64 stepMs)
{
    pumpEvents();
    if (predicate())
        return true;
    stepMs = std::max<qint64>(stepMs, 1);
    for (qint64 passed = 0; passed < maxMs;) {
        const qint64 step = std::min(stepMs, maxMs - passed);
        advance(step);
        passed += step;
        if (predicate())
            return true;
    }
    return false;
}

void VirtualTimeTest::SetUp()
{
    _time = std::make_unique<ScopedVirtualClock>();
    installCommonServices(); // as the app entry does first: common/ reaches the sign-in feature through them
}

void VirtualTimeTest::TearDown()
{
    _time.reset();
}
