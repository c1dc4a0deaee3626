// The AI account state of the assets page: the rules of its figures as tables, then against the
// sandbox the account check with its one-second guard, the team daily dialog once per user, the
// pledge checks, a pledge of unknown outcome, and what a sign-out or another account leaves behind (nothing).
#include "common/service/analytics_service.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "features/ai/controller/ai_asset_controller.h"
#include "features/ai/controller/ai_investment_list_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "common/base/error_zone.h"
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/network/submit_failure.h"
#include "common/service/user_service.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"
#include "tests/support/sandbox_fixture.h"
#include "tests/support/virtual_time.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

using test_tasks::await;

namespace {
using test_text::obj;


// Builds a summary with one product group holding one order, read through the real fromJson. Type
// belongs to the group, while product, quantity and source belong to the order. The other fields
// stay fixed, so a changed result in the table below can come only from the four arguments.
AIOrderSummary summaryOf(int productType, int productId, double quantity, const char* source)
{
    return AIOrderSummary::fromJson(obj(QStringLiteral(
        R"({"data":[{"totalQuantity":0,"orderCount":1,"productType":%1,"orderInfoList":[{"currencyQuantity":1,"quantity":%3,
        "sourceType":"%4","createTime":1,"paidProfit":0,"hostingPeriod":30,"yearReturnRate":1,"overPeriod":1,
        "productName":"P","productId":%2,"currency":"usdt","orderId":"1"}]}]})")
                                            .arg(productType).arg(productId).arg(quantity).arg(QLatin1String(source)).toUtf8().constData()));
}

} // namespace

