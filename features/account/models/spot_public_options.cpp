#include "features/account/models/spot_public_options.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <QJsonArray>
#include <QJsonValue>

namespace {

qint64 optionId(const QJsonValue& v)
{
    return json_record::truncatedIntegerOrTextValue(v).value_or(0);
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
    return {optionId(json.value(QStringLiteral("id"))), toString(json.value(QStringLiteral("currency"))),
            toString(json.value(QStringLiteral("collectionName")))};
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
    return {optionId(json.value(QStringLiteral("id"))), toString(json.value(QStringLiteral("symbol")))};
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
