#pragma once
// One page of an earn list answer.
#include "features/finance/models/finance_json.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <functional>
#include <optional>

template <class T>
struct Page
{
    std::optional<qint64> current, pages, size;
    std::optional<QList<T>> records;

    /// Throws FinanceFormatError when a number is not an integer, `records` not a list or a record
    /// not an object; the reader may throw too.
    static Page fromJson(const QJsonObject& json, const std::function<T(const QJsonObject&)>& reader)
    {
        Page p;
        p.current = FinanceJson::strict<&record::integer>(json, "current");
        p.pages = FinanceJson::strict<&record::integer>(json, "pages");
        p.size = FinanceJson::strict<&record::integer>(json, "size");
        FinanceJson::strict<&record::integer>(json, "total");
        const QJsonValue records = json.value(QLatin1String("records"));
        if (records.isNull() || records.isUndefined())
            return p;
        if (!records.isArray())
            throw FinanceFormatError("records is not a list");
        QList<T> out;
        for (const QJsonValue& v : records.toArray()) {
            if (!v.isObject())
                throw FinanceFormatError("a record is not an object");
            out.append(reader(v.toObject()));
        }
        p.records = std::move(out);
        return p;
    }
};
