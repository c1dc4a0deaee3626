// The pledge detail controller against the sandbox: a first pledge through the signed notice (and
// refused by the server without it), the has-been-pledged question that gets no answer, the checks
// that send nothing, the release, a pledge and a release of unknown outcome, paging to the end, the product filter's fallback and local
// filtering, and a list that keeps its latest filter's answer when an older one lands late.
#include "features/ai/controller/ai_bot_pledge_detail_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/asset/sandbox_asset.h"

#include "common/network/submit_failure.h"
#include "common/service/analytics_service.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "tests/support/await_task.h"
#include "platform/vendors/analytics/analytics_sdk.h"

#include <QSignalSpy>
#include <QTest>

using test_tasks::await;

namespace {

// Runs the real controller against the sandbox server and replaces only the dialogs. By default
// the user signs the notice and confirms, so a test changes just the answer it is about. The tests
// lean on the demo order 900102, which starts with 1400 available.
class PledgeDetailControllerTest : public AiSandboxTest
{
protected:
    void SetUp() override
    {
        // The base comes first, since the controller sends requests as soon as it is put in place
        // and needs the sandbox by then.
        AiSandboxTest::SetUp();
        VeVozPledgeDetailController::Hooks h;
        h.showRiskNotice = [this]() -> QCoro::Task<std::optional<QString>> {
            ++notices;
            // Signing has two halves: registering the signature with the server and answering the
            // controller. With registerOnNotice off only the answer is given, which is how a test
            // gets past the notice while the server still knows of no signature.
            if (registerOnNotice && !co_await AiRepository::saveAiPledgeRegistrationSignature("https://files/n.png"))
                co_return std::nullopt;
            co_return noticeAnswer;
        };
        h.confirm = [this](bool pledge) -> QCoro::Task<bool> {
            // Recorded before the answer, so a declined dialog is counted too.
            confirms << pledge;
            co_return confirmAnswer;
        };
        VeVozPledgeDetailController::setHooks(h);
        // c is only a borrowed pointer, as the object is handed to Get. No explicit onInit() is
        // needed here; the wait below relies on loading having started by itself.
        c = Get::put(new VeVozPledgeDetailController());
        // The product list is awaited as well as the first data. If it landed later, it could
        // reset a filter that a test had just chosen.
        ASSERT_TRUE(QTest::qWaitFor([this] { return c->isInitialDataLoaded() && c->pledgeProductOptions().size() == 3; }, 8000));
    }
    void TearDown() override
    {
        // The hook lambdas capture this fixture, so they are dropped before it goes away.
        VeVozPledgeDetailController::setHooks({});
        AiSandboxTest::TearDown();
    }
    SandboxAiLedger& ledger() { return SandboxAiLedger::of(sandbox()); }
    SandboxAiLedger::Book& demoBook()
    {
        // Finds the demo user's book by an order it holds, so no user id is needed. The function
        // returns a reference and has nothing to return without a match, hence the exception
        // below.
        for (SandboxAiLedger::Book* b : ledger().books())
            for (const auto& o : b->orders)
                if (o.id == "900102")
                    return *b;
        throw std::runtime_error("no demo book");
    }
    // Counts the requests that reached the sandbox, including those it refused or answered with an
    // error.
    qsizetype sent(const QString& path) { return sandbox().requests(path).size(); }
    /// The toast shown last is text (toasts are debounced).
    static bool toast(const QString& text)
    {
        // Looks only at the latest text. A message that was already showing passes at once, so
        // repeated messages have to be counted in the history instead.
        return QTest::qWaitFor([&] { return SnackBarState::instance().text() == text; }, 3000);
    }
    QString futuresWallet()
    {
        // The demo user's id is not fixed here, so a range of 100 ids is searched and the first
        // match used. Without a match the result is an empty string.
        for (qint64 id = 10000000000LL; id < 10000000100LL; ++id)
            if (sandboxIsDemoUser(sandbox(), id))
                return SandboxAsset::of(sandbox()).futures(id).wallet.toPlainString();
        return {};
    }

