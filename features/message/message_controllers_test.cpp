// The notice list, the message centre and the chat page's controllers against the sandbox.
#include "features/message/controller/message_chat_controller.h"
#include "common/widgets/alert_on_top_test.h"
#include "platform/router/router.h"
#include "platform/vendors/url_launcher/url_launcher.h"
#include "common/service/url_router_service.h"
#include "features/message/controller/message_list_cotroller.h"
#include "features/message/controller/message_page_controller.h"
#include "features/message/controller/vip_customer_service_entry_controller.h"
#include "features/message/message_test_support.h"
#include "common/service/message_event.h"
#include "platform/preferences/preferences.h"

#include <QRegularExpression>

namespace {

// Drives the controllers of the notice list, the message centre, the chat page and the
// customer-service entry directly, with no page loaded. Chat comes in two forms: a
// RecordingChatSdk put in the vendor slot, for scripted answers and call counts, or the sandbox's
// socket chat, where other users act through connections of their own. Results come back through
// awaited calls, bus events and timers, so the tests await, wait for a condition or move the clock
// before they check. Preferences are cleared on both sides of a test because some controllers keep
// records there.
class MessageControllersTest : public MessageSandboxTest
{
protected:
    void SetUp() override
    {
        MessageSandboxTest::SetUp();
        Preferences::resetForTest();
        locale = std::make_unique<ScopedLocale>();
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse: the locale and the preferences go back first, while what the
        // base fixture set up is still in place.
        locale.reset();
        Preferences::resetForTest();
        MessageSandboxTest::TearDown();
    }
    std::unique_ptr<ScopedLocale> locale;
};

TEST_F(MessageControllersTest, NoticePagesCarrySinceAndOpeningMarksRead)
{
    signInDemo();
    MessageListController list(QStringLiteral("1"));
    list.onInit();
    await(list.refreshData());
    // The sandbox holds 25 letters of this kind: 20 fill the first page, and the 5 of the second
    // end the list, which turns hasMore off.
    ASSERT_EQ(list.itemCount(), 20);
    EXPECT_TRUE(list.hasMore());
    EXPECT_FALSE(sandbox().requests(QStringLiteral("/v1/message/public/letter-notice/listPro")).last().query.hasQueryItem("since"));
    await(list.loadMoreData());
    EXPECT_EQ(list.itemCount(), 25);
    EXPECT_FALSE(list.hasMore());
    const QUrlQuery second = sandbox().requests(QStringLiteral("/v1/message/public/letter-notice/listPro")).last().query;
    EXPECT_EQ(second.queryItemValue("type"), QStringLiteral("1"));
    // The cursor is the id of the last letter already loaded, index 19 of the first 20, and not a
    // page number. The first request has no such letter to name and so leaves "since" out.
    EXPECT_EQ(second.queryItemValue("since"), *list.getItemAt(19)->id);

    QList<MessageEvent> events;
    Subscription sub = eventBus().on<MessageEvent>([&](const MessageEvent& e) { events.append(e); });
    // A copy is handed to toDetail, so the controller has to find its own row and mark that.
    // Reading the flag back through getItemAt shows the list itself changed, while the copy stays
    // unread.
    const MessageItem first = *list.getItemAt(0);
    ASSERT_EQ(first.isRead, 0);
    await(list.toDetail(first));
    EXPECT_EQ(list.getItemAt(0)->isRead, 1);
    // The event may be delivered after toDetail has finished, hence a wait on the count before the
    // event is looked at.
    ASSERT_TRUE(waitFor([&] { return events.size() == 1; }));
    EXPECT_EQ(events.first().msg_type, 100);
    EXPECT_EQ(events.first().data.toString(), QStringLiteral("refresh System Message"));
    // A letter already read sends no read mark.
    const int marks = int(sandbox().requests(QStringLiteral("/v1/message/private/user-letter/read")).size());
    // Takes the row afresh, because the copy in "first" still says unread and would ask for
    // another read mark.
    await(list.toDetail(*list.getItemAt(0)));
    EXPECT_EQ(sandbox().requests(QStringLiteral("/v1/message/private/user-letter/read")).size(), marks);
    // Searches the whole log by name, since the click need not be the only event recorded nor be
    // logged by the time toDetail returns.
    EXPECT_TRUE(waitFor([&] {
        for (const VendorCall& call : analytics.callsOf(QStringLiteral("logEvent")))
            if (call.args.value("name").toString() == QStringLiteral("system_message_list_click"))
                return true;
        return false;
    }));

    await(list.markAllRead());
    // The count goes from one to two: marking the whole list read announces itself on the bus as
    // opening a letter does.
    ASSERT_TRUE(waitFor([&] { return events.size() == 2; }));
    for (int i = 0; i < list.itemCount(); ++i)
        EXPECT_EQ(list.getItemAt(i)->isRead, 1);
    list.onClose();
}

TEST_F(MessageControllersTest, PageViewEventsFollowTheKind)
{
    EXPECT_EQ(MessageListController::pageViewEvent("2"), QStringLiteral("activity_message_page_view"));
    EXPECT_EQ(MessageListController::pageViewEvent("4"), QStringLiteral("notice_message_page_view"));
    // A kind that is not known falls back to the system message event instead of giving an empty
    // name.
    EXPECT_EQ(MessageListController::pageViewEvent("x"), QStringLiteral("system_message_page_view"));
}

TEST_F(MessageControllersTest, TheCentreShowsThreeKindsAndTheHomeCounterGetsTheSum)
{
    signInDemo();
    MessagePageController centre;
    await(centre.loadSystemMessageCategories());
    ASSERT_EQ(centre.categoryList().size(), 3);
    // The counter's total is 37, the three kinds added up; the first row's badge below shows only
    // its own 25 of them.
    EXPECT_EQ(MessageUnreadService::instance()->systemUnreadCount(), 25 + 6 + 6);
    const QVariantList rows = centre.categories();
    EXPECT_EQ(rows.at(0).toMap().value("badge").toString(), QStringLiteral("25"));
    EXPECT_FALSE(rows.at(0).toMap().value("latestTitle").toString().isEmpty());
    EXPECT_EQ(rows.at(1).toMap().value("icon").toString(), QStringLiteral("icon_events"));
}

TEST_F(MessageControllersTest, TheCentreReadsEveryConversationPage)
{
    RecordingChatSdk chat;
    ScopedVendor<ChatSdk> use(chat);
    // More conversations than the three calls expected below could bring one page at a time if
    // paging stopped early. Pages of 100, 100 and 30, for example, would give those three calls
    // and all 230 rows.
    for (int i = 0; i < 230; ++i) {
        ChatConversation c;
        c.conversationID = QStringLiteral("c2c_%1").arg(i);
        c.userID = QString::number(i);
        chat.conversations.append(c);
    }
    MessagePageController centre;
    await(centre.loadConversations());
    EXPECT_EQ(centre.conversationCount(), 230);
    EXPECT_EQ(chat.count(QStringLiteral("getConversationList")), 3);
    // A failed reload keeps what was shown.
    chat.setResult(QStringLiteral("getConversationList"), ChatResult(6014, QStringLiteral("not signed in")));
    await(centre.loadConversations());
    EXPECT_EQ(centre.conversationCount(), 230);
    // The loading flag has to fall after a failure as well, or the centre would go on showing that
    // it loads.
    EXPECT_FALSE(centre.showConversationLoading());
}

// Delete asks first: cancel leaves the row (and its open actions) alone; confirm clears the
// conversation and then closes the row's actions.
TEST_F(MessageControllersTest, DeletingAConversationAsksFirst)
{
    RecordingChatSdk chat;
    ScopedVendor<ChatSdk> use(chat);
    for (const char* id : {"1", "2"}) {
        ChatConversation c;
        c.conversationID = QStringLiteral("c2c_") + QLatin1String(id);
        c.userID = QLatin1String(id);
        chat.conversations.append(c);
    }
    // Gives the router a root route for the dialog to open over. The tests of this file draw no
    // page, so the QML address serves only to fill the entry.
    Router::instance().setRoutes({GetPage("/", QUrl("qrc:/App/none.qml"))});
    Router::instance().toNamed("/");
    MessagePageController centre;
    await(centre.loadConversations());
    ASSERT_EQ(centre.conversationCount(), 2);
    // Counts the requests to close a row's open actions: still 0 after cancel, 1 after confirm.
    QSignalSpy closed(&centre, &MessagePageController::closeSwipeActions);

    centre.deleteRow(0);
    ASSERT_TRUE(QTest::qWaitFor([] { return alertOnTop() != nullptr; }, 5000));
    AlertBasicController* alert = alertOnTop();
    EXPECT_EQ(alert->title(), QStringLiteral("Confirm clear"));
    EXPECT_EQ(alert->content(), QStringLiteral("Are you sure you want to clear the local chat history of this conversation?"));
    EXPECT_EQ(alert->negativeText(), QStringLiteral("Cancel"));
    EXPECT_EQ(alert->positiveText(), QStringLiteral("Confirm"));
    EXPECT_EQ(alert->positiveBgColor(), QColor::fromRgba(0xFFFC495C));
    EXPECT_EQ(alert->positiveTextColor(), QColor(Qt::white));
    alert->pressNegative();
    // The first dialog has to be gone before row 0 is deleted again; otherwise alertOnTop could
    // hand back the old alert and the second round would press a button on that.
    ASSERT_TRUE(QTest::qWaitFor([] { return !Router::instance().isDialogOpen(); }, 5000));
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(centre.conversationCount(), 2);

    centre.deleteRow(0);
    ASSERT_TRUE(QTest::qWaitFor([] { return alertOnTop() != nullptr; }, 5000));
    // Asks for the alert anew, because the pointer taken in the first round belongs to the dialog
    // that was cancelled.
    alertOnTop()->pressPositive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return centre.conversationCount() == 1; }, 5000));
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Router::instance().isDialogOpen());
    // One call over both rounds, so the cancelled delete did not reach the chat SDK.
    EXPECT_EQ(chat.count(QStringLiteral("deleteConversationList")), 1);
}

