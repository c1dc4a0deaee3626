/*
 * Checks the direct readers for order-book and all-tickers frames against the general path, which
 * parses the same bytes with QJsonDocument and builds records from the objects. A test hands a
 * literal frame to a scan function, then either expects an empty optional or compares the answer
 * with the reference record. Because the reference is computed and not written out, a change in
 * how records are parsed moves both sides together. The last test also reads frames one after
 * another, since an answer must not depend on what was read before it.
 */
#include "features/trade/common/web_socket/depth_frame_scanner.h"
#include "features/trade/common/web_socket/tickers_frame_scanner.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using web_socket::scanDepthFrame;
using web_socket::scanFuturesTickersFrame;
using web_socket::scanSpotTickersFrame;

namespace {

// The direct reader must agree with the general path wherever it answers, and decline otherwise.
TEST(DepthFrameScanner, AgreesWithTheGeneralPathOrDeclines)
{
    // One row of the table: the frame text, the record shape to read it as, and whether an answer
    // is expected. The futures flag is passed to the reader and also decides below which member of
    // the result is compared.
    struct Case
    {
        const char* frame;
        bool futures;
        bool scanned;
    } cases[] = {
        {R"({"event":"depth_update@btc_usdt","data":{"s":"btc_usdt","t":1,"fi":11,"i":12,"b":[["100.5","1.25"],["99","0"]],"a":[]}})", false, true},
        {R"({"data":{"s":"btc_usdt","i":12,"fi":11,"a":[["101","2"]],"x":{"y":[1,true,null]}},"event":"depth_update@btc_usdt"})", false, true},
        {R"( { "event" : "depth_update@eth_usdt" , "data" : { "b" : [ [ "1" , "2" ] ] } } )", false, true},
        {R"({"event":"depth_update@btc_usdt","data":{"s":"btc_usdt","u":"12","fu":"11","b":[["1","2"]],"a":[]}})", true, true},
        // escapes are read as the general path reads them
        {R"({"event":"depth_update@btc_usdt","data":{"s":"btc\u005fusdt","b":[]}})", false, true},
        {R"({"data":{"s":"btc_usdt","i":2,"b":[["1","2"]]},"event":"depth_update@btc\u005fusdt"})", false, true},
        // declined: coupon-bound levels, ids of the wrong type, other events, two parameters
        {R"({"event":"depth_update@btc_usdt","data":{"a":[["1","2","nft-1"]]}})", false, false},
        {R"({"event":"depth_update@btc_usdt","data":{"u":12,"fu":"11","b":[],"a":[]}})", true, false},
        {R"({"event":"depth_update@btc_usdt","data":{"t":null,"b":[]}})", false, false},
        {R"({"event":"ticker@btc_usdt","data":{"s":"depth_update@x"}})", false, false},
        {R"({"event":"depth_update@btc_usdt,5","data":{}})", false, false},
        {R"({"event":"depth_update@btc_usdt","data":{"b":[["x","1"]]}})", false, false},
        {R"({"event":"depth_update@btc_usdt","data":{}} trailing)", false, false},
    };
    for (const auto& c : cases) {
        const QByteArray bytes(c.frame);
        const auto got = scanDepthFrame(bytes, c.futures);
        // A wrong verdict ends the whole test, not just this row, because ASSERT_EQ returns from
        // the function. The frame text in the message tells which row it was.
        ASSERT_EQ(got.has_value(), c.scanned) << c.frame;
        if (!got)
            continue;
        // The reference is built from the same bytes. Rows that are rightly declined have already
        // left the loop body, so the frame with trailing text is not parsed here.
        const QJsonObject data = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("data")).toObject();
        if (c.futures) {
            // The futures row carries its ids as texts, "12" and "11", where the spot rows have
            // numbers. The declined row with a bare 12 for u shows that the type matters.
            const auto ref = FuturesDepthUpdate::fromWsJson(data);
            EXPECT_EQ(got->futures->u, ref.u);
            EXPECT_EQ(got->futures->fu, ref.fu);
            ASSERT_EQ(got->futures->b.levels.size(), ref.b.levels.size());
        } else {
            const auto ref = SpotDepth::fromWsJson(data);
            // The row with only b in its data has no symbol and no ids, so these checks also cover
            // absent fields: both paths must leave the same defaults.
            EXPECT_EQ(got->spot->lastUpdateId, ref.lastUpdateId) << c.frame;
            EXPECT_EQ(got->spot->firstUpdateId, ref.firstUpdateId);
            EXPECT_EQ(got->spot->symbol, ref.symbol);
            // An ASSERT is needed here: the loop below indexes the scanned levels by the
            // reference's size and would run past the end of a shorter list.
            ASSERT_EQ(got->spot->bids.levels.size(), ref.bids.levels.size());
            for (size_t i = 0; i < ref.bids.levels.size(); ++i) {
                EXPECT_EQ(got->spot->bids.levels[i].price, ref.bids.levels[i].price);
                EXPECT_EQ(got->spot->bids.levels[i].quantity, ref.bids.levels[i].quantity);
            }
            EXPECT_EQ(got->spot->asks.levels.size(), ref.asks.levels.size());
        }
    }
}

} // namespace

