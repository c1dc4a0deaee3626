#include "common/network/websocket/flat_list_scanner.h"
#include "common/network/websocket/json_frame.h"
#include "common/network/websocket/tickers_reader.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// The on-demand reader must build what Qt's reader builds, and refuse what it refuses.
TEST(JsonFrame, ReadsObjectsAsQtDoesAndRefusesTheRest)
{
    for (const char* text : {
             R"({"event":"tickers","data":[]})",
             R"( {"a":1,"b":-2,"c":1.5,"d":1e3,"e":9223372036854775807,"f":18446744073709551616,"g":-0} )",
             R"({"s":"a\"b\u00e9\ud83d\ude00\n","k":null,"t":true,"f":false,"n":{"x":[1,[2,{"y":[]}]]}})",
             R"({"a":1,"a":"last wins"})",
             R"({"code":0e400,"b":123456789012345678901234567890})",
             R"({})",
         }) {
        QString error;
        json_frame::Verdict verdict = json_frame::Verdict::malformed;
        const auto got = json_frame::readObject(text, &error, &verdict);
        ASSERT_TRUE(got) << text << " " << error.toStdString();
        EXPECT_EQ(verdict, json_frame::Verdict::object);
        EXPECT_EQ(*got, QJsonDocument::fromJson(text).object()) << text;
        // Integers stay integers, as in Qt's reader.
        EXPECT_EQ(QJsonDocument(*got).toJson(), QJsonDocument::fromJson(text).toJson()) << text;
    }
    struct Refused
    {
        const char* text;
        json_frame::Verdict verdict;
    } refused[] = {
        {"[1,2]", json_frame::Verdict::notAnObject},
        {"42", json_frame::Verdict::notAnObject},
        {"\"text\"", json_frame::Verdict::notAnObject},
        {"{\"event\":", json_frame::Verdict::malformed},
        {"{\"a\":1} trailing", json_frame::Verdict::malformed},
        {"{\"a\":[1,}", json_frame::Verdict::malformed},
        {"{\"a\":1e400}", json_frame::Verdict::malformed},
        // Numbers strtod takes but JSON does not.
        {"{\"a\":030}", json_frame::Verdict::malformed},
        {"{\"a\":-01}", json_frame::Verdict::malformed},
        {"{\"a\":1.}", json_frame::Verdict::malformed},
        {"{\"a\":.5}", json_frame::Verdict::malformed},
        {"{\"a\":+1}", json_frame::Verdict::malformed},
        {"{\"a\":0x10}", json_frame::Verdict::malformed},
        {"{\"a\":\"\xff\"}", json_frame::Verdict::malformed},
        {"", json_frame::Verdict::malformed},
    };
    for (const auto& r : refused) {
        QString error;
        json_frame::Verdict verdict = json_frame::Verdict::object;
        EXPECT_FALSE(json_frame::readObject(r.text, &error, &verdict)) << r.text;
        EXPECT_EQ(verdict, r.verdict) << r.text;
        EXPECT_EQ(error.isEmpty(), r.verdict == json_frame::Verdict::notAnObject) << r.text;
    }
    const QByteArray deep = "{\"a\":" + QByteArray(300, '[') + QByteArray(300, ']') + "}";
    QString reason;
    EXPECT_FALSE(json_frame::readObject(deep, &reason));
    EXPECT_FALSE(reason.isEmpty());
}

