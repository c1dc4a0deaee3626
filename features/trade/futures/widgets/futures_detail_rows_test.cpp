// The futures detail rows and text styles: the styles follow the colour set they are given, and a
// sheet of the rows shows their defaults, colours and layout in both themes.
#include "common/theme/app_theme_data.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/futures/widgets/futures_text_styles.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(FuturesTextStyles, EachStyleTakesItsRoleFromTheGivenColourSetWithItsSizeAndWeight)
{
    using Fn = TextStyle (*)(const AppColors&);
    struct Case
    {
        const char* name;
        Fn style;
        double size;
        int weight;
        ColorRole role;
    };
    const Case cases[] = {
        {"title", &FuturesStyles::titleTextStyle, 14, 400, ColorRole::textSecondary},
        {"value", [](const AppColors& c) { return FuturesStyles::valueTextStyle(c); }, 14, 400, ColorRole::textPrimary},
        {"defaultTitle", &FuturesStyles::defaultTitleStyle, 14, 500, ColorRole::textIconCommonTertiary},
        {"defaultValue", &FuturesStyles::defaultValueStyle, 15, 500, ColorRole::textIconCommonPrimary},
        {"orderHint", &FuturesStyles::orderHintStyleStyle, 13, 400, ColorRole::textSecondary},
        {"orderInput", &FuturesStyles::orderInputStyle, 13, 500, ColorRole::textPrimary},
        {"orderInputRight", &FuturesStyles::orderInputRightStyle, 13, 500, ColorRole::textTertiary},
    };
    const AppColors& light = AppThemeData::lightColors();
    const AppColors& dark = AppThemeData::darkColors();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TextStyle l = c.style(light), d = c.style(dark);
        EXPECT_EQ(l.fontSize, c.size);
        EXPECT_EQ(l.fontWeight, c.weight);
        EXPECT_EQ(l.fontFamily, QString::fromLatin1(kAppFontFamily));
        EXPECT_EQ(l.color, light.color(c.role));
        EXPECT_EQ(d.color, dark.color(c.role));
        if (light.color(c.role) != dark.color(c.role)) {
            EXPECT_NE(l.color, d.color) << "follows the theme it is given";
        }
    }
    EXPECT_NE(FuturesStyles::orderInputStyle(light).color, FuturesStyles::orderInputStyle(dark).color);

    // Given colours win; QML's undefined colour set reads as the light one.
    const QColor pink(0xFF, 0x10, 0x80);
    EXPECT_EQ(FuturesStyles::valueTextStyle(dark, pink).color, pink);
    EXPECT_EQ(FuturesStyles::orderInputButtonStyle(dark, pink).color, pink);
    EXPECT_EQ(FuturesStyles::orderInputButtonStyle(dark, pink).fontWeight, 500);
    FuturesTextStyles qml;
    EXPECT_EQ(qml.titleTextStyle(nullptr), FuturesStyles::titleTextStyle(light));
    EXPECT_EQ(qml.valueTextStyle(&AppThemeData::darkColors(), QVariant()).color, dark.textPrimary());
    EXPECT_EQ(qml.valueTextStyle(&AppThemeData::darkColors(), QVariant::fromValue(pink)).color, pink);
}

class FuturesDetailRowsScreen : public TradeScreensTest
{
protected:
    void SetUp() override
    {
        TradeScreensTest::SetUp();
        openHarness();
    }
    const AppColors& colors() const
    {
        return AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    }
    QColor colorOf(const QString& name) { return page().item(name)->property("color").value<QColor>(); }
    static qreal bottomOf(QQuickItem* item) { return item->mapToScene(QPointF(0, item->height())).y(); }
    static qreal leftOf(QQuickItem* item) { return item->mapToScene(QPointF(0, 0)).x(); }
    static qreal rightOf(QQuickItem* item) { return item->mapToScene(QPointF(item->width(), 0)).x(); }

    QTemporaryDir _dir;
};

// Every row kind once, with the cases that go wrong: a long title beside a value, a value
// component, three values with two colours.
constexpr const char* kSheet = R"(
import QtQuick
import App
import App.features.trade

