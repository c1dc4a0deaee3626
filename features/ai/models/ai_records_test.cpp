// The AI records as their field tables make them: each kind's rule for wrong kinds, null and absent
// keys (strict and lenient), round trips through the writer, and the records with rules of their own.
#include "features/ai/models/ai_product_models.h"
#include "features/ai/models/ai_records.h"

#include <QJsonDocument>
#include <gtest/gtest.h>
#include <limits>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


template<class R>
bool fails(const char* json)
{
    try {
        (void)R::fromJson(obj(json));
        return false;
    } catch (const AiFormatError&) {
        return true;
    }
}

} // namespace

TEST(AiRecordKinds, EachKindRefusesOtherKindsAndTakesNullAsNoValue)
{
    struct Case
    {
        const char* json;
        bool fails;
    };
    // One record per kind: text (productName), flag (isRecommended), real list (lineChartVOList),
    // any (id), list of records (userInfoList), real (amount of a sample user).
    const QList<Case> cases{
        {R"({"productName":"A"})", false},
        {R"({"productName":null})", false},
        {R"({"productName":5})", true},
        {R"({"isRecommended":true})", false},
        {R"({"isRecommended":"true"})", true},
        {R"({"lineChartVOList":[1,2.5]})", false},
        {R"({"lineChartVOList":[1,"2.5"]})", true},
        {R"({"lineChartVOList":{}})", true},
        {R"({"id":"7","dailyReturnRate":{"a":1},"hostingPeriod":[1]})", false},
        {R"({"userInfoList":[{"amount":1.5}]})", false},
        {R"({"userInfoList":[1]})", true},
        {R"({"userInfoList":[{"amount":"1.5"}]})", true},
        {R"({"userInfoList":null})", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fails<ProductListItems>(c.json), c.fails) << c.json;

    // Absent and null give no value; nothing supplies a default.
    const ProductListItems empty = ProductListItems::fromJson(obj(R"({"productName":null,"isRecommended":null})"));
    EXPECT_FALSE(empty.productName.has_value());
    EXPECT_FALSE(empty.isRecommended.has_value());
    EXPECT_FALSE(empty.id.has_value());
    EXPECT_FALSE(empty.lineChartVOList.has_value());

    // Lenient reading keeps the rest of the record.
    const ProductListItems lenient =
        ProductListItems::fromJson(obj(R"({"productName":5,"id":3,"userInfoList":[1,{"userName":"u"}]})"), AiReadMode::lenient);
    EXPECT_FALSE(lenient.productName.has_value());
    EXPECT_EQ(lenient.id.integer(), 3);
    ASSERT_TRUE(lenient.userInfoList.has_value());
    EXPECT_EQ(lenient.userInfoList->size(), 1);

    // Integers come from numbers only, truncated toward zero; a text amount is refused.
    const CouponItemEntity coupon = CouponItemEntity::fromJson(obj(R"({"couponId":12.9,"productId":-3.7,"amount":5})"));
    EXPECT_EQ(coupon.couponId, 12);
    EXPECT_EQ(coupon.productId, -3);
    EXPECT_TRUE(fails<CouponItemEntity>(R"({"amount":"5"})"));
    EXPECT_TRUE(fails<CouponItemEntity>(R"({"couponId":"12"})"));
    EXPECT_TRUE(fails<CouponItemEntity>(R"({"couponId":1e300})"));
}

TEST(AiRecordKinds, WritingAndReadingBackGivesTheSameRecord)
{
    const QJsonObject source = obj(R"({"pageCount":1,"totalCount":"2","items":[
        {"id":"7","productName":"AI Daily","lineChartVOList":[1,2.5,-0.25],"isRecommended":false,
         "dailyReturnRate":0.3,"dailyYieldRates":{"1735689600000":0.31},"hostingPeriod":0,
         "userInfoList":[{"amount":12.5,"icon":"https://x/a.png","userName":"Ann"}]},
        {"id":5,"productType":1}]})");
    const ProductListEntity page = ProductListEntity::fromJson(source);
    const QJsonObject written = page.toJson();
    EXPECT_EQ(ProductListEntity::fromJson(written), page);
    EXPECT_EQ(written.keys(), (QStringList{"items", "pageCount", "totalCount"}));

    const QJsonObject first = written.value("items").toArray().at(0).toObject();
    EXPECT_TRUE(first.value("id").isString()) << "an id sent as text stays text";
    EXPECT_EQ(first.value("id").toString(), "7");
    EXPECT_TRUE(first.value("productAdvantages").isNull()) << "no value is written as null";
    EXPECT_EQ(first.value("lineChartVOList").toArray().at(1).toDouble(), 2.5);
    EXPECT_EQ(first.value("userInfoList").toArray().at(0).toObject().value("userName").toString(), "Ann");
    EXPECT_EQ(written.value("totalCount").toString(), "2");

    const AiOrderInfoEntity order = AiOrderInfoEntity::fromJson(obj(R"({"orderStatus":1,"sourceType":"SECKILL",
        "mAiProductItemEntity":{"id":5,"productName":"AI 360D","dailyReturnRate":0.6},"autoRenewal":true})"));
    EXPECT_EQ(AiOrderInfoEntity::fromJson(order.toJson()), order);
}

