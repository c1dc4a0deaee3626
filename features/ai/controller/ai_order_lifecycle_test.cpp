// The demo account's AI orders through their life against the sandbox: the detail of an order with
// its yields and contract pages, auto reinvest (also refused), reinvest, ending custody from the
// detail and from the end-custody page, and the strategy boost of two orders with event 229.
#include "common/network/submit_failure.h"
#include "features/ai/controller/ai_commission_details_page_controller.h"
#include "features/ai/controller/ai_end_page_controller.h"
#include "features/ai/controller/ai_strategy_boost_page_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include "common/base/error_zone.h"
#include "common/models/authorize_token.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "common/utils/storage/temp_storage_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "features/ai/ai_sandbox_fixture_test.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "tests/support/await_task.h"
#include "tests/support/virtual_time.h"
#include "tests/support/sandbox_fixture.h"

#include <QTest>
#include <gtest/gtest.h>

using test_tasks::await;

namespace {

class AiOrderLifecycleTest : public AiSandboxTest
{
protected:

    AiCommissionDetailsPageController* openDetail(const QString& orderId, const QString& productId)
    {
        auto* c = new AiCommissionDetailsPageController();
        c->readArguments(QVariantMap{{"orderId", orderId}, {"productId", productId}});
        Get::put(c);
        EXPECT_TRUE(QTest::qWaitFor([c] { return c->loadState() == LoadState::State_Success && !c->isContractListLoading(); }, 8000));
        return c;
    }
    /// Waits for the top dialog or sheet, then closes it with choice.
    bool answerTop(RouteKind kind, const QVariant& choice, const QString& component = {})
    {
        Router& router = Router::instance();
        const bool open = QTest::qWaitFor([&] {
            return !router.stack().isEmpty() && router.stack().last().kind == kind
                && (component.isEmpty() || router.stack().last().page.component.toString().endsWith(component));
        }, 5000);
        if (!open)
            return false;
        return kind == RouteKind::Dialog ? router.closeDialog(choice) : router.closeBottomSheet(choice);
    }
    QVariantMap topProperties() { return Router::instance().stack().last().page.properties; }
    int count(const QString& path) { return int(sandbox().requests(path).size()); }
    std::optional<AiOrderListEntity> orders(int status) { return await(AiRepository::getAiOrderList(status, 0)); }
    std::optional<QString> balance(const QString& coin)
    {
        const std::optional<AiBalancesEntity> b = await(AiRepository::getAiBalances());
        for (const AiBalancesAssets& a : b->assets.value_or(QList<AiBalancesAssets>()))
            if (a.currency == coin)
                return a.availableAmount;
        return std::nullopt;
    }
    bool inCustody(const QString& id)
    {
        for (const AiOrderListItems& o : orders(1)->items.value_or(QList<AiOrderListItems>()))
            if (o.id == id)
                return true;
        return false;
    }

};

} // namespace

