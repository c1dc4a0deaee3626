#pragma once
// Exact decimal numbers for amounts, prices, quantities and rates: an arbitrary-size unscaled
// integer plus a count of fraction digits, value = unscaled × 10^-scale. Nothing here passes
// through binary floating point unless the caller asks for a double by name.
// The unscaled integer is kept in base 10^19 limbs, so reading, printing, rescaling and
// stripping zeros cost time linear in the digits whatever their count.
#include <QDebug>
#include <QMetaType>
#include <QString>
#include <QStringView>
#include <boost/multiprecision/cpp_int.hpp>
#include <algorithm>
#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

class QByteArray;

class DecimalDivisionByZero : public std::domain_error
{
public:
    DecimalDivisionByZero() : std::domain_error("Decimal division by zero") {}
};

// Digits of a Decimal's unscaled integer in base 10^19, least significant first. Four limbs
// (76 digits: every everyday amount, and the product or scaled quotient of two) live inline;
// longer values go to the heap.
class DecimalLimbs
{
public:
    DecimalLimbs() noexcept {}
    DecimalLimbs(const DecimalLimbs& other) { copyFrom(other); }
    DecimalLimbs(DecimalLimbs&& other) noexcept { stealFrom(other); }
    DecimalLimbs& operator=(const DecimalLimbs& other)
    {
        if (this != &other) {
            _size = 0;
            copyFrom(other);
        }
        return *this;
    }
    DecimalLimbs& operator=(DecimalLimbs&& other) noexcept
    {
        if (this != &other) {
            release();
            stealFrom(other);
        }
        return *this;
    }
    ~DecimalLimbs() { release(); }

    std::size_t size() const noexcept { return _size; }
    bool empty() const noexcept { return _size == 0; }
    std::uint64_t* data() noexcept { return _capacity > kInline ? _heap : _inline; }
    const std::uint64_t* data() const noexcept { return _capacity > kInline ? _heap : _inline; }
    std::uint64_t* begin() noexcept { return data(); }
    std::uint64_t* end() noexcept { return data() + _size; }
    const std::uint64_t* begin() const noexcept { return data(); }
    const std::uint64_t* end() const noexcept { return data() + _size; }
    std::uint64_t& operator[](std::size_t i) noexcept { return data()[i]; }
    std::uint64_t operator[](std::size_t i) const noexcept { return data()[i]; }
    std::uint64_t back() const noexcept { return data()[_size - 1]; }

    void clear() noexcept { _size = 0; }
    /// Sets the value to lo + hi × base + top × base²; every capacity holds three limbs.
    void setWords(std::uint64_t lo, std::uint64_t hi, std::uint64_t top) noexcept
    {
        std::uint64_t* p = data();
        p[0] = lo;
        p[1] = hi;
        p[2] = top;
        _size = top != 0 ? 3 : hi != 0 ? 2 : lo != 0 ? 1 : 0;
    }
    void pop_back() noexcept { --_size; }
    void push_back(std::uint64_t limb)
    {
        if (_size == _capacity)
            grow(_size + 1);
        data()[_size++] = limb;
    }
    void resize(std::size_t n, std::uint64_t fill = 0)
    {
        if (n > _size) {
            if (n > _capacity)
                grow(n);
            std::fill(data() + _size, data() + n, fill);
        }
        _size = static_cast<std::uint32_t>(n);
    }
    void assign(std::size_t n, std::uint64_t fill)
    {
        _size = 0;
        resize(n, fill);
    }
    /// × base^n
    void prependZeros(std::size_t n)
    {
        if (n > _capacity - _size)
            grow(_size + n);
        std::uint64_t* p = data();
        std::memmove(p + n, p, _size * sizeof(std::uint64_t));
        std::fill(p, p + n, 0);
        _size += static_cast<std::uint32_t>(n);
    }
    /// ÷ base^n, truncated; n <= size()
    void dropFront(std::size_t n) noexcept
    {
        std::uint64_t* p = data();
        std::memmove(p, p + n, (_size - n) * sizeof(std::uint64_t));
        _size -= static_cast<std::uint32_t>(n);
    }

private:
    static constexpr std::uint32_t kInline = 4;

