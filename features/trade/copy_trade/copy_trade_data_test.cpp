/*
 * Checks how copy-trade data is read and computed, using literal JSON and numbers without a
 * server. The cases follow the path of an order: an object becomes a model, an array becomes a
 * list of models, and a model becomes a row. Unusable figures turn absent, while a text field of
 * the wrong kind throws. The rest fixes the profit arithmetic and the track type codes.
 */
#include "common/market/record_readers.h"
#include "features/trade/common/models/market_records.h"
#include "features/trade/copy_trade/copy_repository.h"
#include "features/trade/copy_trade/copy_trade_order_model.h"
#include "features/trade/copy_trade/copy_trade_utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


TEST(CopyTradeOrderModelTest, ReadsNumbersLenientlyAndMistypedFiguresAsAbsent)
{
    // Fractions are cut toward zero (12.7 gives 12, "-3.9" gives -3) and flags count as 1 or 0. So
    // false for triggerProfitPrice is a present 0, while null, an object, an array or the text abc
    // leaves its field absent.
    const CopyTradeOrderModel m = CopyTradeOrderModel::fromSpotMap(obj(R"({
        "id": "5000000000000000001", "orderId": 12.7, "symbol": "btc_usdt", "buySize": "1.5",
        "buyTime": true, "buyPrice": "abc", "profit": {}, "profitRate": [1], "leaderOrderId": "-3.9",
        "price": 65000.25, "triggerProfitPrice": false, "triggerStopPrice": null, "leaderNickname": null,
        "leaderAvatar": "a.png", "sellTime": "1700000000000", "sellSize": " 2 ", "followCount": "x"})"));
    EXPECT_EQ(m.id, 5000000000000000001LL) << "long ids are read exactly";
    EXPECT_EQ(m.orderId, 12);
    EXPECT_EQ(m.symbol, QString("btc_usdt"));
    EXPECT_EQ(m.buySize, 1.5);
    EXPECT_EQ(m.buyTime, 1);
    EXPECT_FALSE(m.buyPrice);
    EXPECT_FALSE(m.profit);
    EXPECT_FALSE(m.profitRate);
    EXPECT_EQ(m.leaderOrderId, -3);
    EXPECT_EQ(m.price, 65000.25);
    EXPECT_EQ(m.triggerProfitPrice, 0.0);
    EXPECT_FALSE(m.triggerStopPrice);
    EXPECT_FALSE(m.leaderNickname);
    EXPECT_EQ(m.closeTime, 1700000000000LL);
    EXPECT_EQ(m.sellSize, 2.0);
    EXPECT_FALSE(m.followCount);
    EXPECT_EQ(CopyTradeOrderModel::fromSpotMap({}), CopyTradeOrderModel{});
}

// A text field of another kind fails the whole list, not just its order.
TEST(CopyTradeOrderModelTest, ATextFieldOfAnotherKindFailsTheList)
{
    for (const char* field : {R"("symbol": 5)", R"("leaderNickname": true)", R"("leaderAvatar": 1)", R"("leaderAvatar": {})"}) {
        // The good order comes first, so a reader that returned the orders read so far would fail
        // here. leaderAvatar is checked too, although the field table does not read it.
        const QJsonArray list{obj(R"({"orderId": 1, "symbol": "btc_usdt"})"),
                              obj(QString(R"({"orderId": 2, %1})").arg(field).toUtf8().constData())};
        EXPECT_THROW(CopySpotRepository::ordersOf(QJsonValue(list)), RecordParseError) << field;
    }
    const auto ok = CopySpotRepository::ordersOf(QJsonValue(QJsonArray{obj(R"({"orderId": 1, "leaderAvatar": null})")}));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->size(), 1);
}

TEST(CopyTradeOrderModelTest, ACopyOrderEventNeedsTextsAndABooleanW)
{
    const char* full = R"({"s": "btc_usdt", "i": "9", "bs": "1", "ss": "0", "bp": "100", "tp": "0", "ts": "0",
                           "lo": "3", "ln": "Ann", "la": "a.png", "w": true})";
    EXPECT_EQ(SpotCopyTradeOrder::fromJson(obj(full)).i, QString("9"));
    // Stricter than the order list, where a figure may be a number or a text: here the number 100
    // is refused for bp, and so is the text "true" for w.
    for (const char* bad : {R"({"i": 9})", R"({"w": "true"})", R"({"bp": 100})", R"({"la": null, "ln": 1})"})
        EXPECT_THROW(SpotCopyTradeOrder::fromJson(obj(bad)), RecordParseError) << bad;
}

