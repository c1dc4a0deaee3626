/*
 * Loads the chart settings sheets, indicator parameter pages and candle style page in a page
 * harness, taps and types into them, and compares what the items show with the in-memory holders
 * and the stored preferences. The fixture starts its cases from an empty store and freshly loaded
 * settings, under a virtual clock. Indicator pages fill their fields through work on that clock,
 * so time has to be advanced before a field is read. Two plain tests at the end leave the pages
 * out and follow the router's stack and current route while the settings actions open sheets and
 * screens.
 */
#include "common/constant/router_name.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/widgets/alert.h"
#include "features/trade/common/apis/kline_settings_local_repository.h"
#include "features/trade/common/kline_settings/kline_indicator_prefs.h"
#include "features/trade/common/kline_settings/kline_settings_actions.h"
#include "features/trade/kline/gallery/kline_routes.h"
#include "features/trade/kline/pages/line/indicator_settings_page_controller.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include <QCoreApplication>
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"

#include <QFont>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

// Prefix for the relative paths given to load(). The tip dialog case joins it by hand because it
// calls page().load() with options of its own.
const QString kBase = QStringLiteral("qrc:/App/features/trade/kline/");

class KlineSettingsPageTest : public ThemedPageTest
{
protected:
    // The store is emptied before initKLineConfiguration(), so the load finds no saved values and
    // the cases can rely on defaults such as a BOLL period of 21. Events are pumped last so that
    // work queued by the load is done before a page reads the holders.
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        Preferences::resetForTest();
        Preferences::instance()->clear();
        KlineSettingsLocalRepository::resetForTest();
        KlineSettingsLocalRepository::initKLineConfiguration();
        ScopedVirtualClock::pumpEvents();
    }
    // The base teardown comes first and the settings are dropped after it, the reverse of SetUp.
    // The store is left empty so that a value saved by one case cannot become another case's
    // starting value.
    void TearDown() override
    {
        ThemedPageTest::TearDown();
        KlineSettingsLocalRepository::resetForTest();
        Preferences::instance()->clear();
    }
    // Loads a page in a portrait window of 375 x 812 unless a size is given; the full-screen panel
    // swaps the two numbers. Returns the page's root object, which callers assert on before they
    // look up items.
    QObject* load(const QString& path, const QVariantMap& props = {}, QSize size = {375, 812})
    {
        PageLoadOptions o;
        o.windowSize = size;
        return page().load(QUrl(kBase + path), props, o);
    }
    /// The explanation last opened: the basic alert (one "OK") or the two-button OK dialog.
    /// Taps a switch's label and checks the explanation it opened.
    void expectExplanation(const char* label, const QString& title, bool twoButtons)
    {
        // The stack is measured relative to its size before the tap, so routes that are already
        // open do not disturb the check. The title is compared in the one-button branch.
        const qsizetype before = Router::instance().stack().size();
        page().tap(label);
        const QList<RouteInfo> stack = Router::instance().stack();
        if (twoButtons) {
            // The two-button OK dialog goes through its own presenter, not the alert route.
            EXPECT_EQ(stack.size(), before);
            return;
        }
        // stack.last() is read next, so the check has to stop here on failure. An ASSERT in a
        // helper leaves the helper alone; the calling test carries on after it.
        ASSERT_EQ(stack.size(), before + 1);
        const RoutePage shown = stack.last().page;
        EXPECT_TRUE(shown.component.toString().endsWith("AlertBasic.qml")) << shown.component.toString().toStdString();
        // The alert's controller travels as a QObject pointer in the route's properties. A missing
        // entry or another type gives null here, which the assertion below catches before the
        // title is read.
        auto* alert = qobject_cast<AlertBasicController*>(shown.properties.value("alert").value<QObject*>());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->title(), title);
        EXPECT_EQ(alert->positiveText(), "OK");
        EXPECT_FALSE(alert->hasNegative());
    }
    // As a member, the clock exists before SetUp() runs and outlasts TearDown(), so the settings
    // load and the page teardown both happen under virtual time.
    ScopedVirtualClock time;
};

} // namespace