TEST_F(AiOrderLifecycleTest, TheAiDailyOrderShowsItsYieldsPagesItsContractsAndEnds)
{
    AiCommissionDetailsPageController* c = openDetail("900101", "1");
    EXPECT_FALSE(c->isFixedTerm());
    EXPECT_FALSE(c->canAutoReinvest()) << "only fixed-term orders reinvest";
    ASSERT_TRUE(c->orderInfo().mAiProductItemEntity);
    EXPECT_EQ(c->orderInfo().mAiProductItemEntity->id.text(), "5") << "the 360-day product is the target";
    EXPECT_EQ(c->view().showCurrentRow, true);
    EXPECT_EQ(c->view().showUpgrade, true);
    EXPECT_EQ(c->contractDateRange(), last180Days()) << "the contracts' date preset is set when the screen opens";

    // 30 days of yields: the order's series starts at 0, the benchmarks have one value per day.
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->btcCumulativeYields().size() == 30; }, 8000));
    EXPECT_EQ(c->yieldDates().size(), 30);
    EXPECT_EQ(c->orderCumulativeYields().first(), 0.0);
    EXPECT_EQ(c->ethCumulativeYields().size(), 30);
    EXPECT_TRUE(std::is_sorted(c->yieldDates().begin(), c->yieldDates().end()));

    // Contract days: pages of 10 behind a trailing slot, then an empty page ends the list.
    EXPECT_EQ(c->contractList().size(), 11);
    EXPECT_TRUE(c->hasMoreContracts());
    EXPECT_TRUE(c->contractList().first().isExpand.value_or(false));
    const QString cursor = c->contractList().at(9).createTime.text();
    c->loadMoreContracts();
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->contractList().size() == 21; }, 5000));
    EXPECT_EQ(sandbox().requests(AiRepository::contractListPath).constLast().query.queryItemValue("since"), cursor);
    c->loadMoreContracts();
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->contractList().size() == 31; }, 5000));
    c->loadMoreContracts();
    ASSERT_TRUE(QTest::qWaitFor([c] { return !c->hasMoreContracts(); }, 5000));
    EXPECT_EQ(c->contractList().size(), 31) << "an empty page appends nothing";
    int orders = 0;
    for (int i = 0; i < 30; ++i)
        orders += int(c->contractList().at(i).ordersVOList->size());
    EXPECT_EQ(c->contractOrderCount(), orders) << "each day counted once";

    // End custody: the information, the confirmation, one end, then the success dialog with the
    // earnings as they stood before the end; balances and lists follow.
    const Decimal before = Decimal::fromString(*balance("usdt"));
    const QString earnings = c->orderInfo().totalProfit.text();
    c->startEndHosting();
    c->startEndHosting(); // a second tap while the first is answered
    ASSERT_TRUE(answerTop(RouteKind::Dialog, "end"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !Router::instance().stack().isEmpty()
            && Router::instance().stack().last().page.component.toString().endsWith("EndHostingThreeDialog.qml");
    }, 5000));
    EXPECT_EQ(count(AiRepository::cancelInfoPath), 1);
    EXPECT_EQ(count(AiRepository::cancelPath), 1);
    EXPECT_EQ(topProperties().value("earnings").toString(), earnings);
    ASSERT_TRUE(answerTop(RouteKind::Dialog, "close"));
    EXPECT_TRUE(QTest::qWaitFor([c] { return !c->view().inCustody; }, 5000));
    EXPECT_FALSE(c->view().showCurrentRow);
    EXPECT_FALSE(inCustody("900101"));
    EXPECT_EQ(Decimal::fromString(*balance("usdt")) - before, Decimal(1000));
}

TEST_F(AiOrderLifecycleTest, ThePrincipalOfAnEndedOrderCanBeTransferredOut)
{
    const auto transfer = [](const char* from, const char* to, const QString& amount, const char* bizId) {
        ApiClient::PostOptions o;
        o.isShowLoading = false;
        o.data = QJsonValue(QJsonObject{{"bizId", bizId}, {"from", from}, {"to", to}, {"currency", "usdt"}, {"amount", amount}});
        return await(ApiClient::instance().post(QStringLiteral("/v1/spot/fund/balance/transfer"), std::move(o))).has_value();
    };
    // The balances, the orders and the transfers are one ledger: what ending custody returned can leave.
    const Decimal before = Decimal::fromString(*balance("usdt"));
    ASSERT_TRUE(await(AiRepository::cancelHosting("900101")).ok());
    const Decimal all = before + Decimal(1000);
    ASSERT_EQ(Decimal::fromString(*balance("usdt")), all);
    ASSERT_TRUE(transfer("INVEST", "SPOT", all.toPlainString(true), "t-1"));
    EXPECT_TRUE(Decimal::fromString(*balance("usdt")).isZero());
    ASSERT_TRUE(transfer("SPOT", "INVEST", "25", "t-2"));
    EXPECT_EQ(Decimal::fromString(*balance("usdt")), Decimal(25));
}