// Calls the controller's static rules with plain values, so no controller, sign-in or sandbox is
// needed and each row can be read on its own.
TEST(AIAssetRules, UpgradeCardTotalsTeamDailyAndPledgeChecks)
{
    // The rows work in pairs. With type 0 and product 1, a quantity of 100 passes and 99.99 does
    // not, and COUPON refuses what SECKILL allows. Product 5 is refused under type 1 even at 5000
    // but allowed under type 0 at 100, so type and product must be judged together.
    struct Upgrade { int type, product; double quantity; const char* source; bool expected; };
    for (const Upgrade& c : {Upgrade{0, 1, 100, "COUPON", false}, Upgrade{0, 1, 100, "SECKILL", true},
                             Upgrade{0, 1, 99.99, "", false}, Upgrade{1, 5, 5000, "", false}, Upgrade{1, 2, 100, "", true},
                             Upgrade{0, 5, 100, "", true}})
        EXPECT_EQ(AIAssetController::hasUpgradeable(summaryOf(c.type, c.product, c.quantity, c.source)), c.expected)
            << c.type << "/" << c.product << "/" << c.quantity << "/" << c.source;

    // The response is wrapped in an optional because totalAmountText also takes a missing one,
    // which the nullopt case below uses.
    const auto balances = [](const char* json) { return std::optional<AIAssetResponse>(AIAssetResponse::fromJson(obj(json))); };
    // Digits past the precision are cut, not rounded: at 8 places 0.000123456789 gives 0.00012345,
    // where rounding would give 0.00012346 and show more than the account holds.
    EXPECT_EQ(AIAssetController::totalAmountText(balances(R"({"totalBtcAmount":"0.000123456789"})"), "BTC", 8), "0.00012345");
    // USDT keeps two places and thousands separators even though a precision of 8 is passed in.
    EXPECT_EQ(AIAssetController::totalAmountText(balances(R"({"totalUsdtAmount":1234.5})"), "USDT", 8), "1,234.50");
    EXPECT_EQ(AIAssetController::totalAmountText(std::nullopt, "USDT", std::nullopt), "0.00");
    EXPECT_EQ(AIAssetController::totalAmountText(balances("{}"), "BTC", std::nullopt), "0.00");
    // A text that is no number is shown as it came instead of turning into 0.00.
    EXPECT_EQ(AIAssetController::totalAmountText(balances(R"({"totalUsdtAmount":"--"})"), "USDT", std::nullopt), "--");

    // The current user is "7" in every row, and shownFor is the user the dialog was last shown to:
    // "7" suppresses it, "8" or empty does not. A value of zero suppresses it as well. The amount
    // may come as text or as a number, and both end as 12.50.
    struct Daily { const char* json; const char* shownFor; std::optional<QString> expected; };
    // Key order matters, hence parseOrderedJson: the same two entries give 12.50 with "true" first
    // and nothing with "switch" first. An ordinary QJsonObject sorts its keys and would lose that
    // difference. The switch must also be present and on.
    for (const Daily& c : {Daily{R"({"true":"0","switch":true})", "", std::nullopt},
                           Daily{R"({"true":"12.5","switch":true})", "7", std::nullopt},
                           Daily{R"({"true":"12.5","switch":true})", "8", QString("12.50")},
                           Daily{R"({"true":12.5,"switch":true})", "", QString("12.50")},
                           Daily{R"({"false":"12.5","switch":true})", "", std::nullopt},
                           Daily{R"({"true":"12.5","switch":false})", "", std::nullopt},
                           Daily{R"({"true":"12.5"})", "", std::nullopt},
                           Daily{R"({"switch":true,"true":"12.5"})", "", std::nullopt}})
        EXPECT_EQ(AIAssetController::teamDailyValue(parseOrderedJson(c.json), c.shownFor, "7"), c.expected) << c.json << " " << c.shownFor;
    EXPECT_EQ(AIAssetController::teamDailyValue(std::nullopt, "", "7"), std::nullopt);

    // The checks have an order: with nothing selected, even a fine amount of 50 gets the selection
    // message. Unreadable text and zero share one message, 9.99 is below the minimum, and the
    // whole available 400 is accepted while 400.01 is not.
    struct Pledge { int selected; const char* amount; const char* key; };
    for (const Pledge& c : {Pledge{0, "50", "ai_stake_text_069"}, Pledge{1, "abc", "finance_pledge_amount_input_placeholder"},
                            Pledge{1, "0", "finance_pledge_amount_input_placeholder"}, Pledge{1, "9.99", "ai_stake_text_085"},
                            Pledge{1, "400", ""}, Pledge{1, "400.01", "ai_stake_text_017"}})
        EXPECT_EQ(AIAssetController::pledgeAmountWarning(c.selected, c.amount, Decimal::fromString("400")), c.key) << c.amount;

    EXPECT_EQ(AIAssetController::nextVipLevel(0), 1);
    // Level 6 is the top, so its next level is itself.
    EXPECT_EQ(AIAssetController::nextVipLevel(6), 6);
}

// Walks the virtual clock to both sides of the closing period's end instead of waiting for it.
TEST(AIAssetRules, TheUpgradeCardStaysClosedForSevenDays)
{
    TempStorage storage;
    storage.open();
    // The clock has to be virtual before setClosed runs, so that the stored closing time and the
    // later checks are measured on the same clock.
    ScopedVirtualClock time;
    Preferences* prefs = Preferences::instance();
    ASSERT_NE(prefs, nullptr);
    // Without a stored closing time the card shows; removing the key makes that the starting
    // point.
    prefs->remove(CloseManager::closeTimeKey);
    EXPECT_TRUE(CloseManager::shouldShow());
    CloseManager::setClosed();
    // One millisecond before the end the card is still hidden, and at exactly closePeriodMs it
    // shows again, so the end of the period counts as over.
    time.advance(CloseManager::closePeriodMs - 1);
    EXPECT_FALSE(CloseManager::shouldShow());
    time.advance(1);
    EXPECT_TRUE(CloseManager::shouldShow());
    EXPECT_FALSE(prefs->containsKey(CloseManager::closeTimeKey)) << "the key goes once the period is over";
}