TEST_P(KlineSettingsPageTest, ChartSettingSheetSwitchesAndExplains)
{
    // With what the bottom-sheet call hands it, as the chart's settings button opens it.
    ASSERT_TRUE(load("pages/dialogs/ChartSettingDialog.qml", {{"isSpot", false}, {"enableDrag", true}, {"isScrollControlled", false},
                                                              {"backgroundColor", QColor(Qt::transparent)}}));
    EXPECT_TRUE(page().item("switchHoldPos")->isVisible());
    // The height slider in the app's colours, not the toolkit's: ink on the slider line.
    const bool dark = theme() == PageTheme::Dark;
    // Reads the colour of a named item as a QColor, so that it compares by value with the expected
    // colours below.
    const auto colour = [&](const char* name) { return page().item(name)->property("color").value<QColor>(); };
    // QColor built from a plain number ignores the alpha byte and is opaque, so 0xFF222423 stands
    // for the colour #222423. Where alpha matters, as for the palette's shadow, fromRgba() is
    // used.
    EXPECT_EQ(colour("chartHeightSliderTrack"), QColor(dark ? 0xFF222423 : 0xFFECECEC));
    EXPECT_EQ(colour("chartHeightSliderFill"), QColor(dark ? 0xFFFFFFFF : 0xFF151517));
    EXPECT_EQ(colour("chartHeightSliderThumb"), colour("chartHeightSliderFill"));
    page().screenshot(shotName("chart_setting_dialog"));
    EXPECT_FALSE(klineParamsProvider()->countDownDisplay());
    page().tap("switchCountDownBox");
    EXPECT_TRUE(klineParamsProvider()->countDownDisplay()) << "the checkbox toggles the holder";
    // The toggle has to reach the store as well as the holder, otherwise the choice would be gone
    // after the next load.
    EXPECT_EQ(Preferences::instance()->getBool("countDownDisplay"), true);
    expectExplanation("switchLastPriceLabel", "Latest Price", false);
    // The value is true by default. If the label also worked as the switch, the tap above would
    // have turned it false.
    EXPECT_TRUE(klineParamsProvider()->lastPriceDisplay()) << "the label only explains";
    Router::instance().closeDialog();
    // The explanation's coroutine finishes once the closed dialog's answer is delivered.
    ASSERT_TRUE(page().waitFor([] { return !Router::instance().isDialogOpen(); }));
    QCoreApplication::processEvents();
}

TEST_P(KlineSettingsPageTest, SpotSymbolsHaveNoPositionSwitch)
{
    ASSERT_TRUE(load("pages/dialogs/ChartSettingDialog.qml", {{"isSpot", true}}));
    EXPECT_FALSE(page().item("switchHoldPos")->isVisible());
}

TEST_P(KlineSettingsPageTest, FullScreenPanel)
{
    // Landscape size. With isSpot true the panel hides its position switch, just as the portrait
    // sheet does.
    ASSERT_TRUE(load("widgets/KlineFullscreenChartSettingWidget.qml", {{"isSpot", true}}, {812, 375}));
    EXPECT_FALSE(page().item("panelHoldPos")->isVisible());
    page().tap("panelDepthPriceSquare");
    EXPECT_TRUE(klineParamsProvider()->depthPriceDisplay());
    page().screenshot(shotName("kline_fullscreen_setting_panel"));
    // The content keeps clear of the status bar and the home indicator.
    QQuickItem* panel = page().item("klineFullscreenSettingPanel");
    QQuickItem* content = page().item("klineFullscreenSettingContent");
    EXPECT_DOUBLE_EQ(content->y(), 16 + ScreenUtil::instance().statusBarHeight());
    // The gap under the content is the panel's height minus the content's top and height. With a
    // bottom inset of 34, for example, it has to be 16 + 34 = 50.
    EXPECT_DOUBLE_EQ(panel->height() - content->y() - content->height(), 16 + ScreenUtil::instance().bottomSafeInset());
    // History explains with the one-button alert, the others with the two-button dialog.
    expectExplanation("panelHistoryEntrustLabel", "History", false);
    Router::instance().closeDialog();
    expectExplanation("panelLastPriceLabel", "Latest Price", true);
}