TEST_F(AiOrderLifecycleTest, TheFixedOrderSwitchesAutoReinvestAndReinvests)
{
    AiCommissionDetailsPageController* c = openDetail("900102", "2");
    ASSERT_TRUE(c->isFixedTerm());
    ASSERT_TRUE(c->canAutoReinvest());
    ASSERT_TRUE(c->isAutoRenewal());

    // Off needs the confirmation; "Keep" changes nothing.
    c->requestAutoRenewal(false);
    ASSERT_TRUE(answerTop(RouteKind::Dialog, "cancel"));
    ScopedVirtualClock::pumpEvents();
    EXPECT_TRUE(c->isAutoRenewal());
    EXPECT_EQ(count(AiRepository::cancelRenewalPath), 0);

    // A refusing server: the switch goes back to what the server keeps.
    SandboxAiLedger::of(sandbox()).setRefuseRenewal(true);
    c->requestAutoRenewal(false);
    ASSERT_TRUE(answerTop(RouteKind::Dialog, "confirm"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return count(AiRepository::cancelRenewalPath) == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([c] { return !c->renewalBusy(); }, 5000));
    EXPECT_TRUE(c->isAutoRenewal()) << "the refused state is not shown";
    EXPECT_EQ(count(AiRepository::cancelRenewalPath), 1) << "only the confirmed switch asked; \"Keep\" sent nothing";

    // Accepted: off, then on with its message.
    SandboxAiLedger::of(sandbox()).setRefuseRenewal(false);
    SnackBarState::instance().resetForTest();
    c->requestAutoRenewal(false);
    ASSERT_TRUE(answerTop(RouteKind::Dialog, "confirm"));
    EXPECT_TRUE(QTest::qWaitFor([c] { return !c->renewalBusy() && !c->isAutoRenewal(); }, 5000));
    EXPECT_EQ(SnackBarState::instance().text(), QString()) << "switching off says nothing";
    c->requestAutoRenewal(true);
    EXPECT_TRUE(QTest::qWaitFor([] { return SnackBarState::instance().text() == "Automatic reinvestment has been enabled."; }, 5000));
    EXPECT_EQ(sandbox().requests(AiRepository::cancelRenewalPath).constLast().query.queryItemValue("autoRenewal"), "true");

    // Reinvest once, whatever the taps: the old cycle ends and a new order is in custody.
    c->startReorder();
    c->startReorder();
    ASSERT_TRUE(QTest::qWaitFor([] { return SnackBarState::instance().text() == "Action Successful"; }, 5000));
    EXPECT_EQ(count(AiRepository::reorderPath + "/900102"), 1);
    EXPECT_FALSE(await(AiRepository::reorder("900102")).ok()) << "a settled cycle is not reinvested again";
    EXPECT_FALSE(inCustody("900102"));
    const QList<AiOrderListItems> live = orders(1)->items.value_or(QList<AiOrderListItems>());
    EXPECT_TRUE(std::any_of(live.begin(), live.end(), [](const AiOrderListItems& o) { return o.productId.text() == "2"; }))
        << "a new 30-day order follows";
}

TEST_F(AiOrderLifecycleTest, ALateBenchmarkAnswerCannotOverwriteANewerOne)
{
    AiCommissionDetailsPageController* c = openDetail("900101", "1");
    ASSERT_TRUE(QTest::qWaitFor([c] { return c->btcCumulativeYields().size() == 30; }, 8000));
    const QString kline = QStringLiteral("/v1/future-u/market/public/q/kline");
    // The next benchmark pair answers late; the one after it at once.
    const SandboxHttpFault slow = SandboxHttpFault::delayed(1500, 2);
    sandbox().injectHttpFault(kline, slow);
    const int requests = count(kline);
    QCoro::Task<> late = c->_fetchBenchmarkYieldRates();
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(kline) >= requests + 1; }, 3000));
    const int seq = c->benchmarkRequestSeq();
    sandbox().clearHttpFaults();
    // Break the newer answer's day list: one day only, so its series are easy to tell apart.
    AiOrderInfoEntity one = c->orderInfo();
    one.orderDailyYieldRates = AiAny(QJsonObject{{QString::number(c->yieldDates().last()), 0.3}});
    await(c->_applyOrderDailyYieldRates(one));
    EXPECT_GT(c->benchmarkRequestSeq(), seq);
    ASSERT_EQ(c->btcCumulativeYields().size(), 1);
    await(std::move(late)); // the slow pair answers now
    EXPECT_EQ(c->btcCumulativeYields().size(), 1) << "the older answer was dropped";
    EXPECT_EQ(c->orderCumulativeYields(), (QList<double>{0.0}));
}

