/*
 * Tests page-number paging through a scripted loader on virtual time. A test queues answers with
 * delays, starts refreshes or load-mores without waiting for them, then advances the clock so the
 * answers arrive. The results are read from the controller's state, from the model the list shows
 * and from the header and footer. State and model are checked apart because they differ while a
 * refresh is loading.
 */
#include "common/widgets/pulltorefresh/page_number_paging.h"
#include "common/network/http/http_types.h"
#include "tests/support/virtual_time.h"

#include <QAbstractItemModelTester>
#include <deque>
#include <gtest/gtest.h>

namespace pulltorefresh {
namespace {

QList<QString> rows(int from, int count)
{
    QList<QString> out;
    for (int i = 0; i < count; ++i)
        out.append(QStringLiteral("row %1").arg(from + i));
    return out;
}

// Counts left out stay absent, so whether more pages follow then rests on the page's length alone.
PagingData<QString> rowsPage(int from, int count, std::optional<int> pageIndex = {}, std::optional<int> pageCount = {},
                             std::optional<int> totalCount = {})
{
    PagingData<QString> p;
    p.data = rows(from, count);
    p.pageIndex = pageIndex;
    p.pageCount = pageCount;
    p.totalCount = totalCount;
    return p;
}

// A controller whose loader replays script, one answer for each request, and records the
// parameters it was given.
class FakePaging : public PagingController<QString>
{
public:
    struct Answer
    {
        qint64 delayMs = 0;
        std::optional<PagingData<QString>> page;
    };
    std::deque<Answer> script;
    std::vector<PagingParams> requests;

    QCoro::Task<std::optional<PagingData<QString>>> loadData(PagingParams params) override
    {
        // Recorded before the first wait, so a test can count the requests right after starting a
        // load, without advancing the clock.
        requests.push_back(params);
        // The answer is taken when the request is made, so a slow answer still belongs to its own
        // request. With an empty script the load fails at once, since a default Answer holds no
        // page.
        Answer a = script.empty() ? Answer{} : script.front();
        if (!script.empty())
            script.pop_front();
        co_await Clock::instance().delay(a.delayMs);
        co_return a.page;
    }
};

class PageNumberPagingTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        ctl = std::make_unique<FakePaging>();
        // Creates the state as onInit does in use. onReady is not called, so no first page loads
        // by itself and each test starts its own.
        ctl->onInit();
    }
    void TearDown() override
    {
        // The controller goes before the base class ends virtual time, the reverse of SetUp.
        ctl.reset();
        VirtualTimeTest::TearDown();
    }
    std::unique_ptr<FakePaging> ctl;
};

} // namespace

TEST(PagingParamsTest, QueryKeepsItsOrderAndExtrasOverwrite)
{
    PagingParams p = PagingParams::create();
    p.extras = {{"type", 2}};
    EXPECT_EQ(dumpCompact(p.toJson()), R"({"pageIndex":1,"pageSize":20,"type":2})");
    p.extras = {{"pageSize", 50}};
    EXPECT_EQ(dumpCompact(p.toJson()), R"({"pageIndex":1,"pageSize":50})");
    // The GET query goes out in the same order, not sorted.
    p.extras = {{"type", 2}, {"coin", "BTC"}, {"pageSize", 50}};
    RequestOptions get;
    get.url = "https://host/v1/list";
    get.queryParameters = p.toQuery();
    get.queryOrder = p.queryOrder();
    EXPECT_EQ(get.uri().query(), "pageIndex=1&pageSize=50&type=2&coin=BTC");

    const auto data = PagingData<QString>::fromJson(QJsonObject{{"pageIndex", 2}, {"pageCount", 3}, {"data", QJsonArray{"a"}}},
                                                    "data", [](const QJsonObject&) { return QString("x"); });
    // The array's single entry is a string, not an object, yet readItem is still called for it
    // with an empty object, which gives one "x". The missing totalCount stays absent and is
    // written back as null.
    EXPECT_EQ(data.pageIndex, 2);
    EXPECT_EQ(data.totalCount, std::nullopt);
    EXPECT_EQ(dumpCompact(data.toJson([](const QString& s) { return OrderedJson(s.toStdString()); })),
              R"({"data":["x"],"totalCount":null,"pageIndex":2,"pageCount":3})");
}