TEST_P(KlineSettingsPageTest, BollPageEditsResetsAndConfirms)
{
    QObject* root = load("pages/line/BollPage.qml");
    ASSERT_TRUE(root);
    auto* controller = root->property("controller").value<IndicatorSettingsPageController*>();
    EXPECT_FALSE(controller->loaded());
    // Advancing by zero runs work that is already due without moving the time on. The page loads
    // its values in that step: loaded() is false before it and true after it, and the fields are
    // read afterwards.
    time.advance(0);
    ASSERT_TRUE(controller->loaded());
    // Nothing is stored at this point, so these are the defaults. The same 21 returns below when
    // the emptied field is confirmed.
    EXPECT_EQ(page().text("field_periodFieldInput"), "21");
    EXPECT_EQ(page().text("field_bandwidthFieldInput"), "2.0");
    page().screenshot(shotName("indicator_boll_page"));
    {
        // The frame: the content, then straight under it the pill button, 16 in from each side, 30 above the
        // bottom safe area.
        QQuickItem* body = page().item("indicatorPageBody");
        QQuickItem* confirm = page().item("indicatorPageConfirm");
        const QQuickItem* frame = qobject_cast<QQuickItem*>(root);
        // The body ends exactly where the button starts, so neither a gap nor an overlap is
        // accepted.
        EXPECT_DOUBLE_EQ(body->y() + body->height(), confirm->y());
        EXPECT_DOUBLE_EQ(confirm->height(), 40);
        EXPECT_DOUBLE_EQ(confirm->x(), 16);
        // 16 on both sides makes 32, so a frame 375 wide gives a button 343 wide.
        EXPECT_DOUBLE_EQ(confirm->width(), frame->width() - 32);
        EXPECT_DOUBLE_EQ(frame->height() - confirm->y() - confirm->height(), 30 + ScreenUtil::instance().bottomSafeInset());
    }

    // The field is cleared first so that the typed characters stand alone instead of joining the
    // 21 already there. typeText() is used for the digits because the input rules under test act
    // on typing.
    page().setText("field_periodFieldInput", "");
    page().typeText("field_periodFieldInput", "0");
    EXPECT_EQ(page().text("field_periodFieldInput"), "") << "0 empties the field";
    page().setText("field_bandwidthFieldInput", "");
    page().typeText("field_bandwidthFieldInput", "2.555");
    // The third decimal is refused while typing: 2.555 stops at 2.55, and that is the value saved
    // on confirm.
    EXPECT_EQ(page().text("field_bandwidthFieldInput"), "2.55");
    // The colour is set through the controller, without opening the palette; the palette has cases
    // of its own.
    controller->pickColor("upColor", 0xFF0075FF);
    page().tap("indicatorPageConfirm");
    const BollData saved = *klineIndicatorParamsProvider()->value()->boll;
    EXPECT_EQ(*saved.period, 21) << "an emptied field is saved with its default";
    EXPECT_DOUBLE_EQ(*saved.bandwidth, 2.55);
    EXPECT_EQ(saved.upColor, 0xFF0075FFu);
    // Decoding the stored text must give back the same data as the holder. This covers the write
    // on confirm and both directions of the text format.
    EXPECT_EQ(KlineIndicatorPrefs::toBollData(*Preferences::instance()->getString("boll")), saved);
}

