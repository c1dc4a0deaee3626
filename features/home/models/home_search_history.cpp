#include "features/home/models/home_search_history.h"

#include "common/utils/safe_convert.h"

namespace home_search_history_type {

QString value(HomeSearchHistoryType type)
{
    switch (type) {
    case HomeSearchHistoryType::finance: return QStringLiteral("finance");
    case HomeSearchHistoryType::spot: return QStringLiteral("spot");
    case HomeSearchHistoryType::future: return QStringLiteral("futureU");
    }
    return QString();
}

std::optional<HomeSearchHistoryType> fromValue(const QString& text)
{
    for (HomeSearchHistoryType t : {HomeSearchHistoryType::finance, HomeSearchHistoryType::spot, HomeSearchHistoryType::future})
        if (value(t) == text)
            return t;
    return std::nullopt;
}

} // namespace home_search_history_type

namespace {
std::optional<QString> textOf(const QJsonObject& o, const char* key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}
} // namespace

HomeSearchHistory HomeSearchHistory::fromJson(const QJsonObject& json)
{
    HomeSearchHistory h;
    if (const auto t = textOf(json, "type"))
        h.type = home_search_history_type::fromValue(*t);
    h.symbol = textOf(json, "symbol");
    h.base = textOf(json, "base");
    h.quote = textOf(json, "quote");
    h.stakeDays = textOf(json, "stakeDays");
    h.productId = textOf(json, "productId");
    return h;
}

QJsonObject HomeSearchHistory::toJson() const
{
    return {{"type", type ? QJsonValue(home_search_history_type::value(*type)) : QJsonValue()},
            {"symbol", valueOrNull(symbol)},
            {"base", valueOrNull(base)},
            {"quote", valueOrNull(quote)},
            {"stakeDays", valueOrNull(stakeDays)},
            {"productId", valueOrNull(productId)}};
}
