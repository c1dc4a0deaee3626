/*
 * Converts loosely typed JSON to text, numbers, booleans, objects and arrays, with an empty value
 * where nothing fits. The to-functions branch on the value's type; the as-functions find the key
 * through entry() and pass the result to the matching to-function. Integers and reals take
 * separate paths in toString() and toInt(), so large integers keep all their digits. When a real
 * must become an integer, truncated() clamps it, while exactInt64() and truncatedInt64() refuse
 * what does not fit.
 */
#include "common/utils/safe_convert.h"

#include <QVariant>
#include <cmath>
#include <limits>

namespace {

// Qt reports Double as the type of both integers and reals; only the variant tells them apart, as
// LongLong for a value held as an integer.
bool isInteger(const QJsonValue& value)
{
    return value.isDouble() && value.toVariant().typeId() == QMetaType::LongLong;
}

// The shortest text that reads back as the same double, with a ".0" on whole numbers and an
// exponent only from 1e21 up or below 1e-6.
QString realText(double d)
{
    if (std::isnan(d))
        return QStringLiteral("NaN");
    if (std::isinf(d))
        return d < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // -0.0 also equals 0, so only the sign bit tells the two zeros apart.
    if (d == 0)
        return std::signbit(d) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // Splits the number into bare digits and a power of ten: 12.5 gives "1.25e+01", so digits
    // "125" and exponent 1, and the point goes back in after two digits.
    const QString scientific = QString::number(d, 'e', QLocale::FloatingPointShortest);
    const qsizetype e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.mid(e + 1).toInt();
    QString digits = scientific.left(e);
    const bool negative = digits.startsWith(QLatin1Char('-'));
    if (negative)
        digits.remove(0, 1);
    digits.remove(QLatin1Char('.'));

    QString out;
    if (exponent >= 21 || exponent < -6) {
        out = digits.left(1);
        if (digits.size() > 1)
            out += QLatin1Char('.') + digits.mid(1);
        out += QLatin1Char('e') + (exponent < 0 ? QStringLiteral("-") : QStringLiteral("+"))
               + QString::number(std::abs(exponent));
    } else if (exponent < 0) {
        // 0.000001 has exponent -6: five zeros follow the point, then the digit 1.
        out = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + digits;
    } else {
        // With fewer digits than whole places, zeros fill up: 17 digits with exponent 20 need 21
        // places, so four zeros and ".0" are added.
        const qsizetype whole = exponent + 1;
        if (digits.size() <= whole)
            out = digits + QString(whole - digits.size(), QLatin1Char('0')) + QStringLiteral(".0");
        else
            out = digits.left(whole) + QLatin1Char('.') + digits.mid(whole);
    }
    return negative ? QLatin1Char('-') + out : out;
}

qint64 truncated(double d)
{
    if (!std::isfinite(d))
        return 0;
    // 2^63 is exactly representable; anything at or beyond it is clamped.
    constexpr double limit = 9223372036854775808.0;
    // The largest qint64, 2^63 - 1, has no exact double, so the test is against 2^63 itself.
    // Casting a double outside the range is undefined, hence both checks before the cast.
    if (d >= limit)
        return std::numeric_limits<qint64>::max();
    if (d <= -limit)
        return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(d);
}

// True when the key is present, even if it holds null; out is left untouched otherwise.
bool entry(const QJsonValue& map, const QString& key, QJsonValue& out)
{
    if (!map.isObject())
        return false;
    const QJsonObject object = map.toObject();
    const auto it = object.constFind(key);
    if (it == object.constEnd())
        return false;
    out = it.value();
    return true;
}

} // namespace

std::optional<qint64> exactInt64(double value)
{
    // 2^63 is exactly representable; the range check comes before any conversion.
    constexpr double limit = 9223372036854775808.0;
    // Written as a negated range test so that NaN, which fails every comparison, is refused too.
    if (!(value >= -limit && value < limit))
        return std::nullopt;
    const auto i = static_cast<qint64>(value);
    // A fraction is lost in the cast and shows up here: 2.5 becomes 2, which differs, so nothing
    // is returned.
    if (static_cast<double>(i) != value)
        return std::nullopt;
    return i;
}

std::optional<qint64> truncatedInt64(double value)
{
    // trunc() leaves NaN and infinities as they are, so exactInt64() still refuses them; -12.9
    // becomes -12.0 and passes.
    return exactInt64(std::trunc(value));
}

QString toString(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return isInteger(value) ? QString::number(value.toInteger()) : realText(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    default:
        return QString();
    }
}

qint64 toInt(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return isInteger(value) ? value.toInteger() : truncated(value.toDouble());
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::String: {
        const QString text = value.toString();
        bool ok = false;
        // The integer reading comes first because a detour through double would round large
        // values. "12.9" fails here, is read as a real and gives 12.
        const qint64 whole = text.toLongLong(&ok, 10);
        if (ok)
            return whole;
        const double real = text.toDouble(&ok);
        return ok ? truncated(real) : 0;
    }
    default:
        return 0;
    }
}

double toDouble(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Double:
        return value.toDouble();
    case QJsonValue::Bool:
        return value.toBool() ? 1 : 0;
    case QJsonValue::String: {
        bool ok = false;
        const double real = value.toString().toDouble(&ok);
        return ok ? real : 0;
    }
    default:
        return 0;
    }
}

bool toBool(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool();
    case QJsonValue::Double:
        return isInteger(value) ? value.toInteger() != 0 : value.toDouble() != 0;
    case QJsonValue::String: {
        const QString text = value.toString();
        // The text is compared untrimmed and not read as a number, so "12.9" is false although the
        // number 12.9 is true.
        return text == QLatin1String("1") || text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
    }
    default:
        return false;
    }
}

QJsonObject toMap(const QJsonValue& value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

QJsonArray toList(const QJsonValue& value)
{
    return value.isArray() ? value.toArray() : QJsonArray();
}

QString asString(const QJsonValue& map, const QString& key)
{
    QJsonValue v;
    return entry(map, key, v) ? toString(v) : QString();
}

qint64 asInt(const QJsonValue& map, const QString& key, qint64 defaultValue)
{
    QJsonValue v;
    return entry(map, key, v) ? toInt(v) : defaultValue;
}

double asDouble(const QJsonValue& map, const QString& key)
{
    QJsonValue v;
    return entry(map, key, v) ? toDouble(v) : 0;
}

bool asBool(const QJsonValue& map, const QString& key)
{
    QJsonValue v;
    return entry(map, key, v) && toBool(v);
}

QJsonObject asMap(const QJsonValue& map, const QString& key)
{
    QJsonValue v;
    return entry(map, key, v) ? toMap(v) : QJsonObject();
}

QJsonArray asList(const QJsonValue& map, const QString& key)
{
    QJsonValue v;
    return entry(map, key, v) ? toList(v) : QJsonArray();
}

std::optional<QString> optionalString(const QJsonObject& map, QLatin1String key)
{
    const QJsonValue v = map.value(key);
    // Unlike asString(), nothing is converted: a number 5 counts as absent, not as "5".
    if (!v.isString())
        return std::nullopt;
    return v.toString();
}
