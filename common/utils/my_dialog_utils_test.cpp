/*
 * Opens sheets, dialogs and toasts through the two utility classes and checks both sides of each:
 * the state kept by the Router and OverlayHost singletons, and the sizes of the QML page once a
 * PageHarness has loaded it. A show call for a sheet or dialog returns a task, which a test holds
 * while it closes the route and then awaits for the result. The singletons outlive a test, so the
 * fixture fills them before the test and empties them after. The themed tests check fixed sizes
 * and colours, and the last test drives a symbol controller without any page.
 */
#include "common/utils/my_dialog_utils.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/text_styles.h"

#include "common/utils/select_symbol_controller.h"
#include "platform/get/reactive.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"

#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The height follows rows, so a test picks it by passing a property: 3 rows by default give 150,
// 10 give 500 and 1 gives 50. The objectName is what page.item("content") looks up.
const char* kContent = R"(
import QtQuick
Rectangle { objectName: "content"; property int rows: 3; implicitHeight: rows * 50; height: rows * 50; color: "teal" }
)";

class MyDialogUtilsTest : public ::testing::Test
{
protected:
    // A failed ASSERT here also keeps the test body from running, so the tests can rely on the
    // file and the home route.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QFile f(dir.filePath("Content.qml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The text reaches the disk at the latest when f is destroyed at the end of SetUp, before
        // a test loads the URL.
        f.write(kContent);
        content = QUrl::fromLocalFile(f.fileName());
        // A home route goes on the stack first, so that a sheet or dialog opens above something
        // and closing it leaves a valid top.
        Router::instance().setRoutes({GetPage("/", QUrl("qrc:/none/Home.qml"))});
        Router::instance().toNamed("/");
    }
    void TearDown() override
    {
        // Without this, a route or toast left open by one test would be counted by the next one in
        // the same process.
        Router::instance().reset();
        OverlayHost::instance().clear();
    }

    /// Loads a route's component with the properties the route carries, as the stack view would.
    QObject* loadTop(PageHarness& page)
    {
        // Needs a route on the stack. The RouteInfo is held as a local value, so the load does not
        // depend on the stack staying unchanged.
        const RouteInfo top = *Router::instance().top();
        // The 375-point width is the base of the width checks in the tests, such as 375 - 32.
        return page.load(top.page.component, top.page.properties, PageLoadOptions{QSize(375, 812), false});
    }

    // The directory and the file in it are removed with the fixture, so content is a usable URL
    // for the length of one test.
    QTemporaryDir dir;
    QUrl content;
};

TEST_F(MyDialogUtilsTest, SheetScrollsInsideItsHeightAndItsTaskEndsWithTheRoute)
{
    QCoro::Task<QVariant> shown = MyDialogUtils::showBottomSheet(content, {{"rows", 10}});
    ASSERT_TRUE(Router::instance().isBottomSheetOpen());
    {
        // The inner scope destroys the page before its route is dismissed below.
        PageHarness page;
        QObject* sheet = loadTop(page);
        ASSERT_TRUE(sheet);
        EXPECT_EQ(page.item("dynamicHeightBottomSheet")->height(), 200) << "500 points of content in a 200-point sheet";
        // The scrolled height is the content plus 32 of padding: 10 * 50 + 32 = 532. No height was
        // passed to the call, and the sheet stays at 200.
        EXPECT_EQ(page.item("dynamicHeightBottomSheetScroll")->property("contentHeight").toDouble(), 532);
        EXPECT_EQ(page.item("content")->width(), 375 - 32);
    }
    Router::instance().dismiss(Router::instance().top()->key); // a tap outside
    // Dismissing passes no result, so the task still finishes, but with an invalid QVariant.
    EXPECT_FALSE(QCoro::waitFor(shown).isValid());

    // The height argument acts as an upper limit: one row needs 50 + 32 = 82, which is under 300,
    // so the sheet shrinks to 82.
    MyDialogUtils::showBottomSheet(content, {{"rows", 1}}, 300);
    PageHarness page;
    ASSERT_TRUE(loadTop(page));
    EXPECT_EQ(page.item("dynamicHeightBottomSheet")->height(), 50 + 32) << "short content: the sheet fits it";
}

