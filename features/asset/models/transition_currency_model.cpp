#include "features/asset/models/transition_currency_model.h"

#include "common/utils/safe_convert.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cmath>

std::optional<qint64> lenientInt(const QJsonValue& v)
{
    if (v.isUndefined() || v.isNull())
        return std::nullopt;
    if (v.isDouble()) {
        const double d = v.toDouble();
        if (!std::isfinite(d) || std::abs(d) > 9.0e18)
            return std::nullopt;
        return static_cast<qint64>(std::trunc(d));
    }
    if (v.isString()) {
        bool ok = false;
        const qint64 n = v.toString().trimmed().toLongLong(&ok, 10);
        return ok ? std::optional<qint64>(n) : std::nullopt;
    }
    return std::nullopt;
}

namespace {

std::optional<QString> textOf(const QJsonObject& j, const char* key)
{
    const QJsonValue v = j.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

std::optional<qint64> intOf(const QJsonObject& j, const char* key)
{
    return lenientInt(j.value(QLatin1String(key)));
}

QString valueText(const QJsonValue& v)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble()) {
        const double d = v.toDouble();
        return d == std::trunc(d) && std::abs(d) < 1e15 ? QString::number(static_cast<qint64>(d)) : QString::number(d, 'g', 15);
    }
    if (v.isBool())
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (v.isArray())
        return QString::fromUtf8(QJsonDocument(v.toArray()).toJson(QJsonDocument::Compact));
    if (v.isObject())
        return QString::fromUtf8(QJsonDocument(v.toObject()).toJson(QJsonDocument::Compact));
    return {};
}

} // namespace

TransitionCurrencyModel TransitionCurrencyModel::fromJson(const QJsonObject& j)
{
    TransitionCurrencyModel m;
    m.currencyId = intOf(j, "currencyId");
    m.id = intOf(j, "id");
    m.currency = textOf(j, "currency");
    m.displayName = textOf(j, "displayName");
    m.fullName = textOf(j, "fullName");
    m.logo = textOf(j, "logo");
    m.cmcLink = textOf(j, "cmcLink");
    m.weight = intOf(j, "weight");
    m.maxPrecision = intOf(j, "maxPrecision");
    m.depositStatus = intOf(j, "depositStatus");
    m.withdrawStatus = intOf(j, "withdrawStatus");
    m.convertEnabled = intOf(j, "convertEnabled");
    m.transferEnabled = intOf(j, "transferEnabled");
    m.isChainExist = intOf(j, "isChainExist");
    m.qvcardEnabled = intOf(j, "qvcardEnabled");
    const QJsonValue plates = j.value(QLatin1String("plates"));
    if (plates.isArray()) {
        QStringList out;
        for (const QJsonValue& e : plates.toArray())
            out.append(valueText(e));
        m.plates = out;
    } else if (plates.isString()) {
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
    if (!start.isUndefined() && !start.isNull())
        m.transitionStartTime = valueText(start);
    return m;
}

QJsonObject TransitionCurrencyModel::toJson() const
{
    QJsonObject o;
    o.insert("currencyId", valueOrNull(currencyId));
    o.insert("id", valueOrNull(id));
    o.insert("currency", valueOrNull(currency));
    o.insert("displayName", valueOrNull(displayName));
    o.insert("fullName", valueOrNull(fullName));
    o.insert("logo", valueOrNull(logo));
    o.insert("cmcLink", valueOrNull(cmcLink));
    o.insert("weight", valueOrNull(weight));
    o.insert("maxPrecision", valueOrNull(maxPrecision));
    o.insert("depositStatus", valueOrNull(depositStatus));
    o.insert("withdrawStatus", valueOrNull(withdrawStatus));
    o.insert("convertEnabled", valueOrNull(convertEnabled));
    o.insert("transferEnabled", valueOrNull(transferEnabled));
    o.insert("isChainExist", valueOrNull(isChainExist));
    o.insert("qvcardEnabled", valueOrNull(qvcardEnabled));
    o.insert("plates", plates ? QJsonValue(QJsonArray::fromStringList(*plates)) : QJsonValue(QJsonValue::Null));
    o.insert("transitionStartTime", valueOrNull(transitionStartTime));
    return o;
}