namespace {

// Shared steps for the sandbox tests. A test signs in first where it needs an account, then
// creates the controller, then awaits loads or polls for their results.
class AIAssetControllerTest : public AiSandboxTest
{
protected:
    AIAssetControllerTest() : AiSandboxTest(false) {}
    // Kept as a void helper because gtest's ASSERT macros return without a value. A failed
    // assertion leaves only this helper, not the calling test.
    void signIn(const QString& session = demo_session::kDemo) { ASSERT_TRUE(demo_session::useToken(session)); }
    // The tab flag and the order range are set before Get::put, so anything that starts on
    // registration already works with them.
    AIAssetController* controller()
    {
        auto* c = new AIAssetController();
        c->setTabVisible(true);
        // The sandbox dates its team orders by the real clock, whatever the app's clock says.
        c->orderRangeStart = 0;
        // The end lies one day (86,400,000 ms) past the real now, and the start is 0, so orders
        // the sandbox dates during the test still fall inside the range.
        c->orderRangeEnd = QDateTime::currentMSecsSinceEpoch() + 86'400'000LL;
        Get::put(c);
        return c;
    }
    // The number of requests recorded for the path so far. It only grows within a test, so most
    // checks compare it with a count taken just before the step in question.
    int count(const QString& path) { return int(sandbox().requests(path).size()); }
    // Polls while the event loop runs, since the account check's loads may finish after its own
    // task does. It needs an account that has a team, orders and an open edge pool; for another
    // account it would run the full 8 seconds and return false.
    bool loaded(AIAssetController* c)
    {
        return QTest::qWaitFor([c] {
            return c->hasBalances() && c->hasOrderSummary() && c->allFeeData() && c->orderPieChart() && c->allAssetSummary()
                && !c->teamMembers().isEmpty() && !c->teamOrders().isEmpty() && c->isEdgePoolOpen() && !c->edgePoolAmountText().isEmpty();
        }, 8000);
    }

};

} // namespace

TEST_F(AIAssetControllerTest, TheAccountCheckLoadsEverythingOnceASecond)
{
    // Installed before the first check, so the time that check leaves behind for the guard is
    // already virtual and can be advanced exactly.
    ScopedVirtualClock time;
    signIn();
    AIAssetController* c = controller();
    // Connected before the first check; a spy made later would miss the one emission this test
    // counts.
    QSignalSpy daily(c, &AIAssetController::teamDailyTipsRequested);
    await(c->getAiAccountInfo());
    ASSERT_TRUE(loaded(c));
    EXPECT_TRUE(c->isAiAccountOpened());
    EXPECT_EQ(c->totalAssetAmountText(), "9,200.00") << "balances plus both kinds of custody";
    EXPECT_EQ(c->memberTotal(), "320") << "the demo account leads the team sandbox's 320 members";
    EXPECT_EQ(c->teamMembers().size(), 11) << "a page of ten and the end row's copy";
    EXPECT_TRUE(c->hasMoreMembers());
    EXPECT_EQ(c->edgePoolAmountText(), "25,800.75");
    // An overview without an amount shows 0.
    sandbox().addRoute("GET", AiRepository::edgePoolOverviewPath, [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{}); });
    await(c->loadEdgePoolOverview());
    EXPECT_EQ(c->edgePoolAmountText(), "0");
    EXPECT_EQ(c->teamLevelText(), "8") << "the team-level pages' SVIP2";
    // An assertion, not an expectation, because the next line takes the first emission and an
    // empty spy has none.
    ASSERT_EQ(daily.size(), 1);
    EXPECT_EQ(daily.first().first().toString(), "12.50");

    // Within the second nothing is asked, not even the team check; a second later all of it.
    const int checks = count(AiRepository::teamIsFinishedPath);
    // At 999 ms the call is refused, and one more millisecond lets the next call through. This
    // also shows that a refused call does not restart the second; if it did, the call at 1000 ms
    // would come only 1 ms after it and be refused too.
    time.advance(999);
    await(c->getAiAccountInfo());
    EXPECT_EQ(count(AiRepository::teamIsFinishedPath), checks);
    time.advance(1);
    // Puts the pull-down into its refreshing state first, since otherwise the wait for its end
    // below would pass without the balance load doing anything.
    c->refreshController()->beginRefresh();
    await(c->getAiAccountInfo());
    EXPECT_EQ(count(AiRepository::teamIsFinishedPath), checks + 1);
    EXPECT_TRUE(QTest::qWaitFor([c] { return !c->refreshController()->isRefreshing(); }, 5000))
        << "the balance load ends the pull-down";
    EXPECT_EQ(daily.size(), 1) << "the team daily dialog is shown once per user";

    // Paging the members: the end row moves with each page.
    c->loadMoreMembers();
    // The second page must be in before the third is asked for, because a request for a next page
    // is ignored while one is on its way.
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->teamMembers().size() == 21; }, 5000));
    c->loadMoreMembers();
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->teamMembers().size() == 31 && c->hasMoreMembers(); }, 5000));
    EXPECT_EQ(sandbox().requests(AiRepository::teamMembersPath).constLast().query.queryItemValue("pageNum"), "3");
}

