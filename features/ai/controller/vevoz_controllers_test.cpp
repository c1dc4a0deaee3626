// The AI records as the VeVoz lists decode and show them: figures computed in decimals, lenient
// reading of malformed payloads, the list models under the model tester, and the favourites' AI-bot
// orders across a switch of account.
#include "features/ai/models/ai_product_models.h"
#include "features/ai/controller/vevoz_controllers.h"
#include "features/account/login/authorize_controller.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "features/ai/repository/ai_repository.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "tests/support/sandbox_fixture.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <gtest/gtest.h>

using test_tasks::await;

namespace {

// Decodes hand-written JSON with the AI product, order and account models and checks the values
// QML would read from the two list models. The later tests run the favourites' controller against
// the sandbox server, switching accounts and firing app messages while requests are in flight.
// They hold back or count requests by path, so each one waits for earlier traffic to finish before
// it takes a count. The parse helper turns text that is not valid JSON into an empty object, so a
// typing slip in a payload shows up as missing fields, not as a parse error.
QJsonValue parse(const char* text)
{
    const QJsonDocument d = QJsonDocument::fromJson(QByteArray(text));
    return d.isArray() ? QJsonValue(d.array()) : QJsonValue(d.object());
}

} // namespace

TEST(VevozProducts, EstimatedYieldAndFiguresFollowTheProductType)
{
    struct Case
    {
        const char* json;
        QString yield;
    };
    // Type 0 is reckoned over a year of 365 days: 0.3 × 365 = 109.50. Types 1 and 2 use their own
    // term: 0.3 × 30 = 9.00, and 0.0015 × 90 = 0.135, a midpoint that goes up to 0.14. Rates and
    // terms may arrive as strings or numbers.
    const QList<Case> cases{
        {R"({"productType":0,"dailyReturnRate":"0.3"})", "109.50"},
        {R"({"productType":1,"dailyReturnRate":"0.3","hostingPeriod":30})", "9.00"},
        {R"({"productType":0,"dailyReturnRate":0.00062})", "0.23"},
        {R"({"productType":2,"dailyReturnRate":"0.0015","hostingPeriod":"90"})", "0.14"},
        {R"({"productType":0,"dailyReturnRate":"0.000685"})", "0.25"}, // 0.250025 rounds half away from zero
        {R"({"productType":1,"dailyReturnRate":"0.3"})", "--"},  // no term
        {R"({"productType":0,"dailyReturnRate":"abc"})", "--"},
        {R"({"productType":0})", "--"},
    };
    for (const Case& c : cases) {
        const ProductListItems p = ProductListItems::fromJson(parse(c.json).toObject());
        // The dashes stand in for an empty optional, so a "--" row in the table means that no
        // yield could be computed at all.
        EXPECT_EQ(p.estimatedYieldText().value_or("--"), c.yield) << c.json;
    }

    const ProductListItems one = ProductListItems::fromJson(parse(R"({"lineChartVOList":[2.5]})").toObject());
    EXPECT_EQ(one.chartPoints(), (QList<double>{2.5, 2.5})) << "one value draws a flat line";
    const ProductListItems none = ProductListItems::fromJson(parse(R"({})").toObject());
    EXPECT_TRUE(none.chartPoints().isEmpty());
    // The string "2.5" is read as a number, while null, "x" and the object are dropped, so five
    // entries leave two points and no gap or zero in their place.
    const ProductListItems mixed =
        ProductListItems::fromJson(parse(R"({"lineChartVOList":[1,"2.5",null,"x",{"a":1}]})").toObject(), AiReadMode::lenient);
    EXPECT_EQ(mixed.chartPoints(), (QList<double>{1, 2.5})) << "unreadable points are skipped";
}

