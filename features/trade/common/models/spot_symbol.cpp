#include "features/trade/common/models/spot_symbol.h"

SpotSymbol SpotSymbol::fromJson(const QJsonObject& json)
{
    SpotSymbol s;
    const QJsonValue id = json.value(QStringLiteral("id"));
    if (id.isDouble())
        s.id = qint64(id.toDouble());
    s.symbol = json.value(QStringLiteral("symbol")).toString();
    s.baseCurrency = json.value(QStringLiteral("baseCurrency")).toString();
    s.quoteCurrency = json.value(QStringLiteral("quoteCurrency")).toString();
    return s;
}
