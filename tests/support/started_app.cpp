/*
 * Helps tests that run the app's start: they wait for its background work, step through frames,
 * look up visible items and put the process-wide state back. awaitStartWork waits in real time,
 * while runFramesUntil moves a virtual clock. shownIn picks the window and leaves the search to
 * findShown.
 */
#include "tests/support/started_app.h"

#include "app/app_startup.h"
#include "app/router/router_stack_binder.h"
#include "common/base/error_zone.h"
#include "common/config/flavors.h"
#include "common/network/smart_domain/network_line_speed_test_service.h"
#include "common/service/balance_service.h"
#include "common/service/market_data/market_data_source.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "features/account/controller/user_home_controller.h"
#include "l10n/intl/intl.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/network_singletons.h"
#include "tests/support/virtual_time.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace started_app {

void resetSingletons()
{
    AppStartup::resetForTest();
    AppErrorZone::resetForTest();
    Router::instance().reset();
    // The start sets the guard to the double-tap interval; a later test's tap on a new sheet would be eaten.
    RouterStackBinder::setOpenTapGuardMs(0);
    test_singletons::resetNetworkLayer();
    BalanceService::setServices({}); // the start installs it again
    AppThemeData::instance().resetForTest();
    ScreenUtil::instance().resetForTest();
    F::resetForTest();
    UserHomeController::setShareSheetOpener({});
    Get::reset();
    Intl::reset();
}

void awaitStartWork()
{
    // The start's market loads read the whole listing; a sanitised build beside 15 others takes
    // well over 5 s for them.
    constexpr int kStartWorkMs = 20000;
    // Each wait has its own limit, so the two together can take up to 40 s; a time-out fails the
    // test but does not stop it.
    EXPECT_TRUE(QTest::qWaitFor([]() { return !NetworkLineSpeedTestService::instance().isTesting(); }, kStartWorkMs));
    EXPECT_TRUE(QTest::qWaitFor([]() {
        return !SpotMarketDataSource::instance().isRefreshing() && !FutureMarketDataSource::instance().isRefreshing();
    }, kStartWorkMs));
}

bool runFramesUntil(ScopedVirtualClock& time, const std::function<bool()>& p, int limitMs)
{
    // The condition is tried before each 50 ms step and once after the last: a limit of 100 tries
    // it at 0, 50, 100 and 150 virtual ms.
    for (int ms = 0; ms <= limitMs; ms += 50) {
        if (p())
            return true;
        time.runFrame();
        time.advance(50);
    }
    return p();
}

QQuickItem* findShown(QQuickItem* from, const QString& name)
{
    // A hidden match does not end the search: its children and later siblings are still tried, and
    // the first visible match in depth-first order wins.
    if (from->objectName() == name && from->isVisible())
        return from;
    for (QQuickItem* child : from->childItems())
        if (QQuickItem* found = findShown(child, name))
            return found;
    return nullptr;
}

QQuickItem* shownIn(const QQmlApplicationEngine& engine, const QString& name)
{
    const QList<QObject*> roots = engine.rootObjects();
    if (roots.isEmpty())
        return nullptr;
    // The last root is the one loaded most recently; a root that is not a window gives null, just
    // as no root does.
    auto* window = qobject_cast<QQuickWindow*>(roots.constLast());
    return window ? findShown(window->contentItem(), name) : nullptr;
}

} // namespace started_app
