// Two users against the sandbox's chat service: one writes, the other's centre and home badge show
// it, a foreground push becomes one local notification whose tap opens that chat, the reply clears
// the badge.
#include "features/message/message_test_support.h"
#include "features/message/service/im_init_service.h"
#include "platform/core/app_lifecycle.h"
#include "platform/core/build_settings.h"
#include "platform/router/router.h"
#include "tests/support/blank_routes.h"

#include <QJsonDocument>

namespace {

// Fixture for tests that drive a real SocketChatSdk against the sandbox's chat service, on a clock
// the tests move by hand. Tests that need a second user put that client in alice. Only the
// notification test starts the whole IMInitService; the others log the client in directly to look
// at sessions, paging, groups or refusals alone.
class ChatFlowTest : public MessageSandboxTest
{
protected:
    void SetUp() override
    {
        // The base fixture comes first in SetUp and last in TearDown, so its sandbox is there for
        // as long as this class's own objects are.
        MessageSandboxTest::SetUp();
        BuildSettings::overrideForTest({{"imAppKeyProd", QString(64, QLatin1Char('k'))}, {"imAppKeyTest", QString(64, QLatin1Char('k'))}});
        // The notification test follows a tap to these two routes.
        blank_routes::add({"/home/message/messageList", "/home/message/messageChatPage"});
    }
    void TearDown() override
    {
        if (service) {
            // close() is awaited before the delete, so the service is not destroyed while it is
            // still shutting down.
            await(service->close());
            delete service;
        }
        alice.reset();
        Router::instance().reset();
        MessageSandboxTest::TearDown();
    }

    std::unique_ptr<SocketChatSdk> alice;
    // Owned by the fixture and deleted in TearDown; stays null in tests that do not call
    // IMInitService::init.
    IMInitService* service = nullptr;
};

// Fills only the type and the text; receiver and group are given to sendMessage instead.
ChatMessage text(const QString& t)
{
    ChatMessage m;
    m.elemType = ChatElemType::text;
    m.text = t;
    return m;
}

TEST_F(ChatFlowTest, AMessageReachesTheOtherUserTheBadgeAndOneNotification)
{
    SocketChatSdk& chat = useSocketChat();
    const QString me = QString::number(signInDemo());
    service = await(IMInitService::init(me.toLongLong()));
    ASSERT_TRUE(service->isSignedIn());
    // Both ends must be ready before Alice writes: the service knows where to push, and the client
    // has its one push listener. Otherwise the message could arrive with nobody to make the
    // notification.
    ASSERT_TRUE(waitFor([&] { return chatService()->pushRegistered(me) && chat.pushListenerCount() == 1; }));
    // Puts the app in the foreground, the case in which a push is to become a local notification.
    AppLifecycle::instance().simulate(AppLifecycle::State::resumed);
    alice = otherUser(SandboxChatService::kAlice);

    QList<ChatConversation> changed;
    // Changes are appended, so changed.last() below is the newest state even when several updates
    // arrive.
    chat.addConversationListener(ChatConversationListener{[&](const QList<ChatConversation>& l) { changed += l; }, {}});
    const ChatValue<ChatMessage> sent = await(alice->sendMessage(text(QStringLiteral("Hi from Alice")), me, QString(), false));
    ASSERT_TRUE(sent.ok()) << sent.desc.toStdString();
    ASSERT_TRUE(waitFor([] { return MessageUnreadService::instance()->imUnreadCount() == 1; }));
    // The system count is not fixed by this test, so the total is checked relative to it: one chat
    // message adds exactly 1.
    EXPECT_EQ(MessageUnreadService::instance()->totalUnreadCount(), MessageUnreadService::instance()->systemUnreadCount() + 1);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().conversationID, QStringLiteral("c2c_") + SandboxChatService::kAlice);
    EXPECT_EQ(changed.last().lastMessage->text, QStringLiteral("Hi from Alice"));

