/*
 * Drives the paging code with time under the test's control and checks what its listeners, list
 * model and refresh header report. The first tests feed pages to a bare controller by hand. The
 * later ones script a loader with delayed answers and let the list controller fetch them. A next
 * page needs two steps there: reading a row near the end only marks the need, runFrame() sends the
 * request, and advance() then lets the answer arrive. Leaving out a step shows that nothing
 * happened too early.
 */
#include "common/widgets/paging/paging_list_controller.h"
#include "tests/support/virtual_time.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <gtest/gtest.h>
#include <deque>
#include <map>

using namespace paging;

namespace {

// Labels carry their absolute index, so items(3, 1) continues items(0, 3), and a label read later
// tells which page it came from.
QList<QString> items(int from, int count)
{
    QList<QString> out;
    for (int i = 0; i < count; ++i)
        out.append(QStringLiteral("item %1").arg(from + i));
    return out;
}

class PagingControllerTest : public VirtualTimeTest
{
protected:
    PagingController<int, QString> c;
};

TEST_F(PagingControllerTest, StatusFollowsItemsKeyAndError)
{
    using State = PagingState<int, QString>;
    // list(0) is an empty list, which is not the same as no list: without error or key the first
    // gives noItemsFound, the second loadingFirstPage.
    auto list = [](int n) { return std::make_shared<const QList<QString>>(items(0, n)); };
    auto err = std::make_shared<PageLoadError>(QVariant());
    struct Case { State state; PagingStatus status; };
    State init;
    init.isInit = true;
    // Each state gives items, error, next key and the init flag. The pairs differ in one part
    // where possible: items with key 7 are ongoing, without a key completed, and an error outranks
    // the key.
    const std::vector<Case> cases = {
        {init, PagingStatus::init},
        {State{list(3), nullptr, 7, false}, PagingStatus::ongoing},
        {State{list(3), nullptr, std::nullopt, false}, PagingStatus::completed},
        {State{nullptr, nullptr, std::nullopt, false}, PagingStatus::loadingFirstPage},
        {State{list(3), err, 7, false}, PagingStatus::subsequentPageError},
        {State{list(0), nullptr, std::nullopt, false}, PagingStatus::noItemsFound},
        {State{nullptr, err, std::nullopt, false}, PagingStatus::firstPageError},
    };
    for (const auto& [state, status] : cases)
        EXPECT_EQ(state.status(), status) << toString(status).toStdString();
    EXPECT_EQ(toString(PagingStatus::ongoing), "PagingStatus.ongoing");
}

TEST_F(PagingControllerTest, RefreshAsksForTheFirstPageBeforeTellingTheStatus)
{
    std::vector<std::string> log;
    // Both listeners write to one log, so it shows their order relative to each other and not just
    // that each was called.
    c.addPageRequestListener([&](const std::optional<int>& key) { log.push_back(key ? "page " + std::to_string(*key) : "page none"); });
    c.addStatusListener([&](PagingStatus s) { log.push_back(toString(s).toStdString()); });
    int values = 0;
    c.addListener([&] { ++values; });

    c.refresh();
    EXPECT_EQ(log, (std::vector<std::string>{"page none", "PagingStatus.loadingFirstPage"}));
    EXPECT_EQ(values, 0) << "the empty state equals the initial one and is not stored";
    EXPECT_EQ(c.value().status(), PagingStatus::init);

    // The first page brings key 7, so more is expected. The second brings none, which completes
    // the list at 3 + 1 = 4 items.
    c.appendPage(items(0, 3), 7);
    EXPECT_EQ(c.value().status(), PagingStatus::ongoing);
    EXPECT_EQ(c.nextPageKey(), 7);
    c.appendPage(items(3, 1), std::nullopt);
    EXPECT_EQ(c.value().status(), PagingStatus::completed);
    EXPECT_EQ(c.value().itemList->size(), 4);

    log.clear();
    c.refresh();
    // An empty first page without a key counts as nothing found, although a missing key after real
    // items means completed.
    c.appendPage({}, std::nullopt);
    EXPECT_EQ(c.value().status(), PagingStatus::noItemsFound);

    const int before = values;
    c.setValue(c.value()); // the same list object, error and key
    EXPECT_EQ(values, before);
}

TEST_F(PagingControllerTest, ReadingTheThirdItemFromTheEndRequestsTheNextPageOnceAfterTheFrame)
{
    std::vector<std::optional<int>> requests;
    c.addPageRequestListener([&](const std::optional<int>& key) { requests.push_back(key); });
    c.appendPage(items(0, 10), 2);

    // Reads through this list are what trigger loading. With 10 items the trigger is index 10 - 3
    // = 7, so reading 0 to 6 must leave no request behind.
    auto list = c.itemList();
    for (int i = 0; i <= 6; ++i)
        (void)list[i];
    // The frame has to run before the check, since a request made by those reads would only show
    // up after it.
    runFrame();
    EXPECT_TRUE(requests.empty());

    (void)list[7];
    (void)list[7];
    EXPECT_TRUE(requests.empty()) << "never from inside the read";
    runFrame();
    EXPECT_EQ(requests, (std::vector<std::optional<int>>{2}));

    // The error arms the trigger again: reading the same row 7 now produces a second request,
    // where before the error two reads had produced one.
    c.setError(std::make_shared<PageLoadError>(2));
    EXPECT_EQ(c.value().status(), PagingStatus::subsequentPageError);
    EXPECT_EQ(c.value().itemList->size(), 10) << "loaded items stay";
    (void)c.itemList()[7];
    runFrame();
    EXPECT_EQ(requests.size(), 2u) << "the request repeats after a failed page";
}

TEST_F(PagingControllerTest, ShortListsTriggerAtTheFirstItemAndCompleteListsNever)
{
    std::vector<std::optional<int>> requests;
    c.addPageRequestListener([&](const std::optional<int>& key) { requests.push_back(key); });
    // With 2 items the third from the end would be index -1, so index 0 takes over as the trigger.
    c.appendPage(items(0, 2), 5);
    (void)c.itemList()[0];
    runFrame();
    EXPECT_EQ(requests.size(), 1u);

    PagingController<int, QString> done;
    int asked = 0;
    done.addPageRequestListener([&](const std::optional<int>&) { ++asked; });
    // The loop below also passes index 2, the trigger position for 5 items, but without a next key
    // there is nothing to ask for.
    done.appendPage(items(0, 5), std::nullopt);
    for (int i = 0; i < 5; ++i)
        (void)done.itemList()[i];
    runFrame();
    EXPECT_EQ(asked, 0);
}

TEST_F(PagingControllerTest, ListenersAddedOrRemovedDuringNotificationAndAfterDispose)
{
    int first = 0, late = 0, removed = 0;
    // The first listener captures this by reference, because the id is known only once the second
    // listener has been added. It is filled in before the first notification.
    int removedId = 0;
    // Changes the listeners in the middle of a notification. The removed one comes later in the
    // order and must be skipped in this same round, while the added one must not be called in it.
    c.addStatusListener([&](PagingStatus) {
        ++first;
        c.removeStatusListener(removedId);
        c.addStatusListener([&](PagingStatus) { ++late; });
    });
    removedId = c.addStatusListener([&](PagingStatus) { ++removed; });
    c.appendPage(items(0, 1), 1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(removed, 0);
    EXPECT_EQ(late, 0);

    c.dispose();
    c.appendPage(items(1, 1), std::nullopt);
    EXPECT_EQ(first, 1) << "nobody hears after dispose";
}

/// Pages served from a script: each request takes the next answer, which arrives after its delay.
class FakeListController : public PagingListController<int, QString>
{
public:
    // A default answer has no page, which the controller treats as a failed load.
    struct Answer
    {
        qint64 delayMs = 0;
        std::optional<PagingData<int, QString>> page;
    };
    std::deque<Answer> script;
    std::vector<std::optional<int>> requested;

    QCoro::Task<std::optional<PagingData<int, QString>>> loadPageData(std::optional<int> key) override
    {
        // Recorded before the wait, so a key shows up here even when its page is still on the way
        // or is dropped later.
        requested.push_back(key);
        // The answer is copied out before the wait, so a test can replace the script while this
        // request is pending. An exhausted script yields a failure with no delay.
        Answer a = script.empty() ? Answer{} : script.front();
        if (!script.empty())
            script.pop_front();
        co_await Clock::instance().delay(a.delayMs);
        co_return a.page;
    }
};

PagingData<int, QString> page(int from, int count, std::optional<int> next)
{
    return PagingData<int, QString>{items(from, count), next};
}

class PagingListControllerTest : public VirtualTimeTest
{
protected:
    void TearDown() override
    {
        // The controller goes before the base fixture is torn down, so it does not outlive what
        // that fixture provides.
        ctl.reset();
        VirtualTimeTest::TearDown();
    }
    std::unique_ptr<FakeListController> ctl = std::make_unique<FakeListController>();
};

} // namespace

TEST_F(PagingListControllerTest, FirstPageLoadMoreEndAndTheModelFollows)
{
    QAbstractItemModelTester tester(ctl->model(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    RefreshController* refresh = ctl->refreshController();
    EXPECT_TRUE(refresh->attach()) << "the list refreshes on first display";
    ctl->script = {{100, page(0, 20, 20)}, {100, page(20, 5, std::nullopt)}};
    // beginRefresh() comes first because the controller passes an outcome to the header only while
    // the header is refreshing.
    refresh->beginRefresh();
    ctl->refresh();

    advance(100);
    EXPECT_EQ(ctl->statusName(), "ongoing");
    EXPECT_EQ(ctl->model()->rowCount(), 20);
    EXPECT_EQ(refresh->headerStateName(), "completed");
    advance(600);
    EXPECT_EQ(refresh->headerStateName(), "idle");

    // A view reading row 17 (the third from the end) asks for the next page after the frame.
    EXPECT_EQ(ctl->model()->data(ctl->model()->index(17, 0), ItemListModel::ItemRole).toString(), "item 17");
    runFrame();
    EXPECT_EQ(ctl->requested, (std::vector<std::optional<int>>{std::nullopt, 20}));
    // The second page adds 5 rows to the 20 and carries no key, so the list ends at 25.
    advance(100);
    EXPECT_EQ(ctl->statusName(), "completed");
    EXPECT_EQ(ctl->model()->rowCount(), 25);
}

TEST_F(PagingListControllerTest, AFailedFirstPageMarksTheRefreshFailedAndALaterPageKeepsItems)
{
    RefreshController* refresh = ctl->refreshController();
    refresh->attach();
    refresh->beginRefresh();
    // An answer without a page becomes an error. With no items loaded yet, that is a first page
    // error, which turns the header to failed.
    ctl->script = {{10, std::nullopt}};
    ctl->refresh();
    advance(10);
    EXPECT_EQ(ctl->statusName(), "firstPageError");
    EXPECT_EQ(refresh->headerStateName(), "failed");

    // The second refresh succeeds with 10 items, so row 7 is the trigger. The request it causes,
    // for key 10, takes the failing answer.
    ctl->script = {{10, page(0, 10, 10)}, {10, std::nullopt}};
    refresh->beginRefresh();
    ctl->refresh();
    advance(10);
    (void)ctl->model()->get(7);
    runFrame();
    advance(10);
    EXPECT_EQ(ctl->statusName(), "subsequentPageError");
    EXPECT_EQ(ctl->itemCount(), 10);
    const auto* error = dynamic_cast<const PageLoadError*>(ctl->pagingController().value().error.get());
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->pageKey().toInt(), 10) << "the error carries the key asked for";
}

TEST_F(PagingListControllerTest, APageThatArrivesAfterARefreshBeganIsDropped)
{
    ctl->script = {{10, page(0, 20, 20)}};
    ctl->refresh();
    advance(10);
    ASSERT_EQ(ctl->itemCount(), 20);

    // A next page is on its way (slow) when the user pulls to refresh.
    ctl->script = {{500, page(20, 20, 40)}, {100, page(100, 3, std::nullopt)}};
    (void)ctl->model()->get(17);
    // Row 17 of 20 is the trigger, so this frame sends the request for key 20, which takes the 500
    // ms answer.
    runFrame();
    ASSERT_EQ(ctl->requested.back(), 20);
    // The refresh starts a new generation while that request waits. Its own page is due after 100
    // ms, the old one after 500.
    ctl->refresh();
    EXPECT_EQ(ctl->itemCount(), 0);
    advance(100);
    EXPECT_EQ(ctl->itemCount(), 3) << "the refresh's first page";
    // 100 + 400 ms reaches the moment the old page arrives, so the count proves it was dropped and
    // not merely late.
    advance(400);
    EXPECT_EQ(ctl->itemCount(), 3) << "the old next page is not appended to the new list";
    EXPECT_EQ(ctl->model()->get(0).toString(), "item 100");
    EXPECT_EQ(ctl->statusName(), "completed");
}

TEST_F(PagingListControllerTest, NoNextPageIsAskedForWhileARefreshLoads)
{
    ctl->script = {{10, page(0, 3, 3)}};
    ctl->refresh();
    advance(10);
    ctl->script = {{100, page(50, 3, 53)}};
    (void)ctl->model()->get(0); // the trigger row, just before the refresh
    // The read above has marked a need, but no frame has run yet. The two requests counted below
    // are the first pages of the two refreshes.
    ctl->refresh();
    runFrame();
    EXPECT_EQ(ctl->requested.size(), 2u) << "only the refresh's first page was asked for";
    advance(100);
    EXPECT_EQ(ctl->model()->get(0).toString(), "item 50");
}

TEST_F(PagingListControllerTest, ClosingStopsEverything)
{
    ctl->script = {{100, page(0, 3, std::nullopt)}};
    ctl->refresh();
    // Closes with the first page still 100 ms away. When it arrives, the closed flag makes the
    // fetch stop before it touches the list.
    ctl->onClose();
    advance(100);
    EXPECT_EQ(ctl->itemCount(), 0);
    EXPECT_TRUE(ctl->refreshController()->isDisposed());
}
