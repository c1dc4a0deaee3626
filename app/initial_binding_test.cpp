/*
 * Checks the start-up registrations against a real Get container: their order, which of them are
 * permanent, and that trade links work afterwards. Each test starts from reset singletons, runs
 * InitialBinding and waits for the asynchronous services. Links are then sent through the
 * registered router with recording functions in place of the page navigation.
 */
#include "app/initial_binding.h"

#include "common/service/attribution_services.h"
#include "common/service/url_router_service.h"
#include "platform/get/get.h"
#include "platform/get/get_type_names.h"
#include "tests/support/await_task.h"
#include "tests/support/sandbox_clock_fixture.h"
#include "tests/support/started_app.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Singletons are reset on both sides of a test, so registrations neither leak in from an earlier
// test nor out to a later one. The container is emptied after the singletons in SetUp.
class InitialBindingTest : public SandboxClockTest
{
protected:
    void SetUp() override
    {
        SandboxClockTest::SetUp();
        started_app::resetSingletons();
        Get::reset();
    }
    void TearDown() override
    {
        started_app::resetSingletons();
        SandboxClockTest::TearDown();
    }

    // Keeps registration order and drops types that are not in the list, so services registered by
    // other code do not disturb the counts. The list has 13 names: nine registered synchronously
    // and four when their starts end.
    static QList<GetRegistration> bindingsOwn()
    {
        static const QStringList own{"SplashController", "OnboardingController", "NavController",
                                     "InitService", "CurrencyService", "KycStatusService",
                                     "URLRouterService", "FinanceService", "GroupPermissionService",
                                     "FacebookAppEventsService", "AdjustService", "AppsflyerService",
                                     "TrustDeviceService"};
        QList<GetRegistration> out;
        for (const GetRegistration& r : getRegistrationsInOrder()) {
            if (own.contains(r.type))
                out << r;
        }
        return out;
    }

    /// Handles url through the registered router; the trade pages it would open, as "spot:…"/"futures:…".
    QStringList tradeLinksOpen(const QStringList& urls)
    {
        QStringList calls;
        URLRouterNavigation nav;
        nav.goSpotTradePage = [&calls](const QString& s) { calls << "spot:" + s; };
        nav.goFutureUTradePage = [&calls](const QString& s) { calls << "futures:" + s; };
        URLRouterService::setNavigation(nav);
        for (const QString& url : urls)
            EXPECT_EQ(test_tasks::await(URLRouterService::find()->handle(url)), QVariant(true)) << url.toStdString();
        // The recorders hold a reference to the local calls list, so they must be taken out before
        // this function returns.
        URLRouterService::setNavigation({});
        return calls;
    }
};

TEST_F(InitialBindingTest, RegistersInItsOrderNothingPermanentButTheTrustedDevice)
{
    InitialBinding().dependencies();
    // The four attribution services arrive as their own start-ups end, in no fixed order.
    ASSERT_TRUE(QTest::qWaitFor([] { return bindingsOwn().size() == 13; }, 5000));

    QStringList made;
    for (const GetRegistration& r : bindingsOwn()) {
        made << r.type;
        // Checks both directions: the trusted device must be permanent, and no other listed
        // service may be.
        EXPECT_EQ(r.permanent, r.type == QLatin1String("TrustDeviceService")) << r.type.toStdString();
    }
    EXPECT_EQ(made.mid(0, 9).join(' ').toStdString(),
              "SplashController OnboardingController NavController InitService CurrencyService KycStatusService "
              "URLRouterService FinanceService GroupPermissionService");
    // Positions 0 to 8 were compared in order above; the four from position 9 on are sorted first,
    // since their order varies between runs.
    QStringList attribution = made.mid(9);
    attribution.sort();
    EXPECT_EQ(attribution.join(' ').toStdString(),
              "AdjustService AppsflyerService FacebookAppEventsService TrustDeviceService");

    // The second link names no symbol and is expected to open btc_usdt, the default.
    EXPECT_EQ(tradeLinksOpen({"ravuex://app.com/trade/spot?symbol=eth_usdt", "ravuex://app.com/trade/future-u"}),
              (QStringList{"spot:eth_usdt", "futures:btc_usdt"}));
}

TEST_F(InitialBindingTest, ARouterMadeByAnEarlierLinkStillGetsTheTradeHandlers)
{
    // Makes the router before the binding runs, as an early link would, so putOnce finds it
    // registered and keeps it.
    URLRouterService::find();
    InitialBinding().dependencies();

    // Two handlers, no more: the trade handlers were added to the existing router, and added once.
    EXPECT_EQ(URLRouterService::find()->handlers().size(), 2u);
    EXPECT_EQ(tradeLinksOpen({"morventa://app.com/trade/spot?symbol=sol_usdt"}), (QStringList{"spot:sol_usdt"}));
    // Waits for the starts still running, so that none of them registers a service after TearDown
    // has reset the singletons.
    ASSERT_TRUE(QTest::qWaitFor([] { return bindingsOwn().size() == 13; }, 5000));
}

} // namespace