TEST(VevozProducts, MalformedPayloadsGiveWhatCanBeRead)
{
    // Wrong types leave fields absent; entries that are not objects are skipped; no crash.
    const QList<ProductListItems> products = ai_models::productsFromPayload(parse(R"({"list":[
        {"id":"7","productName":42,"description":null,"isRecommended":"yes","productType":"x","hostingPeriod":1e300},
        "not an object", 5, null,
        {"id":8,"productName":"B","lineChartVOList":"nope"}]})"));
    // Five entries go in and the two objects come out in their order. This has to be an assert, as
    // the lines below index both rows.
    ASSERT_EQ(products.size(), 2);
    EXPECT_EQ(products[0].id.integer(), 7);
    EXPECT_FALSE(products[0].productName.has_value());
    EXPECT_FALSE(products[0].isRecommended.value_or(false));
    EXPECT_FALSE(products[0].productType.integer().has_value());
    EXPECT_FALSE(products[0].hostingPeriod.integer().has_value()) << "out of range";
    EXPECT_FALSE(products[1].lineChartVOList.has_value());

    // A list of the wrong type, a bare top-level array and an empty object each give an empty
    // result, so callers need no separate error path for a bad shape.
    for (const char* bad : {R"({"list":{}})", R"({"list":"x"})", R"([])", R"({})"})
        EXPECT_TRUE(ai_models::productsFromPayload(parse(bad)).isEmpty()) << bad;
    EXPECT_EQ(ai_models::productsFromPayload(parse(R"({"data":[{"id":1}]})")).size(), 1) << "a bare array";

    AiProductListModel model;
    // The tester follows the model's signals, so it is attached before the first setItems to see
    // the reset from the start. In fatal mode a broken model contract aborts the run at the faulty
    // call.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setItems(products);
    const QModelIndex first = model.index(0);
    EXPECT_EQ(model.data(first, AiProductListModel::ProductNameRole).toString(), "--");
    EXPECT_EQ(model.data(first, AiProductListModel::DescriptionRole).toString(), "-- | BTC/USDT");
    EXPECT_EQ(model.data(first, AiProductListModel::YieldTextRole).toString(), "--");
    EXPECT_EQ(model.data(first, AiProductListModel::VolatilityTextRole).toString(), "--");
    // Going from two rows to none also runs the reset under the tester.
    model.setItems({});
    EXPECT_EQ(model.count(), 0);
}

TEST(VevozOrders, SummaryGroupsGiveTheirTypeAndUnits)
{
    const QList<AIOrderSummaryModel> orders = ai_models::ordersFromSummary(parse(R"({"list":[
        {"productType":0,"orders":[{"orderId":1,"productName":"flex","currencyQuantity":"1234.5678","currency":"usdt",
                                   "yearReturnRate":"12.345","paidProfit":"1.5","overPeriod":3}]},
        {"productType":1,"orders":[{"orderId":2,"quantity":"2000","paidProfit":"0","overPeriod":12,"hostingPeriod":30},
                                   "junk"]},
        {"orders":[{"orderId":3,"currencyQuantity":"0.00012","currency":"btc","paidProfit":"-0.2"}]},
        "junk", {"productType":0,"orders":"none"}]})"));
    // The junk order, the junk group and the group whose orders are a string add nothing, and the
    // group without a type still gives its order.
    ASSERT_EQ(orders.size(), 3);

    AiOrderListModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setItems(orders);
    const auto at = [&](int row, int role) { return model.data(model.index(row), role); };
    // Amounts are cut, not rounded: 1234.5678 shows as 1,234.56, where rounding would give
    // 1,234.57. The year rate below does round, 12.345 to 12.35%.
    EXPECT_EQ(at(0, AiOrderListModel::AmountTextRole).toString(), "1,234.56 USDT");
    EXPECT_EQ(at(0, AiOrderListModel::EarningsUnitRole).toString(), "USDT");
    EXPECT_EQ(at(0, AiOrderListModel::PaidProfitTextRole).toString(), "+1.50");
    EXPECT_EQ(at(0, AiOrderListModel::YearRateTextRole).toString(), "12.35%");
    EXPECT_EQ(at(0, AiOrderListModel::ProductNameRole).toString(), "FLEX");
    // This order has neither currencyQuantity nor currency, so the amount comes from quantity and
    // the unit is USDQ.
    EXPECT_EQ(at(1, AiOrderListModel::AmountTextRole).toString(), "2,000.00 USDQ");
    EXPECT_TRUE(at(1, AiOrderListModel::IsUsdqRole).toBool());
    EXPECT_EQ(at(1, AiOrderListModel::PaidProfitTextRole).toString(), "0.00") << "no sign at zero";
    EXPECT_EQ(at(1, AiOrderListModel::EarningsUnitRole).toString(), "USDQ");
    // BTC shows eight decimals where USDT and USDQ show two; with two, 0.00012 would read as 0.00.
    EXPECT_EQ(at(2, AiOrderListModel::AmountTextRole).toString(), "0.00012000 BTC");
    EXPECT_EQ(at(2, AiOrderListModel::PaidProfitTextRole).toString(), "-0.20");
    EXPECT_EQ(at(2, AiOrderListModel::EarningsUnitRole).toString(), "USDQ") << "an unknown type earns USDQ";

    // An empty id and an id of the wrong type both count as no account, while a numeric id is kept
    // as its text.
    EXPECT_FALSE(AiAccountInfo::fromJson(parse(R"({"accountId":""})").toObject()).hasAccount());
    EXPECT_EQ(AiAccountInfo::fromJson(parse(R"({"accountId":123})").toObject()).accountId.text(), QString("123"));
    EXPECT_FALSE(AiAccountInfo::fromJson(parse(R"({"accountId":{}})").toObject()).hasAccount());
}