Rectangle {
    width: 375
    height: col.implicitHeight + 32
    color: AppTheme.colors.bgCommonPrimary
    Column {
        id: col
        objectName: "sheet"
        x: 16; y: 16
        width: parent.width - 32
        FuturesDetailRows.CellSpace { objectName: "space" }
        FuturesDetailRows.SpaceLineView { objectName: "band" }
        FuturesDetailRows.CellSpace { height: 12 }
        FuturesDetailRows.LeftTitleRightValue { title: "Mark Price"; value: "64,250.5 USDT"; valueName: "markValue" }
        FuturesDetailRows.CellSpace {}
        FuturesDetailRows.LeftTitleRightValue {
            title: "Maintenance margin ratio of the whole cross account at this moment"
            value: "1,234,567.8901 USDT"
            titleName: "longTitle"; valueName: "longValue"
        }
        FuturesDetailRows.CellSpace {}
        FuturesDetailRows.LeftTitleRightValue { title: "Closed PnL"; value: "+12.5 USDT"; valueColor: AppTheme.colors.positive; valueName: "pnlValue" }
        FuturesDetailRows.CellSpace {}
        FuturesDetailRows.LeftTitleRightValue {
            title: "Status"
            valueName: "statusText"
            valueWidget: Component {
                Rectangle {
                    objectName: "statusWidget"
                    width: 56; height: 20; radius: 10
                    color: AppTheme.colors.positiveBg
                    Text { anchors.centerIn: parent; text: "Filled"; font.pointSize: ScreenUtil.spFont(11); color: AppTheme.colors.positive }
                }
            }
        }
        FuturesDetailRows.SpaceLineView { height: 1; margin: 16; objectName: "thinBand" }
        FuturesDetailRows.CellSpace {}
        FuturesDetailRows.CellTitleValue { title: "Margin"; value: "100.00 USDT" }
        FuturesDetailRows.CellSpace {}
        FuturesDetailRows.CellWithBorder {
            objectName: "cell"
            title: "Est. Liq. Price"
            values: ["62,000.0", " / ", "66,000.0"]
            valueColors: [AppTheme.colors.positive, AppTheme.colors.textTertiary]
            infoOnTap: function() {}
        }
        FuturesDetailRows.CellSpace {}
        FuturesDetailRows.HistorySymbolText { text: "BTCUSDT Perp" }
        FuturesDetailRows.HistoryTypeSideText { text: "Limit / Open Long"; color: AppTheme.colors.positive }
    }
}
)";

TEST_P(FuturesDetailRowsScreen, TheRowsKeepTheirDefaultsColoursAndLayout)
{
    ASSERT_TRUE(_dir.isValid());
    QFile f(_dir.filePath(QStringLiteral("FuturesDetailRowsSheet.qml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(kSheet);
    f.close();
    ASSERT_TRUE(page().load(QUrl::fromLocalFile(f.fileName()), {}, {.fillWindow = false}));
    page().settle();

    EXPECT_EQ(page().item("space")->height(), 10);
    EXPECT_EQ(page().item("band")->y(), 10) << "the space takes its place in a column";
    EXPECT_EQ(page().item("band")->height(), 5);
    EXPECT_EQ(page().item("band")->width(), page().item("sheet")->width()) << "full width";
    EXPECT_EQ(colorOf("spaceLineViewBar"), colors().dividerPrimary());
    EXPECT_EQ(page().item("thinBand")->height(), 1);

    EXPECT_EQ(page().item("cell")->height(), 46);
    auto span = [](const QColor& c, const char* v) { return QStringLiteral("<font color=\"%1\">%2</font>").arg(c.name(), QLatin1String(v)); };
    EXPECT_EQ(page().text("cellWithBorderValues"), span(colors().positive(), "62,000.0") + span(colors().textTertiary(), " / ")
                                                       + span(colors().textIconCommonPrimary(), "66,000.0"))
        << "past the colours: the value colour";

    EXPECT_EQ(colorOf("markValue"), colors().textPrimary());
    EXPECT_EQ(colorOf("leftTitleRightValueTitle"), colors().textSecondary());
    EXPECT_EQ(colorOf("pnlValue"), colors().positive());
    QQuickItem* title = page().item("longTitle");
    QQuickItem* value = page().item("longValue");
    EXPECT_LT(title->width(), title->implicitWidth()) << "the long title gives way";
    EXPECT_EQ(value->width(), value->implicitWidth()) << "the value keeps its width";
    EXPECT_LE(rightOf(title) + 12, leftOf(value) + 0.5);
    EXPECT_NEAR(bottomOf(title), bottomOf(value), 0.5) << "both on the bottom line";
    EXPECT_FALSE(page().item("statusText")->isVisible());
    EXPECT_TRUE(page().shown("statusWidget")) << "the component stands in for the value";
    EXPECT_NEAR(rightOf(page().item("statusWidget")), rightOf(page().item("sheet")), 0.5);

    page().screenshot(shot("futures_detail_rows"));
}

INSTANTIATE_PAGE_THEMES(FuturesDetailRowsScreen);
} // namespace
