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

// Every field but the symbol, which is kept to be compared.
void clearFigures(SpotSymbolTicker& t)
{
    t.t.reset();
    for (auto* d : {&t.cv, &t.cr, &t.o, &t.c, &t.h, &t.l, &t.q, &t.v})
        d->reset();
}

void clearFigures(FutureSymbolTicker& t)
{
    t.t.reset();
    for (auto* d : {&t.r, &t.o, &t.c, &t.h, &t.l, &t.a, &t.v})
        d->reset();
}

// The everyday frame in one pass of its bytes; false (out then to be dropped) when it holds
// anything the flat scan leaves to the general reader. out may hold the last frame's list, which
// nobody else holds: its records are then written over, a symbol that stayed left as it is.
template<class Ticker>
bool readFlat(std::string_view data, QList<Ticker>& out, Symbols& symbols)
{
    const qsizetype kept = out.size();
    Ticker* const records = kept ? out.data() : nullptr; // detached already: no copy
    qsizetype count = 0;
    Ticker* current = nullptr;
    bool symbolSeen = true;
    // A written-over record without a symbol in this frame has none.
    auto finishRecord = [&] {
        if (!symbolSeen)
            current->s.reset();
    };
    const char* end = data.data() + data.size();
    const char* last = scanFlatList(
        data.data(), end,
        [&] {
            finishRecord();
            if (count < kept) {
                current = &records[count];
                clearFigures(*current);
                symbolSeen = false;
            } else {
                current = &out.emplace_back();
                symbolSeen = true;
            }
            ++count;
        },
        [&](std::string_view key, const FlatValue& v) {
            if (key.size() == 1 && key[0] == 's') {
                symbolSeen = true;
                if (v.isText && current->s && flat_scan::sameText(*current->s, v.text))
                    return;
            }
            assign(*current, key, v, symbols, std::size_t(count - 1));
        });
    if (current)
        finishRecord();
    if (!last || flat_scan::skipSpace(last, end) != end)
        return false;
    if (count < out.size())
        out.resize(count);
    return true;
}

// The thread's last list of each kind. Out of line: inlined, the compiler looks the thread's copy
// up again at nearly every use.
template<class Ticker>
[[gnu::noinline]] QList<Ticker>& lastList()
{
    thread_local QList<Ticker> last;
    return last;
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
    // The last list is written over when its listeners have all let it go.
    QList<Ticker>& lastOfKind = lastList<Ticker>();
    QList<Ticker> out;
    if (lastOfKind.isDetached())
        out.swap(lastOfKind);
    else
        out.reserve(expected);
    if (readFlat(data, out, symbols)) {
        expected = out.size();
        lastOfKind = out;
        return out;
    }
    out = QList<Ticker>();
    out.reserve(expected);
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
