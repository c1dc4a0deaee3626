// The gallery renders every shared component in both themes; the PNGs land in the build folder
// (screenshots/widget_gallery_light.png and _dark.png) for review.
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/gallery/widget_gallery.h"
#include "tests/support/page_harness.h"

#include <QFileInfo>
#include <QQuickItem>

namespace {

class WidgetGalleryTest : public ThemedPageTest
{};

TEST_P(WidgetGalleryTest, ShowsEveryComponent)
{
    PageLoadOptions options;
    options.windowSize = QSize(375, 2400);
    QObject* root = page().load(QStringLiteral("qrc:/App/common/widgets/gallery/WidgetGalleryPage.qml"), {}, options);
    ASSERT_TRUE(root);
    page().settle();
    page().waitFor([&] { return page().item(QStringLiteral("galleryShrinkWrap"))->height() > 0; });

    // Two lines of chips at most, though all of them need more.
    auto* wrap = page().item(QStringLiteral("galleryShrinkWrap"));
    EXPECT_GT(wrap->property("measuredLineCount").toInt(), 2);

    const QString shot = page().screenshot(shotName(QStringLiteral("widget_gallery")));
    EXPECT_TRUE(QFileInfo::exists(shot)) << shot.toStdString();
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
