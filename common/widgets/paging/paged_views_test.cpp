/*
 * Tests the two paged list views and the load footer against fake controllers that answer after 50
 * ms on a virtual clock. Each view test writes a small host page around the view, starts a load,
 * advances the clock by 50 to let the page arrive, then settles the scene before checking rows and
 * placeholders. Rows are found by object name, so the shared row delegate and the lookups must
 * agree.
 */
#include "common/base/page_controller_binding.h"
#include "common/widgets/paging/paging_list_controller.h"
#include "common/widgets/pulltorefresh/page_number_paging.h"
#include "common/widgets/widgets_fixture_test.h"
#include "platform/get/get.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"

#include <QQuickItem>
#include <QTest>
#include <deque>

namespace {

/// Options orders: pages of 10 keyed by the last row's number.
class OptionsOrderListController : public paging::PagingListController<int, QString>
{
public:
    // Three pages give the keys none, 10 and 20, for 30 rows in all.
    int pages = 3;
    bool emptyListing = false;
    QCoro::Task<std::optional<paging::PagingData<int, QString>>> loadPageData(std::optional<int> key) override
    {
        // Waits on the shared clock, so the load stays pending until the test advances time.
        co_await Clock::instance().delay(50);
        const int from = key.value_or(0);
        paging::PagingData<int, QString> page;
        // No rows and no next key: a finished listing that is empty.
        if (emptyListing)
            co_return page;
        for (int i = from; i < from + 10; ++i)
            page.itemList.append(QStringLiteral("Order %1").arg(i));
        // From row 0, 0 / 10 + 1 = 1 is below 3, so the next key is 10. From row 20 the sum is 3,
        // so no key is set and the listing ends.
        if (from / 10 + 1 < pages)
            page.nextPageKey = from + 10;
        co_return page;
    }
};

/// Messages: numbered pages of 20, 45 in all.
class MessageListController : public pulltorefresh::PagingController<QString>
{
public:
    int total = 45;
    QCoro::Task<std::optional<pulltorefresh::PagingData<QString>>> loadData(pulltorefresh::PagingParams params) override
    {
        co_await Clock::instance().delay(50);
        pulltorefresh::PagingData<QString> page;
        QList<QString> rows;
        // Page numbers start at 1. With 20 rows a page, page 3 runs from 40 to min(45, 60), which
        // leaves 5 rows.
        for (int i = (params.pageIndex - 1) * params.pageSize; i < std::min(total, params.pageIndex * params.pageSize); ++i)
            rows.append(QStringLiteral("Message %1").arg(i));
        page.data = rows;
        co_return page;
    }
};

// Runs during static initialization, so the type name is registered before a test loads QML that
// names it in controllerType.
const bool kPagedViewsTestRegistered = PageControllerRegistry::add<OptionsOrderListController>({}, QStringLiteral("OptionsOrderListController"));

// The fixed height of 48 enters the row spacing check below, and the row_ names are what the tests
// look up.
const QByteArray kRow = R"(
Component {
    Rectangle {
        property var item
        property int index
        objectName: "row_" + index
        width: parent ? parent.width : 0
        height: 48
        color: AppThemeData.colors.cardBg1
        TokenText { anchors.centerIn: parent; token: "regular14textPrimary"; text: item }
    }
}
)";

class PagedViewsPageTest : public ThemedPageTest
{
protected:
    void TearDown() override
    {
        ThemedPageTest::TearDown();
        Get::reset();
    }
    // Builds the host page as text. The status alias is added only for RefreshPagingView, and the
    // delegate goes to listBuilder there but to itemBuilder otherwise. The extra text lands inside
    // the view's body, so it can set any of the view's properties.
    QUrl host(const QByteArray& view, const QByteArray& extra = {})
    {
        return files.write("Host.qml", "import QtQuick\nimport App\nRectangle {\n color: AppThemeData.colors.pagePrimary\n"
                                       " property alias controller: v.controller\n"
                                       + (view == "RefreshPagingView" ? QByteArray(" property alias status: v.status\n") : QByteArray())
                                       + view + " {\n id: v\n anchors.fill: parent\n" + extra + "\n " + (view == "RefreshPagingView" ? "listBuilder" : "itemBuilder") + ": " + kRow + "\n}\n}\n");
    }
    ScopedVirtualClock time;
    QmlFiles files;
};

} // namespace

