// The AI client against the sandbox: what each operation sends (query-string POSTs, the PUT, the
// upgrade body, the ordered order body), how it decodes (no result, empty record, format error),
// the overlay rule, and writes that go out once when their answer is lost.
#include "features/ai/repository/ai_repository.h"

#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"
#include "tests/support/sandbox_fixture.h"

#include <QJsonDocument>
#include <gtest/gtest.h>

using test_tasks::await;

namespace {

// Operations run against the sandbox, then two views are compared: the request it recorded and the
// value the caller got. Tests steer the answers with answer() or an injected fault, and read the
// request back with last().
class AiRepositoryTest : public AiSandboxTest
{
protected:
    AiRepositoryTest() : AiSandboxTest(false) {}
    // Needs at least one recorded request for exactly this path, since constLast() on an empty
    // list is undefined; await the operation first. A path with an id in it, such as the reorder
    // one, must be given in full.
    SandboxRecord last(const QString& path) { return sandbox().requests(path).constLast(); }
    /// Answers path with data (the envelope's "data") from now on.
    void answer(const QByteArray& method, const QString& path, const QJsonValue& data)
    {
        // The handler holds its own copy of data, because it runs long after answer() has
        // returned. Tests call this repeatedly for one path and rely on the latest route winning.
        sandbox().addRoute(method, path, [data](const SandboxRequest&) { return SandboxReply::ok(data); });
    }
    // True only for AiFormatError. A task that completes normally gives false, even when its
    // result is nothing, and an exception of another type escapes and fails the test. So a true
    // here tells an unreadable success from a failed request.
    template<class T>
    bool formatError(QCoro::Task<T> task)
    {
        // A QCoro task is move-only, hence the move; its value is dropped because only the way it
        // ends matters.
        try {
            (void)await(std::move(task));
            return false;
        } catch (const AiFormatError&) {
            return true;
        }
    }
};

} // namespace

TEST_F(AiRepositoryTest, OrderOperationsSendTheirQueriesBodiesAndMethods)
{
    signInDemo();
    // Query-string POSTs with an empty body.
    const std::optional<AiOrderInfoEntity> info = await(AiRepository::getAiOrderinfo("900101", "1"));
    ASSERT_TRUE(info);
    EXPECT_EQ(info->productName, QString("AI Daily"));
    SandboxRecord r = last(AiRepository::orderInfoPath);
    EXPECT_EQ(r.method, "POST");
    EXPECT_EQ(r.query.queryItemValue("orderId"), "900101");
    EXPECT_EQ(r.query.queryItemValue("productId"), "1");
    EXPECT_TRUE(r.body.isEmpty());

    ASSERT_TRUE(await(AiRepository::cancelrenewal("900102", false)));
    r = last(AiRepository::cancelRenewalPath);
    EXPECT_EQ(r.method, "POST");
    // The whole query text is compared, so the order of the names counts too. A QVariantMap
    // iterates by sorted key and would put autoRenewal before orderId.
    EXPECT_EQ(r.query.toString(), "orderId=900102&autoRenewal=false") << "sent in the service's order";

    // The PUT carries the id in its path, no body and no overlay.
    const int shows = LoadingState::instance().showCount();
    EXPECT_TRUE(await(AiRepository::reorder("900102")));
    // The sandbox files the request under the full path, id included, so looking up reorderPath
    // alone would not find it.
    r = last(AiRepository::reorderPath + "/900102");
    EXPECT_EQ(r.method, "PUT");
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_EQ(LoadingState::instance().showCount(), shows);

    // The upgrade body goes as given; an order moves only up.
    const QString body = R"([{"orderId":"900101","targetProductId":5}])";
    EXPECT_TRUE(await(AiRepository::upgrade(body)));
    // A byte comparison: parsing the text and writing it again could change spacing or key order,
    // and this would show it.
    EXPECT_EQ(last(AiRepository::upgradePath).body, body.toUtf8());
    EXPECT_FALSE(await(AiRepository::upgrade(R"([{"orderId":"900101","targetProductId":2}])")));

    // The order body keeps its keys in order; an empty coupon is left out, "0" is sent.
    ASSERT_TRUE(await(AiRepository::createAiOrder({1, 9}, "3", "usdt", "1", "AI Daily", true, "150", "ABC", "")));
    // Pins the key order as well as the values; a QJsonObject would write the keys sorted, with
    // autoRenewal first. The empty coupon argument leaves no couponId key at all.
    EXPECT_EQ(last(AiRepository::createOrderPath).body,
              R"({"payTypes":[1,9],"currencyId":"3","currency":"usdt","productId":"1","productName":"AI Daily","autoRenewal":true,"quantity":"150","inviteCode":"ABC"})");
    (void)await(AiRepository::createAiOrder({1}, "3", "usdt", "1", "AI Daily", false, "150", "", "0"));
    // The two optional texts differ: an empty invite code is still sent as "", while only an empty
    // coupon is dropped. "0" is a non-empty text, so it stays.
    EXPECT_TRUE(last(AiRepository::createOrderPath).body.endsWith(R"("inviteCode":"","couponId":"0"})"));

    // Order lists: the product filter only when not 0; the end-custody page's texts.
    ASSERT_TRUE(await(AiRepository::getAiOrderList(1, 0)));
    r = last(AiRepository::orderListPath);
    // The start and end times default to 0 and are left out like the product id, so just the
    // status and the fixed page size remain.
    EXPECT_EQ(r.query.toString(), "orderStatus=1&pageSize=500");
    ASSERT_TRUE(await(AiRepository::getAiOrderList(0, 7)));
    EXPECT_EQ(last(AiRepository::orderListPath).query.queryItemValue("productId"), "7");
    const std::optional<AiOrderListEntity> daily = await(AiRepository::getAiOrderListTx());
    ASSERT_TRUE(daily && daily->items);
    r = last(AiRepository::orderListPath);
    // Here a 0 is sent: productType=0 is a real filter value, unlike a productId of 0, which means
    // no filter. Sorted keys would have put productType last.
    EXPECT_EQ(r.query.toString(), "productType=0&orderStatus=1&pageSize=500") << "sent in the service's order";
    (void)await(AiRepository::couponList("1", false));
    EXPECT_EQ(last(AiRepository::couponListPath).query.toString(), "productId=1&includeFundingCoupon=true");

    // Contract pages: "since" only when given; the overlay only as asked.
    ASSERT_TRUE(await(AiRepository::getAiOrderContractList("900101", "", false)));
    EXPECT_EQ(last(AiRepository::contractListPath).query.toString(), "orderId=900101&pageSize=10");
}