TEST_F(MyDialogUtilsTest, CommonDialogAndDateFilterSheet)
{
    QCoro::Task<QVariant> dialog = MyDialogUtils::myShowCommonDialog(content);
    ASSERT_TRUE(Router::instance().isDialogOpen());
    {
        PageHarness page;
        ASSERT_TRUE(loadTop(page));
        // Three default rows give 150, and a margin of 10 on each side adds 20. The same margin
        // explains the x of 10 and the width less 20 below.
        EXPECT_EQ(page.item("adaptiveDialog")->height(), 150 + 20);
        EXPECT_EQ(page.item("adaptiveDialogContent")->x(), 10);
        EXPECT_EQ(page.item("content")->width(), page.item("adaptiveDialog")->width() - 20);
    }
    Router::instance().closeDialog("done");
    // The value given to closeDialog comes out of the task unchanged, which is how an opener
    // learns what was chosen.
    EXPECT_EQ(QCoro::waitFor(dialog).toString(), "done");

    QCoro::Task<QVariant> filter = MyDialogUtils::showJCModalBottomSheet("Time", content);
    ASSERT_TRUE(Router::instance().isBottomSheetOpen());
    PageHarness page;
    ASSERT_TRUE(loadTop(page));
    EXPECT_EQ(page.item("showJCModalBottomSheetDialog")->height(), 330);
    EXPECT_EQ(page.text("myDialogTitleText"), "Time");
    EXPECT_TRUE(page.item("myDialogTitleLine")->isVisible());
    // No image name is passed on this path. TitleRowVariants passes one and finds the icon
    // visible.
    EXPECT_FALSE(page.item("myDialogTitleClose")->isVisible());
    Router::instance().closeBottomSheet(QVariantMap{{"start", 1}});
    EXPECT_EQ(QCoro::waitFor(filter).toMap().value("start").toInt(), 1);

    // The sheet is 330 high whatever height its opener passes.
    PageHarness tall;
    ASSERT_TRUE(tall.load(QUrl("qrc:/App/features/my_team/widget/ShowJCModalBottomSheetDialog.qml"),
                          {{"title", "Time"}, {"sheetHeight", 500}, {"filterViewUrl", content}}));
    QQuickItem* view = tall.item("showJCModalBottomSheetFilter");
    // Measuring the bottom edge, not the height, keeps the check independent of how tall the title
    // row above the view is.
    EXPECT_EQ(view->y() + view->height(), 330) << "the content ends at 330";
}

TEST_F(MyDialogUtilsTest, TitleRowVariants)
{
    {
        PageHarness page;
        ASSERT_TRUE(page.load(QUrl("qrc:/App/features/my_team/widget/MyDialogTitle.qml"),
                              {{"title", "Members"}, {"imgPath", "my_team_close_img"}, {"isTitle", true}},
                              PageLoadOptions{QSize(375, 200), false}));
        QQuickItem* close = page.item("myDialogTitleClose");
        EXPECT_TRUE(close->isVisible());
        EXPECT_EQ(close->property("source").toUrl().toString(), "qrc:/assets/images/my_team/my_team_close_img.svg");
        EXPECT_EQ(page.item("myDialogTitleText")->property("font").value<QFont>().weight(), QFont::Bold);
        // The title row is loaded on its own, outside any route, so a dialog is opened just to
        // give the tap something to close.
        Router::instance().dialog(RoutePage{content, {}});
        ASSERT_TRUE(Router::instance().isDialogOpen());
        page.tap("myDialogTitleCloseArea");
        EXPECT_FALSE(Router::instance().isDialogOpen()) << "the close icon closes the dialog";
    }
    PageHarness page;
    ASSERT_TRUE(page.load(QUrl("qrc:/App/features/my_team/widget/MyDialogTitle.qml"),
                          {{"title", "Level"}, {"needLine", false}, {"titleSize", 18}}, PageLoadOptions{QSize(375, 200), false}));
    EXPECT_FALSE(page.item("myDialogTitleLine")->isVisible());
    EXPECT_FALSE(page.item("myDialogTitleClose")->isVisible());
    const QFont font = page.item("myDialogTitleText")->property("font").value<QFont>();
    // isTitle is left out here, and the text is of normal weight; the first case sets it and gets
    // bold.
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_NEAR(fontPixelSize(font), 18, 0.01) << "18 design units on the 375-wide design screen";
}

