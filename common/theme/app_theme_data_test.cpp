// The colour sets, the rise/fall switch, the stored theme choice and how a theme change travels.
#include "common/theme/app_theme_data.h"
#include "common/theme/context_theme_extension.h"
#include "common/theme/design_text_styles.h"
#include "common/theme/hex_color.h"
#include "common/theme/theme_fixture_test.h"
#include "common/utils/preference_util.h"
#include "common/utils/storage/temp_storage_test.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

namespace {

// Packs a colour into 0xAARRGGBB so it can be checked against the hex tables. QColor's own == also
// compares the colour spec and the 16-bit channels, so two colours that match at 8 bits can still
// differ there.
QRgb rgba(const QColor& c)
{
    return c.rgba();
}

// Checks each set against fixed numbers first, then the ties between roles within a set, which
// must hold whatever the numbers are.
TEST_F(ThemeTest, ColourSetsHoldTheDesignValues)
{
    struct Case
    {
        ColorRole role;
        QRgb light;
        QRgb dark;
    };
    // Each row is role, light value, dark value, with alpha in the top byte: 0x80151517 is 151517
    // at 128 of 255, about half opaque, and 0x07FFFFFF is white at 7 of 255, under 3%.
    const Case cases[] = {
        {ColorRole::primary, 0xFF00BDDE, 0xFF00D9FF},
        {ColorRole::textWhite, 0xFFFFFFFF, 0xFF2B2F33},
        {ColorRole::btnNormalDisabled, 0x80151517, 0x33FFFFFF},
        {ColorRole::bgCommonSecondary, 0xFFF7F7F7, 0x07FFFFFF},
        {ColorRole::textPrimary, 0xFF070808, 0xFFFFFFFF},
        {ColorRole::navigationTabSelectedColor, 0xFF151517, 0xFF00ADCB},
        {ColorRole::border, 0xFFE8E9EA, 0xFF2D3033},
        {ColorRole::badgeColor, 0xFFF55A63, 0xFFF55A63},
        {ColorRole::tooltip, 0xFF29292F, 0xFF29292F},
        {ColorRole::theme1, 0xFF00ADCB, 0xFF00ADCB},
        {ColorRole::paletteInk, 0xFF151517, 0xFF151517},
        {ColorRole::paletteYellowA15, 0x26FECA39, 0x26FECA39},
        {ColorRole::paletteCoralA10, 0x1AFC495C, 0x1AFC495C},
        // Neighbours that screens mix up: each holds its own value.
        {ColorRole::textSecondary, 0xFF808080, 0xFF808080},
        {ColorRole::textTertiary, 0xFFA0A3A7, 0xFFA0A3A7},
        {ColorRole::errorDefault, 0xFFFC495C, 0xFFFC495C},
        {ColorRole::paletteRed, 0xFFEF454A, 0xFFEF454A},
        {ColorRole::cyan3, 0xFF00ADCB, 0xFF2BC1D5},
        {ColorRole::paletteAqua, 0xFF00BDDE, 0xFF00BDDE},
    };
    for (const Case& c : cases) {
        // All rows share the two checks below, so the role name in the trace is what tells which
        // row failed.
        SCOPED_TRACE(AppColors::roleName(c.role).toStdString());
        EXPECT_EQ(rgba(AppThemeData::lightColors().color(c.role)), c.light);
        EXPECT_EQ(rgba(AppThemeData::darkColors().color(c.role)), c.dark);
    }
    // Adding or removing a role fails here until this number is changed with it.
    EXPECT_EQ(AppColors::roleCount, 226);
    // A pointer dynamic_cast yields null on a mismatch, so this proves which class stands behind
    // each accessor. Values alone could not: theme1, for one, is the same in both sets.
    EXPECT_NE(dynamic_cast<AppColorsLight*>(&AppThemeData::lightColors()), nullptr);
    EXPECT_NE(dynamic_cast<AppColorsDark*>(&AppThemeData::darkColors()), nullptr);
    // These roles are compared with brand inside the same set, so a new brand colour that reaches
    // only some of them fails here.
    for (const AppColors* set : {&AppThemeData::lightColors(), &AppThemeData::darkColors()}) {
        EXPECT_EQ(set->primary(), set->brand());
        EXPECT_EQ(set->themeNormal(), set->brand());
        EXPECT_EQ(set->themeNormalText(), set->brand());
        EXPECT_EQ(set->themeNormalActivity(), set->brandBg());
    }
    EXPECT_EQ(AppThemeData::lightColors().bgBoxGreenCommon(), AppThemeData::lightColors().bgBoxGreen());
    EXPECT_EQ(AppThemeData::lightColors().byName(QStringLiteral("textPrimary")), QColor::fromRgba(0xFF070808));
    // An unknown role name gives an invalid QColor, not a default colour and not an exception.
    EXPECT_FALSE(AppThemeData::lightColors().byName(QStringLiteral("noSuchRole")).isValid());
}

// Red-up is checked first and green-up second, each set explicitly, so neither half depends on the
// choice that was active before.
TEST_F(ThemeTest, RiseAndFallColoursSwapInBothSets)
{
    AppThemeData::changeKlineTypeColor(false);
    EXPECT_EQ(rgba(AppThemeData::lightColors().positive()), 0xFFEF454Au);
    EXPECT_EQ(rgba(AppThemeData::lightColors().negative()), 0xFF00BDDEu);
    // The falling colour is each set's own brand, hence 00D9FF here against 00BDDE in the light
    // set above, while the red is EF454A in both.
    EXPECT_EQ(rgba(AppThemeData::darkColors().negative()), 0xFF00D9FFu);
    EXPECT_EQ(rgba(AppThemeData::darkColors().positiveBg()), 0x0AEF454Au);
    EXPECT_EQ(rgba(AppThemeData::darkColors().negativeBg()), 0x0A2BC1D5u); // the dark set's cyan1
    // The A40 tint is built on 00ADCB, not on the light brand 00BDDE. Its alpha 0x66 is 102 of
    // 255, which is 40%.
    EXPECT_EQ(rgba(AppThemeData::lightColors().negativeA40()), 0x6600ADCBu);
    EXPECT_FALSE(AppThemeData::lightColors().isGreenUp());

    AppThemeData::changeKlineTypeColor(true);
    for (const AppColors* set : {&AppThemeData::lightColors(), &AppThemeData::darkColors()}) {
        // Compared by role because themeNormal differs between the sets; the red below is the same
        // in both and can be checked as a number.
        EXPECT_EQ(set->positive(), set->themeNormal());
        EXPECT_EQ(rgba(set->negative()), 0xFFEF454Au);
        EXPECT_EQ(set->positiveBg(), set->cyan1());
        EXPECT_EQ(rgba(set->negativeBg()), 0x0AEF454Au);
        // 0x1A is 26 of 255, about 10%, and 0x33 is 51 of 255, exactly 20%, matching the A10 and
        // A20 in the names.
        EXPECT_EQ(rgba(set->positiveA10()), 0x1A00ADCBu);
        EXPECT_EQ(rgba(set->negativeA20()), 0x33EF454Au);
        EXPECT_TRUE(set->isGreenUp());
    }
}

TEST_F(ThemeTest, StoredChoiceSelectsTheTheme)
{
    struct Case
    {
        // nullopt means that no choice is written to the storage at all.
        std::optional<int> stored;
        bool dark;
    };
    // 2 is there to show that any number other than 0 selects light, not just 1.
    for (const Case c : {Case{0, true}, Case{1, false}, Case{2, false}, Case{std::nullopt, false}}) {
        SCOPED_TRACE(c.stored ? c.stored.value() : -1);
        // Created anew for each case: the last one expects no stored value, so the number written
        // by the case before must not reach it.
        TempStorage storage;
        storage.open();
        if (c.stored)
            KeyValueStorage::instance().putInt(PreferenceUtil::kCurrentTheme, *c.stored, true);
        // Clears the brightness the previous case applied, so what is read below comes from this
        // initTheme call.
        AppThemeData::instance().resetForTest();
        initTheme();
        EXPECT_EQ(isDarkMode(), c.dark);
        // isDarkMode is also false before initTheme, so the light cases could pass the check above
        // with nothing applied. Comparing the optional itself fails when it is still empty.
        EXPECT_EQ(AppThemeData::instance().brightness(), c.dark ? Brightness::dark : Brightness::light);
    }
}

TEST_F(ThemeTest, StoredRiseFallChoiceIsAppliedToBothSets)
{
    TempStorage storage;
    storage.open();
    applyStoredRiseFallColors();
    EXPECT_TRUE(AppThemeData::lightColors().isGreenUp()) << "green up by default";
    // The second apply call must read the storage again; a choice remembered from the first call
    // would leave green up and fail below.
    PreferenceUtil::setKlineColorType(KlineColorType::redUpGreenDown);
    applyStoredRiseFallColors();
    EXPECT_EQ(AppThemeData::lightColors().positive().rgba(), 0xFFEF454Au);
    // With red up, the falling role takes over the brand colour, in the dark set as well.
    EXPECT_EQ(AppThemeData::darkColors().negative(), AppThemeData::darkColors().brand());
}

TEST_F(ThemeTest, UpdateThemeStoresPublishesAndSwitchesThePlatform)
{
    TempStorage storage;
    // updateTheme writes the choice to the storage, so the storage has to be open before the first
    // call.
    storage.open();
    // All three hooks write to one list, so the order between them is checked too, not only that
    // each ran.
    std::vector<QString> steps;
    AppThemeData::setPlatformHooks({
        [&](const SystemUiOverlayStyle& s) { steps.push_back(s.statusBarDarkContent ? "overlay:dark-content" : "overlay:light-content"); },
        [&](Brightness b) { steps.push_back(b == Brightness::dark ? "mode:dark" : "mode:light"); },
        [&](Brightness b) { steps.push_back(b == Brightness::dark ? "chat:dark" : "chat:light"); },
    });
    // Plain objects that serve as receivers: each subscription lasts as long as its object.
    QObject early, late;
    std::vector<Brightness> heardEarly, heardLate;
    themeStream().listen(&early, [&](Brightness b) { heardEarly.push_back(b); });

    updateTheme(Brightness::dark);
    EXPECT_TRUE(heardEarly.empty()) << "listeners hear the change after the call returns";
    EXPECT_EQ(PreferenceUtil::getCurrentTheme(), 0);
    // Subscribes after dark was published but before any delivery. It must still miss dark,
    // because what counts is who listened at the time of publishing, not at the time of delivery.
    themeStream().listen(&late, [&](Brightness b) { heardLate.push_back(b); });
    updateTheme(Brightness::light);
    EXPECT_EQ(PreferenceUtil::getCurrentTheme(), 1);
    // Runs the pending deliveries; until here both lists of heard values are still empty.
    pump();

    // Both changes arrive, in the order they were published; the later one does not replace the
    // earlier one.
    EXPECT_EQ(heardEarly, (std::vector<Brightness>{Brightness::dark, Brightness::light}));
    EXPECT_EQ(heardLate, (std::vector<Brightness>{Brightness::light}));
    // Each updateTheme gives overlay, mode, chat in that order. The dark theme asks for light
    // status-bar content, so that icons stay readable on a dark bar.
    EXPECT_EQ(steps, (std::vector<QString>{"overlay:light-content", "mode:dark", "chat:dark", "overlay:dark-content",
                                          "mode:light", "chat:light"}));
    // Holds only the last style applied, so the dark one from the first call is gone.
    EXPECT_EQ(AppThemeData::instance().appliedSystemOverlay(), AppThemeData::lightSystemOverlay());
}

TEST_F(ThemeTest, AssetPathFollowsTheAppBrightness)
{
    struct Case
    {
        bool dark;
        bool noDark;
        QString path;
        QString expected;
    };
    // The suffix goes before the extension, so a.png becomes a_dark.png. A path that already ends
    // in _dark is not given a second one, and noDark or a light app leaves the path as it is.
    const Case cases[] = {
        {true, false, "assets/images/a.png", "assets/images/a_dark.png"},
        {true, false, "assets/images/a_dark.png", "assets/images/a_dark.png"},
        {true, true, "assets/images/a.png", "assets/images/a.png"},
        {false, false, "assets/images/a.png", "assets/images/a.png"},
        {true, false, "assets/a/icon.png", "assets/a/icon_dark.png"},
    };
    for (const Case& c : cases) {
        updateTheme(c.dark ? Brightness::dark : Brightness::light);
        // A null context is enough here, since the choice depends on the app's brightness and not
        // on an item.
        EXPECT_EQ(ContextThemeExtension::asset(nullptr, c.path, c.noDark), c.expected) << c.path.toStdString();
    }
}

TEST_F(ThemeTest, CarrierDecidesTheColourSetButNotTheAssets)
{
    updateTheme(Brightness::dark);
    QObject orphan;
    // Addresses are compared, not colours, because many roles have equal values in both sets.
    EXPECT_EQ(&ContextThemeExtension::themeColors(&orphan), &AppThemeData::lightColors())
        << "no carrier above: the light set, whatever the app's brightness";

    AppThemeWidget carrier;
    carrier.setDark(false);
    // Passing the carrier to the constructor makes it the visual parent, which puts the child
    // below it.
    QQuickItem child(&carrier);
    EXPECT_EQ(&ContextThemeExtension::themeColors(&child), &AppThemeData::lightColors());
    // The carrier is light but the app is dark: the colours above follow the carrier, the picture
    // follows the app.
    EXPECT_EQ(ContextThemeExtension::asset(&child, "assets/x.png"), "assets/x_dark.png");
    EXPECT_EQ(ContextThemeExtension::appColorTokens(&child).brand(), AppThemeData::lightColors().brand());

    carrier.setDark(true);
    EXPECT_EQ(&ContextThemeExtension::themeColors(&child), &AppThemeData::darkColors());
    EXPECT_EQ(AppThemeData::getBoxFillRadius6(&child),
              (BoxDecorationSpec{0, QColor(), AppThemeData::darkColors().bg2(), 8}));
    EXPECT_EQ(AppThemeData::getBoxLineRadius10Or50(&child).borderWidth, 0.5);
    // A line box has a border and an invalid fill; the fill box above is the reverse, with width 0
    // and an invalid border colour.
    EXPECT_EQ(AppThemeData::getBoxLineRadius6(&child),
              (BoxDecorationSpec{1, AppThemeData::darkColors().dividerColor(), QColor(), 6}));
    EXPECT_EQ(&ContextThemeExtension::textStyles(&child), &TextStyles::instance()) << "one shared set of text styles";

    // A design style set bound to the item reads the carrier's colours whenever a token is built.
    const DesignTextStyles styles = ContextThemeExtension::designTextStyles(&child);
    // Guards the two checks that follow: if both sets had the same textPrimary, they would pass
    // without showing which set was read.
    ASSERT_NE(AppThemeData::darkColors().textPrimary(), AppThemeData::lightColors().textPrimary());
    EXPECT_EQ(styles.regular10textPrimary().color, AppThemeData::darkColors().textPrimary());
    carrier.setDark(false);
    EXPECT_EQ(styles.regular10textPrimary().color, AppThemeData::lightColors().textPrimary());
    EXPECT_EQ(AppThemeData::getBoxLineRadius6(&child).borderColor, AppThemeData::lightColors().dividerColor());
}

TEST_F(ThemeTest, HexColourTexts)
{
    // Six digits, with or without #, get full alpha FF. Eight digits start with the alpha, so
    // #801A2B3C has alpha 0x80, or 128.
    EXPECT_EQ(rgba(HexColor::from("#1A2B3C")), 0xFF1A2B3Cu);
    EXPECT_EQ(rgba(HexColor::from("1A2B3C")), 0xFF1A2B3Cu);
    EXPECT_EQ(HexColor::from("#801A2B3C").alpha(), 0x80);
    // G is not a hex digit, and bad text throws instead of giving an invalid colour.
    EXPECT_THROW(HexColor::from("#GG0000"), HexColorFormatError);
    EXPECT_THROW(HexColor::from(""), HexColorFormatError);
    EXPECT_EQ(HexColor::toHex(QColor::fromRgba(0xFF151517)), "#ff151517");
    // Leading zeros are kept, so the text has eight digits even for alpha 0 and blue 10.
    EXPECT_EQ(HexColor::toHex(QColor::fromRgba(0x0000000A)), "#0000000a");
}

TEST_F(ThemeTest, ToolkitThemesFollowTheirSets)
{
    // The title weight is one place where the two themes differ in more than colour, so neither
    // can be derived from the other by swapping sets.
    EXPECT_EQ(AppThemeData::light().appBar.titleWeight, 700);
    EXPECT_EQ(AppThemeData::dark().appBar.titleWeight, 500);
    EXPECT_EQ(AppThemeData::dark().scaffoldBackgroundColor, AppThemeData::darkColors().bgCommonPrimary());
    EXPECT_EQ(AppThemeData::dark().bottomNavigationBar.selectedItemColor, AppThemeData::darkColors().primary());
    EXPECT_EQ(AppThemeData::light().bottomNavigationBar.labelSize, 12);
    // This field is optional, so the comparison also fails when no colour is set.
    EXPECT_EQ(AppThemeData::dark().tabBar.unselectedLabelStyleColor, QColor::fromRgba(0xFF808080));
    EXPECT_EQ(AppThemeData::light().fontFamily, "IBMPlexSans");
}

TEST_F(ThemeTest, QmlBindingsFollowThemeAndRiseFall)
{
    updateTheme(Brightness::light);
    QQmlEngine engine;
    // Lets the engine find the App module among the resources; without it the import in the
    // component may not resolve.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import App
        QtObject {
            property color text: AppThemeData.colors.textPrimary
            property color rise: AppThemeData.colors.positive
            property bool dark: AppThemeData.isDarkMode
        })", QUrl(QStringLiteral("qrc:/theme_binding_test.qml")));
    // create() hands ownership to the caller. The pointer is declared after the engine, so the
    // object is destroyed before the engine it belongs to.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    // Called after the bindings exist, so the rise colour below has to arrive through a change
    // signal if it was different before.
    AppThemeData::changeKlineTypeColor(true);
    EXPECT_EQ(root->property("text").value<QColor>(), QColor::fromRgba(0xFF070808));
    EXPECT_EQ(root->property("rise").value<QColor>(), QColor::fromRgba(0xFF00BDDE));

    updateTheme(Brightness::dark);
    // Read straight after updateTheme with no event processing between, so bindings must update
    // within the call, unlike themeStream listeners.
    EXPECT_EQ(root->property("text").value<QColor>(), QColor::fromRgba(0xFFFFFFFF));
    EXPECT_TRUE(root->property("dark").toBool());
    AppThemeData::changeKlineTypeColor(false);
    // The theme is dark by now, but the red is the same EF454A in both sets.
    EXPECT_EQ(root->property("rise").value<QColor>(), QColor::fromRgba(0xFFEF454A));
}

} // namespace
