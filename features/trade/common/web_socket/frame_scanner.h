/*
 * Reads JSON text in place by moving one pointer towards an end pointer, building no tree and
 * copying no text. A reading call skips leading blanks, then takes its token and returns true, or
 * returns false. After a false the position may be in the middle of a token, so the frame should
 * be dropped, not retried. Texts come back as views into the frame's bytes, which must outlive
 * them.
 */
#pragma once
// A small forward-only reader over a frame's bytes for the frames that come many times a second.
// It knows just enough JSON to walk objects, arrays, plain strings and integers; strings with
// escapes make it give up, so callers fall back to the general decoder.
#include "features/trade/common/models/depth_models.h"

#include <cctype>
#include <charconv>
#include <string_view>

namespace web_socket {

class Scanner
{
public:
    // The range is half open, and the bytes need no terminating null because reads are checked
    // against e.
    Scanner(const char* begin, const char* end) : p(begin), e(end) {}

    void ws()
    {
        while (p < e && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t'))
            ++p;
    }
    bool eat(char c)
    {
        ws();
        if (p < e && *p == c) {
            ++p;
            return true;
        }
        return false;
    }
    // Takes no token, though leading blanks are consumed.
    bool peek(char c)
    {
        ws();
        return p < e && *p == c;
    }
    /// A string without escapes.
    bool str(std::string_view& out)
    {
        if (!eat('"'))
            return false;
        const char* start = p;
        while (p < e && *p != '"') {
            if (*p == '\\')
                return false;
            ++p;
        }
        if (p >= e)
            return false;
        out = std::string_view(start, std::size_t(p - start));
        ++p;
        return true;
    }
    bool integer(qint64& out)
    {
        ws();
        const auto r = std::from_chars(p, e, out);
        // For 1.5, from_chars stops after the 1 and reports success; the dot left behind shows it
        // was no integer. A value too large for 64 bits fails through ec.
        if (r.ec != std::errc() || (r.ptr < e && (*r.ptr == '.' || *r.ptr == 'e' || *r.ptr == 'E')))
            return false;
        p = r.ptr;
        return true;
    }
    bool literal(std::string_view word)
    {
        ws();
        if (std::size_t(e - p) < word.size() || std::string_view(p, word.size()) != word)
            return false;
        p += word.size();
        return true;
    }
    bool skipValue(int depth = 0)
    {
        // Bounds the recursion: depths 0 to 32 are walked, and deeper nesting gives up instead of
        // using more stack.
        if (depth > 32)
            return false;
        ws();
        if (p >= e)
            return false;
        std::string_view s;
        switch (*p) {
        case '"':
            return str(s);
        case '{':
            ++p;
            if (eat('}'))
                return true;
            do {
                if (!str(s) || !eat(':') || !skipValue(depth + 1))
                    return false;
            } while (eat(','));
            return eat('}');
        case '[':
            ++p;
            if (eat(']'))
                return true;
            // A comma must be followed by another value: in [1,] the next call meets the closing
            // bracket, takes no characters and fails.
            do {
                if (!skipValue(depth + 1))
                    return false;
            } while (eat(','));
            return eat(']');
        case 't': return literal("true");
        case 'f': return literal("false");
        case 'n': return literal("null");
        default: {
            const char* start = p;
            // The number is stepped over, not converted, since its value is dropped.
            while (p < e && (std::isdigit(static_cast<unsigned char>(*p)) || *p == '-' || *p == '+' || *p == '.' ||
                             *p == 'e' || *p == 'E'))
                ++p;
            return p > start;
        }
        }
    }
    /// [[price, qty], ...] with texts only; a three-part entry gives up.
    bool side(DepthSide& out)
    {
        if (!eat('['))
            return false;
        if (eat(']'))
            return true;
        do {
            std::string_view price, qty;
            if (!eat('[') || !str(price) || !eat(',') || !str(qty) || !eat(']'))
                return false;
            auto pd = Decimal::parse(price);
            auto qd = Decimal::parse(qty);
            if (!pd || !qd)
                return false;
            // Levels are appended, so out should start empty. [["100.5","1.25"]] adds one level
            // with price 100.5 and quantity 1.25. If a later entry fails, the levels already added
            // stay in out, and the caller has to discard it.
            out.levels.push_back(DepthLevel{std::move(*pd), std::move(*qd)});
        } while (eat(','));
        return eat(']');
    }

    const char* p;
    const char* e;
};



} // namespace web_socket
