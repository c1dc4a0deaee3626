// The other earn pages and sheets against the sandbox as the demo account, each with a screenshot in
// both themes: bill details of several kinds (one the app cannot name), the conversion history with
// its pair and date sheets and paging, the conversion result, the bonus filter, terms and
// questions, and the filter's coin and product pickers.
#include "common/constant/router_name.h"
#include "common/theme/screen_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/finance/controller/finance_bill_detail_logic.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/themed_image.h"
#include "features/finance/controller/finance_bonus_logic.h"
#include "features/finance/controller/finance_list_filter_logic.h"
#include "features/finance/controller/finance_swap_history_controller.h"
#include "features/finance/pages/finance_navigator_fixture_test.h"
#include "platform/router/router.h"

#include <QFont>
#include <algorithm>
#include <QQuickItem>
#include <map>

namespace {

// The same path string reads the sandbox's recorded requests, injects faults and releases held
// replies, so the three always concern one endpoint.
const QString kSwap = QStringLiteral("/v1/earn/account/swap/history");

// Adds waiting and request-reading helpers to the navigator fixture. The tests push routes, wait
// for a controller to appear through Get, then check both the controller's state and the requests
// the sandbox recorded.
class FinancePagesTest : public FinanceNavigatorTest
{
protected:
    // The page that lies under whatever a test pushes. The bill test relies on it: a bill page
    // that closes itself must land back on this route at depth 1.
    QString firstRoute() const override { return QStringLiteral("/finance/myTeam"); }
    /// Waits for a pushed page's slide to end: the item's centre is inside the window.
    bool inWindow(const QString& name)
    {
        // Call this before tapping something on a freshly pushed page. An item can already exist
        // while its page is still sliding, and a tap aimed at it then could miss.
        return page->waitFor([&] { return centredInWindow(name); }, 5000);
    }
    /// Leaves the page on top and waits until its controller has gone with it.
    template <class C>
    void leave()
    {
        // C is the controller type of the page being left. Waiting for it to go matters in loops:
        // otherwise the next tryFind could return the old controller and the checks would read the
        // previous page's data. ASSERT_TRUE returns from this helper, not from the calling test.
        Router::instance().back();
        ASSERT_TRUE(page->waitFor([] { return !Get::tryFind<C>(); }, 5000));
    }
    QJsonObject lastSwap()
    {
        // Before the first request this gives an empty object, so contains() is false and value()
        // is undefined instead of last() being called on an empty list.
        const auto all = sandbox().requests(kSwap);
        return all.isEmpty() ? QJsonObject() : all.last().json().toObject();
    }
};

} // namespace

TEST_P(FinancePagesTest, BillsOfEachKindShowTheirRows)
{
    struct Case { QString id; QString type; bool details; };
    // The flag says whether details() must have entries. Of these three, 7002 alone expects some,
    // so its isEmpty() must equal !true, that is false.
    const Case cases[] = {{"7001", "Staking", false}, {"7002", "Staking Earnings", true}, {"7005", "Internal Transfer", false}};
    for (const Case& c : cases) {
        Router::instance().toNamed("/finance/billDetail", c.id);
        FinanceBillDetailLogic* bill = nullptr;
        // The controller can be registered before its bill has arrived, so the wait needs held()
        // as well as a non-null pointer. The lambda sets bill on each poll, and the lines below
        // use the last value.
        ASSERT_TRUE(page->waitFor([&] { bill = Get::tryFind<FinanceBillDetailLogic>(); return bill && bill->held(); }, 8000)) << c.id.toStdString();
        EXPECT_EQ(Router::instance().currentRoute(), "/finance/billDetail");
        EXPECT_EQ(bill->details().isEmpty(), !c.details) << c.id.toStdString();
        EXPECT_EQ(bill->infos().at(0).toMap().value("value").toString(), c.type) << c.id.toStdString();
        settle();
        page->screenshot(shot("finance_bill_" + c.id));
        leave<FinanceBillDetailLogic>();
    }
    // An unreadable bill (a damaged list; a kind, account and status the tables lack) says why and closes.
    const auto& calls = SnackBarState::instance().calls();
    // Spelling out the pair type on the first element lets the second be a plain brace list.
    for (const auto& [id, why] : {std::pair<QString, QString>{"7008", "list is not a list"}, {"7007", "unknown bill account"}}) {
        // The call list is not reset between the two cases, so a new message is recognised by the
        // count growing past this value, and last() is then the one for this id.
        const qsizetype before = calls.size();
        Router::instance().toNamed("/finance/billDetail", id);
        ASSERT_TRUE(page->waitFor([&] { return calls.size() > before; }, 8000)) << id.toStdString();
        EXPECT_EQ(calls.last().kind, SnackBarKind::error);
        EXPECT_EQ(calls.last().text, why);
        // Both conditions are needed: the route can change back before the controller is
        // destroyed, and the next case must start without it.
        EXPECT_TRUE(page->waitFor([] { return Router::instance().currentRoute() == "/finance/myTeam" && !Get::tryFind<FinanceBillDetailLogic>(); }));
        ASSERT_TRUE(page->waitForStackIdle());
    }

    // No id: the page closes at once.
    Router::instance().toNamed("/finance/billDetail");
    EXPECT_TRUE(page->waitFor([] { return Router::instance().currentRoute() == "/finance/myTeam" && Router::instance().depth() == 1; }));
}

