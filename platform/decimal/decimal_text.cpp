// Decimal's text forms: reading a number from text (one pass for the everyday socket figure) and
// writing its plain digits.
#include "platform/decimal/decimal.h"
#include "platform/decimal/decimal_limbs.h"

#include <QByteArray>
#include <QChar>
#include <QDebug>

#include <charconv>
#include <cmath>
#include <ostream>

using namespace decimal_limbs;

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isSpace(char16_t c) { return QChar(c).isSpace(); }

// The value is the limbs' integer divided by ten to the power of scale. Limbs run from least to
// most significant, 19 digits each, and zero is an empty list.
struct Parsed
{
    Limbs limbs;
    bool negative = false;
    int scale = 0;
};

struct Short
{
    std::uint64_t value = 0;
    bool negative = false;
    int scale = 0;
};

// The everyday number of a socket frame ("65000.25", "-0.0121"): a sign, at most 19 digits with
// one point and nothing else, read in one pass into one limb. Anything else: false.
template <typename Ch>
bool parseShort(const Ch* p, const Ch* end, Short& out)
{
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    // The whole part, then the fraction: no per-digit bookkeeping beyond the value. More than 19
    // digits may wrap the value, but such a number is refused below.
    std::uint64_t value = 0;
    const Ch* const from = p;
    while (p < end && *p >= '0' && *p <= '9')
        value = value * 10 + static_cast<unsigned>(*p++ - '0');
    qsizetype digits = p - from;
    int fraction = 0;
    if (p < end && *p == '.') {
        const Ch* const point = ++p;
        while (p < end && *p >= '0' && *p <= '9')
            value = value * 10 + static_cast<unsigned>(*p++ - '0');
        // The fraction's length becomes the scale: "-0.0121" gives value 121, five digits and
        // scale 4.
        fraction = static_cast<int>(p - point);
        digits += fraction;
    }
    // Nineteen nines still fit in 64 bits; twenty may not. Leading zeros count too, so a long
    // zero-padded number is left to parseChars. "5." and ".5" pass, a lone point does not.
    if (p != end || digits == 0 || digits > static_cast<qsizetype>(kLimbDigits))
        return false;
    out.value = value;
    // "-0.00" becomes plain zero but keeps its scale of 2.
    out.negative = negative && value != 0;
    out.scale = fraction;
    return true;
}