// Ids sent as numbers are as long as those sent as texts: every digit is kept either way.
TEST(CopyTradeOrderModelTest, LongIdsSentAsNumbersKeepEveryDigit)
{
    // 9007199254740993 is 2^53 + 1, which a double would round to 9007199254740992, so whole
    // numbers must be read as integers before falling back to double.
    const CopyTradeOrderModel m = CopyTradeOrderModel::fromSpotMap(
        obj(R"({"id": 5000000000000000001, "orderId": -5000000000000000001, "leaderOrderId": 9007199254740993,
                "buyPrice": "inf", "sellPrice": "NaN"})"));
    EXPECT_EQ(m.id, 5000000000000000001LL);
    EXPECT_EQ(m.orderId, -5000000000000000001LL);
    EXPECT_EQ(m.leaderOrderId, 9007199254740993LL);
    EXPECT_FALSE(m.buyPrice) << "no figure";
    EXPECT_FALSE(m.sellPrice) << "no figure";
}

TEST(CopyTradeOrderModelTest, RowsTakeThePriceAsTheirFirstCurrentPriceAndNeedAnId)
{
    // There is an orderId but no id, and one of the two is enough for a row. The price 104 becomes
    // currentPrice, apart from buyPrice 100.
    const CopyTradeOrderModel m = CopyTradeOrderModel::fromSpotMap(
        obj(R"({"orderId": "9", "symbol": "eth_usdt", "buySize": 2, "buyPrice": 100, "price": 104, "sellTime": 5})"));
    const auto row = CopyTradeOrderWidgetModel::fromOrderModel(m, std::nullopt, true);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->orderId, 9);
    EXPECT_EQ(row->currentPrice, 104.0);
    EXPECT_EQ(row->buySize, 2.0);
    EXPECT_EQ(row->closeTime, 5);
    EXPECT_FALSE(row->contractSymbol);
    EXPECT_FALSE(CopyTradeOrderWidgetModel::fromOrderModel(CopyTradeOrderModel::fromSpotMap(obj(R"({"symbol": "x"})")),
                                                           std::nullopt, true));

    // An object around the array is not unwrapped: it gives no list at all, which is different
    // from an empty list.
    EXPECT_FALSE(CopySpotRepository::ordersOf(QJsonValue(QJsonObject{{"items", QJsonArray{}}})));
    EXPECT_FALSE(CopySpotRepository::ordersOf(std::nullopt));
    const auto list = CopySpotRepository::ordersOf(QJsonValue(QJsonArray{QJsonObject{{"id", 1}}, 3, QJsonObject{{"id", 2}}}));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), 2) << "entries that are not objects are skipped";
}

TEST(CopyTradeUtilsTest, ProfitAndRateInExactDecimals)
{
    struct Case
    {
        const char* name;
        std::pair<double, double> got, want;
    };
    using D = LongShortDirection;
    // Spot profit is size times the price difference, 2 * (110 - 100) = 20, and the rate divides
    // it by the cost, 20 / 200 = 0.1. Futures scale the contracts first, 100 * 0.0001 = 0.01, and
    // 0.01 * 1000 = 10, with the sign flipped for SHORT. A buy price or base of 0 gives rate 0
    // instead of a division by zero.
    const Case cases[] = {
        {"spot gain", CopyTradeUtils::spotCalculateUnrealised(2, 110, 100), {20, 0.1}},
        {"spot loss", CopyTradeUtils::spotCalculateUnrealised(0.5, 90, 100), {-5, -0.1}},
        {"spot decimals stay exact", CopyTradeUtils::spotCalculateUnrealised(3, 0.3, 0.1), {0.6, 2}},
        {"spot without a buy price", CopyTradeUtils::spotCalculateUnrealised(2, 110, 0), {220, 0}},
        {"futures long", CopyTradeUtils::futuresCalculateUnrealised(D::LONG, 100, 0.0001, 66000, 65000, 325), {10, 10.0 / 325}},
        {"futures short", CopyTradeUtils::futuresCalculateUnrealised(D::SHORT, 100, 0.0001, 66000, 65000, 325), {-10, -10.0 / 325}},
        {"futures tiny contract", CopyTradeUtils::futuresCalculateUnrealised(D::LONG, 3, 0.1, 0.3, 0.1, 0.5), {0.06, 0.12}},
        {"futures base 0", CopyTradeUtils::futuresCalculateUnrealised(D::LONG, 1, 1, 2, 1, 0), {1, 0}},
    };
    for (const Case& c : cases) {
        // The profit must match with no tolerance, while the rate, a quotient such as 10 / 325, is
        // compared within a few units in the last place.
        EXPECT_EQ(c.got.first, c.want.first) << c.name;
        EXPECT_DOUBLE_EQ(c.got.second, c.want.second) << c.name;
    }
}

TEST(CopyTradeOrderModelTest, TrackTypesCarryTheServerCodes)
{
    // The codes start at 1 but the enum at 0, so casting the enum value instead of calling
    // typeCode would give the wrong code.
    EXPECT_EQ(CurrentTrackTypeEx::typeCode(CurrentTrackType::details), 1);
    EXPECT_EQ(CurrentTrackTypeEx::typeCode(CurrentTrackType::summary), 2);
    EXPECT_EQ(int(CurrentTrackType::details), 0) << "details comes first";
}

} // namespace
