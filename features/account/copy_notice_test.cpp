// Copy buttons of the account screens: each puts its value on the clipboard and says so with its
// screen's own text.
#include "features/account/account_fixture_test.h"

#include "common/widgets/common_snack_bar.h"
#include "features/account/controller/user_home_controller.h"
#include "features/account/preference/network_status_controller.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <functional>

namespace {

using account_test::AccountSandboxTest;

class CopyNoticeTest : public AccountSandboxTest
{
};

// Runs each copy button against a recording clipboard and checks both the copied value and the
// notice.
TEST_F(CopyNoticeTest, EveryCopyButtonSaysItCopied)
{
    signInDemo();
    RecordingClipboard clipboard;
    // The recording clipboard takes the vendor slot for the length of this scope, so the taps
    // write to it.
    ScopedVendor<Clipboard> slot(clipboard);
    UserHomeController home;
    NetworkStatusController network;
    struct Case
    {
        const char* button;
        std::function<void()> tap;
        QString copied;
        const char* notice;
    };
    // The expected values are read while the table is built, so signInDemo() has to come first for
    // the UID to be the demo user's.
    const QList<Case> cases{
        {"user centre UID", [&] { home.copyUid(); }, home.uid(), "Copied Successfully"},
        {"network status device id", [&] { network.copyDeviceId(); }, network.deviceId(), "Copied Successfully"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Resetting the text keeps a button that copies nothing from passing on the value left by
        // the case before it.
        clipboard.setText(QStringLiteral("before"));
        const qsizetype calls = SnackBarState::instance().calls().size();
        c.tap();
        EXPECT_EQ(clipboard.text(), c.copied);
        // A fatal check, because last() below needs a list that is not empty.
        ASSERT_EQ(SnackBarState::instance().calls().size(), calls + 1) << "a copy says nothing";
        const SnackBarMessage said = SnackBarState::instance().calls().last();
        EXPECT_EQ(said.kind, SnackBarKind::success);
        EXPECT_EQ(said.text, QString::fromLatin1(c.notice));
    }
}

} // namespace