// Covers the limit on the typed start value and the difference between resetting and confirming:
// reset changes the fields on the page but writes nothing to the store.
TEST_P(KlineSettingsPageTest, SarPageRefusesTwoAndResetSavesNothing)
{
    QObject* root = load("pages/line/SarPage.qml");
    ASSERT_TRUE(root);
    time.advance(0);
    page().setText("field_startValueFieldInput", "");
    page().typeText("field_startValueFieldInput", "2");
    EXPECT_EQ(page().text("field_startValueFieldInput"), "0") << "a whole part above the maximum is not kept";
    // Typing continues after the 0 left by the refused 2, so ".5" completes it to 0.5, which is
    // within the limit.
    page().typeText("field_startValueFieldInput", ".5");
    EXPECT_EQ(page().text("field_startValueFieldInput"), "0.5");
    page().tap("indicatorPageReset");
    EXPECT_EQ(page().text("field_startValueFieldInput"), "0.02");
    // SetUp emptied the store and confirm was not tapped, so a "sar" key could have come from the
    // reset alone.
    EXPECT_FALSE(Preferences::instance()->containsKey("sar"));
    page().screenshot(shotName("indicator_sar_page"));
}

TEST_P(KlineSettingsPageTest, ListAndColourOnlyPages)
{
    ASSERT_TRUE(load("pages/line/RsiPage.qml"));
    time.advance(0);
    EXPECT_EQ(page().text("line_rsi2ValueFieldInput"), "12");
    // The expected heading colour comes from the palette of the theme this run uses, so the check
    // holds in dark and light alike.
    const QColor text = AppThemeData::colorsFor(theme() == PageTheme::Dark ? Brightness::dark : Brightness::light).textPrimary();
    const QList<QObject*> heads = page().findAll("listHeadText");
    // The count is asserted first because the loop below would pass without checking anything if
    // no heading were found.
    ASSERT_EQ(heads.size(), 3);
    for (QObject* head : heads)
        EXPECT_EQ(head->property("color").value<QColor>(), text) << head->property("text").toString().toStdString();
    page().screenshot(shotName("indicator_rsi_page"));
}

TEST_P(KlineSettingsPageTest, ObvPage)
{
    ASSERT_TRUE(load("pages/line/ObvPage.qml"));
    time.advance(0);
    EXPECT_TRUE(page().exists("color_obvColorSwatch"));
    page().screenshot(shotName("indicator_obv_page"));

    // The palette opens beside the swatch: its top at the swatch's top on screen.
    QQuickItem* swatch = page().item("color_obvColorSwatch");
    page().tap("color_obvColorSwatch");
    ASSERT_TRUE(Router::instance().isDialogOpen());
    const RoutePage dialog = Router::instance().stack().last().page;
    // Both values are in scene coordinates. The swatch's own y would be relative to its parent and
    // would not match.
    EXPECT_EQ(dialog.properties.value("swatchTop").toDouble(), swatch->mapToScene({0, 0}).y());
    // The colour is passed as a 64-bit number: 0xFFFFC453 is 4294952019, which does not fit in a
    // signed 32-bit integer.
    EXPECT_EQ(dialog.properties.value("currentColor").toLongLong(), qint64(0xFFFFC453));
    // Clears the router's state, since the palette is still open here and the router is shared
    // with the cases that follow.
    Router::instance().reset();
}

TEST_P(KlineSettingsPageTest, EachIndicatorPageEditsItsOwnIndicator)
{
    // Pairs a page's file name with the kind its root must report. A page copied from another one
    // with the old kind left in would edit the wrong indicator, and this table catches it.
    const std::pair<const char*, const char*> pages[] = {
        {"BollPage", "boll"}, {"SarPage", "sar"}, {"MacdPage", "macd"}, {"KdjPage", "kdj"},
        {"RsiPage", "rsi"},   {"WrPage", "wr"},   {"ObvPage", "obv"},   {"StochRSIPage", "stochRSI"}};
    for (const auto& [name, kind] : pages) {
        QObject* root = load(QStringLiteral("pages/line/%1.qml").arg(QLatin1String(name)));
        ASSERT_TRUE(root) << name;
        EXPECT_EQ(root->property("kind").toString(), QLatin1String(kind)) << name;
    }
}

