#include "common/utils/json_record.h"

#include "common/utils/safe_convert.h"

#include <QVariant>
#include <cmath>
#include <limits>

namespace json_record {

std::optional<QString> stringValue(const QJsonValue& value)
{
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

std::optional<double> numberValue(const QJsonValue& value)
{
    return value.isDouble() ? std::optional<double>(value.toDouble()) : std::nullopt;
}

std::optional<qint64> integerValue(const QJsonValue& value)
{
    if (!value.isDouble())
        return std::nullopt;
    // A number sent as an integer is kept as one, with all 64 bits; only a real goes through the
    // range check.
    const QVariant held = value.toVariant();
    if (held.typeId() == QMetaType::LongLong)
        return held.toLongLong();
    return exactInt64(value.toDouble());
}

std::optional<bool> flagValue(const QJsonValue& value)
{
    return value.isBool() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

QString looseTextValue(const QJsonValue& value)
{
    return ::toString(value);
}

std::optional<qint64> integerOrTextValue(const QJsonValue& value)
{
    if (value.isDouble())
        return integerValue(value);
    return integerTextValue(value);
}

std::optional<qint64> integerTextValue(const QJsonValue& value)
{
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

std::optional<double> numberOrTextValue(const QJsonValue& value)
{
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        const double d = value.toString().toDouble(&ok);
        // "inf" and "nan" parse, but are no figure a record can hold.
        if (ok && std::isfinite(d))
            return d;
    }
    return std::nullopt;
}

std::optional<qint64> truncatedIntegerValue(const QJsonValue& value)
{
    if (const std::optional<qint64> whole = integerValue(value))
        return whole;
    return value.isDouble() ? truncatedInt64(value.toDouble()) : std::nullopt;
}

std::optional<qint64> truncatedIntegerOrTextValue(const QJsonValue& value)
{
    return value.isString() ? integerTextValue(value) : truncatedIntegerValue(value);
}

std::optional<QString> textOrIntegerValue(const QJsonValue& value)
{
    if (value.isString())
        return value.toString();
    const std::optional<qint64> whole = integerValue(value);
    return whole ? std::optional<QString>(QString::number(*whole)) : std::nullopt;
}

std::optional<QString> scalarTextValue(const QJsonValue& value)
{
    if (!value.isString() && !value.isDouble() && !value.isBool())
        return std::nullopt;
    return ::toString(value);
}

std::optional<int> intIfFits(std::optional<qint64> whole)
{
    if (!whole || *whole < std::numeric_limits<int>::min() || *whole > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(*whole);
}

qint64 looseIntegerValue(const QJsonValue& value)
{
    return ::toInt(value);
}

bool looseFlagValue(const QJsonValue& value)
{
    // Flag texts come padded at times ("TRUE "), as the whole-number texts may.
    return ::toBool(value.isString() ? QJsonValue(value.toString().trimmed()) : value);
}

std::optional<QJsonArray> listValue(const QJsonValue& value)
{
    return value.isArray() ? std::optional<QJsonArray>(value.toArray()) : std::nullopt;
}

} // namespace json_record