TEST_P(PagedViewsPageTest, RefreshPagingViewLoadsOnShowAndMoreAsRowsNearTheEnd)
{
    // Put in place before the page loads, so that the view can find it by type name.
    auto* ctl = Get::put(new OptionsOrderListController);
    ASSERT_TRUE(page().load(host("RefreshPagingView", "controllerType: \"OptionsOrderListController\"")));
    EXPECT_EQ(page().root()->property("controller").value<QObject*>(), ctl) << "found by type";
    EXPECT_TRUE(page().item("pullToRefreshHeader")->isVisible()) << "it refreshes on first display";
    // The header's looping animation plays while the refresh runs, and only then.
    QObject* animation = page().item("refreshHeadAnimation")->childItems().value(0);
    ASSERT_TRUE(animation);
    EXPECT_TRUE(page().waitFor([&] { return animation->property("shouldPlay").toBool(); }));
    time.advance(50);
    page().settle();
    EXPECT_EQ(ctl->itemCount(), 10);
    // Ten rows with next key 10 and no error make the status ongoing.
    EXPECT_EQ(page().root()->property("status").toString(), "ongoing");
    EXPECT_TRUE(page().exists("loadFootSpinner")) << "a spinner row ends an unfinished listing";

    // Building row 7 (the third from the end) asked for the next page after the frame.
    ASSERT_TRUE(page().waitFor([&] { return page().exists("row_7"); }));
    // The request waits for a frame, so the frame must run before the clock moves on; only then
    // does the 50 ms load start.
    time.runFrame();
    time.advance(50);
    page().settle();
    // A lower bound, because building row 17 of 20 asks for the third page in turn.
    EXPECT_GE(ctl->itemCount(), 20);
    EXPECT_TRUE(page().waitFor([&] { return page().exists("row_12"); }));
    page().screenshot(shotName("refresh_paging_view"));

    // Gives the header time to go back to idle after the refresh; it is hidden only then.
    time.advance(600);
    EXPECT_EQ(ctl->refreshController()->headerStateName(), "idle");
    page().settle();
    EXPECT_FALSE(page().item("pullToRefreshHeader")->isVisible());
    EXPECT_FALSE(animation->property("shouldPlay").toBool()) << "a hidden header draws no frames";
}

TEST_P(PagedViewsPageTest, AnEmptyListingShowsThePlaceholder)
{
    auto* ctl = Get::put(new OptionsOrderListController);
    ctl->emptyListing = true;
    // The view starts without a controller, and the test assigns one and starts the refresh
    // itself.
    ASSERT_TRUE(page().load(host("RefreshPagingView", "controller: null")));
    page().root()->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(ctl)));
    ctl->refresh();
    time.advance(50);
    page().settle();
    // An empty list that has been loaded differs from an absent one, which would read as
    // loadingFirstPage.
    EXPECT_EQ(ctl->statusName(), "noItemsFound");
    EXPECT_TRUE(page().waitFor([&] { return page().exists("emptyDataWidget"); }));
    page().screenshot(shotName("refresh_paging_view_empty"));
}

