#include "features/trade/common/models/coin_introduction_model.h"
#include "features/trade/common/models/market_records.h"
#include "common/market/record_readers.h"
#include "features/trade/common/models/trade_side.h"

#include <functional>
#include <gtest/gtest.h>

#include "common/utils/json_record.h"
#include <QJsonDocument>
#include <limits>

namespace {
QJsonObject with(const QJsonValue& v)
{
    return QJsonObject{{QStringLiteral("k"), v}};
}
} // namespace

TEST(RecordReaders, ListsAreAbsentUnlessAListAndStrictInTheirElements)
{
    EXPECT_EQ(record::integerList(with(QJsonArray{1, 2}), "k", "e"), (QList<qint64>{1, 2}));
    EXPECT_EQ(record::integerList(with(QJsonArray{}), "k", "e"), QList<qint64>());
    EXPECT_FALSE(record::integerList(with(QStringLiteral("1")), "k", "e").has_value());
    EXPECT_FALSE(record::integerList(QJsonObject(), "k", "e").has_value());
    for (const QJsonValue& bad : {QJsonValue(1.5), QJsonValue(1e300), QJsonValue(QStringLiteral("1")), QJsonValue()})
        EXPECT_THROW(record::integerList(with(QJsonArray{1, bad}), "k", "e"), RecordParseError);

    EXPECT_EQ(record::textList(with(QJsonArray{QStringLiteral("a")}), "k", "e"), QStringList{QStringLiteral("a")});
    EXPECT_FALSE(record::textList(with(7), "k", "e").has_value());
    EXPECT_THROW(record::textList(with(QJsonArray{QStringLiteral("a"), 1}), "k", "e"), RecordParseError);

    auto read = [](const QJsonObject& o) { return o.value(QStringLiteral("n")).toInt(); };
    EXPECT_EQ(record::objectList<int>(with(QJsonArray{QJsonObject{{QStringLiteral("n"), 3}}}), "k", "e", read), QList<int>{3});
    EXPECT_FALSE(record::objectList<int>(with(QJsonArray{}), "k", "e", read).has_value()) << "an empty list is absent";
    try {
        record::objectList<int>(with(QJsonArray{1}), "k", "filter is not an object", read);
        ADD_FAILURE() << "no error";
    } catch (const RecordParseError& e) {
        EXPECT_STREQ(e.what(), "filter is not an object") << "each record keeps its own message";
    }
}

TEST(RecordReaders, AListOfScalarsReadsAsTheirTextsPassingOverTheRest)
{
    struct Case
    {
        const char* json;
        std::optional<QStringList> texts; // nullopt: absent; {"throws"}: refused
    };
    const QStringList refused{QStringLiteral("throws")};
    const Case cases[] = {
        {R"({})", std::nullopt},
        {R"({"k":null})", std::nullopt},
        {R"({"k":[]})", QStringList()},
        {R"({"k":["hot",2,1.5,true,9007199254740993,0.1]})",
         QStringList{"hot", "2", "1.5", "true", "9007199254740993", "0.1"}},
        {R"({"k":[null,["a"],{"a":1},"new"]})", QStringList{"new"}},
        {R"({"k":"hot"})", refused},
        {R"({"k":{"a":1}})", refused},
        {R"({"k":1})", refused},
    };
    for (const Case& c : cases) {
        std::optional<QStringList> read;
        try {
            read = record::scalarTextList(QJsonDocument::fromJson(c.json).object(), "k");
        } catch (const RecordParseError& e) {
            EXPECT_STREQ(e.what(), "not a list: k");
            read = refused;
        }
        EXPECT_EQ(read, c.texts) << c.json;
    }
}

TEST(RecordReaders, GuardedReadersLeaveOtherTypesAbsent)
{
    EXPECT_EQ(record::boolIf(with(true), "k"), true);
    EXPECT_FALSE(record::boolIf(with(1), "k").has_value());
    EXPECT_EQ(record::integerIf(with(42), "k"), 42);
    EXPECT_FALSE(record::integerIf(with(1e300), "k").has_value());
    EXPECT_FALSE(record::textIf(with(1), "k").has_value());
    EXPECT_THROW(record::text(with(1), "k"), RecordParseError);
    EXPECT_FALSE(record::text(with(QJsonValue()), "k").has_value()) << "null counts as missing";
}

// Order and account ids run past 2^53: one sent as an integer keeps its last digit in every reader.
TEST(RecordReaders, LongWholeNumbersKeepEveryDigit)
{
    const QJsonObject o = QJsonDocument::fromJson(R"({"k": 9007199254740993, "l": [9223372036854775807]})").object();
    EXPECT_EQ(record::integer(o, "k"), 9007199254740993LL);
    EXPECT_EQ(record::integerIf(o, "k"), 9007199254740993LL);
    EXPECT_EQ(record::integerList(o, "l", "e"), QList<qint64>{std::numeric_limits<qint64>::max()});
    EXPECT_EQ(json_record::integerOrTextValue(o.value(QLatin1String("k"))), 9007199254740993LL);
}

