#include "features/trade/common/web_socket/tickers_frame_scanner.h"

#include "features/trade/common/web_socket/frame_scanner.h"

namespace web_socket {

namespace {

bool textField(Scanner& s, std::optional<QString>& out)
{
    std::string_view v;
    if (s.peek('n'))
        return s.literal("null"); // null leaves the field absent, as in the general reader
    if (!s.str(v))
        return false;
    out = QString::fromUtf8(v.data(), qsizetype(v.size()));
    return true;
}

bool ticker(Scanner& s, SpotTicker24h& t)
{
    if (!s.eat('{'))
        return false;
    if (s.eat('}'))
        return true;
    do {
        std::string_view key;
        if (!s.str(key) || !s.eat(':'))
            return false;
        std::optional<QString>* field = nullptr;
        if (key.size() == 1) {
            switch (key[0]) {
            case 's': field = &t.s; break;
            case 'o': field = &t.o; break;
            case 'h': field = &t.h; break;
            case 'l': field = &t.l; break;
            case 'c': field = &t.c; break;
            case 'q': field = &t.q; break;
            case 'v': field = &t.v; break;
            default: break;
            }
        } else if (key == "cr") {
            field = &t.cr;
        }
        if (field) {
            if (!textField(s, *field))
                return false;
        } else if (key == "cv") {
            std::optional<QString> ignored;
            if (!textField(s, ignored))
                return false; // must be a text when present
        } else if (!s.skipValue()) {
            return false;
        }
    } while (s.eat(','));
    return s.eat('}');
}

} // namespace

std::optional<QList<SpotTicker24h>> scanSpotTickersFrame(const QByteArray& bytes)
{
    if (!bytes.startsWith("{\"event\":\"tickers\""))
        return std::nullopt;
    Scanner s(bytes.constData(), bytes.constData() + bytes.size());
    std::string_view key, event;
    if (!s.eat('{') || !s.str(key) || key != "event" || !s.eat(':') || !s.str(event) || event != "tickers" ||
        !s.eat(',') || !s.str(key) || key != "data" || !s.eat(':') || !s.eat('['))
        return std::nullopt;
    QList<SpotTicker24h> out;
    if (!s.eat(']')) {
        do {
            SpotTicker24h t;
            if (!ticker(s, t))
                return std::nullopt;
            out.append(std::move(t));
        } while (s.eat(','));
        if (!s.eat(']'))
            return std::nullopt;
    }
    if (!s.eat('}'))
        return std::nullopt;
    s.ws();
    if (s.p != s.e)
        return std::nullopt;
    return out;
}

} // namespace web_socket