TEST_F(MyDialogUtilsTest, ToastsStackAndEachGoesTwoSecondsAfterItsStart)
{
    // The clock is replaced before the first toast starts, so the toasts' times are counted in
    // virtual time and the test does not wait.
    ScopedVirtualClock time;
    const int first = MyToastUtils::showCustomToast(content, {{"rows", 1}});
    time.advance(500);
    const int second = MyToastUtils::showCustomToast(content);
    EXPECT_EQ(OverlayHost::instance().count(), 2);
    {
        PageHarness page;
        ASSERT_TRUE(page.load(MyToastUtils::toastUrl(), {{"contentUrl", content}, {"contentProperties", QVariantMap{{"rows", 1}}}}));
        QQuickItem* card = page.item("myCustomToastCard");
        // Half of the 375-wide page is 187.5; dividing by 2.0 keeps the fraction that integer
        // division would drop.
        EXPECT_EQ(card->width(), 375 / 2.0);
        EXPECT_EQ(card->height(), 100);
        EXPECT_EQ(card->property("radius").toDouble(), 8);
        EXPECT_EQ(page.item("content")->height(), 50);
    }
    // The clock is now at 2000. The first toast began at 0 and is due; the second began at 500 and
    // has run 1500, so it needs the 500 more added below.
    time.advance(1500);
    EXPECT_FALSE(OverlayHost::instance().contains(first));
    EXPECT_TRUE(OverlayHost::instance().contains(second));
    time.advance(500);
    EXPECT_EQ(OverlayHost::instance().count(), 0);
}

