// The message screens in both themes against the sandbox: the centre (full and empty), the notice
// list, and a one-to-one and a group chat.
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "features/home/controller/home_controller.h"
#include "features/message/controller/message_chat_controller.h"
#include "features/message/message_test_support.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "platform/vendors/url_launcher/url_launcher.h"
#include "tests/support/page_harness.h"

#include <QJSValue>
#include <QTest>

namespace {

// Loads the message screens as real QML in a test window, once per page theme, and checks what the
// user would see: texts, colours, positions and the routes that taps lead to. A test usually signs
// in to the sandbox, loads a page, waits for items by their object name, acts through taps, keys
// or typed text, and ends with a settled screenshot. The waits come first because lists, pictures
// and fades finish later than the load. Router and sandbox are shared with the page, so they also
// serve to check an action that leaves the screen.
class MessagePagesTest : public MessagePageTest
{
protected:
    // Hides the base class's load and puts the folder of the message pages in front, so the tests
    // name only the file.
    QObject* load(const QString& file, const QVariantMap& props = {})
    {
        return MessagePageTest::load(kPages + file, props);
    }
};

TEST_P(MessagePagesTest, TheCentreShowsNoticeKindsAndConversations)
{
    signInWithChat(true);
    ASSERT_TRUE(load(QStringLiteral("MessagePage.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->findAll(QStringLiteral("noticeKindName")).size() == 3; }, 8000));
    // Notice kinds and conversations are waited for separately, as one list says nothing about the
    // other. Indexes start at 0, so item 2 means at least three rows.
    ASSERT_TRUE(page->waitFor([&] { return page->exists(QStringLiteral("conversationItem_2")); }, 8000));
    // Customer service first, then the others.
    const QList<QObject*> names = page->findAll(QStringLiteral("conversationName"));
    ASSERT_GE(names.size(), 3);
    EXPECT_EQ(names.first()->property("text").toString(), QStringLiteral("Morventa Support"));
    // The swipe actions of a plain (unmuted, unpinned) conversation in their stated colours.
    for (const auto& [action, colour] : {std::pair{"mute", "#FFFECA39"}, std::pair{"pin", "#FF1A82FF"}, std::pair{"delete", "#FFFC495C"}}) {
        const QList<QObject*> found = page->findAll(QStringLiteral("conversationAction_") + QLatin1String(action));
        ASSERT_FALSE(found.isEmpty()) << action;
        // Takes the last match, the action on a row further down than the customer-service desk
        // that leads the list. The colours are written as #AARRGGBB, so the leading FF means
        // opaque.
        EXPECT_EQ(found.last()->property("color").value<QColor>(), QColor(QLatin1String(colour))) << action;
    }
    // The desks' tints hold in both themes; a person without a picture is a smaller plain circle on
    // the placeholder colour; every title line ends in a chevron.
    const QList<QObject*> rows = page->findAll(QStringLiteral("conversationRow"));
    ASSERT_GE(rows.size(), 3);
    // The first byte is the alpha: 0x0D is 13 of 255, a tint of about 5 %. fromRgba keeps it,
    // where the plain QColor constructor would make the colour opaque.
    EXPECT_EQ(rows.first()->property("color").value<QColor>(), QColor::fromRgba(0x0D00BDDE)) << "customer service";
    const QColor placeholder = (GetParam() == PageTheme::Dark ? AppThemeData::darkColors() : AppThemeData::lightColors()).bg2();
    bool plainCircle = false;
    for (QObject* p : page->findAll(QStringLiteral("conversationPlaceholder"))) {
        auto* item = qobject_cast<QQuickItem*>(p);
        EXPECT_EQ(item->property("color").value<QColor>(), placeholder);
        // A radius of 18 on a width of 36 is half the width, which makes the shape a full circle.
        // One such row is enough; placeholders of another size may be there as well.
        if (item->isVisible() && item->width() == 36 && item->property("radius").toDouble() == 18)
            plainCircle = true;
    }
    EXPECT_TRUE(plainCircle) << "a one-to-one chat without a picture";
    EXPECT_EQ(page->findAll(QStringLiteral("conversationChevron")).size(), rows.size());
    page->settle();
    page->screenshot(shot(QStringLiteral("message_centre")));
    page->tap(QStringLiteral("createMenuButton"));
    EXPECT_TRUE(page->item(QStringLiteral("createMenu"))->isVisible());
    // The menu counts as visible from the start of its fade, so visibility alone would let the
    // measurements and the screenshot catch it half transparent.
    ASSERT_TRUE(page->waitFor([&] { return page->item(QStringLiteral("createMenu"))->opacity() == 1.0; })) << "faded in";
    // Each entry reads whole inside the card, and the card inside the window.
    const QRectF windowRect(QPointF(0, 0), QSizeF(page->window()->size()));
    for (const QString& entry : {QStringLiteral("createConversation"), QStringLiteral("createGroup")}) {
        SCOPED_TRACE(entry.toStdString());
        QQuickItem* label = page->item(QStringLiteral("menuLabel_") + entry);
        // The card is reached as the parent of the entry's parent. One more item wrapped around
        // the entries in the QML would make this measure the wrong box.
        QQuickItem* card = page->item(QStringLiteral("menu_") + entry)->parentItem()->parentItem();
        // Uses the implicit width, the room the whole text needs. The actual width of a shortened
        // label would fit the card and hide the cut.
        const QRectF labelRect = label->mapRectToScene(QRectF(0, 0, label->implicitWidth(), label->height()));
        const QRectF cardRect = card->mapRectToScene(QRectF(0, 0, card->width(), card->height()));
        EXPECT_TRUE(cardRect.contains(labelRect)) << labelRect.right() << " past " << cardRect.right();
        EXPECT_TRUE(windowRect.contains(cardRect));
        EXPECT_GE(card->width(), 130);
        EXPECT_LE(card->width(), 200);
    }
    // The card's top sits 56 below the status bar, with its shadow.
    QQuickItem* card = page->item(QStringLiteral("menu_createConversation"))->parentItem()->parentItem();
    // The position is taken in scene coordinates and compared with the status bar's height plus
    // 56, so it holds for whatever inset the test window has.
    EXPECT_EQ(card->mapToScene(QPointF(0, 0)).y(), ScreenUtil::instance().statusBarHeight() + 56);
    EXPECT_TRUE(page->exists(QStringLiteral("createMenuShadow")));
    page->screenshot(shot(QStringLiteral("message_centre_menu")));

    // Back closes the menu, not the centre: both the system back key and Escape.
    const int depth = Router::instance().depth();
    for (const Qt::Key key : {Qt::Key_Back, Qt::Key_Escape}) {
        SCOPED_TRACE(int(key));
        // The first round finds the menu open from the checks above, and the second has to open it
        // again after the back key closed it.
        if (!page->item(QStringLiteral("createMenu"))->property("open").toBool())
            page->tap(QStringLiteral("createMenuButton"));
        ASSERT_TRUE(page->item(QStringLiteral("createMenu"))->property("open").toBool());
        QTest::keyClick(page->window(), key);
        // The "open" flag drops as soon as the key is handled, while the item stays visible until
        // the fade has ended; hence a direct check here and a wait below.
        EXPECT_FALSE(page->item(QStringLiteral("createMenu"))->property("open").toBool());
        ASSERT_TRUE(page->waitFor([&] { return !page->item(QStringLiteral("createMenu"))->isVisible(); })) << "faded out";
        EXPECT_TRUE(page->item(QStringLiteral("messageCentreList"))->isVisible());
        // An unchanged route depth shows that the menu used up the key and the router popped
        // nothing.
        EXPECT_EQ(Router::instance().depth(), depth);
    }
    page->tap(QStringLiteral("createMenuButton"));
    // Waits for the full fade-in before the entry is tapped, since the menu was closed again by
    // the last key.
    ASSERT_TRUE(page->waitFor([&] { return page->item(QStringLiteral("createMenu"))->opacity() == 1.0; }));

    // "Create conversation" opens the shared sheet with its title, 240 high.
    page->tap(QStringLiteral("menu_createConversation"));
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isBottomSheetOpen(); }));
    // Title and height are read from the properties the route was opened with, and not from a
    // drawn sheet. top() gives an optional, so it is checked before it is used.
    const std::optional<RouteInfo> sheet = Router::instance().top();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->page.properties.value(QStringLiteral("title")).toString(), QStringLiteral("Create conversation"));
    EXPECT_EQ(sheet->page.properties.value(QStringLiteral("fixedHeight")).toDouble(), 240);
    // The router outlives this test, and an open sheet would stay on its stack for the next one.
    Router::instance().closeBottomSheet();
}

