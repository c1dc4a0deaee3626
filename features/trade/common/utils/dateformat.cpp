#include "features/trade/common/utils/dateformat.h"

#include "features/trade/common/models/app_info_manager.h"

#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

QString grouped(const QString& digits, const QString& sep)
{
    QString out;
    const qsizetype n = digits.size();
    out.reserve(n + n / 3 * sep.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += sep;
        out += digits.at(i);
    }
    return out;
}

using WideInt = Decimal::WideInt;
using WideUnsigned = unsigned __int128;

constexpr WideUnsigned pow10Wide(int n)
{
    WideUnsigned p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// u / 10^n rounded as mode asks (on the signed value); n <= 38.
WideUnsigned roundedMagnitude(WideUnsigned u, bool negative, int n, RoundingMode mode)
{
    if (n == 0)
        return u;
    const WideUnsigned p = pow10Wide(n);
    WideUnsigned q, r;
    if (u <= ~std::uint64_t(0) && n <= 19) {
        q = std::uint64_t(u) / std::uint64_t(p);
        r = std::uint64_t(u) % std::uint64_t(p);
    } else {
        q = u / p;
        r = u % p;
    }
    if (r == 0)
        return q;
    switch (mode) {
    case RoundingMode::floor: return negative ? q + 1 : q;
    case RoundingMode::ceil: return negative ? q : q + 1;
    case RoundingMode::round: return r >= p - r ? q + 1 : q;
    }
    return q;
}

// constData(), not utf16(): that one copies a literal's text to end it with a zero.
char16_t* copyText(const QString& text, char16_t* to)
{
    const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
    return std::copy(from, from + text.size(), to);
}

// The common case without any Decimal arithmetic or QString concatenation: the value's digits as
// one 128-bit integer, rounded there and written straight into the buffer that place(length)
// hands. False when the value does not fit or place has no room (the general path handles it).
template<class Place>
bool writeFastDecimal(const Decimal& value, const DecimalFormat& f, const Place& place)
{
    const int scale = value.scale();
    if (scale > 38)
        return false;
    bool exact = false;
    const std::optional<WideInt> scaled = value.scaledFloor(scale, &exact);
    if (!scaled || !exact)
        return false;
    const bool negative = *scaled < 0;
    WideUnsigned u = negative ? WideUnsigned(0) - WideUnsigned(*scaled) : WideUnsigned(*scaled);
    // Trailing zeros do not count as decimals (1.50 at scale 4 shows "1.5" before minDigits).
    // Everyday figures fit 64 bits, where dividing is a multiplication, not a library call.
    int stripped = scale;
    if (u == 0) {
        stripped = 0;
    } else if (u <= ~std::uint64_t(0)) {
        std::uint64_t small = std::uint64_t(u);
        while (stripped > 0 && small % 10 == 0) {
            small /= 10;
            --stripped;
        }
        u = small;
    } else {
        while (stripped > 0 && u % 10 == 0) {
            u /= 10;
            --stripped;
        }
    }
    const int k = std::min(std::max(0, f.scale), stripped);
    u = roundedMagnitude(u, negative, stripped - k, f.mode);

    const bool minus = negative && u != 0; // what rounds to zero shows no sign
    char digits[40];
    int n = 0;
    while (u > ~std::uint64_t(0)) {
        digits[n++] = char('0' + int(u % 10));
        u /= 10;
    }
    std::uint64_t small = std::uint64_t(u);
    do {
        digits[n++] = char('0' + int(small % 10));
        small /= 10;
    } while (small != 0);
    // Digits come out lowest first; at least one integer digit.
    while (n < k + 1)
        digits[n++] = '0';
    const int intDigits = n - k;
    const QString& group = f.mGroupingSeparator;
    const QString& point = f.mDecimalSeparator;
    const bool grouping = f.isNeedGroupSeparator && !group.isEmpty();
    const int groups = grouping ? (intDigits - 1) / 3 : 0;
    const int fraction = std::max(k, f.minDigits);
    const qsizetype length = (minus ? 1 : 0) + intDigits + groups * group.size()
        + (fraction > 0 ? point.size() + fraction : 0);
    char16_t* w = place(length);
    if (!w)
        return false;
    if (minus)
        *w++ = u'-';
    for (int i = n - 1; i >= k; --i) {
        *w++ = char16_t(digits[i]);
        const int left = i - k;
        if (grouping && left > 0 && left % 3 == 0)
            w = copyText(group, w);
    }
    if (fraction > 0) {
        w = copyText(point, w);
        for (int i = k - 1; i >= 0; --i)
            *w++ = char16_t(digits[i]);
        for (int i = k; i < fraction; ++i)
            *w++ = u'0';
    }
    return true;
}

std::optional<QString> fastDecimalString(const Decimal& value, const DecimalFormat& f)
{
    QString out;
    if (!writeFastDecimal(value, f, [&out](qsizetype length) {
            out = QString(length, Qt::Uninitialized);
            return reinterpret_cast<char16_t*>(out.data());
        }))
        return std::nullopt;
    return out;
}

} // namespace

