/*
 * Checks the scan flow from pixels to routes. Codes are drawn in memory and read back as images,
 * as video frames and as a picked file, so neither a camera nor stored pictures are needed. The
 * routing tests drive the controller and the page state against the real router, with a fake
 * sign-in handler whose answer depends on the key, and judge them by the route stack, the snack
 * bar calls and the keys received. The last fixture loads the QML page itself and checks its texts
 * and layout. Several settings are process-wide, so the fixtures put them back after each test.
 */
#include "common/service/routing_fixture_test.h"
#include "common/utils/qr_decoder.h"
#include "common/utils/qr_frame_scanner.h"
#include "common/utils/qr_scan_module.h"
#include "common/theme/screen_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/qr_code_item.h"
#include "features/common/pages/qr_code_scan_controller.h"
#include "platform/core/build_settings.h"
#include "platform/vendors/image_picker/image_picker.h"
#include "platform/vendors/permissions/device_permissions.h"
#include "tests/support/page_harness.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// Codes are read by the scanning module, from the build tree here.
const bool g_qrModuleInstalled = (QrScanModule::install(QStringLiteral(RAVU_QRSCAN_MODULE)), true);

/// A QR code of text as libqrencode draws it: black modules, a quiet zone, scale pixels a module.
QImage qrImage(const QString& text, int scale = 6)
{
    int size = 0;
    const std::vector<bool> modules = QrCodeItem::encode(text, &size);
    const int quiet = 4;
    // The quiet zone is added on both sides: a code of 21 modules at scale 6 gives (21 + 8) * 6 =
    // 174 pixels a side.
    QImage image((size + 2 * quiet) * scale, (size + 2 * quiet) * scale, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            if (modules[size_t(y * size + x)])
                p.fillRect((x + quiet) * scale, (y + quiet) * scale, scale, scale, Qt::black);
    return image;
}

TEST(QrDecoderTest, ReadsCodesDrawnByTheEncoder)
{
    for (const QString& text : {QString("TXk2mB9dE4Rt7Lq"), QString("abc&qrLogin"), QString("https://www.morventa.example/en/inviteGroup?code=G1"),
                                QString::fromUtf8("地址 0x12ab")}) {
        // Comparing with a list of one also fails when a code is reported twice.
        EXPECT_EQ(QrDecoder::decode(qrImage(text)), QStringList{text}) << text.toStdString();
    }
    QImage blank(200, 200, QImage::Format_RGB32);
    blank.fill(Qt::white);
    EXPECT_TRUE(QrDecoder::decode(blank).isEmpty());
    // A null image and a file that does not exist give an empty list, the same as a picture
    // without a code.
    EXPECT_TRUE(QrDecoder::decode(QImage()).isEmpty());
    EXPECT_TRUE(QrDecoder::decodeFile("/nonexistent.png").isEmpty());
}

// A camera frame holding image, as a video sink hands it over.
QVideoFrame videoFrame(const QImage& image)
{
    // Four bytes a pixel in both the image and the frame, so that rows can be copied without
    // conversion.
    const QImage rgb = image.convertToFormat(QImage::Format_RGBX8888);
    QVideoFrame frame(QVideoFrameFormat(rgb.size(), QVideoFrameFormat::Format_RGBX8888));
    // The frame's memory may be written only while it is mapped; if mapping fails, an invalid
    // frame is returned.
    if (!frame.map(QVideoFrame::WriteOnly))
        return {};
    // Copied row by row because the frame may pad its lines to a stride other than width * 4.
    for (int y = 0; y < rgb.height(); ++y)
        memcpy(frame.bits(0) + qsizetype(y) * frame.bytesPerLine(0), rgb.constScanLine(y), size_t(rgb.width()) * 4);
    frame.unmap();
    return frame;
}

TEST(QrFrameScannerTest, ReadsTheSinksFramesThroughTheModuleAtMostOncePerInterval)
{
    QVideoSink sink;
    QrFrameScanner scanner;
    // A minute is far longer than the test runs, so the second frame surely falls within the
    // interval.
    scanner.setProperty("interval", 60000);
    QSignalSpy scanned(&scanner, &QrFrameScanner::codeScanned);
    scanner.setVideoSink(&sink);
    // Without the module no frame could be read, and the counts below would fail for a misleading
    // reason.
    ASSERT_NE(QrScanModule::engine(), nullptr);

    sink.setVideoFrame(videoFrame(qrImage("abc&qrLogin")));
    ASSERT_EQ(scanned.count(), 1);
    EXPECT_EQ(scanned.at(0).at(0).toString(), "abc&qrLogin");
    // Within the interval, and while paused, frames are not read.
    sink.setVideoFrame(videoFrame(qrImage("second")));
    EXPECT_EQ(scanned.count(), 1);
    // With no interval left, the pause alone can explain why the third frame is not read.
    scanner.setProperty("interval", 0);
    scanner.setPaused(true);
    sink.setVideoFrame(videoFrame(qrImage("third")));
    EXPECT_EQ(scanned.count(), 1);
    scanner.setPaused(false);
    // The count goes from 1 to 2, which shows that the frame sent during the pause was not kept
    // for later.
    sink.setVideoFrame(videoFrame(qrImage("fourth")));
    ASSERT_EQ(scanned.count(), 2);
    EXPECT_EQ(scanned.at(1).at(0).toString(), "fourth");
    // A sink taken away is no longer watched; what is not a video sink is refused.
    scanner.setVideoSink(nullptr);
    sink.setVideoFrame(videoFrame(qrImage("fifth")));
    EXPECT_EQ(scanned.count(), 2);
    // A plain QObject stands for a wrong assignment from QML; the scanner's sink stays null.
    QObject other;
    scanner.setVideoSink(&other);
    EXPECT_EQ(scanner.videoSink(), nullptr);
}

// Signs a user in and installs a sign-in handler that records each key it gets.
class QRCodeScanTest : public RoutingTest
{
protected:
    void SetUp() override
    {
        RoutingTest::SetUp();
        signIn();
        SnackBarState::instance().resetForTest();
        QRCodeScanController::setQrLoginHandler([this](QString key, std::function<bool(int)> onError) -> QCoro::Task<std::optional<QVariantMap>> {
            keys << key;
            // "expired" reports code 921 and ends without a response once the controller has
            // claimed it; "broken" ends without reporting anything; other keys are confirmed.
            if (key == "expired" && onError(921))
                co_return std::nullopt;
            if (key == "broken")
                co_return std::nullopt;
            co_return QVariantMap{{"clientIp", "1.2.3.4"}};
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture and sits in a static, so it has to go before the
        // fixture does.
        QRCodeScanController::setQrLoginHandler({});
        QRCodeScanPageState::setCameraAvailableForTest(std::nullopt);
        RoutingTest::TearDown();
    }
    QString hostLink(const QString& rest) const { return "https://" + BuildSettings::inviteLinkHosts().first() + rest; }

    QStringList keys;
};

TEST_F(QRCodeScanTest, DispatchByTextForm)
{
    QRCodeScanController c;
    c.dispatchAction("TXk2mB9dE4Rt7Lq"); // an address: one part, nothing more
    c.dispatchAction("abc&qrLogin&x");
    // Neither one part nor three parts may open a page or show a warning.
    EXPECT_EQ(stackNames(), QStringList{"/"});
    EXPECT_TRUE(SnackBarState::instance().calls().isEmpty());

    c.dispatchAction("abc&other");
    ASSERT_EQ(SnackBarState::instance().calls().size(), 1);
    EXPECT_EQ(SnackBarState::instance().calls()[0].kind, SnackBarKind::warn);

    c.dispatchAction("abc&qrLogin");
    // The sign-in runs as a coroutine, so events are processed before its outcome is checked.
    pumpEvents();
    EXPECT_EQ(keys, QStringList{"abc"});
    EXPECT_EQ(top(), "/login/scanConfirm");
    EXPECT_EQ(Router::instance().arguments().toMap().value("qrKey"), "abc");
    // Back to the root, so that the next case is judged on its own route.
    Router::instance().popUntil("/");

    c.dispatchAction("expired&qrLogin");
    pumpEvents();
    EXPECT_EQ(top(), "/login/scanRetry");
    Router::instance().popUntil("/");
    c.dispatchAction("broken&qrLogin");
    pumpEvents();
    // Without a response and without code 921, neither the confirmation nor the retry page opens.
    EXPECT_EQ(stackNames(), QStringList{"/"});
}

TEST_F(QRCodeScanTest, GroupInvitationLinks)
{
    // The link may stand inside other text, and the capture ends at the "&" before x=1.
    EXPECT_EQ(QRCodeScanController::inviteGroupCode("join: " + hostLink("/zh-CN/inviteGroup?code=G42&x=1")), "G42");
    EXPECT_EQ(QRCodeScanController::inviteGroupCode(hostLink("/inviteGroup?code=G7")), "G7");
    // Refused in turn: two path segments before inviteGroup, plain http, a host that is not
    // listed, and a different letter case.
    EXPECT_FALSE(QRCodeScanController::inviteGroupCode(hostLink("/a/b/inviteGroup?code=G7")).has_value());
    EXPECT_FALSE(QRCodeScanController::inviteGroupCode("http://" + BuildSettings::inviteLinkHosts().first() + "/inviteGroup?code=G7").has_value());
    EXPECT_FALSE(QRCodeScanController::inviteGroupCode("https://evil.test/inviteGroup?code=G7").has_value());
    EXPECT_FALSE(QRCodeScanController::inviteGroupCode(hostLink("/INVITEGROUP?code=G7")).has_value());

    QRCodeScanController c;
    c.dispatchAction(hostLink("/en/inviteGroup?code=G42"));
    EXPECT_EQ(top(), "/home/message/joinGroupPage");
    EXPECT_EQ(Router::instance().arguments().toMap(), (QVariantMap{{"code", "G42"}}));
    Router::instance().popUntil("/");
    // Without "code=" the text falls through to the "&" rule: two parts, not a sign-in, a warning.
    c.dispatchAction(hostLink("/en/inviteGroup?x=1&y"));
    EXPECT_EQ(stackNames(), QStringList{"/"});
    EXPECT_EQ(SnackBarState::instance().calls().size(), 1);
}

TEST_F(QRCodeScanTest, FirstScanClosesThePageWithItsTextOnlyOnce)
{
    // The pending task is kept, because it yields the text with which the page closes.
    auto result = Router::instance().toNamed("/qrcodeScan");
    ASSERT_EQ(top(), "/qrcodeScan");
    QRCodeScanPageState state;
    // The state is built by hand here, so it is given the key of the route it is to close.
    state.setProperty("routeKey", qint64(Router::instance().top()->key));
    QRCodeScanPageState::setCameraAvailableForTest(false);
    state.start();
    state.onCodeScanned("");
    // An empty text must not use up the single scan; the page is still open for the next one.
    EXPECT_EQ(top(), "/qrcodeScan");
    state.onCodeScanned("0xAddress");
    state.onCodeScanned("abc&qrLogin");
    pumpEvents();
    EXPECT_EQ(QCoro::waitFor(result), QVariant("0xAddress"));
    EXPECT_EQ(stackNames(), QStringList{"/"});
    // The second text would have signed in with "abc"; no key shows that it was dropped.
    EXPECT_TRUE(keys.isEmpty());
    EXPECT_EQ(QRCodeScanPageState::scanArea(320, 640), 180);
    EXPECT_EQ(QRCodeScanPageState::scanArea(390, 844), 235);
}

TEST_F(QRCodeScanTest, PickedPictureIsDecoded)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("code.png");
    ASSERT_TRUE(qrImage("abc&qrLogin").save(file));
    // Stands in for the gallery and answers with the file just written, so the whole path from
    // picking to confirming runs.
    LocalImagePicker picker;
    picker.supply({file});
    ScopedVendor<ImagePicker> usePicker(picker);
    Router::instance().toNamed("/qrcodeScan");
    QRCodeScanPageState state;
    state.setProperty("routeKey", qint64(Router::instance().top()->key));
    state.start();
    state.pickImage();
    pumpEvents();
    EXPECT_TRUE(state.handled());
    EXPECT_EQ(keys, QStringList{"abc"});
    EXPECT_EQ(top(), "/login/scanConfirm");
}

TEST_F(QRCodeScanTest, GuestsCannotOpenThePage)
{
    // An empty token makes the user a guest, and the router leads to the login page instead.
    user->setAuthToken(AuthorizeToken());
    Router::instance().toNamed("/qrcodeScan");
    EXPECT_EQ(top(), "/login");
}

// ---- the page on screen ----------------------------------------------------------------------

class QRCodeScanPageTest : public ThemedPageTest
{
protected:
    void TearDown() override
    {
        ThemedPageTest::TearDown();
        QRCodeScanPageState::setCameraAvailableForTest(std::nullopt);
        Router::instance().reset();
        // Drops registered controllers, so that the next test starts without them.
        Get::reset();
    }
};

TEST_P(QRCodeScanPageTest, WithoutACameraTheTipAndThePictureButtonShow)
{
    QRCodeScanPageState::setCameraAvailableForTest(false);
    // A home indicator below the page: the tip's place leaves it out.
    ScreenUtil::instance().setBottomSafeInset(34);
    // Restored by a destructor because a failing ASSERT leaves the test function early.
    struct Restore { ~Restore() { ScreenUtil::instance().setBottomSafeInset(0); } } restore;
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/common/pages/QRCodeScanPage.qml")));
    EXPECT_EQ(page().text("qrScanTitle"), "Scan QR Code");
    EXPECT_EQ(page().text("qrScanTip"),
              "Align the QR code within the rectangular frame and the system will automatically recognize it.");
    EXPECT_TRUE(page().item("qrPickImage")->isVisible());
    // The larger cut-out, so the test screen measures at least 375 both ways.
    EXPECT_EQ(page().item("qrCutOut")->width(), 235);
    // The tip's top: half the screen less the status bar, the 48-unit bar, the 80-unit offset and
    // the bottom inset, plus half the scan area.
    const ScreenUtil& screen = ScreenUtil::instance();
    QQuickItem* tip = page().item("qrScanTip");
    ASSERT_EQ(screen.bottomSafeInset(), 34);
    EXPECT_DOUBLE_EQ(tip->y(), (screen.screenHeight() - screen.statusBarHeight() - 48 - 80 - screen.bottomSafeInset()) / 2
                                   + 235 / 2.0);
    EXPECT_EQ(tip->property("color").value<QColor>(), QColor("#FFFFFF"));
    page().screenshot(shotName("qr_code_scan_page"));
}

INSTANTIATE_PAGE_THEMES(QRCodeScanPageTest);

} // namespace
