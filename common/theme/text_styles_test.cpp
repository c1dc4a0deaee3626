// Screen scaling, the style factory, the 190 design tokens and the bundled font.
#include "common/theme/app_fonts.h"
#include "common/theme/design_text_styles.h"
#include "common/theme/screen_util.h"
#include "common/theme/text_styles.h"
#include "common/theme/theme_fixture_test.h"

#include <QFontInfo>
#include <QMap>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSet>
#include <memory>

namespace {

// Each row gives a window size and what 12 design units must become there. The design width is
// 375, so 450 wide gives 450 / 375 = 1.2 and 12 becomes 14.4, while 320 wide gives 0.853, which
// the 0.9 floor lifts to 10.8.
TEST_F(ThemeTest, ScreenUnitsScaleByWidthHeightAndText)
{
    struct Case
    {
        double width, height;
        bool foldable;
        // In each row r12 equals the smaller of w12 and h12, so a radius does not outgrow the
        // tighter direction.
        double w12, h12, sp12, r12;
    };
    const Case cases[] = {
        {375, 812, false, 12, 12, 12, 12},
        {450, 900, false, 14.4, 12, 14.4, 12},          // width factor capped at 1.2
        {320, 568, false, 10.8, 12 * 700.0 / 568, 10.8, 10.8}, // floor 0.9; short screens grow heights
        {600, 900, true, 14.4, 12, 12, 12},               // foldable: text is not scaled
    };
    ScreenUtil& s = ScreenUtil::instance();
    for (const Case& c : cases) {
        // Adds the row's width to a failure message, which otherwise would not tell the rows
        // apart.
        SCOPED_TRACE(c.width);
        s.configure(c.width, c.height, c.foldable);
        EXPECT_DOUBLE_EQ(s.w(12), c.w12);
        EXPECT_DOUBLE_EQ(s.h(12), c.h12);
        EXPECT_DOUBLE_EQ(s.sp(12), c.sp12);
        EXPECT_DOUBLE_EQ(s.r(12), c.r12);
        // sw is a share of the real window width, without the cap or floor: half of 450 is 225.
        EXPECT_DOUBLE_EQ(s.sw(0.5), c.width / 2);
    }
}

TEST_F(ThemeTest, StyleFactoryScalesOnlyItsDefaultSize)
{
    // A text factor of 1.2 rather than 1 is what makes a scaled size differ from an unscaled one
    // below.
    ScreenUtil::instance().configure(450, 900);
    const TextStyle plain = TextStyles::instance().regular();
    EXPECT_EQ(plain.fontWeight, 400);
    EXPECT_EQ(plain.fontFamily, "IBMPlexSans");
    EXPECT_DOUBLE_EQ(plain.fontSize, 14 * 1.2);
    EXPECT_FALSE(plain.hasColor());
    EXPECT_DOUBLE_EQ(plain.letterSpacing, 0.0);

    // With the factor at 1.2 a scaled 10 would come out as 12, so 10 shows that a given size is
    // left alone.
    EXPECT_DOUBLE_EQ(TextStyles::instance().regular(std::nullopt, 10.0).fontSize, 10.0);
    const TextStyle bold = TextStyles::instance().bold(Qt::red, 15);
    EXPECT_EQ(bold.fontWeight, 700);
    EXPECT_EQ(bold.color, QColor(Qt::red));
    EXPECT_EQ(TextStyles::instance().light(Qt::red, 15).fontWeight, 300);
    EXPECT_EQ(FontWeightApp::mediumCompact, 500);
}

TEST_F(ThemeTest, TokensCoverTheDesignSet)
{
    const QStringList names = DesignTextStyles::tokenNames();
    EXPECT_EQ(names.size(), 190);
    // The set drops duplicates, so the same count here means that no name is listed twice.
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), 190);
    QMap<int, int> byWeight;
    // With no context object the tokens must still resolve, each with a colour.
    const DesignTextStyles styles(nullptr);
    for (const QString& name : names) {
        const auto s = styles.byName(name);
        // Stops the test at an unknown name, before the empty result is dereferenced below.
        ASSERT_TRUE(s) << name.toStdString();
        ++byWeight[s->fontWeight];
        EXPECT_TRUE(s->hasColor()) << name.toStdString();
        EXPECT_DOUBLE_EQ(s->letterSpacing, 0.0);
    }
    // The four counts add up to 190. Comparing whole maps also fails on a weight outside these
    // four.
    EXPECT_EQ(byWeight, (QMap<int, int>{{400, 62}, {500, 55}, {600, 50}, {700, 23}}));
}