// The toast card and the header row keep one look: a white card with a light-grey edge in both
// themes, and the header's grey hairline under the theme's primary text.
class MyDialogLookTest : public ThemedPageTest
{
protected:
    // Uses EXPECT because an ASSERT returns without a value, which does not compile in a function
    // that returns a QUrl.
    QUrl contentFile()
    {
        EXPECT_TRUE(dir.isValid());
        QFile f(dir.filePath("Content.qml"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"(import QtQuick
Text { objectName: "content"; text: "Copied"; color: "#333333" })");
        return QUrl::fromLocalFile(f.fileName());
    }
    QTemporaryDir dir;
};

TEST_P(MyDialogLookTest, ToastCardIsWhiteWithAGreyEdgeInBothThemes)
{
    ASSERT_TRUE(page().load(MyToastUtils::toastUrl(), {{"contentUrl", contentFile()}}));
    QQuickItem* card = page().item("myCustomToastCard");
    struct Row { const char* what; QVariant got; QVariant want; };
    // QVariant lets numbers and colours share one loop. The border is a grouped QML property, so
    // it is read as an object first and its width and colour from that.
    const Row rows[] = {
        {"width", card->width(), 375 / 2.0},
        {"height", card->height(), 100.0},
        {"radius", card->property("radius").toDouble(), 8.0},
        {"fill", card->property("color").value<QColor>(), QColor(0xFF, 0xFF, 0xFF)},
        {"edge width", card->property("border").value<QObject*>()->property("width").toDouble(), 1.0},
        {"edge colour", card->property("border").value<QObject*>()->property("color").value<QColor>(), QColor(0xEA, 0xEB, 0xEC)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.want) << r.what;
    QQuickItem* content = page().item("content");
    // The centre is mapped into the card's coordinates, so the check holds even if other items sit
    // between the card and its content.
    const QPointF centre = content->mapToItem(card, QPointF(content->width() / 2, content->height() / 2));
    EXPECT_NEAR(centre.x(), card->width() / 2, 0.5) << "the content is centred";
    EXPECT_NEAR(centre.y(), card->height() / 2, 0.5);
    page().screenshot(shotName("my_custom_toast"));
}

TEST_P(MyDialogLookTest, HeaderRowSizesAndColours)
{
    ASSERT_TRUE(page().load(QUrl("qrc:/App/features/my_team/widget/MyDialogTitle.qml"),
                            {{"title", "Members"}, {"imgPath", "my_team_close_img"}, {"leftImg", "icon_vip_diamond_fill"},
                             {"isTitle", true}},
                            PageLoadOptions{QSize(375, 120), false}));
    QQuickItem* left = page().item("myDialogTitleLeftIcon");
    QQuickItem* text = page().item("myDialogTitleText");
    QQuickItem* close = page().item("myDialogTitleClose");
    QQuickItem* line = page().item("myDialogTitleLine");
    QQuickItem* header = page().item("myDialogTitle");
    // Takes off a gap of 15 above the hairline. What is left must be positive, which fails if the
    // row of icons and text collapses.
    const double rowHeight = line->y() - 15;
    struct Row { const char* what; QVariant got; QVariant want; };
    // The title colour is looked up in the current theme, while the hairline colour is a fixed
    // value that must hold in both.
    const Row rows[] = {
        {"left icon", left->size(), QSizeF(20, 20)},
        {"gap after the left icon", text->x() - (left->x() + left->width()), 10.0},
        {"close icon", close->size(), QSizeF(14, 14)},
        {"close icon at the end", close->x() + close->width(), header->width()},
        {"hairline height", line->height(), 0.5},
        {"hairline colour", line->property("color").value<QColor>(), QColor(0xEA, 0xEB, 0xEC)},
        {"margin below", header->height() - (line->y() + line->height()), 10.0},
        {"title colour", text->property("color").value<QColor>(), AppThemeData::instance().currentColors()->textPrimary()},
        {"title weight", int(text->property("font").value<QFont>().weight()), int(QFont::Bold)},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.got, r.want) << r.what;
    EXPECT_GT(rowHeight, 0);
    // No titleSize is passed, so 14 is the default size.
    EXPECT_NEAR(fontPixelSize(text->property("font").value<QFont>()), 14, 0.01);
    page().screenshot(shotName("my_dialog_title"));
}

// A TEST_P body does not run until its suite is instantiated, so the two tests above depend on
// this line.
INSTANTIATE_PAGE_THEMES(MyDialogLookTest);

TEST(SelectSymbolController, SymbolsStayEmptyUntilTheMarketDataArrives)
{
    // Declared before the controller because the loader captures it by reference and may still be
    // waiting on it.
    RxList<SpotSymbol> market;
    SelectSymbolController controller([&market]() -> QCoro::Task<QList<SpotSymbol>> { co_return co_await firstOfNotEmpty(market); });
    controller.onInit();
    EXPECT_TRUE(controller.symbolList.isEmpty());
    EXPECT_EQ(controller.searchKeyword(), "");

    // Filling the list resumes the waiting loader at once: the symbols are checked on the next
    // line with no event loop run between.
    market.assignAll({SpotSymbol::fromJson({{"symbol", "btc_usdt"}, {"quoteCurrency", "usdt"}})});
    ASSERT_EQ(controller.symbolList.size(), 1);
    EXPECT_EQ(controller.symbolList[0].symbol, "btc_usdt");

    controller.setSearchKeyword("eth");
    EXPECT_EQ(controller.searchKeyword(), "eth");

    SelectSymbolController orphan; // no market source installed
    orphan.onInit();
    EXPECT_TRUE(orphan.symbolList.isEmpty());
}

} // namespace
