// Group announcements (length limit, list, compose, detail), the add-member and group-name dialogs,
// and four users of the sandbox's chat service running one group through them.
#include "common/widgets/common_snack_bar.h"
#include "features/message/controller/add_group_person_sheet.h"
#include "features/ai/controller/im_announcement_add_controller.h"
#include "features/ai/controller/im_announcement_list_controller.h"
#include "features/ai/controller/im_members_list_controller.h"
#include "features/message/controller/join_group_controller.h"
#include "features/message/controller/message_chat_controller.h"
#include "features/message/message_test_support.h"
#include "common/service/message_event.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/snack_texts.h"

#include <QDateTime>
#include <QTest>

using test_tasks::await;

namespace {

// Checks the announcement length rule and row texts on plain values, then drives the compose,
// list, detail, add-member, rename and join controllers against the sandbox chat service. One
// process plays several users: each has a connection of its own, and a ScopedVendor puts one of
// them in the ChatSdk slot for as long as its block lasts, so the block decides who is acting. The
// service judges rights by that user's role there, whatever role the controller was handed. Router
// and snack bar are shared by the tests and reset in between, and delays run on a virtual clock
// that the tests advance.
TEST(ImAnnouncement, TheLimitCountsIdeographsWholeAndOtherUnitsAsThirds)
{
    const QString han = QString::fromUtf8("公");
    // The limit is 100, an ideograph counting 1 and any other UTF-16 unit a third. So 301 letters
    // keep 300, and 99 ideographs with "abcd" keep 99 + 3 units, since 99 + 3/3 = 100 and the "d"
    // would go over. The 151 emoji are 302 units, of which 300 stay, that is 150 whole ones.
    const struct { QString text; qsizetype kept; } cases[] = {
        {QString(301, QLatin1Char('a')), 300},
        {QString(300, QLatin1Char('a')), 300},
        {han.repeated(101), 100},
        {han.repeated(99) + QStringLiteral("abcd"), 102},
        {QString::fromUtf8("，").repeated(301), 300},     // full-width punctuation is no ideograph
        {QString::fromUtf8("か한").repeated(160), 300},   // kana and hangul count a third
        {QString::fromUtf8("😀").repeated(151), 300},     // two code units each: 2/3 per emoji
        {QString(), 0},
    };
    for (const auto& c : cases) {
        const QString kept = ImAnnouncementAddController::_truncateText(c.text);
        EXPECT_EQ(kept.size(), c.kept) << c.text.left(8).toStdString();
        // The result must be a plain prefix of the input, with nothing dropped from the middle or
        // replaced.
        EXPECT_EQ(kept, c.text.left(c.kept));
        // Three hundred thirds must not add up to more than 100.0, so rounding error piling up in
        // the sum would fail here.
        EXPECT_LE(ImAnnouncementAddController::calculateLength(kept), 100.0);
    }
    EXPECT_DOUBLE_EQ(ImAnnouncementAddController::calculateLength(han + QStringLiteral("abc")), 2.0);
    ImAnnouncementAddController compose;
    EXPECT_EQ(compose.limited(QStringLiteral("short")), QStringLiteral("short"));
    EXPECT_EQ(compose.limited(han.repeated(120)), han.repeated(100));
}

TEST(ImAnnouncement, TheListShowsLocalTimeAndTheDetailUtc)
{
    ImGroupNotificationListEntity e;
    e.createTime = 1'767'225'600'000; // 2026-01-01 00:00:00 UTC
    e.notification = QStringLiteral("see www.example.com");
    // The flag selects UTC when true and local time when false. The local expectation is computed
    // on the spot, so the test holds in any time zone.
    EXPECT_EQ(im_announcement::rowOf(e, true).value("timeText"), QStringLiteral("2026/01/01 00:00:00"));
    EXPECT_EQ(im_announcement::rowOf(e, false).value("timeText"),
              QDateTime::fromMSecsSinceEpoch(*e.createTime).toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")));
    // An empty record still gives all four keys, and a missing time gives an empty text, not the
    // date of the epoch.
    EXPECT_EQ(im_announcement::rowOf(ImGroupNotificationListEntity{}, true),
              (QVariantMap{{"avatar", ""}, {"nickname", ""}, {"timeText", ""}, {"notification", ""}}));

    ImAnnouncementDetailController detail;
    // The entry travels as a variant map under this key, so the check also covers the record's way
    // through JSON and back.
    detail.start(QVariantMap{{"imGroupNotificationItem", e.toJson().toVariantMap()}});
    EXPECT_EQ(detail.entry().notification, e.notification.value_or(QString())) << "the whole text";
}

// Gives each test a fresh router that knows the three pages visited here. The routes have empty
// URLs because only route names and arguments are checked. The base class is set up first and torn
// down last, so the router is reset while the sandbox still stands.
class ImAnnouncementSandboxTest : public MessageSandboxTest
{
protected:
    void SetUp() override
    {
        MessageSandboxTest::SetUp();
        Router::instance().reset();
        Router::instance().setRoutes({GetPage(QStringLiteral("/ravu/ai/imAnnouncementAddPage"), QUrl()),
                                      GetPage(QStringLiteral("/ravu/ai/imAnnouncementDetailPage"), QUrl()),
                                      GetPage(QStringLiteral("/home/message/messageChatPage"), QUrl())});
        SnackBarState::instance().resetForTest();
    }
    void TearDown() override
    {
        Router::instance().reset();
        MessageSandboxTest::TearDown();
    }
    // The record a page receives about its group. In these tests 400 goes with the owner, 300 with
    // an administrator and 200 with a plain member.
    static QVariantMap groupInfo(const QString& group, int role)
    {
        return {{"groupID", group}, {"groupType", "Public"}, {"role", role}};
    }
    QStringList memberIds(const QString& group)
    {
        QStringList out;
        // Reads over a connection of Alice's own, so the answer does not depend on whose
        // connection is in the slot. She has to belong to the group, as she does in these tests.
        auto owner = otherUser(SandboxChatService::kAlice);
        for (const ChatGroupMember& m : await(owner->readAllGroupMembers(group, ChatMemberFilter::all)).data)
            out << m.userID;
        return out;
    }
};

TEST_F(ImAnnouncementSandboxTest, ManagersComposeMembersReadAndTheListReloadsASecondAfterASave)
{
    const QString owner = SandboxChatService::kAlice, plain = SandboxChatService::kBob;
    const QString group = chatService()->createGroup(owner, {plain}, QStringLiteral("Desk"));
    auto a = otherUser(owner);
    auto c = otherUser(plain);
    {
        // The owner acts up to the end of this block; the member's slot further down is opened
        // only after it has closed.
        ScopedVendor<ChatSdk> slot(*a);
        ImAnnouncementListController list;
        list.start(QVariantMap{{"groupInfo", groupInfo(group, 400)}});
        EXPECT_TRUE(list.canManage()) << "the record's role while the permission service does not know the group";
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.completedLoads() == 1; }, 5000));

