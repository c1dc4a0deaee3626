#include "platform/decimal/decimal.h"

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

namespace {

using Int = Decimal::Int;
using Limbs = DecimalLimbs;
__extension__ typedef unsigned __int128 Uint128;

constexpr unsigned kLimbDigits = 19;
constexpr std::uint64_t kBase = 10'000'000'000'000'000'000ULL;

constexpr std::array<std::uint64_t, 20> kPow10u64 = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// n / d and n % d for n < d × 2^64, i.e. whenever the quotient fits in one word.
inline std::uint64_t divWide(Uint128 n, std::uint64_t d, std::uint64_t& rem) noexcept
{
#if defined(__x86_64__)
    std::uint64_t q;
    std::uint64_t r;
    asm("divq %4" : "=a"(q), "=d"(r) : "a"(static_cast<std::uint64_t>(n)), "d"(static_cast<std::uint64_t>(n >> 64)), "r"(d));
    rem = r;
    return q;
#else
    rem = static_cast<std::uint64_t>(n % d);
    return static_cast<std::uint64_t>(n / d);
#endif
}

// n / 10^19 and n % 10^19 for n < 10^19 × 2^64, without a divide instruction: 10^19 has its top bit
// set, so the division by an invariant normalised word (a multiplication by its precomputed
// reciprocal and at most two corrections) applies as it is. Exact, like divWide().
constexpr std::uint64_t kBaseReciprocal = static_cast<std::uint64_t>(~Uint128(0) / kBase - (Uint128(1) << 64));
static_assert(kBase >> 63 == 1, "the base must be a normalised word");

inline std::uint64_t divBase(Uint128 n, std::uint64_t& rem) noexcept
{
    const std::uint64_t u1 = static_cast<std::uint64_t>(n >> 64);
    const std::uint64_t u0 = static_cast<std::uint64_t>(n);
    const Uint128 q = Uint128(kBaseReciprocal) * u1 + n;
    std::uint64_t q1 = static_cast<std::uint64_t>(q >> 64) + 1;
    const std::uint64_t q0 = static_cast<std::uint64_t>(q);
    std::uint64_t r = u0 - q1 * kBase;
    if (r > q0) {
        --q1;
        r += kBase;
    }
    if (r >= kBase) [[unlikely]] {
        ++q1;
        r -= kBase;
    }
    rem = r;
    return q1;
}

void trim(Limbs& a) noexcept
{
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

// Digits of a limb (1 for zero): log10 estimated from the bit length, then corrected.
int decimalDigits(std::uint64_t x) noexcept
{
    const int t = ((64 - std::countl_zero(x | 1)) * 1233) >> 12;
    return std::max(1, t + 1 - (x < kPow10u64[t] ? 1 : 0));
}

// Digits of a magnitude (1 for zero).
std::size_t digitCount(const Limbs& a) noexcept
{
    if (a.empty())
        return 1;
    return (a.size() - 1) * kLimbDigits + static_cast<std::size_t>(decimalDigits(a.back()));
}

int compareMagnitudes(const Limbs& a, const Limbs& b) noexcept
{
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i])
            return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// a += b
void addMagnitude(Limbs& a, const Limbs& b)
{
    if (a.size() < b.size())
        a.resize(b.size(), 0);
    std::uint64_t carry = 0;
    std::size_t i = 0;
    for (; i < b.size(); ++i) {
        const std::uint64_t s = a[i] + carry; // at most kBase: no overflow
        if (s >= kBase - b[i]) {
            a[i] = s - (kBase - b[i]);
            carry = 1;
        } else {
            a[i] = s + b[i];
            carry = 0;
        }
    }
    for (; carry != 0 && i < a.size(); ++i) {
        if (++a[i] == kBase)
            a[i] = 0;
        else
            carry = 0;
    }
    if (carry != 0)
        a.push_back(carry);
}

// a -= b, where a >= b
void subtractMagnitude(Limbs& a, const Limbs& b) noexcept
{
    std::uint64_t borrow = 0;
    std::size_t i = 0;
    for (; i < b.size(); ++i) {
        const std::uint64_t sub = b[i] + borrow; // at most kBase
        if (a[i] >= sub) {
            a[i] -= sub;
            borrow = 0;
        } else {
            a[i] = a[i] + (kBase - sub);
            borrow = 1;
        }
    }
    for (; borrow != 0 && i < a.size(); ++i) {
        if (a[i] == 0) {
            a[i] = kBase - 1;
        } else {
            --a[i];
            borrow = 0;
        }
    }
    trim(a);
}

// a = b - a, where b > a
void subtractFromMagnitude(Limbs& a, const Limbs& b)
{
    a.resize(b.size(), 0);
    std::uint64_t borrow = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const std::uint64_t sub = a[i] + borrow;
        if (b[i] >= sub) {
            a[i] = b[i] - sub;
            borrow = 0;
        } else {
            a[i] = b[i] + (kBase - sub);
            borrow = 1;
        }
    }
    trim(a);
}

