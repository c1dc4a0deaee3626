/*
 * Drives an overlay list on a virtual clock and checks when entries leave: after their own
 * duration, on dismissal or on a clear, while a model tester watches the model.
 */
#include "platform/router/overlay_host.h"
#include "tests/support/scoped_instance.h"

#include <QAbstractItemModelTester>
#include <gtest/gtest.h>

namespace {

TEST(OverlayHostTest, TimedEntriesLeaveEachAfterItsOwnDuration)
{
    VirtualClock clock;
    ScopedInstance<Clock> useClock(clock);
    {
        // The inner scope ends the host while the virtual clock is still installed.
        OverlayHost host;
        QAbstractItemModelTester tester(&host, QAbstractItemModelTester::FailureReportingMode::Fatal);

        const int first = host.show(QUrl("qrc:/toast.qml"), {{"text", "one"}}, 2000);
        clock.advance(500);
        const int second = host.show(QUrl("qrc:/toast.qml"), {{"text", "two"}}, 2000);
        const int loading = host.show(QUrl("qrc:/loading.qml"));
        EXPECT_EQ(host.count(), 3);
        EXPECT_EQ(host.data(host.index(1), OverlayHost::EntryPropertiesRole).toMap().value("text"), "two");

        // The clock reaches 2000: the first entry was due at 0 + 2000, the second is due at 500 +
        // 2000 = 2500.
        clock.advance(1500);
        EXPECT_FALSE(host.contains(first));
        EXPECT_TRUE(host.contains(second));
        clock.advance(500);
        EXPECT_FALSE(host.contains(second));
        EXPECT_TRUE(host.contains(loading)) << "an entry without duration stays until dismissed";

        EXPECT_TRUE(host.dismiss(loading));
        EXPECT_FALSE(host.dismiss(loading));
        EXPECT_EQ(host.count(), 0);

        host.show(QUrl("qrc:/toast.qml"), {}, 100);
        host.clear();
        clock.advance(100); // the cleared entry's timer must not touch the model
        EXPECT_EQ(host.count(), 0);
    }
}

} // namespace
