// The earn order lists against the sandbox as the demo account, in both themes: the request of
// each group and tab, paging past a failed and an empty page, one filter for every list, and a
// tile's "Reinvest" landing on the ended group's "Reinvested" tab.
#include "common/constant/router_name.h"
#include "common/theme/themed_image.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/finance/controller/finance_list_filter_logic.h"
#include "features/finance/controller/finance_order_list_logic.h"
#include "l10n/intl/intl.h"
#include "features/finance/pages/finance_navigator_fixture_test.h"
#include "platform/router/router.h"
#include "sandbox/src/finance/sandbox_finance.h"

#include <QQuickItem>
#include <QRegularExpression>

namespace {

// The tests count requests, read bodies, inject faults and release held answers by this one path,
// so they all speak of the same calls.
const QString kQuery = QStringLiteral("/v1/earn/order/queryPage");

class FinanceOrderListTest : public FinanceNavigatorTest
{
protected:
    // Leaves the first list loaded before a test body runs. The waits go in order: the list logic
    // exists and a request has been logged, then the rows have arrived. The failure check is
    // needed because a fatal assertion in the base SetUp returns from that function only.
    void SetUp() override
    {
        FinanceNavigatorTest::SetUp();
        if (HasFatalFailure())
            return;
        Router::instance().toNamed("/finance/orderMain");
        ASSERT_TRUE(page->waitFor([this] { return orderList(FinanceOrderState::inProgress, FinanceOrderStatus::all)
                                                  && !lastQuery().isEmpty(); }, 8000));
        // Ten rows are the first page, and the paging tests measure their results against this
        // number.
        ASSERT_TRUE(page->waitFor([this] { return orderList(FinanceOrderState::inProgress, FinanceOrderStatus::all)->orderRecords().size() == 10; }));
    }
    // Null until the group has been shown, so tests poll it after tapping a group tab. It is keyed
    // by the state alone, while orderList needs the state and the status.
    FinanceOrderSubListLogic* group(FinanceOrderState state)
    {
        return Get::tryFind<FinanceOrderSubListLogic>(FinanceOrderStateEx::name(state));
    }
    // The body of the newest request, or an empty object when there is none yet, which lets a wait
    // poll it from the start.
    QJsonObject lastQuery()
    {
        const auto all = sandbox().requests(kQuery);
        return all.isEmpty() ? QJsonObject() : all.last().json().toObject();
    }
};

} // namespace

// Needs no screen or sandbox: each tile is built straight from a model that has only its status
// and coupon set.
TEST(FinanceOrderTiles, RowsFollowTheStatusAndTheBonus)
{
    ScopedLocale locale;
    using S = FinanceOrderStatus;
    // A coupon moves the row count both ways: a beQueuing order goes from 4 rows to 5 and loses
    // its tip, a pendingRedemption one from 6 to 5 and keeps its reorder button.
    struct Case { S status; QString coupon; int rows; bool reorder; bool tip; };
    const Case cases[] = {
        {S::all, "null", 0, false, false},       {S::beQueuing, "", 4, false, true},
        {S::beQueuing, "B1", 5, false, false},   {S::staking, "null", 6, false, false},
        {S::pendingRedemption, "null", 6, true, false}, {S::pendingRedemption, "B2", 5, true, false},
        {S::repeatedPledge, "null", 6, false, false},   {S::redeemed, "null", 6, false, false},
    };
    for (const Case& k : cases) {
        FinanceOrderModel o;
        o.status = k.status;
        o.couponCode = k.coupon;
        const QVariantMap tile = finance_order_list::tile(o);
        const QVariantList rows = tile.value("rows").toList();
        EXPECT_EQ(rows.size(), k.rows) << int(k.status) << k.coupon.toStdString();
        EXPECT_EQ(tile.value("reorder").toBool(), k.reorder);
        EXPECT_EQ(tile.value("value").toString(), "0.00");
        bool tip = false;
        // The tip is looked for by its key on any row, so the check does not depend on where the
        // row stands.
        for (const QVariant& r : rows)
            tip = tip || r.toMap().contains("tipValue");
        EXPECT_EQ(tip, k.tip) << int(k.status);
    }
    EXPECT_EQ(finance_order_list::tile(FinanceOrderModel()).value("reorderTitle").toString(), "Reinvest");
    // The badge and button words keep their own defaults in a language that lacks them.
    auto catalogue = Intl::takeLookup();
    // With the catalogue taken out, this tile can only use the words built into the code.
    const QVariantMap bare = finance_order_list::tile(FinanceOrderModel());
    // Put back at once, because the lookup is shared and later tests compare translated texts.
    Intl::installLookup(std::move(catalogue));
    EXPECT_EQ(bare.value("bonusTitle").toString(), QString::fromUtf8("体验金"));
    EXPECT_EQ(bare.value("reorderTitle").toString(), QString::fromUtf8("复投"));
}