TEST_F(AiRepositoryTest, SuccessesWithoutDataAndMalformedSuccesses)
{
    signInDemo();
    // QJsonValue() is a JSON null, so this is a successful envelope with nothing in it. The caller
    // must get a present but empty record, because a missing result would mean that the request
    // failed.
    answer("GET", AiRepository::accountInfoPath, QJsonValue());
    const std::optional<AiAccountEntity> account = await(AiRepository::getAiAccountInfo());
    ASSERT_TRUE(account) << "an empty record, not a missing result";
    EXPECT_FALSE(account->hasAccount());

    // The three answers give three outcomes, the same as in ai_frame::listOf: null is not a list
    // and gives nothing, [] gives a present empty list, and [1] throws because its element is not
    // an object.
    answer("GET", AiRepository::productSimpleListPath, QJsonValue());
    EXPECT_FALSE(await(AiRepository::getAiProductSimpleList()));
    answer("GET", AiRepository::productSimpleListPath, QJsonArray());
    ASSERT_TRUE(await(AiRepository::getAiProductSimpleList()));
    answer("GET", AiRepository::productSimpleListPath, QJsonArray{1});
    EXPECT_TRUE(formatError(AiRepository::getAiProductSimpleList()));

    // For these writes the success itself is the answer: a null data still counts as done, so an
    // order that was taken is not reported as failed.
    answer("POST", AiRepository::accountOpenPath, QJsonValue());
    EXPECT_TRUE(await(AiRepository::openAiAccount()));
    answer("POST", AiRepository::createOrderPath, QJsonValue());
    ASSERT_TRUE(await(AiRepository::createAiOrder({1}, "3", "usdt", "1", "AI Daily", true, "150", "", "")));

    // One answer, two readings: the chart list mixes a number and a text, which makes the strict
    // product list throw, while the item list still returns its products.
    answer("GET", AiRepository::productListPath, QJsonObject{{"items", QJsonArray{QJsonObject{{"lineChartVOList", QJsonArray{1, "2"}}}}}});
    EXPECT_TRUE(formatError(AiRepository::getAiProductList()));
    ASSERT_TRUE(await(AiRepository::getAiProductListItems(false))) << "the market's lenient reading keeps the list";

    // A null flag gives nothing, not false, so a caller cannot take it for "not a new user". The
    // text "yes" below is a format error instead.
    answer("GET", AiRepository::isNewUserPath, QJsonValue());
    EXPECT_FALSE(await(AiRepository::getIsNewAiUser()));
    EXPECT_TRUE(last(AiRepository::isNewUserPath).query.isEmpty());
    answer("GET", AiRepository::isNewUserPath, "yes");
    EXPECT_TRUE(formatError(AiRepository::getIsNewAiUser(QStringLiteral("FIXED"))));
    // The request is recorded even though its answer threw, since decoding comes after sending.
    EXPECT_EQ(last(AiRepository::isNewUserPath).query.queryItemValue("productType"), "FIXED");

    answer("GET", AiRepository::inviteFatherPath, QJsonValue());
    // An optional equals a plain value only when it holds one, so this proves a present empty code
    // (no inviter) and not a failed request.
    EXPECT_EQ(await(AiRepository::getUserInviteFather()), QString());
    answer("GET", AiRepository::changeParentPath, true);
    EXPECT_TRUE(await(AiRepository::changeUserParentFather("")));
    // An empty code adds no query parameter, yet the request still goes out and its true is
    // returned.
    EXPECT_TRUE(last(AiRepository::changeParentPath).query.isEmpty());

    answer("GET", AiRepository::orderSummaryPath, QJsonValue());
    EXPECT_TRUE(formatError(AIAssetRepository::getOrderSummary())) << "a summary needs its list";

    // Of the three elements the number 3 is dropped and the empty object is kept, which leaves 2.
    // This is more lenient than ai_frame::listOf, which throws on a non-object. An answer without
    // items, below, gives an empty page.
    answer("GET", AiRepository::signalsPagePath, QJsonObject{{"items", QJsonArray{QJsonObject{{"closeTime", 1}}, 3, QJsonObject{}}}});
    const std::optional<AiTradingSignalsPageResult> page = await(AiRepository::tradingsignalsPage(1, 10, "1", 0));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->items.size(), 2) << "a signal that is not an object is skipped";
    answer("GET", AiRepository::signalsPagePath, QJsonObject{});
    EXPECT_TRUE(await(AiRepository::tradingsignalsPage(1, 10, "1", 0))->items.isEmpty());

    answer("GET", AIAssetRepository::logWhitelistPath, QJsonValue());
    // Stricter than the flags that read null as nothing: here a null data throws.
    EXPECT_TRUE(formatError(AIAssetRepository::logWhitelist()));

    // A failed request is no result; the client has shown its error.
    const SandboxHttpFault refused = SandboxHttpFault::refused(800005, "Order not found");
    sandbox().injectHttpFault(AiRepository::orderInfoPath, refused);
    EXPECT_FALSE(await(AiRepository::getAiOrderinfo("1", "1")));
    sandbox().injectHttpFault(AiRepository::changeParentPath, refused);
    // The plain bool cannot tell a failed request from a refused binding; bindInviterCode is the
    // call that keeps them apart.
    EXPECT_FALSE(await(AiRepository::changeUserParentFather("X"))) << "a failure reads as false";
}