// An answer of the wrong shape must leave the list empty but usable, not stuck on an unfinished
// load.
TEST_F(AIAssetControllerTest, AnUnreadableTeamPageCountsAsNoneAndTheNextOneReads)
{
    signIn();
    AIAssetController* c = controller();
    // The controller's own first load ends first, so only the test's refreshes follow.
    await(c->getAiAccountInfo());
    ASSERT_TRUE(loaded(c));
    // Status 200 and code 0 make the answer look successful; only the content is wrong, a number
    // where rows belong. The failure therefore arises while reading the page, not in the
    // transport.
    SandboxHttpFault unreadable = SandboxHttpFault::withStatus(200);
    unreadable.body = QByteArray(R"({"code": 0, "data": {"content": 5}})");
    sandbox().injectHttpFault(AiRepository::teamMembersPath, unreadable);
    await(c->getMemberTeamData(true, QString()));
    // The earlier ten members do not stay on screen: rows, total and the more flag all fall back
    // to their empty values together.
    EXPECT_TRUE(c->teamMembers().isEmpty());
    EXPECT_EQ(c->memberTotal(), "0");
    EXPECT_FALSE(c->hasMoreMembers());
    sandbox().clearHttpFaults();
    await(c->getMemberTeamData(true, QString()));
    EXPECT_EQ(c->teamMembers().size(), 11) << "the list takes the next answer";
}

// The team tab's members and orders ask for a next page once while it is on its way, and the orders
// ask for none while their first page loads (its cursor would be the old list's).
TEST_F(AIAssetControllerTest, TheTeamListsAskForEachNextPageOnce)
{
    signIn();
    AIAssetController* c = controller();
    // The cursor for the next page of orders is the id of the last order loaded, or empty when
    // there is none. It is worked out at each call, so it follows the list.
    const auto since = [c] { return c->teamOrders().isEmpty() ? QString() : c->teamOrders().constLast().id.value_or(QString()); };
    struct Case
    {
        const char* list;
        QString path;
        // These lambdas only hand back the controller's task and are not coroutines themselves, so
        // no suspended frame depends on their captures.
        std::function<QCoro::Task<>()> reload, next;
    };
    const Case cases[] = {
        {"members", AiRepository::teamMembersPath, [c] { return c->getMemberTeamData(true, QString()); },
         [c] { return c->getMemberTeamData(false, QString()); }},
        {"orders", AiRepository::teamOrdersPath, [c] { return c->getMemberOrderData(true, QString()); },
         [c, since] { return c->getMemberOrderData(false, QString(), since()); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.list);
        // A first page has to be there before a next one can be asked for, and the count taken
        // after it leaves its request out.
        await(k.reload());
        const int asked = count(k.path);
        // Holding the answer keeps the request open until the test releases it, so the second
        // press surely falls inside the wait; a fixed delay would make that a matter of timing.
        sandbox().injectHttpFault(k.path, SandboxHttpFault::held(1));
        // A QCoro task starts running when it is called, so the request goes out here, before
        // anything awaits the task.
        QCoro::Task<> next = k.next();
        ASSERT_TRUE(QTest::qWaitFor([&] { return count(k.path) == asked + 1; }, 5000));
        QCoro::Task<> again = k.next(); // a second press while the page is on its way
        // One answer was being held and goes out now. Whether the second press sent a request of
        // its own is settled by the count after both tasks have ended.
        EXPECT_EQ(sandbox().releaseHeld(k.path), 1);
        await(std::move(next));
        // The second task is awaited as well, so that a request it might still send would be in
        // the count. Tasks can only be moved, hence std::move.
        await(std::move(again));
        EXPECT_EQ(count(k.path), asked + 1);
    }

    const int asked = count(AiRepository::teamOrdersPath);
    sandbox().injectHttpFault(AiRepository::teamOrdersPath, SandboxHttpFault::held(1));
    QCoro::Task<> reload = c->getMemberOrderData(true, QString());
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(AiRepository::teamOrdersPath) == asked + 1; }, 5000));
    // This call is awaited while the first page is still held, so it must end by itself and not
    // queue behind the reload.
    await(c->getMemberOrderData(false, QString(), since()));
    EXPECT_EQ(sandbox().releaseHeld(AiRepository::teamOrdersPath), 1);
    await(std::move(reload));
    EXPECT_EQ(count(AiRepository::teamOrdersPath), asked + 1) << "no further page of the old list";
}