TEST_F(MessageControllersTest, TheChatPageSendsReadsAndFollowsTheGroup)
{
    SocketChatSdk& chat = useSocketChat();
    const QString me = QString::number(signInDemo());
    // The chat login uses the id of the signed-in demo account and a signature the chat service
    // makes for that same id, so the app account and the chat account are one user.
    ASSERT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
    auto alice = otherUser(SandboxChatService::kAlice);
    const QString group = chatService()->createGroup(SandboxChatService::kAlice, {me, SandboxChatService::kBob}, QStringLiteral("Three"));
    // The user id is left empty and the group id filled, which makes this a group message.
    chatService()->postAs(SandboxChatService::kBob, QString(), group, QStringLiteral("hi all"));

    // The first argument is the other user and the second the group. One of them is left empty,
    // and that decides which kind of chat the page opens.
    MessageChatController page(QString(), group);
    page.onInit();
    // Members and history are tested in one condition, so it doesn't matter which of the two
    // arrives first.
    ASSERT_TRUE(waitFor([&] { return page.memberCount() == 3 && page.messageCount() == 2; }));
    EXPECT_EQ(page.title(), QStringLiteral("Three"));
    EXPECT_EQ(page.subtitle(), QStringLiteral("3 people"));
    EXPECT_FALSE(page.leftGroup());
    // The administrators get a wait of their own, since the member count above can be right before
    // they are known. The creator of the group is the one entry expected.
    ASSERT_TRUE(waitFor([&] { return page.adminsAndOwner().size() == 1; }));
    EXPECT_EQ(page.adminsAndOwner().first().userID, SandboxChatService::kAlice);
    EXPECT_TRUE(await(page.sendText(QStringLiteral("hello group"))));
    EXPECT_EQ(page.messageList().last().text, QStringLiteral("hello group"));
    EXPECT_EQ(page.messageList().last().status, ChatMessageStatus::sent);
    // The announcement and a rename reach the open page.
    ChatGroupUpdate update;
    update.groupID = group;
    update.notification = QStringLiteral("Be kind");
    update.groupName = QStringLiteral("Renamed");
    // The change is made through the creator's connection and not through the page, so the page
    // can learn of it only from the chat service.
    ASSERT_TRUE(await(alice->setGroupInfo(update)).ok());
    ASSERT_TRUE(waitFor([&] { return page.announcementShown() && page.title() == QStringLiteral("Renamed"); }));
    EXPECT_EQ(page.announcement(), QStringLiteral("Be kind"));
    // Quitting: the input gives way to the notice, the header to the name.
    ASSERT_TRUE(await(chat.quitGroup(group)).ok());
    // The group was left through the SDK, behind the page's back; leftGroup turns true once the
    // page has heard of it. From then on sendText answers false and the subtitle is empty.
    ASSERT_TRUE(waitFor([&] { return page.leftGroup(); }));
    EXPECT_EQ(page.subtitle(), QString());
    EXPECT_FALSE(page.showActions());
    EXPECT_TRUE(page.removedNotice().contains(QStringLiteral("Renamed")));
    EXPECT_FALSE(await(page.sendText(QStringLiteral("still here?"))));
    page.onClose();
}