TEST_P(FinanceOrderListTest, EachTabAsksForItsGroupAndStatus)
{
    // This is still the request that opening the page sent in SetUp; nothing has been tapped yet.
    QJsonObject q = lastQuery();
    EXPECT_EQ(q.value("coin").toString(), "");
    EXPECT_EQ(q.value("startTime").toString(), "");
    EXPECT_EQ(q.value("endTime").toString(), "");
    EXPECT_EQ(q.value("productType").toInt(), 0);
    // The status goes out as the text "null": a real JSON null would make toString() give an empty
    // string and fail here.
    EXPECT_EQ(q.value("status").toString(), "null");
    EXPECT_EQ(q.value("completeStatus").toInt(), 1);
    QStringList keys;
    // The keys are taken from the raw text because QJsonObject sorts its keys and would lose the
    // order sent. The pattern expects the colon right after the closing quote.
    const QString body = QString::fromUtf8(sandbox().requests(kQuery).last().body);
    for (const auto& m : QRegularExpression(QStringLiteral("\"(\\w+)\":")).globalMatch(body))
        keys << m.captured(1);
    // Also proves that the keys are there at all: the empty strings and the zero checked above
    // would read the same for missing ones.
    EXPECT_EQ(keys, (QStringList{"coin", "productType", "completeStatus", "endTime", "page", "pageSize", "startTime", "status"}))
        << body.toStdString();
    settle();
    {
        // The status badge stands on its 10 x 10 corner piece in the badge's tint.
        QQuickItem* corner = page->shown("financeOrderBadgeCorner");
        ASSERT_TRUE(corner);
        EXPECT_EQ(corner->size(), QSizeF(10, 10));
        EXPECT_NEAR(corner->property("color").value<QColor>().alphaF(), 0.08, 0.01);
        // The rows stand 30 apart with no gap between them, 6 under the value's line.
        QQuickItem* first = page->shown("financeOrderRow0");
        QQuickItem* line = page->shown("financeOrderValueLine");
        ASSERT_TRUE(first && line);
        // Searched among the first row's siblings, so that both y values are measured from the
        // same parent and belong to the same card.
        QQuickItem* second = nullptr;
        for (QQuickItem* sibling : first->parentItem()->childItems())
            if (sibling->objectName() == "financeOrderRow1")
                second = sibling;
        ASSERT_TRUE(second);
        EXPECT_EQ(second->y() - first->y(), 30);
        // The two y values can be compared only under a common parent.
        if (line->parentItem() == first->parentItem()) {
            EXPECT_EQ(first->y() - (line->y() + line->height()), 6);
        }
    }
    page->screenshot(shot("finance_order_list_full"));

    page->tap("financeOrderGroup_inProgress_status_1");
    // Waits for the request as well as the logic, since the logic may exist before its request is
    // logged.
    ASSERT_TRUE(page->waitFor([this] { return orderList(FinanceOrderState::inProgress, FinanceOrderStatus::beQueuing)
                                              && lastQuery().value("status").toString() == "1"; }));
    page->tap("financeOrderGroupTab_1");
    ASSERT_TRUE(page->waitFor([this] { return orderList(FinanceOrderState::finished, FinanceOrderStatus::all)
                                              && lastQuery().value("completeStatus").toInt() == 2; }));
    // The second group starts on its own unfiltered tab and does not take over the "1" picked in
    // the first.
    EXPECT_EQ(lastQuery().value("status").toString(), "null");
}

// The page number may advance only after a success. Traced: page 2 fails and the 10 rows stay,
// page 2 is asked for again and adds rows, then page 3 ends the list with "noMore".
TEST_P(FinanceOrderListTest, AFailedPullUpAsksForTheSamePageAgain)
{
    FinanceOrderListContentLogic* all = orderList(FinanceOrderState::inProgress, FinanceOrderStatus::all);
    sandbox().injectHttpFault(kQuery, SandboxHttpFault::withStatus(500, 1));
    await(all->onLoad());
    EXPECT_EQ(all->refreshController()->footerStateName(), "failed");
    EXPECT_EQ(all->orderRecords().size(), 10);
    EXPECT_EQ(lastQuery().value("page").toInt(), 2);

    await(all->onLoad());
    EXPECT_EQ(lastQuery().value("page").toInt(), 2);
    EXPECT_GT(all->orderRecords().size(), 10);
    await(all->onLoad());
    EXPECT_EQ(lastQuery().value("page").toInt(), 3);
    EXPECT_EQ(all->refreshController()->footerStateName(), "noMore");
    // Kept so that the end can show the refresh really cut the list: more than 10 rows before it,
    // 10 after.
    const qsizetype total = all->orderRecords().size();

    // A refresh starts again from the first page.
    await(all->onRefresh());
    EXPECT_EQ(lastQuery().value("page").toInt(), 1);
    EXPECT_EQ(all->orderRecords().size(), 10);
    EXPECT_GT(total, 10);
}

