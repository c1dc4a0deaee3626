// The home controller's messages: the official chat message of the strip, its cards and taps,
// and the unread badge.
#include "features/home/home_test_support.h"
#include "features/home/controller/home_latest_message.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <optional>

namespace {

// Builds a message whose id is the sender joined to the text, so two calls with the same sender
// and text give the same id. The time is in seconds. An empty group leaves a direct message, and
// userID stays unset, so a test that opens the sender's chat has to fill it in.
ChatMessage chatMessage(const QString& sender, const QString& text, qint64 seconds, const QString& group = {},
                        const QStringList& at = {})
{
    ChatMessage m;
    m.msgID = sender + text;
    m.sender = sender;
    m.text = text;
    m.timestamp = seconds;
    m.groupID = group;
    m.atUserList = at;
    return m;
}

// Replaces the chat SDK and the app badge with recorders for the length of one test. A test sets
// up its chat data first and then calls startHome, because the controller asks for the official
// lists and the chat total once it exists.
class HomeMessagesTest : public HomeSandboxTest
{
protected:
    // The unread service is one instance for the whole process, so it is reset here to keep an
    // earlier test's total out of this one. The route has to be in place before a controller is
    // created, since startHome waits for its answer.
    void SetUp() override
    {
        HomeSandboxTest::SetUp();
        useChat.emplace(chat);
        useBadge.emplace(badge);
        MessageUnreadService::instance()->resetForTest();
        sandbox().addRoute("GET", "/v1/public/im/common/official_info", [](const SandboxRequest&) {
            return SandboxReply::ok(QJsonObject{{"accountList", QJsonArray{"ravu_official"}},
                                                {"groupIdList", QJsonArray{"ravu_announcements"}}});
        });
    }
    // The base class tears down first, while both recorders are still installed. The holders are
    // released only after that, and before the recorders they were given are destroyed as members.
    void TearDown() override
    {
        HomeSandboxTest::TearDown();
        MessageUnreadService::instance()->resetForTest();
        useChat.reset();
        useBadge.reset();
    }
    // Returns only once the official lists have loaded. Without the wait, a message sent straight
    // afterwards would be judged against empty lists and "ravu_official" would be refused. A
    // timeout is recorded as a failure, but the controller is still returned, so the calling test
    // runs on.
    HomeController* startHome()
    {
        auto* home = Get::put(new HomeController());
        EXPECT_TRUE(QTest::qWaitFor([&] { return home->officialInfo().isOfficialAccount("ravu_official"); }, 5000));
        return home;
    }
    /// Signs in as a member of the announcements group; the user's id.
    QString signInWithAnnouncements()
    {
        signIn();
        ChatGroupInfo group;
        // The id matches the groupIdList of the route in SetUp, which is what makes the group
        // official. The name is what the message card later shows as its title.
        group.groupID = "ravu_announcements";
        group.groupName = "Ravu Announcements";
        chat.groups = {group};
        return QString::number(Get::find<UserService>()->getUserId());
    }
    QString shownTitle(HomeController* home) const { return home->displayedLatestMessage().preview; }
    RecordingChatSdk chat;
    // Declared after the recorder it holds, so that C++ destroys the holder first. The badge pair
    // below follows the same order.
    std::optional<ScopedVendor<ChatSdk>> useChat;
    RecordingAppBadge badge;
    std::optional<ScopedVendor<AppBadge>> useBadge;
};

} // namespace