// Members who join by link, are invited by another administrator or quit change the header's
// count while the chat is open: the chat service tells of each with a group tip.
TEST_F(MessageControllersTest, TheGroupCountFollowsOtherMembersJoiningAndQuitting)
{
    SocketChatSdk& chat = useSocketChat();
    const QString me = QString::number(signInDemo());
    ASSERT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
    auto alice = otherUser(SandboxChatService::kAlice);
    auto bob = otherUser(SandboxChatService::kBob);
    const QString group = chatService()->createGroup(SandboxChatService::kAlice, {me, SandboxChatService::kBob}, QStringLiteral("Three"));
    MessageChatController page(QString(), group);
    page.onInit();
    ASSERT_TRUE(waitFor([&] { return page.memberCount() == 3; }));

    ASSERT_TRUE(await(bob->quitGroup(group)).ok());
    // The wait between the steps matters: a quit and a new join bring the count from 3 to 2 and
    // back to 3, so without it a page that ignored both would pass.
    ASSERT_TRUE(waitFor([&] { return page.memberCount() == 2; })) << "a quit";
    EXPECT_EQ(page.subtitle(), QStringLiteral("2 people"));
    ASSERT_TRUE(await(bob->joinGroup(group, QString())).ok());
    ASSERT_TRUE(waitFor([&] { return page.memberCount() == 3; })) << "a join by link";
    // The inviting user, the invited one and the user who owns the page are three different
    // people, so the change from 3 to 4 can't come from an action of this client.
    ASSERT_TRUE(await(alice->inviteUserToGroup(group, {SandboxChatService::kLei})).ok());
    ASSERT_TRUE(waitFor([&] { return page.memberCount() == 4; })) << "an invitation by another administrator";
    EXPECT_EQ(page.subtitle(), QStringLiteral("4 people"));
    page.onClose();
}