    void grow(std::size_t n)
    {
        const std::size_t capacity = std::max(n, 2 * std::size_t(_capacity));
        if (capacity > UINT32_MAX)
            throw std::length_error("Decimal too long");
        auto* p = new std::uint64_t[capacity];
        std::copy_n(data(), _size, p);
        release();
        _heap = p;
        _capacity = static_cast<std::uint32_t>(capacity);
    }
    void release() noexcept
    {
        if (_capacity > kInline)
            delete[] _heap;
        _capacity = kInline;
    }
    // Requires _size == 0.
    void copyFrom(const DecimalLimbs& other)
    {
        if (other._size <= kInline && _capacity == kInline) {
            // A fixed-size copy: no call, no loop (every capacity holds kInline words).
            std::copy_n(other.data(), kInline, _inline);
        } else {
            if (other._size > _capacity)
                grow(other._size);
            std::copy_n(other.data(), other._size, data());
        }
        _size = other._size;
    }
    // Requires an inline, released this.
    void stealFrom(DecimalLimbs& other) noexcept
    {
        if (other._capacity > kInline) {
            _heap = other._heap;
            _capacity = other._capacity;
            other._capacity = kInline;
        } else {
            std::copy_n(other._inline, kInline, _inline);
        }
        _size = other._size;
        other._size = 0;
    }

    union {
        std::uint64_t _inline[kInline] = {};
        std::uint64_t* _heap;
    };
    std::uint32_t _size = 0;
    std::uint32_t _capacity = kInline;
};

class Decimal
{
public:
    using Int = boost::multiprecision::cpp_int;

    enum class Rounding {
        Down,     ///< toward zero: cuts the magnitude
        Up,       ///< away from zero: raises the magnitude
        Floor,    ///< toward minus infinity
        Ceiling,  ///< toward plus infinity
        HalfUp,   ///< to nearest, a tie goes away from zero
        HalfDown, ///< to nearest, a tie goes toward zero
        HalfEven, ///< to nearest, a tie goes to the even neighbour
    };

    /// Largest exponent magnitude parse() accepts: "1e999999999" from a peer must not make us
    /// allocate a billion digits. Doubles need at most 324.
    static constexpr int kMaxExponent = 1000;

