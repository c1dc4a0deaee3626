/*
 * Converts the coin, fiat and price-alert records between JSON and typed structs.
 * TokenListData::fromJson hands each element of its array to TokenModel::fromJson, which reads
 * most keys through the two jsonOptional helpers. A wrong type there throws JsonTypeError through
 * both levels, so a caller gets a whole list or none, not a partial one. FiatCurrency reads
 * leniently instead, and PriceWarningModel maps codes it does not know to default kinds. In the
 * written form an absent list is null and an empty one is [].
 */
#include "common/models/token_model.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <QJsonValue>
#include <cmath>

namespace {

// Takes the list in two shapes, an array or one comma-separated text. An array keeps every element
// as text, so [] gives a set but empty list. Any other type gives none without a throw, unlike the
// coin's other keys.
std::optional<QStringList> readPlates(const QJsonValue& value)
{
    if (value.isArray()) {
        QStringList out;
        for (const QJsonValue& v : value.toArray())
            out << toString(v);
        return out;
    }
    if (value.isString()) {
        QStringList out;
        // Parts are trimmed and blank ones dropped: "a, ,b" gives "a" and "b".
        for (const QString& part : value.toString().trimmed().split(QLatin1Char(','))) {
            const QString p = part.trimmed();
            if (!p.isEmpty())
                out << p;
        }
        // A text such as "" or " , " has no part left and reads as no list, not as an empty one.
        if (out.isEmpty())
            return std::nullopt;
        return out;
    }
    return std::nullopt;
}

} // namespace

std::optional<qint64> jsonOptionalInt(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = json.value(key);
    // A missing key arrives as undefined, for which isNull() is false, so both tests are needed.
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    // Qt reports every JSON number as a double, so 3 and 3.7 both pass here while "3" throws.
    if (!v.isDouble())
        throw JsonTypeError(QStringLiteral("\"%1\" is not a number").arg(key));
    // Cut toward zero; a number beyond 64 bits is no whole number the record can hold.
    return json_record::truncatedIntegerValue(v);
}

std::optional<QString> jsonOptionalText(const QJsonObject& json, const QString& key)
{
    const QJsonValue v = json.value(key);
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (!v.isString())
        throw JsonTypeError(QStringLiteral("\"%1\" is not a text").arg(key));
    // An empty text counts as a value: "" comes back as a set optional, not as none.
    return v.toString();
}

TokenModel TokenModel::fromJson(const QJsonObject& json)
{
    TokenModel t;
    t.id = jsonOptionalInt(json, QStringLiteral("id"));
    t.currency = jsonOptionalText(json, QStringLiteral("currency"));
    t.displayName = jsonOptionalText(json, QStringLiteral("displayName"));
    t.fullName = jsonOptionalText(json, QStringLiteral("fullName"));
    t.logo = jsonOptionalText(json, QStringLiteral("logo"));
    t.cmcLink = jsonOptionalText(json, QStringLiteral("cmcLink"));
    t.weight = jsonOptionalInt(json, QStringLiteral("weight"));
    t.maxPrecision = jsonOptionalInt(json, QStringLiteral("maxPrecision"));
    t.depositStatus = jsonOptionalInt(json, QStringLiteral("depositStatus"));
    t.withdrawStatus = jsonOptionalInt(json, QStringLiteral("withdrawStatus"));
    t.convertEnabled = jsonOptionalInt(json, QStringLiteral("convertEnabled"));
    t.transferEnabled = jsonOptionalInt(json, QStringLiteral("transferEnabled"));
    t.isChainExist = jsonOptionalInt(json, QStringLiteral("isChainExist"));
    t.qvcardEnabled = jsonOptionalInt(json, QStringLiteral("qvcardEnabled"));
    // Read apart from the other keys: a number here gives none, where a number under "currency"
    // throws.
    t.plates = readPlates(json.value(QStringLiteral("plates")));
    // Set here, not read from the JSON. toJson writes the flag, but a record read back starts with
    // false whatever was written.
    t.isTransition = false;
    return t;
}

QJsonObject TokenModel::toJson() const
{
    // Stays empty when plates is unset; the conditional at the "plates" key then writes null,
    // while a set but empty list is written as [].
    QJsonArray platesJson;
    if (plates)
        for (const QString& p : *plates)
            platesJson.append(p);
    return QJsonObject{
        {QStringLiteral("id"), valueOrNull(id)},
        {QStringLiteral("currency"), valueOrNull(currency)},
        {QStringLiteral("displayName"), valueOrNull(displayName)},
        {QStringLiteral("fullName"), valueOrNull(fullName)},
        {QStringLiteral("logo"), valueOrNull(logo)},
        {QStringLiteral("cmcLink"), valueOrNull(cmcLink)},
        {QStringLiteral("weight"), valueOrNull(weight)},
        {QStringLiteral("maxPrecision"), valueOrNull(maxPrecision)},
        {QStringLiteral("depositStatus"), valueOrNull(depositStatus)},
        {QStringLiteral("withdrawStatus"), valueOrNull(withdrawStatus)},
        {QStringLiteral("convertEnabled"), valueOrNull(convertEnabled)},
        {QStringLiteral("transferEnabled"), valueOrNull(transferEnabled)},
        {QStringLiteral("isChainExist"), valueOrNull(isChainExist)},
        {QStringLiteral("qvcardEnabled"), valueOrNull(qvcardEnabled)},
        {QStringLiteral("plates"), plates ? QJsonValue(platesJson) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("isTransition"), isTransition},
    };
}

