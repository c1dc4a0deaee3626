#pragma once
// The transfer page closing after a confirmed transfer, for the flows that open it.
#include "platform/router/router.h"
#include "tests/support/page_harness.h"

#include <QString>

/// Waits until the transfer route is no longer on top. The requests run on real time and the page's
/// wait after them on the app's clock: turns of 50 ms of each, 100 turns at most. advance(ms) moves
/// the app's clock.
template <class Advance>
bool transferPageCloses(PageHarness& page, Advance advance)
{
    bool closed = false;
    for (int i = 0; i < 100 && !closed; ++i) {
        closed = page.waitFor([] { return Router::instance().currentRoute() != QLatin1String("/transfer"); }, 50);
        advance(50);
    }
    return closed;
}
