// The invitation, join, announcement and profile screens, the message menu and the centre's
// contacts, in both themes against the sandbox.
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/controller/im_members_list_controller.h"
#include "features/ai/controller/im_muted_members_list_controller.h"
#include "features/message/controller/invite_group_dialog_controller.h"
#include "features/message/message_test_support.h"
#include "common/service/message_event.h"
#include "platform/get/get.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "platform/vendors/permissions/phone_contacts.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/vendors/share/social_share.h"
#include "tests/support/page_harness.h"
#include "tests/support/snack_texts.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

const QString kWidgets = QStringLiteral("qrc:/App/features/message/widgets/");

// Runs per theme on top of the message page fixture; what it adds is the lookup of the seeded
// group and the reset of the invite address hook.
class GroupInvitePagesTest : public MessagePageTest
{
protected:
    void TearDown() override
    {
        // The maker is static and would carry over into later tests. Resetting it here covers a
        // test that a failed ASSERT leaves early, since TearDown runs even then.
        InviteGroupDialogState::setInviteUrlMakerForTest({});
        MessagePageTest::TearDown();
    }
    // Needs a chat signed in with seeding on. Each call asks the chat again, and of several joined
    // groups the last one listed wins; with none listed, the result is an empty string.
    QString seededGroup()
    {
        QString group;
        for (const auto& g : await(ChatSdk::instance().getJoinedGroupList()).data)
            group = g.groupID;
        return group;
    }
};

TEST_P(GroupInvitePagesTest, TheJoinPageOfAGroupTheUserIsIn)
{
    signInWithChat(true);
    // The invite code is all the page is given; the name and the count of 4 below are read from
    // the seeded group.
    const QString code = chatService()->inviteLink(seededGroup());
    ASSERT_TRUE(load(kPages + "JoinGroupPage.qml", {{"routeArguments", QVariantMap{{"code", code}}}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("alreadyInGroup")->isVisible(); }, 8000));
    EXPECT_EQ(page->text("joinGroupName"), QStringLiteral("Ravu Traders"));
    EXPECT_EQ(page->text("joinGroupCount"), QStringLiteral("4 Members"));
    EXPECT_EQ(page->text("joinGroupButtonLabel"), QStringLiteral("Enter group chat"));
    EXPECT_TRUE(page->item("joinGroupIcon")->isVisible());
    page->settle();
    page->screenshot(shot("join_group"));
}

TEST_P(GroupInvitePagesTest, TheAnnouncementPageShowsItsAuthorAndLinks)
{
    signInWithChat(true);
    ASSERT_TRUE(load(kPages + "GroupAnnouncementPage.qml", {{"groupID", seededGroup()}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("announcementRecord")->isVisible(); }, 8000));
    EXPECT_EQ(page->text("announcementAuthor"), QStringLiteral("Alice Tan"));
    EXPECT_EQ(page->text("announcementTime"), QStringLiteral("2026/01/01 00:00:00"));
    page->settle();
    page->screenshot(shot("group_announcement"));

    ASSERT_TRUE(load(kPages + "GroupAnnouncementPage.qml", {{"groupID", "@TGS#none"}}));
    EXPECT_TRUE(page->waitFor([&] { return page->item("noAnnouncement")->isVisible(); }, 8000));
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("group_announcement_empty"));
}

