#include "common/network/websocket/tickers_reader.h"

#include "common/network/websocket/json_frame_simd.h"

#include <cmath>
#include <stdexcept>

namespace tickers_reader {

namespace {

using namespace json_frame;

std::optional<QString> text(od::value v)
{
    const auto s = stringOf(v);
    return s ? std::optional<QString>(toQString(*s)) : std::nullopt;
}

std::optional<Decimal> decimal(od::value v)
{
    const auto s = stringOf(v);
    return s ? Decimal::parse(*s) : std::nullopt;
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

void assign(SpotSymbolTicker& t, std::string_view key, od::value v)
{
    if (key.size() == 1) {
        switch (key[0]) {
        case 's': t.s = text(v); return;
        case 't': t.t = integer(v); return;
        case 'o': t.o = decimal(v); return;
        case 'c': t.c = decimal(v); return;
        case 'h': t.h = decimal(v); return;
        case 'l': t.l = decimal(v); return;
        case 'q': t.q = decimal(v); return;
        case 'v': t.v = decimal(v); return;
        default: return;
        }
    }
    if (key == "cv")
        t.cv = decimal(v);
    else if (key == "cr")
        t.cr = decimal(v);
}

void assign(FutureSymbolTicker& t, std::string_view key, od::value v)
{
    if (key.size() != 1)
        return;
    switch (key[0]) {
    case 's': t.s = text(v); return;
    case 't': t.t = integer(v); return;
    case 'r': t.r = decimal(v); return;
    case 'o': t.o = decimal(v); return;
    case 'c': t.c = decimal(v); return;
    case 'h': t.h = decimal(v); return;
    case 'l': t.l = decimal(v); return;
    case 'a': t.a = decimal(v); return;
    case 'v': t.v = decimal(v); return;
    default: return;
    }
}

template<class Ticker>
QList<Ticker> readList(const Frame& frame)
{
    const std::string_view data = frame.dataText();
    if (data.empty())
        throw std::runtime_error("\"data\" of a tickers frame is not a list");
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
    QList<Ticker> out;
    for (auto element : array) {
        od::object object;
        if (auto e = element.get_object().get(object)) {
            if (e == simdjson::INCORRECT_TYPE)
                throw std::runtime_error("an element of a tickers frame is not an object");
            throwError(e, "malformed tickers frame");
        }
        Ticker& t = out.emplace_back();
        for (auto member : object) {
            od::field field;
            std::string_view key;
            if (auto e = std::move(member).get(field))
                throwError(e, "malformed ticker");
            if (auto e = field.unescaped_key().get(key))
                throwError(e, "malformed ticker");
            assign(t, key, field.value());
        }
    }
    if (!atEnd(doc))
        throwError(simdjson::TRAILING_CONTENT, "malformed tickers frame");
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
