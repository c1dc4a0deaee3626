/*
 * Turns visibility changes and app pauses into durations, each closed by _reportDuration and sent
 * through EventContractAnalytics.
 */
#include "features/event_contract/analytics/event_contract_page_visit.h"

#include "features/event_contract/analytics/event_contract_analytics.h"

EventContractPageVisit::Change EventContractPageVisit::onVisibleFraction(double fraction, qint64 nowMs)
{
    Change change = Change::none;
    if (fraction == 1 && _lastVisibleFraction == 0) {
        _visible = true;
        _enteredAt = nowMs;
        _entrySource = EventContractAnalytics::resolveEntrySource();
        change = Change::entered;
    } else if (fraction == 0 && _lastVisibleFraction > 0) {
        _visible = false;
        _reportDuration(nowMs);
        change = Change::left;
    }
    // Partial fractions are not stored, so 0, 0.5, 1 still counts as entering.
    if (fraction == 0 || fraction == 1)
        _lastVisibleFraction = fraction;
    return change;
}

void EventContractPageVisit::onAppPaused(qint64 nowMs)
{
    if (_visible)
        _reportDuration(nowMs);
}

void EventContractPageVisit::onAppResumed(qint64 nowMs)
{
    if (_visible)
        _enteredAt = nowMs;
}

void EventContractPageVisit::_reportDuration(qint64 nowMs)
{
    if (!_enteredAt)
        return;
    // Taking the start time clears it, so a pause followed by hiding or disposal reports once:
    // entered at 1000 and paused at 4000 logs 3000, and leaving later adds nothing unless a resume
    // set a new start.
    EventContractAnalytics::logPageDuration(nowMs - *std::exchange(_enteredAt, std::nullopt));
}
