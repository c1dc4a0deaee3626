// The screenshot share sheet in the app's navigator against the sandbox, in both themes: a tall
// capture framed with the invitation, saved and shared from the sheet, for a member and a guest.
#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "features/invite/invite_test_support.h"
#include "features/share/controller/share_invite_controller.h"
#include "features/share/widgets/commone_share_invite_bottom_dialog.h"
#include "platform/core/app_paths.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "platform/vendors/share/share_sheet.h"
#include "platform/vendors/share/social_share.h"
#include "tests/support/page_harness.h"
#include "tests/support/test_images.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QTest>

namespace {

// Taller than the sheet's window onto it, so the capture scrolls.
QByteArray tallCapture()
{
    // At 375 by 1200 the loop below paints twelve white bands, 40 pixels high, at y = 0, 100 and
    // so on up to 1100, over a blue ground.
    QImage image(375, 1200, QImage::Format_RGB32);
    image.fill(QColor(0x1e, 0x88, 0xe5));
    QPainter p(&image);
    for (int y = 0; y < 1200; y += 100)
        p.fillRect(0, y, 375, 40, QColor(0xff, 0xff, 0xff));
    // The painter has to let go of the image before its pixels are encoded.
    p.end();
    return test_images::pngBytes(image);
}

// Runs each test once per theme: theme() hands the parameter to the base fixture. The helpers look
// items up by name on the live page, so a test must open the sheet before it taps anything in it.
class ScreenshotShareSheetTest : public InviteNavigatorTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    ScreenshotShareSheetTest() : InviteNavigatorTest(false) {}
    PageTheme theme() const override { return GetParam(); }
    QQuickItem* shown(const QString& name)
    {
        // Several objects may carry the name, so the first visible item with a width wins. A null
        // result covers both a missing item and a hidden one.
        for (QObject* o : page->findAll(name))
            if (auto* item = qobject_cast<QQuickItem*>(o); item && item->isVisible() && item->width() > 0)
                return item;
        return nullptr;
    }
    void tap(const QString& name)
    {
        QQuickItem* item = shown(name);
        ASSERT_NE(item, nullptr) << name.toStdString();
        // The centre is mapped to scene coordinates because the click is sent to the window, not
        // to the item.
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(page->window(), Qt::LeftButton, {}, c.toPoint());
    }
    void open()
    {
        // show() completes when the sheet closes, so it is started here without being awaited; the
        // waits below find out when the sheet is up.
        AppErrorZone::run(CommoneShareInviteBottomDialog::show(tallCapture()));
        // The picture is loaded from a file, so the item can exist before its pixels do. Status 1
        // is Ready for a QML Image.
        ASSERT_TRUE(page->waitFor([&] { return shown("screenshotImage") && shown("screenshotImage")->property("status").toInt() == 1; }));
        ASSERT_TRUE(idle());
    }
};

TEST_P(ScreenshotShareSheetTest, AMemberSavesAndSharesTheFramedCapture)
{
    signInDemo();
    open();
    auto* ctl = Get::tryFind<ShareInviteController>();
    ASSERT_NE(ctl, nullptr) << "the sheet stands on the share controller";
    // The code may arrive after the sheet opens; comparing the text earlier could match an empty
    // code, which any string contains.
    ASSERT_TRUE(page->waitFor([&] { return !ctl->inviteCode().isEmpty(); }));
    EXPECT_TRUE(ShareComponentFlag::isShareComponentOpen());
    EXPECT_TRUE(shown("screenshotCodeLine")->property("text").toString().contains(ctl->inviteCode()));
    EXPECT_GT(shown("screenshotScroll")->property("contentHeight").toDouble(), shown("screenshotScroll")->height())
        << "a tall capture scrolls inside the card";
    page->settle();
    {
        // The card stands centred above the bottom margin, clear of the panel.
        QQuickItem* card = shown("screenshotPosterCard");
        QQuickItem* panel = shown("screenshotSharePanel");
        ASSERT_TRUE(card && panel);
        EXPECT_NEAR(card->y() + card->height() / 2, card->parentItem()->height() / 2, 1);
        // The card's bottom edge is mapped into the panel's parent, so both y values count from
        // the same origin.
        EXPECT_LE(card->mapToItem(panel->parentItem(), QPointF(0, card->height())).y(), panel->y());
    }
    page->screenshot(shot("screenshot_share_sheet"));

    tap("shareAction_save");
    ASSERT_TRUE(page->waitFor([&] { return !gallerySaver.callsOf("saveImage").isEmpty(); }));
    // The saved picture is the card at three pixels per point, capture and strip included.
    const QStringList saved = QDir(AppPaths::documents() + "/gallery").entryList(QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    const QImage poster(AppPaths::documents() + "/gallery/" + saved.first());
    const QQuickItem* card = shown("screenshotPoster");
    // A card 300 points wide must give a picture 900 pixels wide; rounding covers cards of
    // fractional size.
    EXPECT_EQ(poster.width(), qRound(card->width() * 3));
    EXPECT_EQ(poster.height(), qRound(card->height() * 3));

    tap("shareAction_whatsapp");
    ASSERT_TRUE(page->waitFor([&] { return !socialShare.callsOf("share").isEmpty(); }));
    EXPECT_EQ(socialShare.callsOf("share").last().args["link"].toString(), ctl->inviteLink());
    tap("shareAction_more");
    ASSERT_TRUE(page->waitFor([&] { advance(50); return !shareSheet.callsOf("shareFiles").isEmpty(); }));

    Router::instance().closeDialog();
    ASSERT_TRUE(idle());
    // The flag is polled because it need not drop in the same step as the dialog closes.
    ASSERT_TRUE(page->waitFor([] { return !ShareComponentFlag::isShareComponentOpen(); }));
}

TEST_P(ScreenshotShareSheetTest, AGuestSeesNoCodeLineAndBytesThatAreNoPictureOpenNothing)
{
    // Sign-in services are registered but nobody signs in, which makes this the guest case.
    demo_session::registerSignInServices();
    AppErrorZone::run(CommoneShareInviteBottomDialog::show(QByteArray("not a picture")));
    // Gives queued work a turn, so a dialog opened by mistake would have a chance to show before
    // the check.
    QCoreApplication::processEvents();
    EXPECT_FALSE(Router::instance().isDialogOpen());

    open();
    EXPECT_EQ(shown("screenshotCodeLine"), nullptr);
    page->settle();
    page->screenshot(shot("screenshot_share_sheet_guest"));
    tap("shareSheetClose");
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isDialogOpen(); }));
}

// The suffix names the theme in the test output, as in Themes/ScreenshotShareSheetTest with /Dark
// or /Light at the end.
INSTANTIATE_TEST_SUITE_P(Themes, ScreenshotShareSheetTest, ::testing::Values(PageTheme::Light, PageTheme::Dark),
                         [](const auto& info) { return info.param == PageTheme::Dark ? "Dark" : "Light"; });

} // namespace