TEST_P(KlineSettingsPageTest, MaPageTicksFocusesAndConfirmsEveryLine)
{
    QObject* root = load("pages/line/MaEmaPage.qml", {{"indicatorName", "MA"}});
    ASSERT_TRUE(root);
    auto* controller = root->property("controller").value<MaEmaPageController*>();
    time.advance(0);
    // Asserted because the steps below index into the list, up to entry 5.
    ASSERT_EQ(controller->data().size(), 10u);
    page().screenshot(shotName("indicator_ma_page"));
    page().tap("maLineTick_4");
    EXPECT_TRUE(controller->data()[4].isChecked);
    EXPECT_EQ(controller->data()[4].referenceValue, 1) << "ticking an empty line gives it period 1";
    page().tap("maLineTick_0");
    EXPECT_FALSE(controller->data()[0].isChecked);
    EXPECT_EQ(controller->data()[0].referenceValue, 7) << "unticking keeps the period";
    // Focusing an unticked line ticks it. Leaving it with nothing typed then fills in period 1,
    // the same value that ticking an empty line gives.
    controller->focusIn(5);
    EXPECT_TRUE(controller->data()[5].isChecked);
    controller->focusOut(5);
    EXPECT_EQ(controller->data()[5].referenceValue, 1);
    page().tap("indicatorPageConfirm");
    const auto saved = *klineIndicatorParamsProvider()->value()->ma;
    EXPECT_EQ(saved.size(), 10u) << "unticked lines are saved too";
    EXPECT_FALSE(saved[0].isChecked);
}

TEST_P(KlineSettingsPageTest, ColourPickerFramesTheCurrentColour)
{
    // currentColor is widened to 64 bits for the same reason as in the swatch case: with full
    // alpha the number is too large for a signed 32-bit integer.
    ASSERT_TRUE(load("pages/dialogs/ColorSelectDialog.qml", {{"currentColor", qint64(0xFF238FDD)}, {"swatchTop", 200.0}}));
    page().screenshot(shotName("color_select_dialog"));
    QQuickItem* box = page().item("selectColorDialogWidget");
    ASSERT_TRUE(box);
    const QPointF corner = box->mapToScene({0, 0});
    EXPECT_EQ(box->width(), 230);
    // 375 - 16 - 230 = 129, so the box's corner is expected at (129, 200).
    EXPECT_EQ(corner, QPointF(375 - 16 - 230, 200)) << "16 from the right, top at the swatch's top";
    // fromRgba() keeps the alpha byte. 0x0D is 13 of 255, about 5 per cent black; the plain
    // constructor would make it opaque black.
    EXPECT_EQ(page().item("selectColorDialogShadow")->property("color").value<QColor>(), QColor::fromRgba(0x0D000000));
    const ToolkitThemeData& toolkit = theme() == PageTheme::Dark ? AppThemeData::dark() : AppThemeData::light();
    EXPECT_EQ(box->property("color").value<QColor>(), toolkit.bottomNavigationBar.background) << "the navigation bar's background";
    EXPECT_EQ(box->property("color").value<QColor>(), QColor(Qt::white)) << "light in both themes, under the dark frame";
    const QColor border = AppThemeData::colorsFor(theme() == PageTheme::Dark ? Brightness::dark : Brightness::light).border();
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        QQuickItem* cell = page().item(QStringLiteral("paletteCell_%1").arg(i));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->y(), 3);
        // What remains to the right of the cell inside its parent: the parent's width less the
        // cell's x and width.
        EXPECT_EQ(cell->parentItem()->width() - cell->x() - cell->width(), 4) << "4 from the cell's right";
        // Counted across: 1 + 6 + 14 + 6 + 1 = 28.
        EXPECT_EQ(cell->width(), 28) << "a 1-wide border and 6 of inset around the 14 x 14 colour";
        EXPECT_EQ(page().item(QStringLiteral("paletteColour_%1").arg(i))->width(), 14);
        QQuickItem* framed = page().item(QStringLiteral("paletteFrame_%1").arg(i));
        ASSERT_TRUE(framed);
        // border is a grouped property in QML, an object with a colour of its own, so it is read
        // in two steps.
        const QColor frame = framed->property("border").value<QObject*>()->property("color").value<QColor>();
        // Only the current colour (the palette's second entry) is framed dark, in both themes.
        EXPECT_EQ(frame, i == 1 ? QColor::fromRgba(0xFF151517) : border);
    }
}