TEST(JsonFrame, TheRoutingPassReadsEventKeyCodeAndKeepsTheDataText)
{
    const auto frame = json_frame::Frame::read(
        R"({"data" : {"s":"btc_usdt","x":[1,2]} ,"listenKey":"k1","code":499,"event":"bal\u0061nce"})");
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->event(), QStringLiteral("balance"));
    EXPECT_EQ(frame->listenKey(), QStringLiteral("k1"));
    EXPECT_EQ(frame->code(), 499.0);
    EXPECT_EQ(frame->dataText(), R"({"s":"btc_usdt","x":[1,2]})");
    EXPECT_EQ(frame->object().value("data").toObject().value("s").toString(), QStringLiteral("btc_usdt"));
    // A code past the parser's exponent range that Qt still reads is read by the routing pass too.
    const auto zero = json_frame::Frame::read(R"({"code":0e400})");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->code(), 0.0);

    // Members of another type are absent; a frame without data has an empty data text.
    const auto other = json_frame::Frame::read(R"({"event":5,"listenKey":null,"code":"499"})");
    ASSERT_TRUE(other);
    EXPECT_FALSE(other->event() || other->listenKey() || other->code());
    EXPECT_TRUE(other->dataText().empty());

    QString error;
    EXPECT_FALSE(json_frame::Frame::read("[1]", &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(json_frame::Frame::read(R"({"event":"x")", &error));
    EXPECT_FALSE(error.isEmpty());
    // A part the routing pass skipped and that is not JSON fails when the whole object is asked for.
    const auto broken = json_frame::Frame::read(R"({"event":"x","data":{"a":[1,}}})");
    if (broken) {
        EXPECT_THROW(broken->object(), std::runtime_error);
    }
}

TEST(JsonFrame, TickersReadStraightFromTheDataAgreeWithTheRecordReaders)
{
    const QByteArray text =
        R"({"event":"tickers","data":[{"s":"btc_usdt","t":1767225600000,"cv":"-12.3400","cr":"-0.0121","o":"1020.56",)"
        R"("c":"1008.2200","h":"1034.99","l":"998.01","q":"12345678.12345678","v":"12243.5678","r":"0.5","a":"7"},)"
        R"({"s":"eth\u005fusdt","t":1.0,"c":1.5,"v":null,"x":{"y":[1]},"o":"not a number"},{}]})";
    const auto frame = json_frame::Frame::read(text);
    ASSERT_TRUE(frame);
    const QJsonArray data = QJsonDocument::fromJson(text).object().value("data").toArray();
    const auto spot = tickers_reader::readSpotTickers(*frame);
    const auto future = tickers_reader::readFutureTickers(*frame);
    ASSERT_EQ(spot.size(), data.size());
    ASSERT_EQ(future.size(), data.size());
    for (qsizetype i = 0; i < data.size(); ++i) {
        EXPECT_EQ(spot[i], SpotSymbolTicker::fromJson(data[i].toObject())) << i;
        EXPECT_EQ(future[i], FutureSymbolTicker::fromJson(data[i].toObject())) << i;
    }
    // Decimals come from the text, digit for digit.
    EXPECT_EQ(spot[0].q->toString(), QStringLiteral("12345678.12345678"));
    EXPECT_EQ(spot[0].c->toString(), QStringLiteral("1008.2200"));

    for (const char* bad : {R"({"event":"tickers","data":{"s":"btc_usdt"}})", R"({"event":"tickers","data":[1,2]})",
                            R"({"event":"tickers"})", R"({"event":"tickers","data":[{"s":"a",]})"}) {
        const auto f = json_frame::Frame::read(bad);
        if (f) {
            EXPECT_THROW(tickers_reader::readSpotTickers(*f), std::runtime_error) << bad;
        }
    }
}

// The one-pass reading of everyday frames and the general one behind it must agree on every
// frame, whichever of the two takes it; frames read in turn must not keep each other's figures.
TEST(JsonFrame, TickersReadInOnePassAgreeWithTheGeneralReading)
{
    const char* frames[] = {
        // the everyday frame, then the same places with other symbols and figures
        R"({"event":"tickers","data":[{"s":"btc_usdt","t":1767225600000,"c":"1008.22","v":"12.5","cr":"-0.0121"},{"s":"eth_usdt","c":"2"}]})",
        R"({"event":"tickers","data":[{"s":"eth_usdt","t":-5,"c":"1008.23","v":"","cr":"x"},{"s":"btc_usdt","c":"3","cv":"-1"}]})",
        // a symbol twice: the last one counts, whether it is the one the place had or not
        R"({"event":"tickers","data":[{"s":"x","s":"eth_usdt"},{"s":"btc_usdt","s":"x","c":"1"}]})",
        // white space everywhere it may be, empty objects and lists
        "{\"event\":\"tickers\",\"data\": [ {\n\"s\" :\t\"a_b\" , \"t\": 0 }\r\n, { } ] }",
        R"({"event":"tickers","data":[]})",
        // left to the general reading: numbers that are not plain whole ones, escapes, other text,
        // null, nesting
        R"({"event":"tickers","data":[{"s":"a","t":1.0,"c":"1"},{"s":"b","t":-0}]})",
        R"({"event":"tickers","data":[{"s":"a","t":12345678901234567890}]})",
        R"({"event":"tickers","data":[{"s":"a\u005fb","c":"1"}]})",
        "{\"event\":\"tickers\",\"data\":[{\"s\":\"\xc3\xa9_usdt\",\"c\":\"1\"}]}",
        R"({"event":"tickers","data":[{"s":"a","c":null,"x":{"y":[1]},"v":true}]})",
        R"({"event":"tickers","data":[{"s":"a","t":1e3,"c":5}]})",
        // long texts, the byte that stops the scan well inside: an escape, other text, DEL
        R"({"event":"tickers","data":[{"s":"abcdefghijklmnop\u005fusdt","c":"12345678.123456789"}]})",
        "{\"event\":\"tickers\",\"data\":[{\"s\":\"abcdefghijkl\xc3\xa9_usdt\",\"c\":\"1\"}]}",
        "{\"event\":\"tickers\",\"data\":[{\"s\":\"abcdefghijklmnopqrs\x7f\",\"c\":\"1\"}]}",
    };
    auto expectAsAlone = [](const char* text, const QList<SpotSymbolTicker>& spot, const QList<FutureSymbolTicker>& future) {
        const QJsonArray data = QJsonDocument::fromJson(text).object().value("data").toArray();
        ASSERT_EQ(spot.size(), data.size()) << text;
        ASSERT_EQ(future.size(), data.size()) << text;
        for (qsizetype i = 0; i < data.size(); ++i) {
            EXPECT_EQ(spot[i], SpotSymbolTicker::fromJson(data[i].toObject())) << text << " #" << i;
            EXPECT_EQ(future[i], FutureSymbolTicker::fromJson(data[i].toObject())) << text << " #" << i;
        }
    };
    // Twice over: each frame's lists let go before the next (their records are then written over),
    // then every other frame's kept by a listener, which must find them as they were.
    for (const bool keepSome : {false, true}) {
        std::vector<std::tuple<const char*, QList<SpotSymbolTicker>, QList<FutureSymbolTicker>>> kept;
        for (std::size_t n = 0; n < std::size(frames); ++n) {
            const auto frame = json_frame::Frame::read(frames[n]);
            ASSERT_TRUE(frame) << frames[n];
            const auto spot = tickers_reader::readSpotTickers(*frame);
            const auto future = tickers_reader::readFutureTickers(*frame);
            expectAsAlone(frames[n], spot, future);
            if (keepSome && n % 2 == 0)
                kept.emplace_back(frames[n], spot, future);
        }
        for (const auto& [text, spot, future] : kept)
            expectAsAlone(text, spot, future);
    }
    // Broken lists are refused whichever reading meets them first.
    for (const char* bad : {R"({"event":"tickers","data":[{"s":"a"},]})", R"({"event":"tickers","data":[{"s":"a"} {"s":"b"}]})",
                            R"({"event":"tickers","data":[{"s" "a"}]})", R"({"event":"tickers","data":[{"s":"a"}})"}) {
        const auto f = json_frame::Frame::read(bad);
        if (f) {
            EXPECT_THROW(tickers_reader::readSpotTickers(*f), std::runtime_error) << bad;
        }
    }
}

// The text reader looks at eight bytes at a time: whichever byte stops a text (its closing quote, or
// one that leaves the subset) must be found at every place, in the words and in the tail alike.
TEST(FlatList, TextsStopAtTheFirstQuoteOrForeignByteWhereverItIs)
{
    const char stoppers[] = {'"', '\\', '\x1f', '\x7f', '\x80', '\xff', '\0'};
    for (int at = 0; at < 20; ++at) {
        for (const char stop : stoppers) {
            // the text goes on to a closing quote, so a stop passed over shows as a wrong length
            std::string input(1, '"');
            input.append(std::size_t(at), 'a');
            input += stop;
            input += "bcdefghijklmnopqrstuvw\"";
            std::string_view text;
            const char* end = json_frame::flat_scan::text(input.data(), input.data() + input.size(), text);
            if (stop == '"') {
                ASSERT_NE(end, nullptr) << at;
                EXPECT_EQ(end - input.data(), at + 2) << at;
                EXPECT_EQ(text, std::string(std::size_t(at), 'a')) << at;
            } else {
                EXPECT_EQ(end, nullptr) << at << " " << int(static_cast<unsigned char>(stop));
            }
        }
    }
    // A text that runs to the end unclosed.
    const std::string open = "\"abcdefghijklmnopq";
    std::string_view text;
    EXPECT_EQ(json_frame::flat_scan::text(open.data(), open.data() + open.size(), text), nullptr);
}

} // namespace