// Checks the queries as the sandbox received them, so naming, omission and trimming are judged by
// what was really sent.
TEST_F(AIAssetControllerTest, TeamFiltersGoOutAsTheTeamPageSetsThem)
{
    signIn();
    AIAssetController* c = controller();
    // The filter options, "All" chosen at start.
    QStringList types, levels;
    // A star marks the chosen option, so the lone "*" in the expected list is the option with an
    // empty value, chosen.
    for (const AIAssetController::DialogReleaseBean& o : c->referralTypeOptions())
        types << o.value + (o.selected ? "*" : "");
    for (const AIAssetController::DialogReleaseBean& o : c->levelOptions())
        levels << o.label + "=" + o.value + (o.selected ? "*" : "");
    EXPECT_EQ(types, (QStringList{"*", "DIRECT", "INDIRECT", "OTHER"}));
    // The values run on through both series: VIP6 is 6 and SVIP1 is 7. This is why the team level
    // text "8" elsewhere stands for SVIP2.
    EXPECT_EQ(levels, (QStringList{"All=*", "VIP0=0", "VIP1=1", "VIP2=2", "VIP3=3", "VIP4=4", "VIP5=5", "VIP6=6",
                                   "SVIP1=7", "SVIP2=8", "SVIP3=9", "SVIP4=10"}));
    c->referralType = "DIRECT";
    c->level = "3";
    c->setSearchText("  Mi ");
    await(c->getMemberTeamData(true, c->searchText()));
    QUrlQuery q = sandbox().requests(AiRepository::teamMembersPath).constLast().query;
    EXPECT_EQ(q.queryItemValue("referralType"), "DIRECT");
    EXPECT_EQ(q.queryItemValue("level"), "3");
    EXPECT_EQ(q.queryItemValue("username"), "  Mi ") << "sent untrimmed on the members tab";
    EXPECT_EQ(q.queryItemValue("pageSize"), "10");
    // Blanks alone count as no search and the parameter is left out, although a name with blanks
    // around it is sent unchanged.
    await(c->getMemberTeamData(true, "   "));
    EXPECT_FALSE(sandbox().requests(AiRepository::teamMembersPath).constLast().query.hasQueryItem("username"));
    c->setTeamTab(1);
    EXPECT_TRUE(c->isTeamOrderTab());
    EXPECT_TRUE(c->searchText().isEmpty()) << "switching tabs clears the search";
    // The tab controller may be absent, so its part runs only if there is one. It ends on tab 1
    // again because the checks that follow need the orders tab either way.
    if (c->tabTeamController()) {
        EXPECT_EQ(c->tabTeamController()->index(), 1);
        c->setSearchText("x");
        c->tabTeamController()->setIndex(0);
        EXPECT_FALSE(c->isTeamOrderTab()) << "the team tabs' own change does the same";
        EXPECT_TRUE(c->searchText().isEmpty());
        c->setTeamTab(1);
    }
    // With the orders tab open, a members request drops the name even when it is passed one: the
    // search then belongs to the orders.
    await(c->getMemberTeamData(true, "Mi"));
    EXPECT_FALSE(sandbox().requests(AiRepository::teamMembersPath).constLast().query.hasQueryItem("username"));

    c->productId = "2";
    await(c->getMemberOrderData(true, "Mi"));
    q = sandbox().requests(AiRepository::teamOrdersPath).constLast().query;
    EXPECT_EQ(q.queryItemValue("productId"), "2");
    // Orders take the search as keyword, members as username.
    EXPECT_EQ(q.queryItemValue("keyword"), "Mi");
    EXPECT_EQ(q.queryItemValue("startTime").toLongLong(), c->orderRangeStart);
    // A first page carries no cursor; sending one would skip the newest orders.
    EXPECT_FALSE(q.hasQueryItem("since"));
}

