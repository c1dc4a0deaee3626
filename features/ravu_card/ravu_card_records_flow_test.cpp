// The demo account's card records end to end against the sandbox: my cards lead to the transaction
// history, which pages to its end for the chosen card and follows a new date range; a failed
// remittance opens its detail with the reason; the app link opens the fund flows, whose fiat list
// pages, filters to remittances and opens the same remittance with the same reason.
#include "common/service/url_router_service.h"
#include "features/ravu_card/controller/ravu_card_fund_record_controller.h"
#include "features/ravu_card/controller/ravu_card_mine_logic.h"
#include "features/ravu_card/controller/ravu_card_transaction_record_logic.h"
#include "features/ravu_card/ravu_card_fixture_test.h"
#include "l10n/lt_runtime.h"

#include <gtest/gtest.h>

namespace {

using RavuCardRecordsFlowTest = ravu_card_test::CardRecordsTest;

TEST_F(RavuCardRecordsFlowTest, DemoPagesFiltersAndReadsAFailedRemittanceInBothLists)
{
    signInDemo();
    const QString reasonLabel = LtRuntime::textByKey("cause_failure");

    auto* mine = Get::put(new RavuCardMineLogic());
    mine->tapMenu(2);
    ASSERT_TRUE(waitFor([&] { return route() == "/ravuCard/transaction/records"; }));
    auto* records = Get::put(new ravuCardTransactionController());
    auto* logic = Get::put(new ravuCardTransactionRecordLogic());
    ASSERT_TRUE(waitFor([&] { return records->itemCount() == 20; }));
    EXPECT_EQ(logic->bankCards().size(), 1) << "the physical card is still under review";
    while (records->hasMore())
        await(records->loadMoreData());
    const QList<ravuCardTransactionRecord> all = records->pagingState().items;
    EXPECT_GT(all.size(), 20);

    int failed = -1;
    for (int i = 0; i < all.size() && failed < 0; ++i)
        if (all.at(i).kind() == TransactionTypeEnum::remittance && all.at(i).status == 3)
            failed = i;
    ASSERT_GE(failed, 0);
    records->tapRecord(failed);
    ASSERT_TRUE(waitFor([&] { return route() == "/ravuCard/transaction/record/detail"; }));
    auto* detail = Get::put(new ravuCardTransactionRecordDetailLogic());
    detail->start(Router::instance().arguments().toMap());
    ASSERT_TRUE(waitFor([&] { return detail->transactionDetail().has_value(); }));
    const QString reason = detail->detailView().valueOf(reasonLabel);
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(detail->from(), "transaction");
    Get::remove<ravuCardTransactionRecordDetailLogic>();
    Router::instance().back();

    const DateRange week = lastSevenDays();
    logic->chooseDateRange(week);
    ASSERT_TRUE(waitFor([&] { return records->dateRange() == week && records->itemCount() < all.size(); }));
    EXPECT_EQ(logic->dateText(), ravu_card_transactions::dateChipText(week));

    // The fund flows through the app link.
    // The link's task ends when the page it pushed goes; the test goes on meanwhile.
    URLRouterService::find()->handle("ravuex://app.com/daRara/fundRecord");
    ASSERT_TRUE(waitFor([&] { return route() == "/daRara/fundRecord"; }));
    auto* page = Get::put(new RavuCardFundRecordController());
    auto* fiat = Get::put(new RavuCardFiatCurrencyFundRecordTabController());
    Get::put(new RavuCardCryptoCurrencyFundRecordTabController());
    EXPECT_TRUE(page->isFiatCurrency());
    await(fiat->refreshData());
    ASSERT_EQ(fiat->itemCount(), 20);
    await(fiat->loadMoreData());
    EXPECT_GT(fiat->itemCount(), 20);
    fiat->setFilterParams({ravuCardFiatCurrencyBillType::remit, std::nullopt, lastThirtyDays()});
    await(fiat->refreshData());
    const QList<ravuCardFundRecord> remits = fiat->pagingState().items;
    int same = -1;
    for (int i = 0; i < remits.size(); ++i) {
        EXPECT_EQ(remits.at(i).fiatBillType, ravuCardFiatCurrencyBillType::remit);
        if (remits.at(i).id == all.at(failed).id)
            same = i;
    }
    ASSERT_GE(same, 0) << "the failed remittance is a fiat fund flow too";
    fiat->tapRecord(same);
    ASSERT_TRUE(waitFor([&] { return route() == "/ravuCard/fund/detail"; }));
    EXPECT_EQ(Router::instance().arguments().toMap().value("currencyType"), 2);
    auto* fund = Get::put(new ravuCardFundDetailLogic());
    fund->start(Router::instance().arguments().toMap());
    ASSERT_TRUE(waitFor([&] { return fund->detail().has_value(); }));
    EXPECT_EQ(fund->detailView().valueOf(reasonLabel), reason) << "the same reason in both details";
    EXPECT_TRUE(fund->detailView().statusIcon.endsWith("ic_ravu_transaction_status_faild.svg"));

    Get::remove<ravuCardFundDetailLogic>();
    Get::remove<RavuCardCryptoCurrencyFundRecordTabController>();
    Get::remove<RavuCardFiatCurrencyFundRecordTabController>();
    Get::remove<RavuCardFundRecordController>();
    Get::remove<ravuCardTransactionRecordLogic>();
    Get::remove<ravuCardTransactionController>();
    Get::remove<RavuCardMineLogic>();
}

} // namespace
