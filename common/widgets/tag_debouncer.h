#pragma once
// Debouncing keyed by a text tag: a newer call with the same tag replaces the pending one, and
// cancel drops it. Timers run on the app clock.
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
    void cancel(const QString& tag);
    bool isPending(const QString& tag) const;

private:
    QHash<QString, std::shared_ptr<Timer>> _timers;
};