// The service and the records' text form read keys in the field table's order, nested records too.
TEST(AiRecordKinds, OrderedWriterKeepsEachTablesKeyOrder)
{
    const auto keys = [](const OrderedJson& o) {
        QStringList out;
        for (auto it = o.begin(); it != o.end(); ++it)
            out << QString::fromStdString(it.key());
        return out;
    };
    AIOrderSummaryModel order = AIOrderSummaryModel::fromJson(obj(R"({"currencyQuantity":10,"quantity":10,
        "sourceType":"","createTime":1,"paidProfit":0,"hostingPeriod":30,"yearReturnRate":12.5,"overPeriod":3,
        "productName":"AI 30D","productId":2,"currency":"usdt","orderId":"900102"})"));
    order.updradeProductInfo = AiProductItemEntity::fromJson(obj(R"({"id":5,"productName":"AI 360D"})"));
    const OrderedJson written = order.toOrderedJson();
    EXPECT_EQ(keys(written), (QStringList{"currencyQuantity", "quantity", "sourceType", "createTime", "paidProfit",
                                          "hostingPeriod", "yearReturnRate", "overPeriod", "productName", "icon",
                                          "productType", "dailyReturnRate", "curYearReturnRateTx",
                                          "updradeProductInfo", "isSel", "subsidyDailyReturnRate", "sourceId"}))
        << "no productId, currency or orderId";
    EXPECT_EQ(keys(written["updradeProductInfo"]), keys(order.updradeProductInfo->toOrderedJson()));
    EXPECT_EQ(keys(written["updradeProductInfo"]).value(0), "dailyReturnRate");

    AiContractOrderListEntity day = AiContractOrderListEntity::fromJson(
        obj(R"({"date":"2025-01-02","ordersVOList":[{"symbol":"BTCUSDT","closetime":1}]})"));
    const OrderedJson dayJson = day.toOrderedJson();
    EXPECT_EQ(keys(dayJson), (QStringList{"date", "toIncomePoolFund", "profitFund", "ordersVOList", "createTime",
                                          "investmentFund", "futureFund", "futuresOrderNum", "isExpand"}));
    EXPECT_EQ(keys(dayJson["ordersVOList"][0]),
              (QStringList{"symbol", "closeYieldRate", "role", "sellAvgPrice", "orderId", "avgPrice", "closetime",
                           "closeProfit", "volume", "closeDate", "marginType", "fillType", "commission",
                           "openLeverage", "id", "closeDirection", "positionSide", "status", "openDate"}));

    const AiPledgeOrderItem pledge = AiPledgeOrderItem::fromJson(
        obj(R"({"status":2,"id":"p1","vevozOrder":{"quantity":"100","id":"o1"}})"), AiReadMode::lenient);
    EXPECT_EQ(pledge.toString(),
              R"({"id":"p1","vevozOrderId":null,"pledgeAmount":null,"repaidAmount":null,"outstandingAmount":null,)"
              R"("status":2,"statusDesc":null,"createTime":null,"effectiveTime":null,"vevozOrder":{"id":"o1",)"
              R"("productName":null,"icon":null,"productId":null,"hostingPeriod":null,"overPeriod":null,)"
              R"("quantity":"100","yearReturnRate":null,"dailyReturnRate":null}})");
}