// Every link in a text bubble is drawn as a link, and a tap hands it to the app's link router
// whatever its scheme: web addresses (plain http too) open in the in-app web page, an address
// without a scheme with https in front, and an e-mail address goes as its mailto link to whatever
// the router has for it.
TEST_F(MessageControllersTest, ALinkInABubbleOpensThroughTheLinkRouter)
{
    RecordingChatSdk chat;
    ScopedVendor<ChatSdk> use(chat);
    RecordingUrlLauncher launcher;
    ScopedVendor<UrlLauncher> launcherSlot(launcher);
    signInDemo();
    Router& router = Router::instance();
    const QUrl none("qrc:/App/none.qml");
    // Registers "/webView" so that the link router can open it by name; only the route's name and
    // arguments are looked at here.
    router.setRoutes({GetPage("/", none), GetPage("/webView", none)});
    router.toNamed("/");
    // The page is used without onInit, as turning text into links and opening one need no loaded
    // conversation.
    MessageChatController page(QStringLiteral("42"), QString());
    struct Case
    {
        const char* text;
        const char* webPage; // the in-app web page's address, "" = none opens
        const char* mailed;  // what the mail app was given, "" = nothing
    } cases[] = {
        {"read https://help.example/fees now", "https://help.example/fees", ""},
        {"read http://help.example/fees now", "http://help.example/fees", ""},
        {"see www.help.example/fees.", "https://www.help.example/fees", ""},
        {"write to desk@help.example", "", "mailto:desk@help.example"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Goes back to the root and forgets earlier launches. Without this the route would still
        // be "/webView" from the case before, and the wait below would pass before the new link
        // had opened.
        router.popUntil("/");
        launcher.clearCalls();
        const QString linked = MessageChatController::linkedText(QString::fromUtf8(c.text));
        const QRegularExpressionMatch href = QRegularExpression(QStringLiteral("href=\"([^\"]+)\"")).match(linked);
        ASSERT_TRUE(href.hasMatch()) << linked.toStdString();
        page.openLink(href.captured(1));
        // An empty string starts with the terminating zero, so this is false for the mail case. In
        // both branches the other channel is checked too: a web link launches nothing outside, and
        // a mail link leaves the route alone.
        if (*c.webPage) {
            ASSERT_TRUE(waitFor([&] { return router.currentRoute() == QStringLiteral("/webView"); }));
            EXPECT_EQ(router.arguments().toMap().value(QStringLiteral("url")).toString(), QString::fromUtf8(c.webPage));
            EXPECT_TRUE(launcher.launched().isEmpty());
        } else {
            ASSERT_TRUE(waitFor([&] { return !launcher.launched().isEmpty(); }));
            EXPECT_EQ(launcher.launched(), QList<QUrl>{QUrl(QString::fromUtf8(c.mailed))});
            EXPECT_EQ(router.currentRoute(), QStringLiteral("/"));
        }
    }
    // The router is one shared instance, so its routes would otherwise stay for the next test.
    router.reset();
}

TEST_F(MessageControllersTest, BothSidesWritingMakesFriendsOnce)
{
    RecordingChatSdk chat;
    ScopedVendor<ChatSdk> use(chat);
    signInDemo();
    const QString me = QString::number(Get::find<UserService>()->getUserId());
    // The last number is the relation the check reports: 0 here, where the two are not yet
    // friends, against 2 in the second half, where they are friends both ways.
    chat.friendChecks = {ChatFriendCheck{QStringLiteral("42"), 0, 0}};
    ChatMessage mine;
    mine.sender = me;
    ChatMessage theirs;
    theirs.sender = QStringLiteral("42");
    // One message from either side is the condition for making friends; the sender ids are what
    // tells them apart.
    chat.history = {theirs, mine};
    // Both scripted answers are 1, which the controller takes as a reason to try again, so the
    // limit on attempts can be seen.
    chat.addFriendResults = {1, 1};
    MessageChatController page(QStringLiteral("42"), QString());
    page.onInit();
    ASSERT_TRUE(waitFor([&] { return chat.count(QStringLiteral("addFriend")) == 1; }));
    // The second attempt waits on the virtual clock. Moving it by 1000 ms lets the retry fall due
    // without real waiting, and the later 5000 ms would bring out a third attempt if there were
    // one.
    advance(1000);
    ASSERT_TRUE(waitFor([&] { return chat.count(QStringLiteral("addFriend")) == 2; }));
    advance(5000);
    EXPECT_EQ(chat.count(QStringLiteral("addFriend")), 2); // two attempts per run, not three
    page.onClose();

    // Already friends both ways: nothing registered, nothing added.
    RecordingChatSdk friends;
    // Puts a second recorder in the slot over the first, so the counts below start at zero and
    // belong to this part alone.
    ScopedVendor<ChatSdk> use2(friends);
    friends.friendChecks = {ChatFriendCheck{QStringLiteral("43"), 0, 2}};
    MessageChatController other(QStringLiteral("43"), QString());
    other.onInit();
    ASSERT_TRUE(waitFor([&] { return friends.count(QStringLiteral("checkFriend")) == 1; }));
    ScopedVirtualClock::pumpEvents(); // the check's answer
    // A call that must not happen can only be ruled out after the answer has been handled; the
    // count of checkFriend shows just that the question was asked.
    EXPECT_FALSE(other.friendshipPending());
    EXPECT_EQ(friends.count(QStringLiteral("addFriend")), 0);
    other.onClose();
}

// The menu's delete and recall only ask: the navigation controller confirms, then calls back by id.
TEST_F(MessageControllersTest, DeleteAndRecallFromTheMenuAskBeforeTheyChangeAnything)
{
    RecordingChatSdk chat;
    ScopedVendor<ChatSdk> use(chat);
    signInDemo();
    ChatMessage first;
    first.msgID = QStringLiteral("m-1");
    first.sender = QStringLiteral("42");
    ChatMessage second;
    second.msgID = QStringLiteral("m-2");
    second.sender = QStringLiteral("42");
    chat.history = {first, second};
    MessageChatController page(QStringLiteral("42"), QString());
    page.onInit();
    ASSERT_TRUE(waitFor([&] { return page.messageCount() == 2; }));
    QList<MessageEvent> asked;
    // Keeps only the two requests under test, 216 for delete and 217 for recall, so that other
    // message events on the bus don't disturb the count.
    Subscription sub = eventBus().on<MessageEvent>([&](const MessageEvent& e) {
        if (e.msg_type == 216 || e.msg_type == 217)
            asked.append(e);
    });
    const struct
    {
        int code;
        const char* sdkCall;
    } cases[] = {{216, "deleteMessages"}, {217, "revokeMessage"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        asked.clear();
        const int row = 0;
        // The caller gives a row, but the request on the bus carries a message id. Rows shift when
        // messages come or go while the question is open, and an id still names the same message
        // afterwards.
        c.code == 216 ? page.remove(row) : page.recall(row);
        ASSERT_TRUE(waitFor([&] { return asked.size() == 1; }));
        EXPECT_EQ(asked.first().msg_type, c.code);
        const QVariantMap payload = asked.first().data.toMap();
        // The payload names the page that asked, so whoever confirms knows which controller to
        // call back.
        EXPECT_EQ(payload.value("dataProvider").value<QObject*>(), &page);
        const QString id = payload.value("message").toString();
        EXPECT_FALSE(id.isEmpty());
        EXPECT_EQ(chat.count(QString::fromLatin1(c.sdkCall)), 0) << "nothing changes before the answer";
        // Plays the part of the confirming side: it passes back the id from the payload, and only
        // then does the SDK call go out.
        c.code == 216 ? page.deleteMessage(id) : page.recallMessage(id);
        EXPECT_TRUE(waitFor([&] { return chat.count(QString::fromLatin1(c.sdkCall)) == 1; }));
    }
    // The handler writes into "asked" by reference, so it is detached before the page closes and
    // the list goes out of scope.
    sub.cancel();
    page.onClose();
}

TEST_F(MessageControllersTest, TheCustomerServiceTriggerIsSentOncePerLanguage)
{
    struct Case { const char* locale; const char* tag; };
    // Region and script decide between the two forms of Chinese: zh_HK and zh_Hant_SG give zh-TW,
    // while zh and zh_CN give zh. "in" is the old code for Indonesian and becomes "id", other
    // regions are dropped as in pt_BR, and an empty locale falls back to English.
    for (const Case& c : {Case{"zh_CN", "zh"}, Case{"zh", "zh"}, Case{"zh_HK", "zh-TW"}, Case{"zh_Hant_SG", "zh-TW"}, Case{"pt_BR", "pt"},
                          Case{"in_ID", "id"}, Case{"", "en"}})
        EXPECT_EQ(MessageChatController::_resolveLanguageForTriggeredContent(QString::fromLatin1(c.locale)), QString::fromLatin1(c.tag)) << c.locale;

    RecordingChatSdk chat;
    ScopedVendor<ChatSdk> use(chat);
    signInDemo();
    // A new page is made for the second run, so the only thing that can hold back another trigger
    // is the record kept in the preferences.
    for (int i = 0; i < 2; ++i) {
        MessageChatController page(QStringLiteral("@customer_service_account"), QString());
        page.onInit();
        // The first run records the trigger once it is sent; the second finds the record at once.
        ASSERT_TRUE(waitFor([] {
            return MessageChatController::_getCustomerServiceSrc7RecordMap().value(QStringLiteral("@customer_service_account")) == "en";
        }));
        // In the second run the wait above passes at once; handling the pending events gives a
        // wrongly repeated trigger the chance to go out before the page closes.
        ScopedVirtualClock::pumpEvents();
        page.onClose();
    }
    int triggers = 0;
    // Triggers are told from ordinary messages by the onlineUserOnly flag, so anything else the
    // page sends is left out of the count.
    for (const VendorCall& call : chat.callsOf(QStringLiteral("sendMessage")))
        if (call.args.value("onlineUserOnly").toBool()) {
            ++triggers;
            // The payload's keys in their order, the language inside "triggeredContent".
            EXPECT_EQ(call.args.value("message").toObject().value("text").toString(),
                      QStringLiteral(R"({"src":"7","customerServicePlugin":0,"triggeredContent":{"language":"en"}})"));
        }
    EXPECT_EQ(triggers, 1);
    EXPECT_EQ(MessageChatController::_getCustomerServiceSrc7RecordMap().value(QStringLiteral("@customer_service_account")), QStringLiteral("en"));
    // The stored text is valid JSON but an array where a map is expected; reading it gives an
    // empty record instead of an error.
    Preferences::instance()->setString(MessageChatController::kSrc7RecordKey, QStringLiteral("[1,2]"));
    EXPECT_TRUE(MessageChatController::_getCustomerServiceSrc7RecordMap().isEmpty());
}

TEST(VipCustomerServiceEntryTest, NameVisibilityAndUnread)
{
    VipCustomerServiceEntryController c;
    // The blanks around the id are trimmed off. Without that the sender "agent" of the message
    // below would not match and no unread mark would be set.
    c.applyChatBotInfo(QStringLiteral(" agent "), QStringLiteral("Lina"), true, QString());
    EXPECT_EQ(c.displayName(), QStringLiteral("Morventa Lina"));
    EXPECT_EQ(c.agentUserId(), QStringLiteral("agent"));
    ChatMessage m;
    m.sender = QStringLiteral("agent");
    c.handleNewMessage(m);
    EXPECT_TRUE(c.unread());
    c.clearUnread();
    // Hides the entry and empties the agent's id. The name now comes from the last argument and is
    // shown as it is, whereas the visible agent's name above gets a fixed word in front.
    c.applyChatBotInfo(QString(), QString(), false, QStringLiteral("Ravu"));
    EXPECT_EQ(c.displayName(), QStringLiteral("Ravu"));
    c.handleNewMessage(m);
    EXPECT_FALSE(c.unread()); // hidden: no mark
}

} // namespace
