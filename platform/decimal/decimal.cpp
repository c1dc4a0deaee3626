#include "platform/decimal/decimal.h"

#include <QByteArray>
#include <QChar>
#include <QHashFunctions>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <climits>
#include <cmath>
#include <limits>
#include <ostream>

namespace {

using Int = Decimal::Int;
using Limb = boost::multiprecision::limb_type;
static_assert(sizeof(Limb) == sizeof(std::uint64_t), "the single-limb fast paths assume 64-bit limbs");

constexpr std::array<std::uint64_t, 20> kPow10u64 = [] {
    std::array<std::uint64_t, 20> p{};
    p[0] = 1;
    for (std::size_t i = 1; i < p.size(); ++i)
        p[i] = p[i - 1] * 10;
    return p;
}();

// Powers of ten up to this size are built once; beyond it they are computed on demand.
constexpr unsigned kCachedPowers = 128;

const Int& cachedPow10(unsigned n)
{
    static const std::array<Int, kCachedPowers> table = [] {
        std::array<Int, kCachedPowers> t;
        t[0] = 1;
        for (unsigned i = 1; i < kCachedPowers; ++i)
            t[i] = t[i - 1] * 10u;
        return t;
    }();
    return table[n];
}

Int pow10(unsigned n)
{
    return n < kCachedPowers ? cachedPow10(n) : Int(boost::multiprecision::pow(Int(10), n));
}

void mulPow10(Int& x, unsigned n)
{
    if (n == 0 || x.is_zero())
        return;
    if (n < kPow10u64.size())
        x *= kPow10u64[n];
    else if (n < kCachedPowers)
        x *= cachedPow10(n);
    else
        x *= pow10(n);
}

__extension__ typedef unsigned __int128 Uint128;

bool fitsOneLimb(const Int& x) noexcept { return x.backend().size() == 1; }
bool fitsTwoLimbs(const Int& x) noexcept { return x.backend().size() <= 2; }
// Magnitude of a value that fits in one limb.
std::uint64_t smallMagnitude(const Int& x) noexcept { return x.backend().limbs()[0]; }
// Magnitude of a value that fits in two limbs.
Uint128 magnitude128(const Int& x) noexcept
{
    const auto& b = x.backend();
    Uint128 m = b.limbs()[0];
    if (b.size() == 2)
        m |= Uint128(b.limbs()[1]) << 64;
    return m;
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

// Machine-word division for values that fit: most amounts have at most 38 digits.
template <typename U>
Int divideRoundedSmall(U n, U d, bool negative, Decimal::Rounding mode)
{
    U q = n / d;
    const U r = n % d;
    if (r != 0) {
        const U rest = d - r;
        const int halfCmp = r < rest ? -1 : r > rest ? 1 : 0;
        if (roundsAway(mode, negative, halfCmp, q & 1))
            ++q; // r != 0 means d >= 2, so q <= n / 2 has room
    }
    Int result(q);
    if (negative)
        result.backend().negate();
    return result;
}

// q = num / den rounded as asked; den must be positive.
Int divideRounded(const Int& num, const Int& den, Decimal::Rounding mode)
{
    if (fitsOneLimb(num) && fitsOneLimb(den))
        return divideRoundedSmall(smallMagnitude(num), smallMagnitude(den), num.sign() < 0, mode);
    if (fitsTwoLimbs(num) && fitsTwoLimbs(den))
        return divideRoundedSmall(magnitude128(num), magnitude128(den), num.sign() < 0, mode);
    Int q, r;
    boost::multiprecision::divide_qr(num, den, q, r);
    if (!r.is_zero()) {
        const bool negative = r.sign() < 0;
        Int twice = boost::multiprecision::abs(r);
        twice <<= 1;
        const int c = twice.compare(den);
        const int halfCmp = c < 0 ? -1 : c > 0 ? 1 : 0;
        const bool odd = !q.is_zero() && (q.backend().limbs()[0] & 1u);
        if (roundsAway(mode, negative, halfCmp, odd)) {
            if (negative)
                q -= 1u;
            else
                q += 1u;
        }
    }
    return q;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isSpace(char16_t c) { return QChar(c).isSpace(); }

template <typename Ch>
std::optional<Decimal> parseChars(const Ch* p, const Ch* end)
{
    while (p < end && isSpace(*p))
        ++p;
    while (end > p && isSpace(end[-1]))
        --end;

    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }

    // Digits are gathered 19 at a time in a machine word; the big integer sees one step per chunk.
    Int unscaled;
    std::uint64_t chunk = 0;
    std::size_t chunkDigits = 0;
    const auto flush = [&] {
        if (chunkDigits == 0)
            return;
        if (unscaled.is_zero()) {
            unscaled = chunk;
        } else {
            unscaled *= kPow10u64[chunkDigits];
            unscaled += chunk;
        }
        chunk = 0;
        chunkDigits = 0;
    };

    long long digits = 0;
    long long fractionDigits = 0;
    bool seenPoint = false;
    for (; p < end; ++p) {
        const Ch c = *p;
        if (c >= '0' && c <= '9') {
            chunk = chunk * 10 + static_cast<unsigned>(c - '0');
            if (++chunkDigits == 19)
                flush();
            ++digits;
            if (seenPoint)
                ++fractionDigits;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return std::nullopt;
    flush();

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

    long long scale = fractionDigits - exponent;
    if (scale > INT_MAX)
        return std::nullopt;
    if (scale < 0) {
        mulPow10(unscaled, static_cast<unsigned>(-scale));
        scale = 0;
    }
    if (negative)
        unscaled.backend().negate(); // a no-op on zero, so "-0" is plain zero
    return Decimal::fromUnscaled(std::move(unscaled), static_cast<int>(scale));
}

// Sign, whole digits, point and fraction digits of a value, never with an exponent.
class PlainText
{
public:
    PlainText(const Int& unscaled, int scale, bool strip)
        : _negative(unscaled.sign() < 0), _scale(static_cast<std::size_t>(scale))
    {
        if (fitsTwoLimbs(unscaled)) {
            _mag = digits128(magnitude128(unscaled));
        } else {
            _big = unscaled.str();
            _mag = _big;
            if (_mag.front() == '-')
                _mag.remove_prefix(1);
        }
        _fraction = _scale;
        if (strip) {
            if (unscaled.is_zero()) {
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
    // Up to 39 digits, written from the right in 19-digit pieces.
    std::string_view digits128(Uint128 m)
    {
        char* end = _buf + sizeof _buf;
        char* p = end;
        while (m > std::numeric_limits<std::uint64_t>::max()) {
            std::uint64_t piece = static_cast<std::uint64_t>(m % kPow10u64[19]);
            m /= kPow10u64[19];
            for (int i = 0; i < 19; ++i) {
                *--p = static_cast<char>('0' + piece % 10);
                piece /= 10;
            }
        }
        char head[20];
        const auto res = std::to_chars(head, head + sizeof head, static_cast<std::uint64_t>(m));
        const std::size_t n = static_cast<std::size_t>(res.ptr - head);
        p -= n;
        std::copy(head, res.ptr, p);
        return {p, static_cast<std::size_t>(end - p)};
    }

    char _buf[40];
    std::string _big;
    std::string_view _mag;
    bool _negative;
    std::size_t _scale;
    std::size_t _fraction;
};

// Trailing decimal zeros of x, at most limit; x is left divided by 10 per zero removed.
int removeTrailingZeros(Int& x, int limit)
{
    if (limit <= 0 || x.is_zero())
        return 0;
    int removed = 0;
    if (fitsOneLimb(x)) {
        std::uint64_t m = smallMagnitude(x);
        while (removed < limit && m % 10 == 0) {
            m /= 10;
            ++removed;
        }
        if (removed > 0) {
            const bool negative = x.sign() < 0;
            x = m;
            if (negative)
                x.backend().negate();
        }
        return removed;
    }
    // 10^k divides x only when 2^k does: the trailing zero bits bound the count at linear cost,
    // so most values never see a division.
    const auto& b = x.backend();
    long long zeroBits = 0;
    for (std::size_t i = 0; i < b.size(); ++i) {
        const Limb limb = b.limbs()[i];
        if (limb != 0) {
            zeroBits += std::countr_zero(limb);
            break;
        }
        zeroBits += 64;
    }
    limit = static_cast<int>(std::min<long long>(limit, zeroBits));
    // Then 19 zeros per division by one limb (linear each), and single digits for the rest: one
    // division per digit would cost time quadratic in the count of zeros.
    Int q, r;
    while (limit - removed >= 19) {
        boost::multiprecision::divide_qr(x, cachedPow10(19), q, r);
        if (!r.is_zero())
            break;
        x.swap(q);
        removed += 19;
    }
    while (removed < limit) {
        boost::multiprecision::divide_qr(x, cachedPow10(1), q, r);
        if (!r.is_zero())
            break;
        x.swap(q);
        ++removed;
    }
    return removed;
}

} // namespace

Decimal Decimal::fromUnscaled(Int unscaled, int scale)
{
    if (scale < 0) {
        mulPow10(unscaled, static_cast<unsigned>(-static_cast<long long>(scale)));
        scale = 0;
    }
    return Decimal(std::move(unscaled), scale);
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    return parseChars(text.data(), text.data() + text.size());
}

std::optional<Decimal> Decimal::parse(QStringView text)
{
    const char16_t* p = text.utf16();
    return parseChars(p, p + text.size());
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
    const PlainText text(_unscaled, _scale, false);
    std::string out(text.size(), '\0');
    text.write(out.data());
    return out;
}

QString Decimal::toPlainString(bool stripTrailingZeros) const
{
    const PlainText text(_unscaled, _scale, stripTrailingZeros);
    QString out(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    text.write(reinterpret_cast<char16_t*>(out.data()));
    return out;
}

Decimal Decimal::stripTrailingZeros() const
{
    Int u = _unscaled;
    const int removed = removeTrailingZeros(u, _scale);
    return Decimal(std::move(u), isZero() ? 0 : _scale - removed);
}

int Decimal::strippedScale() const
{
    if (isZero())
        return 0;
    if (fitsOneLimb(_unscaled)) {
        std::uint64_t m = smallMagnitude(_unscaled);
        int s = _scale;
        while (s > 0 && m % 10 == 0) {
            m /= 10;
            --s;
        }
        return s;
    }
    Int u = _unscaled;
    return _scale - removeTrailingZeros(u, _scale);
}

int Decimal::precision() const
{
    if (fitsOneLimb(_unscaled)) {
        std::uint64_t m = smallMagnitude(_unscaled);
        int digits = 1;
        while (m >= 10) {
            m /= 10;
            ++digits;
        }
        return digits;
    }
    return static_cast<int>(_unscaled.str().size()) - (isNegative() ? 1 : 0);
}

bool Decimal::isInteger() const
{
    return strippedScale() == 0;
}

Decimal Decimal::operator-() const
{
    Decimal r = *this;
    r._unscaled.backend().negate();
    return r;
}

Decimal Decimal::abs() const
{
    return isNegative() ? -*this : *this;
}

Decimal& Decimal::operator+=(const Decimal& other)
{
    if (_scale == other._scale) {
        _unscaled += other._unscaled;
    } else if (_scale > other._scale) {
        Int t = other._unscaled;
        mulPow10(t, static_cast<unsigned>(_scale - other._scale));
        _unscaled += t;
    } else {
        mulPow10(_unscaled, static_cast<unsigned>(other._scale - _scale));
        _unscaled += other._unscaled;
        _scale = other._scale;
    }
    return *this;
}

Decimal& Decimal::operator-=(const Decimal& other)
{
    if (_scale == other._scale) {
        _unscaled -= other._unscaled;
    } else if (_scale > other._scale) {
        Int t = other._unscaled;
        mulPow10(t, static_cast<unsigned>(_scale - other._scale));
        _unscaled -= t;
    } else {
        mulPow10(_unscaled, static_cast<unsigned>(other._scale - _scale));
        _unscaled -= other._unscaled;
        _scale = other._scale;
    }
    return *this;
}

Decimal& Decimal::operator*=(const Decimal& other)
{
    _scale = checkedScale(static_cast<long long>(_scale) + other._scale);
    _unscaled *= other._unscaled;
    return *this;
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    return Decimal(Decimal::Int(a._unscaled * b._unscaled), checkedScale(static_cast<long long>(a._scale) + b._scale));
}

Decimal Decimal::divide(const Decimal& divisor, int scale, Rounding rounding) const
{
    if (divisor.isZero())
        throw DecimalDivisionByZero();
    scale = std::max(scale, 0);
    // (u / 10^s) / (v / 10^t) at `scale` digits is u × 10^(scale + t − s) / v.
    const long long shift = static_cast<long long>(scale) + divisor._scale - _scale;
    Int num = _unscaled;
    Int den = divisor._unscaled;
    if (shift >= 0)
        mulPow10(num, static_cast<unsigned>(shift));
    else
        mulPow10(den, static_cast<unsigned>(-shift));
    if (den.sign() < 0) {
        den.backend().negate();
        num.backend().negate();
    }
    return Decimal(divideRounded(num, den, rounding), scale);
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
    if (scale > _scale) {
        Int u = _unscaled;
        mulPow10(u, static_cast<unsigned>(scale - _scale));
        return Decimal(std::move(u), scale);
    }
    const unsigned drop = static_cast<unsigned>(_scale - scale);
    if (isZero())
        return Decimal(Int(), scale);
    if (drop < kCachedPowers)
        return Decimal(divideRounded(_unscaled, cachedPow10(drop), rounding), scale);
    return Decimal(divideRounded(_unscaled, pow10(drop), rounding), scale);
}

Decimal Decimal::movePointLeft(int n) const
{
    if (n < 0)
        return movePointRight(-n);
    return Decimal(_unscaled, checkedScale(static_cast<long long>(_scale) + n));
}

Decimal Decimal::movePointRight(int n) const
{
    if (n < 0)
        return movePointLeft(-n);
    if (n <= _scale)
        return Decimal(_unscaled, _scale - n);
    Int u = _unscaled;
    mulPow10(u, static_cast<unsigned>(n - _scale));
    return Decimal(std::move(u), 0);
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
        c = _unscaled.compare(other._unscaled);
    } else if (_scale < other._scale) {
        Int t = _unscaled;
        mulPow10(t, static_cast<unsigned>(other._scale - _scale));
        c = t.compare(other._unscaled);
    } else {
        Int t = other._unscaled;
        mulPow10(t, static_cast<unsigned>(_scale - other._scale));
        c = _unscaled.compare(t);
    }
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

double Decimal::toDouble() const
{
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
    Int whole = _unscaled;
    if (_scale > 0)
        whole /= pow10(static_cast<unsigned>(_scale)); // truncates toward zero
    if (whole > std::numeric_limits<std::int64_t>::max() || whole < std::numeric_limits<std::int64_t>::min())
        return std::nullopt;
    return whole.convert_to<std::int64_t>();
}

std::size_t Decimal::hash(std::size_t seed) const
{
    Int u = _unscaled;
    int s = _scale;
    s -= removeTrailingZeros(u, s);
    if (u.is_zero())
        s = 0;
    const auto& b = u.backend();
    std::size_t h = qHashBits(b.limbs(), b.size() * sizeof(Limb), seed);
    return qHashMulti(h, s, u.sign());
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
