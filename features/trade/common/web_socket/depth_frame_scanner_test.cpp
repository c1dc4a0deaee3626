#include "features/trade/common/web_socket/depth_frame_scanner.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace web_socket;

namespace {

// The direct reader must agree with the general path wherever it answers, and decline otherwise.
TEST(DepthFrameScanner, AgreesWithTheGeneralPathOrDeclines)
{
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
        // declined: escapes, coupon-bound levels, ids of the wrong type, other events, two parameters
        {R"({"event":"depth_update@btc_usdt","data":{"s":"btc\u005fusdt","b":[]}})", false, false},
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
        ASSERT_EQ(got.has_value(), c.scanned) << c.frame;
        if (!got)
            continue;
        const QJsonObject data = QJsonDocument::fromJson(bytes).object().value(QStringLiteral("data")).toObject();
        if (c.futures) {
            const auto ref = FuturesDepthUpdate::fromWsJson(data);
            EXPECT_EQ(got->futures->u, ref.u);
            EXPECT_EQ(got->futures->fu, ref.fu);
            ASSERT_EQ(got->futures->b.levels.size(), ref.b.levels.size());
        } else {
            const auto ref = SpotDepth::fromWsJson(data);
            EXPECT_EQ(got->spot->lastUpdateId, ref.lastUpdateId) << c.frame;
            EXPECT_EQ(got->spot->firstUpdateId, ref.firstUpdateId);
            EXPECT_EQ(got->spot->symbol, ref.symbol);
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