TEST_F(ThemeTest, TokensTakeTheContextsColoursAndTheTextScale)
{
    // Two carriers with their own brightness live side by side, so the colours must come from the
    // context passed in and not from one global theme.
    AppThemeWidget light, dark;
    dark.setDark(true);
    // fromRgba reads its number as alpha, red, green, blue, so the leading FF is full opacity.
    EXPECT_EQ(DesignTextStyles(&light).semiBold16textPrimary().color, QColor::fromRgba(0xFF070808));
    EXPECT_EQ(DesignTextStyles(&dark).semiBold16textPrimary().color, QColor::fromRgba(0xFFFFFFFF));
    EXPECT_EQ(DesignTextStyles(&dark).semiBold16textPrimary().fontWeight, 600);

    // Fixed roles are white in both themes; textWhite is white only in light.
    for (const AppThemeWidget* ctx : {&light, &dark}) {
        const DesignTextStyles t(ctx);
        EXPECT_EQ(t.regular12white().color, QColor(Qt::white));
        EXPECT_EQ(t.regular16textWhiteFixed().color, QColor(Qt::white));
        EXPECT_EQ(t.medium12textWhiteStatic().color, QColor(Qt::white));
    }
    EXPECT_EQ(DesignTextStyles(&light).semiBold14textWhite().color, QColor(Qt::white));
    EXPECT_EQ(DesignTextStyles(&dark).semiBold14textWhite().color, QColor::fromRgba(0xFF2B2F33));

    // The rise/fall setting is static, so it reaches a carrier that already exists. A new
    // DesignTextStyles is built after each switch to read the colour again.
    AppThemeData::changeKlineTypeColor(false);
    EXPECT_EQ(DesignTextStyles(&light).bold12positive().color, QColor::fromRgba(0xFFEF454A));
    AppThemeData::changeKlineTypeColor(true);
    EXPECT_EQ(DesignTextStyles(&light).bold12positive().color, AppThemeData::lightColors().brand());

    struct Case
    {
        double width;
        bool foldable;
        double size;
    };
    // The same factors as for plain units: 450 / 375 = 1.2 gives 14.4, 320 falls to the 0.9 floor
    // and gives 10.8, and a foldable keeps 12 whatever its width.
    for (const Case c : {Case{450, false, 14.4}, Case{320, false, 10.8}, Case{600, true, 12.0}}) {
        ScreenUtil::instance().configure(c.width, 800, c.foldable);
        EXPECT_DOUBLE_EQ(DesignTextStyles(&light).regular12textPrimary().fontSize, c.size) << c.width;
    }
}

TEST_F(ThemeTest, QmlTokenTextRestylesOnThemeChange)
{
    loadAppFonts();
    updateTheme(Brightness::light);
    QQmlEngine engine;
    // Lets the engine find the App module among the resources compiled into the executable.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import App
        TokenText { token: "semiBold16textPrimary"; text: "Price" })",
                      QUrl(QStringLiteral("qrc:/token_text_test.qml")));
    std::unique_ptr<QObject> text(component.create());
    // A QML error leaves the pointer null; the component's error text then says why.
    ASSERT_TRUE(text) << component.errorString().toStdString();
    EXPECT_EQ(text->property("color").value<QColor>(), QColor::fromRgba(0xFF070808));
    EXPECT_EQ(text->property("font").value<QFont>().weight(), QFont::DemiBold);
    // The size is read through fontPixelSize because the font may carry points instead of pixels,
    // and the conversion can leave a small rounding error.
    EXPECT_NEAR(fontPixelSize(text->property("font").value<QFont>()), 16, 0.01);

    // The item is not created again: the same object must pick up the new colour through its
    // bindings.
    updateTheme(Brightness::dark);
    EXPECT_EQ(text->property("color").value<QColor>(), QColor::fromRgba(0xFFFFFFFF));
    // Only the screen changes here, not the theme, so the font must follow the text scale by
    // itself.
    ScreenUtil::instance().configure(450, 900);
    EXPECT_NEAR(fontPixelSize(text->property("font").value<QFont>()), 19.2, 0.01); // 16 × 1.2, fraction kept
}

TEST(AppFonts, BundledFamilyAnswersToTheDesignName)
{
    const QStringList families = loadAppFonts();
    // Must stop here on an empty list, since families.first() below needs an element.
    ASSERT_FALSE(families.isEmpty()) << "no IBM Plex Sans in the resources (third_party/fonts empty?)";
    QFont font(QStringLiteral("IBMPlexSans"));
    font.setPixelSize(14);
    // QFontInfo reports the font that was matched, whereas QFont would just give back the name it
    // was asked for.
    EXPECT_EQ(QFontInfo(font).family(), families.first());
}

} // namespace
