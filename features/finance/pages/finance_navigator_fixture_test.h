#pragma once
// The earn screens in the app's navigator as the demo account, in one theme, with the earn service.
#include "features/account/account_fixture_test.h"
#include "features/finance/controller/finance_order_list_logic.h"
#include "features/finance/finance_service.h"
#include "platform/router/router.h"
#include "sandbox/src/finance/sandbox_finance.h"

#include <QQuickItem>

class FinanceNavigatorTest : public account_test::DemoNavigatorTest
{
protected:
    void SetUp() override
    {
        account_test::DemoNavigatorTest::SetUp();
        if (HasFatalFailure() || firstRoute().isEmpty())
            return;
        Router::instance().toNamed(firstRoute());
        ASSERT_TRUE(on(firstRoute()));
    }
    /// A page opened before the test, for the pages it opens to go back to; none by default.
    virtual QString firstRoute() const { return {}; }
    void putServices() override { Get::put(new FinanceService(), {}, true); }
    /// The demo account's earn book in the sandbox.
    SandboxFinance::Book& book() { return SandboxFinance::of(sandbox()).book(user().getUserId()); }
    /// The screenshot's file name in this theme.
    QString shot(const QString& name) const { return name + "_" + pageThemeName(GetParam()) + ".png"; }
    /// The route is on top and the stack has come to rest.
    bool on(const QString& route, int ms = 8000)
    {
        return page->waitFor([&] { return Router::instance().currentRoute() == route; }, ms) && page->waitForStackIdle();
    }
    /// The named item stands with its centre inside the window: a pushed page has ended its slide.
    bool centredInWindow(const QString& name)
    {
        if (!page->exists(name))
            return false;
        QQuickItem* item = page->item(name);
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        return item->window() && c.x() >= 0 && c.x() < item->window()->width();
    }
    /// The order list of a state and status, once its tab has been shown.
    static FinanceOrderListContentLogic* orderList(FinanceOrderState state, FinanceOrderStatus status)
    {
        return Get::tryFind<FinanceOrderListContentLogic>(FinanceOrderStateEx::listTag(state, status));
    }
    /// The reinvested orders' list is there and holds the order.
    static bool reinvestedHolds(const QString& id)
    {
        const FinanceOrderListContentLogic* reinvested = orderList(FinanceOrderState::finished, FinanceOrderStatus::repeatedPledge);
        if (!reinvested)
            return false;
        for (const FinanceOrderModel& o : reinvested->orderRecords())
            if (o.id == id)
                return true;
        return false;
    }
    /// The screen has come to rest: no slide, no list still laying out.
    void settle() { EXPECT_TRUE(page->waitForRest()) << "the screen keeps moving"; }
};
