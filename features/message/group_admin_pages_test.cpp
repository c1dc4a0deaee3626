// The group administration screens in both themes against the sandbox: the announcement list as
// owner and as member, compose and detail, the add-member and group-name dialogs, a member's
// profile with its mute sheets, a friend's remark, and the contacts' invite-share sheet.
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/controller/im_announcement_add_controller.h"
#include "features/message/controller/add_group_person_sheet.h"
#include "features/message/message_test_support.h"
#include "features/message/controller/set_group_face_dialog.h"
#include "common/service/message_event.h"
#include "platform/core/clock.h"
#include "platform/get/get.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"

#include <QImage>
#include <QTemporaryDir>

namespace {

const QString kAi = QStringLiteral("qrc:/App/features/ai/");

/// Taps the form's button and gives the button's enabled state each time the form turned busy, once the
/// form is idle again (the answer may come within the tap itself).
template <class Form>
QList<bool> enabledWhileBusy(PageHarness& page, Form* form, const QString& button)
{
    // Holds one entry for each busy turn; the callers expect a single false, meaning one save and
    // a button already disabled when it began.
    QList<bool> seen;
    QQuickItem* item = page.item(button);
    // Connected before the tap, because the busy change can arrive while the tap is still running.
    const QMetaObject::Connection c = QObject::connect(form, &Form::busyChanged, [&] {
        // busyChanged also fires on the way back to idle; that change says nothing about a second
        // tap, so it is skipped.
        if (form->busy())
            seen << item->isEnabled();
    });
    page.tap(button);
    // Idle alone is not enough: the form is idle before it starts too, so a first recorded turn is
    // required as well.
    EXPECT_TRUE(page.waitFor([&] { return !seen.isEmpty() && !form->busy(); }, 8000));
    // The lambda refers to locals, so it must be gone before they are.
    QObject::disconnect(c);
    return seen;
}

// Signs in, creates the group and builds the route arguments for the tests below; page, load and
// shot come from the base fixture.
class GroupAdminPagesTest : public MessagePageTest
{
protected:
    /// A group the signed-in user owns, with one announcement holding a link.
    QString ownGroup()
    {
        const QString me = signInWithChat(true);
        // The first argument is the owner, so the signed-in user gets the owner's rights and Alice
        // is the one plain member.
        const QString group = chatService()->createGroup(me, {SandboxChatService::kAlice}, QStringLiteral("Desk"));
        ChatGroupUpdate update;
        update.groupID = group;
        update.notification = QStringLiteral("Trading opens at 9. Rules: www.example.com/rules or mail desk@example.com");
        // A non-fatal check, because the fatal ASSERT forms cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(await(chatClient().setGroupInfo(update)).ok());
        return group;
    }
    // The role is whatever the caller states, not what the sandbox holds, so one group can be
    // shown as its owner or as a member sees it.
    static QVariantMap args(const QString& group, int role, const QVariantMap& more = {})
    {
        QVariantMap out{{"groupInfo", QVariantMap{{"groupID", group}, {"groupType", "Public"}, {"role", role}}}};
        // Extra entries are added at the top level beside groupInfo, and one with the same key
        // replaces it.
        out.insert(more);
        return out;
    }
};

TEST_P(GroupAdminPagesTest, TheAnnouncementListAsOwnerAndAsMember)
{
    const QString group = ownGroup();
    // The signed-in user owns the group in both rounds; only the role in the arguments changes,
    // 400 for the owner's view and 200 for a member's.
    for (const int role : {400, 200}) {
        ASSERT_TRUE(load(kAi + "pages/ImAnnouncementListPage.qml", {{"routeArguments", args(group, role)}}));
        ASSERT_TRUE(page->waitFor([&] { return page->exists("announcementRow_0"); }, 8000));
        EXPECT_EQ(page->item("announcementAdd")->isVisible(), role == 400) << role;
        EXPECT_FALSE(page->item("announcementEmpty")->isVisible());
        page->settle();
        page->screenshot(shot(role == 400 ? "im_announcements_as_owner" : "im_announcements_as_member"));
    }
    ASSERT_TRUE(load(kAi + "pages/ImAnnouncementListPage.qml", {{"routeArguments", args("@TGS#none", 200)}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("announcementEmpty")->isVisible(); }, 8000));
}

TEST_P(GroupAdminPagesTest, ComposeAndDetail)
{
    const QString group = ownGroup();
    const QString text = QString::fromUtf8("公").repeated(120);
    // Each of the 120 characters takes three bytes in UTF-8, so the 100 kept are 300 bytes; the
    // 300 Latin letters kept further down, one byte each, come to the same total.
    ASSERT_TRUE(load(kAi + "pages/ImAnnouncementAddPage.qml", {{"routeArguments", args(group, 400, {{"announcementDetail", text}})}}));
    EXPECT_EQ(page->text("announcementField").size(), 100) << "a starting text is held to the limit too";
    auto* field = page->item("announcementField");
    field->setProperty("text", QString(400, QLatin1Char('a')));
    EXPECT_EQ(page->text("announcementField").size(), 300) << "a paste keeps the longest allowed beginning";
    page->settle();
    page->screenshot(shot("im_announcement_add"));

    auto* compose = qobject_cast<ImAnnouncementAddController*>(page->root()->property("ctl").value<QObject*>());
    ASSERT_NE(compose, nullptr);
    EXPECT_EQ(enabledWhileBusy(*page, compose, "announcementConfirm"), QList<bool>{false}) << "no second tap while the save is pending";
    EXPECT_TRUE(page->item("announcementConfirm")->isEnabled());

    // createTime is in milliseconds: 1767225600000 is 20454 whole days after the start of 1970 in
    // UTC, which is midnight on 1 January 2026.
    QVariantMap entry{{"changeNickname", "Desk owner"}, {"createTime", 1767225600000LL},
                      {"notification", "Rules: www.example.com/rules"}};
    ASSERT_TRUE(load(kAi + "pages/ImAnnouncementDetailPage.qml", {{"routeArguments", QVariantMap{{"imGroupNotificationItem", entry}}}}));
    EXPECT_EQ(page->text("detailTime"), QStringLiteral("2026/01/01 00:00:00"));
    EXPECT_EQ(page->text("detailNickname"), QStringLiteral("Desk owner"));
    page->settle();
    page->screenshot(shot("im_announcement_detail"));
}

TEST_P(GroupAdminPagesTest, TheAddMemberAndGroupNameDialogs)
{
    const QString group = ownGroup();
    const QVariantMap info = args(group, 400).value("groupInfo").toMap();
    // The opener registers the dialog's controller with the group, then opens the dialog, which
    // reads it from the locator and releases it when it goes.
    Router::instance().setRoutes({GetPage("/", QUrl("qrc:/App/none.qml"))});
    // The router only keeps the stack here; the dialog's QML is loaded separately by the harness,
    // further down.
    Router::instance().toNamed("/");
    AddGroupPersonDialogController::show(info);
    ASSERT_TRUE(QTest::qWaitFor([] { return Router::instance().isDialogOpen(); }, 3000));
    EXPECT_EQ(Router::instance().top()->name, "addGroupPersonDialog");
    // The controller outlives this close, as the lookup below shows: its release belongs to the
    // dialog's QML, which the harness has yet to load.
    Router::instance().closeDialog();
    auto* adding = Get::tryFind<AddGroupPersonDialogController>();
    ASSERT_NE(adding, nullptr);
    EXPECT_EQ(adding->groupID(), group);
    // No properties are passed, since the dialog finds its controller in the locator; the next
    // check compares the pointers to make sure it is the registered one.
    ASSERT_TRUE(load(QStringLiteral("qrc:/App/features/message/widgets/AddGroupPersonDialog.qml"), {}));
    EXPECT_EQ(page->root()->property("controller").value<QObject*>(), adding);
    EXPECT_EQ(page->text("groupFieldTitle"), QStringLiteral("Add Group Member"));
    // The card stands out from the page in both themes.
    const AppColors& colors = GetParam() == PageTheme::Dark ? AppThemeData::darkColors() : AppThemeData::lightColors();
    EXPECT_EQ(page->item("groupFieldCard")->property("color").value<QColor>(), colors.bgPopup());
    page->settle();
    page->screenshot(shot("im_add_group_person"));

    SetGroupNameDialogController::show(info);
    ASSERT_TRUE(QTest::qWaitFor([] { return Router::instance().isDialogOpen(); }, 3000));
    EXPECT_EQ(Router::instance().top()->name, "setGroupNameDialog");
    Router::instance().closeDialog();
    auto* naming = Get::tryFind<SetGroupNameDialogController>();
    ASSERT_NE(naming, nullptr);
    // Loading the second dialog tears down the first, and with it goes the add-member controller.
    // The release is waited for, not expected by the time load returns.
    ASSERT_TRUE(load(QStringLiteral("qrc:/App/features/message/widgets/SetGroupNameDialog.qml"), {}));
    EXPECT_TRUE(QTest::qWaitFor([] { return !Get::isRegistered<AddGroupPersonDialogController>(); }, 3000))
        << "the add-member controller goes with its dialog";
    EXPECT_EQ(page->text("groupFieldTitle"), QStringLiteral("Edit Group Name"));
    page->settle();
    page->screenshot(shot("im_set_group_name"));

    // Checked first because the helper listens to naming while it taps the page's button: with two
    // different controllers it would wait for a change that never comes.
    ASSERT_EQ(page->root()->property("controller").value<QObject*>(), naming);
    EXPECT_EQ(enabledWhileBusy(*page, naming, "groupFieldConfirm"), QList<bool>{false}) << "no second tap while the change is pending";
    EXPECT_TRUE(page->item("groupFieldConfirm")->isEnabled());
}

TEST_P(GroupAdminPagesTest, TheInviteShareSheet)
{
    ASSERT_TRUE(load(QStringLiteral("qrc:/App/features/message/widgets/InviteShareDialog.qml"), {{"phoneNumber", "13900000001"}}));
    EXPECT_TRUE(page->exists("inviteShareSms"));
    EXPECT_TRUE(page->exists("inviteShare_telegram"));
    EXPECT_TRUE(page->text("inviteShareTitle").contains(QStringLiteral("500 USDT")));
    page->settle();
    page->screenshot(shot("invite_share_sheet"));
}

TEST_P(GroupAdminPagesTest, ANewGroupPictureIsUploadedSetAndAnnounced)
{
    const QString group = ownGroup();
    QList<MessageEvent> events;
    // Declared after the list, so it is destroyed before it and the listener's target outlives the
    // subscription.
    Subscription sub = EventBus::eventBus().on<MessageEvent>([&](const MessageEvent& e) { events << e; });
    // The profile's tap (211) opens the picture dialog.
    Router::instance().setRoutes({GetPage("/", QUrl("qrc:/App/none.qml"))});
    Router::instance().toNamed("/");
    // Opened so that there is a dialog for the change to close; the upload itself runs on a
    // separate controller made below.
    SetGroupFaceDialogController::show(QVariantMap{{"groupID", group}});
    ASSERT_TRUE(QTest::qWaitFor([] { return Router::instance().isDialogOpen(); }, 3000));
    EXPECT_EQ(Router::instance().top()->name, "setGroupFaceDialog");

    QTemporaryDir dir;
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = dir.filePath("face.png");
    ASSERT_TRUE(picture.save(path));
    SetGroupFaceDialogController ctl;
    ctl.setGroupInfo(QVariantMap{{"groupID", group}});
    // Takes the path of a picture file. The checks after it show its effects: the dialog closes,
    // event 212 goes out and the group's face address changes.
    ASSERT_TRUE(await(ctl.changeUserParentFather(path)));
    EXPECT_FALSE(Router::instance().isDialogOpen()) << "closed once the picture is set";
    QString announced;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        for (const MessageEvent& e : events)
            if (e.msg_type == 212)
                announced = e.data.toString();
        return !announced.isEmpty();
    }, 3000)) << "212 carries the uploaded picture's address";
    const ChatValue<QList<ChatGroupInfo>> info = await(ChatSdk::instance().getGroupsInfo(QStringList{group}));
    ASSERT_TRUE(info.ok() && !info.data.isEmpty());
    EXPECT_EQ(info.data.first().faceUrl, announced);
}

