/*
 * Checks the options MediaPicker hands to the platform picker, the cap on multiple images, and the
 * share sheet anchor. ScopedVendor puts a test picker in place of the platform's, and
 * QCoro::waitFor runs each task to its end so results can be compared directly. The anchor test
 * needs a real window, which PageHarness supplies.
 */
#include "common/utils/media_picker.h"

#include "common/utils/storage/temp_storage_test.h"
#include "tests/support/page_harness.h"

#include <QImage>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Plays a platform that ignores the limit: it returns eight paths whatever it is asked for, so
// pickMultiImage has two to cut. Only the paths are counted, so the files need not exist.
class GenerousPicker : public ImagePicker
{
public:
    QCoro::Task<std::optional<QString>> pickImage(ImageSource, ImagePickOptions) override { co_return std::nullopt; }
    QCoro::Task<QStringList> pickMultiImage(ImagePickOptions, int) override
    {
        QStringList eight;
        for (int i = 0; i < 8; ++i)
            eight << QStringLiteral("/picked/%1.jpg").arg(i);
        co_return eight;
    }
};

TEST(MediaPicker, AsksThePlatformPickerWithTheUploadLimits)
{
    TempStorage storage;
    LocalImagePicker local;
    ScopedVendor<ImagePicker> use(local);
    // Wider than the 1024 bound used for multiple images, so a bound applied by mistake would show
    // in the size.
    QImage image(1500, 300, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString source = storage.root() + "/photo.png";
    ASSERT_TRUE(image.save(source));

    local.supply({source});
    const std::optional<QString> picked = QCoro::waitFor(MediaPicker::pickImage(ImageSource::gallery));
    ASSERT_TRUE(picked);
    EXPECT_EQ(QImage(*picked).size(), QSize(1500, 300)) << "no bounds: the image keeps its size";
    // The whole argument object is compared, so unset bounds must be absent from the call.
    EXPECT_EQ(local.lastCall("pickImage").args, (QJsonObject{{"imageQuality", 90}, {"source", "gallery"}}));

    local.supply({});
    EXPECT_EQ(QCoro::waitFor(MediaPicker::pickImage(ImageSource::camera, 1024, 1024)), std::nullopt) << "cancelled";
    EXPECT_EQ(local.lastCall("pickImage").args.value("maxWidth").toDouble(), 1024);

    local.supply({source, source});
    EXPECT_EQ(QCoro::waitFor(MediaPicker::pickMultiImage()).size(), 2);
    EXPECT_EQ(local.lastCall("pickMultiImage").args,
              (QJsonObject{{"imageQuality", 90}, {"maxWidth", 1024}, {"maxHeight", 1024}, {"limit", 6}}));

    // Each picker is declared before its ScopedVendor and so outlives it, locals being destroyed
    // in reverse order.
    GenerousPicker generous;
    ScopedVendor<ImagePicker> useGenerous(generous);
    EXPECT_EQ(QCoro::waitFor(MediaPicker::pickMultiImage()).size(), 6) << "never more than 6, whatever the platform gives";
}

TEST(ShareSheetOrigin, CentreOfTheOverlayOnceItHasASize)
{
    const QRectF fallback(10, 20, 30, 40);
    QQuickItem detached;
    EXPECT_EQ(shareSheetOriginAfterDialog(fallback, &detached), fallback) << "no window, no size: the fallback";

    PageHarness page;
    QTemporaryDir dir;
    QFile f(dir.filePath("Root.qml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("import QtQuick\nItem {}\n");
    // Closing flushes the buffered text to disk before the page is loaded from it.
    f.close();
    ASSERT_TRUE(page.load(QUrl::fromLocalFile(f.fileName())));
    QQuickItem* overlay = page.window()->contentItem();
    const QRectF origin = shareSheetOriginAfterDialog(fallback, overlay);
    EXPECT_EQ(origin.size(), QSizeF(64, 64));
    // 375 x 812 is the harness window's size, so the expected centre is (187.5, 406) within the
    // overlay, mapped to global coordinates.
    EXPECT_EQ(origin.center(), overlay->mapToGlobal(QPointF(375 / 2.0, 812 / 2.0)));
    EXPECT_EQ(shareSheetOriginAfterDialog(fallback), origin) << "the app's window is the default overlay";
}

} // namespace