void incrementMagnitude(Limbs& a)
{
    for (auto& limb : a) {
        if (++limb < kBase)
            return;
        limb = 0;
    }
    a.push_back(1);
}

// a × m for m < 10^19.
void multiplySmall(Limbs& a, std::uint64_t m)
{
    std::uint64_t carry = 0;
    for (auto& limb : a) {
        std::uint64_t low;
        carry = divBase(Uint128(limb) * m + carry, low);
        limb = low;
    }
    if (carry != 0)
        a.push_back(carry);
}

// a × 10^n: whole limbs are inserted below, the rest is one small multiplication.
void shiftLeftDigits(Limbs& a, std::size_t n)
{
    if (a.empty() || n == 0)
        return;
    const std::size_t limbs = n / kLimbDigits;
    const unsigned rest = static_cast<unsigned>(n % kLimbDigits);
    if (rest != 0)
        multiplySmall(a, kPow10u64[rest]);
    if (limbs != 0)
        a.prependZeros(limbs);
}

// The digit at position k (0 = units of the unscaled value).
unsigned digitAt(const Limbs& a, std::size_t k) noexcept
{
    const std::size_t limb = k / kLimbDigits;
    if (limb >= a.size())
        return 0;
    return static_cast<unsigned>((a[limb] / kPow10u64[k % kLimbDigits]) % 10);
}

// Whether any of the digits below position k is non-zero.
bool anyDigitBelow(const Limbs& a, std::size_t k) noexcept
{
    const std::size_t limb = k / kLimbDigits;
    for (std::size_t i = 0; i < std::min(limb, a.size()); ++i) {
        if (a[i] != 0)
            return true;
    }
    return limb < a.size() && a[limb] % kPow10u64[k % kLimbDigits] != 0;
}

// a / 10^n, truncated: whole limbs are dropped, the rest is one small division.
void shiftRightDigits(Limbs& a, std::size_t n)
{
    const std::size_t limbs = n / kLimbDigits;
    if (limbs >= a.size()) {
        a.clear();
        return;
    }
    if (limbs != 0)
        a.dropFront(limbs);
    const unsigned rest = static_cast<unsigned>(n % kLimbDigits);
    if (rest != 0) {
        const std::uint64_t d = kPow10u64[rest];
        std::uint64_t rem = 0;
        for (std::size_t i = a.size(); i-- > 0;)
            a[i] = divWide(Uint128(rem) * kBase + a[i], d, rem);
        trim(a);
    }
}

// Trailing zero digits of a non-zero magnitude.
std::size_t trailingZeroDigits(const Limbs& a) noexcept
{
    std::size_t i = 0;
    while (a[i] == 0)
        ++i;
    std::size_t zeros = i * kLimbDigits;
    std::uint64_t x = a[i];
    while (x % 10 == 0) {
        x /= 10;
        ++zeros;
    }
    return zeros;
}