        // The chat page goes beneath the Add page, so that a successful save has a page to go back
        // to.
        Router::instance().toNamed(QStringLiteral("/home/message/messageChatPage"));
        list.openAdd();
        ASSERT_EQ(Router::instance().currentRoute(), QStringLiteral("/ravu/ai/imAnnouncementAddPage"));
        ImAnnouncementAddController compose;
        // Compose starts from exactly what the list passed to the router, which checks the
        // hand-over between the two pages as well.
        compose.start(Router::instance().arguments());
        EXPECT_EQ(compose.text(), QString());
        EXPECT_FALSE(await(compose.onSetGroupNotification(QString()))) << "an empty text does nothing";
        EXPECT_EQ(Router::instance().currentRoute(), QStringLiteral("/ravu/ai/imAnnouncementAddPage"));
        ASSERT_TRUE(await(compose.onSetGroupNotification(QStringLiteral("Rules at www.example.com/rules"))));
        EXPECT_NE(Router::instance().currentRoute(), QStringLiteral("/ravu/ai/imAnnouncementAddPage")) << "a save goes back";

        // The reload waits a second after the save's bus event.
        ScopedVirtualClock::pumpEvents();
        // The events are pumped first so that the save's message is handled and the delay begins
        // before the clock moves. At 900 ms the list must still be empty; 200 ms more makes 1100
        // and passes the second.
        clock().advance(900);
        ScopedVirtualClock::pumpEvents();
        EXPECT_TRUE(list.entryList().isEmpty());
        clock().advance(200);
        ASSERT_TRUE(QTest::qWaitFor([&] { return list.completedLoads() == 2; }, 5000));
        ASSERT_EQ(list.entryList().size(), 1);
        EXPECT_EQ(list.entries().first().toMap().value("notification"), QStringLiteral("Rules at www.example.com/rules"));