Decimal::Rounding toDecimalRounding(RoundingMode mode)
{
    switch (mode) {
    case RoundingMode::floor: return Decimal::Rounding::Floor;
    case RoundingMode::ceil: return Decimal::Rounding::Ceiling;
    case RoundingMode::round: break;
    }
    return Decimal::Rounding::HalfUp;
}

namespace StringExt {

bool isNumber(const QString& text)
{
    // Hand-rolled: a leading space, a grouping comma, a lone point or sign are not numbers.
    qsizetype i = 0;
    const qsizetype n = text.size();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    // ASCII digits only: other scripts' digits are no number here. Gives how many it passed.
    const auto digitRun = [&] {
        const qsizetype from = i;
        while (i < n && text[i].unicode() >= '0' && text[i].unicode() <= '9')
            ++i;
        return i - from;
    };
    qsizetype digits = digitRun();
    if (i < n && text[i] == u'.') {
        ++i;
        digits += digitRun();
    }
    if (digits == 0)
        return false;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        if (digitRun() == 0)
            return false;
    }
    return i == n;
}

std::optional<QString> toDecimalString(const Decimal& value, const DecimalFormat& f)
{
    if (auto fast = fastDecimalString(value, f))
        return fast;
    const int scale = std::max(0, f.scale);
    const int k = std::min(scale, value.strippedScale());
    const Decimal rounded = value.setScale(k, toDecimalRounding(f.mode));
    const Decimal magnitude = rounded.abs();
    QString out;
    if (rounded.isNegative())
        out += u'-';
    const QString plain = magnitude.toString(); // exactly k decimals
    const qsizetype dot = plain.indexOf(u'.');
    const QString intDigits = dot < 0 ? plain : plain.left(dot);
    out += f.isNeedGroupSeparator ? grouped(intDigits, f.mGroupingSeparator) : intDigits;
    if (k > 0) {
        out += f.mDecimalSeparator;
        out += plain.mid(dot + 1);
        for (int i = k; i < f.minDigits; ++i)
            out += u'0';
    } else if (f.minDigits > 0) {
        out += f.mDecimalSeparator;
        out += QString(f.minDigits, u'0');
    }
    return out;
}

bool assignDecimalString(QString& out, const Decimal& value, const DecimalFormat& f)
{
    // Written on the stack first: an unchanged text costs no allocation and a changed one
    // reuses out's buffer (resize keeps it when out holds the only copy and it has room).
    char16_t buffer[96];
    qsizetype length = 0;
    if (!writeFastDecimal(value, f, [&](qsizetype n) {
            length = n;
            return n <= qsizetype(std::size(buffer)) ? buffer : nullptr;
        })) {
        QString text = toDecimalString(value, f).value_or(QString());
        if (text == out)
            return false;
        out = std::move(text);
        return true;
    }
    const QStringView written(buffer, length);
    if (written == QStringView(out))
        return false;
    out.resize(length);
    std::copy_n(buffer, length, reinterpret_cast<char16_t*>(out.data()));
    return true;
}

std::optional<QString> toDecimalString(const QString& text, const DecimalFormat& format)
{
    if (!isNumber(text))
        return std::nullopt;
    const auto value = Decimal::parse(text);
    if (!value)
        return std::nullopt;
    return toDecimalString(*value, format);
}

std::optional<QString> toAbbreviationString(const QString& text, int minDigits, int scale)
{
    if (!isNumber(text))
        return std::nullopt;
    const auto value = Decimal::parse(text);
    if (!value)
        return std::nullopt;
    NumExt::AbbreviationOptions options;
    options.minDigits = minDigits;
    return NumExt::toAbbreviationString(value->toDouble(), scale, options);
}

QString removeGroupingSeparator(const QString& text, const QString& sep)
{
    if (sep.isEmpty())
        return text;
    return QString(text).remove(sep);
}

QString doubleSubmit(const QString& text, const QString& sep)
{
    if (sep == u'.')
        return text;
    const qsizetype at = sep.isEmpty() ? -1 : text.indexOf(sep);
    if (at < 0)
        return text;
    QString replaced = text;
    replaced.replace(at, sep.size(), QStringLiteral("."));
    return isNumber(replaced) ? replaced : text;
}

} // namespace StringExt