TEST_P(KlineSettingsPageTest, CandleStylePageFollowsTheHolder)
{
    ASSERT_TRUE(load("pages/charts/KlineLandStyle.qml"));
    // The tapped index is the stored value: item 2 puts 2 in the holder and in the preferences.
    page().tap("landItem_2");
    EXPECT_EQ(klineParamsProvider()->klineLandStyle(), 2);
    EXPECT_EQ(Preferences::instance()->getInt("klineLandStyle"), 2);
    page().settle();
    page().screenshot(shotName("kline_land_style"));
}

// Checks the preview by counting pixels in a grabbed image, because the drawn colours cannot be
// read from a property. It runs once with green for rising and once with red.
TEST_P(KlineSettingsPageTest, CandlePreviewDrawsTheChosenRiseAndFallColours)
{
    const AppColors& colors = AppThemeData::colorsFor(theme() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    // Compares the summed difference of the three channels, which leaves room for small rendering
    // differences. Channels off by 3, 4 and 4 add up to 11 and match; off by 4 each they make 12
    // and do not.
    auto near = [](QRgb a, QRgb b) {
        return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b)) < 12;
    };
    for (const bool greenUp : {true, false}) {
        // Set before the page loads so that the preview is drawn with this choice from the start.
        // The expected colours are read from the palette inside the loop, after the change.
        AppThemeData::changeKlineTypeColor(greenUp);
        ASSERT_TRUE(load("pages/charts/KlineLandStyle.qml"));
        QQuickItem* preview = page().item("landPreview");
        // Grabs the page and cuts out the preview's rectangle in scene coordinates, so that
        // colours elsewhere on the page are not counted.
        const QImage shot = page().grab().copy(preview->mapRectToScene(preview->boundingRect()).toRect());
        int rise = 0, fall = 0, fixed = 0;
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                // A match counts as 1 and a miss as 0, so these sums are numbers of matching
                // pixels.
                rise += near(p, colors.positive().rgb());
                fall += near(p, colors.negative().rgb());
                fixed += near(p, qRgb(0x17, 0xC1, 0x86)) || near(p, qRgb(0xFD, 0x57, 0x60));
            }
        }
        EXPECT_GT(rise, 50) << greenUp;
        EXPECT_GT(fall, 50) << greenUp;
        EXPECT_EQ(fixed, 0) << "no candle keeps the picture's own green or red";
        page().screenshot(shotName(greenUp ? "kline_land_preview_green_up" : "kline_land_preview_red_up"));
    }
    // The choice is static and outlives the page and the fixture, so green for rising is put back
    // for the cases that follow.
    AppThemeData::changeKlineTypeColor(true);
}

TEST_P(KlineSettingsPageTest, ZoomSheetAndLists)
{
    ASSERT_TRUE(load("pages/dialogs/ScaleStyleDialog.qml"));
    // The line style is already chosen at the start, so this tap must change nothing. The tap on
    // the histogram below is a real change and stores 0.
    page().tap("scaleLineBox");
    EXPECT_FALSE(Preferences::instance()->containsKey("scaleStyle")) << "the chosen one stores nothing";
    page().tap("scaleHistogramBox");
    EXPECT_EQ(klineParamsProvider()->scaleStyle(), 0);
    page().screenshot(shotName("scale_style_dialog"));
    // Each choice: its box 10 in from the sheet's sides and 10 + 10 under its label, the picture 12 in at
    // the sides and as tall as the box.
    for (const char* name : {"scaleHistogram", "scaleLine"}) {
        SCOPED_TRACE(name);
        QQuickItem* box = page().item(QString::fromLatin1(name) + "Box");
        QQuickItem* picture = page().item(QString::fromLatin1(name) + "Picture");
        ASSERT_TRUE(box && picture);
        EXPECT_EQ(box->x(), 10);
        EXPECT_EQ(picture->x(), 12);
        EXPECT_EQ(picture->y(), 0);
        EXPECT_EQ(picture->height(), box->height());
    }
    const double labelBottom = page().item("scaleHistogramBox")->mapToScene({0, 0}).y();
    const double lineBoxTop = page().item("scaleLineBox")->mapToScene({0, 0}).y();
    // Both numbers are the tops of the picture boxes in the scene, so this checks that the line
    // choice lies below the histogram.
    EXPECT_GT(lineBoxTop, labelBottom);
}