        // For a manager, tapping an entry passes its text on as announcementDetail, the key that
        // compose reads; a member gets the detail page further down.
        list.openEntry(0);
        EXPECT_EQ(Router::instance().arguments().toMap().value("announcementDetail"), QStringLiteral("Rules at www.example.com/rules"))
            << "a manager edits an old entry";
    }
    ScopedVendor<ChatSdk> slot(*c);
    ImAnnouncementListController list;
    list.start(QVariantMap{{"groupInfo", groupInfo(group, 200)}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return list.entryList().size() == 1; }, 5000));
    EXPECT_FALSE(list.canManage());
    // The owner's pages and arguments must not linger into the member's part, where the current
    // route is what gets checked. The routes are registered again after the reset.
    Router::instance().reset();
    Router::instance().setRoutes({GetPage(QStringLiteral("/ravu/ai/imAnnouncementAddPage"), QUrl()),
                                  GetPage(QStringLiteral("/ravu/ai/imAnnouncementDetailPage"), QUrl()),
                                  GetPage(QStringLiteral("/home/message/messageChatPage"), QUrl())});
    Router::instance().toNamed(QStringLiteral("/home/message/messageChatPage"));
    list.openAdd();
    // The list itself blocks the way to compose for a member, before any request is made.
    EXPECT_NE(Router::instance().currentRoute(), QStringLiteral("/ravu/ai/imAnnouncementAddPage")) << "no Add for a member";
    list.openEntry(0);
    ASSERT_EQ(Router::instance().currentRoute(), QStringLiteral("/ravu/ai/imAnnouncementDetailPage"));
    ImAnnouncementDetailController detail;
    detail.start(Router::instance().arguments());
    EXPECT_EQ(detail.entry().nickname, QStringLiteral("Alice Tan"));

    // A member's save is refused by the service; its reason shows and the page stays.
    SnackBarState::instance().resetForTest(); // only this save's words, not an earlier test's
    ImAnnouncementAddController compose;
    // Compose is started directly here, past the list's own check, so that the refusal comes from
    // the service.
    compose.start(QVariantMap{{"groupInfo", groupInfo(group, 200)}, {"announcementDetail", "mine"}});
    EXPECT_FALSE(await(compose.onSetGroupNotification(QStringLiteral("mine"))));
    EXPECT_EQ(snack_test::asked(), QStringList{QStringLiteral("only administrators may change the announcement")});
}

