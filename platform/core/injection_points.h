#pragma once
// What the app's injection points hold: every installed service set, hook, handler and bus listener
// reports here when it is set, so the app wiring test can ask, after a production start, whether
// each one is filled (and, for a set of services, which of its entries are empty).
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>

class InjectionPoints
{
public:
    struct Entry
    {
        const char* name;
        bool filled;
    };

    /// The point (as "Class::setX", or "setX" for a free function) now holds something or not.
    static void report(const QString& point, bool filled);
    /// The same for a set of entries: filled when every entry is.
    static void report(const QString& point, std::initializer_list<Entry> entries);

    /// Nothing while the point was never set in this process.
    static std::optional<bool> isFilled(const QString& point);
    /// The entries last reported for the point, and those of them that were empty.
    static QStringList entries(const QString& point);
    static QStringList emptyEntries(const QString& point);
    static QStringList reported();

    static void resetForTest();
};

/// The set of services installed at one point, made on first use (a start-up function may install it).
/// The set's type is the key, so each point has a type of its own.
template <typename Services>
Services& installedServices()
{
    static Services services;
    return services;
}
