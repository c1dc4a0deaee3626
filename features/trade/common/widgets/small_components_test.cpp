// The kit's small components on one page: back-to-top after half a screen of scrolling, dashed
// lines, title/value rows for guests, the pinned hint bar by market kind, size reports and the
// on-screen rectangle of an item.
#include "common/widgets/widgets_fixture_test.h"
#include "features/trade/common/widgets/trade_kit.h"
#include "tests/support/page_harness.h"

#include <QTest>

namespace {

const char* kPage = R"(import QtQuick
import App
import App.features.trade
Rectangle {
    id: page
    property var sizes: []
    property string market: "spot"
    property bool spotFlag: true
    property bool futuresFlag: false
    property real boxWidth: 40
    width: 375; height: 700
    color: AppTheme.colors.pagePrimary
    Column {
        id: top
        x: 16; y: 16; spacing: 10; width: 343
        DashLine { objectName: "dash52"; width: 52; color: AppTheme.colors.textTertiary }
        DashLine { objectName: "dash4"; width: 4 }
        TitleValueRowWidget { objectName: "fee"; width: 343; title: "Fee"; value: "0.1 USDT"; titleTappable: true }
        TitleValueRowWidget { objectName: "price"; width: 343; title: "Price"; topMargin: 8
                              valueComponent: Component { TokenText { objectName: "priceComponent"; text: "Market" } } }
        TitleValueRowWidget2 { objectName: "amount"; width: 343; title: "Amount"; value: "0.5 BTC" }
        MeasureSize { objectName: "measured"; onChange: (s) => page.sizes.push(s.width + "x" + s.height)
                      Rectangle { width: page.boxWidth; height: 20; color: AppTheme.colors.brand } }
        Row {
            spacing: 16
            StrokeCircle { objectName: "thumb" }
            CustomRoundedRectSliderTrackShape { width: 200; trackHeight: 2.5; position: 0.4; anchors.verticalCenter: parent.verticalCenter }
        }
        IntoShimmer { objectName: "shimmer"; Item { width: 200; height: 16 } }
        IntoContainer { color: AppTheme.colors.cardBg1; margin: 8; TokenText { text: "In a box" } }
        TradeFloatingWidget {
            objectName: "floating"; width: 343; height: 80; marketType: page.market
            spotHintShown: page.spotFlag; futuresHintShown: page.futuresFlag
            spotHint: Component { Rectangle { objectName: "spotHint"; color: AppTheme.colors.bg3; TokenText { anchors.centerIn: parent; text: "Minimum 5 USDT" } } }
            futuresHint: Component { Rectangle { objectName: "futuresHint"; color: AppTheme.colors.bg3 } }
            Rectangle { anchors.fill: parent; color: AppTheme.colors.cardBg1 }
        }
    }
    ListView {
        id: list
        objectName: "longList"
        anchors.top: top.bottom; anchors.topMargin: 10
        width: parent.width; anchors.bottom: parent.bottom
        clip: true
        model: 200
        delegate: TokenText { required property int index; x: 16; height: 30; text: "Row " + index }
    }
    Item {
        anchors.fill: list
        BackToTopWidget { flickable: list }
    }
}
)";

using SmallComponentsTest = ThemedQmlFilesTest;

} // namespace

TEST_P(SmallComponentsTest, EachComponentDoesItsOneThing)
{
    ASSERT_TRUE(page().load(files.write("Small.qml", kPage)));
    page().settle();
    EXPECT_EQ(page().item("dash52")->property("count").toInt(), 10);
    EXPECT_EQ(page().item("dash4")->property("count").toInt(), 0);
    EXPECT_EQ(page().text("feeValue"), "--") << "nobody is signed in";
    EXPECT_TRUE(page().item("priceComponent")->isVisible());
    EXPECT_EQ(page().text("amountValue"), "0.5 BTC");

    // The pinned bar follows the flag of the page's market kind.
    EXPECT_TRUE(page().exists("spotHint"));
    QObject* root = page().root();
    root->setProperty("market", "coinType");
    EXPECT_TRUE(page().exists("spotHint")) << "futures pages other than USDT-margined use the spot hint";
    root->setProperty("market", "uType");
    EXPECT_TRUE(page().waitFor([&] { return !page().exists("spotHint") && !page().exists("futuresHint"); }));
    root->setProperty("futuresFlag", true);
    EXPECT_TRUE(page().exists("futuresHint"));
    root->setProperty("market", "spot");

    ASSERT_TRUE(page().waitFor([&] { return root->property("sizes").toStringList().size() == 1; }));
    root->setProperty("boxWidth", 60);
    ASSERT_TRUE(page().waitFor([&] { return root->property("sizes").toStringList().size() == 2; }));
    root->setProperty("boxWidth", 60);
    page().settle();
    EXPECT_EQ(root->property("sizes").toStringList(), (QStringList{"40x20", "60x20"}));

    TradeKit kit;
    QQuickItem* thumb = page().item("thumb");
    EXPECT_EQ(kit.globalPaintBounds(thumb).toRectF(), thumb->mapRectToScene(QRectF(0, 0, 20, 20)));
    EXPECT_FALSE(kit.globalPaintBounds(nullptr).isValid());

    QQuickItem* list = page().item("longList");
    QQuickItem* back = page().item("backToTopWidget");
    EXPECT_FALSE(back->isVisible());
    list->setProperty("contentY", 600);
    EXPECT_TRUE(back->isVisible()) << "more than half the screen height down";
    page().settle();
    page().screenshot(shotName("trade_small_components"));
    page().tap("backToTopWidget");
    ASSERT_TRUE(page().waitFor([&] { return !back->isVisible(); }));
    EXPECT_TRUE(page().waitFor([&] { return list->property("contentY").toDouble() == 0.0; }));
}

INSTANTIATE_PAGE_THEMES(SmallComponentsTest);