TEST_P(KlineSettingsPageTest, CrossSheetChoosesWhereTheCandleDetailsShow)
{
    // The selected flag sits on the choice item, the parent of the tapped box. The pair is ordered
    // top layer, then floating window, and one of the two is expected to be true.
    auto chosen = [&] {
        return std::pair{page().item("crossTopBox")->parentItem()->property("selected").toBool(),
                         page().item("crossFloatingBox")->parentItem()->property("selected").toBool()};
    };
    // Before any load the built-in value is the floating window.
    KlineSettingsLocalRepository::resetForTest();
    ASSERT_TRUE(load("pages/dialogs/CrossSummaryDialog.qml"));
    EXPECT_EQ(chosen(), std::pair(false, true));
    KlineSettingsLocalRepository::initKLineConfiguration();
    ScopedVirtualClock::pumpEvents();
    page().settle();
    EXPECT_EQ(chosen(), std::pair(true, false)) << "a load without a stored value gives the top layer";
    page().tap("crossTopBox");
    EXPECT_FALSE(Preferences::instance()->containsKey("CrossFloatingLayer")) << "the chosen one stores nothing";
    page().tap("crossFloatingBox");
    EXPECT_EQ(klineParamsProvider()->crossFloatingLayer(), 1);
    EXPECT_EQ(chosen(), std::pair(false, true));
    const QFont title = page().item("crossSummaryTitle")->property("font").value<QFont>();
    EXPECT_EQ(title.pixelSize(), 15) << "the trade heading h3";
    EXPECT_EQ(title.weight(), QFont::Medium);
    page().screenshot(shotName("cross_summary_dialog"));
}

TEST_P(KlineSettingsPageTest, SettingsLists)
{
    ASSERT_TRUE(load("pages/IndicatorSettings.qml"));
    // The key is spelt stochRsi here, as in the dispatch case at the end, where a different letter
    // case is refused.
    EXPECT_TRUE(page().exists("settingItem_stochRsi"));
    page().screenshot(shotName("indicator_settings"));
}

TEST_P(KlineSettingsPageTest, ChartsSettingList)
{
    ASSERT_TRUE(load("pages/charts/ChartsSetting.qml"));
    EXPECT_TRUE(page().exists("settingItem_scale"));
    page().screenshot(shotName("charts_setting"));
}

TEST_P(KlineSettingsPageTest, TipDialogBreaksLines)
{
    PageLoadOptions keepSize;
    // Lets the dialog keep its own size instead of being stretched to the window, which the later
    // check of the button against the dialog's height depends on.
    keepSize.fillWindow = false;
    // The doubled backslash puts the two characters backslash and n in the text, not a line break.
    // The dialog has to turn them into a real one.
    QObject* root = page().load(QUrl(kBase + "pages/dialogs/KlineTipBasic.qml"), {{"title", "Title"}, {"content", "one\\ntwo"}},
                                keepSize);
    ASSERT_TRUE(root);
    EXPECT_EQ(page().text("klineTipContent"), "one\ntwo");
    EXPECT_TRUE(page().waitFor([&] { return root->property("scale").toDouble() == 1.0; })) << "scales in";
    page().screenshot(shotName("kline_tip_dialog"));

    // A long explanation scrolls; the button stays inside the dialog.
    root->setProperty("content", QString("A line of the explanation\\n").repeated(60));
    page().settle();
    auto* dialog = qobject_cast<QQuickItem*>(root);
    QQuickItem* confirm = page().item("klineTipConfirm");
    ASSERT_TRUE(dialog && confirm);
    // The button's bottom edge is converted to the dialog's coordinates, so the comparison holds
    // however deeply the button is nested.
    EXPECT_LE(confirm->mapToItem(dialog, QPointF(0, confirm->height())).y(), dialog->height());
    EXPECT_TRUE(page().item("klineTipContentView")->property("interactive").toBool());
}

