// The clipboard as the app's helper reads it.
#include "common/utils/common_util.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "platform/vendors/recording/recording_vendor.h"
#include "tests/support/await_task.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using test_tasks::await;

// Text as it is; nothing, not the empty text, when the clipboard holds no text (a picture, or nothing).
TEST(CommonUtilTest, TheClipboardGivesItsTextOrNothing)
{
    SystemClipboard system;
    ScopedVendor<Clipboard> use(system);
    QClipboard* clipboard = QGuiApplication::clipboard();
    ASSERT_NE(clipboard, nullptr);
    clipboard->setText(QStringLiteral("0x9f3c 11"));
    EXPECT_EQ(await(CommonUtil::getClipboardData()), QStringLiteral("0x9f3c 11"));
    QImage picture(4, 4, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    clipboard->setImage(picture);
    EXPECT_EQ(await(CommonUtil::getClipboardData()), std::nullopt) << "a picture";
    clipboard->clear();
    EXPECT_EQ(await(CommonUtil::getClipboardData()), std::nullopt) << "an empty clipboard";
}

} // namespace
