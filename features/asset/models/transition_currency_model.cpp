/*
 * Turns one JSON record of a delisted currency into a TransitionCurrencyModel and back. A shared
 * field table handles the plain texts and integers in both directions, while plates and
 * transitionStartTime are handled by hand because they arrive in more than one shape. Reading
 * accepts several forms but writing gives one, so a comma text of plates comes back out as a list.
 */
#include "features/asset/models/transition_currency_model.h"

#include "common/utils/json_record.h"
#include "common/utils/safe_convert.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

namespace {

constexpr auto intOf = &json_record::truncatedIntegerOrTextValue;

// Null and undefined end in a null QString, so a caller that must tell absent from empty has to
// check before calling.
QString valueText(const QJsonValue& v)
{
    // A number keeps every digit it was sent with (the shared scalar text, as other records read them).
    if (v.isString() || v.isDouble() || v.isBool())
        return ::toString(v);
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    if (v.isObject())
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    return {};
}

using Coin = TransitionCurrencyModel;
// The order of the entries is the order toJson writes the keys in.
const json_record::Fields<Coin> coinFields{
    json_record::custom("currencyId", &Coin::currencyId, intOf), json_record::custom("id", &Coin::id, intOf),
    json_record::string("currency", &Coin::currency), json_record::string("displayName", &Coin::displayName),
    json_record::string("fullName", &Coin::fullName), json_record::string("logo", &Coin::logo),
    json_record::string("cmcLink", &Coin::cmcLink), json_record::custom("weight", &Coin::weight, intOf),
    json_record::custom("maxPrecision", &Coin::maxPrecision, intOf),
    json_record::custom("depositStatus", &Coin::depositStatus, intOf),
    json_record::custom("withdrawStatus", &Coin::withdrawStatus, intOf),
    json_record::custom("convertEnabled", &Coin::convertEnabled, intOf),
    json_record::custom("transferEnabled", &Coin::transferEnabled, intOf),
    json_record::custom("isChainExist", &Coin::isChainExist, intOf),
    json_record::custom("qvcardEnabled", &Coin::qvcardEnabled, intOf)};

} // namespace

TransitionCurrencyModel TransitionCurrencyModel::fromJson(const QJsonObject& j)
{
    TransitionCurrencyModel m = coinFields.read(j);
    const QJsonValue plates = j.value(QLatin1String("plates"));
    if (plates.isArray()) {
        QStringList out;
        for (const QJsonValue& e : plates.toArray())
            out.append(valueText(e));
        // A list is kept entry for entry, without trimming, and an empty list still counts as
        // present.
        m.plates = out;
    } else if (plates.isString()) {
        // " a, ,b " gives a and b. Blank text leaves plates absent, but "," gives a present, empty
        // list.
        const QString trimmed = plates.toString().trimmed();
        if (!trimmed.isEmpty()) {
            QStringList out;
            for (const QString& piece : trimmed.split(QLatin1Char(','))) {
                const QString p = piece.trimmed();
                if (!p.isEmpty())
                    out.append(p);
            }
            m.plates = out;
        }
    }
    const QJsonValue start = j.value(QLatin1String("transitionStartTime"));
    // Without this check a null would be stored as an empty text instead of staying absent.
    if (!start.isUndefined() && !start.isNull())
        m.transitionStartTime = valueText(start);
    return m;
}

OrderedJson TransitionCurrencyModel::toJson() const
{
    OrderedJson o = coinFields.writeOrdered(*this, json_record::Absent::null);
    o["plates"] = plates ? toOrderedJson(QJsonArray::fromStringList(*plates)) : OrderedJson(nullptr);
    o["transitionStartTime"] = toOrderedJson(valueOrNull(transitionStartTime));
    return o;
}
