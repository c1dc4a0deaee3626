#include "features/trade/common/web_socket/depth_frame_scanner.h"

#include "features/trade/common/web_socket/frame_scanner.h"

#include <charconv>

namespace web_socket {

namespace {

bool idText(Scanner& s, qint64& out)
{
    std::string_view t;
    if (!s.str(t))
        return false;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), out);
    return r.ec == std::errc() && r.ptr == t.data() + t.size();
}

bool scanData(Scanner& s, bool futures, ScannedDepthFrame& out)
{
    if (!s.eat('{'))
        return false;
    SpotDepth spot;
    FuturesDepthUpdate fut;
    bool hasB = false, hasA = false;
    if (!s.eat('}')) {
        do {
            std::string_view key;
            if (!s.str(key) || !s.eat(':'))
                return false;
            if (key == "s") {
                std::string_view v;
                if (!s.str(v))
                    return false;
                const QString sym = QString::fromUtf8(v.data(), qsizetype(v.size()));
                spot.symbol = sym;
                fut.s = sym;
            } else if (key == "t") {
                qint64 v = 0;
                if (!s.integer(v))
                    return false;
                spot.time = v;
                fut.t = v;
            } else if (!futures && (key == "i" || key == "fi")) {
                qint64 v = 0;
                if (!s.integer(v))
                    return false;
                (key == "i" ? spot.lastUpdateId : spot.firstUpdateId) = v;
            } else if (futures && (key == "u" || key == "fu")) {
                qint64 v = 0;
                if (!idText(s, v))
                    return false;
                (key == "u" ? fut.u : fut.fu) = v;
            } else if (key == "b") {
                if (!s.side(futures ? fut.b : spot.bids))
                    return false;
                hasB = true;
            } else if (key == "a") {
                if (!s.side(futures ? fut.a : spot.asks))
                    return false;
                hasA = true;
            } else if (!s.skipValue()) {
                return false;
            }
        } while (s.eat(','));
        if (!s.eat('}'))
            return false;
    }
    if (futures) {
        if (!hasB || !hasA)
            return false; // required; the general path reports it
        out.futures = std::move(fut);
    } else {
        out.spot = std::move(spot);
    }
    return true;
}

} // namespace

std::optional<ScannedDepthFrame> scanDepthFrame(const QByteArray& bytes, bool futures)
{
    static constexpr std::string_view kDepth = "depth_update@";
    // Cheap refusal first: most frames are something else.
    if (!bytes.contains("\"depth_update@"))
        return std::nullopt;
    Scanner s(bytes.constData(), bytes.constData() + bytes.size());
    if (!s.eat('{'))
        return std::nullopt;
    ScannedDepthFrame out;
    const char* dataStart = nullptr;
    const char* dataEnd = nullptr;
    bool parsed = false;
    do {
        std::string_view key;
        if (!s.str(key) || !s.eat(':'))
            return std::nullopt;
        if (key == "event") {
            if (!s.str(out.event))
                return std::nullopt;
        } else if (key == "data") {
            s.ws();
            dataStart = s.p;
            // Usually the event came first: read the data in the same pass.
            if (!out.event.empty() && out.event.substr(0, kDepth.size()) == kDepth) {
                if (!scanData(s, futures, out))
                    return std::nullopt;
                parsed = true;
            } else if (!s.skipValue()) {
                return std::nullopt;
            }
            dataEnd = s.p;
        } else if (!s.skipValue()) {
            return std::nullopt;
        }
    } while (s.eat(','));
    if (!s.eat('}'))
        return std::nullopt;
    s.ws();
    if (s.p != s.e || !dataStart || out.event.size() <= kDepth.size() || out.event.substr(0, kDepth.size()) != kDepth ||
        out.event.find_first_of(",@", kDepth.size()) != std::string_view::npos)
        return std::nullopt;
    if (!parsed) {
        Scanner d(dataStart, dataEnd);
        if (!scanData(d, futures, out))
            return std::nullopt;
    }
    return out;
}

} // namespace web_socket
