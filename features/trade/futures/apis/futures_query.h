#pragma once
// A futures request's query, written in the order its members go out on the wire (a QVariantMap
// alone would send them sorted by name).
#include "common/market/http_request.h"

#include <QStringList>
#include <QVariantMap>
#include <initializer_list>
#include <utility>

class FuturesQuery
{
public:
    FuturesQuery() = default;
    FuturesQuery(std::initializer_list<std::pair<QString, QVariant>> members)
    {
        for (const auto& [name, value] : members)
            insert(name, value);
    }

    /// A later value under a name already given replaces it and keeps its place.
    void insert(const QString& name, const QVariant& value)
    {
        if (!_values.contains(name))
            _order << name;
        _values.insert(name, value);
    }

    template<class Args>
    void applyTo(Args& args) const
    {
        args.queryParameters = _values;
        args.queryOrder = _order;
    }

    const QStringList& order() const { return _order; }

private:
    QVariantMap _values;
    QStringList _order;
};