    VeVozPledgeDetailController* c = nullptr;
    int notices = 0;
    bool registerOnNotice = true;
    std::optional<QString> noticeAnswer = QStringLiteral("https://files/n.png");
    QList<bool> confirms;
    bool confirmAnswer = true;
};

} // namespace

TEST_F(PledgeDetailControllerTest, AFirstPledgePassesTheSignedNoticeAndMovesTheMargin)
{
    ASSERT_EQ(c->eligibleOrders().size(), 1);
    // The amount alone would be fine; the missing selection is reported first.
    EXPECT_FALSE(await(c->submitPledge("100"))) << "nothing selected";
    EXPECT_TRUE(toast("Please select an order"));
    c->togglePledgeMode(true);
    c->toggleSelect("900102", true);
    EXPECT_EQ(c->totalAvailablePledgeText(), "1400");
    EXPECT_FALSE(await(c->submitPledge("abc")));
    EXPECT_TRUE(toast("Please enter the staking value"));
    // One hundredth above the 1400 available, to pin the limit at the exact total.
    EXPECT_FALSE(await(c->submitPledge("1400.01")));
    EXPECT_TRUE(toast("Cannot exceed available pledge amount"));
    EXPECT_EQ(sent(AiRepository::pledgeCreatePath), 0);
    EXPECT_EQ(notices, 0) << "the checks come before the notice";

    // Leaving the notice unsigned ends the pledge quietly.
    noticeAnswer.reset();
    // Registration is switched off as well. Otherwise this visit would register the signature
    // although the notice counts as unsigned, and the server would not refuse the next attempt.
    registerOnNotice = false;
    EXPECT_FALSE(await(c->submitPledge("100")));
    EXPECT_EQ(notices, 1);
    EXPECT_TRUE(confirms.isEmpty());
    // A notice answer without a registered signature: the server refuses the first pledge.
    noticeAnswer = QStringLiteral("https://files/n.png");
    // This attempt passes the notice and the confirmation, so the request does go out and the
    // refusal comes from the server.
    EXPECT_FALSE(await(c->submitPledge("100")));
    EXPECT_EQ(sent(AiRepository::pledgeCreatePath), 1);
    EXPECT_EQ(c->selectedVevozOrderIds(), QStringList{"900102"}) << "a refused pledge keeps the selection";

    // Read after the refused attempts, so the differences below come from booked operations alone.
    const QString before = futuresWallet();
    registerOnNotice = true;
    // Set only to see it cleared on success; submitPledge() works with its own argument.
    c->setPledgeAmount("100");
    ASSERT_TRUE(await(c->submitPledge("100")));
    // Two confirmations for three attempts that got past the amount checks: the refused one and
    // this one. The unsigned notice never reached the dialog.
    EXPECT_EQ(confirms, (QList<bool>{true, true}));
    EXPECT_TRUE(c->selectedVevozOrderIds().isEmpty());
    EXPECT_EQ(c->pledgeAmount(), "");
    EXPECT_TRUE(c->isPledgeMode()) << "the mode stays on";
    EXPECT_EQ(Decimal::fromString(futuresWallet()) - Decimal::fromString(before), Decimal(100));
    // 1400 less the 100 just pledged. No fetch is called here, so the submit itself has read the
    // orders again.
    EXPECT_EQ(c->eligibleOrders().first().availablePledgeAmount, QString("1300"));

    // Now pledged before: straight to the confirmation.
    c->toggleSelect("900102", true);
    ASSERT_TRUE(await(c->submitPledge("10")));
    // Still three: one left unsigned, one without a registered signature and one signed. The
    // pledge of 10 added none.
    EXPECT_EQ(notices, 3);

    await(c->fetchCurrentPledgeOrders());
    // The pledges of 100 and 10 stay separate entries although both belong to the same order, and
    // together they make the 110.00 below.
    ASSERT_EQ(c->currentPledgeOrders().size(), 2);
    EXPECT_EQ(c->usedPledgeAssetText(), "110.00");
    EXPECT_EQ(c->currentUnfilteredTotalCount(), 2);
    c->toggleRepayMode(true);
    // The newest pledge comes first, so this ticks the one of 10. That is why 11 is too much below
    // and why releasing 10 removes the whole entry.
    c->toggleSelectCurrent(*c->currentPledgeOrders().first().id, true);
    EXPECT_FALSE(await(c->submitRepayment("0.5")));
    EXPECT_TRUE(toast("Release amount cannot be less than 1U"));
    EXPECT_FALSE(await(c->submitRepayment("11")));
    EXPECT_TRUE(toast("Repayment amount cannot exceed amount due"));
    ASSERT_TRUE(await(c->submitRepayment("10")));
    EXPECT_EQ(c->currentPledgeOrders().size(), 1);
    EXPECT_EQ(c->usedPledgeAssetText(), "100.00");
    // Pledged 100 and 10, released 10: the wallet is 100 above where it started.
    EXPECT_EQ(Decimal::fromString(futuresWallet()) - Decimal::fromString(before), Decimal(100));
    await(c->fetchFlowRecords());
    // Two pledges and one release. The refused attempts left no record, and the newest record
    // comes first.
    ASSERT_EQ(c->flowRecords().size(), 3);
    EXPECT_EQ(c->flowRecords().first().flowType, QString("REPAYMENT"));
}