TEST_F(HomeMessagesTest, OfficialChatMessagesShowAtMostOncePerTenSeconds)
{
    const QString me = signInWithAnnouncements();
    // The clock is put in place before the controller, and the steps below run on it: "one"
    // arrives at 0 s, "two" at 1 s and "three" at 2 s, and the advance of 8 s reaches the 10 s at
    // which the lock ends.
    ScopedVirtualClock clock;
    HomeController* home = startHome();
    QStringList shown;
    QObject::connect(home->messages(), &HomeMessages::displayedLatestMessageChanged, [&] {
        // A title is added only when it differs from the last one recorded, so repeated signals
        // for one message count once, while a brief showing of "two" would still leave its mark in
        // the list.
        if (home->displayedIsImMessage() && (shown.isEmpty() || shown.last() != shownTitle(home)))
            shown << shownTitle(home);
    });

    home->onReceivevIMMessage(chatMessage("ravu_official", "one", 100));
    EXPECT_EQ(shownTitle(home), "one") << "the first is shown at once";
    clock.advance(1000);
    home->onReceivevIMMessage(chatMessage("ravu_official", "two", 101));
    clock.advance(1000);
    home->onReceivevIMMessage(chatMessage("ravu_official", "three", 102));
    EXPECT_EQ(shownTitle(home), "one") << "held while the display is locked";
    clock.advance(8000);
    EXPECT_EQ(shownTitle(home), "three") << "the last pending one when the 10 s pass";
    EXPECT_EQ(shown, (QStringList{"one", "three"})) << "the second is never shown";

    // Not official: a custom element, a sender outside the list, an unknown group.
    clock.advance(10000);
    // The advance just before this ends the lock left by "three", so a message that stays away
    // below was refused and not merely held back.
    ChatMessage custom = chatMessage("ravu_official", "custom", 200);
    custom.elemType = ChatElemType::custom;
    home->onReceivevIMMessage(custom);
    home->onReceivevIMMessage(chatMessage("ravu_official_fake", "spoof", 202));
    // The sender is on the account list and the text mentions the user, yet the message is
    // refused: for a group message the group id decides, and "other_group" is not on the list.
    home->onReceivevIMMessage(chatMessage("ravu_official", "group", 203, "other_group", {me}));
    // Lets queued work run before the check. Without it the title could still read "three" simply
    // because nothing had been handled yet.
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(shownTitle(home), "three");

    // An official group: only when it mentions the user, shown with the group's name.
    home->onReceivevIMMessage(chatMessage("someone", "not for me", 204, "ravu_announcements", {"42"}));
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(shownTitle(home), "three");
    home->onReceivevIMMessage(chatMessage("someone", "for me", 205, "ravu_announcements", {me}));
    // The card of a group message puts the sender in front of the text, and the group's name goes
    // to the card's name field.
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownTitle(home) == "someone: for me"; }, 2000));
    EXPECT_EQ(home->displayedLatestMessage().name, "Ravu Announcements");
    EXPECT_EQ(home->displayedLatestMessage().mention, "[Someone @ me] ");

    // Closing: 200 ms of closing, then hidden, and new messages keep it hidden.
    home->closeLatestMessage();
    EXPECT_TRUE(home->latestMessageClosing());
    // The strip still counts as shown while it closes, so both flags change together when the 200
    // ms are over.
    EXPECT_TRUE(home->showLatestMessage());
    clock.advance(200);
    EXPECT_FALSE(home->latestMessageClosing());
    EXPECT_FALSE(home->showLatestMessage());
    // Waiting out the 10 s lock shows that the strip stays hidden because it was closed. The
    // sign-out clearing then makes it visible again and drops the chat message it held.
    clock.advance(10000);
    home->onReceivevIMMessage(chatMessage("ravu_official", "later", 300));
    EXPECT_FALSE(home->showLatestMessage());
    home->clearHomeLatestMessageOnLogout();
    EXPECT_TRUE(home->showLatestMessage());
    EXPECT_FALSE(home->displayedIsImMessage());
}

