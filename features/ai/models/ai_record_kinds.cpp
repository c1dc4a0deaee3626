#include "features/ai/models/ai_record_kinds.h"

#include "common/utils/json_record.h"

#include <QLocale>
#include <limits>

QString AiAny::text() const
{
    if (_v.isString())
        return _v.toString();
    if (_v.isDouble())
        return ai_num::shortestText(_v.toDouble());
    if (_v.isBool())
        return _v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QString();
}

std::optional<Decimal> AiAny::decimal() const
{
    if (_v.isDouble()) {
        if (!std::isfinite(_v.toDouble()))
            return std::nullopt;
        return ai_num::shortest(_v.toDouble());
    }
    if (_v.isString())
        return ai_num::parseLoose(_v.toString());
    return std::nullopt;
}

std::optional<double> AiAny::real() const
{
    if (_v.isDouble())
        return _v.toDouble();
    if (_v.isString()) {
        bool ok = false;
        const double d = QString(_v.toString()).remove(u',').trimmed().toDouble(&ok);
        if (ok && std::isfinite(d))
            return d;
    }
    return std::nullopt;
}

std::optional<qint64> AiAny::integer() const
{
    // Through the double a whole number past 2^53 would lose its last digits.
    return json_record::integerOrTextValue(_v);
}

namespace ai_num {

QString shortestText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    QString s = QString::number(value, 'f', QLocale::FloatingPointShortest);
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

Decimal shortest(double value)
{
    return Decimal::fromString(shortestText(value));
}

std::optional<Decimal> parseLoose(const QString& text)
{
    QString t = text;
    t.remove(u',');
    return Decimal::parse(t.trimmed());
}

} // namespace ai_num

namespace ai_kind {

bool isNone(const QJsonValue& v)
{
    return v.isNull() || v.isUndefined();
}

void wrongKind(AiReadMode mode, const char* key, const char* expected)
{
    if (mode == AiReadMode::strict)
        throw AiFormatError(std::string("AI record: \"") + key + "\" is not " + expected);
}

Text::type Text::read(const QJsonValue& v, AiReadMode mode, const char* key)
{
    if (!readable(v, mode, key, v.isString(), "text"))
        return std::nullopt;
    return v.toString();
}

Flag::type Flag::read(const QJsonValue& v, AiReadMode mode, const char* key)
{
    if (!readable(v, mode, key, v.isBool(), "a flag"))
        return std::nullopt;
    return v.toBool();
}

Integer::type Integer::read(const QJsonValue& v, AiReadMode mode, const char* key)
{
    if (isNone(v))
        return std::nullopt;
    // Lenient readers take what a number text says too.
    if (mode == AiReadMode::lenient && v.isString())
        return AiAny(v).integer();
    const std::optional<qint64> n = json_record::truncatedIntegerValue(v);
    if (!n)
        wrongKind(mode, key, "an integer");
    return n;
}

Real::type Real::read(const QJsonValue& v, AiReadMode mode, const char* key)
{
    if (isNone(v))
        return std::nullopt;
    if (mode == AiReadMode::lenient && v.isString())
        return AiAny(v).real();
    if (!v.isDouble()) {
        wrongKind(mode, key, "a number");
        return std::nullopt;
    }
    return v.toDouble();
}

RealList::type RealList::read(const QJsonValue& v, AiReadMode mode, const char* key)
{
    return readList<double>(v, mode, key, "a list of numbers", [mode, key](const QJsonValue& e, QList<double>& out) {
        if (mode == AiReadMode::lenient && e.isString()) {
            if (const std::optional<double> d = AiAny(e).real())
                out.append(*d);
        } else if (e.isDouble()) {
            out.append(e.toDouble());
        } else {
            wrongKind(mode, key, "a list of numbers");
        }
    });
}

QJsonValue RealList::write(const type& t)
{
    return writeList(t, [](double d) { return QJsonValue(d); });
}

Object::type Object::read(const QJsonValue& v, AiReadMode mode, const char* key)
{
    if (!readable(v, mode, key, v.isObject(), "an object"))
        return std::nullopt;
    return v.toObject();
}

TextForm::type TextForm::read(const QJsonValue& v, AiReadMode, const char*)
{
    if (v.isString())
        return v.toString();
    if (v.isDouble() || v.isBool())
        return AiAny(v).text();
    return std::nullopt;
}

LenientInteger::type LenientInteger::read(const QJsonValue& v, AiReadMode, const char*)
{
    // A fraction is no integer here: 2.5 gives no value rather than 2.
    return json_record::integerOrTextValue(v);
}

} // namespace ai_kind
