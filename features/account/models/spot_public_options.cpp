#include "features/account/models/spot_public_options.h"

#include <QJsonArray>
#include <QJsonValue>
#include <cmath>

namespace {

qint64 optionId(const QJsonValue& v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        return std::isfinite(d) && std::fabs(d) < 9.0e18 ? static_cast<qint64>(std::trunc(d)) : 0;
    }
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        return ok ? n : 0;
    }
    return 0;
}

QString textOf(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble())
        return QString::number(v.toDouble(), 'g', 17);
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return {};
}

QJsonArray listOf(const QJsonObject& map)
{
    QJsonValue v = map.value(QStringLiteral("data"));
    if (v.isUndefined() || v.isNull())
        v = map.value(QStringLiteral("list"));
    return v.isArray() ? v.toArray() : QJsonArray();
}

} // namespace

SpotCurrencyOption SpotCurrencyOption::fromJson(const QJsonObject& json)
{
    return {optionId(json.value(QStringLiteral("id"))), textOf(json.value(QStringLiteral("currency"))),
            textOf(json.value(QStringLiteral("collectionName")))};
}

QList<SpotCurrencyOption> SpotCurrencyOption::listFromApiMap(const QJsonObject& map)
{
    QList<SpotCurrencyOption> out;
    for (const QJsonValue& v : listOf(map))
        out.append(fromJson(v.toObject()));
    return out;
}

SpotSymbolOption SpotSymbolOption::fromJson(const QJsonObject& json)
{
    return {optionId(json.value(QStringLiteral("id"))), textOf(json.value(QStringLiteral("symbol")))};
}

QList<SpotSymbolOption> SpotSymbolOption::listFromApiMap(const QJsonObject& map)
{
    QList<SpotSymbolOption> out;
    for (const QJsonValue& v : listOf(map))
        out.append(fromJson(v.toObject()));
    return out;
}

QString infoVerificationFormatSpotSymbol(const QString& symbol)
{
    if (symbol.isEmpty())
        return symbol;
    QString out = symbol;
    return out.replace(QLatin1Char('_'), QLatin1Char('/')).toUpper();
}
