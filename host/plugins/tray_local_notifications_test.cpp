// The desktop's notifications without a tray (the tests' application has no widgets): recorded,
// and a click on the last message is its tap.
#include "host/plugins/tray_local_notifications.h"
#include "tests/support/await_task.h"

#include <gtest/gtest.h>

namespace {

TEST(TrayLocalNotifications, WithoutATrayTheyAreRecordedAndTapsStillArrive)
{
    TrayLocalNotifications notifications;
    std::optional<QString> tapped;
    EXPECT_TRUE(test_tasks::await(notifications.initialize([&](const std::optional<QString>& payload) { tapped = payload; })));
    EXPECT_FALSE(TrayLocalNotifications::trayAvailable());
    EXPECT_FALSE(notifications.usesTray());
    notifications.messageClicked(); // nothing shown yet: no tap
    EXPECT_FALSE(tapped.has_value());
    notifications.show(LocalNotification{7, QStringLiteral("Alice"), QStringLiteral("hello"), QStringLiteral(R"({"userID":"1"})")});
    ASSERT_EQ(notifications.shown().size(), 1);
    EXPECT_EQ(notifications.shown().first().body, QStringLiteral("hello"));
    notifications.messageClicked();
    EXPECT_EQ(tapped, QStringLiteral(R"({"userID":"1"})"));
}

} // namespace