TEST_F(ImAnnouncementSandboxTest, TwoTapsOnConfirmBeforeTheAnswerSendOnce)
{
    const QString owner = SandboxChatService::kAlice;
    const QString group = chatService()->createGroup(owner, {SandboxChatService::kBob}, QStringLiteral("Desk"));
    auto a = otherUser(owner);
    ScopedVendor<ChatSdk> slot(*a);
    // Lets the three dialogs go through the same steps: op is the name under which the service
    // logs the request, confirm is the tap and busy tells whether an answer is pending.
    struct Form
    {
        const char* op;
        std::function<void()> confirm;
        std::function<bool()> busy;
    };
    // The lambdas below hold these controllers by reference, so they are declared before the table
    // and live at least as long.
    ImAnnouncementAddController compose;
    compose.start(QVariantMap{{"groupInfo", groupInfo(group, 400)}});
    SetGroupNameDialogController naming;
    naming.setGroupInfo(groupInfo(group, 400));
    AddGroupPersonDialogController adding;
    adding.setGroupInfo(groupInfo(group, 400));
    const Form forms[] = {
        {"setGroupInfo", [&] { compose.confirm(QStringLiteral("Desk opens at 9")); }, [&] { return compose.busy(); }},
        {"setGroupInfo", [&] { naming.confirm(QStringLiteral("Traders")); }, [&] { return naming.busy(); }},
        {"inviteUserToGroup", [&] { adding.confirm(SandboxChatService::kLei); }, [&] { return adding.busy(); }},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.op);
        // A save may leave the current page, so every round puts the chat page on top again.
        Router::instance().toNamed(QStringLiteral("/home/message/messageChatPage"));
        // Counted anew for each form, because the announcement and the rename are both logged as
        // setGroupInfo.
        const qsizetype before = chatService()->ops().count(QLatin1String(f.op));
        f.confirm();
        // Busy must already be set when confirm returns. Were it set only once the request had
        // gone out, the second tap on the next line could slip through.
        EXPECT_TRUE(f.busy());
        f.confirm();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !f.busy(); }, 5000));
        // A round trip on the same connection: a second send, had it gone, is handled before its answer.
        (void)await(a->readAllGroupMembers(group, ChatMemberFilter::all));
        EXPECT_EQ(chatService()->ops().count(QLatin1String(f.op)), before + 1);
        f.confirm();
        // Both conditions are needed: busy alone is false before the request starts, and the count
        // alone could be reached while the answer is still pending.
        ASSERT_TRUE(QTest::qWaitFor([&] { return chatService()->ops().count(QLatin1String(f.op)) == before + 2 && !f.busy(); }, 5000))
            << "the next tap after the answer sends again";
    }
    // Four setGroupInfo requests were sent, yet only the two from compose left an announcement;
    // the two renames added none.
    EXPECT_EQ(chatService()->groupNotifications(group, 10).size(), 2);
}

TEST_F(ImAnnouncementSandboxTest, TheDialogsAddAMemberAndRenameTheGroupWithinTheRights)
{
    const QString owner = SandboxChatService::kAlice, admin = SandboxChatService::kLei, plain = SandboxChatService::kBob;
    const QString group = chatService()->createGroup(owner, {admin, plain}, QStringLiteral("Desk"));
    auto a = otherUser(owner);
    auto b = otherUser(admin);
    auto c = otherUser(plain);
    // Everyone in the createGroup list starts as a plain member, so the owner has to promote the
    // second user before that user's rights can be tested.
    ASSERT_TRUE(await(a->setGroupMemberRole(group, admin, ChatGroupRole::admin)).ok());
    int added = 0;
    // Counts the member-added messages on the bus. The handle is kept in a local so that the
    // subscription lasts for the whole test.
    const Subscription sub = eventBus().on<MessageEvent>([&](const MessageEvent& e) { added += e.msg_type == 209; });

    AddGroupPersonDialogController adding;
    adding.setGroupInfo(groupInfo(group, 300));
    {
        ScopedVendor<ChatSdk> slot(*b);
        // An empty snack marks the row that must succeed. The other two fail on the UID check with
        // the same words, whether the field is empty or holds letters.
        const struct { QString uid; QString snack; } refused[] = {
            {"", "Please enter a valid UID"},
            {"12ab", "Please enter a valid UID"}, // pasted letters go as typed
            {"10000000905", ""},
        };
        for (const auto& r : refused) {
            SnackBarState::instance().resetForTest();
            const bool ok = await(adding.changeUserParentFather(r.uid));
            EXPECT_EQ(ok, r.snack.isEmpty()) << r.uid.toStdString();
            EXPECT_EQ(snack_test::asked(), r.snack.isEmpty() ? QStringList() : QStringList{r.snack}) << r.uid.toStdString();
        }
    }
    ScopedVirtualClock::pumpEvents();
    // Three tries with one success give one message, so a refused UID announces nothing.
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(memberIds(group).contains("10000000905"));
    {
        // The controller still holds a record with role 300, but the connection is a plain
        // member's. The service refuses, and its words reach the snack bar.
        ScopedVendor<ChatSdk> slot(*c);
        SnackBarState::instance().resetForTest();
        EXPECT_FALSE(await(adding.changeUserParentFather("10000000906")));
        EXPECT_EQ(snack_test::asked(), QStringList{"only the owner and administrators may add members"});
    }

    SetGroupNameDialogController naming;
    naming.setGroupInfo(groupInfo(group, 400));
    {
        // The same mismatch for the rename: the record says owner, the connection is an
        // administrator's, and an administrator may add members but not rename.
        ScopedVendor<ChatSdk> slot(*b);
        SnackBarState::instance().resetForTest();
        EXPECT_FALSE(await(naming.changeUserParentFather("Admins' desk")));
        EXPECT_EQ(snack_test::asked(), QStringList{"only the owner may rename the group"});
    }
    ScopedVendor<ChatSdk> slot(*a);
    ASSERT_TRUE(await(naming.changeUserParentFather("Traders")));
    // Read back from the service, not from the controller. Should the list come back empty,
    // value(0) gives a blank group and the comparison fails without an index out of range.
    EXPECT_EQ(await(a->getGroupsInfo({group})).data.value(0).groupName, QStringLiteral("Traders"));
}