// A pledge and a release booked but answered with a 500: each says "outcome unknown" once and reads
// its list again before the submit ends, so the form shows what was booked before another tap.
TEST_F(PledgeDetailControllerTest, APledgeOrReleaseOfUnknownOutcomeReadsItsListAgain)
{
    // Counts in the history because the same text is expected twice, and the latest toast alone
    // could not tell the second from the first.
    const auto unknownSaid = [] {
        int n = 0;
        for (const SnackBarMessage& m : SnackBarState::instance().history())
            n += m.kind == SnackBarKind::error && m.text == submit_failure::outcomeUnknownText();
        return n;
    };
    // The snack bar is a singleton, so messages from earlier steps or tests would otherwise be
    // counted.
    SnackBarState::instance().resetForTest();
    c->togglePledgeMode(true);
    c->toggleSelect("900102", true);
    // The server books the pledge and then answers with a 500, so the client sees a failure
    // although the money has moved.
    sandbox().injectHttpFault(AiRepository::pledgeCreatePath, SandboxHttpFault::failedAfterHandling(500, 1));
    const qsizetype listed = sent(AiRepository::pledgeEligiblePath);
    EXPECT_FALSE(await(c->submitPledge("100")));
    EXPECT_EQ(sent(AiRepository::pledgeCreatePath), 1);
    EXPECT_EQ(sent(AiRepository::pledgeEligiblePath), listed + 1) << "the orders are read again";
    ASSERT_EQ(c->eligibleOrders().size(), 1);
    EXPECT_EQ(c->eligibleOrders().first().availablePledgeAmount, QString("1300")) << "the booked pledge shows";
    EXPECT_TRUE(QTest::qWaitFor([&] { return unknownSaid() == 1; }, 3000));

    await(c->fetchCurrentPledgeOrders());
    ASSERT_EQ(c->currentPledgeOrders().size(), 1);
    c->toggleRepayMode(true);
    c->toggleSelectCurrent(*c->currentPledgeOrders().first().id, true);
    sandbox().injectHttpFault(AiRepository::pledgeRepayPath, SandboxHttpFault::failedAfterHandling(500, 1));
    const qsizetype paged = sent(AiRepository::pledgeOrdersPath);
    // Releases the full 100 of the only pledge, so the list must be empty if the booked release is
    // really read back.
    EXPECT_FALSE(await(c->submitRepayment("100")));
    EXPECT_EQ(sent(AiRepository::pledgeRepayPath), 1);
    EXPECT_GT(sent(AiRepository::pledgeOrdersPath), paged) << "the pledges are read again";
    EXPECT_TRUE(c->currentPledgeOrders().isEmpty()) << "the booked release shows";
    EXPECT_TRUE(QTest::qWaitFor([&] { return unknownSaid() == 2; }, 3000));
}