// A page asked for before a reload lands after it: the reloaded list stays as its own first page.
TEST_P(FinanceOrderListTest, APageAskedForBeforeAReloadIsDropped)
{
    FinanceOrderListContentLogic* all = orderList(FinanceOrderState::inProgress, FinanceOrderStatus::all);
    struct Case
    {
        const char* what;
        bool nextPage; // the late one is a next page, else a reload under the filter before
        // Expected twice: once the reload is done, and again after the late answer has landed.
        qsizetype rows;
    };
    // The filter case comes last because its filter stays on and would leave the other case
    // without rows.
    const Case cases[] = {
        {"a next page on its way when a pull-down starts", true, 10},
        {"the unfiltered reload on its way when a filter is applied", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype asked = sandbox().requests(kQuery).size();
        sandbox().injectHttpFault(kQuery, SandboxHttpFault::held(1));
        // Started but not awaited: the task runs up to its held request and stays open while the
        // reload overtakes it.
        QCoro::Task<> late = c.nextPage ? all->onLoad() : all->onRefresh();
        // The late request must have reached the sandbox before the reload starts, or the hold
        // could catch the reload's request instead.
        ASSERT_TRUE(page->waitFor([&] { return sandbox().requests(kQuery).size() == asked + 1; }));
        if (c.nextPage) {
            await(all->onRefresh());
        } else {
            // No order matches this coin, so an empty list marks the filtered reload as done. The
            // call is not awaited, hence the wait.
            Get::find<FinanceOrderListMainLogic>()->onUpdateFilter("ZZZ", DateRange{}, 0);
            ASSERT_TRUE(page->waitFor([&] { return all->orderRecords().isEmpty(); }));
        }
        ASSERT_EQ(all->orderRecords().size(), c.rows);
        EXPECT_EQ(sandbox().releaseHeld(kQuery), 1);
        // Runs the late call to its end, so that the row count below is taken after its answer was
        // handled.
        await(std::move(late));
        EXPECT_EQ(all->orderRecords().size(), c.rows);
        if (c.nextPage) {
            // The dropped page must not move the page number either: the reload left it at 1, so
            // the next request asks for 2, not 3.
            await(all->onLoad());
            EXPECT_EQ(lastQuery().value("page").toInt(), 2) << "the page after the reloaded first one";
        }
    }
}

TEST_P(FinanceOrderListTest, OneFilterReloadsEveryListCreated)
{
    // Showing the second group creates its list, which gives the filter two lists to reload.
    page->tap("financeOrderGroupTab_1");
    ASSERT_TRUE(page->waitFor([this] { return orderList(FinanceOrderState::finished, FinanceOrderStatus::all); }));
    page->tap("financeOrderFilter");
    ASSERT_TRUE(page->waitFor([this] { return page->exists("financeListFilterPage") && Get::tryFind<FinanceListFilterLogic>(); }));
    settle();
    EXPECT_EQ(Get::find<FinanceListFilterLogic>()->selectedQuickDate(), 0);
    EXPECT_EQ(page->text("financeFilterCoinText"), "All");
    // The sections stand apart by equal flexible space, down to the buttons.
    const qreal space = page->item("financeFilterSpace0")->height();
    EXPECT_GT(space, 12);
    EXPECT_NEAR(page->item("financeFilterSpace1")->height(), space, 1);
    EXPECT_NEAR(page->item("financeFilterSpace2")->height(), space, 1);
    page->screenshot(shot("finance_order_list_filter"));

    Get::find<FinanceListFilterLogic>()->setCoin("KVRT");
    // Counted just before the confirm, so that everything after this index belongs to the reloads.
    const qsizetype before = sandbox().requests(kQuery).size();
    page->tap("financeFilterConfirm");
    // At least one request for each of the two lists created so far.
    ASSERT_TRUE(page->waitFor([&] { return sandbox().requests(kQuery).size() >= before + 2; }));
    QSet<int> groups;
    for (const SandboxRecord& r : sandbox().requests(kQuery).mid(before)) {
        EXPECT_EQ(r.json().toObject().value("coin").toString(), "KVRT");
        // The request sent on opening the page had an empty start time; confirming the filter with
        // quick date 0 fills it in.
        EXPECT_FALSE(r.json().toObject().value("startTime").toString().isEmpty());
        groups.insert(r.json().toObject().value("completeStatus").toInt());
    }
    // A set, because the two reloads may arrive in either order.
    EXPECT_EQ(groups, (QSet<int>{1, 2}));
    ASSERT_TRUE(page->waitFor([this] { return orderList(FinanceOrderState::finished, FinanceOrderStatus::all)->orderRecords().isEmpty(); }));
    settle();
    EXPECT_TRUE(page->item("financeOrderList_" + FinanceOrderStateEx::listTag(FinanceOrderState::finished, FinanceOrderStatus::all) + "_empty")->isVisible());
    page->screenshot(shot("finance_order_list_empty"));

    // The groups stand side by side: a swipe back brings the first group and its tab.
    QMetaObject::invokeMethod(page->item("financeOrderGroups"), "flick", Q_ARG(qreal, 4000), Q_ARG(qreal, 0));
    // A positive horizontal velocity moves the content back towards x 0, and the group index has
    // to follow the swipe without a tap on a tab.
    EXPECT_TRUE(page->waitFor([] { return Get::find<FinanceOrderListMainLogic>()->groupIndex() == 0; }));
    settle();
    EXPECT_EQ(page->item("financeOrderGroups")->property("contentX").toReal(), 0);
}

TEST_P(FinanceOrderListTest, ReinvestingATileLandsOnReinvested)
{
    page->tap("financeOrderGroupTab_1");
    ASSERT_TRUE(page->waitFor([this] { return group(FinanceOrderState::finished); }));
    settle(); // the groups slide into place
    page->tap("financeOrderGroup_finished_status_1");
    FinanceOrderListContentLogic* pending = nullptr;
    ASSERT_TRUE(page->waitFor([&] {
        pending = orderList(FinanceOrderState::finished, FinanceOrderStatus::pendingRedemption);
        return pending && !pending->orderRecords().isEmpty();
    }));
    settle();
    // Taken before the tap, as the order may leave this list once it is reinvested.
    const QString id = pending->orderRecords().first().id;
    page->tap("financeOrderReorder");
    // Index 2 is the tab whose list reinvestedHolds searches; the order itself may arrive a
    // request later, so it gets its own wait.
    ASSERT_TRUE(page->waitFor([this] { return group(FinanceOrderState::finished)->currentIndex() == 2; }));
    ASSERT_TRUE(page->waitFor([&] { return reinvestedHolds(id); }));
    EXPECT_EQ(shownErrors(), QStringList{});
    bool praised = false;
    // The history is searched because the message may no longer be on screen by now.
    for (const auto& m : SnackBarState::instance().history())
        praised = praised || m.text == "You have enabled the automatic repeat switch for the current order.";
    EXPECT_TRUE(praised);
}

// A bonus order's value row shows the badge with its logo and the info icon, and keeps its taps:
// the detail opens from the rest of the card only.
TEST_P(FinanceOrderListTest, ABonusOrdersValueRowKeepsItsTaps)
{
    // Changed in the sandbox's book before the staking tab is first shown, so that the tab's first
    // request already brings orders with a coupon.
    for (auto& o : book().orders)
        o.couponCode = QStringLiteral("B1");
    page->tap("financeOrderGroup_inProgress_status_2");
    FinanceOrderListContentLogic* staking = nullptr;
    ASSERT_TRUE(page->waitFor([&] {
        staking = orderList(FinanceOrderState::inProgress, FinanceOrderStatus::staking);
        // Records alone are not enough: the badge must be drawn before its parts are checked.
        return staking && !staking->orderRecords().isEmpty() && page->shown("financeOrderBonusBadge");
    }));
    settle();
    EXPECT_EQ(page->shown("financeOrderBonusLogo")->property("status").toInt(), ThemedImage::Ready);
    EXPECT_TRUE(page->shown("financeOrderBonusInfo"));
    page->screenshot(shot("finance_order_list_bonus"));
    const QString list = Router::instance().currentRoute();
    ASSERT_TRUE(page->tapShown("financeOrderValueLabel"));
    // Gives a page opened by mistake the time to show up; otherwise the route could be compared
    // too early and pass.
    page->settle();
    EXPECT_EQ(Router::instance().currentRoute(), list) << "the bonus row opens nothing";
    ASSERT_TRUE(page->tapShown("financeOrderValue"));
    EXPECT_TRUE(on("/finance/orderDetail"));
}

// Runs each TEST_P above once per theme; the plain tile test is not part of this.
INSTANTIATE_PAGE_THEMES(FinanceOrderListTest);