    // One push, one notification, whose tap opens the message centre and then that chat.
    ASSERT_TRUE(waitFor([&] { return notifications.shown().size() == 1; }));
    EXPECT_EQ(notifications.shown().first().title, QStringLiteral("Alice Tan"));
    EXPECT_EQ(notifications.shown().first().body, QStringLiteral("Hi from Alice"));
    notifications.simulateTap(notifications.shown().first().payload);
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == QStringLiteral("/home/message/messageList"); }));
    // The chat page opens on top of the message list after a delay, so the virtual clock has to
    // move before the second route can appear.
    advance(400);
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == QStringLiteral("/home/message/messageChatPage"); }));
    EXPECT_EQ(Router::instance().parameters().value(QStringLiteral("userID")), SandboxChatService::kAlice);
    // An empty group id marks a chat between two users.
    EXPECT_EQ(Router::instance().parameters().value(QStringLiteral("groupID")), QString());

    // Reading and replying clears the badge; Alice hears the reply.
    QList<ChatMessage> heard;
    alice->addMessageListener(ChatMessageListener{[&](const ChatMessage& m) { heard.append(m); }, {}, {}});
    // The conversation id is "c2c_" followed by the other user's id, the same form the change
    // listener reported above.
    ASSERT_TRUE(await(chat.markConversationRead(QStringLiteral("c2c_") + SandboxChatService::kAlice)).ok());
    ASSERT_TRUE(await(chat.sendMessage(text(QStringLiteral("Hi Alice")), SandboxChatService::kAlice, QString(), false)).ok());
    ASSERT_TRUE(waitFor([&] { return heard.size() == 1; }));
    EXPECT_EQ(notifications.shown().size(), 1) << "still one notification after a round trip through the sandbox";
    EXPECT_EQ(heard.first().sender, me);
    // Seen from Alice's side the message is not her own, and userID names the other party, which
    // is the sender here.
    EXPECT_FALSE(heard.first().isSelf);
    EXPECT_EQ(heard.first().userID, me);
    // Counts again explicitly, so the check below does not depend on when an update arrives.
    await(MessageUnreadService::instance()->checkIMUnreadCount());
    EXPECT_EQ(MessageUnreadService::instance()->imUnreadCount(), 0);
    const auto history = await(chat.getHistoryMessageList(SandboxChatService::kAlice, QString(), 20, QString()));
    ASSERT_TRUE(history.ok());
    // One message from each side, which shows that both directions land in the same history.
    ASSERT_EQ(history.data.size(), 2);
    EXPECT_EQ(history.data.first().text, QStringLiteral("Hi Alice")); // newest first
    EXPECT_TRUE(history.data.first().isSelf);
}

TEST_F(ChatFlowTest, SignInIsRefusedForAnotherUsersSignatureAndTheSessionEndsAtSignOut)
{
    SocketChatSdk& chat = useSocketChat();
    const QString me = QString::number(signInDemo());
    // The signature belongs to me while the login names Alice, so it must be refused.
    EXPECT_EQ(await(chat.login(SandboxChatService::kAlice, chatService()->userSig(me))).code, 70001);
    // Shows that the refused login left no session behind: a call without one answers 6014.
    EXPECT_EQ(await(chat.getTotalUnreadMessageCount()).code, 6014);
    ASSERT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
    EXPECT_EQ(chatService()->sessionsOf(me), 1);
    ASSERT_TRUE(await(chat.logout()).ok());
    // logout() finishes on the client first; the service may notice the closed session a little
    // later, hence the wait.
    ASSERT_TRUE(waitFor([&] { return chatService()->sessionsOf(me) == 0; }));
    EXPECT_EQ(await(chat.getLoginStatus()).data, ChatLoginStatus::loggedOut);
}