TEST_F(PledgeDetailControllerTest, AnUnknownPledgedStateIsAskedOnceMoreAndThenStops)
{
    ledger().setPledgeSwitches(true, false);
    c->toggleSelect("900102", true);
    const qsizetype asked = sent(AiRepository::pledgeHasBeenPledgedPath);
    EXPECT_FALSE(await(c->submitPledge("100")));
    // The first question and one retry, then the pledge gives up.
    EXPECT_EQ(sent(AiRepository::pledgeHasBeenPledgedPath), asked + 2);
    EXPECT_EQ(notices, 0) << "no answer is no reason to skip the notice";
    EXPECT_TRUE(confirms.isEmpty());
    EXPECT_EQ(sent(AiRepository::pledgeCreatePath), 0);
    EXPECT_TRUE(toast("Request failed, please try again"));
}

TEST_F(PledgeDetailControllerTest, PagesEndAFilterFallsBackAndTheLatestFilterWins)
{
    ledger().seedPledgeHistory(demoBook());
    await(c->fetchHistoryPledgeOrders());
    // The seeded history has 22 ended pledges and a page holds 20, so the second page brings the
    // last 2.
    EXPECT_EQ(c->historyPledgeOrders().size(), 20);
    EXPECT_EQ(c->historyRefreshController()->footerStatus(), RefreshController::LoadStatus::idle);
    await(c->loadMoreHistoryPledgeOrders());
    EXPECT_EQ(c->historyPledgeOrders().size(), 22);
    EXPECT_EQ(c->historyRefreshController()->footerStatus(), RefreshController::LoadStatus::noMore);
    const qsizetype asked = sent(AiRepository::pledgeHistoryPath);
    await(c->loadMoreHistoryPledgeOrders());
    EXPECT_EQ(sent(AiRepository::pledgeHistoryPath), asked) << "nothing more to ask";

    // An older filter's answer that lands last is dropped.
    sandbox().injectHttpFault(AiRepository::pledgeHistoryPath, SandboxHttpFault::delayed(600, 1));
    // The first history request is held back for 600 ms, so the answer for product 2 lands after
    // the one for product 99. Id 99 is not in the product list, which the fallback further down
    // depends on.
    BottomSheetEntity fixed30, none;
    fixed30.id = 2;
    fixed30.name = "AI 30D";
    none.id = 99;
    none.name = "Gone";
    // Both changes are started before either is awaited, so their requests are on the way
    // together. Awaiting the first one here would leave nothing to overtake.
    auto first = c->changePledgeProduct(fixed30, PledgeFilterScope::history);
    auto second = c->changePledgeProduct(none, PledgeFilterScope::history);
    await(std::move(second));
    await(std::move(first));
    EXPECT_TRUE(c->historyPledgeOrders().isEmpty()) << "the later filter's answer stays";
    // The newest request carries the later filter's id.
    EXPECT_EQ(sandbox().requests(AiRepository::pledgeHistoryPath).constLast().query.queryItemValue("productId"), "99");

    // The product list comes without the chosen product: the filter falls back to all products.
    c->onInit();
    // Waits for the reloaded product list, which has no id 99, to move the filter from 99 to 0.
    ASSERT_TRUE(QTest::qWaitFor([this] { return c->selectedPledgeProductByScope(PledgeFilterScope::history).id == 0; }, 8000));
    EXPECT_EQ(c->productLabel(2), "All Products");

    // Tab 0 filters by product locally over the regular orders.
    await(c->changePledgeProduct(fixed30, PledgeFilterScope::available));
    EXPECT_EQ(c->getFilteredEligibleOrders().size(), 1);
    BottomSheetEntity longer;
    longer.id = 5;
    await(c->changePledgeProduct(longer, PledgeFilterScope::available));
    EXPECT_TRUE(c->getFilteredEligibleOrders().isEmpty());
    // The one loaded order still counts here although product 5 hides it from the list.
    EXPECT_EQ(c->totalsCount(), 1) << "the totals ignore the product filter";
}

