#pragma once
// The {title, value} row that the earn list cards and the bill detail hand to their row components.
#include <QString>
#include <QVariantMap>

namespace finance_rows {

inline QVariantMap row(const QString& title, const QString& value)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("value"), value}};
}

} // namespace finance_rows
