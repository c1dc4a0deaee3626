#pragma once
// What the chart's settings holders share: the loaded record and the update of one of its fields.
#include <QObject>
#include <optional>
#include <utility>

/// Base of the holder `Self` (a QObject with a `changed()` signal) of the settings record `T`. An
/// update replaces the value, which listeners hear at once, and then writes that one key.
template <class Self, class T>
class KlineSettingsHolder
{
public:
    const std::optional<T>& value() const { return _value; }

protected:
    explicit KlineSettingsHolder(std::optional<T> value) : _value(std::move(value)) {}

    /// Sets `field` in a copy of the record (an empty one when none was loaded) and stores it with
    /// `write`, the record's preference setter of that field.
    template <class F, class V, class Write>
    void update(F T::*field, const V& v, Write write)
    {
        T n = _value.value_or(T{});
        n.*field = v;
        _value = std::move(n);
        Q_EMIT static_cast<Self*>(this)->changed();
        write(v);
    }

    /// Read by the holders' getters; changed only through update().
    std::optional<T> _value;
};
