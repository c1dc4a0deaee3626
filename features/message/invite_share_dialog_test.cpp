// The invite-share sheet of a phone contact: the SMS address, and the link copied, shared and
// texted whether or not it has loaded.
#include "common/widgets/common_snack_bar.h"
#include "features/message/message_test_support.h"
#include "features/message/widgets/invite_share_dialog.h"
#include "features/share/controller/share_invite_controller.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/vendors/url_launcher/url_launcher.h"
#include "tests/support/snack_texts.h"

#include <QTest>

namespace {

// Checks InviteShareDialogState without loading its sheet: first the static builders of the text
// and the address, then a live state object whose link comes from the ShareInviteController
// registered under kControllerTag. A recording clipboard, share sheet and URL launcher fill the
// vendor slots, so an action is judged by the call it leaves behind. The second test is one
// ordered story on one state: copy, share, a refused text message, an accepted one, and at last
// destruction, which must take the controller out of the registry.
TEST(InviteShareDialog, TheSmsAddressCarriesTheNumberAndTheEncodedBody)
{
    ScopedLocale locale;
    const QString body = InviteShareDialogState::smsBody(QStringLiteral("https://m.test/r?code=AB 1"));
    EXPECT_EQ(body, QStringLiteral("Click my referral link to register Morventa and get up to 500USDT reward!: https://m.test/r?code=AB 1"));
    EXPECT_EQ(InviteShareDialogState::smsUri(QStringLiteral("13800138000"), body),
              QStringLiteral("sms:13800138000&body=Click%20my%20referral%20link%20to%20register%20Morventa%20and%20get%20up%20to%20"
                             "500USDT%20reward!%3A%20https%3A%2F%2Fm.test%2Fr%3Fcode%3DAB%201"));
    // Marks such as ~*'()-_. stay as they are, while é becomes its two UTF-8 bytes, %C3%A9. With
    // the "!" kept above, this is the character set that JavaScript's encodeURIComponent leaves
    // alone.
    EXPECT_EQ(InviteShareDialogState::smsUri(QStringLiteral("1"), QString::fromUtf8("~*'()-_.é")),
              QStringLiteral("sms:1&body=~*'()-_.%C3%A9"));
}

class InviteShareDialogTest : public MessageSandboxTest
{
protected:
    void SetUp() override
    {
        MessageSandboxTest::SetUp();
        SnackBarState::instance().resetForTest();
    }
    // The recorders must stay above the slots that refer to them: members are destroyed in reverse
    // order, so a slot lets go of its recorder while that still exists.
    RecordingClipboard clipboard;
    RecordingShareSheet sheet;
    RecordingUrlLauncher launcher;
    ScopedVendor<Clipboard> clipboardSlot{clipboard};
    ScopedVendor<ShareSheet> sheetSlot{sheet};
    ScopedVendor<UrlLauncher> launcherSlot{launcher};
    ScopedLocale locale;
};

TEST_F(InviteShareDialogTest, EachActionSharesTheControllersLinkAndTheSheetReleasesIt)
{
    auto state = std::make_unique<InviteShareDialogState>();
    state->setPhoneNumber(QStringLiteral("13900000001"));
    ASSERT_TRUE(Get::isRegistered<ShareInviteController>(InviteShareDialogState::kControllerTag));
    auto* controller = Get::find<ShareInviteController>(InviteShareDialogState::kControllerTag);

    controller->setInviteLink(QString()); // not loaded yet: the empty link is copied all the same
    state->copyLink();
    EXPECT_EQ(clipboard.text(), QString());
    EXPECT_EQ(snack_test::asked(), QStringList{"Copied Successfully"});

    controller->setInviteLink(QStringLiteral("https://m.test/r?code=XY"));
    EXPECT_EQ(state->inviteLink(), QStringLiteral("https://m.test/r?code=XY"));
    state->_shareMore();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet.callsOf("shareUri").size() == 1; }, 2000));
    EXPECT_EQ(sheet.callsOf("shareUri").first().args.value("uri").toString(), QStringLiteral("https://m.test/r?code=XY"));
    EXPECT_TRUE(sheet.callsOf("shareText").isEmpty()) << "the link goes as a link";

    // Drops the "Copied Successfully" entry; otherwise the wait below would be satisfied at once
    // by the old message.
    SnackBarState::instance().resetForTest();
    launcher.setSchemeLaunchable(QStringLiteral("sms"), false);
    state->sendSms();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !snack_test::asked().isEmpty(); }, 2000));
    EXPECT_EQ(snack_test::asked(), QStringList{"Failed to send SMS"});

    launcher.setSchemeLaunchable(QStringLiteral("sms"), true);
    state->sendSms();
    // Exactly one launch is expected after two sendSms calls, so the refused attempt must not
    // count as launched.
    ASSERT_TRUE(QTest::qWaitFor([&] { return launcher.launched().size() == 1; }, 2000));
    EXPECT_TRUE(launcher.launched().first().toString(QUrl::FullyEncoded).startsWith(QStringLiteral("sms:13900000001&body=Click%20my")));

    state.reset();
    EXPECT_FALSE(Get::isRegistered<ShareInviteController>(InviteShareDialogState::kControllerTag));
}

} // namespace