    // User-provided (not "= default"): clang rejects the "= {}" default arguments below otherwise.
    Decimal() noexcept {}

    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t>
                 && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>)
    Decimal(T value)
    {
        using U = std::make_unsigned_t<T>;
        bool negative = false;
        if constexpr (std::is_signed_v<T>)
            negative = value < 0;
        const U magnitude = negative ? static_cast<U>(U(0) - static_cast<U>(value)) : static_cast<U>(value);
        if constexpr (sizeof(U) <= sizeof(std::uint64_t))
            assignMagnitude(static_cast<std::uint64_t>(magnitude), negative);
        else
            assignWideMagnitude(magnitude, negative);
    }
    // Amounts never come from floating point by accident; use fromDouble() when it is meant.
    Decimal(double) = delete;
    Decimal(float) = delete;

    /// unscaled × 10^-scale; a negative scale multiplies out (fromUnscaled(5, -2) is 500).
    static Decimal fromUnscaled(Int unscaled, int scale);
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t>
                 && !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>)
    static Decimal fromUnscaled(T unscaled, int scale)
    {
        return Decimal(unscaled).movePointLeft(scale);
    }

    /// Optional sign, digits with an optional point, optional exponent (e/E with optional sign).
    /// Surrounding white space is ignored; anything else (grouping commas, "inf", "0x1") fails.
    /// The scale is the number of fraction digits written, less the exponent, never below 0:
    /// "1.50" has scale 2, "1e-3" scale 3, "1.5E+2" is 150 with scale 0.
    static std::optional<Decimal> parse(std::string_view text);
    static std::optional<Decimal> parse(QStringView text);
    static std::optional<Decimal> parse(const QString& text) { return parse(QStringView(text)); }
    static std::optional<Decimal> parse(const QByteArray& text);
    static std::optional<Decimal> parse(const char* text) { return parse(std::string_view(text ? text : "")); }
    /// out = parse(text), the everyday figure written in place: a socket frame fills thousands.
    static void parseInto(std::string_view text, std::optional<Decimal>& out);

    /// parse(), or fallback when the text is not a number.
    static Decimal fromString(std::string_view text, const Decimal& fallback = {});
    static Decimal fromString(QStringView text, const Decimal& fallback = {});
    static Decimal fromString(const QString& text, const Decimal& fallback = {}) { return fromString(QStringView(text), fallback); }
    static Decimal fromString(const QByteArray& text, const Decimal& fallback = {});
    static Decimal fromString(const char* text, const Decimal& fallback = {}) { return fromString(std::string_view(text ? text : ""), fallback); }

    /// The shortest text that reads back as value, rounded to at most maxScale fraction digits,
    /// trailing zeros dropped: fromDouble(0.1, 8) is 0.1, not the binary value's 55 digits.
    /// NaN and infinities give zero.
    static Decimal fromDouble(double value, int maxScale, Rounding rounding = Rounding::HalfUp);

    /// Plain digits, never an exponent, all stored fraction digits kept: "1.50" prints "1.50".
    QString toString() const;
    std::string toStdString() const;
    /// As toString(), or with trailing fraction zeros (and a bare point) removed.
    QString toPlainString(bool stripTrailingZeros = false) const;

    /// The same value with the smallest scale that holds it exactly (never below 0: 100 stays 100).
    Decimal stripTrailingZeros() const;

    /// Fraction digits as stored (1.50 → 2).
    int scale() const noexcept { return _scale; }
    /// Fraction digits of the exact value without trailing zeros (1.50 → 1, 20 → 0).
    int strippedScale() const;
    /// Significant digits of the unscaled value (0 → 1, 1.50 → 3, 0.001 → 1).
    int precision() const;
    /// The unscaled integer as a binary big integer (a conversion: quadratic in huge values).
    Int unscaledValue() const;

    bool isZero() const noexcept { return _limbs.empty(); }
    bool isNegative() const noexcept { return _negative; }
    bool isPositive() const noexcept { return !_negative && !_limbs.empty(); }
    /// -1, 0 or 1.
    int sign() const noexcept { return _negative ? -1 : _limbs.empty() ? 0 : 1; }
    bool isInteger() const;

    Decimal operator-() const;
    Decimal abs() const;

    Decimal& operator+=(const Decimal& other);
    Decimal& operator-=(const Decimal& other);
    Decimal& operator*=(const Decimal& other);
    friend Decimal operator+(const Decimal& a, const Decimal& b)
    {
        Decimal r(a);
        r += b;
        return r;
    }
    friend Decimal operator-(const Decimal& a, const Decimal& b)
    {
        Decimal r(a);
        r -= b;
        return r;
    }
    /// Exact; the scale of the product is the sum of the scales.
    friend Decimal operator*(const Decimal& a, const Decimal& b);

    /// this / divisor with exactly `scale` fraction digits, rounded as asked.
    /// Throws DecimalDivisionByZero when divisor is zero.
    Decimal divide(const Decimal& divisor, int scale, Rounding rounding) const;
    /// divide(), or nullopt for a zero divisor.
    std::optional<Decimal> tryDivide(const Decimal& divisor, int scale, Rounding rounding) const;

    /// The value with exactly `scale` fraction digits: zeros are appended when it grows, digits
    /// are rounded away as asked when it shrinks. A negative scale counts as 0.
    Decimal setScale(int scale, Rounding rounding) const;
    /// setScale() toward minus infinity (-1.005 → -1.01 at scale 2).
    Decimal floor(int scale = 0) const { return setScale(scale, Rounding::Floor); }
    /// setScale() toward plus infinity (-1.005 → -1.00 at scale 2).
    Decimal ceil(int scale = 0) const { return setScale(scale, Rounding::Ceiling); }
    /// setScale() to nearest, ties away from zero (-2.5 → -3).
    Decimal round(int scale = 0) const { return setScale(scale, Rounding::HalfUp); }
    /// setScale() toward zero, i.e. the magnitude cut (-1.009 → -1.00 at scale 2).
    Decimal truncate(int scale = 0) const { return setScale(scale, Rounding::Down); }
    /// The whole part, toward zero, with scale 0 (-12.7 → -12).
    Decimal integerPart() const { return truncate(0); }

    /// Exact shifts of the decimal point: movePointLeft(3) divides by 1000, movePointRight(2)
    /// multiplies by 100. The scale grows or shrinks by n, never below 0.
    Decimal movePointLeft(int n) const;
    Decimal movePointRight(int n) const;

    /// -1, 0 or 1; compares values, so 1.0 and 1.00 are equal.
    int compare(const Decimal& other) const;
    friend bool operator==(const Decimal& a, const Decimal& b)
    {
        // At one scale the digits are equal exactly when the limbs are (no zero limb on top, no
        // sign on zero), so everyday figures need no call; other scales line up in compare().
        if (a._scale != b._scale)
            return a.compare(b) == 0;
        const std::size_t n = a._limbs.size();
        if (n != b._limbs.size() || a._negative != b._negative)
            return false;
        if (n > 2)
            return a.compare(b) == 0;
        const std::uint64_t* x = a._limbs.data();
        const std::uint64_t* y = b._limbs.data();
        return n == 0 || (x[0] == y[0] && (n == 1 || x[1] == y[1]));
    }
    friend std::weak_ordering operator<=>(const Decimal& a, const Decimal& b)
    {
        const int c = a.compare(b);
        return c < 0 ? std::weak_ordering::less : c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
    }

    /// Nearest double (correctly rounded from the exact value).
    double toDouble() const;
    /// The whole part (toward zero), or nullopt when it does not fit in 64 bits.
    std::optional<std::int64_t> toInt64() const;

    __extension__ typedef __int128 WideInt;
    /// value × 10^scale toward minus infinity, when that fits a signed 128-bit integer (one of up
    /// to 38 digits always does; a longer one may be refused): a key that
    /// orders like the value and compares in two machine words. `exact` tells whether no digit
    /// was dropped (then equal keys mean equal values).
    std::optional<WideInt> scaledFloor(int scale, bool* exact = nullptr) const;

    /// |unscaled| when it is below 10^19, as every everyday figure's is: with sign() and scale()
    /// it names the figure in two words. nullopt for longer values.
    std::optional<std::uint64_t> smallUnscaled() const noexcept
    {
        if (_limbs.size() > 1)
            return std::nullopt;
        return _limbs.empty() ? 0 : _limbs[0];
    }

    /// Equal values hash alike whatever their scale.
    std::size_t hash(std::size_t seed = 0) const;

private:
    // |unscaled|, never a zero limb on top; empty for zero.
    using Limbs = DecimalLimbs;
    __extension__ typedef unsigned __int128 WideUnsigned;

    Decimal(Limbs limbs, bool negative, int scale) noexcept
        : _limbs(std::move(limbs)), _negative(negative && !_limbs.empty()), _scale(scale)
    {
    }
    void assignMagnitude(std::uint64_t magnitude, bool negative);
    void assignWideMagnitude(WideUnsigned magnitude, bool negative);

    Limbs _limbs;
    bool _negative = false; // never set for zero
    int _scale = 0;
};

inline std::size_t qHash(const Decimal& value, std::size_t seed = 0) { return value.hash(seed); }

template <>
struct std::hash<Decimal>
{
    std::size_t operator()(const Decimal& value) const { return value.hash(); }
};

QDebug operator<<(QDebug debug, const Decimal& value);
std::ostream& operator<<(std::ostream& out, const Decimal& value);

Q_DECLARE_METATYPE(Decimal)
