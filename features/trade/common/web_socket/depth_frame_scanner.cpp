/*
 * Reads order-book updates straight from the frame bytes into depth models. A byte search turns
 * away other frames before the parser runs; then one pass over the members reads the data on the
 * spot if the event came first, or keeps its text for a second parse if it did not. The helpers
 * return false at the first unexpected type, which ends in an empty result and not an error.
 * Partly filled models are thrown away with it.
 */
#include "features/trade/common/web_socket/depth_frame_scanner.h"

#include "common/network/websocket/object_frame.h"

#include <charconv>

namespace web_socket {

namespace {

using namespace json_frame;

constexpr std::string_view kDepth = "depth_update@";

// The whole text must be a number in range: "105" gives 105, while "12a" stops at the "a" and
// declines, as does empty text.
bool idText(od::value v, qint64& out)
{
    std::string_view t;
    if (v.get_string().get(t))
        return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

bool integer(od::value v, qint64& out)
{
    // get_int64 needs an int64_t variable, which on some platforms is a different type from
    // qint64, hence the copy.
    int64_t i = 0;
    if (v.get_int64().get(i))
        return false;
    out = i;
    return true;
}

/// [[price, qty], ...] with texts only; a three-part entry declines.
bool side(od::value v, DepthSide& out)
{
    od::array entries;
    if (v.get_array().get(entries))
        return false;
    for (auto entry : entries) {
        od::array pair;
        if (entry.get_array().get(pair))
            return false;
        std::string_view parts[2];
        int n = 0;
        for (auto part : pair) {
            // The count is tested before parts[n] is touched, so a third part declines instead of
            // writing past the array.
            if (n == 2 || part.get_string().get(parts[n]))
                return false;
            ++n;
        }
        // Catches entries with one part or none.
        if (n != 2)
            return false;
        auto price = Decimal::parse(parts[0]);
        auto quantity = Decimal::parse(parts[1]);
        if (!price || !quantity)
            return false;
        out.levels.push_back(DepthLevel{std::move(*price), std::move(*quantity)});
    }
    return true;
}

bool scanData(od::object data, bool futures, ScannedDepthFrame& out)
{
    SpotDepth spot;
    FuturesDepthUpdate fut;
    bool hasB = false, hasA = false;
    for (auto member : data) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || field.unescaped_key().get(key))
            return false;
        od::value v = field.value();
        if (key == "s") {
            std::string_view s;
            if (v.get_string().get(s))
                return false;
            const QString symbol = toQString(s);
            spot.symbol = symbol;
            // The symbol and time go into both models, but only the one chosen by futures is
            // handed out.
            fut.s = symbol;
        } else if (key == "t") {
            qint64 t = 0;
            if (!integer(v, t))
                return false;
            spot.time = t;
            fut.t = t;
        } else if (!futures && (key == "i" || key == "fi")) {
            // Spot ids are JSON numbers and futures ids are texts: "u":"105" goes through idText,
            // "i":105 through integer. Keys matching no branch are skipped.
            qint64 id = 0;
            if (!integer(v, id))
                return false;
            (key == "i" ? spot.lastUpdateId : spot.firstUpdateId) = id;
        } else if (futures && (key == "u" || key == "fu")) {
            qint64 id = 0;
            if (!idText(v, id))
                return false;
            (key == "u" ? fut.u : fut.fu) = id;
        } else if (key == "b") {
            if (!side(v, futures ? fut.b : spot.bids))
                return false;
            // Records that the member was there, not that it had levels: "b":[] counts.
            hasB = true;
        } else if (key == "a") {
            if (!side(v, futures ? fut.a : spot.asks))
                return false;
            hasA = true;
        }
    }
    // Only futures need both sides; a spot update with one side missing is accepted.
    if (futures) {
        if (!hasB || !hasA)
            return false; // required; the general path reports it
        out.futures = std::move(fut);
    } else {
        out.spot = std::move(spot);
    }
    return true;
}

// Needs exactly one name after the prefix: "depth_update@btc_usdt" passes, while "depth_update@"
// alone, "depth_update@a,b" and "depth_update@a@5" decline.
bool isDepthEvent(std::string_view event)
{
    return event.size() > kDepth.size() && event.substr(0, kDepth.size()) == kDepth &&
           event.find_first_of(",@", kDepth.size()) == std::string_view::npos;
}

} // namespace

std::optional<ScannedDepthFrame> scanDepthFrame(const QByteArray& bytes, bool futures)
{
    // Cheap refusal first: most frames are something else.
    if (!bytes.contains("\"depth_update@"))
        return std::nullopt;
    // Must live to the end of the function: dataText points into its buffer and the second parse
    // borrows its parser.
    ObjectFrame frame(bytes);
    if (!frame.isObject())
        return std::nullopt;
    ScannedDepthFrame out;
    bool hasEvent = false, parsed = false;
    std::string_view dataText;
    for (auto member : frame.object()) {
        od::field field;
        std::string_view key;
        if (std::move(member).get(field) || field.unescaped_key().get(key))
            return std::nullopt;
        if (key == "event") {
            std::string_view event;
            if (field.value().get_string().get(event))
                return std::nullopt;
            // Copied, because the result outlives the parser's buffers.
            out.event.assign(event);
            hasEvent = true;
        } else if (key == "data") {
            od::object data;
            if (field.value().get_object().get(data))
                return std::nullopt;
            // Usually the event came first: read the data in the same pass.
            if (hasEvent && isDepthEvent(out.event)) {
                if (!scanData(data, futures, out))
                    return std::nullopt;
                parsed = true;
                dataText = {};
            } else if (data.raw_json().get(dataText)) {
                return std::nullopt;
            }
        }
    }
    // The on-demand parser checks only what it walks over, so trailing content has to be ruled out
    // here. A frame without data also stops here, with parsed false and dataText empty.
    if (!atEnd(frame.doc()) || !hasEvent || !isDepthEvent(out.event) || (!parsed && dataText.empty()))
        return std::nullopt;
    if (!parsed) {
        // The data came before the event: read it now from its own text.
        const QByteArray& all = frame.padded().bytes();
        // The parser must be told how much buffer follows the data text, as it reads beyond the
        // text's end. In a buffer of 300 bytes with the data at offset 20, it gets 280.
        const std::size_t offset = std::size_t(dataText.data() - all.constData());
        od::document dataDoc;
        od::object data;
        // A parser serves one document at a time, so this may run only after the last use of
        // frame's own document, the atEnd check above.
        if (frame.parser().iterate(dataText.data(), dataText.size(), std::size_t(all.size()) - offset).get(dataDoc) ||
            dataDoc.get_object().get(data) || !scanData(data, futures, out))
            return std::nullopt;
    }
    return out;
}

} // namespace web_socket