// A dropped link ends no session: the client signs in again by itself 2 s later, and messages reach
// it again.
TEST_F(ChatFlowTest, ADroppedLinkSignsInAgainByItselfAndMessagesArriveAgain)
{
    SocketChatSdk& chat = useSocketChat();
    const QString me = QString::number(signInDemo());
    ASSERT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
    QList<ChatMessage> heard;
    chat.addMessageListener(ChatMessageListener{[&](const ChatMessage& m) { heard.append(m); }, {}, {}});
    int expired = 0;
    // Counts calls of the second callback, which must stay at 0: a dropped link is not to be
    // reported as an expired sign-in.
    chat.setSdkListener(ChatSdkListener{{}, [&] { ++expired; }});

    ASSERT_EQ(chatService()->dropSessions(me), 1);
    // The client learns of the drop through its event loop. Without this wait the next call could
    // still run as signed in.
    ASSERT_TRUE(waitFor([&] { return chat.loginUser().isEmpty(); }));
    EXPECT_EQ(await(chat.getTotalUnreadMessageCount()).code, 6014) << "down, a call fails at once";
    advance(2000);
    // Checks both ends, since the service can hold the session before the client has set its user
    // again.
    ASSERT_TRUE(waitFor([&] { return chatService()->sessionsOf(me) == 1 && chat.loginUser() == me; }))
        << "the session stayed signed out after the drop";
    // Posted on the service itself, so no client for Alice is needed.
    chatService()->postAs(SandboxChatService::kAlice, me, QString(), QStringLiteral("still there?"));
    ASSERT_TRUE(waitFor([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard.first().text, QStringLiteral("still there?"));

    // A second drop waits 2 s again: a good sign-in starts the waits over.
    ASSERT_EQ(chatService()->dropSessions(me), 1);
    ASSERT_TRUE(waitFor([&] { return chat.loginUser().isEmpty(); }));
    // 1999 ms is one short of the wait, so no sign-in may have happened; the one more below makes
    // 2000 and must bring it. A wait that grew after the first drop would fail there.
    advance(1999);
    // Lets anything already due run, so the zero below means that no sign-in was started, not that
    // it was still queued.
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(chatService()->sessionsOf(me), 0);
    advance(1);
    ASSERT_TRUE(waitFor([&] { return chat.loginUser() == me; }));
    EXPECT_EQ(expired, 0);

    // After the app signs out, a drop is not followed by a sign-in.
    ASSERT_TRUE(await(chat.logout()).ok());
    // Two minutes, sixty times the 2 s wait, leaves ample time for a sign-in that should not come.
    advance(120000);
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(chatService()->sessionsOf(me), 0);
}

TEST_F(ChatFlowTest, ConversationsArePagedUntilTheServiceSaysFinished)
{
    SocketChatSdk& chat = useSocketChat();
    const QString me = QString::number(signInDemo());
    // 130 senders with ids 20000000 to 20000129 make 130 conversations, more than one page of 100
    // holds. They are posted before the login, so the list has to come from the service.
    for (int i = 0; i < 130; ++i)
        chatService()->postAs(QString::number(20000000 + i), me, QString(), QStringLiteral("hello %1").arg(i));
    ASSERT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
    const auto first = await(chat.getConversationList(QStringLiteral("0"), 100));
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(first.data.list.size(), 100);
    EXPECT_FALSE(first.data.isFinished);
    // The second page starts from the nextSeq of the first, and 130 - 100 leaves 30. Starting from
    // "0" again would repeat the first page.
    const auto second = await(chat.getConversationList(first.data.nextSeq, 100));
    EXPECT_EQ(second.data.list.size(), 30);
    EXPECT_TRUE(second.data.isFinished);
    // Newest first.
    EXPECT_EQ(first.data.list.first().userID, QStringLiteral("20000129"));
}

TEST_F(ChatFlowTest, GroupsHaveRolesAndDeliverToEveryMember)
{
    SocketChatSdk& chat = useSocketChat();
    const QString me = QString::number(signInDemo());
    ASSERT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
    alice = otherUser(SandboxChatService::kAlice);
    // The creator becomes the owner and is not in the member list, so two listed users make a
    // group of 3.
    const QString group = chatService()->createGroup(me, {SandboxChatService::kAlice, SandboxChatService::kBob}, QStringLiteral("Three"));
    const auto info = await(alice->getGroupsInfo({group}));
    ASSERT_TRUE(info.ok());
    ASSERT_EQ(info.data.size(), 1);
    EXPECT_EQ(info.data.first().memberCount, 3);
    EXPECT_EQ(info.data.first().role, ChatGroupRole::member);
    const auto mine = await(chat.getJoinedGroupList());
    ASSERT_EQ(mine.data.size(), 1);
    EXPECT_EQ(mine.data.first().role, ChatGroupRole::owner);
    QList<ChatMessage> heard;
    alice->addMessageListener(ChatMessageListener{[&](const ChatMessage& m) { heard.append(m); }, {}, {}});
    // The user id is empty and the group id is set, the reverse of a message to one user.
    ASSERT_TRUE(await(chat.sendMessage(text(QStringLiteral("hello group")), QString(), group, false)).ok());
    ASSERT_TRUE(waitFor([&] { return heard.size() == 1; }));
    EXPECT_EQ(heard.first().groupID, group);
    // Only the owner renames; a member cannot dismiss; the owner cannot quit.
    ChatGroupUpdate rename;
    rename.groupID = group;
    rename.groupName = QStringLiteral("Renamed");
    // Renaming and dismissing are refused to a member with the same code; the owner's attempt to
    // quit has its own.
    EXPECT_EQ(await(alice->setGroupInfo(rename)).code, 10007);
    EXPECT_EQ(await(alice->dismissGroup(group)).code, 10007);
    EXPECT_EQ(await(chat.quitGroup(group)).code, 10009);
    QStringList quit;
    alice->addGroupListener(ChatGroupListener{{}, {}, [&](const QString& g) { quit.append(g); }, {}, {}, {}});
    ASSERT_TRUE(await(alice->quitGroup(group)).ok());
    // Equality with a list of one also proves that the event came only once.
    ASSERT_TRUE(waitFor([&] { return quit == QStringList{group}; }));
    const auto members = await(chat.getGroupMembersInfo(group, {SandboxChatService::kAlice}));
    EXPECT_TRUE(members.ok());
    // Asking for someone who has left succeeds with an empty list; it is not an error.
    EXPECT_TRUE(members.data.isEmpty());
}

TEST_F(ChatFlowTest, TheServiceRefusesBadFrames)
{
    SocketChatSdk& chat = useSocketChat();
    const QString me = QString::number(signInDemo());
    // Signed in first, so the codes below come from the bad arguments and not from a missing
    // session.
    ASSERT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
    // Two spaces count as no text, so a blank message is refused just like an invalid one.
    EXPECT_EQ(await(chat.sendMessage(text(QStringLiteral("  ")), SandboxChatService::kAlice, QString(), false)).code, 6001);
    EXPECT_EQ(await(chat.sendMessage(text(QStringLiteral("x")), QString(), QStringLiteral("no-such-group"), false)).code, 10010);
    EXPECT_EQ(await(chat.revokeMessage(QStringLiteral("nope"))).code, 6004);
    // The receiver is valid, which leaves the option 9 as the reason for the refusal.
    EXPECT_EQ(await(chat.setC2CReceiveMessageOpt({SandboxChatService::kAlice}, 9)).code, 6017);
}

} // namespace