Limbs multiplyMagnitudes(const Limbs& a, const Limbs& b)
{
    Limbs r;
    if (a.empty() || b.empty())
        return r;
    r.resize(a.size() + b.size(), 0);
    for (std::size_t i = 0; i < a.size(); ++i) {
        std::uint64_t carry = 0;
        const std::uint64_t ai = a[i];
        if (ai == 0)
            continue;
        for (std::size_t j = 0; j < b.size(); ++j) {
            // (B-1)² + 2(B-1) < B², so the quotient below fits in a word.
            std::uint64_t low;
            carry = divBase(Uint128(ai) * b[j] + r[i + j] + carry, low);
            r[i + j] = low;
        }
        r[i + b.size()] = carry;
    }
    trim(r);
    return r;
}

// q = a / d, returning the remainder; 0 < d < 10^19.
std::uint64_t divideBySmall(const Limbs& a, std::uint64_t d, Limbs& q)
{
    q.resize(a.size());
    std::uint64_t rem = 0;
    for (std::size_t i = a.size(); i-- > 0;)
        q[i] = divWide(Uint128(rem) * kBase + a[i], d, rem);
    trim(q);
    return rem;
}

// Long division (the classic schoolbook algorithm, here in base 10^19): q = u / v, r = u % v.
void divideMagnitudes(const Limbs& u, const Limbs& v, Limbs& q, Limbs& r)
{
    if (compareMagnitudes(u, v) < 0) {
        q.clear();
        r = u;
        return;
    }
    if (v.size() == 1) {
        const std::uint64_t rem = divideBySmall(u, v[0], q);
        r.clear();
        if (rem != 0)
            r.push_back(rem);
        return;
    }
    // Scale both so the divisor's top limb is at least half the base: then the estimate from the
    // top two limbs is at most two too high.
    const std::uint64_t f = kBase / (v.back() + 1);
    Limbs un = u;
    Limbs vn = v;
    if (f > 1) {
        multiplySmall(un, f);
        multiplySmall(vn, f);
    }
    const std::size_t n = vn.size();
    un.resize(u.size() + 1, 0);
    const std::size_t m = u.size() - n;
    q.assign(m + 1, 0);
    const std::uint64_t vTop = vn[n - 1];
    const std::uint64_t vNext = vn[n - 2];
    for (std::size_t j = m + 1; j-- > 0;) {
        const Uint128 top = Uint128(un[j + n]) * kBase + un[j + n - 1];
        Uint128 qhat = top / vTop;
        Uint128 rhat = top % vTop;
        while (qhat >= kBase || qhat * vNext > rhat * kBase + un[j + n - 2]) {
            --qhat;
            rhat += vTop;
            if (rhat >= kBase)
                break;
        }
        // un[j .. j+n] -= qhat × vn
        std::uint64_t carry = 0;
        std::uint64_t borrow = 0;
        for (std::size_t i = 0; i < n; ++i) {
            std::uint64_t low;
            carry = divBase(qhat * vn[i] + carry, low);
            const std::uint64_t sub = low + borrow; // at most kBase
            if (un[i + j] >= sub) {
                un[i + j] -= sub;
                borrow = 0;
            } else {
                un[i + j] = un[i + j] + (kBase - sub);
                borrow = 1;
            }
        }
        const std::uint64_t sub = carry + borrow;
        std::uint64_t digit = static_cast<std::uint64_t>(qhat);
        if (un[j + n] >= sub) {
            un[j + n] -= sub;
        } else {
            // One too many: add the divisor back; the carry out cancels the borrow.
            un[j + n] = un[j + n] + (kBase - sub);
            --digit;
            std::uint64_t c = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const std::uint64_t s = un[i + j] + c;
                if (s >= kBase - vn[i]) {
                    un[i + j] = s - (kBase - vn[i]);
                    c = 1;
                } else {
                    un[i + j] = s + vn[i];
                    c = 0;
                }
            }
            un[j + n] = (un[j + n] + c) % kBase;
        }
        q[j] = digit;
    }
    trim(q);
    un.resize(n);
    trim(un);
    if (f > 1)
        divideBySmall(un, f, r);
    else
        r = std::move(un);
}

