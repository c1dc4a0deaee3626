// A share on the desktop copies what it would have shared and says so; nothing is reported as
// shared that did not leave the app some way.
#include "host/plugins/desktop_share_sheet.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_runtime.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "tests/support/await_task.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct DesktopShareCase
{
    const char* name;
    QString text;
    bool picture;
    ShareResult::Status status;
    QString copiedText; // what the clipboard holds as text afterwards
};

TEST(DesktopShareSheetTest, ASharePutsTheLinkOrPictureOnTheClipboardAndSaysSo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString png = dir.filePath("poster.png");
    QImage poster(4, 4, QImage::Format_RGB32);
    poster.fill(Qt::red);
    ASSERT_TRUE(poster.save(png));

    const DesktopShareCase cases[] = {
        {"a link", "https://x.test/invite?code=7", false, ShareResult::Status::success, "https://x.test/invite?code=7"},
        {"nothing to share", "  ", false, ShareResult::Status::unavailable, ""},
        {"a poster with its link", "https://x.test/i", true, ShareResult::Status::success, "https://x.test/i"},
        {"a poster alone", "", true, ShareResult::Status::success, ""},
    };
    for (const DesktopShareCase& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingClipboard clipboard;
        ScopedVendor<Clipboard> useClipboard(clipboard);
        SnackBarState::instance().resetForTest();
        DesktopShareSheet sheet;
        const ShareResult result = c.picture ? test_tasks::await(sheet.shareFiles({png}, c.text, {}, {}))
                                             : test_tasks::await(sheet.shareText(c.text, {}, {}));
        EXPECT_EQ(result.status, c.status);
        EXPECT_EQ(clipboard.text(), c.copiedText);
        const auto& calls = SnackBarState::instance().calls();
        const bool said = !calls.isEmpty() && calls.last().text == LtRuntime::textByKey("copied_to_clipboard");
        EXPECT_EQ(said, c.status == ShareResult::Status::success) << "the user is told the link or picture was copied";
        if (c.picture && c.text.isEmpty() && QGuiApplication::clipboard()) {
            EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
        }
    }
}

} // namespace