TEST_P(KlineSettingsPageTest, PictureChoiceReportsOnlyAnUnchosenTap)
{
    QObject* root = load("pages/dialogs/ImgItemChoose.qml",
                         {{"asset", "assets/images/trade/scale_line_chart_img.svg"}, {"label", "Line"}, {"selected", true},
                          {"objectName", "choice"}, {"width", 300}},
                         {375, 200});
    ASSERT_TRUE(root);
    // The signal is declared in QML and has no C++ member to point at, so the spy is connected by
    // the signal's text signature.
    QSignalSpy chosen(root, SIGNAL(chosen()));
    page().settle();
    page().screenshot(shotName("img_item_choose"));
    page().tap("choiceBox");
    EXPECT_EQ(chosen.count(), 0) << "the chosen picture reports nothing";
    // The test clears the flag itself, after which the same tap must report exactly once.
    root->setProperty("selected", false);
    page().tap("choiceBox");
    EXPECT_EQ(chosen.count(), 1);
}

// Parameterised cases run once they are instantiated; this supplies the page themes that theme()
// returns in them.
INSTANTIATE_PAGE_THEMES(KlineSettingsPageTest);

TEST(KlineSettingsOpenersTest, TheSheetLeadsToTheListPages)
{
    ScopedVirtualClock time;
    Router& router = Router::instance();
    // One plain route is enough as a starting point, because this test reads the router's state
    // and does not look at a page.
    router.setRoutes({GetPage("/", QUrl("qrc:/none/Home.qml"))});
    router.offAllNamed("/");
    KlineSettingsActions::showChartSettingDialog(true);
    EXPECT_TRUE(router.isBottomSheetOpen());
    KlineSettingsActions::openIndicatorSettings();
    // The sheet has to be gone before the list page is entered, or it would stay open above the
    // new page.
    EXPECT_FALSE(router.isBottomSheetOpen()) << "the sheet closes first";
    EXPECT_EQ(router.currentRoute(), "/kline/settings/indicators");
    KlineSettingsActions::showCrossScaleDialog("scale");
    EXPECT_TRUE(router.isBottomSheetOpen());
    router.reset(); // ends the sheets' awaiting coroutines too
}

TEST(KlineSettingsDispatchTest, KeysOpenTheirScreens)
{
    Router& router = Router::instance();
    // Uses the application's own route table, so a key is followed through to the route it opens.
    router.setRoutes(RouterName::routerNames());
    router.offAllNamed("/");
    EXPECT_TRUE(KlineSettingsActions::routerSettingItem("stochRsi"));
    EXPECT_EQ(router.currentRoute(), "/kline/settings/stoch-rsi");
    EXPECT_FALSE(KlineSettingsActions::routerSettingItem("stochrsi")) << "keys are compared exactly";
    EXPECT_TRUE(KlineSettingsActions::routerSettingItem("land"));
    EXPECT_EQ(router.currentRoute(), "/kline/settings/land");
    EXPECT_TRUE(KlineSettingsActions::routerSettingItem("ema"));
    // The EMA screen is opened without arguments, which the router reports as an empty variant.
    EXPECT_EQ(router.arguments(), QVariant());
    // The router is shared across tests, so the full route table is removed again.
    router.setRoutes({});
}
