#pragma once
// The letter a currency list groups a name under.
#include <QString>

namespace currency_index {

/// The name's first letter in upper case; "#" for a name that is empty or starts with anything else.
inline QString tagOf(const QString& name)
{
    if (name.isEmpty())
        return QStringLiteral("#");
    const QChar c = name.at(0).toUpper();
    return c >= QLatin1Char('A') && c <= QLatin1Char('Z') ? QString(c) : QStringLiteral("#");
}

} // namespace currency_index