TEST_F(AIAssetControllerTest, PledgeSelectionSumsExactlyAndTheModeClears)
{
    signIn();
    AIAssetController* c = controller();
    // The sum is taken from the fetched orders, so without this read every selected id would add
    // nothing.
    await(c->fetchPledgeEligibleOrders());
    ASSERT_FALSE(c->pledgeEligibleOrders().isEmpty());
    EXPECT_TRUE(sandbox().requests(AiRepository::pledgeEligiblePath).constLast().query.queryItemValue("filterAllowed") == "false");
    c->togglePledgeMode(true);
    c->toggleSelectPledgeOrder("", true);
    EXPECT_EQ(c->selectedPledgeCount(), 0) << "an empty id is ignored";
    c->toggleSelectPledgeOrder("900102", true);
    // An id outside the eligible list is still counted as selected but adds nothing to the sum:
    // 1400 from the known order plus 0 from this one.
    c->toggleSelectPledgeOrder("unknown", true);
    EXPECT_EQ(c->selectedPledgeCount(), 2);
    EXPECT_EQ(c->totalAvailablePledgeText(), "1400") << "only eligible orders count";
    // 9.99 fails the amount check although 1400 is available, so the submit ends before any dialog
    // opens and can be awaited directly here.
    EXPECT_FALSE(await(c->submitPledgeFromAssetPage("9.99")));
    EXPECT_EQ(c->selectedPledgeCount(), 2) << "a refused amount keeps the selection";
    c->togglePledgeMode(false);
    EXPECT_EQ(c->selectedPledgeCount(), 0);
}