TEST_P(PagedViewsPageTest, PagingListWidgetLoadsTwentyAndMoreOnPullUp)
{
    // The test owns this controller: it calls onInit itself, passes the object in as a page
    // property and deletes it at the end.
    auto* ctl = new MessageListController;
    ctl->onInit();
    ASSERT_TRUE(page().load(host("PagingListWidget", "enableLoadMore: true; enableRefresh: true; padding: ({left: 16, top: 10, right: 8, bottom: 0})"),
                            {{"controller", QVariant::fromValue(static_cast<QObject*>(ctl))}}));
    ctl->refreshData();
    time.advance(50);
    page().settle();
    EXPECT_EQ(ctl->itemCount(), 20);
    EXPECT_TRUE(ctl->hasMore());
    ASSERT_TRUE(page().waitFor([&] { return page().exists("row_1"); }));
    auto* list = page().item("pagingList");
    // Positions are mapped into the list's coordinates; the row tops should lie 48 + 12 = 60
    // apart.
    EXPECT_NEAR(page().item("row_1")->mapToItem(list, QPointF(0, 0)).y() - page().item("row_0")->mapToItem(list, QPointF(0, 0)).y(), 48 + 12, 0.5)
        << "rows are 12 apart";
    // The padding is inside the scroll: the first row starts 10 down and 16 in, 24 narrower than the list.
    const QPointF first = page().item("row_0")->mapToItem(list, QPointF(0, 0));
    EXPECT_NEAR(first.x(), 16, 0.5);
    EXPECT_NEAR(first.y(), 10, 0.5);
    // The 24 is the left padding of 16 plus the right padding of 8.
    EXPECT_NEAR(page().item("row_0")->width(), list->width() - 24, 0.5);
    page().screenshot(shotName("paging_list_widget"));

    // Pull-up through the refresh controller, as the container does when the user lets go.
    ctl->refreshController()->setCanLoading(true);
    ctl->refreshController()->beginLoading();
    time.advance(50);
    // Loading is allowed again before the second pull. The first pull takes the count from 20 to
    // 40, the second adds the last 5.
    ctl->refreshController()->setCanLoading(true);
    ctl->refreshController()->beginLoading();
    time.advance(50);
    EXPECT_EQ(ctl->itemCount(), 45);
    EXPECT_FALSE(ctl->hasMore());
    // The page is still loaded, so it lets go of the controller before the delete; otherwise its
    // bindings could still refer to the object.
    page().root()->setProperty("controller", QVariant());
    delete ctl;
}

TEST_P(PagedViewsPageTest, PagingListWidgetWithoutItemsShowsTheEmptyPlaceholder)
{
    auto* ctl = new MessageListController;
    // With a total of 0 the row loop never runs, so the first page comes back empty.
    ctl->total = 0;
    ctl->onInit();
    ASSERT_TRUE(page().load(host("PagingListWidget", "enableLoadMore: true; enableRefresh: false"),
                            {{"controller", QVariant::fromValue(static_cast<QObject*>(ctl))}}));
    ctl->refreshData();
    time.advance(50);
    EXPECT_TRUE(page().waitFor([&] { return page().exists("emptyDataWidget"); }));
    // Refreshing is switched off for this view, so the header stays hidden even though a load has
    // run.
    EXPECT_FALSE(page().item("pullToRefreshHeader")->isVisible());
    page().root()->setProperty("controller", QVariant());
    delete ctl;
}

// Parameterized tests belong to the suite wherever they are defined, so the test below is covered
// too.
INSTANTIATE_PAGE_THEMES(PagedViewsPageTest);

TEST_P(PagedViewsPageTest, TheLoadFooterIsASmallSpinnerWhileLoadingAndEmptyOtherwise)
{
    const struct { const char* state; double height; } states[] = {
        {"idle", 0}, {"ready", 0}, {"loading", 55}, {"noMore", 0}, {"failed", 0},
    };
    for (const auto& s : states) {
        // A fresh harness for each state, so the footer is checked as first built and nothing
        // carries over from the previous state.
        PageHarness harness;
        ASSERT_TRUE(harness.load(QStringLiteral("qrc:/App/common/widgets/pulltorefresh/LoadFootView.qml"),
                                 {{"loadState", s.state}, {"width", 375}}, PageLoadOptions{{375, 60}, false}));
        EXPECT_EQ(harness.root()->property("height").toDouble(), s.height) << s.state;
        QQuickItem* spinner = harness.item(QStringLiteral("loadFootSpinner"));
        // The spinner item exists in all five states; only its visibility follows the height, so
        // its width can be checked even while hidden.
        EXPECT_EQ(spinner->isVisible(), s.height > 0) << s.state;
        EXPECT_EQ(spinner->width(), 20.0) << "radius 10";
        if (s.height > 0)
            harness.screenshot(shotName(QStringLiteral("load_foot_view_loading")));
    }
}
