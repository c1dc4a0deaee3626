// The trade kit's gallery section renders every kit component in both themes; the PNG lands in
// screenshots/trade_kit_gallery_light.png and _dark.png for review.
#include "common/widgets/widgets_fixture_test.h"
#include "tests/support/page_harness.h"

#include <QFileInfo>
#include <QTest>

namespace {
using TradeKitGalleryTest = ThemedQmlFilesTest;
} // namespace

TEST_P(TradeKitGalleryTest, ShowsEveryKitComponent)
{
    PageLoadOptions options;
    options.windowSize = QSize(375, 3900);
    // On the gallery's page colour, as the widget gallery shows it.
    const QUrl host = files.write("Host.qml", "import QtQuick\nimport App\nimport App.features.trade\nRectangle {\n color: AppTheme.colors.bgCommonPrimary\n"
                                              " TradeKitGallerySection { width: parent.width }\n}\n");
    ASSERT_TRUE(page().load(host, {}, options));
    page().settle();
    for (const char* name : {"galleryAlertBasic", "galleryAlertV2", "galleryAlertBottom", "galleryDatePicker", "galleryDateFilter",
                             "galleryDateFilter2", "galleryItemChoose", "galleryDropList", "galleryTitledSheet"})
        EXPECT_GT(page().item(QString::fromLatin1(name))->height(), 0) << name;
    page().settle();
    const QString shot = page().screenshot(shotName(QStringLiteral("trade_kit_gallery")));
    EXPECT_TRUE(QFileInfo::exists(shot));
}

INSTANTIATE_PAGE_THEMES(TradeKitGalleryTest);
