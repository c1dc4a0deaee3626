#pragma once
// The digit arithmetic under Decimal: magnitudes as little-endian limbs of 19 decimal digits, and
// the rounding rules shared by its arithmetic and its text forms. Only decimal*.cpp include it.
#include "platform/decimal/decimal.h"

#include <QChar>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <cstdlib>
#include <limits>

namespace decimal_limbs {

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

inline void trim(Limbs& a) noexcept
{
    while (!a.empty() && a.back() == 0)
        a.pop_back();
}

// Digits of a limb (1 for zero): log10 estimated from the bit length, then corrected.
inline int decimalDigits(std::uint64_t x) noexcept
{
    const int t = ((64 - std::countl_zero(x | 1)) * 1233) >> 12;
    return std::max(1, t + 1 - (x < kPow10u64[t] ? 1 : 0));
}

// Digits of a magnitude (1 for zero).
inline std::size_t digitCount(const Limbs& a) noexcept
{
    if (a.empty())
        return 1;
    return (a.size() - 1) * kLimbDigits + static_cast<std::size_t>(decimalDigits(a.back()));
}

inline int compareMagnitudes(const Limbs& a, const Limbs& b) noexcept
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
inline void addMagnitude(Limbs& a, const Limbs& b)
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
inline void subtractMagnitude(Limbs& a, const Limbs& b) noexcept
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
inline void subtractFromMagnitude(Limbs& a, const Limbs& b)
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

inline void incrementMagnitude(Limbs& a)
{
    for (auto& limb : a) {
        if (++limb < kBase)
            return;
        limb = 0;
    }
    a.push_back(1);
}

// a × m for m < 10^19.
inline void multiplySmall(Limbs& a, std::uint64_t m)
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
inline void shiftLeftDigits(Limbs& a, std::size_t n)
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
inline unsigned digitAt(const Limbs& a, std::size_t k) noexcept
{
    const std::size_t limb = k / kLimbDigits;
    if (limb >= a.size())
        return 0;
    return static_cast<unsigned>((a[limb] / kPow10u64[k % kLimbDigits]) % 10);
}

// Whether any of the digits below position k is non-zero.
inline bool anyDigitBelow(const Limbs& a, std::size_t k) noexcept
{
    const std::size_t limb = k / kLimbDigits;
    for (std::size_t i = 0; i < std::min(limb, a.size()); ++i) {
        if (a[i] != 0)
            return true;
    }
    return limb < a.size() && a[limb] % kPow10u64[k % kLimbDigits] != 0;
}

// a / 10^n, truncated: whole limbs are dropped, the rest is one small division.
inline void shiftRightDigits(Limbs& a, std::size_t n)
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
inline std::size_t trailingZeroDigits(const Limbs& a) noexcept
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

inline Limbs multiplyMagnitudes(const Limbs& a, const Limbs& b)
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
inline std::uint64_t divideBySmall(const Limbs& a, std::uint64_t d, Limbs& q)
{
    q.resize(a.size());
    std::uint64_t rem = 0;
    for (std::size_t i = a.size(); i-- > 0;)
        q[i] = divWide(Uint128(rem) * kBase + a[i], d, rem);
    trim(q);
    return rem;
}

// Long division (the classic schoolbook algorithm, here in base 10^19): q = u / v, r = u % v.
inline void divideMagnitudes(const Limbs& u, const Limbs& v, Limbs& q, Limbs& r)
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

inline bool isWide(const Limbs& a) noexcept { return a.size() <= 2; }
inline Uint128 toWide(const Limbs& a) noexcept
{
    Uint128 m = a.empty() ? 0 : a[0];
    if (a.size() == 2)
        m += Uint128(a[1]) * kBase;
    return m;
}
inline void assignWide(Limbs& a, Uint128 m)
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

inline int checkedScale(long long scale)
{
    if (scale > INT_MAX)
        throw std::overflow_error("Decimal scale out of range");
    return static_cast<int>(std::max(scale, 0LL));
}

// Whether a quotient truncated toward zero moves one unit away from zero.
// halfCmp compares the dropped remainder with half a unit (-1 below, 0 tie, 1 above).
inline bool roundsAway(Decimal::Rounding mode, bool negative, int halfCmp, bool quotientOdd)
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
inline Limbs divideRounded(const Limbs& num, const Limbs& den, bool negative, Decimal::Rounding mode)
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
inline void dropDigitsRounded(Limbs& a, std::size_t drop, bool negative, Decimal::Rounding mode)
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

} // namespace decimal_limbs