// The create-conversation form: once edited, the field says what is wrong, also when cleared again.
TEST_P(MessagePagesTest, TheCreateConversationFormChecksEveryEdit)
{
    ASSERT_TRUE(load(QStringLiteral("CreateConversationDialog.qml")));
    EXPECT_FALSE(page->item(QStringLiteral("uidInputError"))->isVisible()) << "nothing before an edit";
    // A single digit is enough to count as a wrong UID, so the message comes with the first key
    // and not on leaving the field.
    page->typeText(QStringLiteral("uidInputTextInput"), QStringLiteral("1"));
    EXPECT_EQ(page->text(QStringLiteral("uidInputError")), QStringLiteral("Please enter a correct UID"));
    // The backspace empties the field again. The error has to stay, which shows that it depends on
    // the field having been edited and not on there being text in it.
    page->typeText(QStringLiteral("uidInputTextInput"), QStringLiteral("\b"));
    EXPECT_TRUE(page->item(QStringLiteral("uidInputError"))->isVisible());
    EXPECT_EQ(page->text(QStringLiteral("uidInputError")), QStringLiteral("Please enter a correct UID"));
    page->settle();
    page->screenshot(shot(QStringLiteral("create_conversation_form")));
}

// A pull-down reloads both lists under the shared pull header, which ends completed and then rests.
TEST_P(MessagePagesTest, APullDownReloadsUnderThePullHeader)
{
    signInWithChat(true);
    const QString notices = QStringLiteral("/v1/message/public/letter-notice/group");
    ASSERT_TRUE(load(QStringLiteral("MessagePage.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->findAll(QStringLiteral("noticeKindName")).size() == 3; }, 8000));
    QObject* refresher = page->find<QObject>(QStringLiteral("messageCentreRefresher"));
    ASSERT_TRUE(refresher);
    auto* controller = refresher->property("controller").value<QObject*>();
    ASSERT_TRUE(controller);
    // Loading the page has already fetched the notices, so only an answer beyond this count proves
    // that the pull asked again.
    const int before = sandbox().answered(notices);
    // The controller is known here just as a QObject, so the call goes by name through the
    // meta-object system and beginRefresh must stay invokable.
    QMetaObject::invokeMethod(controller, "beginRefresh");
    ASSERT_TRUE(page->waitFor([&] { return refresher->property("headerState").toString() == QStringLiteral("completed"); }, 8000));
    EXPECT_GT(sandbox().answered(notices), before);
    EXPECT_TRUE(page->item(QStringLiteral("pullToRefreshHeader"))->isVisible());
    // The kinds stay on screen through a reload.
    EXPECT_EQ(page->findAll(QStringLiteral("noticeKindName")).size(), 3);
    // The header rests in its completed state for headerHoldMs of virtual time. Its visibility is
    // therefore checked before the clock moves, and the return to idle is waited for after.
    advance(RefreshController::headerHoldMs);
    ASSERT_TRUE(page->waitFor([&] { return refresher->property("headerState").toString() == QStringLiteral("idle"); }));
}

TEST_P(MessagePagesTest, TheCentreWithoutChatsOrNotices)
{
    const QString notices = QStringLiteral("/v1/message/public/letter-notice/group");
    // The fault is set before the page loads, so that its first request for the notices already
    // meets the refusal.
    sandbox().injectHttpFault(notices, SandboxHttpFault::refused(5001, QStringLiteral("busy")));
    ASSERT_TRUE(load(QStringLiteral("MessagePage.qml")));
    // The refused notice list answered and the page at rest: nothing came of either list.
    ASSERT_TRUE(page->waitFor([&] { return sandbox().answered(notices) > 0; }));
    // An answered request means only that the sandbox has replied. Handling the pending events and
    // waiting for rest lets the page take in the refusal; otherwise the lists would be found empty
    // simply because nothing had happened yet.
    ScopedVirtualClock::pumpEvents();
    ASSERT_TRUE(page->waitForRest());
    EXPECT_FALSE(page->exists(QStringLiteral("conversationItem_0")));
    EXPECT_TRUE(page->findAll(QStringLiteral("noticeKindName")).isEmpty());
    page->screenshot(shot(QStringLiteral("message_centre_empty")));
}

TEST_P(MessagePagesTest, TheNoticeListShowsOneKind)
{
    signInDemo();
    ASSERT_TRUE(load(QStringLiteral("SystemMessagePage.qml"),
                     {{"routeParameters", QVariantMap{{"type", "1"}, {"title", "System Messages"}}}}));
    // The page takes its kind and title from the route parameters. A lower bound is used for the
    // rows, as the number built may depend on the room in the window.
    ASSERT_TRUE(page->waitFor([&] { return page->findAll(QStringLiteral("messageItemTitle")).size() >= 5; }, 8000));
    page->settle();
    page->screenshot(shot(QStringLiteral("notice_list")));
}

TEST_P(MessagePagesTest, AOneToOneChatShowsHistoryAndSends)
{
    signInWithChat(true);
    ASSERT_TRUE(load(QStringLiteral("MessageChatPage.qml"),
                     {{"routeParameters", QVariantMap{{"userID", SandboxChatService::kAlice}, {"groupID", ""}}}}));
    ASSERT_TRUE(page->waitFor([&] { return page->exists(QStringLiteral("chatMessage_0")); }, 8000));
    // For a single person the subtitle shows the id after "UID: ", where a group shows its number
    // of members. The empty groupID in the route parameters makes this a one-to-one chat.
    EXPECT_EQ(page->text(QStringLiteral("chatSubtitle")), QStringLiteral("UID: ") + SandboxChatService::kAlice);
    page->typeText(QStringLiteral("chatField"), QStringLiteral("See you at ten"));
    page->tap(QStringLiteral("chatSend"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists(QStringLiteral("chatMessage_1")); }, 8000));
    page->settle();
    page->screenshot(shot(QStringLiteral("chat_one_to_one")));
}

// A link tapped in a bubble, clicked through the window: web links reach the link router (its web
// page), an e-mail address the mail app; holding the bubble still opens its menu.
TEST_P(MessagePagesTest, ATappedChatLinkOpensItAndAHoldOpensTheMenu)
{
    RecordingUrlLauncher launcher;
    ScopedVendor<UrlLauncher> launcherSlot(launcher);
    signInWithChat(false);
    Router& router = Router::instance();
    const QUrl none("qrc:/App/none.qml");
    // Both entries point to a placeholder page, because the test follows the name of the route and
    // its arguments and needs no web page drawn.
    router.setRoutes({GetPage("/", none), GetPage("/webView", none)});
    router.toNamed("/");
    ASSERT_TRUE(load(QStringLiteral("MessageChatPage.qml"),
                     {{"routeParameters", QVariantMap{{"userID", SandboxChatService::kAlice}, {"groupID", ""}}}}));
    struct Case
    {
        const char* text;
        const char* webPage; // the in-app web page's address, "" = the mail app takes it
        const char* mailed;
    } cases[] = {
        {"https://help.example/fees", "https://help.example/fees", ""},
        {"http://help.example/fees", "http://help.example/fees", ""},
        {"www.help.example/fees", "https://www.help.example/fees", ""},
        {"desk@help.example", "", "mailto:desk@help.example"},
    };
    const auto bubbleText = [&](const QString& text) -> QQuickItem* {
        for (QObject* o : page->findAll(QStringLiteral("chatBubbleText")))
            if (auto* item = qobject_cast<QQuickItem*>(o); item && item->isVisible() && item->property("linked").toString().contains(text))
                return item;
        return nullptr;
    };
    // Mouse events go to the window, so the middle of the item is turned into window coordinates
    // and rounded to whole pixels.
    const auto centre = [&](QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        page->typeText(QStringLiteral("chatField"), QString::fromUtf8(c.text));
        page->tap(QStringLiteral("chatSend"));
        ASSERT_TRUE(page->waitFor([&] { return bubbleText(QString::fromUtf8(c.text)) != nullptr; }));
        // A new message moves the list, so the bubble's place is taken only after the page has
        // come to rest; a point taken earlier could lie on another bubble.
        page->settle();
        // Leaves the web page of the case before, so that the route reached below must come from
        // this click.
        router.popUntil("/");
        launcher.clearCalls();
        QQuickItem* text = bubbleText(QString::fromUtf8(c.text));
        // This constructor reads red, green and blue and ignores the top byte, giving an opaque
        // 00BDDE in both themes.
        EXPECT_EQ(text->property("linkColor").value<QColor>(), QColor(0xFF00BDDE));
        // The message consists of the link alone, so the middle of the bubble lies on the link.
        // Clicking through the window also tests that nothing above the bubble swallows the click.
        QTest::mouseClick(page->window(), Qt::LeftButton, {}, centre(text));
        if (*c.webPage) {
            ASSERT_TRUE(page->waitFor([&] { return router.currentRoute() == QStringLiteral("/webView"); }));
            EXPECT_EQ(router.arguments().toMap().value(QStringLiteral("url")).toString(), QString::fromUtf8(c.webPage));
        } else {
            ASSERT_TRUE(page->waitFor([&] { return !launcher.launched().isEmpty(); }));
            EXPECT_EQ(launcher.launched(), QList<QUrl>{QUrl(QString::fromUtf8(c.mailed))});
            EXPECT_EQ(router.currentRoute(), QStringLiteral("/"));
        }
    }
    page->screenshot(shot(QStringLiteral("chat_links")));

    router.popUntil("/");
    launcher.clearCalls();
    // The mail bubble is the last one sent, and an opened mail link would show up in the launcher
    // just cleared.
    QQuickItem* held = bubbleText(QStringLiteral("desk@help.example"));
    // Pressed without a release, so the button stays down until the hold has been recognised. The
    // release comes only after the menu has been measured, and must not then count as a tap on the
    // link.
    QTest::mousePress(page->window(), Qt::LeftButton, {}, centre(held));
    ASSERT_TRUE(page->waitFor([&] { return page->item(QStringLiteral("messageMenu"))->isVisible(); }));
    // The panel: the handle's 34, every 48-high button with 16 below it, the safe inset, 16 at the bottom.
    QQuickItem* menu = page->item(QStringLiteral("customMessageMenu"));
    const QVariant entries = page->item(QStringLiteral("messageMenu"))->property("entries");
    // The entries reach C++ either as a JavaScript array, whose length is a property, or as a
    // plain list, so both forms are counted.
    const int buttons = entries.metaType() == QMetaType::fromType<QJSValue>()
                            ? entries.value<QJSValue>().property(QStringLiteral("length")).toInt()
                            : int(entries.toList().size());
    ASSERT_GT(buttons, 0);
    // With four buttons and no bottom inset, for example, this gives 34 + 4 * 64 + 16 = 306.
    const double panelHeight = 34 + buttons * (48 + 16) + menu->property("bottomInset").toDouble() + 16;
    QQuickItem* panel = page->item(QStringLiteral("customMessageMenuPanel"));
    // The height is waited for, as the panel may still be opening when the menu first counts as
    // visible.
    EXPECT_TRUE(page->waitFor([&] { return panel->height() == panelHeight; })) << panel->height() << " for " << buttons;
    page->screenshot(shot(QStringLiteral("chat_message_menu")));
    QTest::mouseRelease(page->window(), Qt::LeftButton, {}, centre(held));
    EXPECT_TRUE(launcher.launched().isEmpty()) << "a hold opens the menu, not the link";
    EXPECT_EQ(router.currentRoute(), QStringLiteral("/"));

    // A translation that cannot be made: the error icon, 6, "Translation failed" in 14 inside the
    // 10/8 box of radius 5; black at 87 % on black at 12 % in the light theme.
    page->item(QStringLiteral("messageMenu"))->setVisible(false);
    // Takes the controller the loaded page itself uses, from the page's object tree; one made by
    // the test would not change what is drawn.
    auto* chat = page->root()->findChild<MessageChatController*>();
    ASSERT_TRUE(chat);
    // menuRow still holds the row of the bubble that was held, so the translation is asked for
    // that message.
    chat->translate(page->root()->property("menuRow").toInt());
    ASSERT_TRUE(page->waitFor([&] { return page->shown(QStringLiteral("translationFailedIcon")) != nullptr; }));
    QQuickItem* box = page->shown(QStringLiteral("translationBox"));
    QQuickItem* failed = page->shown(QStringLiteral("translationText"));
    ASSERT_TRUE(box && failed);
    EXPECT_EQ(failed->property("text").toString(), QStringLiteral("Translation failed"));
    EXPECT_EQ(failed->property("pixelSize").toDouble(), 14);
    EXPECT_EQ(box->property("radius").toDouble(), 5);
    // The 16 is the padding of 8 above and 8 below, which leaves the text to set the height of the
    // box.
    EXPECT_EQ(box->height(), failed->height() + 16);
    if (GetParam() == PageTheme::Light) {
        // The alpha bytes give the stated strengths: 0x1F is 31 of 255, about 12 %, and 0xDE is
        // 222 of 255, about 87 %.
        EXPECT_EQ(box->property("color").value<QColor>(), QColor::fromRgba(0x1F000000));
        EXPECT_EQ(failed->property("color").value<QColor>(), QColor::fromRgba(0xDE000000));
    }
    page->settle();
    page->screenshot(shot(QStringLiteral("chat_translation_failed")));
}

TEST_P(MessagePagesTest, TheVipDeskShowsItsStaffPictureAndOfficialPeersTheirBadge)
{
    signInWithChat(false);
    ASSERT_TRUE(load(QStringLiteral("MessageChatPage.qml"),
                     {{"routeParameters", QVariantMap{{"userID", SandboxChatService::kVipCustomerService}, {"groupID", ""}}}}));
    page->typeText(QStringLiteral("chatField"), QStringLiteral("Hello"));
    page->tap(QStringLiteral("chatSend"));
    // The desk's answer carries its staff member's picture; the user's own message keeps the letter.
    const auto staffPicture = [&]() -> QObject* {
        // Only a visible avatar counts, and its picture is a child looked up by name. Until the
        // answer is there this gives null, which the wait below tests before it reads the status.
        QQuickItem* avatar = page->shown(QStringLiteral("chatVipAvatar"));
        return avatar ? avatar->findChild<QObject*>(QStringLiteral("netImagePicture")) : nullptr;
    };
    // Status 1 is Ready in a QML Image: the picture has been fetched and decoded, and not merely
    // given an address.
    ASSERT_TRUE(page->waitFor([&] { return staffPicture() && staffPicture()->property("status").toInt() == 1; }, 8000));
    // Compares only the end of the address, since the part in front belongs to the running
    // sandbox.
    EXPECT_TRUE(staffPicture()->property("source").toString().endsWith(SandboxChatService::kStaffAvatarPath));
    const QList<QObject*> avatars = page->findAll(QStringLiteral("chatVipAvatar"));
    int shown = 0;
    for (QObject* a : avatars)
        shown += qobject_cast<QQuickItem*>(a)->isVisible() ? 1 : 0;
    // Avatars that are not shown are found as well, so fewer visible ones than found means that at
    // least one message goes without a staff picture.
    EXPECT_LT(shown, avatars.size()) << "the user's own message has none";
    // The staff member's name over the answer: the desk's nickname, a space and the member's, in the
    // chat's own grey.
    QQuickItem* staffName = nullptr;
    int names = 0;
    for (QObject* o : page->findAll(QStringLiteral("chatSenderName")))
        if (auto* item = qobject_cast<QQuickItem*>(o); item->isVisible()) {
            // Keeps the last visible name, the one on the newest message that shows any.
            staffName = item;
            ++names;
        }
    ASSERT_GE(names, 1);
    // The blank at the start of the ending is part of the check: the two names must be joined with
    // a space.
    EXPECT_TRUE(staffName->property("text").toString().endsWith(QStringLiteral(" Lina"))) << staffName->property("text").toString().toStdString();
    EXPECT_EQ(staffName->property("color").value<QColor>(), QColor(GetParam() == PageTheme::Dark ? 0xFFB0B0B0 : 0xFF666666));
    page->settle();
    page->screenshot(shot(QStringLiteral("chat_vip_desk")));

    // An official peer: without the home page's list the badge waits for the one answer...
    const QString officialPath = QStringLiteral("/v1/public/im/common/official_info");
    // Counted before the page loads, so that exactly one further request can be shown for a page
    // that has no list to look in.
    const qsizetype before = sandbox().requests(officialPath).size();
    ASSERT_TRUE(load(QStringLiteral("MessageChatPage.qml"), {{"routeParameters", QVariantMap{{"userID", SandboxChatService::kBot}, {"groupID", ""}}}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item(QStringLiteral("chatOfficialBadge"))->isVisible(); }, 8000));
    EXPECT_EQ(sandbox().requests(officialPath).size(), before + 1);

    // ...and with the list loaded it shows at once.
    auto* home = Get::put(new HomeController());
    await(home->_loadOfficialInfo());
    // An empty list would make the next check meaningless, as the badge might then come from a
    // request of the page again.
    ASSERT_FALSE(home->officialInfo().accountList.isEmpty());
    ASSERT_TRUE(load(QStringLiteral("MessageChatPage.qml"), {{"routeParameters", QVariantMap{{"userID", SandboxChatService::kBot}, {"groupID", ""}}}}));
    // Checked straight after loading and without a wait, because an answer fetched from the
    // sandbox would come too late for this.
    EXPECT_TRUE(page->item(QStringLiteral("chatOfficialBadge"))->isVisible());
    // The page goes before the home controller it may still read from; the controller is then
    // removed so that later tests start without a loaded list.
    page.reset();
    Get::remove<HomeController>();
}

TEST_P(MessagePagesTest, AGroupChatShowsItsAnnouncementAndMembers)
{
    const QString me = signInWithChat(true);
    QString group;
    // Takes the group's id from the SDK, as the sandbox assigns it. With several groups the last
    // one would win, and with none the check below stops the test before a page is opened on an
    // empty id.
    for (const auto& g : await(ChatSdk::instance().getJoinedGroupList()).data)
        group = g.groupID;
    ASSERT_FALSE(group.isEmpty());
    ASSERT_TRUE(load(QStringLiteral("MessageChatPage.qml"), {{"routeParameters", QVariantMap{{"userID", ""}, {"groupID", group}}}}));
    // The announcement is the sign that the group's details have arrived; title and member count
    // are read right after it.
    ASSERT_TRUE(page->waitFor([&] { return page->item(QStringLiteral("announcementBar"))->isVisible(); }, 8000));
    EXPECT_EQ(page->text(QStringLiteral("chatTitle")), QStringLiteral("Ravu Traders"));
    EXPECT_EQ(page->text(QStringLiteral("chatSubtitle")), QStringLiteral("4 people"));
    // A member sees the invite (share) action before the group settings.
    ASSERT_TRUE(page->shown(QStringLiteral("chatShare")));
    ASSERT_TRUE(page->shown(QStringLiteral("chatSettings")));
    // The positions are compared in scene coordinates, so the order holds even if the two buttons
    // have different parents.
    EXPECT_LT(page->shown(QStringLiteral("chatShare"))->mapToScene({0, 0}).x(),
              page->shown(QStringLiteral("chatSettings"))->mapToScene({0, 0}).x());
    page->settle();
    page->screenshot(shot(QStringLiteral("chat_group")));
}

TEST_P(MessagePagesTest, GroupCreationListsFriendsByLetter)
{
    signInWithChat(true);
    QUrl face = sandbox().baseUrl();
    // The picture's address is built on the sandbox's own base address, so it can really be
    // fetched. It is set before the page loads, so the friend list already brings it.
    face.setPath(SandboxChatService::kStaffAvatarPath);
    chatService()->setFace(SandboxChatService::kAlice, face.toString());
    ASSERT_TRUE(load(QStringLiteral("CreateGroupChatPage.qml")));
    ASSERT_TRUE(page->waitFor([&] { return page->findAll(QStringLiteral("friendName")).size() == 3; }, 8000));
    // Alice's row draws her picture; the others keep their initial.
    const auto picture = [&]() -> QObject* {
        QQuickItem* avatar = page->shown(QStringLiteral("friendAvatar"));
        return avatar ? avatar->findChild<QObject*>(QStringLiteral("netImagePicture")) : nullptr;
    };
    // Waits until the picture has finished loading, because an avatar that is still loading would
    // not prove that it can be drawn.
    ASSERT_TRUE(page->waitFor([&] { return picture() && picture()->property("status").toInt() == 1; }, 8000));
    int pictures = 0;
    for (QObject* a : page->findAll(QStringLiteral("friendAvatar")))
        pictures += qobject_cast<QQuickItem*>(a)->isVisible() ? 1 : 0;
    // Hidden avatars are found too, so the visible ones are counted: one friend with a picture,
    // and two left with their initial.
    EXPECT_EQ(pictures, 1);
    // The index bar holds the letters present, in order.
    QStringList letters;
    // "C" is asked for although no friend starts with it, so an index bar that drew the whole
    // alphabet would fail.
    for (const QString& l : {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("L"), QStringLiteral("C")})
        if (page->shown(QStringLiteral("friendIndex_") + l))
            letters << l;
    EXPECT_EQ(letters, (QStringList{"A", "B", "L"}));
    // The clear icon shows with text and empties the field.
    EXPECT_FALSE(page->shown(QStringLiteral("friendSearchClear")));
    page->typeText(QStringLiteral("friendSearch"), QStringLiteral("bo"));
    // "bo" fits one of the three friends. Tapping the clear icon must bring back all three, which
    // shows that it resets the filter along with the text.
    ASSERT_TRUE(page->waitFor([&] { return page->findAll(QStringLiteral("friendName")).size() == 1; }));
    page->tap(QStringLiteral("friendSearchClear"));
    ASSERT_TRUE(page->waitFor([&] { return page->findAll(QStringLiteral("friendName")).size() == 3; }));
    EXPECT_EQ(page->text(QStringLiteral("friendSearch")), QString());
    EXPECT_FALSE(page->shown(QStringLiteral("friendSearchClear")));
    page->tap(QStringLiteral("friendRow_0"));
    // Before the tap no row is selected; the visible mark shows that tapping anywhere on the row,
    // and not just on a checkbox, selects the friend.
    ASSERT_TRUE(page->waitFor([&] { return page->shown(QStringLiteral("friendCheckMark")) != nullptr; })) << "a drawn tick, not a font glyph";
    page->settle();
    page->screenshot(shot(QStringLiteral("create_group")));
}

// A TEST_P body runs only for the values an instantiation supplies. This one hands in the themes
// that GetParam returns in the tests above.
INSTANTIATE_PAGE_THEMES(MessagePagesTest);

} // namespace
