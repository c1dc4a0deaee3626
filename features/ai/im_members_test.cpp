// A chat group's members and mute list: masked UIDs, search, time-left texts, and four users of the
// sandbox's chat service managing one group (rights checked there); a large group listed whole.
#include "features/ai/controller/im_members_list_controller.h"
#include "features/ai/controller/im_muted_members_list_controller.h"
#include "features/message/message_test_support.h"
#include "common/service/message_event.h"
#include "common/widgets/alert_on_top_test.h"
#include "common/widgets/common_snack_bar.h"
#include "tests/support/await_task.h"
#include "tests/support/virtual_time.h"

#include <QDateTime>
#include <QSignalSpy>
#include <QTest>

using test_tasks::await;

namespace {

ChatGroupMember member(const QString& id, const QString& nick, int role, qint64 muteUntil = 0)
{
    ChatGroupMember m;
    m.userID = id;
    m.nickName = nick;
    m.role = role;
    m.muteUntil = muteUntil;
    return m;
}

TEST(ImMembers, MasksSearchesAndTimeLeft)
{
    // Three characters stay at each end around a fixed four stars, so the stars do not tell the
    // length. Masking starts at seven characters: in "1234567" only the 4 is hidden, while the
    // six-character and the empty text come back unchanged.
    EXPECT_EQ(im_members::maskId("12345678"), "123****678");
    EXPECT_EQ(im_members::maskId("1234567"), "123****567");
    EXPECT_EQ(im_members::maskId("123456"), "123456");
    EXPECT_EQ(im_members::maskId(""), "");

    // Two plain members stand in the order 10000000903, 4, so the check at index 2 can tell a
    // stable sort from one that swaps equal roles.
    QList<ChatGroupMember> list{member("10000000903", "xABy", 200), member("200AB1", "zed", 300), member("3", "Owner", 400),
                                member("4", "", 200)};
    im_members::sortByRole(list);
    EXPECT_EQ(list[0].userID, "3");
    EXPECT_EQ(list[1].userID, "200AB1");
    EXPECT_EQ(list[2].userID, "10000000903") << "members keep their order";
    // "ab" hits "xABy" by nickname and "200AB1" by UID. With the last argument false, "xab" finds
    // nothing, because only that nickname contains it. An empty search keeps all four.
    const auto found = im_members::filter(list, "ab");
    ASSERT_EQ(found.size(), 2) << "the nickname and the UID, whatever the case";
    EXPECT_TRUE(im_members::filter(list, "xab", false).isEmpty()) << "the mute list searches the UID only";
    EXPECT_EQ(im_members::filter(list, "").size(), 4);

    // Units are cut down, not rounded: 150 s is 2.5 minutes and reads 2, and 86399 s, one short of
    // a day, reads 23 hours. A negative time is given in plain seconds.
    const struct { qint64 seconds; const char* text; } times[] = {
        {45, "45 秒"}, {59, "59 秒"}, {150, "2 分钟"}, {3600, "1 小时"}, {86399, "23 小时"}, {86400, "1 天"}, {90000, "1 天"}, {-3, "-3 秒"}};
    for (const auto& t : times)
        EXPECT_EQ(im_muted::formatDuration(t.seconds), QString::fromUtf8(t.text)) << t.seconds;
    // This now is in milliseconds while muteUntil is in seconds, hence the division: the mute ends
    // tested are 1700000000, exactly now, and one second later.
    const qint64 now = 1'700'000'000'000;
    EXPECT_FALSE(im_muted::isMuted(member("a", "", 200, 0), now));
    EXPECT_FALSE(im_muted::isMuted(member("a", "", 200, now / 1000), now)) << "a mute ending now is over";
    EXPECT_TRUE(im_muted::isMuted(member("a", "", 200, now / 1000 + 1), now));
}

TEST(ImMembers, MuteTimeLeftRunsOnTheAppClock)
{
    ScopedVirtualClock time(QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC));
    // Divided down to seconds to match muteUntil.
    const qint64 now = time.clock().nowMs() / 1000;
    RecordingChatSdk chat;
    ScopedVendor<ChatSdk> slot(chat);
    // One mute has 150 s left, one ended 10 s ago and one was never set, so only the first may be
    // listed.
    chat.members.insert("g", {member("1", "a", 200, now + 150), member("2", "b", 200, now - 10), member("3", "c", 200)});
    ImMutedMembersListController list;
    list.start(QVariantMap{{"groupInfo", QVariantMap{{"groupID", "g"}}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.shown().size() == 1; }, 5000)) << "muted until after the app's now";
    EXPECT_EQ(list.shown().first().toMap().value("leftText").toString(), QString::fromUtf8("2 分钟"));
    // 150 - 90 leaves 60 s, which reads as 1 minute. Nothing is called on the list in between, so
    // the text has to follow the clock without a reload.
    time.advance(90'000);
    EXPECT_EQ(list.shown().first().toMap().value("leftText").toString(), QString::fromUtf8("1 分钟"));
    // Another 60 s leaves 0, and a mute ending now no longer counts. The empty search text
    // excludes nobody, so only the expired mute can empty the list.
    time.advance(60'000);
    list.filterUsers("");
    EXPECT_TRUE(list.shown().isEmpty()) << "the mute ran out on the app's clock";
}

TEST(ImMembers, RowsOpenTheSheetOnlyForWhomTheViewerManages)
{
    GroupMembersMangerSheetController sheet;
    // Roles rank 400 owner, 300 administrator, 200 member. The role button needs an owner as
    // viewer, removal needs a viewer ranked above the target, and equal ranks get neither button.
    const struct { int viewer; int target; bool role; bool remove; QString roleText; } cases[] = {
        {400, 300, true, true, "Revoke Admin"},
        {400, 200, true, true, "Set as Admin"},
        {300, 200, false, true, ""},
        {300, 300, false, false, ""},
        {200, 200, false, false, ""},
    };
    for (const auto& c : cases) {
        // One sheet serves every case, so setup() must also replace what the case before it left.
        sheet.setup(im_members::rowOf(member("7", "m", c.target)), {{"groupID", "g"}, {"role", c.viewer}});
        EXPECT_EQ(sheet.showRoleButton(), c.role) << c.viewer << "/" << c.target;
        EXPECT_EQ(sheet.showRemoveButton(), c.remove) << c.viewer << "/" << c.target;
        if (c.role) {
            EXPECT_EQ(sheet.roleButtonText(), c.roleText);
        }
    }
}

class ImMembersSandboxTest : public MessageSandboxTest
{
};

TEST_F(ImMembersSandboxTest, FourUsersManageOneGroupWithinTheirRights)
{
    const QString owner = SandboxChatService::kAlice, admin = SandboxChatService::kLei, plain = SandboxChatService::kBob;
    const QString fourth = QStringLiteral("10000000904");
    const QString group = chatService()->createGroup(owner, {admin, plain}, QStringLiteral("Desk"));
    auto a = otherUser(owner);
    auto b = otherUser(admin);
    auto c = otherUser(plain);
    auto d = otherUser(fourth);

    ASSERT_TRUE(await(a->setGroupMemberRole(group, admin, ChatGroupRole::admin)).ok());
    EXPECT_EQ(await(c->kickGroupMember(group, {admin})).code, 10007) << "a plain member removes nobody";
    EXPECT_EQ(await(b->setGroupMemberRole(group, plain, ChatGroupRole::admin)).code, 10007) << "only the owner gives rights";
    EXPECT_EQ(await(b->kickGroupMember(group, {owner})).code, 10007) << "an administrator cannot remove the owner";

    ASSERT_TRUE(await(b->muteGroupMember(group, plain, 600)).ok());
    // The same message is sent during the mute and after it is lifted, so the mute is what
    // separates refusal from success.
    ChatMessage hello;
    hello.elemType = ChatElemType::text;
    hello.text = QStringLiteral("hello");
    EXPECT_EQ(await(c->sendMessage(hello, QString(), group, false)).code, 10017) << "a muted member cannot post";
    const auto muted = await(b->readAllGroupMembers(group, ChatMemberFilter::all));
    ASSERT_TRUE(muted.ok());
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    int mutedCount = 0;
    for (const ChatGroupMember& m : muted.data)
        mutedCount += im_muted::isMuted(m, now);
    EXPECT_EQ(mutedCount, 1);
    // A duration of 0 lifts the mute.
    ASSERT_TRUE(await(b->muteGroupMember(group, plain, 0)).ok());
    EXPECT_TRUE(await(c->sendMessage(hello, QString(), group, false)).ok());

    // The fourth user was not passed to createGroup() and joins by itself, taking the group from 3
    // to 4 with the owner counted; the later removal brings it back to 3.
    ASSERT_TRUE(await(d->joinGroup(group, QString())).ok());
    const auto all = await(a->readAllGroupMembers(group, ChatMemberFilter::all));
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(all.data.size(), 4);
    ASSERT_TRUE(await(b->kickGroupMember(group, {fourth})).ok()) << "an administrator removes an ordinary member";
    EXPECT_EQ(await(a->readAllGroupMembers(group, ChatMemberFilter::all)).data.size(), 3);
}

TEST_F(ImMembersSandboxTest, ALargeGroupIsListedWholeOwnerFirst)
{
    QStringList many;
    // 249 others plus the owner make 250; the UIDs run from 20000000000 to 20000000248.
    for (int i = 0; i < 249; ++i)
        many << QString::number(20000000000LL + i);
    const QString group = chatService()->createGroup(SandboxChatService::kAlice, many, QStringLiteral("Crowd"));
    auto owner = otherUser(SandboxChatService::kAlice);
    ScopedVendor<ChatSdk> slot(*owner);
    ImMembersListController list;
    QSignalSpy shown(&list, &ImMembersListController::shownChanged);
    list.start(QVariantMap{{"groupInfo", QVariantMap{{"groupID", group}, {"role", 400}}}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.fullList().size() == 250; }, 5000)) << "every page of the service's list";
    EXPECT_EQ(list.fullList().first().userID, SandboxChatService::kAlice);
    EXPECT_EQ(list.shown().size(), 250);
    EXPECT_TRUE(list.isOwner());
    EXPECT_EQ(list.formatUserId("20000000001"), "20000000001") << "the owner sees full UIDs";

    // The search text lacks the last digit, so ten UIDs could match, but the run stops before
    // 20000000249 and leaves nine.
    list.filterUsers("2000000024");
    EXPECT_EQ(list.shown().size(), 9) << "20000000240 to 20000000248";
    // A change made elsewhere reloads the list and shows everyone again.
    EventBus::eventBus().fire(MessageEvent{207, QVariantMap{{"userID", many.first()}}});
    // The count can return from 9 to 250 only if the reload also drops the search text.
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.shown().size() == 250; }, 5000));
}