TEST_F(AiRepositoryTest, TheTeamStatisticsAnswerKeepsItsMemberOrder)
{
    signInDemo();
    // Decoded into a Qt object, "switch" would sort before "true".
    sandbox().addRoute("GET", AiRepository::teamIsFinishedPath, [](const SandboxRequest&) {
        // The reply is built as ordered_json and not through answer(), whose QJsonValue would sort
        // the keys before the reply was even sent, so the test would prove nothing about the
        // client.
        nlohmann::ordered_json data = nlohmann::ordered_json::object();
        data["true"] = "12.5";
        data["switch"] = true;
        return SandboxReply::okJson(data);
    });
    const std::optional<OrderedJson> answer = await(AiRepository::teamIsFinished());
    ASSERT_TRUE(answer);
    // Comparing the written text checks the member order too, and shows that "12.5" stays a text.
    EXPECT_EQ(dumpCompactString(*answer), R"({"true":"12.5","switch":true})");
}

TEST_F(AiRepositoryTest, OverlayRuleAndTheConfigLanguage)
{
    signInDemo();
    // Each run wraps its operation in a Task<>, so calls with different result types fit one
    // table. The lambdas capture nothing: a coroutine lambda reads its captures through the
    // closure object, which might be gone when it resumes.
    struct Case
    {
        const char* what;
        std::function<QCoro::Task<>()> run;
        bool overlay;
    };
    const QList<Case> cases{
        {"simple list", [] () -> QCoro::Task<> { (void)co_await AiRepository::getAiProductSimpleList(); }, true},
        {"account", [] () -> QCoro::Task<> { (void)co_await AiRepository::getAiAccountInfo(); }, false},
        {"open", [] () -> QCoro::Task<> { (void)co_await AiRepository::openAiAccount(); }, false},
        {"statistics", [] () -> QCoro::Task<> { (void)co_await AiRepository::aiStatisticsInfo(); }, false},
        {"assessment", [] () -> QCoro::Task<> { (void)co_await AiRepository::aiProductAiAssessment(); }, false},
        {"product list", [] () -> QCoro::Task<> { (void)co_await AiRepository::getAiProductList(); }, true},
        {"product list quiet", [] () -> QCoro::Task<> { (void)co_await AiRepository::getAiProductList(false); }, false},
        {"order info", [] () -> QCoro::Task<> { (void)co_await AiRepository::getAiOrderinfo("900101", "1"); }, true},
    };
    for (const Case& c : cases) {
        // Read before run() is called, because a QCoro task starts at once and may show the
        // overlay before it is awaited. The difference keeps shows from earlier cases out of this
        // one.
        const int before = LoadingState::instance().showCount();
        try {
            await(c.run());
        } catch (const std::exception&) {
            // Only the overlay counts here: an answer that does not read is another test's matter.
        }
        EXPECT_EQ(LoadingState::instance().showCount() > before, c.overlay) << c.what;
    }

    EXPECT_EQ(AiRepository::cfgLang("zh", "TW"), "zh");
    // Of these codes only zh with CN becomes "cn"; zh with TW keeps "zh", and an empty country
    // leaves the language code as it is.
    EXPECT_EQ(AiRepository::cfgLang("zh", "CN"), "cn");
    EXPECT_EQ(AiRepository::cfgLang("en", "US"), "en");
    EXPECT_EQ(AiRepository::cfgLang("pt", ""), "pt");
}