TEST(AiRecordKinds, NestedRecordsAndClientSideFields)
{
    EXPECT_FALSE(AiOrderInfoEntity::fromJson(obj(R"({"mAiProductItemEntity":null})")).mAiProductItemEntity.has_value());
    EXPECT_FALSE(AiOrderInfoEntity::fromJson(obj(R"({})")).mAiProductItemEntity.has_value());
    EXPECT_TRUE(fails<AiOrderInfoEntity>(R"({"mAiProductItemEntity":[1]})"));
    EXPECT_TRUE(fails<AiOrderInfoEntity>(R"({"mAiProductItemEntity":{"productName":3}})")) << "the nested reader is strict too";

    // The summary's orders: every required key present, the target product never from the server.
    const char* full = R"({"currencyQuantity":10,"quantity":10,"sourceType":"","createTime":1,"paidProfit":0,
        "hostingPeriod":30,"yearReturnRate":12.5,"overPeriod":3,"productName":"AI 30D","productId":2,
        "currency":"usdt","orderId":"900102"})";
    const AIOrderSummaryModel model = AIOrderSummaryModel::fromJson(obj(full));
    EXPECT_EQ(model.orderId, QString("900102"));
    EXPECT_EQ(model.productId, 2);
    QJsonObject missing = obj(full);
    missing.remove("orderId");
    EXPECT_THROW(AIOrderSummaryModel::fromJson(missing), AiFormatError);
    QJsonObject withTarget = obj(full);
    withTarget.insert("updradeProductInfo", QJsonObject{{"id", 5}});
    EXPECT_THROW(AIOrderSummaryModel::fromJson(withTarget), AiFormatError);
    withTarget.insert("updradeProductInfo", QJsonValue());
    EXPECT_NO_THROW(AIOrderSummaryModel::fromJson(withTarget));

    AIOrderSummaryModel picked = model;
    picked.updradeProductInfo = AiProductItemEntity::fromJson(obj(R"({"id":5})"));
    const QJsonObject written = picked.toJson();
    for (const char* key : {"productId", "currency", "orderId"})
        EXPECT_FALSE(written.contains(key)) << key;
    EXPECT_EQ(written.value("updradeProductInfo").toObject().value("id").toInt(), 5);

    // A summary without its list is malformed, not empty.
    EXPECT_THROW(AIOrderSummary::fromJson(obj(R"({})")), AiFormatError);
    const AIOrderSummary none = AIOrderSummary::fromJson(
        obj(R"({"data":[{"totalQuantity":0,"orderCount":0,"productType":1,"orderInfoList":[]}]})"));
    ASSERT_EQ(none.data->size(), 1);
    EXPECT_TRUE(none.data->at(0).orderInfoList->isEmpty());
    // A group's total is a number: a text or an object there is a malformed summary.
    for (const char* total : {R"("12")", R"({})"})
        EXPECT_THROW(AIOrderSummary::fromJson(obj((QByteArray(R"({"data":[{"totalQuantity":)") + total
                                                   + R"(,"orderCount":0,"productType":1,"orderInfoList":[]}]})")
                                                      .constData())),
                     AiFormatError) << total;
    EXPECT_EQ(AIOrderSummary::fromJson(obj(R"({"data":[{"totalQuantity":12.5,"orderCount":0,"productType":1,"orderInfoList":[]}]})"))
                  .data->at(0).totalQuantity.text(),
              "12.5");
}

TEST(AiRecordKinds, LabelsOfBillsContractsAndOrders)
{
    struct Bill
    {
        const char* json;
        QString label;
    };
    const QList<Bill> bills{
        {R"({"type":15})", "Tier Income"}, {R"({"type":17})", "Tier Income"}, {R"({"type":50.0})", "MVQ Subscription"},
        {R"({"type":1})", "Transfer"},     {R"({"type":0})", ""},            {R"({"type":20})", ""},
        {R"({"type":31})", ""},            {R"({})", ""},                    {R"({"type":"1"})", ""},
    };
    for (const Bill& b : bills)
        EXPECT_EQ(AiBillsItems::fromJson(obj(b.json)).getTypeStr(), b.label) << b.json;

    const auto contract = [](const char* json) { return AiContractOrderListOrdersVOList::fromJson(obj(json)); };
    EXPECT_EQ(contract(R"({"marginType":"crossed"})").getmarginTypeStr(), "Cross");
    EXPECT_EQ(contract(R"({"marginType":"CROSSED"})").getmarginTypeStr(), "Isolated") << "the test is case-sensitive";
    EXPECT_EQ(contract(R"({})").getmarginTypeStr(), "Isolated");
    EXPECT_EQ(contract(R"({"positionSide":"LONG"})").getcloseDirectionStr(), "Close Long");
    EXPECT_EQ(contract(R"({"positionSide":"SHORT"})").getcloseDirectionStr(), "Close Short");
    EXPECT_EQ(contract(R"({"fillType":"MARKET"})").getfillTypeStr(), "Market");
    EXPECT_EQ(contract(R"({"fillType":"LIMIT"})").getfillTypeStr(), "Limit");
    EXPECT_THROW(contract(R"({"closeProfit":3.2})"), AiFormatError);

    const auto status = [](const char* json) { return AiOrderInfoEntity::fromJson(obj(json)).getEndOrderStatusStr(); };
    EXPECT_EQ(status(R"({"orderStatus":1})"), "In Custody");
    EXPECT_EQ(status(R"({"orderStatus":"1"})"), "In Custody");
    EXPECT_EQ(status(R"({"orderStatus":0,"unfrozenBalance":false})"), "Pending Redemption");
    EXPECT_EQ(status(R"({"orderStatus":0})"), "Completed");
    EXPECT_EQ(status(R"({"orderStatus":0,"unfrozenBalance":true})"), "Completed");
}

