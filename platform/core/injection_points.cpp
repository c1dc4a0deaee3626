/*
 * Keeps the last report of each injection point in one process-wide map, which the report calls
 * write and the queries read. A new report replaces the earlier one whole, its entry lists
 * included.
 */
#include "platform/core/injection_points.h"

#include <QHash>

namespace {
struct PointState
{
    bool filled = false;
    QStringList entries;
    QStringList empty;
};

// Made on first use, so a report during static initialisation finds it ready.
QHash<QString, PointState>& points()
{
    static QHash<QString, PointState> map;
    return map;
}
} // namespace

void InjectionPoints::report(const QString& point, bool filled)
{
    points().insert(point, PointState{filled, {}, {}});
}

void InjectionPoints::report(const QString& point, std::initializer_list<Entry> entries)
{
    // A set with no entries counts as filled, since nothing clears the flag.
    PointState state;
    state.filled = true;
    for (const Entry& e : entries) {
        state.entries << QString::fromLatin1(e.name);
        if (!e.filled) {
            state.filled = false;
            state.empty << QString::fromLatin1(e.name);
        }
    }
    points().insert(point, state);
}

std::optional<bool> InjectionPoints::isFilled(const QString& point)
{
    const auto it = points().constFind(point);
    if (it == points().constEnd())
        return std::nullopt;
    return it->filled;
}

QStringList InjectionPoints::entries(const QString& point)
{
    // An unknown point gives an empty list; only isFilled() tells it from a point without entries.
    return points().value(point).entries;
}

QStringList InjectionPoints::emptyEntries(const QString& point)
{
    return points().value(point).empty;
}

QStringList InjectionPoints::reported()
{
    QStringList names = points().keys();
    // QHash has no fixed order, so sorting makes the result repeatable.
    names.sort();
    return names;
}

void InjectionPoints::resetForTest()
{
    points().clear();
}