TokenListData TokenListData::fromJson(const QJsonObject& json)
{
    TokenListData d;
    d.time = jsonOptionalInt(json, QStringLiteral("time"));
    const QJsonValue version = json.value(QStringLiteral("version"));
    // The version may be a text or another type, which is turned into text instead of throwing as
    // "time" would.
    if (!version.isUndefined() && !version.isNull())
        d.version = version.isString() ? version.toString() : toString(version);
    const QJsonValue currencies = json.value(QStringLiteral("currencies"));
    // Anything but an array, null included, leaves currencies unset without an error. Inside an
    // array the rule is strict: one element that is not an object throws and drops the coins
    // already read.
    if (currencies.isArray()) {
        QList<TokenModel> list;
        for (const QJsonValue& v : currencies.toArray()) {
            if (!v.isObject())
                throw JsonTypeError(QStringLiteral("a currency is not an object"));
            list << TokenModel::fromJson(v.toObject());
        }
        // Assigned even when no coin was added, so [] gives a set, empty list that callers can
        // tell from an absent one.
        d.currencies = list;
    }
    return d;
}

QJsonObject TokenListData::toJson() const
{
    QJsonArray list;
    if (currencies)
        for (const TokenModel& t : *currencies)
            list.append(t.toJson());
    return QJsonObject{
        {QStringLiteral("time"), valueOrNull(time)},
        {QStringLiteral("version"), valueOrNull(version)},
        {QStringLiteral("currencies"), currencies ? QJsonValue(list) : QJsonValue(QJsonValue::Null)},
    };
}

FiatCurrency FiatCurrency::fromJson(const QJsonObject& json)
{
    // Lenient on purpose of display data: a key that is missing, null or of another type becomes
    // none, and nothing throws.
    const auto text = [&](const char* key) -> std::optional<QString> {
        const QJsonValue v = json.value(QLatin1String(key));
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    // Filled by position, so the order must follow the struct's members. All three have the same
    // type, so a swapped pair would still compile.
    return FiatCurrency{text("symbol"), text("sign"), text("logo")};
}

QJsonObject FiatCurrency::toJson() const
{
    return QJsonObject{{QStringLiteral("symbol"), valueOrNull(symbol)},
                       {QStringLiteral("sign"), valueOrNull(sign)},
                       {QStringLiteral("logo"), valueOrNull(logo)}};
}

const FiatCurrency& BusinessConfig::defaultFiatCurrency()
{
    // Built on the first call and kept until the program ends, so a caller may hold on to the
    // reference.
    static const FiatCurrency usd{QStringLiteral("USD"), QStringLiteral("$"), std::nullopt};
    return usd;
}

PriceWarningModel PriceWarningModel::fromJson(const QJsonObject& json)
{
    PriceWarningModel m;
    m.id = asInt(json, QStringLiteral("id"));
    m.symbolId = asString(json, QStringLiteral("symbolId"));
    // The match is exact and case-sensitive: "FUTURE" gives future, while "future" or any other
    // text gives spot.
    m.bizType = asString(json, QStringLiteral("bizType")) == QStringLiteral("FUTURE") ? PriceWarningBizType::future
                                                                                    : PriceWarningBizType::spot;
    // Codes 2 to 5 have kinds of their own; every other number, 0 and 1 among them, falls to
    // priceTo. A type of 4 with the price "5" becomes rise24, which priceFormat shows as "5%".
    switch (asInt(json, QStringLiteral("type"))) {
    case 2: m.type = PriceWarningType::riseTo; break;
    case 3: m.type = PriceWarningType::dropTo; break;
    case 4: m.type = PriceWarningType::rise24; break;
    case 5: m.type = PriceWarningType::drop24; break;
    default: m.type = PriceWarningType::priceTo; break;
    }
    m.isRepeat = asInt(json, QStringLiteral("isRepeat"));
    m.price = asString(json, QStringLiteral("price"));
    m.createdTime = asString(json, QStringLiteral("createdTime"));
    // The checked member is left unset, since it is not read from the JSON.
    return m;
}

QString PriceWarningModel::priceFormat() const
{
    // For these two kinds the price field holds a percentage. The text is used as it came, with no
    // rounding or parsing.
    if (type == PriceWarningType::rise24 || type == PriceWarningType::drop24)
        return price + QStringLiteral("%");
    return price;
}