bool isWide(const Limbs& a) noexcept { return a.size() <= 2; }
Uint128 toWide(const Limbs& a) noexcept
{
    Uint128 m = a.empty() ? 0 : a[0];
    if (a.size() == 2)
        m += Uint128(a[1]) * kBase;
    return m;
}
void assignWide(Limbs& a, Uint128 m)
{
    a.clear();
    if (m < kBase) {
        if (m != 0)
            a.push_back(static_cast<std::uint64_t>(m));
        return;
    }
    const std::uint64_t u1 = static_cast<std::uint64_t>(m >> 64);
    std::uint64_t rem;
    Uint128 q;
    if (u1 >= kBase) {
        // m >= 10^19 × 2^64: the quotient takes 65 bits; u1 < 2^64 < 2 × 10^19 holds one base.
        const std::uint64_t low = divBase((Uint128(u1 - kBase) << 64) | static_cast<std::uint64_t>(m), rem);
        q = (Uint128(1) << 64) | low;
    } else {
        q = divBase(m, rem);
    }
    a.push_back(rem);
    if (q < kBase) {
        a.push_back(static_cast<std::uint64_t>(q));
        return;
    }
    std::uint64_t mid;
    const std::uint64_t top = divBase(q, mid); // q < 2^128 / 10^19 < 10^19 × 2^64
    a.push_back(mid);
    a.push_back(top);
}

int checkedScale(long long scale)
{
    if (scale > INT_MAX)
        throw std::overflow_error("Decimal scale out of range");
    return static_cast<int>(std::max(scale, 0LL));
}

// Whether a quotient truncated toward zero moves one unit away from zero.
// halfCmp compares the dropped remainder with half a unit (-1 below, 0 tie, 1 above).
bool roundsAway(Decimal::Rounding mode, bool negative, int halfCmp, bool quotientOdd)
{
    switch (mode) {
    case Decimal::Rounding::Down: return false;
    case Decimal::Rounding::Up: return true;
    case Decimal::Rounding::Floor: return negative;
    case Decimal::Rounding::Ceiling: return !negative;
    case Decimal::Rounding::HalfUp: return halfCmp >= 0;
    case Decimal::Rounding::HalfDown: return halfCmp > 0;
    case Decimal::Rounding::HalfEven: return halfCmp > 0 || (halfCmp == 0 && quotientOdd);
    }
    return false;
}

// |num| / |den| rounded as asked; negative is the sign of the exact quotient.
Limbs divideRounded(const Limbs& num, const Limbs& den, bool negative, Decimal::Rounding mode)
{
    Limbs q;
    if (isWide(num) && isWide(den)) {
        // Machine-word division for values that fit: most amounts have at most 38 digits.
        const Uint128 n = toWide(num);
        const Uint128 d = toWide(den);
        Uint128 qw = n / d;
        const Uint128 r = n % d;
        if (r != 0) {
            const Uint128 rest = d - r;
            const int halfCmp = r < rest ? -1 : r > rest ? 1 : 0;
            if (roundsAway(mode, negative, halfCmp, qw & 1))
                ++qw; // r != 0 means d >= 2, so qw <= n / 2 has room
        }
        assignWide(q, qw);
        return q;
    }
    Limbs r;
    divideMagnitudes(num, den, q, r);
    if (!r.empty()) {
        Limbs twice = r;
        addMagnitude(twice, r);
        const int halfCmp = compareMagnitudes(twice, den);
        const bool odd = !q.empty() && (q[0] & 1u); // the base is even
        if (roundsAway(mode, negative, halfCmp, odd))
            incrementMagnitude(q);
    }
    return q;
}

