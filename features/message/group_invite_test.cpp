// Group invitations, the join page, the announcement page, phone contacts and picked media: the
// rules without a window, and each against the sandbox where a peer would notice.
#include "common/widgets/loading.h"
#include "common/log/console_capture_test.h"
#include "common/log/redact.h"
#include "common/utils/phone_number_module.h"
#include "common/widgets/common_snack_bar.h"
#include "features/message/controller/chat_media.h"
#include "features/message/controller/group_announcement_controller.h"
#include "features/message/controller/join_group_controller.h"
#include "features/message/controller/message_chat_controller.h"
#include "features/message/controller/message_contacts.h"
#include "features/message/controller/message_page_controller.h"
#include "common/widgets/show_ok_dialog.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "features/message/message_test_support.h"
#include "features/message/apis/message_repository.h"
#include "features/message/pages/create_conversation_dialog.h"
#include "tests/support/snack_texts.h"

#include <QFile>
#include <QLoggingCategory>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// The comma expression runs install for its effect and yields true whatever install returns. The
// constant exists to trigger that call during static initialisation, so the parsing engine is in
// place before the first test body runs.
const bool g_phoneModuleInstalled = (PhoneNumberModule::install(QStringLiteral(RAVU_PHONE_MODULE)), true);

// Each row goes through stripCountryCode. With a leading plus the country code and the punctuation
// go, so "+86 138-0013-8001" becomes 13800138001. Without a plus there is no country to remove, so
// "(020) 7946-0958" loses its punctuation and nothing else.
TEST(MessageContacts, NumbersAreNormalisedToTheirNationalDigits)
{
    // Fatal on purpose: without the engine the rows below would fail for a reason that has nothing
    // to do with their numbers.
    ASSERT_NE(PhoneNumberModule::engine(), nullptr) << "numbers are split by the parsing module";
    const struct { const char* in; const char* out; } cases[] = {
        {"+36 06 1 234 5678", "12345678"},      // a trunk prefix that is not a lone zero
        {"+44 7911 123456", "7911123456"},
        {"+86 138-0013-8001", "13800138001"},
        {"+44 (0)20 7946 0958", "2079460958"},
        {"(020) 7946-0958", "02079460958"},   // national form keeps its leading zero
        {"+39 06 6988 0000", "0669880000"},    // Italy's zero belongs to the number
        {"+1 (415) 555-0100", "4155550100"},
        {"+", "+"},                             // cannot be parsed: kept, then dropped
        {"+999 12345", "+99912345"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(message_contacts::stripCountryCode(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(MessageContacts, OnlyFirstNumbersOfFiveToFifteenDigitsAreChecked)
{
    // The rows sit on the edges of the length rule: five digits pass, four and sixteen do not.
    // Ann's second number has a valid length but is not taken, because a contact is judged by its
    // first number alone.
    const QList<PhoneContact> book = {
        {QStringLiteral("  ann  "), {{QStringLiteral("12345"), QStringLiteral("mobile")}, {QStringLiteral("999999"), QString()}}},
        {QStringLiteral("short"), {{QStringLiteral("1234"), QString()}}},
        {QStringLiteral("long"), {{QStringLiteral("1234567890123456"), QString()}}},
        {QStringLiteral("none"), {}},
        {QStringLiteral("bad plus"), {{QStringLiteral("+"), QString()}}},
        {QStringLiteral("twin"), {{QStringLiteral("12345"), QString()}}},
    };
    const message_contacts::Local local = message_contacts::localRecords(book);
    // The number list keeps duplicates and runs parallel to the records: ann and twin each
    // contribute 12345.
    EXPECT_EQ(local.numbers, (QStringList{"12345", "12345"}));
    ASSERT_EQ(local.records.size(), 2);
    // The name was entered with two spaces on either side; the record holds it trimmed.
    EXPECT_EQ(local.records.first().value("nickName").toString(), QStringLiteral("ann"));

    // Registered records first; a local number any of them has is hidden (both twins).
    const QJsonArray registered{QJsonObject{{"mobile", 12345}, {"userId", "10000000901"}, {"nickName", "Alice"}}};
    // The answer carries mobile as a JSON number while the local records hold text, so the
    // comparison has to work across both types. Were it to miss, three records would come back
    // instead of one.
    const QList<QVariantMap> merged = message_contacts::merge(registered, local.records);
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged.first().value("userId").toString(), QStringLiteral("10000000901"));
    EXPECT_EQ(merged.first().value("mobile").toString(), QStringLiteral("12345"));
    // With nobody registered there is nothing to hide, and the twins are not folded into one even
    // though their numbers are equal.
    EXPECT_EQ(message_contacts::merge(QJsonArray(), local.records).size(), 2);
}

// Two steps are covered: linkify turns text into HTML whose href keeps the address as it was
// typed, and linkTarget later decides what such an href opens, an empty string meaning nothing.
TEST(GroupAnnouncement, LinksOpenWithASchemeAndTimesShowInUtc)
{
    EXPECT_EQ(GroupAnnouncementPageState::linkTarget("www.example.com/rules"), QStringLiteral("https://www.example.com/rules"));
    // Only https leaves the app: plain http and other schemes from the text open nothing.
    for (const char* closed : {"http://example.com", "HTTP://example.com", "ftp://example.com/a", "javascript://x%0aalert(1)"})
        EXPECT_EQ(GroupAnnouncementPageState::linkTarget(closed), QString()) << closed;
    // The scheme is recognised in either case and the address is handed back unchanged, not
    // rewritten to lower case.
    EXPECT_EQ(GroupAnnouncementPageState::linkTarget("HTTPS://example.com"), QStringLiteral("HTTPS://example.com"));
    EXPECT_EQ(GroupAnnouncementPageState::linkTarget("support@example.com"), QStringLiteral("mailto:support@example.com"));
    // The sample packs three cases into one sentence: a web address followed by a comma, which
    // must stay outside the link, a mail address, and angle brackets, which must be escaped so
    // that message text cannot turn into markup.
    const QString html = GroupAnnouncementPageState::linkify("see www.example.com/a, or mail a@b.io <now>");
    EXPECT_TRUE(html.contains("href=\"www.example.com/a\"")) << html.toStdString();
    EXPECT_TRUE(html.contains("href=\"a@b.io\""));
    EXPECT_TRUE(html.contains("&lt;now&gt;"));
    // The announcement pages draw an address that would open nothing as plain text, not as a dead link.
    const QString page = GroupAnnouncementPageState::linkify("old http://a.example/x, new https://b.example/y",
                                                             GroupAnnouncementPageState::LinkedAddresses::openable);
    // Comparing the whole string also proves that the text around the link is left as it was and
    // that the http address has no anchor at all.
    EXPECT_EQ(page, "old http://a.example/x, new <a href=\"https://b.example/y\" style=\"color:#00ADCB; "
                    "text-decoration:underline\">https://b.example/y</a>");
    EXPECT_EQ(ImGroupNotificationListEntity::fromJson({{"createTime", 0}}).createTime, 0);
    // A notification given as the number 3 leaves the optional empty, so a field of the wrong type
    // counts as absent.
    EXPECT_FALSE(ImGroupNotificationListEntity::fromJson({{"createTime", "0"}, {"notification", 3}}).notification.has_value());
}

TEST(ChatMedia, PicksAreCheckedByCountKindAndSize)
{
    QTemporaryDir dir;
    // Makes a file of the wanted size without writing a picture or a video into it. That is enough
    // because check accepts these files without decoding them; the later prepare step needs a real
    // image.
    const auto file = [&](const QString& name, qint64 size) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.resize(size);
        return f.fileName();
    };
    // The sizes show that the limits differ by kind: a picture of 30,000,000 bytes is refused
    // below while a video of 90,000,000 bytes passes. The upper-case MOV checks that the extension
    // is matched without regard to case.
    const QString png = file("a.png", 100), bigPng = file("big.png", 30 * 1000 * 1000), mov = file("clip.MOV", 90 * 1000 * 1000),
                  webm = file("clip.webm", 10), doc = file("notes.pdf", 10);
    EXPECT_EQ(ChatMedia::check({png, mov}).files.size(), 2);
    EXPECT_EQ(ChatMedia::check({png, mov}).files.at(1).elemType, ChatElemType::video);
    // Too many files stop the pick; a refused file stays behind with its reason and the others go.
    const struct { QStringList paths; qsizetype files; const char* error; QStringList refused; } cases[] = {
        {QStringList(7, png), 0, "You can select up to 6 files at a time", {}},
        {{png, bigPng}, 1, "", {"The file is too large"}},
        {{webm, png}, 1, "", {"This video format is not supported"}},
        {{doc, bigPng}, 0, "", {"This file type is not supported", "The file is too large"}},
    };
    // The two kinds of message stay apart: error speaks for the whole pick and leaves no files,
    // whereas refused holds one reason per rejected file in the order picked, as the last row
    // shows with a document before a large picture.
    for (const auto& c : cases) {
        const ChatMedia::Checked r = ChatMedia::check(c.paths);
        EXPECT_EQ(r.files.size(), c.files);
        EXPECT_EQ(r.error, QString::fromUtf8(c.error));
        EXPECT_EQ(r.refused, c.refused);
    }
    // A large picture is scaled to fit 1920 pixels and sent as JPEG.
    QImage image(4000, 1000, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels, so it is filled before being saved.
    image.fill(Qt::darkCyan);
    ASSERT_TRUE(image.save(dir.filePath("wide.png")));
    const ChatMedia::Prepared p = ChatMedia::prepare({dir.filePath("wide.png"), ChatElemType::image});
    EXPECT_EQ(p.fileName, QStringLiteral("wide.jpg"));
    // The longer side sets the scale: 4000 to 1920 is a factor of 0.48, which takes the height
    // from 1000 to 480 and keeps the proportions.
    EXPECT_EQ(QImage::fromData(p.bytes).size(), QSize(1920, 480));
}

// Fixture for the tests that need a signed-in user and a live chat connection.
class GroupInviteSandboxTest : public MessageSandboxTest
{
protected:
    // Selects the socket SDK, signs the demo user in to the app, then logs the same id in to chat
    // with a signature from the sandbox service. The snack record is reset last, so that a test
    // sees just the messages it caused itself. Returns the user id as text.
    QString signIn()
    {
        SocketChatSdk& chat = useSocketChat();
        const QString me = QString::number(signInDemo());
        EXPECT_TRUE(await(chat.login(me, chatService()->userSig(me))).ok());
        SnackBarState::instance().resetForTest();
        return me;
    }
};

// Walks the form through its checks in order: the format of the id, then whether it is the user's
// own, then whether the service knows it.
TEST_F(GroupInviteSandboxTest, SandboxUidsPassTheCreateConversationForm)
{
    const QString me = signIn();
    EXPECT_TRUE(CreateConversationState::isValidUID(me)) << me.toStdString();
    EXPECT_TRUE(CreateConversationState::isValidUID(SandboxChatService::kAlice));
    EXPECT_TRUE(await(MessageRepository::checkUserId(me)));
    CreateConversationState form;
    EXPECT_EQ(form.validate(me), QStringLiteral("Please do not enter your own UID"));

    // Checked on every edit, a cleared field too; a not-found message lasts until the next edit.
    const QString wrong = QStringLiteral("Please enter a correct UID");
    form._onInputChanged(QStringLiteral("1"));
    EXPECT_EQ(form.error(), wrong);
    form._onInputChanged(QString());
    EXPECT_EQ(form.error(), wrong);
    // Eleven digits, so the format check passes and the submit gets as far as the lookup, which
    // finds no such user.
    const QString nobody = QStringLiteral("19999999999");
    await(form._handleSubmit(nobody));
    EXPECT_EQ(form.error(), QStringLiteral("Please check if the user exists"));
    // A twelfth digit breaks the format, so the format message takes the place of the not-found
    // one.
    form._onInputChanged(nobody + QLatin1Char('9'));
    EXPECT_EQ(form.error(), wrong);
    // Going back to the number that was not found clears the error: the failed lookup is not
    // remembered, and an edit checks the format alone.
    form._onInputChanged(nobody);
    EXPECT_EQ(form.error(), QString());
}

TEST_F(GroupInviteSandboxTest, AJoinPageJoinsTheGroupOfItsLink)
{
    const QString me = signIn();
    EXPECT_EQ(me.size(), 11); // the app's UID rule: 11 digits
    // Alice creates the group with Bob, which gives the two members the page shows; the signed-in
    // user is left out so that there is something to join.
    const QString group = chatService()->createGroup(SandboxChatService::kAlice, {SandboxChatService::kBob}, QStringLiteral("Night Owls"));
    const QString code = chatService()->inviteLink(group);

    JoinGroupPageState page;
    await(page._loadInviteData(code));
    EXPECT_FALSE(page.loading());
    EXPECT_EQ(page.groupName(), QStringLiteral("Night Owls"));
    EXPECT_EQ(page.memberCountText(), QStringLiteral("2 Members"));
    EXPECT_FALSE(page.inGroup());
    // Joined: the chat opens 600 ms later.
    QCoro::Task<> joining = page._onJoinPressed();
    // The join task waits on the test's clock, so it cannot simply be awaited: each poll moves
    // that clock 100 ms until the delay has passed. The 5000 is the limit in real milliseconds.
    ASSERT_TRUE(QTest::qWaitFor([&] { clock().advance(100); return !page.joining(); }, 5000));
    // Awaited to its end so that the coroutine is finished while the page it works on still
    // exists.
    await(std::move(joining));
    // Asks the service, not the page, whether the user is now in the group.
    EXPECT_EQ(await(ChatSdk::instance().getGroupMembersInfo(group, {me})).data.size(), 1);

    // Now a member: the page says so and the button opens the chat without a join request.
    JoinGroupPageState again;
    await(again._loadInviteData(code));
    EXPECT_TRUE(again.inGroup());
    // The first page has already recorded a join, so the check below compares against this count
    // and not against zero.
    const int joins = chatService()->ops().count(QStringLiteral("joinGroup"));
    await(again._onJoinPressed()); // already in: the service answers 10013, the chat opens
    EXPECT_EQ(chatService()->ops().count(QStringLiteral("joinGroup")), joins + 1);
    // The answer that the user is already a member is treated as success, so no message may have
    // been shown.
    EXPECT_TRUE(snack_test::asked().isEmpty()) << snack_test::asked().join('|').toStdString();
}

TEST_F(GroupInviteSandboxTest, BadLinksLeaveThePageWithTheirReason)
{
    signIn();
    // The link is made while the group exists and the group is dropped afterwards. The code is
    // therefore well formed, and the refusal comes from the missing group and not from a bad code.
    const QString gone = chatService()->createGroup(SandboxChatService::kAlice, {}, QStringLiteral("Gone"));
    const QString goneCode = chatService()->inviteLink(gone);
    chatService()->dropGroup(gone);
    const struct { QString code; QString text; } cases[] = {
        {QStringLiteral("expired"), QStringLiteral("Expired QR Code")},
        {QStringLiteral("nonsense"), QStringLiteral("illegal parameter")},
        {goneCode, QStringLiteral("The group has been disbanded")},
    };
    for (const auto& c : cases) {
        // Reset for each row, because the expectation compares the complete list of messages,
        // which must hold this row's reason and nothing else.
        SnackBarState::instance().resetForTest();
        JoinGroupPageState page;
        await(page._loadInviteData(c.code));
        EXPECT_EQ(snack_test::asked(), QStringList{c.text}) << c.code.toStdString();
        EXPECT_TRUE(page.groupID().isEmpty());
    }
}

TEST_F(GroupInviteSandboxTest, TheInvitationFieldsAreReadLeniently)
{
    // applyInvitation parses text without a request, so this test needs no sign-in. One page is
    // reused throughout, which also shows that a later invitation replaces what an earlier one
    // set.
    JoinGroupPageState page;
    // A name of blanks falls back to "Group", and a count sent as text is still read as the number
    // 1234.
    EXPECT_TRUE(page.applyInvitation(R"({"shareGroupInfo":{"groupId":"g1","groupName":"  ","groupMemberNum":"1234"}})"));
    EXPECT_EQ(page.groupName(), QStringLiteral("Group"));
    EXPECT_EQ(page.memberCount(), 1234);
    // A count that cannot be read leaves the text empty, so the page shows no made-up number of
    // members.
    EXPECT_TRUE(page.applyInvitation(R"({"shareGroupInfo":{"groupId":"g1","groupMemberNum":"many"}})"));
    EXPECT_TRUE(page.memberCountText().isEmpty());
    // An object without the share information is accepted yet clears the group id g1 set before,
    // and with no group the button cannot be pressed.
    EXPECT_TRUE(page.applyInvitation(R"({})"));
    EXPECT_TRUE(page.groupID().isEmpty());
    EXPECT_FALSE(page.canPress());
    // The top level has to be an object; an array is refused outright.
    EXPECT_FALSE(page.applyInvitation(QStringLiteral("[1]")));
}

TEST_F(GroupInviteSandboxTest, PicturesReachThePeerThroughTheService)
{
    signIn();
    QTemporaryDir dir;
    // Well under the 1920-pixel limit, so the picture keeps its size and the peer's copy can be
    // compared with 64 by 48.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath("photo.jpg")));
    MessageChatController chat(SandboxChatService::kAlice, QString());
    chat.onInit();
    EXPECT_EQ(await(chat.sendPickedFiles({dir.filePath("photo.jpg")})), 1);
    const ChatMessage sent = chat.messageList().last();
    EXPECT_EQ(sent.elemType, ChatElemType::image);
    const QUrl url(sent.mediaUrl);
    // The message carries a URL whose id parameter names the stored file. Looking it up in the
    // service and decoding the bytes proves that the upload arrived, not merely that a message was
    // listed.
    const QString id = QUrlQuery(url).queryItemValue("id");
    EXPECT_EQ(QImage::fromData(chatService()->media(id).first).size(), QSize(64, 48));
    // Seven copies exceed the limit of six, so none is sent, not even the first six.
    EXPECT_EQ(await(chat.sendPickedFiles(QStringList(7, dir.filePath("photo.jpg")))), 0);
    EXPECT_TRUE(snack_test::asked().contains("You can select up to 6 files at a time"));
    chat.onClose();
}

// Dialogs asked for, closed at once.
struct ImmediateDialogs : OkDialogPresenter
{
    // Registers itself as the presenter for its lifetime. The destructor sets null instead of
    // restoring an earlier presenter, so two of these must not overlap.
    ImmediateDialogs() { setOkDialogPresenter(this); }
    ~ImmediateDialogs() override { setOkDialogPresenter(nullptr); }
    // Records the text and finishes without suspending, so code awaiting the dialog carries on at
    // once and the test needs nobody to press OK.
    QCoro::Task<> present(const QObject*, OkDialogOptions options) override
    {
        shown.append(options.content);
        co_return;
    }
    QStringList shown;
};

// Runs loadContacts three times on one controller, changing the permission in between: refused for
// good, then failing in the address book, then limited access that succeeds.
TEST_F(GroupInviteSandboxTest, ContactsAreReadOnlyWithThePermission)
{
    RecordingDevicePermissions permissions;
    ScopedVendor<DevicePermissions> perm(permissions);
    RecordingPhoneContacts book;
    book.contacts = {{QStringLiteral("Bob"), {{QStringLiteral("13800138003"), QString()}}},
                     {QStringLiteral("Ann"), {{QStringLiteral("+44 7700 900123"), QString()}}}};
    ScopedVendor<PhoneContacts> contacts(book);
    ImmediateDialogs dialogs;
    MessagePageController centre;

    // Every run ends by hiding the overlay, also one that never showed it.
    const int dismisses = LoadingState::instance().dismissCount();
    // Refused for good: the user gets a dialog, and the address book must not be touched.
    permissions.setStatus(Permission::contacts, PermissionStatus::permanentlyDenied);
    await(centre.loadContacts());
    EXPECT_EQ(dialogs.shown, QStringList{"Contact permission required to get contacts"});
    EXPECT_EQ(book.count("getContacts"), 0);
    EXPECT_FALSE(centre.contactsLoaded());
    EXPECT_EQ(LoadingState::instance().dismissCount(), dismisses + 1);

    permissions.setStatus(Permission::contacts, PermissionStatus::denied);
    // The queued exception surfaces as one general message; its own text, "address book locked",
    // is not shown to the user.
    book.failNext(PlatformException(QStringLiteral("io"), QStringLiteral("address book locked")));
    SnackBarState::instance().resetForTest();
    await(centre.loadContacts());
    EXPECT_EQ(snack_test::asked(), QStringList{"Failed to get contacts"});
    EXPECT_FALSE(centre.contactsLoaded());
    EXPECT_EQ(LoadingState::instance().dismissCount(), dismisses + 2);

    // Limited access reads what it may without asking again. Neither the numbers nor the request
    // and answer bodies that carry them reach the console.
    permissions.setStatus(Permission::contacts, PermissionStatus::limited);
    const int prompts = permissions.promptCount(Permission::contacts);
    // Turns on all the app's log categories, since a number missing from a silent log would prove
    // nothing.
    QLoggingCategory::setFilterRules(QStringLiteral("ravu.*=true"));
    ConsoleCapture console;
    await(centre.loadContacts());
    // Restored before the expectations run, so that the extra logging does not carry over into
    // other tests.
    QLoggingCategory::setFilterRules(QString());
    const QString printed = console.all();
    for (const char* number : {"13800138003", "7700900123", "MTK3MDUoRdmpDWYz"})
        EXPECT_FALSE(printed.contains(QLatin1String(number))) << number;
    // One request in total: the two failed runs before this one never got as far as asking the
    // service.
    EXPECT_EQ(sandbox().requests("/v1/user/check/register").size(), 1);
    const QString body = QString::fromUtf8(sandbox().requests("/v1/user/check/register").last().body);
    EXPECT_FALSE(redactSecrets(body).contains(QLatin1String("MTK3MDUoRdmpDWYz"))) << "the one redaction list names the field";
    EXPECT_EQ(permissions.promptCount(Permission::contacts), prompts);
    ASSERT_TRUE(centre.contactsLoaded());
    // Both contacts survive the merge. Bob is registered, so he comes first with a user id; Ann
    // exists just in the address book, so she follows without one and her number has lost its +44.
    ASSERT_EQ(centre.contactList().size(), 2);
    EXPECT_EQ(centre.contactList().at(0).value("userId").toString(), SandboxChatService::kBob);
    EXPECT_EQ(centre.contactList().at(1).value("mobile").toString(), QStringLiteral("7700900123"));
    EXPECT_TRUE(centre.contactList().at(1).value("userId").toString().isEmpty());
}

} // namespace
