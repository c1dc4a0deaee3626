#include "features/trade/common/web_socket/tickers_frame_scanner.h"

#include "common/network/websocket/flat_list_scanner.h"
#include "common/network/websocket/json_frame_simd.h"

#include <array>
#include <vector>

namespace web_socket {

namespace {

using namespace json_frame;

// A string's text, straight from the input when it can be.
simdjson::error_code textOf(od::value v, std::string_view& out)
{
    if (const auto plain = plainText(v)) {
        out = *plain;
        return simdjson::SUCCESS;
    }
    return v.get_string().get(out);
}

// null leaves the field absent, as in the general reader; a value of another type declines.
bool textField(od::value v, std::optional<QString>& out)
{
    std::string_view s;
    const auto e = textOf(v, s);
    if (!e) {
        out = toQString(s);
        return true;
    }
    bool isNull = false;
    return e == simdjson::INCORRECT_TYPE && !v.is_null().get(isNull) && isNull;
}

// A whole number or null; anything else declines.
bool integerField(od::value v, std::optional<qint64>& out)
{
    int64_t i = 0;
    if (!v.get_int64().get(i)) {
        out = i;
        return true;
    }
    bool isNull = false;
    if (!v.is_null().get(isNull) && isNull) {
        out.reset();
        return true;
    }
    return false;
}

bool ticker(od::object object, FuturesTicker& t)
{
    for (auto member : object) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || keyOf(field, key))
            return false;
        if (key.size() != 1)
            continue;
        std::optional<QString>* slot = nullptr;
        switch (key[0]) {
        case 's': slot = &t.s; break;
        case 'r': slot = &t.r; break;
        case 'o': slot = &t.o; break;
        case 'l': slot = &t.l; break;
        case 'h': slot = &t.h; break;
        case 'c': slot = &t.c; break;
        case 'a': slot = &t.a; break;
        case 'v': slot = &t.v; break;
        case 't':
            if (!integerField(field.value(), t.t))
                return false;
            continue;
        default: continue;
        }
        if (!textField(field.value(), *slot))
            return false;
    }
    return true;
}

bool ticker(od::object object, SpotTicker24h& t)
{
    for (auto member : object) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || keyOf(field, key))
            return false;
        std::optional<QString>* slot = nullptr;
        if (key.size() == 1) {
            switch (key[0]) {
            case 's': slot = &t.s; break;
            case 'o': slot = &t.o; break;
            case 'h': slot = &t.h; break;
            case 'l': slot = &t.l; break;
            case 'c': slot = &t.c; break;
            case 'q': slot = &t.q; break;
            case 'v': slot = &t.v; break;
            default: break;
            }
        } else if (key == "cr") {
            slot = &t.cr;
        }
        std::optional<QString> ignored;
        if (slot || key == "cv") {
            // "cv" is not kept but must be a text when present
            if (!textField(field.value(), slot ? *slot : ignored))
                return false;
        }
    }
    return true;
}

// The figure texts of the last frame by ticker and field: most figures stay from one second to
// the next, and one that did shares the text already made for it instead of a new one.
class Texts
{
public:
    QString at(std::size_t index, int field, std::string_view bytes)
    {
        if (bytes.empty() || index >= kMax)
            return toQString(bytes);
        if (index >= _known.size())
            _known.resize(index + 1);
        QString& known = _known[index][std::size_t(field)];
        // The flat scan passes printable ASCII only.
        if (known != QLatin1StringView(bytes.data(), qsizetype(bytes.size())))
            known = toQString(bytes);
        return known;
    }

private:
    static constexpr std::size_t kMax = 4096;
    std::vector<std::array<QString, 8>> _known;
};

// The flat scan's field, by the rules of ticker() above: false declines the frame.
bool flatField(SpotTicker24h& t, std::string_view key, const FlatValue& v, Texts& texts, std::size_t index)
{
    std::optional<QString>* slot = nullptr;
    int field = 0;
    if (key.size() == 1) {
        switch (key[0]) {
        case 's': slot = &t.s; field = 0; break;
        case 'o': slot = &t.o; field = 1; break;
        case 'h': slot = &t.h; field = 2; break;
        case 'l': slot = &t.l; field = 3; break;
        case 'c': slot = &t.c; field = 4; break;
        case 'q': slot = &t.q; field = 5; break;
        case 'v': slot = &t.v; field = 6; break;
        default: return true;
        }
    } else if (key == "cr") {
        slot = &t.cr;
        field = 7;
    } else {
        return key != "cv" || v.isText;
    }
    if (!v.isText)
        return false;
    *slot = texts.at(index, field, v.text);
    return true;
}