// The desk accounts count as official by their id alone, before the lists arrive and when the
// lists leave them out; every other sender waits for the lists.
TEST_F(HomeMessagesTest, DeskRepliesAreOfficialBeforeTheListsArrive)
{
    signIn();
    const QString lists = QStringLiteral("/v1/public/im/common/official_info");
    // The request is received but left unanswered until releaseHeld, which keeps the lists
    // unloaded for the whole table. The fault has to be set before the controller is created, and
    // startHome can't be used here because it would wait for the lists.
    sandbox().injectHttpFault(lists, SandboxHttpFault::held());
    ScopedVirtualClock clock;
    auto* home = Get::put(new HomeController());
    // Proves that the lists were asked for and are still pending, so the cases below really run in
    // the time before the answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sandbox().requests(lists).isEmpty(); }, 5000));

    // When official is false, the title must stay as it was before the message.
    struct Case { const char* sender; const char* text; bool official; };
    // The spaces around the second sender show that an id is trimmed before it is compared with
    // the desk ids. The first sender is on the lists, but as they have not arrived it is treated
    // like the unknown user in the last row.
    const Case cases[] = {
        {"ravu_official", "listed but not loaded", false},
        {" @customer_service_account ", "desk", true},
        {"@customer_service_account_vip", "vip desk", true},
        {"123456", "a user", false},
    };
    qint64 at = 100;
    for (const Case& c : cases) {
        // Ten seconds between the cases keep the display lock out of the result: every message
        // could be shown at once if it counted as official.
        clock.advance(10000);
        const QString before = shownTitle(home);
        home->onReceivevIMMessage(chatMessage(c.sender, c.text, at++));
        ScopedVirtualClock::pumpEvents();
        EXPECT_EQ(shownTitle(home), c.official ? QString::fromUtf8(c.text) : before) << c.sender;
    }
    // The fault goes first, so that later requests to the address are answered normally, and then
    // the held one is let through.
    sandbox().clearHttpFaults();
    EXPECT_GE(sandbox().releaseHeld(lists), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->officialInfo().isOfficialAccount("ravu_official"); }, 5000));
    // OfficialInfo answers from the lists alone and says no here, while the message sent below is
    // still shown. The desk rule therefore lies outside OfficialInfo, and a caller that asks only
    // OfficialInfo would miss the desk accounts.
    EXPECT_FALSE(home->officialInfo().isOfficialAccount("@customer_service_account_vip")) << "the lists never name it";
    clock.advance(10000);
    home->onReceivevIMMessage(chatMessage("@customer_service_account_vip", "desk after the lists", at++));
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(shownTitle(home), QStringLiteral("desk after the lists")) << "a desk left out of the lists stays official";
}

TEST_F(HomeMessagesTest, BadgeAddsTheChatTotalToTheNotices)
{
    signIn();
    // Set before the controller exists, so that its first fetch already finds 4 unread chats.
    chat.totalUnread = 4;
    HomeController* home = startHome();
    ASSERT_TRUE(QTest::qWaitFor([&] { return home->imUnreadCount() == 4 && home->systemUnreadCount() > 0; }, 5000))
        << "the chat total rides with the notices' count";
    // The notices' count comes from the sandbox, so the test checks the sum and not a fixed
    // number.
    EXPECT_EQ(home->totalUnreadCount(), home->systemUnreadCount() + 4);
    EXPECT_EQ(badge.count(), home->totalUnreadCount());

    // Each setter replaces its own count and leaves the other alone, and the app badge follows the
    // sum: 3 + 2 gives 5.
    home->updateSystemUnreadCount(3);
    home->updateIMUnreadCount(2);
    EXPECT_EQ(home->totalUnreadCount(), 5);
    EXPECT_TRUE(home->hasUnread());
    EXPECT_EQ(badge.count(), 5);
    home->updateSystemUnreadCount(0);
    home->updateIMUnreadCount(0);
    EXPECT_FALSE(home->hasUnread());
    EXPECT_EQ(badge.count(), 0);

    // The message centre's service reports a new chat total: the home badge follows it.
    chat.totalUnread = 7;
    (void)await(MessageUnreadService::instance()->checkIMUnreadCount());
    EXPECT_EQ(home->imUnreadCount(), 7);
    EXPECT_EQ(badge.count(), 7);
}

