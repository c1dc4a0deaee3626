#pragma once
// Debouncing and throttling keyed by a text tag. A debounced call waits, and a newer call with the
// same tag replaces the pending one; a throttled call runs at once and further calls with the tag
// are ignored until its window ends. cancel drops a tag's pending call or window, cancelAll every
// one. Timers run on the app clock.
#include "platform/core/clock.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>

class TagDebouncer
{
public:
    static TagDebouncer& instance();

    void debounce(const QString& tag, qint64 ms, std::function<void()> fn);
    /// Runs fn now unless a window of this tag is open; returns whether it ran.
    bool throttle(const QString& tag, qint64 ms, const std::function<void()>& fn);
    void cancel(const QString& tag);
    void cancelAll();
    bool isPending(const QString& tag) const;
    bool isThrottled(const QString& tag) const;

private:
    QHash<QString, std::shared_ptr<Timer>> _timers;
    QHash<QString, std::shared_ptr<Timer>> _windows;
};
