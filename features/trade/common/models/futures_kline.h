#pragma once
// One futures K-line bar, as far as the app frame reads it.
#include <QJsonObject>
#include <QString>
#include <optional>

struct FuturesKline
{
    /// Bar time, milliseconds since the epoch.
    std::optional<qint64> t;
    /// Close price as decimal text.
    std::optional<QString> c;

    static FuturesKline fromJson(const QJsonObject& json)
    {
        FuturesKline k;
        const QJsonValue t = json.value(QStringLiteral("t"));
        if (t.isDouble())
            k.t = qint64(t.toDouble());
        const QJsonValue c = json.value(QStringLiteral("c"));
        if (c.isString())
            k.c = c.toString();
        else if (c.isDouble())
            k.c = QString::number(c.toDouble(), 'g', 17);
        return k;
    }
};