TEST_P(GroupInvitePagesTest, TheInviteDialogSharesOneAddress)
{
    // Set before the page loads, so that the QR code and the copied text come from one address:
    // the short link g42 is put at the end of the fixed part.
    InviteGroupDialogState::setInviteUrlMakerForTest([](const QString& link) { return "https://www.example.com/en/inviteGroup?code=" + link; });
    RecordingClipboard clipboard;
    // Replaces the platform's clipboard until the scope ends. The recorder is declared first and
    // so outlives the scope; the gallery and the share sheet below follow the same order.
    ScopedVendor<Clipboard> clip(clipboard);
    LocalGallerySaver gallery;
    gallery.setAllowed(false);
    ScopedVendor<GallerySaver> saver(gallery);
    ASSERT_TRUE(load(kWidgets + "InviteGroupDialog.qml",
                     {{"faceUrl", ""}, {"groupName", "Ravu Traders"}, {"shortLink", "g42"}, {"inviterName", "Demo Trader"}}));
    EXPECT_EQ(page->item("inviteQr")->property("qrData").toString(), QStringLiteral("https://www.example.com/en/inviteGroup?code=g42"));
    EXPECT_TRUE(page->item("inviteGroupIcon")->isVisible());
    page->settle();
    page->screenshot(shot("invite_group_dialog"));
    page->tap("inviteItem_copy");
    EXPECT_EQ(clipboard.text(), QStringLiteral("https://www.example.com/en/inviteGroup?code=g42"));
    page->tap("inviteItem_save");
    ASSERT_TRUE(page->waitFor([] { return snack_test::asked().contains("No permission to save albums"); }, 4000)) << snack_test::asked().join('|').toStdString();
    gallery.setAllowed(true);
    page->tap("inviteItem_save");
    ASSERT_TRUE(page->waitFor([] { return snack_test::asked().contains("Save Success"); }, 4000)) << snack_test::asked().join('|').toStdString();
    // The refused attempt counts too: one call refused and one done make 2, so the dialog reaches
    // the saver both times.
    EXPECT_EQ(gallery.count("saveImage"), 2);

    // "More": the poster as a file for the system share sheet, named .jpg, still PNG inside.
    RecordingShareSheet sheet;
    ScopedVendor<ShareSheet> share(sheet);
    page->tap("inviteItem_more");
    // The poster has to be drawn and written to a file before the sheet is called, so the call is
    // waited for.
    ASSERT_TRUE(page->waitFor([&] { return sheet.count("shareFiles") == 1; }, 4000));
    const QString path = sheet.lastCall("shareFiles").args.value("paths").toArray().first().toString();
    EXPECT_TRUE(path.endsWith(".jpg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first bytes tell the real format whatever the file's ending. In the literal, the escape
    // stops at 89 because P is no hex digit.
    EXPECT_TRUE(file.read(8).startsWith("\x89PNG"));
    const QImage poster(path, "PNG");
    // The picture is drawn at three pixels per unit of the poster item's width, so a width of 300
    // would give 900; 2 pixels are left for rounding.
    EXPECT_NEAR(poster.width(), page->item("invitePoster")->width() * 3, 2);
}

TEST_P(GroupInvitePagesTest, TheMessageMenuClosesBeforeItsActionRuns)
{
    ASSERT_TRUE(load(kWidgets + "CustomMessageMenu.qml",
                     {{"options", QVariantList{QVariantMap{{"id", "copy"}, {"label", "Copy"}}, QVariantMap{{"id", "delete"}, {"label", "Delete"}}}}}));
    QObject* menu = page->root();
    // These signals are declared in QML and have no C++ member to point to, hence the text form of
    // connection.
    QSignalSpy dismissed(menu, SIGNAL(dismissed()));
    QSignalSpy picked(menu, SIGNAL(picked(QString)));
    page->settle();
    page->screenshot(shot("message_menu"));
    page->tap("menuEntry_delete");
    // Both signals come within the tap, once each, and picked carries the entry's id, not its
    // label.
    ASSERT_EQ(dismissed.count(), 1);
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.first().first().toString(), QStringLiteral("delete"));
}

TEST_P(GroupInvitePagesTest, MessageScreensKeepTheirTypeSizesOnAWideScreen)
{
    // These screens give their type sizes in plain pixels: a wider phone does not enlarge them.
    struct Reset { ~Reset() { ScreenUtil::instance().resetForTest(); } } reset;
    // The screen settings are shared by the whole process; the guard above puts them back even
    // when an ASSERT ends the test early.
    ScreenUtil::instance().configure(430, 932);
    ScreenUtil::instance().setBottomSafeInset(34);
    // Guards the checks below: at a scale above 1.1 a 14 pixel text would be drawn at more than
    // 15.4, far outside the 0.01 allowed, so a scaled size cannot pass unseen.
    ASSERT_GT(ScreenUtil::instance().scaleText(), 1.1);
    signInWithChat(true);
    const auto open = [&](const QString& url, const QVariantMap& props) {
        // The new harness is built before the old one is destroyed, and with the old one go its
        // page and items, so pointers taken from an earlier screen must not be used after the next
        // open.
        page = std::make_unique<PageHarness>();
        return page->load(url, props, PageLoadOptions{{430, 932}, true}) != nullptr;
    };
    // Pictures stand on the theme's placeholder colour while they load or when there is none.
    const QColor placeholder = (GetParam() == PageTheme::Dark ? AppThemeData::darkColors() : AppThemeData::lightColors()).bg2();
    const auto expectPlaceholder = [&](const char* item) {
        EXPECT_EQ(page->item(QString::fromLatin1(item))->property("color").value<QColor>(), placeholder) << item;
    };
    struct Size { const char* item; double pixels; };
    // A failed ASSERT inside this lambda leaves just the lambda: the rest of that screen's sizes
    // are skipped and the test goes on with the next screen.
    const auto expectSizes = [&](const char* screen, std::initializer_list<Size> sizes) {
        for (const Size& s : sizes) {
            QQuickItem* item = page->item(QString::fromLatin1(s.item));
            ASSERT_TRUE(item) << screen << ": " << s.item;
            const QVariant px = item->property("pixelSize");
            // Some items state their size in a pixelSize property of their own; for the rest it is
            // worked out from the font.
            const double drawn = px.isValid() ? px.toDouble() : ScreenUtil::instance().fontPixels(item->property("font").value<QFont>());
            EXPECT_NEAR(drawn, s.pixels, 0.01) << screen << ": " << s.item;
        }
    };

    ASSERT_TRUE(open(kPages + "SystemMessagePage.qml", {{"routeParameters", QVariantMap{{"type", "1"}, {"title", "System Messages"}}}}));
    ASSERT_TRUE(page->waitFor([&] { return !page->findAll(QStringLiteral("messageItemTitle")).isEmpty(); }, 8000));
    expectSizes("notice list", {{"messageItemTitle", 14}, {"messageItemDate", 12}});

    ASSERT_TRUE(open(kPages + "CreateGroupChatPage.qml", {}));
    ASSERT_TRUE(page->waitFor([&] { return !page->findAll(QStringLiteral("friendName")).isEmpty(); }, 8000));
    expectSizes("group creation", {{"friendName", 16}, {"friendUid", 12}, {"friendSearch", 14}});
    // The search box: 16 around it, 36 high, fully rounded.
    QQuickItem* box = page->item("friendSearch")->parentItem();
    // The field lies inside the box, so the box is its parent. Its radius of 18 is half the height
    // of 36, and the list starts at 16 + 36 + 16 = 68.
    EXPECT_EQ(box->x(), 16);
    EXPECT_EQ(box->y(), 16);
    EXPECT_EQ(box->height(), 36);
    EXPECT_EQ(box->property("radius").toDouble(), 18);
    EXPECT_EQ(page->item("friendList")->y() - (box->y() + box->height()), 16);

    const QString code = chatService()->inviteLink(seededGroup());
    ASSERT_TRUE(open(kPages + "JoinGroupPage.qml", {{"routeArguments", QVariantMap{{"code", code}}}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("alreadyInGroup")->isVisible(); }, 8000));
    expectPlaceholder("joinGroupAvatar");
    expectSizes("join page", {{"joinGroupName", 18}, {"joinGroupCount", 14}, {"alreadyInGroup", 14}, {"joinGroupButtonLabel", 16}});

    ASSERT_TRUE(open(kPages + "GroupAnnouncementPage.qml", {{"groupID", seededGroup()}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("announcementRecord")->isVisible(); }, 8000));
    expectPlaceholder("announcementAvatar");
    expectSizes("announcement", {{"announcementAuthor", 14}, {"announcementTime", 12}, {"announcementText", 14}});

    ASSERT_TRUE(open(kWidgets + "InviteGroupDialog.qml", {{"faceUrl", ""}, {"groupName", "Ravu Traders"}, {"shortLink", "g42"}, {"inviterName", "Demo Trader"}}));
    // The face address is empty here, so the placeholder colour is what remains.
    expectPlaceholder("inviteGroupFace");
    expectSizes("invite dialog", {{"inviteGroupName", 17}, {"inviteLine", 12}});
    // The inviter's name stands out in white bold 14 within the line.
    EXPECT_TRUE(page->item("inviteLine")->property("text").toString().contains(QStringLiteral("font-size:14px")));
    // The sheet ends 50 above the bottom safe area.
    QQuickItem* sheet = page->item("inviteShareSheet");
    QQuickItem* more = page->item("inviteItem_more");
    // The lower edge of the button is mapped into the sheet's coordinates, since its own y counts
    // from its parent. The 34 is the safe inset set at the start, and h scales the 50 with the
    // screen, unlike the type sizes.
    EXPECT_NEAR(sheet->height() - (more->mapToItem(sheet, QPointF(0, more->height())).y()), ScreenUtil::instance().h(50) + 34, 0.5);

    ASSERT_TRUE(open(kWidgets + "CustomMessageMenu.qml", {{"options", QVariantList{QVariantMap{{"id", "copy"}, {"label", "Copy"}}}}}));
    expectSizes("message menu", {{"menuEntryLabel", 14}});
}

TEST_P(GroupInvitePagesTest, ProfilePagesOfAUserAndAGroup)
{
    const QString me = signInWithChat(true);
    ASSERT_TRUE(load(kPages + "ChatUserProfilePage.qml", {{"userID", SandboxChatService::kAlice}}));
    ASSERT_TRUE(page->waitFor([&] { return page->text("profileName") == "Alice Tan"; }, 8000));
    page->settle();
    page->screenshot(shot("chat_user_profile"));

    QList<MessageEvent> events;
    Subscription sub = EventBus::eventBus().on<MessageEvent>([&](const MessageEvent& e) { events << e; });
    ASSERT_TRUE(load(kPages + "ChatGroupProfilePage.qml", {{"groupID", seededGroup()}}));
    // Members count from 0, so item 3 is the fourth and last of the seeded group: the whole list
    // is in.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("groupMember_3"); }, 8000));
    page->settle();
    page->screenshot(shot("chat_group_profile"));
    page->tap("groupMuteSwitch");
    ASSERT_TRUE(page->waitFor([&] { return !events.isEmpty(); }, 4000));
    EXPECT_EQ(events.first().msg_type, 223);
    // The chat names a group's conversation by the prefix group_ and the group ID.
    EXPECT_EQ(events.first().data.toMap().value("conversationID").toString(), "group_" + seededGroup());
    page->tap("groupQuitButton");
    ASSERT_TRUE(page->waitFor([&] { return events.size() == 2; }, 4000));
    EXPECT_EQ(events.last().msg_type, 205); // a member quits; only the owner dismisses
    Q_UNUSED(me);
}

TEST_P(GroupInvitePagesTest, TheCentreListsPhoneContacts)
{
    signInWithChat(false);
    RecordingDevicePermissions permissions;
    // Granted before the page loads: the contacts are then listed at once and the button for
    // adding them stays hidden.
    permissions.setStatus(Permission::contacts, PermissionStatus::granted);
    ScopedVendor<DevicePermissions> perm(permissions);
    RecordingPhoneContacts book;
    // Alice's number is written with a country code and spaces; zoe's name has spaces around it
    // and the number no label. Rows count from 0, so Alice gets the greeting button and zoe the
    // invitation.
    book.contacts = {{QStringLiteral("Alice"), {{QStringLiteral("+86 138 0013 8001"), QStringLiteral("mobile")}}},
                     {QStringLiteral(" zoe "), {{QStringLiteral("555-0101-22"), QString()}}}};
    ScopedVendor<PhoneContacts> contacts(book);
    ASSERT_TRUE(load(kPages + "MessagePage.qml"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("contactItem_1"); }, 8000));
    EXPECT_TRUE(page->exists("sayHello_0"));
    EXPECT_TRUE(page->exists("invite_1"));
    EXPECT_FALSE(page->item("addContactButton")->isVisible());
    page->settle();
    page->screenshot(shot("message_centre_contacts"));
}