TEST_F(AiRepositoryTest, AWriteWhoseAnswerIsLostGoesOutOnce)
{
    signInDemo();
    struct Case
    {
        // The path as the sandbox records it, used both to place the fault and to count the
        // requests; for reorder it therefore includes the order id.
        QString path;
        std::function<QCoro::Task<>()> run;
    };
    const QList<Case> cases{
        {AiRepository::cancelPath, [] () -> QCoro::Task<> { (void)co_await AiRepository::cancelHosting("900101"); }},
        {AiRepository::upgradePath, [] () -> QCoro::Task<> { (void)co_await AiRepository::upgrade(R"([{"orderId":"900101","targetProductId":5}])"); }},
        {AiRepository::reorderPath + "/900102", [] () -> QCoro::Task<> { (void)co_await AiRepository::reorder("900102"); }},
        {AiRepository::cancelRenewalPath, [] () -> QCoro::Task<> { (void)co_await AiRepository::cancelrenewal("900102", true); }},
        {AiRepository::createOrderPath, [] () -> QCoro::Task<> {
             const QList<int> payTypes{1};
             QCoro::Task<RepoResult<AiCreateOrderEntity>> create =
                 AiRepository::createAiOrder(payTypes, "3", "usdt", "1", "AI Daily", true, "150", "", "");
             (void)co_await std::move(create);
         }},
        {AiRepository::earningsWithdrawPath, [] () -> QCoro::Task<> { (void)co_await AiRepository::AiEarningsWithdraw("5", 1); }},
    };
    for (const Case& c : cases) {
        // Must be in place before run() starts, or the write would get its normal answer and a
        // retry would never be provoked.
        sandbox().injectHttpFault(c.path, SandboxHttpFault::dropped());
        const qsizetype before = sandbox().requests(c.path).size();
        // A lost answer has to come back as a failed result: an exception would escape here and
        // end the test before the count is checked.
        await(c.run());
        // Exactly one more: none would mean the write was never sent, two would mean it was
        // repeated and could be booked twice.
        EXPECT_EQ(sandbox().requests(c.path).size(), before + 1) << c.path.toStdString();
        // Leaves no fault behind for the next case.
        sandbox().clearHttpFaults();
    }
}