// Each count announces only its own change, so the badge and the strip draw only for theirs.
TEST_F(HomeMessagesTest, EachCountAnnouncesOnlyItsOwnChange)
{
    // Built without a controller, so no fetch can move a count in between and the number of
    // signals can be checked exactly.
    HomeMessages messages;
    QSignalSpy system(&messages, &HomeMessages::systemUnreadCountChanged);
    QSignalSpy im(&messages, &HomeMessages::imUnreadCountChanged);
    QSignalSpy total(&messages, &HomeMessages::totalUnreadCountChanged);
    QSignalSpy text(&messages, &HomeMessages::unreadBadgeTextChanged);
    QSignalSpy has(&messages, &HomeMessages::hasUnreadChanged);
    QSignalSpy card(&messages, &HomeMessages::displayedLatestMessageChanged);
    // The order is system, chat, total, badge text, has-unread. The announced lists in the table
    // follow it.
    const auto counts = [&] {
        return QList<int>{int(system.count()), int(im.count()), int(total.count()), int(text.count()), int(has.count())};
    };
    // The announced numbers are totals since the start of the test, not the signals of one step,
    // so a new row inserted in the middle shifts all the rows after it.
    struct Step
    {
        const char* what;
        int system, im;
        QList<int> announced;
        QString badgeText;
    };
    // In the last row the system count goes first: 1 + 130 becomes 130, then 0. The total is
    // therefore announced twice, from 3 to 5, but the text only once, because 131 and 130 both
    // read "99+". Has-unread changes once, when the sum reaches 0.
    const QList<Step> steps{{"a first notice", 1, 0, {1, 0, 1, 1, 1}, "1"},
                            {"the same again", 1, 0, {1, 0, 1, 1, 1}, "1"},
                            {"chats past 99", 1, 120, {1, 1, 2, 2, 1}, "99+"},
                            {"more, still past 99", 1, 130, {1, 2, 3, 2, 1}, "99+"},
                            {"all read", 0, 0, {2, 3, 5, 3, 2}, "0"}};
    for (const Step& s : steps) {
        // The order of the two setters is part of the expected numbers, since the total is worked
        // out after each of them.
        messages.updateSystemUnreadCount(s.system);
        messages.updateIMUnreadCount(s.im);
        EXPECT_EQ(counts(), s.announced) << s.what;
        EXPECT_EQ(messages.unreadBadgeText(), s.badgeText) << s.what;
        // The app badge gets the plain sum, for example 121, while the text in the app stops at
        // "99+".
        EXPECT_EQ(badge.count(), s.system + s.im) << s.what;
    }
    messages.resetUnread();
    EXPECT_EQ(counts(), steps.last().announced) << "nothing to reset";
    EXPECT_EQ(card.count(), 0) << "counts never redraw the strip";
}