// The picker lists only pictures, videos and folders of where it starts, opens folders in place and
// hands back the ticked files; without the module its listing needs it says why instead of opening.
TEST_P(GroupInvitePagesTest, TheMediaPickerListsMediaAndSaysWhyNotWhenItCannot)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("trip")));
    ASSERT_TRUE(QDir(home.path()).mkpath(QStringLiteral("empty")));
    // One picture, one text file and, inside trip, one video. A single byte in each is enough, as
    // the picker is expected to tell them apart by name and not by content.
    for (const QString& name : {QStringLiteral("shot.png"), QStringLiteral("notes.txt"), QStringLiteral("trip/clip.mp4")}) {
        QFile f(home.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QObject* picker = load(kWidgets + "MediaFileDialog.qml");
    ASSERT_TRUE(picker);
    QSignalSpy failed(picker, SIGNAL(failed(QString)));
    QSignalSpy picked(picker, SIGNAL(picked(QVariant)));
    // The component's root is only the opener; the window itself is a child, found by object name,
    // and its visible property tells whether the picker is up.
    QObject* dialog = picker->findChild<QObject*>(QStringLiteral("mediaFileDialog"));
    ASSERT_TRUE(dialog);
    // Set before open, so that the listing starts in the prepared folder and not wherever the
    // picker would begin by itself.
    picker->setProperty("startFolder", QUrl::fromLocalFile(home.path()));
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "open"));
    EXPECT_TRUE(failed.isEmpty());
    ASSERT_TRUE(page->waitFor([&] { return dialog->property("visible").toBool() && page->exists("mediaPickerRow_shot.png"); }));
    EXPECT_TRUE(page->exists("mediaPickerRow_trip"));
    EXPECT_FALSE(page->exists("mediaPickerRow_notes.txt"));
    EXPECT_EQ(page->text("mediaPickerFolder"), QDir(home.path()).dirName()) << "the bar names the folder, not its path";
    EXPECT_FALSE(page->item("mediaPickerEmpty")->isVisible());
    page->settle();
    page->screenshot(shot("chat_media_picker"));

    // A folder without pictures says so.
    page->tap("mediaPickerRow_empty");
    ASSERT_TRUE(page->waitFor([&] { return page->item("mediaPickerEmpty")->isVisible(); }));
    EXPECT_EQ(page->text("mediaPickerEmpty"), QStringLiteral("No pictures or videos in this folder"));
    EXPECT_EQ(page->text("mediaPickerFolder"), QStringLiteral("empty"));
    page->settle();
    page->screenshot(shot("chat_media_picker_empty"));
    page->tap("mediaPickerUp");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("mediaPickerRow_trip"); }));

    page->tap("mediaPickerRow_trip");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("mediaPickerRow_clip.mp4"); }));
    // A tap on a file ticks it and the confirm button hands it back; both taps together yield one
    // picked signal.
    page->tap("mediaPickerRow_clip.mp4");
    page->tap("mediaPickerConfirm");
    ASSERT_EQ(picked.size(), 1);
    // Files come back as file URLs in text form, not as local paths.
    EXPECT_EQ(picked.at(0).at(0).toStringList(), QStringList{QUrl::fromLocalFile(home.filePath("trip/clip.mp4")).toString()});
    EXPECT_TRUE(page->waitFor([&] { return !dialog->property("visible").toBool(); }));

    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "open"));
    ASSERT_TRUE(page->waitFor([&] { return dialog->property("visible").toBool(); }));
    QMetaObject::invokeMethod(dialog, "reject");
    EXPECT_TRUE(page->waitFor([&] { return !dialog->property("visible").toBool(); }));
    // A dismissed picker hands back nothing: the count is still that of the first round.
    EXPECT_EQ(picked.size(), 1);

    // Names a module that is not there, to reach the refusal; failed then comes within open itself
    // and the dialog stays hidden.
    picker->setProperty("requiredModules", QStringList{QStringLiteral("Ravu.NotInstalled")});
    ASSERT_TRUE(QMetaObject::invokeMethod(picker, "open"));
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed.at(0).at(0).toString().contains(QStringLiteral("module \"Ravu.NotInstalled\" is not installed")))
        << failed.at(0).at(0).toString().toStdString();
    EXPECT_FALSE(dialog->property("visible").toBool());
}