TEST_F(AiRepositoryTest, PledgeCallsSendOnlyTheirFiltersAndReadLeniently)
{
    signInDemo();
    const std::optional<QList<AiPledgeEligibleOrder>> eligible = await(AiRepository::getAiPledgeEligibleOrders());
    ASSERT_TRUE(eligible);
    ASSERT_EQ(eligible->size(), 1) << "the demo's 30-day order";
    EXPECT_EQ(eligible->first().vevozOrderId, QString("900102"));
    EXPECT_EQ(eligible->first().maxPledgeAmount, QString("1400")) << "a number keeps its decimal text";
    // With the default arguments, zero times and an unset QVariant, no filter reaches the query at
    // all.
    EXPECT_TRUE(last(AiRepository::pledgeEligiblePath).query.isEmpty());

    // The steps from here build on each other: the pledge is refused, the notice is signed, the
    // same pledge is taken, and its full repayment moves it to the history. Reordering them breaks
    // the counts below.
    EXPECT_FALSE(await(AiRepository::createAiPledgeOrder({"900102"}, "500"))) << "a first pledge needs the signed notice";
    ASSERT_TRUE(await(AiRepository::saveAiPledgeRegistrationSignature("https://files/notice.png")));
    ASSERT_TRUE(await(AiRepository::createAiPledgeOrder({"900102"}, "500")));
    EXPECT_EQ(last(AiRepository::pledgeCreatePath).body, QByteArray(R"({"vevozOrderIds":["900102"],"pledgeAmount":"500"})"));
    const std::optional<AiPledgeOrderPage> current = await(AiRepository::getAiPledgeOrders({.page = 1, .isShowLoading = false}));
    ASSERT_TRUE(current);
    // The zero times and product are dropped and the size is fixed at 20; isShowLoading steers
    // only the overlay and is not sent.
    EXPECT_EQ(last(AiRepository::pledgeOrdersPath).query.toString(), "page=1&size=20");
    ASSERT_EQ(current->items.size(), 1);
    EXPECT_EQ(current->totalCount, 1);
    const AiPledgeOrderItem pledge = current->items.first();
    ASSERT_TRUE(pledge.vevozOrder);
    EXPECT_EQ(pledge.vevozOrder->toOrderSummaryModel().orderId, QString("900102"));
    ASSERT_TRUE(await(AiRepository::repayAiPledgeOrder({*pledge.id}, "500")));
    EXPECT_EQ(await(AiRepository::getAiPledgeHistoryOrders({.page = 1, .startTime = 1000, .productId = 2, .isShowLoading = false}))->items.size(), 1);
    // Of the filters only the non-zero ones appear: endTime was left at 0 and is missing, while
    // product 2 and start 1000 follow the page and size.
    EXPECT_EQ(last(AiRepository::pledgeHistoryPath).query.toString(), "page=1&size=20&productId=2&startTime=1000");
    const std::optional<AiPledgeFlowPage> flows = await(AiRepository::getAiPledgeFlowRecords({.page = 1, .isShowLoading = false}));
    ASSERT_TRUE(flows);
    // One record for the pledge and one for its repayment; the PLEDGE filter below keeps just the
    // first kind.
    EXPECT_EQ(flows->items.size(), 2);
    EXPECT_FALSE(last(AiRepository::pledgeFlowPath).query.hasQueryItem("flowType"));
    EXPECT_EQ(await(AiRepository::getAiPledgeFlowRecords({.page = 1, .flowType = "PLEDGE", .isShowLoading = false}))->items.size(), 1);

    // Pages and statuses never fail: odd kinds become texts, missing counts 0, one object one item.
    const auto page = [](const char* json) { return AiPledgeOrderPage::fromJson(QJsonDocument::fromJson(json).object()); };
    EXPECT_EQ(page(R"({"items":{"id":7},"totalCount":"12"})").items.size(), 1);
    EXPECT_EQ(page(R"({"items":{"id":7},"totalCount":"12"})").totalCount, 12);
    EXPECT_EQ(page(R"({})").totalCount, 0);
    // Elements that are not objects are skipped, so a list of only such elements gives an empty
    // page and no exception.
    EXPECT_TRUE(page(R"({"items":[1,"x"]})").items.isEmpty());
    const auto item = [](const char* json) { return AiPledgeOrderItem::fromJson(QJsonDocument::fromJson(json).object()); };
    EXPECT_EQ(item(R"({"status":"3"})").status, 3);
    // A whole number written as text is accepted, but a fraction gives no status: 2.5 is not cut
    // to 2, which would name a different state.
    EXPECT_FALSE(item(R"({"status":2.5})").status.has_value());
    EXPECT_FALSE(item(R"({"vevozOrder":[1]})").vevozOrder.has_value());
    answer("GET", AiRepository::pledgeHasBeenPledgedPath, QStringLiteral("true"));
    EXPECT_FALSE(await(AiRepository::getAiPledgeHasBeenPledged())) << "a text is not a flag";
    answer("GET", AiRepository::pledgeHasBeenPledgedPath, true);
    // Compared with the optional itself, so nothing would fail here as well as false.
    EXPECT_EQ(await(AiRepository::getAiPledgeHasBeenPledged()), true);
}