// A pledge from the assets page booked but answered with a 500: the user reads "outcome unknown"
// once, and the eligible orders are read again before the submit ends, so the booked amount shows.
TEST_F(AIAssetControllerTest, APledgeOfUnknownOutcomeReadsTheEligibleOrdersAgain)
{
    signIn();
    AIAssetController* c = controller();
    await(c->fetchPledgeEligibleOrders());
    // Pledged before: the confirmation comes without the risk notice.
    bool pledgedBefore = false;
    // Sets the flags in the sandbox's own ledger, on the book holding order 900102, so that the
    // server side answers "pledged before". The assertion after the loop catches a ledger without
    // that order.
    for (SandboxAiLedger::Book* b : SandboxAiLedger::of(sandbox()).books())
        for (const SandboxAiLedger::Order& o : b->orders)
            if (o.id == "900102")
                pledgedBefore = b->pledgeSignature = b->everPledged = true;
    ASSERT_TRUE(pledgedBefore);
    c->togglePledgeMode(true);
    c->toggleSelectPledgeOrder("900102", true);
    // Empties the message history, so the count at the end covers this submit alone.
    SnackBarState::instance().resetForTest();
    // The sandbox carries out the pledge first and then answers 500, once. The booking exists, but
    // the app can't know it.
    sandbox().injectHttpFault(AiRepository::pledgeCreatePath, SandboxHttpFault::failedAfterHandling(500, 1));
    const int listed = count(AiRepository::pledgeEligiblePath);
    std::optional<bool> pledged;
    // Started without awaiting, since the submit stops at the confirmation and the test has to
    // answer it. The lambda captures nothing: its parameters are copied into the coroutine's
    // frame, while captures would vanish with the temporary lambda.
    AppErrorZone::run([](AIAssetController* c, std::optional<bool>* out) -> QCoro::Task<> {
        *out = co_await c->submitPledgeFromAssetPage("100");
    }(c, &pledged));
    Router& router = Router::instance();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !router.stack().isEmpty() && router.stack().last().kind == RouteKind::Dialog; }, 5000))
        << "the confirmation";
    // The submit goes on only for exactly this text; another result, or none, counts as a refusal.
    ASSERT_TRUE(router.closeDialog(QStringLiteral("confirm")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return pledged.has_value(); }, 5000));
    EXPECT_FALSE(*pledged);
    // One request only: a pledge of unknown outcome is not sent again, as that could book it
    // twice.
    EXPECT_EQ(count(AiRepository::pledgeCreatePath), 1);
    EXPECT_GT(count(AiRepository::pledgeEligiblePath), listed) << "the eligible orders are read again";
    ASSERT_FALSE(c->pledgeEligibleOrders().isEmpty());
    // 1400 was available and the pledge took 100. Reading 1300 here proves that the list came from
    // the server again and was refreshed before the submit returned.
    EXPECT_EQ(c->pledgeEligibleOrders().first().availablePledgeAmount, QString("1300")) << "the booked pledge shows";
    // Counts the errors with exactly the "outcome unknown" text, so other messages do not disturb
    // the check.
    const auto unknownSaid = [] {
        int n = 0;
        for (const SnackBarMessage& m : SnackBarState::instance().history())
            n += m.kind == SnackBarKind::error && m.text == submit_failure::outcomeUnknownText();
        return n;
    };
    EXPECT_TRUE(QTest::qWaitFor([&] { return unknownSaid() == 1; }, 3000));
}

// Fills as much of the controller's state as it can, leaves one request open, then signs out and
// signs in as a user without an AI account.
TEST_F(AIAssetControllerTest, ANextUserNeverSeesThePreviousUsersFigures)
{
    signIn();
    AIAssetController* c = controller();
    QSignalSpy signOut(c, &AIAssetController::signOutEvents);
    await(c->getAiAccountInfo());
    ASSERT_TRUE(loaded(c));
    await(c->fetchPledgeEligibleOrders());
    c->togglePledgeMode(true);
    c->toggleSelectPledgeOrder("900102", true);

    // A late answer for the demo account must not land after the switch.
    sandbox().injectHttpFault(AiRepository::balancesPath, SandboxHttpFault::delayed(400));
    // Connected before the load starts, so the end of the delayed request is noticed even though
    // its figures must be dropped.
    QSignalSpy balanceEnded(c, &AIAssetController::balanceLoadEnded);
    AppErrorZone::run(c->getTotalAssetBalance());

    // Lists every figure that must be gone. Some have a resting value and not an empty one: the
    // member total is "0" and the asset total "0.00". A new per-user field of the controller
    // belongs in this list too.
    const auto empty = [c] {
        return !c->hasBalances() && !c->hasOrderSummary() && !c->allFeeData() && !c->orderPieChart() && !c->allAssetSummary()
            && c->teamMembers().isEmpty() && c->teamOrders().isEmpty() && c->aiProducts().isEmpty()
            && c->selectedPledgeCount() == 0 && !c->isPledgeMode() && c->pledgeEligibleOrders().isEmpty()
            && !c->isEdgePoolOpen() && c->edgePoolAmountText().isEmpty() && c->memberTotal() == "0"
            && !c->myTeamProfitInfo() && c->teamLevelText().isEmpty() && !c->isAiAccountOpened()
            && c->totalAssetAmountText() == "0.00";
    };
    // Setting an empty token is the sign-out. The check follows with no event loop in between, so
    // the clearing must happen within this call.
    Get::find<UserService>()->setAuthToken(AuthorizeToken());
    EXPECT_TRUE(empty()) << "a sign-out empties everything at once";
    ASSERT_EQ(signOut.size(), 1);

    signIn(demo_session::kFresh);
    EXPECT_TRUE(empty());
    // The delay was set without a limit on its uses, so it is removed to let the fresh user's
    // requests through at normal speed.
    sandbox().clearHttpFaults();
    // The fresh user's check runs (no AI account yet: the activation dialog), the late answer is dropped.
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(AiRepository::accountInfoPath) >= 2; }, 5000));
    // Waiting for a balance load to end keeps the last check from passing merely because the
    // answer had not arrived yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return balanceEnded.size() >= 1; }, 5000));
    EXPECT_TRUE(empty());
}