TEST_F(ImAnnouncementSandboxTest, FourUsersRunOneGroup)
{
    // The third is the app's own user, whose chat page shows the bar.
    const QString plain = QString::number(signInDemo());
    const QString owner = SandboxChatService::kAlice, admin = SandboxChatService::kLei, newcomer = SandboxChatService::kBob;
    const QString group = chatService()->createGroup(owner, {admin, plain}, QStringLiteral("Desk"));
    auto a = otherUser(owner);
    auto b = otherUser(admin);
    auto c = otherUser(plain);

    {   // The owner makes the second an administrator through the members page's sheet.
        ScopedVendor<ChatSdk> slot(*a);
        GroupMembersMangerSheetController sheet;
        ChatGroupMember m;
        m.userID = admin;
        m.role = ChatGroupRole::member;
        // The sheet works from the row it is given, here one built by hand that still says member,
        // and changeRole turns that into administrator.
        sheet.setup(im_members::rowOf(m), groupInfo(group, 400));
        ASSERT_TRUE(await(sheet.changeRole()));
    }
    // This succeeds only if the promotion reached the service, since the second user was a plain
    // member until then. The duration of 0 two lines on lifts the mute again.
    ASSERT_TRUE(await(b->muteGroupMember(group, plain, 600)).ok());
    EXPECT_EQ(await(c->kickGroupMember(group, {admin})).code, 10007) << "a plain member removes nobody";
    ASSERT_TRUE(await(b->muteGroupMember(group, plain, 0)).ok());

    {   // The third has the group's chat open; the administrator's announcement shows in its bar.
        ScopedVendor<ChatSdk> third(*c);
        MessageChatController chat;
        // The chat is opened under the third user's connection before the inner block puts the
        // administrator in the slot, so the announcement has to arrive from another user's save.
        chat.start(QString(), group);
        {
            ScopedVendor<ChatSdk> slot(*b);
            ImAnnouncementAddController compose;
            compose.start(QVariantMap{{"groupInfo", groupInfo(group, 300)}, {"announcementDetail", ""}});
            ASSERT_TRUE(await(compose.onSetGroupNotification(QStringLiteral("Desk opens at 9"))));
        }
        ASSERT_TRUE(QTest::qWaitFor([&] { return chat.announcement() == QStringLiteral("Desk opens at 9"); }, 5000));
        EXPECT_TRUE(chat.announcementShown());
    }

    // The fourth joins by the owner's invite link.
    auto d = otherUser(newcomer);
    ScopedVendor<ChatSdk> fourth(*d);
    JoinGroupPageState join;
    // The link must be loaded before joining; the group's name shown to the newcomer comes from
    // it.
    await(join._loadInviteData(chatService()->inviteLink(group)));
    EXPECT_EQ(join.groupName(), QStringLiteral("Desk"));
    QCoro::Task<> joining = join._onJoinPressed();
    // Joining waits on the virtual clock, so each poll moves it on by 100 ms; without that the
    // wait would run out its five seconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { clock().advance(100); return !join.joining(); }, 5000));
    await(std::move(joining));
    const QStringList members = memberIds(group);
    // Owner, administrator, the app's user and the newcomer make four. The list is read over the
    // owner's connection, so it shows the service's view and not just the joiner's.
    EXPECT_EQ(members.size(), 4);
    EXPECT_TRUE(members.contains(newcomer));
}

} // namespace
