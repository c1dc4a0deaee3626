#pragma once
// A cache keyed by text that lists its values in the order their keys first came: a later value
// for a known key takes the earlier one's place, so a refresh never reshuffles a list on screen.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

template <class T>
class FirstSeenMap
{
public:
    void put(const QString& key, const T& value)
    {
        if (!_byKey.contains(key))
            _order.append(key);
        _byKey.insert(key, value);
    }

    std::optional<T> find(const QString& key) const
    {
        const auto it = _byKey.constFind(key);
        return it == _byKey.cend() ? std::nullopt : std::optional<T>(*it);
    }

    QList<T> values() const
    {
        QList<T> out;
        for (const QString& key : _order)
            out.append(_byKey.value(key));
        return out;
    }

    bool isEmpty() const { return _byKey.isEmpty(); }

private:
    QStringList _order;
    QHash<QString, T> _byKey;
};
