// The drop list (collapsed selector, sheet of cards) and the titled 400-high sheet, driven through
// the app's navigator as a user would.
#include "common/widgets/navigator_fixture_test.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"

#include <QQuickItem>
#include <QTest>

namespace {

// Hosts three selectors and an opener for the titled sheet. Their callbacks push strings to the
// page's log, and the tests judge the reports by its content and order.
class DropListPageTest : public NavigatorPageTest
{
protected:
    // Content.qml is written before the base SetUp, so the file is there before a page can ask for
    // it. The wait is an ASSERT: if the selector does not appear, the fatal failure keeps the test
    // body from running without its page.
    void SetUp() override
    {
        files.write("Content.qml", "import QtQuick\nimport App\nimport App.features.trade\nTokenText { objectName: \"sheetContent\"; property string text2; x: 16 }\n");
        NavigatorPageTest::SetUp();
        ASSERT_TRUE(page().waitFor([&] { return page().exists("orderType"); }));
    }
    // The host owns the choice: index is bound to typeIndex, and onSelected writes the tapped
    // index there, which is what changes the collapsed text. The same handler adds " open" to its
    // entry while a bottom sheet is still open, so the log records whether the report came before
    // the close. The second selector has no title, for the check of the untitled sheet.
    QByteArray rootPage() const override
    {
        return R"(import QtQuick
import App
import App.features.trade
Rectangle {
    objectName: "host"
    property var log: []
    property int typeIndex: 0
    color: AppTheme.colors.pageSecondary
    Column {
        y: 16; spacing: 12; width: parent.width
        DropListView { objectName: "orderType"; width: 200; title: "Order type"; index: typeIndex
                       items: [{ text: "Limit", description: "Buy or sell at a set price or better." }, { text: "Market" }]
                       onSelected: (i) => { log.push("type " + i + (Router.isBottomSheetOpen ? " open" : "")); typeIndex = i } onExplainRequested: log.push("explain") }
        DropListView { objectName: "trigger"; width: 200; showArrow: false; items: [{ text: "Mark price" }] }
        DropListView { objectName: "longList"; width: 200; index: 0
                       items: Array.from({ length: 30 }, (_, i) => ({ text: "Choice " + i, description: "A line under choice " + i }))
                       onSelected: (i) => log.push("long " + i) }
    }
    function openTitled() {
        TradeSheets.showAppModalBottomSheet("Margin", Qt.resolvedUrl("Content.qml"), { text: "Isolated" }, (r) => log.push("titled " + r))
    }
}
)";
    }
    // Reads the page's property anew on each call, so a wait that polls it sees entries pushed
    // later.
    QStringList log() { return page().item("host")->property("log").toStringList(); }
};

} // namespace

// Opens three sheets in turn: a choice, a request for the explanation, and a list without a title.
// The log carries over from one to the next.
TEST_P(DropListPageTest, ACardTapReportsOnceAndClosesAndTheIconAsksForTheExplanation)
{
    EXPECT_EQ(page().text("dropListViewText"), "Limit");
    QQuickItem* label = page().item("dropListViewText");
    EXPECT_DOUBLE_EQ(label->x() + label->width(), page().item("dropListViewArrow")->x()) << "the label runs up to the arrow";
    page().tap("orderType");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("dropListCard1"); }));
    // typeIndex starts at 0, so the first card carries the check.
    EXPECT_TRUE(page().item("dropListCardCheck0")->isVisible());
    EXPECT_FALSE(page().item("dropListCardCheck1")->isVisible());
    QQuickItem* title = page().item("dropListDialogTitle");
    EXPECT_TRUE(page().item("bottomDialogTitleRow")->isAncestorOf(title)) << "the title sits in the sheet's title slot";
    EXPECT_EQ(page().text("dropListDialogTitleText"), "Order type");
    page().settle();
    page().screenshot(shotName("trade_drop_list_dialog"));
    page().tap("dropListCard1");
    ASSERT_TRUE(page().waitFor([&] { return !page().exists("dropListCard1"); }));
    EXPECT_EQ(log(), QStringList{"type 1 open"}) << "once, and before the sheet closes";
    // The text follows typeIndex, which the handler has set to 1.
    EXPECT_EQ(page().text("dropListViewText"), "Market");

    page().tap("orderType");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("dropListDialogInfo"); }));
    ASSERT_TRUE(page().tapShown("dropListDialogInfo"));
    // The choice made above is the first entry; the icon's report makes it two.
    ASSERT_TRUE(page().waitFor([&] { return log().size() == 2; }));
    EXPECT_EQ(log().last(), "explain");
    EXPECT_FALSE(page().exists("dropListCard1")) << "the sheet closed first";

    // The page takes taps again once no sheet is left over it.
    ASSERT_TRUE(page().waitFor([&] { return page().item("trigger")->isEnabled(); }));
    page().tap("trigger");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("dropListCard0"); }));
    EXPECT_FALSE(page().item("dropListDialogTitle")->isVisible()) << "no title row without a title";
    ASSERT_TRUE(page().tapShown("dropListCard0"));
    ASSERT_TRUE(page().waitFor([&] { return !page().exists("dropListCard0"); }));
}

// A list taller than the screen scrolls inside its sheet, so its last card can be chosen.
TEST_P(DropListPageTest, ALongListScrollsToItsLastCard)
{
    page().tap("longList");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("dropListCard29"); }));
    page().settle();
    QQuickItem* scroll = page().item("dropListDialogScroll");
    EXPECT_LE(scroll->height(), page().window()->height());
    EXPECT_TRUE(scroll->property("interactive").toBool());
    // The lowest scroll position is the content's height less the visible height.
    scroll->setProperty("contentY", scroll->property("contentHeight").toDouble() - scroll->height());
    page().settle();
    page().screenshot(shotName("trade_drop_list_long"));
    ASSERT_TRUE(page().tapShown("dropListCard29"));
    ASSERT_TRUE(page().waitFor([&] { return log().contains("long 29"); }));
}

// The opener's callback pushes "titled " + r. Closing by the button passes no result, so
// JavaScript's undefined ends up in the text.
TEST_P(DropListPageTest, TheTitledSheetShowsItsContentAndClosesWithNothing)
{
    // A QML function has no C++ declaration to call, so it is reached by name through the
    // meta-object.
    QMetaObject::invokeMethod(page().item("host"), "openTitled");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("sheetContent"); }));
    EXPECT_EQ(page().item("showModalBottomSheetDialog")->implicitHeight(), 400);
    page().settle();
    page().screenshot(shotName("trade_titled_sheet"));
    page().tap("showModalBottomSheetClose");
    ASSERT_TRUE(page().waitFor([&] { return log().size() == 1; }));
    EXPECT_EQ(log().first(), "titled undefined");
}

// TEST_P bodies run only with the parameters an instantiation gives them, so the tests above
// depend on this line.
INSTANTIATE_PAGE_THEMES(DropListPageTest);