namespace NumExt {

std::optional<QString> shortestText(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

std::optional<QString> toDecimalString(double value, const DecimalFormat& format)
{
    // The shortest digits that read back as the value, straight into a decimal: the same value the
    // shortest text gives, without a text to build and check (book rows format many per update).
    // Always in exponent form: the plain form writes a large double's every binary digit
    // (9223372036854775808 where the shortest digits are 9.223372036854776e18).
    if (!std::isfinite(value))
        return std::nullopt;
    char digits[64];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::scientific);
    if (error != std::errc())
        return std::nullopt;
    const auto exact = Decimal::parse(std::string_view(digits, std::size_t(end - digits)));
    if (!exact)
        return std::nullopt;
    return StringExt::toDecimalString(*exact, format);
}

namespace {
/// An abbreviated number (one place, then the suffix) keeps only the caller's separators.
DecimalFormat separatorsOf(const AbbreviationOptions& o, int scale)
{
    DecimalFormat f;
    f.scale = scale;
    f.mDecimalSeparator = o.mDecimalSeparator;
    f.mGroupingSeparator = o.mGroupingSeparator;
    return f;
}

/// A number too small to abbreviate is written with all the caller's options.
DecimalFormat abbreviationFormat(const AbbreviationOptions& o, int scale)
{
    DecimalFormat f = separatorsOf(o, scale);
    f.minDigits = o.minDigits;
    f.mode = o.mode;
    return f;
}
} // namespace

QString toAbbreviationString(double x, int scale, const AbbreviationOptions& o)
{
    const double a = std::fabs(x);
    const bool chinese = o.isChineseLanguage.has_value() ? *o.isChineseLanguage
                                                         : AppInfoManager::instance().languageIsChinese();
    auto abbreviated = [&](double divisor, const QString& suffix) {
        return toDecimalString(x / divisor, separatorsOf(o, 1)).value_or(QString()) + suffix;
    };
    if (chinese) {
        if (a >= 100000000.0)
            return abbreviated(100000000.0, QStringLiteral("亿"));
        if (a >= 10000.0)
            return abbreviated(10000.0, QStringLiteral("万"));
    } else {
        if (a >= 1e9)
            return abbreviated(1e9, QStringLiteral("B"));
        if (a >= 1e6)
            return abbreviated(1e6, QStringLiteral("M"));
        if (a >= 1e3)
            return abbreviated(1e3, QStringLiteral("K"));
    }
    return toDecimalString(x, abbreviationFormat(o, scale)).value_or(QString());
}

QString toAbbreviationString(const Decimal& x, int scale, const AbbreviationOptions& o)
{
    static const Decimal hundredMillion(100000000), tenThousand(10000), billion(1000000000), million(1000000),
        thousand(1000);
    const Decimal a = x.abs();
    const bool chinese = o.isChineseLanguage.has_value() ? *o.isChineseLanguage
                                                         : AppInfoManager::instance().languageIsChinese();
    auto abbreviated = [&](int zeros, const QString& suffix) {
        return StringExt::toDecimalString(x.movePointLeft(zeros), separatorsOf(o, 1)).value_or(QString()) + suffix;
    };
    if (chinese) {
        if (a >= hundredMillion)
            return abbreviated(8, QStringLiteral("亿"));
        if (a >= tenThousand)
            return abbreviated(4, QStringLiteral("万"));
    } else {
        if (a >= billion)
            return abbreviated(9, QStringLiteral("B"));
        if (a >= million)
            return abbreviated(6, QStringLiteral("M"));
        if (a >= thousand)
            return abbreviated(3, QStringLiteral("K"));
    }
    return StringExt::toDecimalString(x, abbreviationFormat(o, scale)).value_or(QString());
}

} // namespace NumExt

QString numToPercentValue(std::optional<double> value, int scale)
{
    DecimalFormat f;
    f.scale = scale;
    f.minDigits = scale;
    const auto text = NumExt::toDecimalString(value.value_or(0.0) * 100.0, f);
    return text.value_or(zeroFormatted()) + u'%';
}

QString scaleString(const Decimal& value, int scale, RoundingMode mode)
{
    DecimalFormat f;
    f.scale = scale;
    f.minDigits = scale;
    f.mode = mode;
    const QString text = StringExt::toDecimalString(value, f).value_or(QString());
    return text.isEmpty() ? QStringLiteral("0") : StringExt::removeGroupingSeparator(text);
}

Decimal operator|(const Decimal& dividend, const Decimal& divisor)
{
    if (divisor.isZero())
        return Decimal();
    const auto text = NumExt::shortestText(dividend.toDouble() / divisor.toDouble());
    if (!text)
        return Decimal();
    return Decimal::parse(*text).value_or(Decimal());
}
