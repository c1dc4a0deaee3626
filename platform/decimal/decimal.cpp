#include "platform/decimal/decimal.h"
#include "platform/decimal/decimal_limbs.h"

#include <QByteArray>
#include <QChar>
#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <cmath>
#include <limits>
#include <ostream>

using namespace decimal_limbs;

void Decimal::assignMagnitude(std::uint64_t magnitude, bool negative)
{
    _limbs.clear();
    if (magnitude >= kBase) {
        _limbs.push_back(magnitude - kBase); // below 2^64 < 2 × 10^19
        _limbs.push_back(1);
    } else if (magnitude != 0) {
        _limbs.push_back(magnitude);
    }
    _negative = negative && magnitude != 0;
}

void Decimal::assignWideMagnitude(WideUnsigned magnitude, bool negative)
{
    assignWide(_limbs, magnitude);
    _negative = negative && magnitude != 0;
}

Decimal Decimal::fromUnscaled(Int unscaled, int scale)
{
    const bool negative = unscaled.sign() < 0;
    Limbs limbs;
    const auto& b = unscaled.backend();
    if (b.size() <= 2) {
        Uint128 m = b.limbs()[0];
        if (b.size() == 2)
            m |= Uint128(b.limbs()[1]) << 64;
        assignWide(limbs, m);
    } else {
        // A binary big integer has to be divided down; only callers with huge values pay it.
        Int rest = boost::multiprecision::abs(unscaled);
        const Int base(kBase);
        Int q, r;
        while (!rest.is_zero()) {
            boost::multiprecision::divide_qr(rest, base, q, r);
            limbs.push_back(r.convert_to<std::uint64_t>());
            rest.swap(q);
        }
    }
    return Decimal(std::move(limbs), negative, 0).movePointLeft(scale);
}

Decimal::Int Decimal::unscaledValue() const
{
    Int value;
    for (std::size_t i = _limbs.size(); i-- > 0;) {
        value *= kBase;
        value += _limbs[i];
    }
    return _negative ? Int(-value) : value;
}

Decimal Decimal::stripTrailingZeros() const
{
    if (isZero())
        return {};
    const std::size_t zeros = std::min(trailingZeroDigits(_limbs), static_cast<std::size_t>(_scale));
    if (zeros == 0)
        return *this;
    Limbs limbs = _limbs;
    shiftRightDigits(limbs, zeros);
    return Decimal(std::move(limbs), _negative, _scale - static_cast<int>(zeros));
}

int Decimal::strippedScale() const
{
    if (isZero())
        return 0;
    return _scale - static_cast<int>(std::min(trailingZeroDigits(_limbs), static_cast<std::size_t>(_scale)));
}

