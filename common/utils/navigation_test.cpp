// A route that cannot open is reported once through the app's error zone and the caller goes on
// with a null result; a route that opens is pushed or replaces the top as asked.
#include "common/utils/navigation.h"

#include "common/base/error_zone.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/performance/performance_monitor.h"
#include "tests/support/virtual_time.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

namespace {

class NavigationTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        AppErrorZone::resetForTest();
        usePerformance.emplace(performance);
        Router::instance().reset();
        for (const char* name : {"/", "/a", "/b"})
            Router::instance().addRoute(GetPage{name, QUrl(QStringLiteral("qrc:/pages%1.qml").arg(QLatin1String(name)))});
        Navigation::open(QStringLiteral("/"));
    }
    void TearDown() override
    {
        Router::instance().reset();
        Get::reset();
        AppErrorZone::resetForTest();
        usePerformance.reset();
        VirtualTimeTest::TearDown();
    }
    int reported() const { return performance.count(QStringLiteral("reportError")); }
    QStringList stack() const { return Router::instance().stackNames(); }
    RecordingPerformanceMonitor performance;
    std::optional<ScopedVendor<PerformanceMonitor>> usePerformance;
};

TEST_F(NavigationTest, OpensReplacesAndReportsARouteThatCannotOpen)
{
    Navigation::open(QStringLiteral("/a"), QVariantMap{{QStringLiteral("id"), 7}}, {{QStringLiteral("from"), QStringLiteral("x")}});
    ASSERT_EQ(stack(), (QStringList{"/", "/a"}));
    EXPECT_EQ(Router::instance().stack().back().arguments.toMap().value(QStringLiteral("id")).toInt(), 7);
    EXPECT_EQ(Router::instance().stack().back().parameters.value(QStringLiteral("from")), "x");
    Navigation::replace(QStringLiteral("/b"));
    EXPECT_EQ(stack(), (QStringList{"/", "/b"}));
    EXPECT_EQ(reported(), 0);

    // Neither form throws at the caller; each failure is one report, and the stack stays.
    Navigation::open(QStringLiteral("/missing"));
    Navigation::replace(QStringLiteral("/missing"));
    EXPECT_EQ(reported(), 2);
    bool carriedOn = false;
    AppErrorZone::run([](bool* done) -> QCoro::Task<> {
        const QVariant result = co_await Navigation::to(QStringLiteral("/missing"));
        *done = result.isNull();
    }(&carriedOn));
    EXPECT_TRUE(carriedOn);
    EXPECT_EQ(reported(), 3);
    Navigation::run(QStringLiteral("/missing"),
                    Router::instance().offNamedUntil(QStringLiteral("/missing"), Router::withName(QStringLiteral("/"))));
    EXPECT_EQ(reported(), 4);
    EXPECT_EQ(stack(), (QStringList{"/", "/b"}));
}

TEST_F(NavigationTest, AnAwaitedRouteGivesItsResultWhenItCloses)
{
    // Shared with the coroutine, which the router resumes after the pop.
    const auto result = std::make_shared<std::optional<QVariant>>();
    AppErrorZone::run([](std::shared_ptr<std::optional<QVariant>> out) -> QCoro::Task<> {
        *out = co_await Navigation::to(QStringLiteral("/a"));
    }(result));
    ASSERT_EQ(stack(), (QStringList{"/", "/a"}));
    EXPECT_FALSE(*result);
    Router::instance().back(QStringLiteral("picked"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return result->has_value(); }, 5000));
    EXPECT_EQ((*result)->toString(), "picked");
    EXPECT_EQ(reported(), 0);
}

} // namespace