// A pull-up while the history's first page loads asks nothing (the reload keeps its answer), and a
// second pull-up while page 2 is on its way asks nothing either.
TEST_F(PledgeDetailControllerTest, TheHistoryAsksForEachNextPageOnceAndNoneWhileItReloads)
{
    ledger().seedPledgeHistory(demoBook());
    await(c->fetchHistoryPledgeOrders());
    const QString path = AiRepository::pledgeHistoryPath;
    const qsizetype asked = sent(path);
    // A held request gets no answer until releaseHeld(), so the reload is surely still under way
    // when the pull-up comes, however fast the machine is.
    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    QCoro::Task<> reload = c->fetchHistoryPledgeOrders();
    // Waits until the sandbox has the request. Releasing earlier could find nothing to release.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent(path) == asked + 1; }, 5000));
    await(c->loadMoreHistoryPledgeOrders());
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    await(std::move(reload));
    EXPECT_EQ(sent(path), asked + 1);
    EXPECT_EQ(c->historyPledgeOrders().size(), 20) << "the reload's first page, not a page of the old list";

    sandbox().injectHttpFault(path, SandboxHttpFault::held(1));
    QCoro::Task<> next = c->loadMoreHistoryPledgeOrders();
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent(path) == asked + 2; }, 5000));
    QCoro::Task<> again = c->loadMoreHistoryPledgeOrders();
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    await(std::move(next));
    await(std::move(again));
    // One request for the reload and one for page 2; the second pull-up added none. Had page 2
    // been appended twice, the list would hold 24 rows instead of 22.
    EXPECT_EQ(sent(path), asked + 2);
    EXPECT_EQ(c->historyPledgeOrders().size(), 22);
    EXPECT_EQ(c->historyRefreshController()->footerStatus(), RefreshController::LoadStatus::noMore);
}

TEST_F(PledgeDetailControllerTest, FlowFiltersTakeBothFormsAndTheDateRangeEndsExclusively)
{
    ledger().seedPledgeHistory(demoBook());
    await(c->changeFlowType("PLEDGE"));
    // Asserted before the loop, which would pass without checking anything on an empty list.
    ASSERT_EQ(c->flowRecords().size(), 2) << "the name and the numeric form";
    for (const QVariant& row : c->flowRows())
        EXPECT_EQ(row.toMap().value("sign"), "+");
    const QDate today = QDate::currentDate();
    // The start is later in the day than the end, to show that the times are dropped and only the
    // day is used.
    await(c->changeFlowDateRange({QDateTime(today, QTime(15, 0)).toMSecsSinceEpoch(), QDateTime(today, QTime(9, 0)).toMSecsSinceEpoch()}));
    const QUrlQuery q = sandbox().requests(AiRepository::pledgeFlowPath).constLast().query;
    EXPECT_EQ(q.queryItemValue("startTime").toLongLong(), QDateTime(today, QTime(0, 0)).toMSecsSinceEpoch());
    // The next midnight comes from addDays() and not from adding 24 hours, which would be wrong on
    // a day when the clock changes.
    EXPECT_EQ(q.queryItemValue("endTime").toLongLong(), QDateTime(today.addDays(1), QTime(0, 0)).toMSecsSinceEpoch());
    // Changing the dates keeps the type filter chosen before.
    EXPECT_EQ(q.queryItemValue("flowType"), "PLEDGE");
}

TEST_F(PledgeDetailControllerTest, AnOrderCardOpensItsDetailMarkedAsComingFromThePledgeList)
{
    // Declared before the scoped vendor, so it is destroyed after it and the vendor never refers
    // to a recorder that is gone.
    RecordingAnalyticsSdk analytics;
    ScopedVendor<AnalyticsSdk> useAnalytics(analytics);
    AnalyticsService::instance().resetForTest();
    c->openOrderDetail(QStringLiteral("900102"), QStringLiteral("2"));
    // The test logs the view event itself and gives no source. The source found below must
    // therefore have been left behind by openOrderDetail().
    AnalyticsService::instance().logEvent(QStringLiteral("vevoz_order_detail_view"));
    std::optional<QJsonObject> view;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        // Events arrive with a delay, so the recorded calls are searched again on each poll until
        // the view event is among them.
        for (const VendorCall& call : analytics.callsOf(QStringLiteral("logEvent")))
            if (call.args.value(QStringLiteral("name")) == QLatin1String("vevoz_order_detail_view"))
                view = call.args.value(QStringLiteral("parameters")).toObject();
        return view.has_value();
    }, 3000));
    EXPECT_EQ(view->value("source_component").toString(), "ai_bot_pledge_order_item");
}