#include "features/trade/common/web_socket/tickers_frame_scanner.h"

namespace {

TEST(TickersFrameScanner, ReadsWhatTheGeneralPathReads)
{
    // The first entry is a full ticker. The second mixes a null c with an unknown key x, whose
    // nested array and object have to be stepped over before c is reached.
    const QByteArray frame =
        R"({"event":"tickers","data":[{"s":"btc_usdt","t":1,"cv":"-1","cr":"-0.01","o":"1","c":"2","h":"3","l":"0.5","q":"10","v":"20"},{"s":"eth_usdt","x":[1,{"y":null}],"c":null}]})";
    const auto got = scanSpotTickersFrame(frame);
    ASSERT_TRUE(got.has_value());
    // The entries are indexed below, so a wrong size has to stop the test here.
    ASSERT_EQ(got->size(), 2);
    const auto ref = SpotTicker24h::fromJson(
        QJsonDocument::fromJson(frame).object().value(QStringLiteral("data")).toArray().at(0).toObject());
    EXPECT_EQ((*got)[0].toJson(), ref.toJson());
    // A null counts as an absent value; it does not make the reader decline the frame.
    EXPECT_FALSE((*got)[1].c.has_value());
    EXPECT_EQ((*got)[1].s, QStringLiteral("eth_usdt"));
    // A number where a text belongs is left to the general path; escapes are read.
    EXPECT_FALSE(scanSpotTickersFrame(R"({"event":"tickers","data":[{"c":1.5}]})").has_value());
    // The raw literal keeps the backslash, so the frame holds four characters between the outer
    // quotes and the text read from them has three.
    const auto escaped = scanSpotTickersFrame(R"({"event":"tickers","data":[{"s":"a\"b"}]})");
    ASSERT_TRUE(escaped.has_value());
    EXPECT_EQ(escaped->at(0).s, QStringLiteral("a\"b"));
    // The object is complete, but a stray x follows it, and that is enough to decline the whole
    // frame.
    EXPECT_FALSE(scanSpotTickersFrame(R"({"event":"tickers","data":[{"s":"a"}]} x)").has_value());
    EXPECT_FALSE(scanSpotTickersFrame(R"({"event":"ticker@btc_usdt","data":{}})").has_value());
}

TEST(TickersFrameScanner, ReadsFuturesTickersAsTheGeneralPathDoes)
{
    // 1767225600000 does not fit in 32 bits, so t must be read as a 64-bit integer. The second
    // entry has null for both t and c, which must come out as the general path leaves them.
    const QByteArray frame =
        R"({"event":"tickers","data":[{"s":"btc_usdt","t":1767225600000,"r":"0.01","o":"1","c":"2","h":"3","l":"0.5","a":"10","v":"20"},{"s":"eth_usdt","t":null,"c":null,"x":[1]}]})";
    const auto got = scanFuturesTickersFrame(frame);
    ASSERT_TRUE(got.has_value());
    const QJsonArray data = QJsonDocument::fromJson(frame).object().value(QStringLiteral("data")).toArray();
    ASSERT_EQ(got->size(), data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        const auto ref = FuturesTicker::fromJson(data[i].toObject());
        const FuturesTicker& t = (*got)[i];
        // Nine fields are compared at once; the index printed on failure tells which entry
        // differs.
        EXPECT_EQ(std::tuple(t.s, t.t, t.r, t.o, t.c, t.h, t.l, t.a, t.v),
                  std::tuple(ref.s, ref.t, ref.r, ref.o, ref.c, ref.h, ref.l, ref.a, ref.v)) << i;
    }
    // Values of another type are left to the general path, which reports them.
    EXPECT_FALSE(scanFuturesTickersFrame(R"({"event":"tickers","data":[{"t":1.5}]})").has_value());
    EXPECT_FALSE(scanFuturesTickersFrame(R"({"event":"tickers","data":[{"c":2}]})").has_value());
}