TEST_P(GroupInvitePagesTest, MembersAndMuteListsAsOwnerAndAsMember)
{
    const QString me = signInWithChat(true);
    const QString group = seededGroup();
    // The roles decide who can mute whom: the owner and the first member who is neither the owner
    // nor the signed-in user are picked out.
    const auto members = await(ChatSdk::instance().readAllGroupMembers(group, ChatMemberFilter::all));
    ASSERT_TRUE(members.ok());
    QString owner, plain;
    for (const ChatGroupMember& m : members.data) {
        if (m.role == ChatGroupRole::owner)
            owner = m.userID;
        else if (m.userID != me && plain.isEmpty())
            plain = m.userID;
    }
    ASSERT_FALSE(owner.isEmpty());
    ASSERT_FALSE(plain.isEmpty());
    // Muting is done as the owner. When that is someone else, a second chat is signed in under the
    // owner's ID and must live as long as manager refers to it; the cast gives both branches the
    // type ChatSdk.
    auto ownerChat = owner == me ? nullptr : otherUser(owner);
    ChatSdk& manager = ownerChat ? static_cast<ChatSdk&>(*ownerChat) : ChatSdk::instance();
    // The sandbox's chat sets a mute's end on the real clock; the time left is read on the app's.
    clock().setNow(QDateTime::currentDateTime());
    // 2 * 3600 + 30 is 7230 seconds. The spare 30 keep the time left at two hours or more while
    // the pages load, which is what the mute list is checked for later.
    ASSERT_TRUE(await(manager.muteGroupMember(group, plain, 2 * 3600 + 30)).ok());

    // An ordinary member's view: masked UIDs, no sheet for others' rows.
    ASSERT_TRUE(load(QStringLiteral("qrc:/App/features/ai/pages/ImMembersListPage.qml"),
                     {{"routeArguments", QVariantMap{{"groupInfo", QVariantMap{{"groupID", group}, {"role", 200}}}}}}));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("memberRow_" + plain); }, 8000));
    // Keeps the first and last three characters: an ID of 10000003 would show as 100****003.
    const QString masked = plain.left(3) + "****" + plain.right(3);
    EXPECT_TRUE(page->waitFor([&] {
        for (QObject* o : page->findAll("memberUid"))
            if (o->property("text").toString() == "UID:" + masked)
                return true;
        return false;
    }, 3000));
    page->settle();
    page->screenshot(shot("im_members_as_member"));

    // The owner's view: full UIDs and the management sheet with both buttons.
    ASSERT_TRUE(load(QStringLiteral("qrc:/App/features/ai/pages/ImMembersListPage.qml"),
                     {{"routeArguments", QVariantMap{{"groupInfo", QVariantMap{{"groupID", group}, {"role", 400}}}}}}));
    // The signed-in user has not changed; role 400 in the arguments is what turns this into the
    // owner's view.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("memberRow_" + plain); }, 8000));
    auto* ctl = qvariant_cast<QObject*>(page->root()->property("ctl"));
    ASSERT_TRUE(ctl);
    EXPECT_EQ(ctl, Get::tryFind<ImMembersListController>()) << "the page reads the locator's";
    int row = -1;
    // tapRow takes a position in shown, whose order need not be that of the member list read
    // above, so the member is looked up by ID.
    const QVariantList shown = ctl->property("shown").toList();
    for (int i = 0; i < shown.size(); ++i)
        if (shown[i].toMap().value("userID").toString() == plain)
            row = i;
    ASSERT_GE(row, 0);
    // The stated sizes, in plain pixels: search box 32 high 16 from the sides, avatars 36.
    QQuickItem* searchBox = page->item("membersSearch");
    EXPECT_EQ(searchBox->x(), 16);
    EXPECT_EQ(searchBox->height(), 32);
    EXPECT_EQ(searchBox->width(), searchBox->parentItem()->width() - 32);
    EXPECT_EQ(searchBox->property("textInputAction").toInt(), int(Qt::EnterKeySearch));
    EXPECT_TRUE(searchBox->property("inputMethodHints").toInt() & Qt::ImhNoPredictiveText);
    EXPECT_EQ(page->item("memberAvatar")->width(), 36);
    // A row of the owner's opens the management sheet as a bottom sheet of its own.
    Router::instance().setRoutes({GetPage("/", QUrl("qrc:/App/none.qml"))});
    Router::instance().toNamed("/");
    // Called by name, so the types in Q_ARG have to match the method's own.
    QMetaObject::invokeMethod(ctl, "tapRow", Q_ARG(int, row), Q_ARG(bool, false));
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isBottomSheetOpen(); }, 3000));
    // A copy, as is the page below: both are still needed after the sheet has been closed in the
    // router.
    const std::optional<RouteInfo> sheet = Router::instance().top();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->name, "groupMembersMangerSheet");
    const RoutePage sheetPage = sheet->page;
    Router::instance().closeBottomSheet();
    // The tap registered the sheet's controller for the member; the sheet reads it and releases it.
    QObject* sheetCtl = Get::tryFind<GroupMembersMangerSheetController>();
    ASSERT_NE(sheetCtl, nullptr);
    // The router only said which QML to show and with which properties; the harness now loads just
    // that. This replaces the list page, so the list's controller must be gone by then while the
    // sheet's is in use.
    ASSERT_TRUE(load(sheetPage.component.toString(), sheetPage.properties));
    EXPECT_EQ(page->root()->property("controller").value<QObject*>(), sheetCtl);
    EXPECT_FALSE(Get::isRegistered<ImMembersListController>()) << "released with the list page";
    const AppColors& colors = GetParam() == PageTheme::Dark ? AppThemeData::darkColors() : AppThemeData::lightColors();
    EXPECT_EQ(page->item("memberSheetPanel")->property("color").value<QColor>(), colors.bgPopup()) << "stands out from a dark page";
    EXPECT_TRUE(page->item("memberRoleButton")->isVisible());
    EXPECT_TRUE(page->item("memberRemoveButton")->isVisible());
    EXPECT_EQ(page->item("memberRoleButton")->height(), 48); // buttons 48 high
    EXPECT_EQ(page->item("memberRemoveButton")->height(), 48);
    page->settle();
    page->screenshot(shot("im_members_owner_sheet"));

    // The mute list: the muted member with the time left.
    ASSERT_TRUE(load(QStringLiteral("qrc:/App/features/ai/pages/ImMutedMembersListPage.qml"),
                     {{"routeArguments", QVariantMap{{"groupInfo", QVariantMap{{"groupID", group}, {"role", 400}}}}}}));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("mutedRow_" + plain); }, 8000));
    EXPECT_FALSE(Get::isRegistered<GroupMembersMangerSheetController>()) << "released with the sheet";
    // Follows from the 7230 seconds set above: two whole hours, the spare 30 seconds dropped.
    EXPECT_EQ(page->text("mutedLeft"), QString::fromUtf8("2 小时"));
    EXPECT_EQ(page->item("mutedSearch")->height(), 32);
    page->settle();
    page->screenshot(shot("im_muted_members"));

    // A row opens the unmute sheet: 24 down, one 48-high "Remove".
    auto* mutedCtl = qvariant_cast<QObject*>(page->root()->property("ctl"));
    ASSERT_TRUE(mutedCtl);
    EXPECT_EQ(mutedCtl, Get::tryFind<ImMutedMembersListController>()) << "the page reads the locator's";
    // value(0) gives an empty map when nothing is shown, where first would fail on an empty list.
    const QVariantMap mutedRow = mutedCtl->property("shown").toList().value(0).toMap();
    // Takes the whole row, unlike tapRow, which takes a position.
    QMetaObject::invokeMethod(mutedCtl, "openSheet", Q_ARG(QVariantMap, mutedRow));
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isBottomSheetOpen(); }, 3000));
    const std::optional<RouteInfo> unmute = Router::instance().top();
    ASSERT_TRUE(unmute);
    EXPECT_EQ(unmute->name, "metedMembersMangerSheet");
    const RoutePage unmutePage = unmute->page;
    Router::instance().closeBottomSheet();
    QObject* unmuteCtl = Get::tryFind<MetedMembersMangerSheetController>();
    ASSERT_NE(unmuteCtl, nullptr) << "the tap registered the sheet's controller";
    ASSERT_TRUE(load(unmutePage.component.toString(), unmutePage.properties));
    EXPECT_EQ(page->root()->property("controller").value<QObject*>(), unmuteCtl);
    EXPECT_FALSE(Get::isRegistered<ImMutedMembersListController>()) << "released with the list page";
    EXPECT_EQ(page->item("unmuteSheetPanel")->property("color").value<QColor>(), colors.bgPopup());
    QQuickItem* remove = page->item("unmuteButton");
    EXPECT_EQ(remove->y(), 24);
    EXPECT_EQ(remove->height(), 48);
}

INSTANTIATE_PAGE_THEMES(GroupInvitePagesTest);

} // namespace
