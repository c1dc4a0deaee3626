#include "common/market/decimal_ext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace StringDecimal {
Decimal decimal(QStringView text)
{
    if (text.isEmpty())
        return {};
    bool digit = false;
    for (QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digit = true;
            break;
        }
    }
    if (!digit)
        return {};
    if (!text.contains(QLatin1Char(',')))
        return Decimal::parse(text).value_or(Decimal());
    QString t = text.toString();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return Decimal::parse(t).value_or(Decimal());
}

QString removeTailZero(const QString& text)
{
    if (!text.contains(QLatin1Char('.')))
        return text;
    QString t = text;
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(QLatin1Char('.')))
        t.chop(1);
    return t;
}
} // namespace StringDecimal

namespace DoubleDecimal {
namespace {
// The shortest round-trip digits, always with an exponent: the plain form would write every
// binary digit of a large double (1e20 / 3 as 33333333333333331968, not 33333333333333330000).
std::string_view shortest(double value, char (&buf)[64])
{
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    return std::string_view(buf, std::size_t(r.ptr - buf));
}
} // namespace

Decimal decimal(double value)
{
    if (!std::isfinite(value) || value == 0.0)
        return {};
    char buf[64];
    const std::string_view text = shortest(value, buf);
    // "-d.ddde±x" read straight into unscaled digits and a scale, as the text parser reads it:
    // at most 17 digits, so one machine word.
    std::size_t i = text.front() == '-' ? 1 : 0;
    const bool negative = i == 1;
    std::int64_t digits = 0;
    int fraction = 0;
    bool point = false;
    for (; i < text.size() && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        digits = digits * 10 + (text[i] - '0');
        fraction += point ? 1 : 0;
    }
    int exponent = 0;
    if (i + 1 < text.size())
        std::from_chars(text.data() + i + 1 + (text[i + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    return Decimal::fromUnscaled(negative ? -digits : digits, fraction - exponent);
}

QString shortestText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0.0");
    // Written as a double prints: a point always, an exponent below a millionth or from 1e21 on.
    const double a = std::fabs(value);
    if (a != 0.0 && (a < 1e-6 || a >= 1e21)) {
        char buf[64];
        const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
        QString s = QString::fromLatin1(buf, int(r.ptr - buf));
        // "1e-07" prints as "1e-7".
        const int e = int(s.indexOf(QLatin1Char('e')));
        QString mant = s.left(e), exp = s.mid(e + 1);
        const bool neg = exp.startsWith(QLatin1Char('-'));
        if (neg || exp.startsWith(QLatin1Char('+')))
            exp.remove(0, 1);
        while (exp.size() > 1 && exp.startsWith(QLatin1Char('0')))
            exp.remove(0, 1);
        return mant + QLatin1Char('e') + (neg ? QStringLiteral("-") : QStringLiteral("+")) + exp;
    }
    char buf[64];
    QString s = Decimal::parse(shortest(value, buf)).value_or(Decimal()).toString();
    if (std::signbit(value) && !s.startsWith(QLatin1Char('-')))
        s.prepend(QLatin1Char('-')); // -0.0
    if (!s.contains(QLatin1Char('.')))
        s += QStringLiteral(".0");
    return s;
}
} // namespace DoubleDecimal

namespace DecimalEx {
namespace {
std::optional<double> exactSmallQuotient(const Decimal& a, const Decimal& b)
{
    constexpr Decimal::WideInt kExact = Decimal::WideInt(1) << 53;
    const int gap = a.scale() - b.scale();
    if (gap > 15 || gap < -15)
        return std::nullopt;
    bool exactA = false, exactB = false;
    const auto ua = a.scaledFloor(a.scale() + (gap < 0 ? -gap : 0), &exactA);
    const auto ub = b.scaledFloor(b.scale() + (gap > 0 ? gap : 0), &exactB);
    if (!ua || !ub || !exactA || !exactB)
        return std::nullopt;
    if (*ua > kExact || *ua < -kExact || *ub > kExact || *ub < -kExact)
        return std::nullopt;
    return double(std::int64_t(*ua)) / double(std::int64_t(*ub));
}
} // namespace

Decimal::Rounding rounding(RoundingMode mode)
{
    switch (mode) {
    case RoundingMode::floor:
        return Decimal::Rounding::Floor;
    case RoundingMode::ceil:
        return Decimal::Rounding::Ceiling;
    case RoundingMode::round:
        break;
    }
    return Decimal::Rounding::HalfUp;
}

double quotientToDouble(const Decimal& a, const Decimal& b)
{
    if (b.isZero() || a.isZero())
        return 0.0;
    // Both unscaled values, brought to one scale, exact doubles: one IEEE division rounds the
    // exact quotient once, to nearest and ties to even, as the long way below does.
    if (const auto fast = exactSmallQuotient(a, b))
        return *fast;
    // 10^(lead - 1) < |a / b| < 10^(lead + 1), so its binary exponent is at least e.
    const int lead = (a.precision() - a.scale()) - (b.precision() - b.scale());
    const int e = int(std::floor((lead - 1) * 3.321928094887362)) - 1;
    // Every point halfway between two doubles near the quotient is a whole multiple of
    // 10^-scale (2^-n is one of 10^-n), so a quotient cut there with a nonzero digit one place
    // further for the rest lies on the same side of each of them as the exact one: one rounding.
    const int scale = std::clamp(55 - e, 0, 1100);
    const Decimal cut = a.divide(b, scale, Decimal::Rounding::Down);
    if (cut * b == a)
        return cut.toDouble();
    const Decimal rest = Decimal::fromUnscaled(1, scale + 1);
    return (a.isNegative() != b.isNegative() ? cut - rest : cut + rest).toDouble();
}

Decimal safeDivide(const Decimal& a, const Decimal& b)
{
    if (b.isZero() || a.isZero())
        return {};
    return DoubleDecimal::decimal(quotientToDouble(a, b));
}

QString scaleString(const Decimal& value, int scale, RoundingMode mode)
{
    if (scale < 0)
        scale = 0;
    return value.setScale(scale, rounding(mode)).toString();
}

QString formatString(const Decimal& value, int scale, RoundingMode mode)
{
    return formatString(value, scale, {}, mode);
}

namespace {
// The plain text of a figure whose unscaled digits fit a machine word and whose fraction is short:
// written straight from the word. Empty otherwise.
std::string_view smallPlainText(const Decimal& v, char (&buf)[64])
{
    const std::optional<std::uint64_t> unscaled = v.smallUnscaled();
    const int scale = v.scale();
    if (!unscaled || scale > 20)
        return {};
    char digits[20];
    const std::size_t n = std::size_t(std::to_chars(digits, digits + sizeof digits, *unscaled).ptr - digits);
    const std::size_t fraction = std::size_t(scale);
    char* p = buf;
    if (v.isNegative())
        *p++ = '-';
    if (n > fraction) {
        p = std::copy(digits, digits + n - fraction, p);
    } else {
        *p++ = '0';
    }
    if (fraction > 0) {
        *p++ = '.';
        if (n < fraction)
            p = std::fill_n(p, fraction - n, '0');
        const std::size_t from = n > fraction ? n - fraction : 0;
        p = std::copy(digits + from, digits + n, p);
    }
    return {buf, std::size_t(p - buf)};
}
} // namespace

QString formatString(const Decimal& value, int scale, QStringView suffix, RoundingMode mode)
{
    // Everyday figures are written from their machine word, longer ones from their full text: the
    // grouped text and its suffix are the one allocation.
    const Decimal v = value.setScale(std::max(scale, 0), rounding(mode));
    char buf[64];
    std::string full;
    std::string_view plain = smallPlainText(v, buf);
    if (plain.empty()) {
        full = v.toStdString();
        plain = full;
    }
    // A comma before every third digit of the whole part, counted from the point.
    const std::size_t from = plain.front() == '-' ? 1 : 0;
    const std::size_t point = std::min(plain.find('.', from), plain.size());
    const std::size_t commas = point - from > 3 ? (point - from - 1) / 3 : 0;
    QString out(qsizetype(plain.size() + commas) + suffix.size(), Qt::Uninitialized);
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        if (i > from && i < point && (point - i) % 3 == 0)
            *o++ = u',';
        *o++ = char16_t(plain[i]);
    }
    std::copy(suffix.utf16(), suffix.utf16() + suffix.size(), o);
    return out;
}
} // namespace DecimalEx
