// QML reads the theme through the nearest carrier: a page can force one colour set for its subtree.
#include "common/theme/app_theme.h"
#include "common/theme/design_text_styles.h"
#include "common/theme/text_styles.h"
#include "common/theme/theme_fixture_test.h"
#include "common/widgets/widgets_fixture_test.h"
#include "tests/support/page_harness.h"

#include <QFontMetricsF>
#include <QQuickItem>

namespace {

// textPrimary of each set. White is also the light set's bgCommonPrimary, so a check for FFFFFFFF
// means dark text or a light background depending on the item.
constexpr QRgb kLightText = 0xFF070808;
constexpr QRgb kDarkText = 0xFFFFFFFF;

// A page with one light carrier in the middle. appWideText and wanderer start outside it, while
// the items inside cover a token text, a plain binding, a shared component and a box that a Loader
// creates.
const QByteArray kForcedLight = R"(
import QtQuick
import App
Rectangle {
    width: 375; height: 400
    color: AppTheme.colors.bgCommonPrimary
    Column {
        x: 16; y: 16; spacing: 12
        TokenText { objectName: "appWideText"; token: "semiBold16textPrimary"; text: "Follows the app" }
        AppThemeWidget {
            id: forced
            objectName: "forcedLight"
            dark: false
            width: 343; height: 200
            Rectangle {
                objectName: "forcedBox"
                anchors.fill: parent
                radius: 12
                color: AppTheme.colors.bgCommonPrimary
                Column {
                    x: 12; y: 12; spacing: 8
                    TokenText { objectName: "forcedText"; token: "semiBold16textPrimary"; text: "Always light" }
                    Text { objectName: "forcedPlain"; text: "Plain text"; color: AppTheme.colors.textPrimary }
                    SelectableContainer {
                        objectName: "forcedChip"; selected: true; width: 120; height: 32
                        TokenText { anchors.centerIn: parent; token: "regular12textPrimary"; text: "7 days" }
                    }
                    Loader {
                        objectName: "forcedLoader"
                        sourceComponent: Component {
                            Rectangle { objectName: "lateBox"; width: 80; height: 16; color: AppTheme.colors.textPrimary }
                        }
                    }
                }
            }
        }
        Rectangle { objectName: "wanderer"; width: 40; height: 16; color: AppTheme.colors.textPrimary }
    }
}
)";

class AppThemeCarrierTest : public ThemeTest
{
protected:
    // The name must be the objectName of an item on the loaded page. An item without a color
    // property gives an invalid colour, not an error.
    QColor colorOf(const QString& name) { return page.item(name)->property("color").value<QColor>(); }
    PageHarness page;
    QmlFiles files;
};

} // namespace

TEST_F(AppThemeCarrierTest, ForcedLightSubtreeInADarkApp)
{
    // The app is dark before the page loads, so a light value inside the carrier can only come
    // from the carrier.
    updateTheme(Brightness::dark);
    ASSERT_TRUE(page.load(files.write("Forced.qml", kForcedLight), {}, {QSize(375, 400), false}));

    EXPECT_EQ(colorOf("appWideText").rgba(), kDarkText) << "outside the carrier: the app's dark set";
    EXPECT_EQ(colorOf("forcedText").rgba(), kLightText) << "tokens read the carrier's set";
    EXPECT_EQ(colorOf("forcedPlain").rgba(), kLightText);
    EXPECT_EQ(colorOf("forcedBox").rgba(), 0xFFFFFFFFu) << "light bgCommonPrimary";
    EXPECT_EQ(colorOf("lateBox").rgba(), kLightText) << "an item created later under the carrier";
    // Compared with the light set's role instead of a number, since what matters is which set the
    // chip reads.
    EXPECT_EQ(page.item("forcedChip")->property("fallback").value<QColor>().rgba(),
              AppThemeData::lightColors().inputBgDisabled().rgba())
        << "shared components read the carrier too";
    page.screenshot("theme_carrier_forced_light_in_dark_app.png");

    // Moving an item under the carrier restyles it; so does changing the carrier.
    QQuickItem* wanderer = page.item("wanderer");
    // setParentItem changes the visual parent only and leaves the QObject parent alone, so the
    // carrier has to be found through the visual tree.
    wanderer->setParentItem(page.item("forcedBox"));
    EXPECT_EQ(colorOf("wanderer").rgba(), kLightText);
    // One change on the carrier must reach the texts made with the page, the moved item and the
    // Loader's box alike.
    page.item("forcedLight")->setProperty("dark", true);
    EXPECT_EQ(colorOf("forcedText").rgba(), kDarkText);
    EXPECT_EQ(colorOf("wanderer").rgba(), kDarkText);
    EXPECT_EQ(colorOf("lateBox").rgba(), kDarkText);

    // Outside any carrier the app-wide theme applies and follows it.
    page.item("forcedLight")->setProperty("dark", false);
    // The carrier is light again before the app turns light, so forcedText stays light through
    // this call while appWideText turns from dark to light.
    updateTheme(Brightness::light);
    EXPECT_EQ(colorOf("appWideText").rgba(), kLightText);
    EXPECT_EQ(colorOf("forcedText").rgba(), kLightText);
}

TEST_F(AppThemeCarrierTest, TokensFollowTheRiseFallChoiceAndKeepFractionalSizes)
{
    updateTheme(Brightness::light);
    // Set before loading, so the sizes are computed with this factor from the start.
    ScreenUtil::instance().configure(450, 900); // text factor 1.2
    ASSERT_TRUE(page.load(files.write("Tokens.qml", R"(
import QtQuick
import App
Column {
    TokenText { objectName: "rise"; token: "bold12positive"; text: "+1.5%" }
    TokenText { objectName: "twelve"; token: "regular12textPrimary"; text: "MMMMMMMMMM" }
    StyledText { objectName: "styled"; pixelSize: ScreenUtil.sp(12); text: "MMMMMMMMMM" }
}
)"),
                          {}, {QSize(200, 100), false}));
    // Read from the set because the rise colour depends on the choice active at this point; after
    // the switch below it is a fixed red.
    EXPECT_EQ(colorOf("rise").rgba(), AppThemeData::lightColors().positive().rgba());
    AppThemeData::changeKlineTypeColor(false);
    EXPECT_EQ(colorOf("rise").rgba(), 0xFFEF454Au) << "red up after the switch";
    AppThemeData::changeKlineTypeColor(true);

    // 12 × 1.2 = 14.4 pixels, not 14.
    for (const char* name : {"twelve", "styled"}) {
        // Both ways of setting a size are checked: a token that scales by itself and a pixelSize
        // scaled in QML.
        const QFont font = page.item(name)->property("font").value<QFont>();
        EXPECT_NEAR(fontPixelSize(font), 14.4, 0.01) << name;
        QFont whole = font;
        // setPixelSize takes whole pixels only, so 14 is what a rounded size would give.
        whole.setPixelSize(14);
        // Ten wide letters make the 0.4 pixel visible: 14.4 / 14 is about 3% more width. The extra
        // pixel keeps a mere rounding difference from passing.
        EXPECT_GT(page.item(name)->implicitWidth(), QFontMetricsF(whole).horizontalAdvance("MMMMMMMMMM") + 1) << name;
    }
}