TEST_F(HomeMessagesTest, ChatCardsNameTheSenderAndATapOpensTheirChat)
{
    // Registers the lists again with the VIP desk among the accounts. This has to come before
    // startHome, which loads them.
    sandbox().addRoute("GET", "/v1/public/im/common/official_info", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"accountList", QJsonArray{"ravu_official", "@customer_service_account_vip"}},
                                            {"groupIdList", QJsonArray{"ravu_announcements"}}});
    });
    const QString me = signInWithAnnouncements();
    Router& router = Router::instance();
    router.reset();
    // Both pages use the same placeholder address, as the test looks only at route names and
    // parameters.
    router.setRoutes({GetPage("/", QUrl("qrc:/App/none.qml")), GetPage("/home/message/messageChatPage", QUrl("qrc:/App/none.qml"))});
    router.toNamed("/");
    ScopedVirtualClock clock;
    HomeController* home = startHome();
    // Taps the strip and reports whether the chat page opened with exactly these ids. The
    // parameters are copied before going back, because going back leaves the page they belong to.
    // A missing parameter reads as empty text, so "" also matches an id that was never passed.
    const auto openedChat = [&](const QString& userID, const QString& groupID) {
        home->messages()->openLatestMessage();
        const bool opened = QTest::qWaitFor([&] { return router.currentRoute() == "/home/message/messageChatPage"; }, 2000);
        const QVariantMap p = router.parametersMap();
        router.back();
        return opened && p.value("userID").toString() == userID && p.value("groupID").toString() == groupID;
    };

    // VIP customer service: the desk's name with the member who answered, the VIP look.
    ChatMessage vip = chatMessage("@customer_service_account_vip", "hello", 1'700'000'000);
    // The helper leaves userID unset, and a tap on a direct message has to pass this id to the
    // chat page.
    vip.userID = "@customer_service_account_vip";
    vip.nickName = "VIP desk";
    // The member's name is trimmed and added to the desk's nickname: "VIP desk" and "  Ann  " give
    // "VIP desk Ann".
    vip.cloudCustomData = R"({"memberInfo":{"memberNickName":"  Ann  "}})";
    home->onReceivevIMMessage(vip);
    LatestMessageCard card = home->displayedLatestMessage();
    EXPECT_EQ(card.name, "VIP desk Ann");
    EXPECT_EQ(card.badge, "vip");
    EXPECT_EQ(card.tone, "vip");
    EXPECT_EQ(card.preview, "hello");
    // The expected text is worked out in local time as well, so the test holds in any time zone.
    EXPECT_EQ(card.time, QDateTime::fromSecsSinceEpoch(1'700'000'000).toLocalTime().toString("MM/dd HH:mm"));
    EXPECT_TRUE(openedChat("@customer_service_account_vip", ""));

    // An official account's picture: the kind's label, the official badge.
    clock.advance(10000);
    // The message has no text, so the preview has to come from its kind. The advance before it
    // frees the strip from the VIP message's lock.
    ChatMessage picture = chatMessage("ravu_official", "", 1'700'000'100);
    picture.userID = "ravu_official";
    picture.elemType = ChatElemType::image;
    home->onReceivevIMMessage(picture);
    card = home->displayedLatestMessage();
    EXPECT_EQ(card.preview, "[Image]");
    EXPECT_EQ(card.badge, "official");
    EXPECT_EQ(card.tone, "plain");

    // A group that mentions the user: the group's chat, with no user id.
    clock.advance(10000);
    home->onReceivevIMMessage(chatMessage("someone", "see this", 1'700'000'200, "ravu_announcements", {me}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return shownTitle(home) == "someone: see this"; }, 2000));
    EXPECT_TRUE(home->displayedLatestMessage().isGroup);
    // A group tap passes the group id with an empty user id, the reverse of the direct chat above.
    EXPECT_TRUE(openedChat("", "ravu_announcements"));
    // The router is shared by the whole process, so its pages must not stay behind for later
    // tests.
    router.reset();
}

// A letter's own title becomes the card's text, while the card's title is the category name looked
// up by type. The creation time is in milliseconds, unlike the seconds of a chat message, and
// mixing up the two would give a wrong date.
TEST(HomeRules, LetterCardsTakeTheirCategoryNameAndIcon)
{
    HomeLetterItem letter;
    letter.id = 7;
    letter.type = 4;
    letter.title = "Maintenance tonight";
    letter.createTime = 1'700'000'000'000;
    const QHash<qint64, QString> names{{4, "Notifications"}};
    LatestMessageCard card = latest_message::letterCard(letter, names);
    EXPECT_EQ(card.title, "Notifications");
    EXPECT_EQ(card.text, "Maintenance tonight");
    EXPECT_EQ(card.icon, "icon_notifications");
    EXPECT_EQ(card.type, "4");
    // The key is built from the letter's id, here 7.
    EXPECT_EQ(card.key, "system_message_7");
    EXPECT_EQ(card.time, QDateTime::fromMSecsSinceEpoch(1'700'000'000'000).toLocalTime().toString("MM/dd HH:mm"));

    // A letter without a type gets the type text "0" and the same icon as type 1.
    const struct { std::optional<qint64> type; const char* icon; const char* typeText; } kinds[] = {
        {2, "icon_events", "2"}, {4, "icon_notifications", "4"}, {1, "icon_alerts", "1"}, {std::nullopt, "icon_alerts", "0"}};
    for (const auto& k : kinds) {
        HomeLetterItem l;
        l.type = k.type;
        // With no names at all, every type falls back to the same general title, though the icon
        // still follows the type.
        card = latest_message::letterCard(l, {});
        EXPECT_EQ(card.icon, k.icon);
        EXPECT_EQ(card.type, k.typeText);
        EXPECT_EQ(card.title, "Announcement Center") << "no category name";
    }
}
