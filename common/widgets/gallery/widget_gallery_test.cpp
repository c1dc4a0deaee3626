// The gallery renders every shared component in both themes; the PNGs land in the build folder
// (screenshots/widget_gallery_light.png and _dark.png) for review.
#include "app/app_wiring.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/gallery/widget_gallery.h"
#include "tests/support/page_harness.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <cmath>
#include <QQuickItem>

namespace {

class WidgetGalleryTest : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        installWidgetGallerySections(); // the features' sections, as the app's start-up gives them
    }
    void TearDown() override
    {
        WidgetGallery::setSections({});
        ThemedPageTest::TearDown();
    }
};

TEST_P(WidgetGalleryTest, ShowsEveryComponent)
{
    PageLoadOptions options;
    options.windowSize = QSize(375, 2400);
    QObject* root = page().load(QStringLiteral("qrc:/App/common/widgets/gallery/WidgetGalleryPage.qml"), {}, options);
    ASSERT_TRUE(root);
    page().settle();
    page().waitFor([&] { return page().item(QStringLiteral("galleryShrinkWrap"))->height() > 0; });

    // The features' sections follow the shared ones, from the list the app's start-up gives.
    EXPECT_TRUE(page().waitFor([&] {
        return page().exists(QStringLiteral("tradeKitGallerySection")) && page().exists(QStringLiteral("inviteKitGallerySection"));
    }));

    // Two lines of chips at most, though all of them need more.
    auto* wrap = page().item(QStringLiteral("galleryShrinkWrap"));
    EXPECT_GT(wrap->property("measuredLineCount").toInt(), 2);

    const QString shot = page().screenshot(shotName(QStringLiteral("widget_gallery")));
    EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();
}

TEST_P(WidgetGalleryTest, RoundedPicturesAnimationsAndTheToastShadow)
{
    PageLoadOptions options;
    options.windowSize = QSize(375, 2400);
    ASSERT_TRUE(page().load(QStringLiteral("qrc:/App/common/widgets/gallery/WidgetGalleryPage.qml"), {}, options));
    QQuickItem* picture = page().item(QStringLiteral("netWorkImagePicture"));
    ASSERT_TRUE(page().waitFor([&] { return picture->property("status").toInt() == 1; }));
    // The animations load their files and draw.
    for (const char* name : {"loadingIndicatorAnimation", "refreshHeadAnimation"}) {
        QQuickItem* item = page().item(QString::fromLatin1(name));
        QObject* animation = item->objectName() == "refreshHeadAnimation" ? item->childItems().value(0) : item;
        ASSERT_TRUE(animation);
        const int ready = animation->metaObject()->enumerator(animation->metaObject()->indexOfEnumerator("Status"))
                              .keyToValue("Ready");
        EXPECT_TRUE(page().waitFor([&] { return animation->property("status").toInt() == ready; })) << name;
    }
    const QColor background = page().root()->property("color").value<QColor>();
    QImage shot;
    auto drawnIn = [&](QQuickItem* item) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        int drawn = 0;
        for (int y = int(r.top()); y < int(r.bottom()); ++y)
            for (int x = int(r.left()); x < int(r.right()); ++x)
                drawn += shot.pixelColor(x, y) != background ? 1 : 0;
        return drawn;
    };
    // The animations' first frames: on a busy machine they can take a while to be drawn.
    page().waitFor([&] {
        shot = page().grab();
        return drawnIn(page().item(QStringLiteral("galleryLoadingIndicator"))) > 50 &&
               drawnIn(page().item(QStringLiteral("refreshHeadAnimation"))) > 20;
    }, 5000);
    auto pixel = [&](QQuickItem* item, QPointF p) { return shot.pixelColor(item->mapToScene(p).toPoint()); };

    QQuickItem* rounded = page().item(QStringLiteral("galleryRoundedNetWorkImage"));
    EXPECT_EQ(pixel(rounded, {1, 1}), background) << "the picture's corner is cut off";
    EXPECT_NE(pixel(rounded, {rounded->width() / 2, rounded->height() / 2}), background);

    EXPECT_GT(drawnIn(page().item(QStringLiteral("galleryLoadingIndicator"))), 50) << "the loading animation shows";
    EXPECT_GT(drawnIn(page().item(QStringLiteral("refreshHeadAnimation"))), 20) << "the refresh animation shows";

    // The toast's shadow fades out below its box instead of ending in a hard edge.
    QQuickItem* toast = page().item(QStringLiteral("galleryToast"));
    const double midX = toast->width() / 2;
    const QColor near = pixel(toast, {midX, toast->height() + 3});
    const QColor far = pixel(toast, {midX, toast->height() + 14});
    const auto distance = [&](const QColor& c) {
        return std::abs(c.red() - background.red()) + std::abs(c.green() - background.green()) +
               std::abs(c.blue() - background.blue());
    };
    if (background.lightness() > 128) { // a black shadow only shows on a light page
        EXPECT_GT(distance(near), distance(far)) << "blurred: darker close to the box";
        EXPECT_GT(distance(near), 0);
    }

    const QString shotPath = page().screenshot(shotName(QStringLiteral("widget_gallery_pictures_animations_shadows_full")));
    const QRectF area = page().item(QStringLiteral("galleryPictures"))->mapRectToScene(QRectF(0, 0, 375, 220));
    const QString cropped = QFileInfo(shotPath).dir().filePath(shotName(QStringLiteral("widget_gallery_pictures_animations_shadows")));
    EXPECT_TRUE(shot.copy(QRect(0, int(area.top()) - 30, 375, 230)).save(cropped));
}

INSTANTIATE_PAGE_THEMES(WidgetGalleryTest);

TEST(WidgetGallery, IsARouteOfDebugBuilds)
{
    Router router;
    addWidgetGalleryRoute(router);
#ifndef NDEBUG
    EXPECT_TRUE(router.hasRoute(kWidgetGalleryRoute));
#else
    EXPECT_FALSE(router.hasRoute(kWidgetGalleryRoute));
#endif
}

} // namespace