bool flatField(FuturesTicker& t, std::string_view key, const FlatValue& v, Texts& texts, std::size_t index)
{
    if (key.size() != 1)
        return true;
    std::optional<QString>* slot = nullptr;
    int field = 0;
    switch (key[0]) {
    case 's': slot = &t.s; field = 0; break;
    case 'r': slot = &t.r; field = 1; break;
    case 'o': slot = &t.o; field = 2; break;
    case 'l': slot = &t.l; field = 3; break;
    case 'h': slot = &t.h; field = 4; break;
    case 'c': slot = &t.c; field = 5; break;
    case 'a': slot = &t.a; field = 6; break;
    case 'v': slot = &t.v; field = 7; break;
    case 't':
        if (v.isText)
            return false;
        t.t = v.integer;
        return true;
    default: return true;
    }
    if (!v.isText)
        return false;
    *slot = texts.at(index, field, v.text);
    return true;
}

// The everyday frame in one pass of its bytes; false (out then to be dropped) when it holds
// anything the flat scan leaves to the parser below.
template<class Ticker>
bool scanFlat(const QByteArray& bytes, std::size_t prefix, QList<Ticker>& out)
{
    using namespace flat_scan;
    thread_local Texts texts;
    const char* end = bytes.constData() + bytes.size();
    const char* p = skipSpace(bytes.constData() + prefix, end);
    if (p == end || *p != ',')
        return false;
    p = skipSpace(p + 1, end);
    if (std::string_view(p, std::size_t(end - p)).substr(0, 6) != "\"data\"")
        return false;
    p = skipSpace(p + 6, end);
    if (p == end || *p != ':')
        return false;
    Ticker* current = nullptr;
    std::size_t index = 0;
    bool accepted = true;
    p = scanFlatList(
        p + 1, end,
        [&] {
            index = std::size_t(out.size());
            current = &out.emplace_back();
        },
        [&](std::string_view key, const FlatValue& v) { accepted = flatField(*current, key, v, texts, index) && accepted; });
    if (!p || !accepted)
        return false;
    p = skipSpace(p, end);
    return p != end && *p == '}' && skipSpace(p + 1, end) == end;
}

template<class Ticker>
std::optional<QList<Ticker>> scanTickersFrame(const QByteArray& bytes)
{
    static constexpr std::string_view kPrefix = "{\"event\":\"tickers\"";
    if (!bytes.startsWith(QByteArrayView(kPrefix.data(), qsizetype(kPrefix.size()))))
        return std::nullopt;
    // Each kind of frame gets about as many tickers as the last one did.
    thread_local qsizetype expected = 0;
    {
        QList<Ticker> flat;
        flat.reserve(expected);
        if (scanFlat(bytes, kPrefix.size(), flat)) {
            expected = flat.size();
            return flat;
        }
    }
    const Padded padded(bytes);
    ParserLease parser;
    od::document doc;
    od::object frame;
    if (parser->iterate(padded.view()).get(doc) || doc.get_object().get(frame))
        return std::nullopt;
    // Exactly {"event": "tickers", "data": [...]}, in that order; anything else goes the general way.
    int index = 0;
    QList<Ticker> out;
    out.reserve(expected);
    for (auto member : frame) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || keyOf(field, key))
            return std::nullopt;
        if (index == 0) {
            std::string_view event;
            if (key != "event" || field.value().get_string().get(event) || event != "tickers")
                return std::nullopt;
        } else if (index == 1) {
            od::array list;
            if (key != "data" || field.value().get_array().get(list))
                return std::nullopt;
            for (auto element : list) {
                od::object object;
                if (element.get_object().get(object))
                    return std::nullopt;
                if (!ticker(object, out.emplace_back()))
                    return std::nullopt;
            }
        } else {
            return std::nullopt;
        }
        ++index;
    }
    if (index != 2 || !atEnd(doc))
        return std::nullopt;
    expected = out.size();
    return out;
}

} // namespace

std::optional<QList<SpotTicker24h>> scanSpotTickersFrame(const QByteArray& bytes)
{
    return scanTickersFrame<SpotTicker24h>(bytes);
}

std::optional<QList<FuturesTicker>> scanFuturesTickersFrame(const QByteArray& bytes)
{
    return scanTickersFrame<FuturesTicker>(bytes);
}

} // namespace web_socket