// Tries the short form, then trims blanks and reads longer numbers and exponents. A first pass
// counts the digits so that a second can place them in limbs already sized. nullopt means
// malformed text or an exponent or scale out of range.
template <typename Ch>
std::optional<Parsed> parseChars(const Ch* p, const Ch* end)
{
    if (Short quick; parseShort(p, end, quick)) {
        Parsed out;
        if (quick.value != 0)
            out.limbs.push_back(quick.value);
        out.negative = quick.negative;
        out.scale = quick.scale;
        return out;
    }
    while (p < end && isSpace(*p))
        ++p;
    while (end > p && isSpace(end[-1]))
        --end;

    Parsed out;
    if (p < end && (*p == '+' || *p == '-')) {
        out.negative = *p == '-';
        ++p;
    }

    const Ch* const mantissa = p;
    std::size_t digits = 0;
    std::size_t fractionDigits = 0;
    std::size_t leadingZeros = 0; // zeros before the first non-zero digit
    bool seenPoint = false;
    bool seenNonZero = false;
    // Stops at the first character that is neither a digit nor the first point. Only an exponent
    // may follow, so "1 000" and "1.2.3" are refused.
    for (; p < end; ++p) {
        const Ch c = *p;
        if (c >= '0' && c <= '9') {
            ++digits;
            if (seenPoint)
                ++fractionDigits;
            if (c != '0')
                seenNonZero = true;
            else if (!seenNonZero)
                ++leadingZeros;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    const Ch* const mantissaEnd = p;

    long long exponent = 0;
    if (p < end) {
        if (*p != 'e' && *p != 'E')
            return std::nullopt;
        ++p;
        bool exponentNegative = false;
        if (p < end && (*p == '+' || *p == '-')) {
            exponentNegative = *p == '-';
            ++p;
        }
        if (p == end)
            return std::nullopt;
        for (; p < end; ++p) {
            if (*p < '0' || *p > '9')
                return std::nullopt;
            exponent = exponent * 10 + (*p - '0');
            // Checked after each digit, so exponent cannot overflow on a long run of them. The
            // limit also bounds the zeros appended by the shift below.
            if (exponent > Decimal::kMaxExponent)
                return std::nullopt;
        }
        if (exponentNegative)
            exponent = -exponent;
    }

    // A fraction longer than INT_MAX can still come into range once a positive exponent is
    // subtracted, so the largest exponent is allowed for here.
    if (fractionDigits > static_cast<std::size_t>(INT_MAX) + Decimal::kMaxExponent)
        return std::nullopt;
    long long scale = static_cast<long long>(fractionDigits) - exponent;
    if (scale > INT_MAX)
        return std::nullopt;

    // The significant digits, 19 to a limb, filled from the most significant limb down.
    const std::size_t significant = digits - leadingZeros;
    if (significant > 0) {
        // 25 significant digits need (25 + 18) / 19 = 2 limbs. The top one takes the odd 25 % 19 =
        // 6 digits and the next a full 19; an exact multiple starts with a full limb.
        out.limbs.resize((significant + kLimbDigits - 1) / kLimbDigits);
        std::size_t index = out.limbs.size();
        std::size_t inLimb = significant % kLimbDigits;
        if (inLimb == 0)
            inLimb = kLimbDigits;
        std::uint64_t limb = 0;
        std::size_t skip = leadingZeros;
        for (const Ch* q = mantissa; q < mantissaEnd; ++q) {
            if (*q == '.')
                continue;
            // Leading zeros were left out of the limb count, so storing them would run past the
            // lowest limb.
            if (skip > 0) {
                --skip;
                continue;
            }
            limb = limb * 10 + static_cast<unsigned>(*q - '0');
            if (--inLimb == 0) {
                out.limbs[--index] = limb;
                limb = 0;
                inLimb = kLimbDigits;
            }
        }
        trim(out.limbs); // a limb of zeros on top cannot happen, but stay safe
    }
    // "1.5e3" has digits 15 and scale 1 - 3 = -2: the shift makes them 1500, and the scale becomes
    // 0.
    if (scale < 0) {
        shiftLeftDigits(out.limbs, static_cast<std::size_t>(-scale));
        scale = 0;
    }
    out.negative = out.negative && !out.limbs.empty(); // "-0" is plain zero
    out.scale = static_cast<int>(scale);
    return out;
}

// Writes the digits of a non-empty magnitude; out must hold digitCount(a) characters.
void writeDigits(const Limbs& a, char* out)
{
    // The top limb is written without padding, so it must not be zero or the text would begin with
    // a stray 0.
    const auto head = std::to_chars(out, out + decimalDigits(a.back()), a.back());
    char* p = head.ptr;
    for (std::size_t i = a.size() - 1; i-- > 0;) {
        std::uint64_t limb = a[i];
        // Lower limbs are padded to 19 characters, filled from the right: limbs {5, 1} give 1,
        // eighteen zeros and 5. Unpadded, the inner zeros would vanish.
        for (int k = kLimbDigits - 1; k >= 0; --k) {
            p[k] = static_cast<char>('0' + limb % 10);
            limb /= 10;
        }
        p += kLimbDigits;
    }
}

// Sign, whole digits, point and fraction digits of a value, never with an exponent.
class PlainText
{
public:
    // Lays out the digits once for size and write to share, so a caller can allocate the exact
    // length first. scale must not be negative, as it is stored unsigned.
    PlainText(const Limbs& limbs, bool negative, int scale, bool strip)
        : _negative(negative), _scale(static_cast<std::size_t>(scale))
    {
        const std::size_t n = digitCount(limbs);
        char* out = _buf;
        if (n > sizeof _buf) {
            _big.resize(n);
            out = _big.data();
        }
        // Only one character is written for zero, so digitCount has to count an empty magnitude as
        // one digit.
        if (limbs.empty())
            out[0] = '0';
        else
            writeDigits(limbs, out);
        _mag = std::string_view(out, n);
        _fraction = _scale;
        if (strip) {
            if (limbs.empty()) {
                _fraction = 0;
            } else {
                // Trailing fraction zeros are the last digits of the magnitude.
                std::size_t zeros = 0;
                // "1.500" is 1500 with scale 3: two zeros go and _fraction becomes 1. The _scale
                // bound protects whole digits, so 100 with scale 0 stays "100".
                while (zeros < _scale && zeros < _mag.size() && _mag[_mag.size() - 1 - zeros] == '0')
                    ++zeros;
                _fraction = _scale - zeros;
            }
        }
    }
    // _mag points into this object's own _buf or _big, so a copied view would still refer to the
    // source object.
    PlainText(const PlainText&) = delete;
    PlainText& operator=(const PlainText&) = delete;

    std::size_t size() const
    {
        // Must agree with write to the character, because callers allocate exactly this many. A
        // value below one still counts its leading "0".
        const std::size_t whole = _mag.size() > _scale ? _mag.size() - _scale : 1;
        return (_negative ? 1 : 0) + whole + (_fraction > 0 ? 1 + _fraction : 0);
    }

    template <typename Out>
    void write(Out* out) const
    {
        if (_negative)
            *out++ = Out('-');
        if (_mag.size() > _scale) {
            for (std::size_t i = 0; i < _mag.size() - _scale; ++i)
                *out++ = Out(_mag[i]);
        } else {
            *out++ = Out('0');
        }
        if (_fraction == 0)
            return;
        *out++ = Out('.');
        // The fraction is the last `scale` digits of the magnitude, padded with zeros on the left.
        const std::size_t pad = _scale > _mag.size() ? _scale - _mag.size() : 0;
        // For 12 with scale 4, pad is 2, which gives "0.0012". The unsigned index may wrap at the
        // subtraction, but adding an i of at least pad brings it back into range.
        for (std::size_t i = 0; i < _fraction; ++i)
            *out++ = Out(i < pad ? '0' : _mag[_mag.size() - _scale + i]);
    }

private:
    char _buf[2 * kLimbDigits + 2];
    std::string _big;
    std::string_view _mag;
    bool _negative;
    std::size_t _scale;
    std::size_t _fraction;
};

} // namespace

void Decimal::parseInto(std::string_view text, std::optional<Decimal>& out)
{
    if (Short quick; parseShort(text.data(), text.data() + text.size(), quick)) {
        // A Decimal already held is reused, so all three fields must be set or part of the former
        // value would remain.
        if (!out)
            out.emplace();
        out->_limbs.clear();
        if (quick.value != 0)
            out->_limbs.push_back(quick.value);
        out->_negative = quick.negative;
        out->_scale = quick.scale;
        return;
    }
    // Refused text leaves out empty, even if it held a value.
    out = parse(text);
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    // The everyday figure straight into its one limb, without the general reader's detour.
    if (Short quick; parseShort(text.data(), text.data() + text.size(), quick)) {
        std::optional<Decimal> out(std::in_place);
        if (quick.value != 0)
            out->_limbs.push_back(quick.value);
        out->_negative = quick.negative;
        out->_scale = quick.scale;
        return out;
    }
    auto p = parseChars(text.data(), text.data() + text.size());
    if (!p)
        return std::nullopt;
    return Decimal(std::move(p->limbs), p->negative, p->scale);
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    const char16_t* s = text.utf16();
    auto p = parseChars(s, s + text.size());
    if (!p)
        return std::nullopt;
    return Decimal(std::move(p->limbs), p->negative, p->scale);
}

std::optional<Decimal> Decimal::parse(const QByteArray& text)
{
    return parse(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

// A result equal to fallback does not tell whether the text was refused; parse does.
Decimal Decimal::fromString(std::string_view text, const Decimal& fallback)
{
    auto d = parse(text);
    return d ? std::move(*d) : fallback;
}

Decimal Decimal::fromString(QStringView text, const Decimal& fallback)
{
    auto d = parse(text);
    return d ? std::move(*d) : fallback;
}

Decimal Decimal::fromString(const QByteArray& text, const Decimal& fallback)
{
    auto d = parse(text);
    return d ? std::move(*d) : fallback;
}

Decimal Decimal::fromDouble(double value, int maxScale, Rounding rounding)
{
    if (!std::isfinite(value))
        return {};
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    auto d = parse(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
    if (!d)
        return {};
    // 0.125 with maxScale 2 has scale 3 and is rounded; 0.5 already fits and is left alone.
    if (d->_scale > std::max(maxScale, 0))
        *d = d->setScale(maxScale, rounding);
    return d->stripTrailingZeros();
}

QString Decimal::toString() const
{
    return toPlainString(false);
}

std::string Decimal::toStdString() const
{
    const PlainText text(_limbs, _negative, _scale, false);
    std::string out(text.size(), '\0');
    text.write(out.data());
    return out;
}

QString Decimal::toPlainString(bool stripTrailingZeros) const
{
    const PlainText text(_limbs, _negative, _scale, stripTrailingZeros);
    // Leaving the characters uninitialized works only because write fills exactly size() of them.
    // QChar holds one 16-bit unit, hence the cast below.
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    text.write(reinterpret_cast<char16_t*>(out.data()));
    return out;
}

QDebug operator<<(QDebug debug, const Decimal& value)
{
    // Gives the caller's stream its spacing and quoting settings back on return.
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Decimal(" << value.toString() << ')';
    return debug;
}

std::ostream& operator<<(std::ostream& out, const Decimal& value)
{
    return out << value.toStdString();
}