TEST_P(FinancePagesTest, ConversionsByPairAndDatesPageWithoutSkipping)
{
    Router::instance().toNamed("/finance/swapHistory");
    FinanceSwapHistoryController* swaps = nullptr;
    // A non-empty list marks the first page as delivered. The two checks after it show that an
    // unfiltered request leaves the filter keys out altogether.
    ASSERT_TRUE(page->waitFor([&] { swaps = Get::tryFind<FinanceSwapHistoryController>(); return swaps && !swaps->recordList().isEmpty(); }, 8000));
    EXPECT_FALSE(lastSwap().contains("coin"));
    EXPECT_FALSE(lastSwap().contains("startTime"));
    EXPECT_EQ(swaps->recordList().size(), 10);
    settle();
    page->screenshot(shot("finance_swap_history"));

    // One request fails with status 500. The failed load must neither change the list nor use up
    // the page number: the next call asks for page 2 again, not 3, and its 5 records bring the 10
    // to 15. Moving on to page 3 would skip those 5.
    sandbox().injectHttpFault(kSwap, SandboxHttpFault::withStatus(500, 1));
    await(swaps->loadData(false));
    EXPECT_EQ(lastSwap().value("page").toInt(), 2);
    EXPECT_EQ(swaps->recordList().size(), 10);
    await(swaps->loadData(false));
    EXPECT_EQ(lastSwap().value("page").toInt(), 2);
    EXPECT_EQ(swaps->recordList().size(), 15);
    EXPECT_EQ(swaps->refreshController()->footerStateName(), "noMore");

    ASSERT_TRUE(inWindow("financeSwapPair"));
    page->tap("financeSwapPair");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financeSwapPairSheet"); }));
    settle();
    page->screenshot(shot("finance_swap_pairs"));
    page->tap("financeSwapPairRow_1");
    // Waits on the request body, not on the list, since the list already holds records from the
    // unfiltered load.
    ASSERT_TRUE(page->waitFor([&] { return lastSwap().value("coin").toString() == "RAVU"; }));

    page->tap("financeSwapFilter");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financeDatePickerPage") && Get::tryFind<FinanceDatePickerController>(); }));
    settle();
    page->screenshot(shot("finance_swap_dates"));
    page->tap("financeFilterQuick_1");
    page->tap("financeFilterConfirm");
    // Choosing dates must not drop the pair picked earlier, which is why the coin is checked again
    // after this wait.
    ASSERT_TRUE(page->waitFor([&] { return lastSwap().contains("startTime") && lastSwap().contains("endTime"); }));
    EXPECT_EQ(lastSwap().value("coin").toString(), "RAVU");
    // The body keeps the server's key order.
    const QByteArray body = sandbox().requests(kSwap).last().body;
    // Positions are taken from the raw bytes because a parsed QJsonObject sorts its keys and would
    // lose the order they were sent in.
    QList<qsizetype> at;
    for (const char* key : {"\"page\"", "\"pageSize\"", "\"coin\"", "\"startTime\"", "\"endTime\""})
        at << body.indexOf(key);
    // This also proves that all five keys are present. indexOf gives -1 for a missing key: if the
    // first is missing, the >= 0 check fails, and if a later one is, -1 follows a larger number
    // and the list is no longer sorted.
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end()) && at.first() >= 0) << body.toStdString();
}

