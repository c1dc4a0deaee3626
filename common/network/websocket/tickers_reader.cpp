#include "common/network/websocket/tickers_reader.h"

#include "common/network/websocket/flat_list_scanner.h"
#include "common/network/websocket/json_frame_simd.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>
#include <stdexcept>

namespace tickers_reader {

namespace {

using namespace json_frame;

// A string's text, straight from the input when it can be; nothing for other types, as stringOf.
std::optional<std::string_view> textOf(od::value v)
{
    if (const auto plain = plainText(v))
        return plain;
    return stringOf(v);
}

// The symbols of the last frame by place: the list comes in the same order every second, so a
// ticker's symbol is nearly always the text already made for it.
class Symbols
{
public:
    QString at(std::size_t index, std::string_view bytes)
    {
        if (index < _known.size() && _known[index].first == bytes)
            return _known[index].second;
        QString text = toQString(bytes);
        if (index < _known.size())
            _known[index] = {std::string(bytes), text};
        else if (index == _known.size() && index < kMax)
            _known.emplace_back(std::string(bytes), text);
        return text;
    }

private:
    static constexpr std::size_t kMax = 16384; // the largest market lists, with room
    std::vector<std::pair<std::string, QString>> _known;
};

std::optional<QString> text(od::value v, Symbols& symbols, std::size_t index)
{
    const auto s = textOf(v);
    return s ? std::optional<QString>(symbols.at(index, *s)) : std::nullopt;
}

void decimal(od::value v, std::optional<Decimal>& out)
{
    if (const auto s = textOf(v))
        Decimal::parseInto(*s, out);
    else
        out.reset();
}

// A whole number, also when written as 1.0; nothing for other values.
std::optional<qint64> integer(od::value v)
{
    od::json_type type;
    if (auto e = v.type().get(type))
        throwError(e, "malformed ticker");
    if (type != od::json_type::number)
        return std::nullopt;
    od::number n;
    if (v.get_number().get(n))
        return std::nullopt; // beyond 64 bits
    if (n.is_int64())
        return qint64(n.get_int64());
    const double d = n.is_uint64() ? double(n.get_uint64()) : n.get_double();
    if (std::trunc(d) != d || std::fabs(d) >= 9.2e18)
        return std::nullopt;
    return qint64(d);
}

// The same rules for a field of the flat scan: a text or a whole number.
void decimal(const FlatValue& v, std::optional<Decimal>& out)
{
    if (v.isText)
        Decimal::parseInto(v.text, out);
    else
        out.reset();
}

std::optional<QString> text(const FlatValue& v, Symbols& symbols, std::size_t index)
{
    return v.isText ? std::optional<QString>(symbols.at(index, v.text)) : std::nullopt;
}

std::optional<qint64> integer(const FlatValue& v)
{
    return v.isText ? std::nullopt : std::optional<qint64>(v.integer);
}

// One field of a ticker, read from the general reader's value or the flat scan's.
template<class Value>
void assign(SpotSymbolTicker& t, std::string_view key, const Value& v, Symbols& symbols, std::size_t index)
{
    if (key.size() == 1) {
        switch (key[0]) {
        case 's': t.s = text(v, symbols, index); return;
        case 't': t.t = integer(v); return;
        case 'o': decimal(v, t.o); return;
        case 'c': decimal(v, t.c); return;
        case 'h': decimal(v, t.h); return;
        case 'l': decimal(v, t.l); return;
        case 'q': decimal(v, t.q); return;
        case 'v': decimal(v, t.v); return;
        default: return;
        }
    }
    if (key == "cv")
        decimal(v, t.cv);
    else if (key == "cr")
        decimal(v, t.cr);
}

template<class Value>
void assign(FutureSymbolTicker& t, std::string_view key, const Value& v, Symbols& symbols, std::size_t index)
{
    if (key.size() != 1)
        return;
    switch (key[0]) {
    case 's': t.s = text(v, symbols, index); return;
    case 't': t.t = integer(v); return;
    case 'r': decimal(v, t.r); return;
    case 'o': decimal(v, t.o); return;
    case 'c': decimal(v, t.c); return;
    case 'h': decimal(v, t.h); return;
    case 'l': decimal(v, t.l); return;
    case 'a': decimal(v, t.a); return;
    case 'v': decimal(v, t.v); return;
    default: return;
    }
}

// The everyday frame in one pass of its bytes; false (out then to be dropped) when it holds
// anything the flat scan leaves to the general reader.
template<class Ticker>
bool readFlat(std::string_view data, QList<Ticker>& out, Symbols& symbols)
{
    Ticker* current = nullptr;
    std::size_t index = 0;
    const char* end = data.data() + data.size();
    const char* last = scanFlatList(
        data.data(), end,
        [&] {
            index = std::size_t(out.size());
            current = &out.emplace_back();
        },
        [&](std::string_view key, const FlatValue& v) { assign(*current, key, v, symbols, index); });
    return last && flat_scan::skipSpace(last, end) == end;
}

template<class Ticker>
QList<Ticker> readList(const Frame& frame)
{
    const std::string_view data = frame.dataText();
    if (data.empty())
        throw std::runtime_error("\"data\" of a tickers frame is not a list");
    // Each kind of frame gets about as many tickers as the last one did.
    thread_local qsizetype expected = 0;
    thread_local Symbols symbols;
    QList<Ticker> out;
    out.reserve(expected);
    if (readFlat(data, out, symbols)) {
        expected = out.size();
        return out;
    }
    out.clear();
    ParserLease parser;
    od::document doc;
    if (auto e = parser->iterate(data.data(), data.size(), frame.dataCapacity()).get(doc))
        throwError(e, "malformed tickers frame");
    od::array array;
    if (auto e = doc.get_array().get(array)) {
        if (e == simdjson::INCORRECT_TYPE)
            throw std::runtime_error("\"data\" of a tickers frame is not a list");
        throwError(e, "malformed tickers frame");
    }
    for (auto element : array) {
        od::object object;
        if (auto e = element.get_object().get(object)) {
            if (e == simdjson::INCORRECT_TYPE)
                throw std::runtime_error("an element of a tickers frame is not an object");
            throwError(e, "malformed tickers frame");
        }
        const std::size_t index = std::size_t(out.size());
        Ticker& t = out.emplace_back();
        for (auto member : object) {
            od::field field;
            if (auto e = std::move(member).get(field))
                throwError(e, "malformed ticker");
            std::string_view key;
            if (auto e = keyOf(field, key))
                throwError(e, "malformed ticker");
            assign(t, key, field.value(), symbols, index);
        }
    }
    if (!atEnd(doc))
        throwError(simdjson::TRAILING_CONTENT, "malformed tickers frame");
    expected = out.size();
    return out;
}

} // namespace

QList<SpotSymbolTicker> readSpotTickers(const json_frame::Frame& frame)
{
    return readList<SpotSymbolTicker>(frame);
}

QList<FutureSymbolTicker> readFutureTickers(const json_frame::Frame& frame)
{
    return readList<FutureSymbolTicker>(frame);
}

} // namespace tickers_reader