TEST(AiRecordKinds, PledgedOrdersBecomeOrderCardsAndReadLeniently)
{
    const AiPledgeVevozOrder pledged =
        AiPledgeVevozOrder::fromJson(obj(R"({"id":123,"quantity":"250.5","productId":"5","hostingPeriod":"x","icon":[]})"));
    EXPECT_EQ(pledged.id, QString("123"));
    EXPECT_EQ(pledged.productId, 5);
    EXPECT_FALSE(pledged.hostingPeriod.has_value());
    EXPECT_FALSE(pledged.icon.has_value());
    const AIOrderSummaryModel card = pledged.toOrderSummaryModel();
    EXPECT_EQ(card.quantity, 250.5);
    EXPECT_EQ(card.currencyQuantity, 250.5);
    EXPECT_EQ(card.hostingPeriod, 0);
    EXPECT_EQ(card.productName, QString("--"));
    EXPECT_EQ(card.currency, QString("USDQ"));
    EXPECT_EQ(card.orderId, QString("123"));
    EXPECT_EQ(card.yearReturnRate, 0.0);

    // The service reads the summary body's keys in this order; missing texts go as null.
    RequestOrderSummary body;
    body.productId = "1";
    EXPECT_EQ(dumpCompactString(body.toJson()), R"({"productId":"1","coinAmount":null,"coin":null})");
    body.coin = "USDT";
    body.usdtAmount = "10";
    EXPECT_EQ(dumpCompactString(body.toJson()), R"({"productId":"1","coinAmount":null,"coin":"USDT","usdtAmount":"10"})");
}

// Ids and types come as whole numbers past 2^53 too: each integer kind keeps every digit of one sent
// as an integer and refuses what is no whole number, whatever kind of value brought it.
TEST(AiRecordKinds, WholeNumbersKeepEveryDigit)
{
    struct Case
    {
        const char* value; // the JSON value of "v"
        std::optional<qint64> any;      // AiAny::integer()
        std::optional<qint64> lenient;  // ak::LenientInteger
        std::optional<qint64> integer;  // ak::Integer read leniently: a number cut toward zero, a text as AiAny
    };
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    const QList<Case> cases{
        {"9007199254740993", 9007199254740993, 9007199254740993, 9007199254740993},
        {"-9007199254740993", -9007199254740993, -9007199254740993, -9007199254740993},
        {"9223372036854775807", max, max, max},
        {"-9223372036854775808", min, min, min},
        {"9223372036854775808", std::nullopt, std::nullopt, std::nullopt}, // past 64 bits
        {R"("9007199254740993")", 9007199254740993, 9007199254740993, 9007199254740993},
        {R"(" 42 ")", 42, 42, 42},
        {"12", 12, 12, 12},
        {"12.0", 12, 12, 12},
        {"-0.0", 0, 0, 0},
        {"12.9", std::nullopt, std::nullopt, 12},
        {"1e300", std::nullopt, std::nullopt, std::nullopt},
        {R"("12.9")", std::nullopt, std::nullopt, std::nullopt},
        {R"("1e3")", std::nullopt, std::nullopt, std::nullopt},
        {R"("")", std::nullopt, std::nullopt, std::nullopt},
        {"true", std::nullopt, std::nullopt, std::nullopt},
        {"null", std::nullopt, std::nullopt, std::nullopt},
        {"[1]", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        const QJsonValue v = obj(QStringLiteral(R"({"v":%1})").arg(QLatin1String(c.value)).toUtf8().constData()).value("v");
        EXPECT_EQ(AiAny(v).integer(), c.any) << c.value;
        EXPECT_EQ(ak::LenientInteger::read(v, AiReadMode::lenient, "v"), c.lenient) << c.value;
        EXPECT_EQ(ak::Integer::read(v, AiReadMode::lenient, "v"), c.integer) << c.value;
    }
}