TEST_F(AIAssetControllerTest, AnOlderSearchsAnswerIsDroppedAndThePageFollowsTheAnswer)
{
    signIn();
    AIAssetController* c = controller();
    (void)QTest::qWaitFor([&] { return !c->teamMembers().isEmpty(); }, 2000); // the start's own load, if any
    // Only the next request is delayed. The older search therefore answers after the newer one,
    // which is the order that could overwrite the right list.
    sandbox().injectHttpFault(AiRepository::teamMembersPath, SandboxHttpFault::delayed(400, 1));
    AppErrorZone::run(c->getMemberTeamData(true, QStringLiteral("nobody-by-this-name")));
    AppErrorZone::run(c->getMemberTeamData(true, QString()));
    const int before = count(AiRepository::teamMembersPath);
    // pageNum is the page to ask for next, so 2 together with 11 rows means that just the first
    // page has been taken.
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(AiRepository::teamMembersPath) >= before && c->pageNum == 2 && c->teamMembers().size() == 11; }, 8000));
    // The older search matches nobody: had its late answer been taken, the list would empty.
    EXPECT_FALSE(QTest::qWaitFor([&] { return c->teamMembers().size() != 11; }, 1500)) << "the newer search's page stands";
    EXPECT_EQ(c->pageNum, 2) << "the next page is 2, not 3";
}

// The bot cards count their taps and mark where the product's page was opened from.
TEST_F(AIAssetControllerTest, TheBotCardsCountTheirTapsAndMarkWhereTheProductWasOpenedFrom)
{
    RecordingAnalyticsSdk analytics;
    // Declared after the recorder and so destroyed before it: the recorder outlives the time it is
    // in use.
    ScopedVendor<AnalyticsSdk> useAnalytics(analytics);
    AnalyticsService::instance().resetForTest();
    // The parameters of the first event with this name, or nullopt if none was logged. An event
    // without parameters thus differs from a missing one.
    const auto logged = [&](const QString& name) -> std::optional<QJsonObject> {
        for (const VendorCall& call : analytics.callsOf(QStringLiteral("logEvent")))
            if (call.args.value(QStringLiteral("name")) == name)
                return call.args.value(QStringLiteral("parameters")).toObject();
        return std::nullopt;
    };
    AIAssetController* c = controller();
    c->depositProduct("5", true);
    // The event is waited for, since it need not have reached the SDK when depositProduct returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return logged("asset_ai_vevoz_start_click").has_value(); }, 3000));
    EXPECT_EQ(logged("asset_ai_vevoz_start_click")->value("vevoz_id").toString(), "5");
    // Logged here without any parameters, so the source_component found below can only have been
    // added by the service, from the mark the tap left.
    AnalyticsService::instance().logEvent(QStringLiteral("vevoz_detail_view"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return logged("vevoz_detail_view").has_value(); }, 3000));
    EXPECT_EQ(logged("vevoz_detail_view")->value("source_component").toString(), "ai_profit_pool_start_button");
    // The service is a single shared instance; resetting it keeps the mark out of later tests.
    AnalyticsService::instance().resetForTest();
}

