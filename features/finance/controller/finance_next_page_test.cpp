// The earn lists that page by hand, against the sandbox as the demo account: a next page is asked for
// once, and not while the reload's first page is on its way.
#include "features/account/account_fixture_test.h"
#include "features/finance/controller/finance_list_filter_logic.h"
#include "features/finance/controller/finance_order_list_logic.h"
#include "features/finance/controller/finance_my_team_logic.h"
#include "features/finance/controller/finance_swap_history_controller.h"
#include "features/finance/controller/finance_team_staking_logic.h"
#include "features/finance/finance_service.h"
#include "features/finance/widgets/finance_pledge/finance_pledge_order_coin_sheet.h"

#include <QJsonObject>
#include <QTest>

namespace {

// Gives each test a signed-in demo account and a registered FinanceService.
class FinanceNextPageTest : public account_test::AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        signInDemo();
        Get::put(new FinanceService(), {}, true);
    }
    // The page number of the newest request to path, or 0 when there was none. Some endpoints
    // carry it in the JSON body and others in the query string, so the body is tried first.
    int lastPage(const QString& path)
    {
        const auto all = sandbox().requests(path);
        if (all.isEmpty())
            return 0;
        const QJsonObject body = all.last().json().toObject();
        return body.contains("page") ? body.value("page").toInt() : all.last().query.queryItemValue("page").toInt();
    }
};

} // namespace

TEST_F(FinanceNextPageTest, EachNextPageIsAskedForOnce)
{
    // The controllers are declared before the cases because the lambdas capture them by reference.
    FinanceOrderListContentLogic orders(FinanceOrderState::inProgress, FinanceOrderStatus::all);
    FinanceSwapHistoryController swaps;
    FinanceCoinFilterLogic coins;
    CurrencySelectorBottomSheetState coinSheet;
    FinanceMyTeamMemberListLogic members;
    FinanceMyTeamStakingListLogic stakers;
    FinanceTeamStakingContentLogic teamOrders;
    // One list under test: a name for failure messages, the endpoint whose requests are counted,
    // and the calls that load the first and the next page.
    struct Case
    {
        const char* list;
        QString path;
        std::function<QCoro::Task<>()> reload, next;
    };
    const Case cases[] = {
        {"earn orders", "/v1/earn/order/queryPage", [&] { return orders.onRefresh(); }, [&] { return orders.onLoad(); }},
        {"conversions", "/v1/earn/account/swap/history", [&] { return swaps.loadData(true); },
         [&] { return swaps.loadData(false); }},
        {"filter coins", "/v1/earn/coin/fetch", [&] { return coins.load(true); }, [&] { return coins.load(false); }},
        {"stake coin sheet", "/v1/earn/coin/fetch/balance", [&] { return coinSheet.loadData(true); },
         [&] { return coinSheet.loadData(false); }},
        {"team members", "/v1/earn/team/referral/search", [&] { return members.onRefresh(); }, [&] { return members.onLoad(); }},
        {"team stakers", "/v1/earn/team/staking/info/team", [&] { return stakers.onRefresh(); }, [&] { return stakers.onLoad(); }},
        {"team orders", "/v1/earn/team/staking/order", [&] { return teamOrders.onRefresh(); },
         [&] { return teamOrders.onLoad(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        // Requests are counted from here, so earlier ones to the same endpoint do not matter.
        const qsizetype before = sandbox().requests(c.path).size();
        // Holding the answer keeps the first page on its way for as long as the check needs.
        sandbox().injectHttpFault(c.path, SandboxHttpFault::held(1));
        QCoro::Task<> reload = c.reload();
        // Waits until the request has reached the sandbox; otherwise next() might run before the
        // reload had begun.
        ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(c.path).size() == before + 1; }, 5000));
        // Has to finish without a request of its own while the reload is still held; a request
        // here would make the count before + 2.
        await(c.next());
        EXPECT_EQ(sandbox().releaseHeld(c.path), 1);
        await(std::move(reload));
        EXPECT_EQ(sandbox().requests(c.path).size(), before + 1) << "nothing asked while the first page loads";

        // Second half: the first page has landed, and now the next page is held instead.
        const qsizetype asked = sandbox().requests(c.path).size();
        sandbox().injectHttpFault(c.path, SandboxHttpFault::held(1));
        QCoro::Task<> next = c.next();
        ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(c.path).size() == asked + 1; }, 5000));
        QCoro::Task<> again = c.next(); // a second scroll to the end while page 2 is on its way
        EXPECT_EQ(sandbox().releaseHeld(c.path), 1);
        // Both calls are awaited before counting, so a late request from the second one would
        // still be seen.
        await(std::move(next));
        await(std::move(again));
        EXPECT_EQ(sandbox().requests(c.path).size(), asked + 1);
        // Page 2 also shows that the next() turned away during the reload did not move the page
        // counter; had it done so, this would be 3.
        EXPECT_EQ(lastPage(c.path), 2);
    }
}
