// The futures client's bases by market kind, and how its paged answers are read.
#include "features/trade/futures/apis/futures_repository.h"

QString FuturesRepository::apiOf(KlineMarketType kind)
{
    switch (kind) {
    case KlineMarketType::spot:
    case KlineMarketType::margin:
        return QStringLiteral("fapi");
    case KlineMarketType::uType:
    case KlineMarketType::deUType:
    case KlineMarketType::forceType:
        return QStringLiteral("v1/future-u");
    case KlineMarketType::cType:
    case KlineMarketType::deCType:
        return QStringLiteral("dapi");
    case KlineMarketType::simUType:
        return QStringLiteral("fapp-mock/fapi");
    case KlineMarketType::simCType:
        return QStringLiteral("fapp-mock/dapi");
    }
    // Reached for a value outside the listed enumerators, which then uses the same base as uType.
    // The switch has no default, so a compiler can warn when a new kind is added without a case.
    return QStringLiteral("v1/future-u");
}

std::optional<QJsonObject> FuturesRepository::_asStringKeyMap(const QJsonValue& value)
{
    if (!value.isObject())
        return std::nullopt;
    return value.toObject();
}

QJsonArray FuturesRepository::_readPagedItems(const Request::Response& value)
{
    static const QJsonArray kEmpty;
    if (!value)
        return kEmpty;
    // Elements are not checked here: [1, 2] comes back as two rows, and an object whose "items" is
    // 5 falls through to the empty array. A caller that must tell a failure from no rows has to do
    // so before calling.
    if (value->isArray())
        return value->toArray();
    if (value->isObject()) {
        const QJsonValue items = value->toObject().value(QStringLiteral("items"));
        if (items.isArray())
            return items.toArray();
    }
    return kEmpty;
}