namespace {

class StarVevozSandboxTest : public AiSandboxTest
{
protected:
    StarVevozSandboxTest() : AiSandboxTest(false) {}
    /// Every account-info request sent so far has its answer.
    bool accountChecksIn()
    {
        // The wait runs the event loop, so replies can arrive meanwhile. With no request sent yet
        // it is true at once (0 >= 0), and after five seconds it gives false, which callers must
        // assert on.
        return QTest::qWaitFor([this] {
            return sandbox().answered(AiRepository::accountInfoPath) >= sandbox().requests(AiRepository::accountInfoPath).size();
        }, 5000);
    }
};

} // namespace

// The market favourites' AI-bot orders outlive every switch: the last account's check, answered or
// failed after the switch, leaves the next account's orders shown, and a sign-out leaves none.
TEST_F(StarVevozSandboxTest, TheLastAccountsLateCheckLeavesTheNextAccountsOrders)
{
    demo_session::registerSignInServices();
    auto* star = Get::put(new StarVevozSubTabController());
    for (const bool failure : {false, true}) {
        SCOPED_TRACE(failure ? "a failure" : "an answer");
        // The last account: signed up just now, no AI account.
        ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
        // The checks started by the sign-in must be over first, or the hold below could catch one
        // of them in place of the call under test.
        ASSERT_TRUE(accountChecksIn());
        holdNext(sandbox(), {AiRepository::accountInfoPath}, failure);
        const qsizetype before = sandbox().requests(AiRepository::accountInfoPath).size();
        QCoro::Task<> late = star->getOrderSummary();
        // The request has to reach the sandbox before the switch; otherwise the check would belong
        // to the next account and nothing would be late.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(AiRepository::accountInfoPath).size() == before + 1; }, 5000));

        // The demo account's own orders come with its sign-in.
        ASSERT_TRUE(demo_session::switchTo(demo_session::kDemo));
        ASSERT_TRUE(QTest::qWaitFor([&] { return star->aiOrders()->count() > 0; }, 5000));
        // Taken while the old check is still held, so any change after its release comes from that
        // late reply.
        const int shown = star->aiOrders()->count();

        // Exactly one held request confirms that the late check was really pending during the
        // switch.
        EXPECT_EQ(sandbox().releaseHeld(AiRepository::accountInfoPath), 1);
        // The old coroutine must run to its end before the count is compared, or the test could
        // pass before the late result is handled.
        await(std::move(late));
        drainRequests();
        EXPECT_EQ(star->aiOrders()->count(), shown) << "the AI-bot orders stay the demo account's";
    }

    await(AuthorizeController::instance().logout(true));
    EXPECT_EQ(star->aiOrders()->count(), 0) << "a sign-out leaves no orders of the account";
}

// The language setting's event reloads the products (their names come in the user's language);
// another app message does not.
TEST_F(StarVevozSandboxTest, TheLanguageEventReloadsTheProducts)
{
    Get::put(new StarVevozSubTabController());
    const auto productReads = [this] { return sandbox().requests(AiRepository::productListPath).size(); };
    // The controller loads the products without being asked. That first load has to be over before
    // the baseline is taken, or it would count as a reload.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().answered(AiRepository::productListPath) > 0; }, 5000));
    drainRequests();
    const qsizetype before = productReads();

    eventBus().fire(MessageEvent{227, QVariant()});
    eventBus().fire(MessageEvent{228, QVariant()});
    ASSERT_TRUE(QTest::qWaitFor([&] { return productReads() == before + 1; }, 5000));
    // Reaching one extra read is not enough: a second reload might still be on its way, so the
    // requests are drained and the count is checked again.
    drainRequests();
    EXPECT_EQ(productReads(), before + 1) << "only the language event reloads";
    Get::remove<StarVevozSubTabController>();
}