TEST(RecordReaders, StrictReadersTakeTheirKindAndNameTheKeyOfAnother)
{
    EXPECT_EQ(record::text(with(QStringLiteral("a")), "k"), QStringLiteral("a"));
    EXPECT_EQ(record::boolean(with(false), "k"), false);
    EXPECT_EQ(record::number(with(1.5), "k"), 1.5);
    for (const QJsonObject& absent : {QJsonObject(), with(QJsonValue())}) {
        EXPECT_FALSE(record::text(absent, "k").has_value());
        EXPECT_FALSE(record::boolean(absent, "k").has_value());
        EXPECT_FALSE(record::number(absent, "k").has_value());
    }
    const struct
    {
        std::function<void()> read;
        const char* message;
    } wrong[] = {
        {[] { record::text(with(1), "k"); }, "not a text: k"},
        {[] { record::boolean(with(1), "k"); }, "not a boolean: k"},
        {[] { record::boolean(with(QStringLiteral("true")), "k"); }, "not a boolean: k"},
        {[] { record::number(with(QStringLiteral("1")), "k"); }, "not a number: k"},
        {[] { record::number(with(true), "k"); }, "not a number: k"},
    };
    for (const auto& c : wrong) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const RecordParseError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(RecordReaders, StrictReadersMayRefuseWithTheRecordsOwnError)
{
    struct OwnError : std::runtime_error
    {
        using std::runtime_error::runtime_error;
    };
    EXPECT_EQ((record::strictAs<OwnError, &record::text>(with(QStringLiteral("a")), "k")), QStringLiteral("a"));
    EXPECT_EQ((record::strictAs<OwnError, &record::integer>(with(7), "k")), 7);
    EXPECT_FALSE((record::strictAs<OwnError, &record::boolean>(with(QJsonValue()), "k")).has_value());
    const struct
    {
        std::function<void()> read;
        const char* message;
    } wrong[] = {
        {[] { record::strictAs<OwnError, &record::text>(with(1), "k"); }, "not a text: k"},
        {[] { record::strictAs<OwnError, &record::integer>(with(1.5), "k"); }, "not an integer: k"},
        {[] { record::strictAs<OwnError, &record::boolean>(with(QStringLiteral("true")), "k"); }, "not a boolean: k"},
        {[] { record::strictAs<OwnError, &record::number>(with(QJsonArray{}), "k"); }, "not a number: k"},
    };
    for (const auto& c : wrong) {
        try {
            c.read();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const OwnError& e) {
            EXPECT_STREQ(e.what(), c.message);
        } catch (const RecordParseError&) {
            ADD_FAILURE() << "the shared error for " << c.message;
        }
    }
}

TEST(SpotTradeRecord, ATradeWithoutBuyerFlagShowsAsFallingAndAWrongTypeFails)
{
    const auto sideOf = [](const QJsonObject& j) { return toTradeRecordModel(SpotTrade::fromWsJson(j)).side; };
    const QJsonObject trade{{"s", "btc_usdt"}, {"t", 1}, {"p", "10"}, {"q", "2"}};
    EXPECT_TRUE(sideOf(trade)) << "no flag: the falling colour";
    QJsonObject buyer = trade, seller = trade, wrong = trade;
    buyer.insert("b", true);
    seller.insert("b", false);
    wrong.insert("b", "true");
    EXPECT_TRUE(sideOf(buyer));
    EXPECT_FALSE(sideOf(seller));
    EXPECT_THROW(SpotTrade::fromWsJson(wrong), RecordParseError);
    EXPECT_EQ(SpotTrade::fromJson(trade, "eth_usdt").s, "eth_usdt") << "the request form names the symbol asked for";
}

TEST(DepthRecords, TheSpotBookFailsOnANonTextElementAndTheFuturesBookPassesItOver)
{
    const auto doc = [](const char* text) { return QJsonDocument::fromJson(text).object(); };
    // Three-part entries flag the spot book from its bids over REST and from its asks on the socket.
    const SpotDepth rest = SpotDepth::fromJson(doc(R"({"bids":[["1","2","n1"],["1","3"]],"asks":[]})"), "btc_usdt");
    EXPECT_TRUE(rest.hasNftLevels);
    ASSERT_EQ(rest.bids.nfts.size(), 1u);
    EXPECT_EQ(rest.bids.nfts.front().price, "1");
    EXPECT_FALSE(SpotDepth::fromJson(doc(R"({"bids":[],"asks":[["1","2","n1"]]})"), "x").hasNftLevels);
    EXPECT_TRUE(SpotDepth::fromWsJson(doc(R"({"a":[["1","2","n1"]]})")).hasNftLevels);
    EXPECT_THROW(SpotDepth::fromJson(doc(R"({"bids":[[1,"2"]],"asks":[]})"), "x"), RecordParseError);

    const FuturesDepth book = FuturesDepth::fromJson(
        doc(R"({"u":7,"b":[["10","1"],[9,"1"],["8","1","x"],"7",["6","2"]],"a":{"5":"1"}})"));
    EXPECT_EQ(book.u, 7);
    ASSERT_EQ(book.b.levels.size(), 2u) << "a number, a three-part entry and a bare text are passed over";
    EXPECT_EQ(book.b.levels.back().price.toPlainString(), "6");
    EXPECT_TRUE(book.b.nfts.empty());
    EXPECT_TRUE(book.a.levels.empty()) << "a side that is not a list is empty";
    // The socket's update keeps its ids as texts and needs both sides.
    EXPECT_THROW(FuturesDepthUpdate::fromWsJson(doc(R"({"u":5,"fu":"4","b":[],"a":[]})")), RecordParseError);
    EXPECT_THROW(FuturesDepthUpdate::fromWsJson(doc(R"({"u":"5","fu":"4","b":[]})")), RecordParseError);
}

TEST(TradeSideAndRole, ServerTextsReadBackExactly)
{
    EXPECT_EQ(tradeSideFromKey("BUY"), TradeSide::buy);
    EXPECT_EQ(tradeSideFromKey("SELL"), TradeSide::sell);
    EXPECT_EQ(tradeRoleFromKey("MAKER"), TradeRole::maker);
    EXPECT_EQ(tradeRoleFromKey("TAKER"), TradeRole::taker);
    EXPECT_EQ(tradeRoleTitle(TradeRole::taker), "Taker");
    for (const char* other : {"buy", "Sell", "", "MAKER "}) {
        EXPECT_FALSE(tradeSideFromKey(other)) << other;
        EXPECT_FALSE(tradeRoleFromKey(other)) << other;
    }
}

TEST(CoinIntroduction, DetailRulesAndTheInformationFallback)
{
    const auto m = CoinIntroductionModel::fromMap(QJsonObject{{"image", "i.png"}, {"logo", "l.png"}, {"fullName", "Bit"},
                                                              {"marketRank", 5}, {"marketCap", QJsonValue()},
                                                              {"publishTime", "1230768000000"}, {"maxLeverage", "x"},
                                                              {"circulatingSupply", "19.5"}, {"desc", QJsonValue()}});
    EXPECT_EQ(m.logo, "i.png") << "the picture key wins over the logo";
    EXPECT_EQ(m.fullName, "Bit");
    EXPECT_EQ(m.marketRank, "5");
    EXPECT_FALSE(m.marketCap) << "null stays absent";
    EXPECT_EQ(m.totalSupply, "") << "a missing key reads empty";
    EXPECT_EQ(m.publishTime, 1230768000000);
    EXPECT_FALSE(m.maxLeverage) << "text that is not a number";
    EXPECT_EQ(m.circulatingSupply, 19.5);
    EXPECT_FALSE(m.desc);
    EXPECT_EQ(m.websiteLink, "");
    EXPECT_THROW(CoinIntroductionModel::fromMap(QJsonObject{{"desc", 3}}), RecordParseError);
    // A figure shown as a size keeps its digits written out, which the size formatting reads.
    const auto sized = CoinIntroductionModel::fromMap(QJsonDocument::fromJson(
        R"({"marketCap": 0.00001, "totalSupply": 1.5e20, "marketRank": 12.0})").object());
    EXPECT_EQ(sized.marketCap, "0.00001");
    EXPECT_EQ(sized.totalSupply, "150000000000000000000.0");
    EXPECT_EQ(sized.marketRank, "12");

    const CurrencyInfo info = CurrencyInfo::fromJson(
        QJsonObject{{"currency", "btc"}, {"fullName", "Bitcoin"}, {"logo", "x"}, {"totalSupply", 21000000},
                    {"circulatingSupply", 19.5}, {"introduction", "<p>coin</p>"}, {"cmcCurrencyLink", "c"}});
    const auto fallback = CoinIntroductionModel::fromInfo(info);
    EXPECT_EQ(fallback.fullName, "Bitcoin");
    EXPECT_EQ(fallback.totalSupply, "21000000");
    EXPECT_EQ(fallback.desc, "<p>coin</p>");
    EXPECT_FALSE(fallback.logo) << "the information's logo is not kept";
    EXPECT_THROW(CurrencyInfo::fromJson(QJsonObject{{"totalSupply", "many"}}), RecordParseError);

    EXPECT_EQ(CurrencyOverview::fromJson(QJsonObject{{"price", "64000.1"}, {"spotEnabled", true}, {"marketRank", 1}}).price,
              "64000.1");
    EXPECT_THROW(CurrencyOverview::fromJson(QJsonObject{{"spotEnabled", "yes"}}), RecordParseError);
}