// Cuts `drop` digits off a magnitude, rounding as asked; negative is the value's sign.
void dropDigitsRounded(Limbs& a, std::size_t drop, bool negative, Decimal::Rounding mode)
{
    if (drop == 0 || a.empty())
        return;
    const unsigned first = digitAt(a, drop - 1);
    const bool rest = anyDigitBelow(a, drop - 1);
    shiftRightDigits(a, drop);
    if (first == 0 && !rest)
        return;
    const int halfCmp = first < 5 ? -1 : first > 5 ? 1 : rest ? 1 : 0;
    const bool odd = !a.empty() && (a[0] & 1u);
    if (roundsAway(mode, negative, halfCmp, odd))
        incrementMagnitude(a);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isSpace(char16_t c) { return QChar(c).isSpace(); }

struct Parsed
{
    Limbs limbs;
    bool negative = false;
    int scale = 0;
};

// The everyday number of a socket frame ("65000.25", "-0.0121"): a sign, at most 19 digits with
// one point and nothing else, read in one pass into one limb. Anything else: false.
template <typename Ch>
bool parseShort(const Ch* p, const Ch* end, Parsed& out)
{
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::uint64_t value = 0;
    int digits = 0;
    int fraction = -1; // digits after the point; -1 before one
    for (; p < end; ++p) {
        const Ch c = *p;
        if (c >= '0' && c <= '9') {
            if (++digits > static_cast<int>(kLimbDigits))
                return false;
            value = value * 10 + static_cast<unsigned>(c - '0');
            if (fraction >= 0)
                ++fraction;
        } else if (c == '.' && fraction < 0) {
            fraction = 0;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    if (value != 0)
        out.limbs.push_back(value);
    out.negative = negative && value != 0;
    out.scale = fraction < 0 ? 0 : fraction;
    return true;
}

template <typename Ch>
std::optional<Parsed> parseChars(const Ch* p, const Ch* end)
{
    if (Parsed quick; parseShort(p, end, quick))
        return quick;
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
            if (exponent > Decimal::kMaxExponent)
                return std::nullopt;
        }
        if (exponentNegative)
            exponent = -exponent;
    }

    if (fractionDigits > static_cast<std::size_t>(INT_MAX) + Decimal::kMaxExponent)
        return std::nullopt;
    long long scale = static_cast<long long>(fractionDigits) - exponent;
    if (scale > INT_MAX)
        return std::nullopt;

    // The significant digits, 19 to a limb, filled from the most significant limb down.
    const std::size_t significant = digits - leadingZeros;
    if (significant > 0) {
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
    const auto head = std::to_chars(out, out + decimalDigits(a.back()), a.back());
    char* p = head.ptr;
    for (std::size_t i = a.size() - 1; i-- > 0;) {
        std::uint64_t limb = a[i];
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
    PlainText(const Limbs& limbs, bool negative, int scale, bool strip)
        : _negative(negative), _scale(static_cast<std::size_t>(scale))
    {
        const std::size_t n = digitCount(limbs);
        char* out = _buf;
        if (n > sizeof _buf) {
            _big.resize(n);
            out = _big.data();
        }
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
                while (zeros < _scale && zeros < _mag.size() && _mag[_mag.size() - 1 - zeros] == '0')
                    ++zeros;
                _fraction = _scale - zeros;
            }
        }
    }
    PlainText(const PlainText&) = delete;
    PlainText& operator=(const PlainText&) = delete;

    std::size_t size() const
    {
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

std::optional<Decimal> Decimal::parse(std::string_view text)
{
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
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    text.write(reinterpret_cast<char16_t*>(out.data()));
    return out;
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
        // The position of the leading digit decides unless it is the same.
        const long long lead = static_cast<long long>(digitCount(_limbs)) - _scale;
        const long long otherLead = static_cast<long long>(digitCount(other._limbs)) - other._scale;
        if (lead != otherLead) {
            c = lead < otherLead ? -1 : 1;
        } else if (_scale < other._scale) {
            Limbs t = _limbs;
            shiftLeftDigits(t, static_cast<std::size_t>(other._scale - _scale));
            c = compareMagnitudes(t, other._limbs);
        } else {
            Limbs t = other._limbs;
            shiftLeftDigits(t, static_cast<std::size_t>(_scale - other._scale));
            c = compareMagnitudes(_limbs, t);
        }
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

QDebug operator<<(QDebug debug, const Decimal& value)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Decimal(" << value.toString() << ')';
    return debug;
}

std::ostream& operator<<(std::ostream& out, const Decimal& value)
{
    return out << value.toStdString();
}