// What was asked for before a reload lands after it: the reloaded list stays as its own first page.
TEST_P(FinancePagesTest, ConversionsAskedForBeforeAReloadAreDropped)
{
    Router::instance().toNamed("/finance/swapHistory");
    FinanceSwapHistoryController* swaps = nullptr;
    ASSERT_TRUE(page->waitFor([&] { swaps = Get::tryFind<FinanceSwapHistoryController>(); return swaps && !swaps->recordList().isEmpty(); }, 8000));
    // False for an empty list too, so waiting on it cannot succeed while there are no records to
    // judge.
    const auto onlyRavu = [&] {
        for (const FinanceSwapHistoryModel& r : swaps->recordList())
            if (r.coin != "RAVU")
                return false;
        return !swaps->recordList().isEmpty();
    };
    struct Case
    {
        const char* what;
        bool nextPage; // the late one is a next page, else the reload of the pair before
    };
    // The order matters. The second case ends with a pair selected, while both cases need to start
    // with all pairs.
    const Case cases[] = {
        {"a next page on its way when a pull-down starts", true},
        {"the reload of all pairs on its way when one pair is picked", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const qsizetype asked = sandbox().requests(kSwap).size();
        sandbox().injectHttpFault(kSwap, SandboxHttpFault::held(1));
        // The task is kept without being awaited, because its reply is held back and awaiting it
        // here would never finish. loadData(false) asks for the next page, loadData(true) reloads
        // from the first.
        QCoro::Task<> late = swaps->loadData(!c.nextPage);
        // The late request must have reached the sandbox before the newer one is sent. Otherwise
        // the hold, which covers one request, could catch the newer one instead.
        ASSERT_TRUE(page->waitFor([&] { return sandbox().requests(kSwap).size() == asked + 1; }));
        if (c.nextPage) {
            await(swaps->loadData(true));
        } else {
            swaps->selectPair(1);
            ASSERT_TRUE(page->waitFor(onlyRavu));
        }
        ASSERT_EQ(swaps->recordList().size(), 10);
        // The result 1 confirms that a request really was being held, so the late reply lands
        // after the newer list is in place.
        EXPECT_EQ(sandbox().releaseHeld(kSwap), 1);
        // Waits until the late reply has been dealt with. The checks below would prove nothing if
        // they ran before it.
        await(std::move(late));
        EXPECT_EQ(swaps->recordList().size(), 10);
        // In the first case the list covers all pairs, so onlyRavu() is false, and a wrongly
        // appended page would have broken the size of 10 above. In the second, a late all-pairs
        // reply replacing the list would turn this false.
        EXPECT_EQ(onlyRavu(), !c.nextPage);
    }
}

TEST_P(FinancePagesTest, TheConversionResultShowsItsFigures)
{
    // No fee and no residual quota are passed. The fee row must then stay and show "-", while the
    // residual quota row must be hidden.
    Router::instance().toNamed("/swap/result", {}, RouteParameters{{"fromAmount", "100 RAVU"}, {"toAmount", "31.25 KVRT"},
                                                                  {"exchangeRate", "1 RAVU = 0.3125 KVRT"}, {"time", "2026/12/19 10:00:00"}});
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financeSwapResultRow_fee"); }, 8000));
    settle();
    // The rows are the shared title-and-value rows.
    const auto value = [&](const char* name) {
        QQuickItem* row = page->item(name);
        return row->findChild<QQuickItem*>("leftTitleRightValue")->property("text").toString();
    };
    EXPECT_EQ(value("financeSwapResultRow_fee"), "-");
    EXPECT_EQ(value("financeSwapResultRow_toAmount"), "31.25 KVRT");
    EXPECT_FALSE(page->item("financeSwapResultRow_residualQuota")->isVisible());
    page->screenshot(shot("finance_swap_result"));
}

TEST_P(FinancePagesTest, BonusFilterTermsAndQuestions)
{
    Router::instance().toNamed("/finance/bonus");
    FinanceBonusLogic* bonuses = nullptr;
    ASSERT_TRUE(page->waitFor([&] { bonuses = Get::tryFind<FinanceBonusLogic>(); return bonuses && !bonuses->full().isEmpty(); }, 8000));
    ASSERT_TRUE(inWindow("financeBonusFilter"));
    // The card's named pictures are drawn.
    ASSERT_TRUE(page->waitFor([&] { return page->shown("financeBonusDecor") != nullptr; }));
    for (const char* name : {"financeBonusDecor", "financeBonusHot", "financeBonusInfo"})
        EXPECT_EQ(page->shown(name)->property("status").toInt(), ThemedImage::Ready) << name;
    ASSERT_TRUE(page->waitForStackIdle());
    // Each state's badge and button colours in this theme.
    const bool dark = GetParam() == PageTheme::Dark;
    const QColor brand("#00D9FF"), ink(dark ? "#FFFFFF" : "#000000");
    const auto alpha = [](QColor c, double a) { c.setAlphaF(a); return c; };
    // Maps a status to its badge colour and button colour. In 0x14FFFFFF the first byte is alpha,
    // 20 of 255, so the dark "used" button is white at about 8 percent. The expired pair is the
    // same in form for both themes but built from that theme's ink or brand colour.
    const std::map<FinanceBonusStatus, std::pair<QColor, QColor>> looks = {
        {FinanceBonusStatus::unused, {QColor("#FFA216"), dark ? brand : ink}},
        {FinanceBonusStatus::used, {QColor("#01BD8D"), dark ? QColor::fromRgba(0x14FFFFFF) : QColor("#F4F7F6")}},
        {FinanceBonusStatus::expired, {alpha(ink, 0.5), alpha(dark ? brand : ink, 0.2)}},
    };
    int checked = 0;
    for (const FinanceBonusModel& b : bonuses->shown()) {
        const QString tile = "financeBonusTile_" + b.id;
        // A bonus in the list need not have a tile on screen, and a status outside the map has no
        // expected colours, so both are skipped.
        if (!page->exists(tile) || !looks.count(b.status))
            continue;
        SCOPED_TRACE(b.id.toStdString());
        const auto [status, button] = looks.at(b.status);
        const auto colourOf = [&](const char* name, const char* property) {
            // Searches inside this bonus's tile, because the child names are the same from tile to
            // tile.
            return page->item(tile)->findChild<QQuickItem*>(name)->property(property).value<QColor>();
        };
        EXPECT_EQ(colourOf("financeBonusStatus", "color").rgba(), status.rgba());
        // Alpha is compared with a tolerance, as a value such as 0.2 is rounded when stored. rgb()
        // ignores alpha, so the next check covers the colour channels alone.
        EXPECT_NEAR(colourOf("financeBonusButton", "color").alphaF(), button.alphaF(), 0.01);
        EXPECT_EQ(colourOf("financeBonusButton", "color").rgb(), button.rgb());
        ++checked;
    }
    // Without this, a run in which the loop skipped all bonuses would pass having compared
    // nothing.
    EXPECT_GT(checked, 0);
    // "Staking Bonus" is a plain primary-coloured label.
    QQuickItem* terms = page->shown("financeBonusTermsText");
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->property("color").value<QColor>(), AppThemeData::instance().currentColors()->textPrimary());
    EXPECT_FALSE(terms->property("font").value<QFont>().underline());
    page->screenshot(shot("finance_bonus_cards"));
    page->tap("financeBonusFilter");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financeBonusFilterPage"); }));
    settle();
    // In the shared bottom dialog, titled by it, 368 high.
    EXPECT_EQ(page->text("bottomDialogTitle"), "Bonus State");
    EXPECT_EQ(page->item("bottomDialogFrame")->height(), ScreenUtil::instance().w(368));
    page->screenshot(shot("finance_bonus_filter"));
    const qsizetype asked = sandbox().requests("/v1/earn/stakCoupon/myCoupon").size();
    page->tap("financeBonusFilterRow_2");
    // Picking a state sends at least two more requests to this path, so the count is taken before
    // the tap. The list is read once the refresh has ended as well, since a recorded request may
    // not have been answered yet.
    ASSERT_TRUE(page->waitFor([&] { return sandbox().requests("/v1/earn/stakCoupon/myCoupon").size() >= asked + 2; }));
    ASSERT_TRUE(page->waitFor([&] { return !bonuses->refreshController()->isRefreshing(); }));
    for (const FinanceBonusModel& b : bonuses->shown())
        EXPECT_EQ(b.status, FinanceBonusStatus::used);
    EXPECT_TRUE(page->text("financeBonusFilterText").startsWith("Used("));

    bonuses->showRules(0);
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financeBonusRulePage"); }));
    settle();
    EXPECT_TRUE(page->text("financeBonusRuleText_2").startsWith("3. Bonus Value: "));
    page->screenshot(shot("finance_bonus_rules"));
    // The rules sheet has to go before the next tap, which is meant for the page beneath it.
    Router::instance().closeBottomSheet();

    page->tap("financeBonusQA");
    ASSERT_TRUE(on("/finance/bonusQA"));
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financeBonusQuestion_0"); }));
    settle();
    // Passes whether the answer item has not been created yet or exists but is hidden. After
    // onTap(0) it must exist and be visible.
    EXPECT_FALSE(page->exists("financeBonusAnswer_0") && page->item("financeBonusAnswer_0")->isVisible());
    Get::find<FinanceBonusQALogic>()->onTap(0);
    settle();
    EXPECT_TRUE(page->item("financeBonusAnswer_0")->isVisible());
    page->screenshot(shot("finance_bonus_qa"));
}

