#include "features/trade/futures/models/futures_leverage.h"

#include "common/market/json_fields.h"
#include "platform/core/ordered_json.h"

#include <QJsonArray>

using namespace futures_json;

namespace {
QList<QJsonObject> objects(const QJsonObject& json, const char* key)
{
    QList<QJsonObject> out;
    for (const QJsonValue& e : json.value(QLatin1String(key)).toArray()) {
        if (!e.isObject())
            throw RecordParseError("leverage bracket is not an object");
        out.append(e.toObject());
    }
    return out;
}

bool present(const QJsonObject& json, const char* key)
{
    const QJsonValue v = json.value(QLatin1String(key));
    if (!v.isUndefined() && !v.isNull() && !v.isArray())
        throw RecordParseError("leverageBrackets is not a list");
    return v.isArray();
}

OrderedJson text(const std::optional<QString>& v) { return v ? OrderedJson(v->toStdString()) : OrderedJson(); }

OrderedJson bracketJson(const LeverageBracket& b)
{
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
    return FuturesLeverageModel{textRule(j, "maxLeverage"), textRule(j, "maxNominalValue"),
                                textRule(j, "maintMarginRate")};
}

FuturesLeverageResult FuturesLeverageResult::fromMap(const QJsonObject& j)
{
    FuturesLeverageResult r;
    r.symbol = textRule(j, "symbol");
    if (present(j, "leverageBrackets")) {
        for (const QJsonObject& o : objects(j, "leverageBrackets"))
            r.leverageBrackets.append(FuturesLeverageModel::fromMap(o));
    }
    return r;
}

LeverageBracket LeverageBracket::fromJson(const QJsonObject& j)
{
    LeverageBracket b;
    b.bracket = optInteger(j, "bracket");
    b.maintMarginRate = optText(j, "maintMarginRate");
    b.maxLeverage = optText(j, "maxLeverage");
    b.maxNominalValue = optText(j, "maxNominalValue");
    b.maxStartMarginRate = optText(j, "maxStartMarginRate");
    b.minLeverage = optText(j, "minLeverage");
    b.startMarginRate = optText(j, "startMarginRate");
    b.symbol = optText(j, "symbol");
    return b;
}

QByteArray LeverageBracket::toJson() const { return dumpCompact(bracketJson(*this)); }

LeverageBracketResult LeverageBracketResult::fromJson(const QJsonObject& j)
{
    LeverageBracketResult r;
    r.symbol = optText(j, "symbol");
    if (present(j, "leverageBrackets")) {
        r.leverageBrackets = QList<LeverageBracket>();
        for (const QJsonObject& o : objects(j, "leverageBrackets"))
            r.leverageBrackets->append(LeverageBracket::fromJson(o));
    }
    return r;
}

QByteArray LeverageBracketResult::toJson() const
{
    OrderedJson o = OrderedJson::object();
    o["symbol"] = text(symbol);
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