// Frames read in turn share the texts that stayed, and never keep one that moved: each frame must
// read as the general path reads it alone, whatever came before (other lists, shorter ones).
TEST(TickersFrameScanner, FramesInTurnReadAsEachAlone)
{
    // The order matters, as each frame is read after the one above it. From the first to the
    // second, c moves from 2 to 2.5 while o stays 1, and cv disappears and must not linger. In the
    // third, eth_usdt takes the place btc_usdt had, with the same c of 2.5 but another symbol.
    const char* frames[] = {
        R"({"event":"tickers","data":[{"s":"btc_usdt","t":1,"o":"1","c":"2","h":"3","l":"0.5","q":"10","v":"20","cr":"0.1","cv":"1"},{"s":"eth_usdt","c":"7"}]})",
        R"({"event":"tickers","data":[{"s":"btc_usdt","t":2,"o":"1","c":"2.5","h":"3","l":"0.5","q":"11","v":"20","cr":"0.2"},{"s":"eth_usdt","c":"7"}]})",
        R"({"event":"tickers","data":[{"s":"eth_usdt","c":"2.5","v":""}]})",
        "{\"event\":\"tickers\", \"data\" : [ {\"s\" : \"btc_usdt\" ,\"c\":\"2\"} , {\"c\":\"8\"} , {} ] }\n",
        R"({"event":"tickers","data":[{"s":"btc_usdt","c":"2","x":[1]},{"s":"eth_usdt","c":"9"}]})",
        R"({"event":"tickers","data":[{"s":"btc_usdt","c":"2"},{"s":"eth\u005fusdt","c":"9"}]})",
        // a key twice: the last one counts, whether the first text moved or stayed
        R"({"event":"tickers","data":[{"s":"btc_usdt","c":"2","c":"3","o":"1","o":"1"},{"c":"9","s":"eth_usdt","c":"7"}]})",
        R"({"event":"tickers","data":[{"s":"btc_usdt","c":"3","c":"2","o":"4","o":"1"},{"c":"7","c":"7","s":"eth_usdt"}]})",
        // a list longer than the last, then the same again: new places, then texts that all stayed
        R"({"event":"tickers","data":[{"s":"a","c":"1"},{"s":"b","c":"1"},{"s":"c","c":"1","h":"2","l":"0.5"}]})",
        R"({"event":"tickers","data":[{"s":"a","c":"1"},{"s":"b","c":"1"},{"s":"c","c":"1","h":"2","l":"0.5"}]})",
    };
    // The ASSERT inside returns from the lambda only, so after a size mismatch the caller still
    // goes on to the next frame.
    auto expectAsAlone = [](const char* text, const QList<SpotTicker24h>& got) {
        const QJsonArray data = QJsonDocument::fromJson(text).object().value(QStringLiteral("data")).toArray();
        ASSERT_EQ(got.size(), data.size()) << text;
        for (qsizetype i = 0; i < data.size(); ++i)
            EXPECT_EQ(got[i].toJson(), SpotTicker24h::fromJson(data[i].toObject()).toJson()) << text << " #" << i;
    };
    // Twice over: each frame's list let go before the next (its records are then written over),
    // then every other one kept by a listener, which must find it as it was.
    for (const bool keepSome : {false, true}) {
        std::vector<std::pair<const char*, QList<SpotTicker24h>>> kept;
        for (std::size_t n = 0; n < std::size(frames); ++n) {
            // This list dies at the end of the round. In the first pass no copy outlives it; in
            // the second, the copies made below do.
            const auto got = scanSpotTickersFrame(frames[n]);
            ASSERT_TRUE(got.has_value()) << frames[n];
            expectAsAlone(frames[n], *got);
            // Copies of a QList share their storage until one of them is written to, so reading a
            // later frame must not change the records seen through a kept copy. Frames 0, 2, 4, 6
            // and 8 are kept.
            if (keepSome && n % 2 == 0)
                kept.emplace_back(frames[n], *got);
        }
        // Checked after the last frame has been read, when later reads have had their chance to
        // disturb the kept lists.
        for (const auto& [text, list] : kept)
            expectAsAlone(text, list);
    }
    // The same idea for futures: t goes from 1 to -3 and then is absent, r changes and then is
    // absent, and a second entry appears for one frame. Nothing of an earlier frame may show in a
    // later one.
    for (const char* text : {R"({"event":"tickers","data":[{"s":"btc_usdt","t":1,"r":"0.1","c":"2","a":"5"}]})",
                             R"({"event":"tickers","data":[{"s":"btc_usdt","t":-3,"r":"0.2","c":"2","a":"5"},{"s":"x"}]})",
                             R"({"event":"tickers","data":[{"s":"btc_usdt","c":"2"}]})"}) {
        const auto got = scanFuturesTickersFrame(text);
        ASSERT_TRUE(got.has_value()) << text;
        const QJsonArray data = QJsonDocument::fromJson(text).object().value(QStringLiteral("data")).toArray();
        ASSERT_EQ(got->size(), data.size()) << text;
        for (qsizetype i = 0; i < data.size(); ++i) {
            const auto ref = FuturesTicker::fromJson(data[i].toObject());
            const FuturesTicker& t = (*got)[i];
            EXPECT_EQ(std::tuple(t.s, t.t, t.r, t.o, t.c, t.h, t.l, t.a, t.v),
                      std::tuple(ref.s, ref.t, ref.r, ref.o, ref.c, ref.h, ref.l, ref.a, ref.v)) << text << " #" << i;
        }
    }
    // Broken frames are declined, not half read.
    for (const char* bad : {R"({"event":"tickers","data":[{"s":"a"},]})", R"({"event":"tickers","data":[{"s":"a"}]})" "}",
                            R"({"event":"tickers","data":[{"s":"a"} {"s":"b"}]})", R"({"event":"tickers","data":[{"s":"a"}],"x":1})",
                            R"({"event":"tickers","data":[{"cv":2}]})"})
        EXPECT_FALSE(scanSpotTickersFrame(bad).has_value()) << bad;
}

} // namespace