TEST_F(AiRepositoryTest, IncomeStatisticsFollowTheDemoOrders)
{
    signInDemo();
    // Both zeros do go out as "0", as checked below, unlike the order and pledge calls, which
    // leave zero times out.
    const QVariantMap period{{"startTime", 0}, {"endTime", 0}};
    const std::optional<ProfitTotalDailyIncomeEntity> total = await(AiRepository::profitTotalDailyIncome(period));
    ASSERT_TRUE(total);
    EXPECT_EQ(total->getFlSpotList().size(), 30);
    EXPECT_EQ(last(AiRepository::profitTotalDailyPath).query.queryItemValue("startTime"), "0");
    const std::optional<ProfitPersonCustodyDistributionEntity> custody = await(AiRepository::profitPersonCustodyDistribution(period));
    ASSERT_TRUE(custody);
    EXPECT_EQ(custody->totalAmount(), 3000.0) << "the AI Daily order of 1000 and the 30-day one of 2000";
    EXPECT_EQ(custody->count, 2);
    const std::optional<QList<ProfitBalanceHistoryEntity>> trend = await(AiRepository::profitBalanceHistory(period));
    ASSERT_TRUE(trend);
    EXPECT_EQ(trend->size(), 30);
    const std::optional<CumulativePersonIncomeInfoEntity> person = await(AiRepository::profitPersonCumulativeIncome(period));
    ASSERT_TRUE(person && person->cumulativePersonIncome);
    // A missing figure becomes 0 and fails the comparison, so this checks presence and sign
    // together.
    EXPECT_GT(person->cumulativePersonIncome->cumulativeEarnings.value_or(0), 0.0);
    ASSERT_TRUE(await(AiRepository::profitTotalcumulativeincome(period)));
    ASSERT_TRUE(await(AiRepository::profitTeamCustodyDistribution(period)));
    const std::optional<ProfitPersonDailyIncomeEntity> daily = await(AiRepository::profitPersonDailyIncome(period));
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->getFlSpotList().size(), 30);
    // An absolute count, not a difference: it covers everything since the test began, sign-in
    // included, so one overlay from any of these calls fails it.
    EXPECT_EQ(LoadingState::instance().showCount(), 0) << "the statistics load quietly";
}

