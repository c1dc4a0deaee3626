// The trade screens' lists (futures information, finance orders, trade records) keep each tab
// alive with the shared KeepAliveWrapper: a tab left and revisited keeps its state and scroll
// position, and is built only when first shown.
#include "common/widgets/widget_page_test.h"

#include <QQmlProperty>
#include <QQuickItem>

namespace {

// tabItem returns what a wrapper has built so far, or null while it holds nothing. The name must
// belong to an object on the loaded page, because the lookup result is dereferenced at once.
class TradeKeepAliveTest : public WidgetPageTest
{
protected:
    QObject* tabItem(const QString& name) { return page().find<QObject>(name)->property("item").value<QObject*>(); }
};

TEST_P(TradeKeepAliveTest, ATabKeepsItsStateAndScrollAfterItIsLeft)
{
    // Three wrappers share one Component, yet each builds its own list from it. With 100 rows of
    // 40 the content is 4000 high in a view of 400, so a contentY of 800 lies well within the
    // scroll range.
    ASSERT_TRUE(loadHost("TradeTabs", R"(
        Item {
            width: 375; height: 400
            property int current: 0
            Component {
                id: records
                ListView {
                    property int edits: 0
                    width: 375; height: 400
                    model: 100
                    delegate: TokenText { height: 40; token: "regular14textPrimary"; text: "Record " + index }
                }
            }
            KeepAliveWrapper { objectName: "ordersTab"; anchors.fill: parent; visible: wanted
                wanted: parent.current === 0; sourceComponent: records }
            KeepAliveWrapper { objectName: "recordsTab"; anchors.fill: parent; visible: wanted
                wanted: parent.current === 1; sourceComponent: records }
            KeepAliveWrapper { objectName: "droppedTab"; anchors.fill: parent; visible: wanted; keepAlive: false
                wanted: parent.current === 2; sourceComponent: records }
            // A page that asks to stay is kept even where its wrapper would release it.
            KeepAliveWrapper { objectName: "pageTab"; anchors.fill: parent; visible: wanted; keepAlive: false
                wanted: parent.current === 3; sourceComponent: Component { BaseState { wantKeepAlive: true } } }
        })"));
    QObject* root = page().root();
    EXPECT_EQ(tabItem("recordsTab"), nullptr) << "a tab is built when first shown";

    QObject* orders = tabItem("ordersTab");
    ASSERT_NE(orders, nullptr);
    // Both values differ from a new list's zeros, so a list that was rebuilt on return could not
    // pass for the kept one.
    orders->setProperty("edits", 3);
    orders->setProperty("contentY", 800);
    page().screenshot(shotName("trade_keep_alive"));

    // Visits the other three tabs and ends on the first. Settling after each step lets the wrapper
    // react before the next switch, so droppedTab is really shown at 2 and left at 3.
    for (int tab : {1, 2, 3, 0}) {
        root->setProperty("current", tab);
        page().settle();
    }
    // Compares addresses, so an equal-looking replacement would not do.
    EXPECT_EQ(tabItem("ordersTab"), orders) << "the same tab, not a new one";
    EXPECT_EQ(orders->property("edits").toInt(), 3);
    EXPECT_DOUBLE_EQ(orders->property("contentY").toDouble(), 800);
    EXPECT_NE(tabItem("recordsTab"), nullptr) << "kept after being shown once";
    EXPECT_EQ(tabItem("droppedTab"), nullptr) << "without keep-alive a left tab is released";
    EXPECT_NE(tabItem("pageTab"), nullptr) << "a page's own wantKeepAlive keeps it";
}

INSTANTIATE_PAGE_THEMES(TradeKeepAliveTest);

} // namespace