TEST_P(FinancePagesTest, TheFilterPickersGiveACoinAndAProductKind)
{
    Router::instance().toNamed("/finance/orderMain");
    ASSERT_TRUE(on("/finance/orderMain"));
    ASSERT_TRUE(inWindow("financeOrderFilter"));
    page->tap("financeOrderFilter");
    FinanceListFilterLogic* filter = nullptr;
    ASSERT_TRUE(page->waitFor([&] { filter = Get::tryFind<FinanceListFilterLogic>(); return filter != nullptr; }));
    settle();
    page->tap("financeFilterCoin");
    FinanceCoinFilterLogic* coins = nullptr;
    // The wait asks for more than one coin, so the exclusion check below runs over a loaded list.
    ASSERT_TRUE(page->waitFor([&] { coins = Get::tryFind<FinanceCoinFilterLogic>(); return coins && coins->coins().size() > 1; }));
    for (const QVariant& c : coins->coins())
        EXPECT_FALSE(FinanceCoinFilterLogic::excludedCoins.contains(c.toMap().value("coin").toString()));
    settle();
    page->screenshot(shot("finance_filter_coins"));
    page->tap("financeCoinRow_BTC");
    // filter is still the controller found earlier: the filter sheet stays open under the coin
    // picker and receives the choice.
    ASSERT_TRUE(page->waitFor([&] { return filter->coin() == "BTC"; }));
    settle();
    // The row's tap reached the filter sheet alone, not the coin box under the finger.
    const QList<RouteInfo> stack = Router::instance().stack();
    // One bottom sheet left means the picker closed and the filter sheet remained. Had the tap
    // also hit the coin box, a second picker would make the count 2.
    EXPECT_EQ(std::count_if(stack.begin(), stack.end(), [](const RouteInfo& r) { return r.kind == RouteKind::BottomSheet; }), 1);
    page->tap("financeFilterProduct");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financeProductFilterPage"); }));
    settle();
    for (const char* close : {"financeProductFilterClose", "financeCoinFilterClose"}) {
        // The two close pictures belong to different sheets, so one may be absent at this point. A
        // picture that is there must have loaded.
        if (page->exists(close)) {
            EXPECT_EQ(page->item(close)->property("status").toInt(), ThemedImage::Ready) << close;
        }
    }
    page->screenshot(shot("finance_filter_products"));
    page->tap("financeProductFilterRow_1");
    ASSERT_TRUE(page->waitFor([&] { return filter->productType() == 1; }));
    EXPECT_EQ(filter->productText(), "Crowdfunding Earn");
}

// The test below is covered too: GoogleTest expands a parameterised suite at start-up, after all
// its tests have registered, so their place relative to this line makes no difference.
INSTANTIATE_PAGE_THEMES(FinancePagesTest);

TEST_P(FinancePagesTest, TheTwoStakingProcessPagesShowTheirOwnTexts)
{
    const struct { const char* route; const char* step3; const char* shotName; } cases[] = {
        {"/finance/pledge/flow", "Earnings are distributed in DuDI tokens", "finance_pledge_flow"},
        {"/finance/pledge/flow2", "After locking the quota, exchange for KVRT", "finance_pledge_flow2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        Router::instance().toNamed(c.route);
        ASSERT_TRUE(on(c.route));
        // Both routes use the same item names, so finding the third step is not enough. Its
        // opening words tell which of the two pages is showing.
        ASSERT_TRUE(page->waitFor([&] { return page->shown("financeFlowDesc3") && page->text("financeFlowDesc3").startsWith(c.step3); }));
        settle();
        page->screenshot(shot(c.shotName));
        Router::instance().back();
        // The next route shows items with these same names, so the old page must be gone before it
        // is pushed.
        ASSERT_TRUE(page->waitFor([&] { return !page->shown("financePledgeFlowPage"); }));
    }
}
