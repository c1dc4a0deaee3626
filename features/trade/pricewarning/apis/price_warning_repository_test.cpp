/*
 * Checks the alert code tables and query builders as plain functions, then runs the repository
 * against the sandbox server. The server tests either use the sandbox's own alert handling, where
 * an added alert can be listed and then deleted, or replace the list route with a fixed reply to
 * reach the error paths. Sign-in comes first in both of them.
 */
#include "features/trade/pricewarning/apis/price_warning_repository.h"

#include "common/network/network_fixture_test.h"
#include "features/trade/pricewarning/apis/price_warning_type.h"
#include "sandbox/src/price_warning/sandbox_price_warning.h"
#include "sandbox/src/sandbox_server.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

namespace {

TEST(PriceWarningTypeTest, CodesKeysAndTexts)
{
    // 0 and 6 lie just outside the valid codes 1 to 5, and -1 covers negatives; these all fall
    // back to the first kind.
    for (qint64 code : {0, 6, -1})
        EXPECT_EQ(priceWarningTypeFromCode(code), PriceWarningType::priceTo) << code;
    for (auto t : priceWarningTypes())
        EXPECT_EQ(priceWarningTypeFromCode(priceWarningTypeCode(t)), t);
    // The key match is case-sensitive, so lower-case text falls back to spot.
    EXPECT_EQ(priceWarningBizTypeFromKey("future"), PriceWarningBizType::spot);
    EXPECT_EQ(priceWarningBizTypeFromKey("FUTURE"), PriceWarningBizType::future);
    EXPECT_EQ(priceWarningTypeSuffix(PriceWarningType::dropTo, "usdt"), "USDT");
    EXPECT_EQ(priceWarningTypeSuffix(PriceWarningType::drop24, "usdt"), "%");
    EXPECT_EQ(priceWarningTypeName(PriceWarningType::riseTo), "Price rises to");
    EXPECT_EQ(priceWarningTypeIcon(PriceWarningType::rise24), "assets/images/trade/ic_trade_pw_price_up.svg");

    // Type 4 is the 24-hour rise, which is why the price is shown with "%". The symbol id arrives
    // as a JSON number and must come out as text.
    const auto a = PriceWarningModel::fromJson(QJsonDocument::fromJson(R"({"symbolId":42,"price":1.5,"type":4})").object());
    EXPECT_EQ(a.symbolId, "42");
    EXPECT_EQ(a.priceFormat(), "1.5%");
    EXPECT_EQ(PriceWarningRepository::deleteQuery({7}), PriceWarningRepository::deletePath + "?ids=7");
    EXPECT_EQ(PriceWarningRepository::deleteQuery({12, 15}), PriceWarningRepository::deletePath + "?ids=12,15");
    EXPECT_EQ(PriceWarningRepository::listQuery(std::nullopt, std::nullopt), PriceWarningRepository::listPath + "?symbolId&bizType");
    EXPECT_EQ(PriceWarningRepository::listQuery(QString("1"), PriceWarningBizType::future),
              PriceWarningRepository::listPath + "?symbolId=1&bizType=FUTURE");
}

// Adds nothing to the base fixture; it gives these tests their own suite name.
class PriceWarningRepositoryTest : public NetworkTest
{
};

TEST_F(PriceWarningRepositoryTest, AddListAndDelete)
{
    signIn();
    const auto before = await(PriceWarningRepository::list());
    ASSERT_TRUE(before);
    EXPECT_TRUE(std::any_of(before->begin(), before->end(), [](const PriceWarningModel& a) {
        return a.symbolId == QString::number(SandboxPriceWarning::kDelistedSymbolId);
    })) << "the alert on a symbol no longer listed still comes back";

    EXPECT_TRUE(await(PriceWarningRepository::add(PriceWarningBizType::spot, false, "0.5", 3, PriceWarningType::dropTo)));
    // The body is compared as text, so key order and number format count too: type 3 is the
    // drop-to code, false becomes 0, and the price text "0.5" goes out as a number.
    const auto body = sandbox().requests(PriceWarningRepository::addPath).last().body;
    EXPECT_EQ(body, R"({"symbolId":3,"bizType":"SPOT","type":3,"isRepeat":0,"price":0.5})");
    EXPECT_THROW(await(PriceWarningRepository::add(PriceWarningBizType::spot, true, "abc", 3, PriceWarningType::priceTo)),
                 std::invalid_argument);
    // The count is still 1 from the accepted add above, which shows that the rejected price
    // stopped before the network.
    EXPECT_EQ(sandbox().requests(PriceWarningRepository::addPath).size(), 1) << "a bad price sends nothing";

    // Filtering by symbol 3 and spot must give exactly the alert just added, so this relies on the
    // sandbox starting without one for that pair. Its id then drives the delete.
    const auto sol = await(PriceWarningRepository::list(QString("3"), PriceWarningBizType::spot));
    ASSERT_TRUE(sol);
    ASSERT_EQ(sol->size(), 1);
    EXPECT_EQ(sol->front().price, "0.5");
    EXPECT_TRUE(await(PriceWarningRepository::delete_({sol->front().id})));
    EXPECT_TRUE(await(PriceWarningRepository::list(QString("3"), PriceWarningBizType::spot))->isEmpty());
}

TEST_F(PriceWarningRepositoryTest, OneMalformedAlertDoesNotHideTheOthers)
{
    signIn();
    // Of five entries, two survive. Id 2 fails on its symbol id, id 3 on its creation time, and
    // "junk" is not an object. Id 4 carries JSON numbers where id 1 has text, and both forms must
    // pass.
    sandbox().addRoute("GET", PriceWarningRepository::listPath, [](const SandboxRequest&) {
        return SandboxReply::okJson(nlohmann::ordered_json::parse(R"([
            {"id":1,"symbolId":"1","createdTime":"1700000000000","price":"60000"},
            {"id":2,"symbolId":"btc","createdTime":"1700000000001","price":"1"},
            {"id":3,"symbolId":"2","createdTime":"yesterday","price":"1"},
            "junk",
            {"id":4,"symbolId":2,"createdTime":1700000000002,"price":"3000"}])"));
    });
    const auto list = await(PriceWarningRepository::list());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ(list->at(0).id, 1);
    EXPECT_EQ(list->at(1).id, 4);

    // The last two replies separate the failure forms: a successful reply whose data is an object
    // throws, while an error reply gives no value.
    sandbox().addRoute("GET", PriceWarningRepository::listPath,
                       [](const SandboxRequest&) { return SandboxReply::okJson(nlohmann::ordered_json{{"id", 1}}); });
    EXPECT_THROW(await(PriceWarningRepository::list()), std::runtime_error);
    sandbox().addRoute("GET", PriceWarningRepository::listPath, [](const SandboxRequest&) { return SandboxReply::fail(5001, "busy"); });
    EXPECT_FALSE(await(PriceWarningRepository::list()).has_value());
}

} // namespace
