/*
 * Runs the service against a recording chat kit that delivers notices on demand, and checks both
 * the role queries and the events raised. Each test starts signed in as "me" with two groups, then
 * calls init itself. The service is one instance for the whole process, so its state and the bus
 * are reset before and after each test; otherwise roles and listeners would carry over.
 */
#include "features/message/group_permission_service.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "tests/support/await_task.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class GroupPermissionServiceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        EventBus::eventBus().resetForTest();
        service->resetForTest();
        ChatGroupInfo mine;
        mine.groupID = QStringLiteral("g1");
        mine.role = ChatGroupRole::owner;
        // g1 is owned by the user, while g2 leaves its role unset to exercise the member default.
        ChatGroupInfo noRole;
        noRole.groupID = QStringLiteral("g2");
        chat.groups = {mine, noRole};
        // The login has to come before init, which returns early when the kit names no user.
        test_tasks::await(chat.login(QStringLiteral("me"), QStringLiteral("sig")));
    }
    void TearDown() override
    {
        service->resetForTest();
        EventBus::eventBus().resetForTest();
    }
    // Connects before running the action, so events raised inside it are caught as well. It waits
    // up to 2 s for the expected number, but returns everything seen, so callers can detect a
    // surplus.
    QList<GroupPermissionEvent> collect(std::function<void()> action, int expected)
    {
        QList<GroupPermissionEvent> seen;
        auto c = QObject::connect(service, &GroupPermissionService::permissionStream, [&](const GroupPermissionEvent& e) { seen.append(e); });
        action();
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen.size() >= expected; }, 2000));
        ScopedVirtualClock::pumpEvents(); // an extra event would be queued behind them
        // The lambda writes to the local list by reference; a connection left in place would
        // outlive that list.
        QObject::disconnect(c);
        return seen;
    }

    RecordingChatSdk chat;
    // Built from chat and therefore declared after it: members are destroyed in reverse order, so
    // chat outlives it.
    ScopedVendor<ChatSdk> use{chat};
    GroupPermissionService* service = GroupPermissionService::instance();
};

TEST_F(GroupPermissionServiceTest, JoinedGroupsAreLoadedWithMemberAsTheDefault)
{
    // Two joined groups give two init events, one for each.
    const auto events = collect([&] { test_tasks::await(service->init()); }, 2);
    ASSERT_EQ(events.size(), 2);
    EXPECT_EQ(events.at(0).type, GroupPermissionEventType::init);
    EXPECT_TRUE(service->isOwner(QStringLiteral("g1")));
    EXPECT_EQ(service->role(QStringLiteral("g2")), ChatGroupRole::member);
    // A group without an entry reads as 0 from the hash, which matches neither administrator nor
    // owner.
    EXPECT_FALSE(service->isAdminOrOwner(QStringLiteral("never-loaded")));
    // A second sign-in registers the listeners again, not twice.
    test_tasks::await(service->init());
    ScopedVirtualClock::pumpEvents(); // the init events
    EXPECT_EQ(chat.groupListenerCount(), 1);
    EXPECT_EQ(chat.messageListenerCount(), 1);
}

// A listener hears only what is raised after it connects; a queued one gets it a turn later, in
// the order raised.
TEST_F(GroupPermissionServiceTest, ListenersHearOnlyWhatIsRaisedAfterTheyConnect)
{
    test_tasks::await(service->init());
    // Raised while nothing is connected, so no queued copy exists for the page connected below.
    chat.deliverGrantAdministrator(QStringLiteral("g2"), QStringLiteral("op"), {QStringLiteral("me")});
    QObject page;
    QList<GroupPermissionEventType> seen;
    QObject::connect(service, &GroupPermissionService::permissionStream, &page,
                     [&](const GroupPermissionEvent& e) { seen.append(e.type); }, Qt::QueuedConnection);
    ScopedVirtualClock::pumpEvents();
    EXPECT_TRUE(seen.isEmpty()) << "raised before the listener connected";

    // Both notices are delivered before the loop turns, which puts two events in the queue and
    // lets the order be checked.
    chat.deliverRevokeAdministrator(QStringLiteral("g2"), QStringLiteral("op"), {QStringLiteral("me")});
    chat.deliverMemberKicked(QStringLiteral("g2"), QStringLiteral("op"), {QStringLiteral("me")});
    EXPECT_TRUE(seen.isEmpty()) << "a queued listener hears it on the next turn";
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(seen, (QList<GroupPermissionEventType>{GroupPermissionEventType::roleChanged, GroupPermissionEventType::memberRemoved}));
}

TEST_F(GroupPermissionServiceTest, NoticesAboutTheUserChangeRoles)
{
    test_tasks::await(service->init());
    ScopedVirtualClock::pumpEvents(); // the init events
    // The grant names another member, so the role of "me" must stay as it was.
    chat.deliverGrantAdministrator(QStringLiteral("g2"), QStringLiteral("op"), {QStringLiteral("someone")});
    EXPECT_FALSE(service->isAdmin(QStringLiteral("g2")));
    auto events = collect([&] { chat.deliverGrantAdministrator(QStringLiteral("g2"), QStringLiteral("op"), {QStringLiteral("me")}); }, 1);
    EXPECT_TRUE(service->isAdmin(QStringLiteral("g2")));
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().type, GroupPermissionEventType::roleChanged);
    events = collect([&] { chat.deliverMemberKicked(QStringLiteral("g2"), QStringLiteral("op"), {QStringLiteral("me")}); }, 1);
    EXPECT_EQ(events.first().type, GroupPermissionEventType::memberRemoved);
    EXPECT_FALSE(service->isAdminOrOwner(QStringLiteral("g2")));
    // Being kicked erases the entry, so the role is absent and not reset to member.
    EXPECT_FALSE(service->role(QStringLiteral("g2")).has_value());
    events = collect([&] { chat.deliverGroupDismissed(QStringLiteral("g1"), QStringLiteral("op")); }, 1);
    EXPECT_EQ(events.first().type, GroupPermissionEventType::groupDismissed);
    EXPECT_FALSE(service->isOwner(QStringLiteral("g1")));
}

TEST_F(GroupPermissionServiceTest, OwnershipFollowsTheOwnerChangedMessage)
{
    // Index 1 is g2. Its owner is set before init but its role is not, so init still stores
    // member.
    chat.groups[1].owner = QStringLiteral("me");
    test_tasks::await(service->init());
    ScopedVirtualClock::pumpEvents(); // the init events
    ChatMessage notice;
    notice.groupID = QStringLiteral("g2");
    notice.text = QStringLiteral("群主已更改");
    // Set only after init, so the ownership checked below has to come from the refresh that the
    // message triggers.
    chat.groups[1].role = ChatGroupRole::owner;
    auto events = collect([&] { chat.deliverNewMessage(notice); }, 1);
    EXPECT_TRUE(service->isOwner(QStringLiteral("g2")));
    ASSERT_FALSE(events.isEmpty());
    EXPECT_EQ(events.last().type, GroupPermissionEventType::ownerChanged);
    // The bus codes 214 and 215 set administrator and member.
    events = collect([&] { eventBus().fire(MessageEvent{214, QVariantMap{{"userID", "me"}, {"groupID", "g1"}}}); }, 1);
    // g1 was loaded as owner; the bus code replaces that with administrator.
    EXPECT_TRUE(service->isAdmin(QStringLiteral("g1")));
    service->onClose();
    EXPECT_EQ(chat.groupListenerCount(), 0);
}

} // namespace
