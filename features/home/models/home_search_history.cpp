/*
 * Converts search history entries between JSON objects and the ordered form that gets stored.
 * Reading takes the fields one by one, and the type's text goes through fromValue; writing goes
 * back through value, so both directions share one set of type words. An entry with unset fields
 * is still read and written.
 */
#include "features/home/models/home_search_history.h"

#include "common/market/record_readers.h"

namespace home_search_history_type {

QString value(HomeSearchHistoryType type)
{
    switch (type) {
    case HomeSearchHistoryType::finance: return QStringLiteral("finance");
    case HomeSearchHistoryType::spot: return QStringLiteral("spot");
    // The stored word is not the enumerator's name: "futureU" reads back as future, while "future"
    // matches nothing.
    case HomeSearchHistoryType::future: return QStringLiteral("futureU");
    }
    return QString();
}

std::optional<HomeSearchHistoryType> fromValue(const QString& text)
{
    // This list is kept by hand: a type added only to the switch above would be written but never
    // read back.
    for (HomeSearchHistoryType t : {HomeSearchHistoryType::finance, HomeSearchHistoryType::spot, HomeSearchHistoryType::future})
        if (value(t) == text)
            return t;
    return std::nullopt;
}

} // namespace home_search_history_type

HomeSearchHistory HomeSearchHistory::fromJson(const QJsonObject& json)
{
    HomeSearchHistory h;
    // An unknown word leaves the type unset without rejecting the entry, so toJson then writes
    // null in its place.
    if (const auto t = record::textIf(json, "type"))
        h.type = home_search_history_type::fromValue(*t);
    h.symbol = record::textIf(json, "symbol");
    h.base = record::textIf(json, "base");
    h.quote = record::textIf(json, "quote");
    h.stakeDays = record::textIf(json, "stakeDays");
    h.productId = record::textIf(json, "productId");
    return h;
}

OrderedJson HomeSearchHistory::toJson() const
{
    const auto text = [](const std::optional<QString>& v) { return v ? OrderedJson(v->toStdString()) : OrderedJson(); };
    OrderedJson o = OrderedJson::object();
    o["type"] = type ? OrderedJson(home_search_history_type::value(*type).toStdString()) : OrderedJson();
    o["symbol"] = text(symbol);
    o["base"] = text(base);
    o["quote"] = text(quote);
    o["stakeDays"] = text(stakeDays);
    o["productId"] = text(productId);
    return o;
}

namespace home_search_history {

OrderedJson toStoredList(const QList<HomeSearchHistory>& entries)
{
    // Starting from an array makes an empty history come out as an empty list.
    OrderedJson list = OrderedJson::array();
    for (const HomeSearchHistory& h : entries)
        list.push_back(h.toJson());
    return list;
}

} // namespace home_search_history