TEST_F(AiRepositoryTest, TeamReportsReadTheirRecords)
{
    signInDemo();
    const QVariantMap period{{"startTime", 0}, {"endTime", 0}};
    EXPECT_EQ(await(AiRepository::teamProfitIsLeader(period)), true);
    answer("GET", AiRepository::teamProfitIsLeaderPath, QJsonValue());
    // Unlike the new-user flag, null here is a definite false; comparing with the optional rules
    // out nothing.
    EXPECT_EQ(await(AiRepository::teamProfitIsLeader(period)), false) << "no data reads as false";
    answer("GET", AiRepository::teamProfitIsLeaderPath, QStringLiteral("yes"));
    EXPECT_TRUE(formatError(AiRepository::teamProfitIsLeader(period)));

    const std::optional<TeamProfitUserEntity> user = await(AiRepository::teamProfitUser(period));
    ASSERT_TRUE(user);
    const QList<SeriesData> points = user->getFlSpotList();
    ASSERT_EQ(points.size(), 30);
    // The fallback of -1 keeps a missing profit from matching a point that was drawn as 0.
    EXPECT_EQ(points.first().amount1, user->dayProfitList->first().indirectProfit.real().value_or(-1)) << "indirect profit first";
    EXPECT_EQ(points.first().amount3, user->dayProfitList->first().levelDiffProfit.real().value_or(-1));
    ASSERT_TRUE(await(AiRepository::teamProfitList(period)));
    EXPECT_EQ(await(AiRepository::teamProfitGetInfo(period))->totalNum.integer(), 28);
    EXPECT_EQ(await(AiRepository::teamProfitUserTotal(period))->size(), 30);
    ASSERT_TRUE(await(AiRepository::teamProfitUserDetail(period)));
    ASSERT_TRUE(await(AiRepository::getTeamYestRptInfo({{"dataDate", 1}})));
    EXPECT_EQ(await(AiRepository::getTeamYestRptPage(false, {{"pageNo", 1}, {"pageSize", 10}}))->items->size(), 10);
    EXPECT_EQ(await(AiRepository::teamYestSharePage())->value("1").toString(), "18.40");
    EXPECT_EQ(await(AiRepository::topUserPerformanceStats({{"datetime", ""}}))->addTopUser->size(), 3);
    EXPECT_EQ(await(AiRepository::newOrdersDistribution({{"datetime", ""}}))->size(), 3);
    EXPECT_EQ(await(AiRepository::newOrdersDetail(false, {{"pageSize", 20}, {"pageNo", 1}}))->items->size(), 20);
    // The map passed in sorts pageNo before pageSize however it is written here, so the order on
    // the wire must come from the repository.
    EXPECT_EQ(last(AiRepository::newOrdersDetailPath).query.toString(), "pageSize=20&pageNo=1") << "sent in the service's order";
    ASSERT_TRUE(await(AiRepository::expireOrdersDetail(false, {{"pageSize", 2}, {"pageNo", 1}})));

    EXPECT_FALSE(await(AiRepository::getMemberRelation({{"userId", 1}}))) << "no one outside the caller's team";
    EXPECT_EQ(await(AiRepository::getMemberRelation({{"userId", 8100}}))->level, 2);
    // An empty object reads without an exception: the type becomes an empty text and the level 0.
    EXPECT_EQ(dumpCompactString(MyTeamMemberRelationData::fromJson(QJsonObject()).toOrderedJson()), R"({"referralType":"","level":0})")
        << "defaults, written in the record's order";
    ASSERT_TRUE(await(AiRepository::getUserDetail({{"userId", 8100}})));
    answer("GET", AiRepository::memberOrderAmountPath, QJsonValue());
    // The strict side of the member records: a null data throws here, while the relation record
    // above falls back to its defaults.
    EXPECT_TRUE(formatError(AiRepository::getUserDetail({{"userId", 8100}}))) << "every member is required";

    EXPECT_TRUE(await(AiRepository::updateNick(8100, "cousin")));
    const SandboxRecord nick = last(AiRepository::updateNickPath);
    EXPECT_EQ(nick.method, "POST");
    EXPECT_EQ(nick.query.queryItemValue("targetUid"), "8100");
    EXPECT_TRUE(nick.body.isEmpty());
    answer("GET", AiRepository::newOrdersDistributionPath, QJsonObject{});
    // An object where a list is expected gives nothing and does not throw; only a bad element
    // inside a list is a format error.
    EXPECT_FALSE(await(AiRepository::newOrdersDistribution({})));

    const Type1VipLevelEntity vip = Type1VipLevelEntity::fromJson(QJsonDocument::fromJson(R"({"ctime":[2024,5,1,10,30],"mtime":[2024.7]})").object());
    EXPECT_EQ(vip.ctime, (QList<qint64>{2024, 5, 1, 10, 30}));
    // A fraction in a time part is cut, not rounded: 2024.7 becomes 2024. A text part is not
    // converted, so "2024" throws below.
    EXPECT_EQ(vip.mtime, (QList<qint64>{2024}));
    EXPECT_THROW(Type1VipLevelEntity::fromJson(QJsonDocument::fromJson(R"({"ctime":["2024"]})").object()), AiFormatError);
}
