#pragma once
// One event-contract page's visits: a visit starts when the page becomes fully visible after being
// fully hidden and ends when it is fully hidden again; fractions in between change nothing, so a
// page partly scrolled away and back is not a second visit. While visible, the app going to the
// background ends the duration and coming back starts a new one without a new page view.
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>

class EventContractPageVisit
{
public:
    enum class Change { none, entered, left };

    /// The page's visible fraction now; entered and left also log the page's duration.
    Change onVisibleFraction(double fraction, qint64 nowMs);
    void onAppPaused(qint64 nowMs);
    void onAppResumed(qint64 nowMs);
    /// The page goes: the running duration is reported once more.
    void onDispose(qint64 nowMs) { _reportDuration(nowMs); }

    bool isVisible() const { return _visible; }
    const QString& entrySource() const { return _entrySource; }

private:
    void _reportDuration(qint64 nowMs);

    double _lastVisibleFraction = 0;
    bool _visible = false;
    std::optional<qint64> _enteredAt;
    QString _entrySource;
};