int Decimal::precision() const
{
    const std::size_t n = digitCount(_limbs);
    return n > static_cast<std::size_t>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

bool Decimal::isInteger() const
{
    return strippedScale() == 0;
}

Decimal Decimal::operator-() const
{
    Decimal r = *this;
    r._negative = !r._negative && !r._limbs.empty();
    return r;
}

Decimal Decimal::abs() const
{
    Decimal r = *this;
    r._negative = false;
    return r;
}

namespace {

// a (sign aNegative) += b (sign bNegative), magnitudes of at most two limbs at the same scale:
// the everyday sum, done in registers without loops.
void addSmall(Limbs& a, bool& aNegative, const Limbs& b, bool bNegative) noexcept
{
    const std::size_t na = a.size(), nb = b.size();
    if (nb == 0)
        return;
    const std::uint64_t a0 = na > 0 ? a[0] : 0, a1 = na > 1 ? a[1] : 0;
    const std::uint64_t b0 = b[0], b1 = nb > 1 ? b[1] : 0;
    if (na == 0 || aNegative == bNegative) {
        // Two limbs may add past 2^64 (the base is above 2^63): compare with the room left instead.
        std::uint64_t lo, hi = a1, top = 0;
        if (a0 >= kBase - b0) {
            lo = a0 - (kBase - b0);
            ++hi; // at most the base
        } else {
            lo = a0 + b0;
        }
        if (hi >= kBase - b1) {
            hi -= kBase - b1;
            top = 1;
        } else {
            hi += b1;
        }
        a.setWords(lo, hi, top);
        aNegative = bNegative;
        return;
    }
    if (a0 == b0 && a1 == b1) {
        a.clear();
        aNegative = false;
        return;
    }
    const bool aLarger = a1 != b1 ? a1 > b1 : a0 > b0;
    const std::uint64_t x0 = aLarger ? a0 : b0, x1 = aLarger ? a1 : b1;
    const std::uint64_t y0 = aLarger ? b0 : a0, y1 = aLarger ? b1 : a1;
    std::uint64_t hi = x1 - y1, lo;
    if (x0 >= y0) {
        lo = x0 - y0;
    } else {
        lo = x0 + (kBase - y0);
        --hi;
    }
    a.setWords(lo, hi, 0);
    if (!aLarger)
        aNegative = bNegative;
}

// a (sign aNegative) += b (sign bNegative), magnitudes at the same scale.
void addSigned(Limbs& a, bool& aNegative, const Limbs& b, bool bNegative)
{
    if (b.empty())
        return;
    if (a.empty()) {
        a = b;
        aNegative = bNegative;
        return;
    }
    if (aNegative == bNegative) {
        addMagnitude(a, b);
        return;
    }
    const int c = compareMagnitudes(a, b);
    if (c == 0) {
        a.clear();
        aNegative = false;
    } else if (c > 0) {
        subtractMagnitude(a, b);
    } else {
        subtractFromMagnitude(a, b);
        aNegative = bNegative;
    }
}

} // namespace

Decimal& Decimal::operator+=(const Decimal& other)
{
    if (_scale == other._scale && _limbs.size() <= 2 && other._limbs.size() <= 2) [[likely]] {
        addSmall(_limbs, _negative, other._limbs, other._negative);
    } else if (_scale == other._scale) {
        addSigned(_limbs, _negative, other._limbs, other._negative);
    } else if (_scale > other._scale) {
        Limbs t = other._limbs;
        shiftLeftDigits(t, static_cast<std::size_t>(_scale - other._scale));
        addSigned(_limbs, _negative, t, other._negative);
    } else {
        shiftLeftDigits(_limbs, static_cast<std::size_t>(other._scale - _scale));
        _scale = other._scale;
        addSigned(_limbs, _negative, other._limbs, other._negative);
    }
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& other)
{
    const bool otherNegative = !other._negative && !other._limbs.empty();
    if (_scale == other._scale && _limbs.size() <= 2 && other._limbs.size() <= 2) [[likely]] {
        addSmall(_limbs, _negative, other._limbs, otherNegative);
    } else if (_scale == other._scale) {
        addSigned(_limbs, _negative, other._limbs, otherNegative);
    } else if (_scale > other._scale) {
        Limbs t = other._limbs;
        shiftLeftDigits(t, static_cast<std::size_t>(_scale - other._scale));
        addSigned(_limbs, _negative, t, otherNegative);
    } else {
        shiftLeftDigits(_limbs, static_cast<std::size_t>(other._scale - _scale));
        _scale = other._scale;
        addSigned(_limbs, _negative, other._limbs, otherNegative);
    }
    return *this;
}

Decimal& Decimal::operator*=(const Decimal& other)
{
    *this = *this * other;
    return *this;
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    const int scale = checkedScale(static_cast<long long>(a._scale) + b._scale);
    if (a._limbs.size() == 1 && b._limbs.size() == 1) {
        Limbs r;
        std::uint64_t low;
        const std::uint64_t high = divBase(Uint128(a._limbs[0]) * b._limbs[0], low);
        r.push_back(low);
        if (high != 0)
            r.push_back(high);
        return Decimal(std::move(r), a._negative != b._negative, scale);
    }
    if (a._limbs.size() <= 2 && b._limbs.size() <= 2 && !a._limbs.empty() && !b._limbs.empty()) {
        // Up to 38 digits each (every everyday price and amount): four partial products, each
        // below 10^38 and so within the reach of divBase() once a carry below 10^19 is added.
        const std::uint64_t a0 = a._limbs[0], a1 = a._limbs.size() > 1 ? a._limbs[1] : 0;
        const std::uint64_t b0 = b._limbs[0], b1 = b._limbs.size() > 1 ? b._limbs[1] : 0;
        std::uint64_t r0, r1, r1b, r2;
        const std::uint64_t c0 = divBase(Uint128(a0) * b0, r0);
        const std::uint64_t c1 = divBase(Uint128(a0) * b1 + c0, r1);
        const std::uint64_t c2 = divBase(Uint128(a1) * b0 + r1, r1b);
        const std::uint64_t r3 = divBase(Uint128(a1) * b1 + c1 + c2, r2);
        Limbs r;
        r.resize(4);
        r[0] = r0;
        r[1] = r1b;
        r[2] = r2;
        r[3] = r3;
        trim(r);
        return Decimal(std::move(r), a._negative != b._negative, scale);
    }
    return Decimal(multiplyMagnitudes(a._limbs, b._limbs), a._negative != b._negative, scale);
}

Decimal Decimal::divide(const Decimal& divisor, int scale, Rounding rounding) const
{
    if (divisor.isZero())
        throw DecimalDivisionByZero();
    scale = std::max(scale, 0);
    // (u / 10^s) / (v / 10^t) at `scale` digits is u × 10^(scale + t − s) / v.
    const long long shift = static_cast<long long>(scale) + divisor._scale - _scale;
    const bool negative = _negative != divisor._negative;
    if (isZero())
        return Decimal(Limbs(), false, scale);
    if (shift >= 0) {
        Limbs num = _limbs;
        shiftLeftDigits(num, static_cast<std::size_t>(shift));
        return Decimal(divideRounded(num, divisor._limbs, negative, rounding), negative, scale);
    }
    Limbs den = divisor._limbs;
    shiftLeftDigits(den, static_cast<std::size_t>(-shift));
    return Decimal(divideRounded(_limbs, den, negative, rounding), negative, scale);
}

std::optional<Decimal> Decimal::tryDivide(const Decimal& divisor, int scale, Rounding rounding) const
{
    if (divisor.isZero())
        return std::nullopt;
    return divide(divisor, scale, rounding);
}

Decimal Decimal::setScale(int scale, Rounding rounding) const
{
    scale = std::max(scale, 0);
    if (scale == _scale)
        return *this;
    Limbs limbs = _limbs;
    if (scale > _scale)
        shiftLeftDigits(limbs, static_cast<std::size_t>(scale - _scale));
    else
        dropDigitsRounded(limbs, static_cast<std::size_t>(_scale - scale), _negative, rounding);
    return Decimal(std::move(limbs), _negative, scale);
}

Decimal Decimal::movePointLeft(int n) const
{
    if (n < 0)
        return movePointRight(n == INT_MIN ? INT_MAX : -n);
    return Decimal(_limbs, _negative, checkedScale(static_cast<long long>(_scale) + n));
}

Decimal Decimal::movePointRight(int n) const
{
    if (n < 0)
        return movePointLeft(n == INT_MIN ? INT_MAX : -n);
    if (n <= _scale)
        return Decimal(_limbs, _negative, _scale - n);
    Limbs limbs = _limbs;
    shiftLeftDigits(limbs, static_cast<std::size_t>(n - _scale));
    return Decimal(std::move(limbs), _negative, 0);
}

namespace {

// Two values of one sign, not zero, whose limbs do not line up in machine words. Out of line
// and the last call of compare(): its usual paths then save no registers and make no frame.
[[gnu::noinline]] int compareAcrossScales(const Limbs& a, int aScale, const Limbs& b, int bScale, bool negative)
{
    // The position of the leading digit decides unless it is the same.
    const long long lead = static_cast<long long>(digitCount(a)) - aScale;
    const long long otherLead = static_cast<long long>(digitCount(b)) - bScale;
    int c;
    if (lead != otherLead) {
        c = lead < otherLead ? -1 : 1;
    } else if (aScale < bScale) {
        Limbs t = a;
        shiftLeftDigits(t, static_cast<std::size_t>(bScale - aScale));
        c = compareMagnitudes(t, b);
    } else {
        Limbs t = b;
        shiftLeftDigits(t, static_cast<std::size_t>(aScale - bScale));
        c = compareMagnitudes(a, t);
    }
    return negative ? -c : c;
}

} // namespace

int Decimal::compare(const Decimal& other) const
{
    const int sa = sign();
    const int sb = other.sign();
    if (sa != sb)
        return sa < sb ? -1 : 1;
    if (sa == 0)
        return 0;
    int c;
    if (_scale == other._scale) {
        // A ticker frame compares thousands of figures against their last values at one scale.
        c = compareMagnitudes(_limbs, other._limbs);
    } else if (_limbs.size() == 1 && other._limbs.size() == 1 && std::abs(_scale - other._scale) < int(kLimbDigits)) {
        // Sorting rows by price meets this case most: one limb shifted fits 128 bits.
        Uint128 a = _limbs[0];
        Uint128 b = other._limbs[0];
        if (_scale < other._scale)
            a *= kPow10u64[static_cast<unsigned>(other._scale - _scale)];
        else
            b *= kPow10u64[static_cast<unsigned>(_scale - other._scale)];
        c = a < b ? -1 : a > b ? 1 : 0;
    } else {
        return compareAcrossScales(_limbs, _scale, other._limbs, other._scale, sa < 0);
    }
    return sa < 0 ? -c : c;
}

double Decimal::toDouble() const
{
    // An unscaled value below 2^53 and a power of ten up to 10^22 are both exact doubles, so one
    // division rounds correctly: the common price or amount needs no text.
    static constexpr double kPow10Double[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    if (_limbs.size() <= 1 && _scale <= 22) {
        const std::uint64_t m = _limbs.empty() ? 0 : _limbs[0];
        if (m < (std::uint64_t(1) << 53)) {
            const double v = static_cast<double>(m) / kPow10Double[_scale];
            return _negative ? -v : v;
        }
    }
    // from_chars rounds correctly and ignores the C locale (a Qt app may run under one with ",").
    const std::string text = toStdString();
    double value = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value);
    if (res.ec == std::errc::result_out_of_range) {
        // Out of range either way: beyond the largest double, or below the smallest one.
        const bool huge = precision() > _scale;
        const double magnitude = huge ? HUGE_VAL : 0.0;
        return isNegative() ? -magnitude : magnitude;
    }
    return value;
}

std::optional<std::int64_t> Decimal::toInt64() const
{
    Limbs whole = _limbs;
    shiftRightDigits(whole, static_cast<std::size_t>(_scale)); // truncates toward zero
    if (!isWide(whole))
        return std::nullopt;
    const Uint128 m = toWide(whole);
    const Uint128 limit = Uint128(std::numeric_limits<std::int64_t>::max()) + (_negative ? 1 : 0);
    if (m > limit)
        return std::nullopt;
    if (!_negative)
        return static_cast<std::int64_t>(m);
    return m == limit ? std::numeric_limits<std::int64_t>::min() : -static_cast<std::int64_t>(m);
}

std::optional<Decimal::WideInt> Decimal::scaledFloor(int scale, bool* exact) const
{
    constexpr Uint128 kMax = ~Uint128(0) >> 1; // the largest signed 128-bit value
    if (exact)
        *exact = true;
    if (_limbs.empty())
        return WideInt(0);
    const long long shift = static_cast<long long>(scale) - _scale;
    Uint128 m = 0;
    bool dropped = false;
    if (shift >= 0 && shift <= 19 && isWide(_limbs)) {
        // The usual key: a price of a few digits scaled up by one word.
        m = toWide(_limbs);
        const std::uint64_t p = kPow10u64[static_cast<std::size_t>(shift)];
        // Under 2^63 the product stays under 2^127: no 128-bit division to check it.
        if ((m >> 63) != 0 && m > kMax / p)
            return std::nullopt;
        m *= p;
    } else {
        if (shift > 38)
            return std::nullopt; // |value| × 10^39 is beyond 2^127
        Limbs t = _limbs;
        if (shift > 0) {
            shiftLeftDigits(t, static_cast<std::size_t>(shift));
        } else if (shift < 0) {
            dropped = anyDigitBelow(t, static_cast<std::size_t>(-shift));
            shiftRightDigits(t, static_cast<std::size_t>(-shift));
        }
        if (!isWide(t))
            return std::nullopt;
        m = toWide(t);
        // Toward minus infinity: a negative value with dropped digits moves one unit down.
        if (dropped && _negative)
            ++m;
    }
    if (m > kMax + (_negative ? 1 : 0))
        return std::nullopt;
    if (exact)
        *exact = !dropped;
    if (!_negative)
        return static_cast<WideInt>(m);
    return m == kMax + 1 ? static_cast<WideInt>(-static_cast<WideInt>(kMax) - 1) : -static_cast<WideInt>(m);
}

std::size_t Decimal::hash(std::size_t seed) const
{
    const Decimal s = stripTrailingZeros();
    const std::size_t h = qHashBits(s._limbs.data(), s._limbs.size() * sizeof(std::uint64_t), seed);
    return qHashMulti(h, s._scale, s.sign());
}
