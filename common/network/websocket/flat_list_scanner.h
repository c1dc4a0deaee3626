#pragma once
// One pass over a JSON list of flat objects whose values are all plain texts or whole numbers, as
// the all-tickers frames are. It takes only a strict subset of JSON: texts of printable ASCII
// without escapes, whole numbers of at most 18 digits, no nesting, no null. Anything else makes it
// give up, and the caller reads the same bytes with the general reader, which then gives the exact
// verdict; so whatever it does accept is valid JSON and reads as the general reader reads it.
#include <QString>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace json_frame {

struct FlatValue
{
    bool isText = false;
    std::string_view text; ///< the text between the quotes, when isText
    qint64 integer = 0;    ///< when !isText
};

namespace flat_scan {

// Whether a text kept from an earlier frame holds exactly these scanned bytes (printable ASCII,
// which the scan alone passes), so a figure that stayed keeps its text.
inline bool sameText(const QString& known, std::string_view bytes)
{
    if (known.size() != qsizetype(bytes.size()))
        return false;
    const char16_t* k = known.data_ptr().data();
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (k[i] != char16_t(static_cast<unsigned char>(bytes[i])))
            return false;
    }
    return true;
}

inline const char* skipSpace(const char* p, const char* end)
{
    while (p != end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
        ++p;
    return p;
}

// The bytes of w that end a plain text or leave the subset: the quote, the backslash, control
// characters and anything from 0x7f up, each as its top bit. Exact up to the lowest one found.
inline std::uint64_t stops(std::uint64_t w)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const std::uint64_t quote = w ^ (ones * '"'), backslash = w ^ (ones * '\\'), del = w ^ (ones * 0x7f);
    const std::uint64_t zero = ((quote - ones) & ~quote) | ((backslash - ones) & ~backslash) | ((del - ones) & ~del);
    const std::uint64_t control = (w - ones * 0x20) & ~w;
    return (zero | control | w) & highs;
}

// p at the opening quote; the end of the text (after its closing quote), or null.
inline const char* text(const char* p, const char* end, std::string_view& out)
{
    const char* from = ++p;
    // Eight bytes at a time while eight remain; the stopping byte is then looked at alone.
    while (end - p >= 8) {
        std::uint64_t w;
        std::memcpy(&w, p, 8);
        if (const std::uint64_t found = stops(w)) {
            if constexpr (std::endian::native == std::endian::little)
                p += std::countr_zero(found) / 8;
            else
                p += std::countl_zero(found) / 8;
            break;
        }
        p += 8;
    }
    for (; p != end; ++p) {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (c == '"') {
            out = std::string_view(from, std::size_t(p - from));
            return p + 1;
        }
        if (c < 0x20 || c >= 0x7f || c == '\\')
            return nullptr;
    }
    return nullptr;
}

inline const char* integer(const char* p, const char* end, qint64& out)
{
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    const char* from = p;
    qint64 value = 0;
    // Digits past the 18th are only counted: accumulating them would overflow.
    while (p != end && *p >= '0' && *p <= '9') {
        if (p - from < 18)
            value = value * 10 + (*p - '0');
        ++p;
    }
    const std::size_t digits = std::size_t(p - from);
    // -0 is left to the general reader, which reads it as a fraction.
    if (digits == 0 || digits > 18 || (*from == '0' && (digits > 1 || negative)))
        return nullptr;
    if (p != end && (*p == '.' || *p == 'e' || *p == 'E'))
        return nullptr;
    out = negative ? -value : value;
    return p;
}

} // namespace flat_scan

/// Scans the list starting at p (white space before it allowed): beginObject() before each object's
/// fields, field(key, value) for each field in order. Returns where the list ends, or null when the
/// input leaves the subset (what the callbacks were told is then to be thrown away).
template<class BeginObject, class Field>
const char* scanFlatList(const char* p, const char* end, BeginObject&& beginObject, Field&& field)
{
    using namespace flat_scan;
    p = skipSpace(p, end);
    if (p == end || *p != '[')
        return nullptr;
    p = skipSpace(p + 1, end);
    if (p != end && *p == ']')
        return p + 1;
    while (true) {
        if (p == end || *p != '{')
            return nullptr;
        beginObject();
        p = skipSpace(p + 1, end);
        if (p != end && *p == '}') {
            ++p;
        } else {
            while (true) {
                std::string_view key;
                if (p == end || *p != '"' || !(p = text(p, end, key)))
                    return nullptr;
                p = skipSpace(p, end);
                if (p == end || *p != ':')
                    return nullptr;
                p = skipSpace(p + 1, end);
                FlatValue value;
                if (p != end && *p == '"') {
                    value.isText = true;
                    p = text(p, end, value.text);
                } else {
                    p = integer(p, end, value.integer);
                }
                if (!p)
                    return nullptr;
                field(key, value);
                p = skipSpace(p, end);
                if (p == end)
                    return nullptr;
                if (*p == '}') {
                    ++p;
                    break;
                }
                if (*p != ',')
                    return nullptr;
                p = skipSpace(p + 1, end);
            }
        }
        p = skipSpace(p, end);
        if (p == end)
            return nullptr;
        if (*p == ']')
            return p + 1;
        if (*p != ',')
            return nullptr;
        p = skipSpace(p + 1, end);
    }
}

} // namespace json_frame