TEST_F(PageNumberPagingTest, FullPagesOfTwentyKeepTheListOpenAndAShortOneEndsIt)
{
    QAbstractItemModelTester tester(ctl->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Neither page carries counts. The first has 20 items, equal to the page size, so more may
    // follow; the second is present but empty, so the list ends and the page index stays at 2.
    ctl->script = {{10, rowsPage(0, 20)}, {10, rowsPage(20, 0)}};
    ctl->refreshData();
    advance(10);
    EXPECT_EQ(ctl->requests.at(0).pageIndex, 1);
    EXPECT_EQ(ctl->requests.at(0).pageSize, 20);
    EXPECT_TRUE(ctl->hasMore());
    EXPECT_EQ(ctl->pageIndex(), 2);
    EXPECT_EQ(ctl->model()->rowCount(), 20);

    ctl->loadMoreData();
    advance(10);
    EXPECT_EQ(ctl->requests.at(1).pageIndex, 2);
    EXPECT_FALSE(ctl->hasMore());
    EXPECT_EQ(ctl->pageIndex(), 2);
    EXPECT_EQ(ctl->getItemAt(19), QString("row 19"));
    EXPECT_EQ(ctl->getItemAt(20), std::nullopt);
}

TEST_F(PageNumberPagingTest, PageCountsDecideWhenAShortPageIsNotTheLast)
{
    struct Case { int held; PagingData<QString> page; bool hasMore; };
    // Any one of three signs keeps the list open: page index below page count, a full page of 20,
    // or fewer items held than the total. The third case has only the last sign, 19 + 7 = 26 of
    // 27. An absent page counts as page 1 of 0 with a total of 0, so none holds.
    const std::vector<Case> cases = {
        {0, rowsPage(0, 7, 1, 2), true},        // page 1 of 2
        {20, rowsPage(20, 7, 2, 2, 27), false}, // 27 held of 27
        {19, rowsPage(19, 7, 2, 2, 27), true},  // 26 held of 27
        {5, PagingData<QString>{}, false},    // an absent page
    };
    for (const auto& c : cases) {
        // Puts hasMore back to true and the page index to 1, so that one case's result does not
        // carry into the next.
        ctl->initPaging();
        ctl->pagingState().items = rows(0, c.held);
        ctl->script = {{0, c.page}};
        ctl->loadMoreData();
        advance(0);
        EXPECT_EQ(ctl->hasMore(), c.hasMore) << c.held;
    }
}

TEST_F(PageNumberPagingTest, AFailedRefreshLeavesAnEmptyFinishedList)
{
    ctl->script = {{10, rowsPage(0, 20)}, {10, std::nullopt}};
    ctl->refreshData();
    advance(10);
    ctl->refreshData();
    advance(10);
    // The refresh emptied the items before it asked, so a failure has nothing to fall back on, and
    // the page index stays at 1.
    EXPECT_EQ(ctl->itemCount(), 0);
    EXPECT_EQ(ctl->pageIndex(), 1);
    EXPECT_FALSE(ctl->hasMore());
}

TEST_F(PageNumberPagingTest, APageAskedForBeforeARefreshIsDroppedAndLoadMoreWaitsForTheRefresh)
{
    ctl->script = {{10, rowsPage(0, 20)}};
    ctl->refreshData();
    advance(10);

    ctl->script = {{500, rowsPage(20, 20)}, {100, rowsPage(100, 20)}};
    ctl->loadMoreData(); // slow
    ctl->refreshData();
    ctl->loadMoreData(); // while refreshing: nothing is asked for
    // The three are the first refresh, the slow load-more and the second refresh.
    EXPECT_EQ(ctl->requests.size(), 3u);
    // The refresh answers at 100 ms with rows 100 to 119. The slow page arrives at 500 ms under
    // the older generation and is dropped, so the count stays at 20 and the page index at 2.
    advance(500);
    EXPECT_EQ(ctl->itemCount(), 20);
    EXPECT_EQ(ctl->getItemAt(0), QString("row 100")) << "only the refresh's page is shown";
    EXPECT_EQ(ctl->pageIndex(), 2);
}

TEST_F(PageNumberPagingTest, RowsReadDuringARefreshShowTheListOnScreenUntilThePageArrives)
{
    QAbstractItemModelTester tester(ctl->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ctl->script = {{0, rowsPage(0, 20)}, {100, rowsPage(500, 3)}};
    ctl->refreshData();
    advance(0);
    ctl->refreshData();
    EXPECT_EQ(ctl->itemCount(), 0) << "the refresh emptied the items";
    ItemListModel* model = ctl->model();
    // The model keeps its 20 rows and reads them from the copy last announced, not from the
    // emptied state.
    ASSERT_EQ(model->rowCount(), 20);
    // A delegate created now (the list scrolled meanwhile) reads its row.
    EXPECT_EQ(model->data(model->index(7, 0), ItemListModel::ItemRole), QVariant(QString("row 7")));
    advance(100);
    // The state held 0 items and the model 20, so the new page resets the model instead of
    // appending to it.
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->data(model->index(0, 0), ItemListModel::ItemRole), QVariant(QString("row 500")));
}

TEST_F(PageNumberPagingTest, TheHeaderAndFooterAreCompletedAfterEachLoad)
{
    RefreshController* refresh = ctl->refreshController();
    refresh->attach();
    ctl->script = {{10, rowsPage(0, 20)}, {10, rowsPage(20, 20)}};
    // The header is set refreshing by hand, because refreshData only completes it at the end. The
    // footer below works the same way with beginLoading.
    refresh->beginRefresh();
    ctl->refreshData();
    EXPECT_EQ(refresh->headerStateName(), "refreshing");
    advance(10);
    EXPECT_EQ(refresh->headerStateName(), "completed");
    refresh->beginLoading();
    ctl->loadMoreData();
    advance(10);
    EXPECT_EQ(refresh->footerStateName(), "idle");
    EXPECT_EQ(ctl->itemCount(), 40);
}

} // namespace pulltorefresh
