#include "platform/core/app_lifecycle.h"

#include <QGuiApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

TEST(AppLifecycleTest, QtStatesMapOntoLifecycleStates)
{
    const std::vector<std::pair<Qt::ApplicationState, AppLifecycleState>> cases{
        {Qt::ApplicationActive, AppLifecycleState::resumed},
        {Qt::ApplicationInactive, AppLifecycleState::inactive},
        {Qt::ApplicationHidden, AppLifecycleState::paused},
        {Qt::ApplicationSuspended, AppLifecycleState::paused},
    };
    for (const auto& [qt, expected] : cases)
        EXPECT_EQ(AppLifecycle::fromQt(qt), expected) << int(qt);
}

TEST(AppLifecycleTest, SimulateAndQtSignalsEmitOncePerChange)
{
    AppLifecycle& lifecycle = AppLifecycle::instance();
    lifecycle.simulate(AppLifecycleState::resumed);
    QSignalSpy spy(&lifecycle, &AppLifecycle::stateChanged);

    lifecycle.simulate(AppLifecycleState::paused);
    lifecycle.simulate(AppLifecycleState::paused);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).value<AppLifecycleState>(), AppLifecycleState::paused);
    EXPECT_EQ(lifecycle.state(), AppLifecycleState::paused);

    // The application's own signals drive it too.
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationActive));
    EXPECT_EQ(lifecycle.state(), AppLifecycleState::resumed);
    QMetaObject::invokeMethod(qApp, "applicationStateChanged", Q_ARG(Qt::ApplicationState, Qt::ApplicationInactive));
    EXPECT_EQ(lifecycle.state(), AppLifecycleState::inactive);
    QMetaObject::invokeMethod(qApp, "aboutToQuit");
    EXPECT_EQ(lifecycle.state(), AppLifecycleState::detached);
    EXPECT_EQ(spy.count(), 4);

    lifecycle.simulate(AppLifecycleState::resumed);
}

} // namespace
