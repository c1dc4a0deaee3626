/*
 * Checks the chooser at two levels: the model alone, for search, duplicates and bad indexes, and
 * then the whole sheet, opened through the navigator and closed by taps. The sheet tests keep the
 * returned task while they act on the page, and collect its result once the sheet has closed.
 */
#include "features/trade/common/widgets/item_choose_dialog.h"

#include "common/theme/screen_util.h"
#include "common/widgets/navigator_fixture_test.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/page_harness.h"

#include <QAbstractItemModelTester>
#include <QFont>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

// Reads the labels through the model's own interface, as a view would, so the search filter is
// included.
QStringList shown(const ItemChooseState& s)
{
    QStringList out;
    for (int i = 0; i < s.rowCount(); ++i)
        out << s.data(s.index(i), ItemChooseState::LabelRole).toString();
    return out;
}

} // namespace

// BTCUSDT stands at 0 and 3 and the choice is index 3, so the expectations below tell a match by
// text from a match by position.
TEST(ItemChooseState, SearchMatchesUpperCaseItemsAndRowsReportTheFirstPosition)
{
    ItemChooseState s({"BTCUSDT", "ETHUSDT", "btcusdt", "BTCUSDT"}, {.subList = {"Spot", "", "x", "Again"}, .selectedIndex = 3});
    // Stays attached during the searches below, so a row change without the proper model signals
    // fails the test at once.
    QAbstractItemModelTester tester(&s, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(shown(s), (QStringList{"BTCUSDT Spot", "ETHUSDT ", "btcusdt x", "BTCUSDT Spot"}))
        << "duplicates show the first position's second text";
    EXPECT_TRUE(s.data(s.index(0), ItemChooseState::SelectedRole).toBool()) << "every duplicate of the choice is marked";
    EXPECT_EQ(s.resultAt(3), (QVariantMap{{"selectItem", "BTCUSDT"}, {"index", 0}}));

    // The search becomes BTC, which both BTCUSDT rows contain; the lower-case item drops out.
    s.setSearchText("btc");
    EXPECT_FALSE(s.inputEmpty());
    EXPECT_EQ(shown(s), (QStringList{"BTCUSDT Spot", "BTCUSDT Spot"}));
    s.setSearchText("zzz");
    EXPECT_EQ(s.rowCount(), 0);
    s.setSearchText("");
    EXPECT_EQ(s.rowCount(), 4);

    ItemChooseState plain({"Limit", "Market"}, {.contentText = "   ", .selectedIndex = 9});
    EXPECT_TRUE(plain.contentText().isEmpty()) << "a blank note is not shown";
    EXPECT_FALSE(plain.data(plain.index(0), ItemChooseState::SelectedRole).toBool()) << "an index outside marks nothing";
    // An empty list finishes without opening a sheet, so this needs no page.
    EXPECT_EQ(QCoro::waitFor(showItemChooseDialog({})), std::nullopt) << "nothing to choose";
}

namespace {

class ItemChooseDialogTest : public NavigatorPageTest
{
};

} // namespace

// Runs four sheets one after another on the same page; each task is awaited before the next sheet
// opens, so no two overlap.
TEST_P(ItemChooseDialogTest, ATapClosesWithTheRowAndATapOutsideWithNothing)
{
    ItemChooseOptions o;
    o.title = "Order type";
    o.contentText = "Market orders fill at the best price.";
    o.selectedIndex = 1;
    // The call returns once the coroutine suspends, and the task must be kept, as it carries the
    // result read after the tap.
    QCoro::Task<std::optional<QVariantMap>> shownSheet = showItemChooseDialog({"Limit", "Market", "Stop-limit"}, o);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("itemChooseRow2"); }));
    EXPECT_TRUE(page().item("itemChooseCheck1")->isVisible());
    EXPECT_FALSE(page().item("itemChooseCheck0")->isVisible());
    QQuickItem* label = page().item("itemChooseLabel0");
    // Mode 1 is Text.FixedHeight, in which lineHeight counts in pixels and can be compared with
    // the font's pixel size.
    EXPECT_EQ(label->property("lineHeightMode").toInt(), 1) << "a fixed line, as high as the text size";
    EXPECT_NEAR(label->property("lineHeight").toDouble(), ScreenUtil::get().fontPixels(label->property("font").value<QFont>()), 0.01);
    page().settle();
    page().screenshot(shotName("item_choose_dialog"));
    page().tap("itemChooseRow2");
    EXPECT_EQ(test_tasks::await(std::move(shownSheet)), (QVariantMap{{"selectItem", "Stop-limit"}, {"index", 2}}));

    // selectedIndex is left at its default of 0.
    ItemChooseOptions search;
    search.enabledSearch = true;
    QCoro::Task<std::optional<QVariantMap>> searched = showItemChooseDialog({"BTC", "ETH", "SOL"}, search);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("itemChooseSearchInput"); }));
    EXPECT_TRUE(page().item("itemChooseRow0")->isVisible()) << "the first item is the choice without an index";
    page().typeText("itemChooseSearchInput", "s");
    // Only SOL contains S, so one row is left and row 1 disappears.
    ASSERT_TRUE(page().waitFor([&] { return !page().exists("itemChooseRow1"); }));
    page().settle();
    page().screenshot(shotName("item_choose_dialog_search"));
    tapOutside();
    EXPECT_EQ(test_tasks::await(std::move(searched)), std::nullopt);

    // The index form the screens use: the row tapped, nothing when there is nothing to choose.
    QCoro::Task<std::optional<int>> index = chooseItemIndex({"Limit", "Market"});
    ASSERT_TRUE(page().waitFor([&] { return page().exists("itemChooseRow1"); }));
    page().tap("itemChooseRow1");
    EXPECT_EQ(test_tasks::await(std::move(index)), 1);
    EXPECT_EQ(QCoro::waitFor(chooseItemIndex({})), std::nullopt);

    // A long list without search stops at 90 % of the screen and scrolls instead of running off it.
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << QStringLiteral("Item %1").arg(i);
    QCoro::Task<std::optional<int>> longList = chooseItemIndex(many);
    ASSERT_TRUE(page().waitFor([&] { return page().exists("itemChooseRow0"); }));
    page().settle();
    QQuickItem* sheet = page().item("itemChooseDialog");
    // Half a pixel is allowed for rounding of the sheet's height.
    EXPECT_LE(sheet->height(), sheet->window()->height() * 0.9 + 0.5);
    EXPECT_TRUE(page().item("itemChooseList")->property("interactive").toBool());
    // Nothing was chosen, so the index form must give nullopt and not index 0.
    tapOutside();
    EXPECT_EQ(test_tasks::await(std::move(longList)), std::nullopt);
}

// Supplies the parameters, without which the TEST_P above has nothing to run with.
INSTANTIATE_PAGE_THEMES(ItemChooseDialogTest);