TEST_F(AiOrderLifecycleTest, TheEndCustodyPageEndsTheSelectedOrdersAndShowsTheirEarnings)
{
    // Two more AI Daily orders for the list.
    ASSERT_TRUE(await(AiRepository::createAiOrder({9}, "1", "usdt", "1", "AI Daily", false, "200", "", "")));
    ASSERT_TRUE(await(AiRepository::createAiOrder({9}, "1", "usdt", "1", "AI Daily", false, "300", "", "")));
    auto* page = Get::put(new AIEndPageController());
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->orderList().size() == 3; }, 5000));
    EXPECT_FALSE(page->isSubmitEnabled());
    const QString total = page->totalPaidProfit();
    EXPECT_EQ(total.section('.', 1).size(), 4) << total.toStdString();

    page->toggleSelectAll();
    EXPECT_TRUE(page->isSubmitEnabled());
    page->toggleSelectAll();
    EXPECT_FALSE(page->isSubmitEnabled());
    page->toggleSelect(0);
    page->toggleSelect(2);
    page->toggleSelect(0);
    page->toggleSelect(1);
    const QString ids = page->selectedIds();
    EXPECT_EQ(ids, page->orderList().at(1).id.value() + "," + page->orderList().at(2).id.value());

    // The two new orders have earned nothing yet: the dialog shows their earnings, not the list's.
    page->submit();
    ASSERT_TRUE(QTest::qWaitFor([] { return Router::instance().isDialogOpen(); }, 5000));
    const int shows = LoadingState::instance().showCount();
    ASSERT_TRUE(answerTop(RouteKind::Dialog, "end"));
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return !Router::instance().stack().isEmpty()
            && Router::instance().stack().last().page.component.toString().endsWith("EndHostingThreeDialog.qml");
    }, 5000));
    // The end and the list's reload behind the success dialog each show the loading overlay.
    EXPECT_TRUE(QTest::qWaitFor([page] { return page->orderList().size() == 1; }, 5000));
    EXPECT_EQ(LoadingState::instance().showCount() - shows, 2);
    EXPECT_EQ(sandbox().requests(AiRepository::cancelPath).constLast().query.queryItemValue("ids"), ids);
    EXPECT_EQ(topProperties().value("earnings").toString(), "0.0000");
    ASSERT_TRUE(answerTop(RouteKind::Dialog, "share"));
    ASSERT_TRUE(answerTop(RouteKind::Dialog, QVariant(), "AiOrderSharePosterSheet.qml"));
    EXPECT_TRUE(QTest::qWaitFor([page] { return page->orderList().size() == 1; }, 5000));
    EXPECT_TRUE(inCustody("900101"));

    // "Continue" sends nothing and says so.
    page->toggleSelect(0);
    page->submit();
    ASSERT_TRUE(answerTop(RouteKind::Dialog, "continue"));
    EXPECT_TRUE(QTest::qWaitFor([] { return SnackBarState::instance().text() == "Continued to enjoy custodianship earnings"; }, 3000));
    EXPECT_EQ(sandbox().requests(AiRepository::cancelPath).size(), 1);

    // Ended, but the answer is lost: the list reloads before another end can go, and shows it ended;
    // the end went once.
    ASSERT_TRUE(await(AiRepository::createAiOrder({9}, "1", "usdt", "1", "AI Daily", false, "400", "", "")));
    await(page->getAiOrderList(false));
    ASSERT_EQ(page->orderList().size(), 2);
    sandbox().injectHttpFault(AiRepository::cancelPath, SandboxHttpFault::lostAfterHandling(1));
    const qsizetype lists = sandbox().requests(AiRepository::orderListPath).size();
    page->toggleSelect(0);
    page->submit();
    ASSERT_TRUE(answerTop(RouteKind::Dialog, "end"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(AiRepository::orderListPath).size() > lists; }, 5000))
        << "the list is asked again";
    EXPECT_TRUE(QTest::qWaitFor([page] { return page->orderList().size() == 1 && !page->busy(); }, 5000))
        << "the reload shows the order ended";
    EXPECT_TRUE(QTest::qWaitFor([] { return SnackBarState::instance().text() == submit_failure::outcomeUnknownText(); }, 3000));
    EXPECT_EQ(sandbox().requests(AiRepository::cancelPath).size(), 2) << "never sent again by itself";
}

TEST_F(AiOrderLifecycleTest, TheBoostPageUpgradesTwoOrdersInOneRequest)
{
    int events = 0;
    Subscription sub = EventBus::eventBus().on<MessageEvent>([&events](const MessageEvent& e) { events += e.msg_type == 229; });
    auto* page = Get::put(new AIStrategyBoostPageController());
    ASSERT_TRUE(QTest::qWaitFor([page] { return page->loadState() == 1; }, 5000));
    ASSERT_EQ(page->fixedTermOrders().size(), 1);
    ASSERT_EQ(page->dailyOrders().size(), 1);
    EXPECT_EQ(page->selectedCount(), 2);
    EXPECT_EQ(page->fixedTermOrders().first().updradeProductInfo->id.text(), "5");

    // Untick and tick again; the count and the button follow.
    page->toggle(false, 0);
    EXPECT_EQ(page->selectedCount(), 1);
    page->toggle(true, 0);
    EXPECT_FALSE(page->confirmEnabled());
    page->toggle(true, 0);
    page->toggle(false, 0);

    page->SwitchConfirmStrategy();
    ASSERT_TRUE(answerTop(RouteKind::BottomSheet, 0, "SwitchConfirmStrategyDialog.qml"));
    ASSERT_TRUE(QTest::qWaitFor([&events] { return events == 1; }, 5000));
    EXPECT_EQ(count(AiRepository::upgradePath), 1);
    EXPECT_EQ(sandbox().requests(AiRepository::upgradePath).constLast().body,
              R"([{"orderId":"900102","targetProductId":5},{"orderId":"900101","targetProductId":5}])");
    // Both orders now run the 360-day strategy, so none is eligible any more.
    EXPECT_TRUE(QTest::qWaitFor([page] { return page->fixedTermOrders().isEmpty(); }, 5000));
}
