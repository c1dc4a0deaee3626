/*
 * Reads leverage brackets from JSON and writes the full form back as compact text with a fixed key
 * order. Both result types share one list reader, which keeps a missing list apart from an empty
 * one. The compact form then folds the two into an empty list, while the full form carries the
 * difference through to its output. Rates and limits pass through as text and are not turned into
 * numbers here.
 */
#include "features/trade/futures/models/futures_leverage.h"

#include "common/market/record_readers.h"
#include "common/utils/json_record.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>

namespace {
// The brackets as sent: absent when the key is, an empty list kept apart from none; a value that is
// no list of records refuses the record.
template <class T>
std::optional<QList<T>> brackets(const QJsonObject& json, T (*read)(const QJsonObject&))
{
    const QJsonValue v = json.value(QLatin1String("leverageBrackets"));
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isArray())
        throw RecordParseError("leverageBrackets is not a list");
    return record::objectList<T>(json, "leverageBrackets", "leverage bracket is not an object", read)
        .value_or(QList<T>());
}

OrderedJson text(const std::optional<QString>& v) { return v ? OrderedJson(v->toStdString()) : OrderedJson(); }

OrderedJson bracketJson(const LeverageBracket& b)
{
    // Keys come out in the order they are assigned, so moving a line changes the bytes that toJson
    // returns. A bracket read from {"bracket":1} still writes all eight keys, seven of them null.
    OrderedJson o = OrderedJson::object();
    o["symbol"] = text(b.symbol);
    o["bracket"] = b.bracket ? OrderedJson(*b.bracket) : OrderedJson();
    o["maxNominalValue"] = text(b.maxNominalValue);
    o["maintMarginRate"] = text(b.maintMarginRate);
    o["startMarginRate"] = text(b.startMarginRate);
    o["maxStartMarginRate"] = text(b.maxStartMarginRate);
    o["maxLeverage"] = text(b.maxLeverage);
    o["minLeverage"] = text(b.minLeverage);
    return o;
}
} // namespace

FuturesLeverageModel FuturesLeverageModel::fromMap(const QJsonObject& j)
{
    using M = FuturesLeverageModel;
    // Static, so the key table is built on the first call and reused by later ones.
    static const json_record::Fields<M> fields{json_record::custom("maxLeverage", &M::maxLeverage, &record::text),
                                               json_record::custom("maxNominalValue", &M::maxNominalValue, &record::text),
                                               json_record::custom("maintMarginRate", &M::maintMarginRate, &record::text)};
    return fields.read(j);
}

FuturesLeverageResult FuturesLeverageResult::fromMap(const QJsonObject& j)
{
    FuturesLeverageResult r;
    r.symbol = record::text(j, "symbol").value_or(QString());
    // A missing list and an empty one both end as an empty list. One bad bracket, such as
    // {"maxLeverage":125}, throws and loses the whole record, good brackets included.
    r.leverageBrackets = brackets(j, &FuturesLeverageModel::fromMap).value_or(QList<FuturesLeverageModel>());
    return r;
}

LeverageBracket LeverageBracket::fromJson(const QJsonObject& j)
{
    using B = LeverageBracket;
    static const json_record::Fields<B> fields{
        json_record::custom("bracket", &B::bracket, &record::integer),
        json_record::custom("maintMarginRate", &B::maintMarginRate, &record::text),
        json_record::custom("maxLeverage", &B::maxLeverage, &record::text),
        json_record::custom("maxNominalValue", &B::maxNominalValue, &record::text),
        json_record::custom("maxStartMarginRate", &B::maxStartMarginRate, &record::text),
        json_record::custom("minLeverage", &B::minLeverage, &record::text),
        json_record::custom("startMarginRate", &B::startMarginRate, &record::text),
        json_record::custom("symbol", &B::symbol, &record::text)};
    return fields.read(j);
}

QByteArray LeverageBracket::toJson() const { return dumpCompact(bracketJson(*this)); }

LeverageBracketResult LeverageBracketResult::fromJson(const QJsonObject& j)
{
    // Braces evaluate left to right, so a bad symbol throws before the brackets are looked at.
    return LeverageBracketResult{record::text(j, "symbol"), brackets(j, &LeverageBracket::fromJson)};
}

QByteArray LeverageBracketResult::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["symbol"] = text(symbol);
    // An empty list is written as [] and an absent one as null, which fromJson reads back as the
    // same two cases.
    if (leverageBrackets) {
        OrderedJson list = OrderedJson::array();
        for (const LeverageBracket& b : *leverageBrackets)
            list.push_back(bracketJson(b));
        o["leverageBrackets"] = list;
    } else {
        o["leverageBrackets"] = nullptr;
    }
    return dumpCompact(o);
}