// Opened on a picture already picked, the dialog is the cropper, without the own-picture prompt.
TEST_P(GroupAdminPagesTest, APickedGroupPictureOpensInTheCropper)
{
    QTemporaryDir dir;
    QImage picture(96, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString path = dir.filePath("face.png");
    ASSERT_TRUE(picture.save(path));
    // ownGroup runs while the arguments are being built, so the user is signed in and the group
    // exists before the page loads.
    ASSERT_TRUE(load(QStringLiteral("qrc:/App/features/message/widgets/SetGroupFaceDialog.qml"),
                     {{"groupInfo", QVariantMap{{"groupID", ownGroup()}}}, {"picturePath", path}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("avatarCropArea")->isVisible(); }, 3000));
    EXPECT_TRUE(page->item("avatarCropDone")->isVisible());
    EXPECT_FALSE(page->item("setGroupFaceCancel")->isVisible()) << "no own-picture prompt before the crop";
    page->settle();
    page->screenshot(shot("chat_group_picture_cropper"));
}

TEST_P(GroupAdminPagesTest, TheGroupProfileOpensAnnouncementsAndTheOwnersRename)
{
    const QString group = ownGroup();
    QList<MessageEvent> events;
    Subscription sub = EventBus::eventBus().on<MessageEvent>([&](const MessageEvent& e) { events << e; });
    ASSERT_TRUE(load(QStringLiteral("qrc:/App/features/message/pages/ChatGroupProfilePage.qml"), {{"groupID", group}}));
    // Both the owner's row and the second member, counted from 0, must be there before tapping:
    // group details and member list are both in.
    ASSERT_TRUE(page->waitFor([&] { return page->item("groupNameRow")->isVisible() && page->exists("groupMember_1"); }, 8000))
        << "the owner renames";
    page->settle();
    EXPECT_TRUE(page->item("groupMutedRow")->isVisible());
    page->tap("groupAnnouncementRow");
    page->tap("groupNameRow");
    page->tap("groupProfileFace");
    ASSERT_TRUE(page->waitFor([&] { return events.size() == 3; }, 4000));
    EXPECT_EQ(events[0].msg_type, 201);
    EXPECT_EQ(events[1].msg_type, 203);
    EXPECT_EQ(events[1].data.toMap().value("groupID").toString(), group);
    // The page was given only the group ID, so 400 is the role it found for itself.
    EXPECT_EQ(events[1].data.toMap().value("role").toInt(), 400);
    EXPECT_EQ(events[2].msg_type, 211) << "the owner changes the picture";
    // The new picture's address comes back on the bus.
    auto* owned = qvariant_cast<QObject*>(page->root()->property("ctl"));
    // Plays the part of the picture dialog. The event carries an address and no group ID, and the
    // open page takes it for its own group.
    EventBus::eventBus().fire(MessageEvent{212, QStringLiteral("https://media.test/face.png")});
    EXPECT_TRUE(page->waitFor([&] { return owned->property("faceUrl").toString() == "https://media.test/face.png"; }, 3000));
    page->settle();
    page->screenshot(shot("chat_group_profile_owner"));

    // A member of someone else's group: no rename row, and the call posts nothing.
    events.clear();
    // Alice is the owner this time and the signed-in user a plain member. The list was emptied
    // first, since the listener also heard the 212 fired above.
    const QString other = chatService()->createGroup(SandboxChatService::kAlice, {QString::number(Get::find<UserService>()->getUserId())},
                                                     QStringLiteral("Alice's"));
    ASSERT_TRUE(load(QStringLiteral("qrc:/App/features/message/pages/ChatGroupProfilePage.qml"), {{"groupID", other}}));
    // Waiting for the name shows that the group has loaded; before that, hidden rows would prove
    // nothing.
    ASSERT_TRUE(page->waitFor([&] { return page->text("groupProfileName") == QStringLiteral("Alice's"); }, 8000));
    EXPECT_FALSE(page->item("groupNameRow")->isVisible());
    EXPECT_FALSE(page->item("groupMutedRow")->isVisible());
    auto* ctl = qvariant_cast<QObject*>(page->root()->property("ctl"));
    // Called by name past the hidden rows, so the controller's own check of the role is what is
    // tested.
    QMetaObject::invokeMethod(ctl, "editGroupName");
    QMetaObject::invokeMethod(ctl, "changeGroupFace");
    // Lets queued events arrive, so that an empty list is not just one read too early.
    ScopedVirtualClock::pumpEvents();
    EXPECT_TRUE(events.isEmpty());
}

TEST_P(GroupAdminPagesTest, AMembersProfileInsideTheOwnersGroup)
{
    const QString group = ownGroup();
    // The group ID beside the user ID turns the profile into a member's, with a mute row; the next
    // test passes no group and expects none.
    ASSERT_TRUE(load(QStringLiteral("qrc:/App/features/message/pages/ChatUserProfilePage.qml"),
                     {{"userID", SandboxChatService::kAlice}, {"groupID", group}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("memberMuteRow")->isVisible(); }, 8000));
    EXPECT_TRUE(page->item("memberAdminRow")->isVisible());
    // The column places the row when it next lays out; a tap before that lands above it.
    ASSERT_TRUE(page->waitFor([&] { return page->item("memberMuteRow")->y() > 0; }, 5000));
    page->tap("memberMuteRow");
    ASSERT_TRUE(page->item("memberMuteSheet")->isVisible()) << "a tap on the row opens the choices";
    // Options count from 0: 0 to 3 are the fixed times and 4 is the custom choice, so 5 must not
    // exist.
    EXPECT_TRUE(page->exists("muteOption_4")) << "four times and the custom choice";
    EXPECT_FALSE(page->exists("muteOption_5"));
    page->settle();
    page->screenshot(shot("chat_member_profile_mute"));

    page->tap("muteOption_4");
    EXPECT_FALSE(page->item("memberMuteSheet")->isVisible());
    ASSERT_TRUE(page->item("memberCustomMuteSheet")->isVisible());
    // The sheet opens on seven days. The expected date is taken from the app's clock rather than
    // the system's, as a test can set the two apart.
    EXPECT_EQ(page->item("customMuteEnd")->property("text").toString(),
              Clock::instance().now().addDays(7).date().toString(QStringLiteral("yyyy-MM-dd")));
    page->tap("customMuteChip_30");
    EXPECT_EQ(page->item("customMuteEnd")->property("text").toString(),
              Clock::instance().now().addDays(30).date().toString(QStringLiteral("yyyy-MM-dd")));
    page->settle();
    page->screenshot(shot("chat_member_profile_custom_mute"));
    page->tap("sheetConfirm");
    ASSERT_TRUE(page->waitFor([&] { return !page->item("memberCustomMuteSheet")->isVisible(); }, 5000)) << "a mute closes the sheet";
    EXPECT_TRUE(page->item("memberMuteLeft")->isVisible());
}

TEST_P(GroupAdminPagesTest, AFriendsRemarkFromTheProfile)
{
    SocketChatSdk& chat = useSocketChat();
    const QString me = QString::number(signInDemo());
    ASSERT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
    ASSERT_EQ(await(chat.addFriend(SandboxChatService::kAlice)).data, 0);
    ASSERT_TRUE(load(QStringLiteral("qrc:/App/features/message/pages/ChatUserProfilePage.qml"), {{"userID", SandboxChatService::kAlice}}));
    ASSERT_TRUE(page->waitFor([&] { return page->item("profileRemarkRow")->isVisible(); }, 8000));
    EXPECT_FALSE(page->item("memberMuteRow")->isVisible()) << "no group, no mute";
    page->tap("profileRemarkRow");
    ASSERT_TRUE(page->item("profileRemarkSheet")->isVisible());
    page->item("profileRemarkField")->setProperty("text", QStringLiteral("Desk lead"));
    page->settle();
    page->screenshot(shot("chat_user_profile_remark"));
    page->tap("profileRemarkConfirm");
    ASSERT_TRUE(page->waitFor([&] { return !page->item("profileRemarkSheet")->isVisible(); }, 5000));
    // One saved remark shows up in two places, the remark row and the profile's name, without
    // loading the page again.
    EXPECT_EQ(page->item("profileRemark")->property("text").toString(), QStringLiteral("Desk lead"));
    EXPECT_EQ(page->item("profileName")->property("text").toString(), QStringLiteral("Desk lead"));
}

// A TEST_P suite runs only when instantiated; this gives it the page themes that GetParam returns.
INSTANTIATE_PAGE_THEMES(GroupAdminPagesTest);

} // namespace
