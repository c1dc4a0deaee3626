#include "features/event_contract/models/event_contract_json.h"

#include <QVariant>
#include <cmath>

namespace ec_json {

bool isJsonInteger(const QJsonValue& value)
{
    if (!value.isDouble())
        return false;
    // Qt keeps integers written without a fraction as 64-bit integers.
    const QVariant v = value.toVariant();
    return v.typeId() == QMetaType::LongLong || v.typeId() == QMetaType::Int;
}

std::optional<QString> text(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        if (isJsonInteger(value))
            return QString::number(value.toInteger());
        const double d = value.toDouble();
        QString s = QString::number(d, 'g', QLocale::FloatingPointShortest);
        if (std::isfinite(d) && d == std::trunc(d) && !s.contains(QLatin1Char('e')))
            s += QStringLiteral(".0");
        return s;
    }
    default:
        return std::nullopt;
    }
}

QJsonValue first(const QJsonObject& object, const QStringList& keys)
{
    for (const QString& key : keys) {
        const QJsonValue v = object.value(key);
        if (!v.isNull() && !v.isUndefined())
            return v;
    }
    return QJsonValue(QJsonValue::Null);
}

std::optional<qint64> integerText(const QJsonValue& value)
{
    const auto t = text(value);
    if (!t)
        return std::nullopt;
    bool ok = false;
    const qint64 n = t->trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<double> numberText(const QJsonValue& value)
{
    const auto t = text(value);
    if (!t)
        return std::nullopt;
    bool ok = false;
    const double d = t->trimmed().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<double> number(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    return numberText(value);
}

std::optional<qint64> wholeNumber(const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        return std::nullopt;
    if (isJsonInteger(value))
        return value.toInteger();
    if (value.isDouble()) {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return std::nullopt;
        return qint64(std::trunc(d));
    }
    return integerText(value);
}

std::optional<qint64> idNumber(const QJsonValue& value)
{
    if (isJsonInteger(value))
        return value.toInteger();
    return integerText(value);
}

bool strictBool(const QJsonValue& value)
{
    return value.isBool() && value.toBool();
}

QJsonObject dataOrSelf(const QJsonObject& object)
{
    const QJsonValue data = object.value(QLatin1String("data"));
    return data.isObject() ? data.toObject() : object;
}

} // namespace ec_json