// The remove dialog stays up while the service refuses and shows why; once the removal goes through,
// both the dialog and the sheet close.
TEST_F(ImMembersSandboxTest, ARefusedRemovalKeepsItsDialogUntilOneGoesThrough)
{
    const QString owner = SandboxChatService::kAlice, plain = SandboxChatService::kBob;
    const QString fourth = QStringLiteral("10000000904");
    const QString group = chatService()->createGroup(owner, {plain, fourth}, QStringLiteral("Desk"));
    auto a = otherUser(owner);
    auto viewer = otherUser(plain);
    // The sheet works through the plain member's client, so the service judges that user's real
    // rights.
    ScopedVendor<ChatSdk> slot(*viewer);
    Router::instance().setRoutes({GetPage("/", QUrl("qrc:/App/none.qml"))});
    Router::instance().toNamed("/");
    // The snack bar state is one shared instance; calls left from an earlier test would end the
    // wait below at once and upset the count.
    SnackBarState::instance().resetForTest();

    // The sheet was opened with administrator rights the service no longer grants.
    GroupMembersMangerSheetController sheet;
    // With viewer role 300 against 200 the sheet itself allows the removal, so it is the service
    // that refuses.
    sheet.setup(im_members::rowOf(member(fourth, "d", 200)), {{"groupID", group}, {"role", 300}});
    QSignalSpy closed(&sheet, &GroupMembersMangerSheetController::closeRequested);
    sheet.remove();
    ASSERT_TRUE(QTest::qWaitFor([] { return alertOnTop() != nullptr; }, 5000));
    AlertBasicController* dialog = alertOnTop();
    dialog->pressPositive();
    ASSERT_TRUE(QTest::qWaitFor([] { return !SnackBarState::instance().calls().isEmpty(); }, 5000));
    // The message and the end of the request are waited for separately, so the checks and the
    // second press start from an idle sheet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.busy(); }, 5000));
    EXPECT_EQ(SnackBarState::instance().calls().first().kind, SnackBarKind::error);
    EXPECT_FALSE(SnackBarState::instance().calls().first().text.isEmpty()) << "the service's reason";
    EXPECT_EQ(alertOnTop(), dialog) << "still open after the refusal";
    EXPECT_EQ(closed.count(), 0);

    // The owner promotes the viewer while the dialog is open; pressing the same button again now
    // succeeds without setting up the sheet anew.
    ASSERT_TRUE(await(a->setGroupMemberRole(group, plain, ChatGroupRole::admin)).ok());
    dialog->pressPositive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return closed.count() == 1; }, 5000));
    EXPECT_FALSE(Router::instance().isDialogOpen());
    EXPECT_EQ(SnackBarState::instance().calls().size(), 1) << "nothing more to say";
    EXPECT_EQ(await(a->readAllGroupMembers(group, ChatMemberFilter::all)).data.size(), 2);
}

} // namespace
