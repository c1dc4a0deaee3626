// The record controllers against the sandbox as the demo account: the fund lists page to their end
// with the filter in force, the filter sheet's copy with Reset and Confirm, the transaction page's
// card choice and figures, and a later card choice winning over the answers of an earlier one.
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_fund_record_controller.h"
#include "features/ravu_card/controller/ravu_card_transaction_record_logic.h"
#include "features/ravu_card/ravu_card_fixture_test.h"
#include "l10n/lt_runtime.h"

#include <QSignalSpy>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

// Each test signs in to the sandbox first and ends by removing the controllers it put into Get,
// the dependent one before the one it works on.
class RavuCardRecordsControllerTest : public ravu_card_test::CardRecordsTest
{
protected:
    // Approves the card order QV7000 through the sandbox's review hook. Tests call it before they
    // put the controllers, so the first load already finds two cards: the virtual one at index 0
    // and the physical one at index 1.
    void issuePhysical() { hook("/sandbox/ravuCard/review", {{"merOrderNo", "QV7000"}, {"approve", true}}); }
};

TEST_F(RavuCardRecordsControllerTest, FundListsPageToTheirEndWithTheFilterInForce)
{
    signInDemo();
    auto* fiat = Get::put(new RavuCardFiatCurrencyFundRecordTabController());
    // Kept and passed into both filters below, so the two requests differ in the card type alone.
    const DateRange range = fiat->filterParams().dateRange;
    EXPECT_EQ(range, lastThirtyDays());
    fiat->setFilterParams({ravuCardFiatCurrencyBillType::trade, RavuCardVisaCardType::virtual_, range});
    await(fiat->refreshData());
    const QUrlQuery q = sandbox().requests(RavuCardRepository::fundFlowPagePath).last().query;
    EXPECT_EQ(q.queryItemValue("transactionTypeEnum"), "TRADE");
    EXPECT_EQ(q.queryItemValue("cardTypeEnums"), "VISA_K");
    EXPECT_EQ(q.queryItemValue("pageNum"), "1");
    for (const ravuCardFundRecord& r : fiat->pagingState().items)
        EXPECT_EQ(r.cardType, "VISA_K");

    fiat->setFilterParams({ravuCardFiatCurrencyBillType::trade, std::nullopt, range});
    await(fiat->refreshData());
    // Without a card type the parameter is left out, not sent empty. hasQueryItem tells the two
    // apart, while queryItemValue would give an empty string for both.
    EXPECT_FALSE(sandbox().requests(RavuCardRepository::fundFlowPagePath).last().query.hasQueryItem("cardTypeEnums"));
    // A full first page with more to come is the precondition of the loop below; without it no
    // further page would be asked for.
    ASSERT_EQ(fiat->itemCount(), 20);
    ASSERT_TRUE(fiat->hasMore());
    // Starts at 1 because refreshData has already fetched the first page, so the count equals the
    // page number asked for last: two passes of the loop give 3 and a last pageNum of "3". The
    // bound of 10 ends the loop if hasMore stays true, and the check after it then fails instead
    // of the test hanging.
    int pages = 1;
    while (fiat->hasMore() && pages < 10) {
        await(fiat->loadMoreData());
        ++pages;
    }
    EXPECT_FALSE(fiat->hasMore());
    EXPECT_GE(pages, 2);
    EXPECT_EQ(sandbox().requests(RavuCardRepository::fundFlowPagePath).last().query.queryItemValue("pageNum"), QString::number(pages));
    // Goes over the rows of all pages gathered so far, so a loadMoreData that dropped the filter
    // would show here.
    for (const ravuCardFundRecord& r : fiat->pagingState().items)
        EXPECT_EQ(r.fiatBillType, ravuCardFiatCurrencyBillType::trade);

    // Put while the fiat tab is still there. Both tabs ask the same path, so currencyTypeEnum in
    // the newest request tells whose it is.
    auto* crypto = Get::put(new RavuCardCryptoCurrencyFundRecordTabController());
    await(crypto->refreshData());
    EXPECT_EQ(sandbox().requests(RavuCardRepository::fundFlowPagePath).last().query.queryItemValue("currencyTypeEnum"), "CRYPTO_CURRENCY");
    EXPECT_GT(crypto->itemCount(), 0);
    EXPECT_EQ(fiat->filterParams().billType, ravuCardFiatCurrencyBillType::trade) << "each tab keeps its own filter";
    Get::remove<RavuCardCryptoCurrencyFundRecordTabController>();
    Get::remove<RavuCardFiatCurrencyFundRecordTabController>();
}

TEST_F(RavuCardRecordsControllerTest, FilterSheetEditsACopyResetsAndConfirms)
{
    // A fixed moment one minute before midnight, handed to the sheet and to the range helpers
    // alike, so the expected ranges don't depend on the clock of the run.
    const QDateTime opened(QDate(2024, 3, 31), QTime(23, 59));
    const DateRange week = lastSevenDays(opened);
    // The three empty choices are, in order, the crypto bill type, the fiat bill type and the card
    // type; an empty one selects the All cell at index 0.
    ravuCardFundRecordFilterBottomDialog fiat(true, std::nullopt, std::nullopt, std::nullopt, lastThirtyDays(opened), opened);
    EXPECT_TRUE(fiat.billOptions().at(0).toMap().value("selected").toBool()) << "All is chosen";
    EXPECT_TRUE(fiat.cardOptions().at(0).toMap().value("selected").toBool());
    EXPECT_EQ(fiat.billOptions().size(), 4);
    QSignalSpy changes(&fiat, &ravuCardFundRecordFilterBottomDialog::selectionChanged);
    fiat.tapBill(2);
    fiat.tapCard(2);
    fiat.tapCard(2);
    // Three taps give two signals: the bill cell, the card cell, and nothing for the same card
    // cell again. The count is read before setDateRange, so the date change has no part in it.
    EXPECT_EQ(changes.count(), 2) << "tapping the chosen cell changes nothing";
    fiat.setDateRange(week.startTime, week.endTime);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(fiat.fiatFilter(), (ravuCardFiatCurrencyFilterParams{ravuCardFiatCurrencyBillType::remit, RavuCardVisaCardType::virtual_, week}));
    EXPECT_EQ(fiat.billOptions().at(2).toMap().value("name"), LtRuntime::textByKey("ravu_card_fiat_currency_bill_type_remit"));

    fiat.resetFilter();
    // Bill and card go back to empty, and the week set above gives way to thirty days counted from
    // the opening moment. A reset that read the current clock would end on another day.
    EXPECT_EQ(fiat.fiatFilter(), (ravuCardFiatCurrencyFilterParams{std::nullopt, std::nullopt, lastThirtyDays(opened)}))
        << "reset counts from when the sheet opened, also after midnight";

    // A crypto sheet is also handed a fiat bill type and a card type; neither reaches its filter,
    // which holds just the bill type and the range. That is why tapCard below leaves the result
    // unchanged.
    ravuCardFundRecordFilterBottomDialog crypto(false, ravuCardCryptoCurrencyBillType::transfer, ravuCardFiatCurrencyBillType::remit,
                                                RavuCardVisaCardType::physical, week, opened);
    EXPECT_TRUE(crypto.cardOptions().isEmpty());
    EXPECT_TRUE(crypto.billOptions().at(2).toMap().value("selected").toBool());
    crypto.tapCard(1);
    EXPECT_EQ(crypto.cryptoFilter(), (ravuCardCryptoCurrencyFilterParams{ravuCardCryptoCurrencyBillType::transfer, week}));
}

TEST_F(RavuCardRecordsControllerTest, TransactionPageChoosesThePhysicalCardAndPagesItsRecords)
{
    signInDemo();
    issuePhysical();
    // The list controller is put first and removed last, because the logic drives it: choosing a
    // card or a range on the logic changes the id and range of the list. Putting the two starts
    // the first load without a further call.
    auto* records = Get::put(new ravuCardTransactionController());
    auto* logic = Get::put(new ravuCardTransactionRecordLogic());
    ASSERT_TRUE(waitFor([&] { return records->itemCount() > 0; }));
    ASSERT_EQ(logic->bankCards().size(), 2);
    EXPECT_EQ(logic->currentBankCardIndex(), 1) << "the physical card first";
    EXPECT_EQ(logic->cardName(), LtRuntime::textByKey("ravu_card_type_physical_visa"));
    EXPECT_TRUE(logic->balanceText().startsWith("HKD ")) << logic->balanceText().toStdString();
    EXPECT_EQ(records->id(), logic->bankCards().at(1).id);
    EXPECT_EQ(records->itemCount(), 20);
    // Must stay a reference: row 20 is read through it after the next page has loaded, while a
    // copy taken here would end at row 19.
    const auto& items = records->pagingState().items;
    EXPECT_FALSE(items.at(0).dayChip.isEmpty());
    // A row carries a day chip exactly when its day differs from that of the row before. Days 5,
    // 5, 4 give a chip, none, a chip. Comparing the two truth values catches a missing chip as
    // well as a surplus one.
    for (int i = 1; i < items.size(); ++i)
        EXPECT_EQ(items.at(i).dayChip.isEmpty(), items.at(i).day() == items.at(i - 1).day()) << i;
    await(records->loadMoreData());
    EXPECT_EQ(records->itemCount(), 40);
    // Row 20 is the first of the second page and is compared with row 19 of the first. Were the
    // days grouped page by page, it would get a chip even when the day goes on.
    EXPECT_EQ(records->pagingState().items.at(20).dayChip.isEmpty(), items.at(20).day() == items.at(19).day())
        << "the second page goes on from the first";

    QSignalSpy finished(logic, &ravuCardTransactionRecordLogic::loadFinished);
    // A day has 86400000 milliseconds, and the range ends on the last one of today, so taking off
    // 86399999 gives its first.
    const DateRange today{lastThirtyDays().endTime - 86399999, lastThirtyDays().endTime};
    logic->chooseDateRange(today);
    ASSERT_TRUE(finished.wait(5000));
    EXPECT_LT(records->itemCount(), 20);
    EXPECT_EQ(records->dateRange(), today);
    // The card's figures are asked for again with the new range, not just the list.
    EXPECT_EQ(sandbox().requests(RavuCardRepository::cardOverviewPath).last().query.queryItemValue("startTime"),
              QString::number(today.startTime));
    logic->setCurrentBankCardIndex(5);
    EXPECT_EQ(logic->currentBankCardIndex(), 1) << "an index outside the cards changes nothing";
    Get::remove<ravuCardTransactionRecordLogic>();
    Get::remove<ravuCardTransactionController>();
}

TEST_F(RavuCardRecordsControllerTest, ALaterCardChoiceWinsOverAnEarlierLoadsAnswers)
{
    signInDemo();
    issuePhysical();
    // Runs the same race twice, holding back the overview call in one pass and the record page
    // call in the other, since either answer could arrive late.
    for (const QString& slow : {RavuCardRepository::cardOverviewPath, RavuCardRepository::transactionPagePath}) {
        auto* records = Get::put(new ravuCardTransactionController());
        auto* logic = Get::put(new ravuCardTransactionRecordLogic());
        QSignalSpy finished(logic, &ravuCardTransactionRecordLogic::loadFinished);
        ASSERT_TRUE(finished.wait(5000)) << "the first load";
        ASSERT_EQ(logic->currentBankCardIndex(), 1);

        // The virtual card's answer of the slow call comes late; the physical card is chosen meanwhile.
        const qsizetype sent = sandbox().requests(slow).size();
        // Holds one request on this path. It has to be set after the first load and before the
        // card changes, so that the virtual card's request is the one caught.
        sandbox().injectHttpFault(slow, SandboxHttpFault::held(1));
        logic->setCurrentBankCardIndex(0);
        // Waits until the virtual card's request has gone out, so with 1 sent before, until there
        // are 2. Choosing the physical card sooner could let its own request take the hold.
        ASSERT_TRUE(waitFor([&] { return sandbox().requests(slow).size() > sent; })) << slow.toStdString();
        logic->setCurrentBankCardIndex(1);
        ASSERT_TRUE(waitFor([&] { return finished.count() == 2; }, 5000)) << "the physical card's load: " << slow.toStdString();
        EXPECT_EQ(sandbox().releaseHeld(slow), 1) << slow.toStdString();
        // The overtaken load still reports its end, as the third signal after the first load and
        // the physical card's. The checks below mean something only after it, when the late answer
        // has had its chance to overwrite the state.
        ASSERT_TRUE(waitFor([&] { return finished.count() == 3; }, 5000)) << "the virtual card's late answer: " << slow.toStdString();

        EXPECT_EQ(logic->cardOverview()->currency, "HKD") << slow.toStdString();
        ASSERT_GT(records->itemCount(), 0);
        EXPECT_EQ(records->id(), logic->bankCards().at(1).id);
        for (const ravuCardTransactionRecord& r : records->pagingState().items)
            ASSERT_EQ(r.cardTypeCode, 1) << "no virtual card row mixed in: " << slow.toStdString();
        // Lifts the hold so the first load of the next pass runs freely; the removals then let
        // that pass put fresh controllers.
        sandbox().clearHttpFaults();
        Get::remove<ravuCardTransactionRecordLogic>();
        Get::remove<ravuCardTransactionController>();
    }
}

TEST_F(RavuCardRecordsControllerTest, DetailsReadTheirArgumentsAndLoadOnce)
{
    signInDemo();
    // Reaches one millisecond past the sandbox's clock, so a record made just now still falls
    // inside.
    const DateRange wide{1, sandbox().nowMs() + 1};
    const auto remits = await(RavuCardRepository::getFiatCurrencyFundRecordLists(ravuCardFiatCurrencyBillType::remit, {}, wide.startTime,
                                                                                  wide.endTime, 1, 20));
    ASSERT_TRUE(remits && !remits->items.isEmpty());
    const ravuCardFundRecord record = remits->items.at(0);
    auto* fund = Get::put(new ravuCardFundDetailLogic());
    QSignalSpy loaded(fund, &ravuCardFundDetailLogic::detailChanged);
    // Started twice with the same arguments on purpose: the second call must send nothing, which
    // the request count of 1 below confirms. loadData has no such guard and asks every time.
    fund->start(record.detailArguments(1));
    fund->start(record.detailArguments(1));
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_EQ(fund->detailView().groups.at(0).title, LtRuntime::textByKey("ravu_card_transaction_fund"));
    EXPECT_EQ(sandbox().requests(RavuCardRepository::fundFlowDetailPath + "/REMITTANCE/" + QString::number(record.id)).size(), 1);
    EXPECT_EQ(fund->transactionType(), 2);
    EXPECT_EQ(fund->id(), record.id);
    await(fund->loadData());
    EXPECT_EQ(sandbox().requests(RavuCardRepository::fundFlowDetailPath + "/REMITTANCE/" + QString::number(record.id)).size(), 2)
        << "an explicit reload asks again";
    await(fund->loadData(1));
    ASSERT_TRUE(fund->detail().has_value());
    EXPECT_EQ(fund->detail()->currencyType, 1) << "read in the currency kind it was asked in";

    auto* transaction = Get::put(new ravuCardTransactionRecordDetailLogic());
    QSignalSpy arrived(transaction, &ravuCardTransactionRecordDetailLogic::detailChanged);
    transaction->start({});
    // detailChanged comes even when nothing was found, so the wait ends although the detail stays
    // empty, and the view then shows "-" for the missing value.
    ASSERT_TRUE(arrived.wait(5000));
    EXPECT_FALSE(transaction->transactionDetail().has_value()) << "no arguments ask for card issue 0, which is not there";
    EXPECT_EQ(sandbox().requests(RavuCardRepository::fundFlowDetailPath + "/CARD_ISSUE/0").size(), 1);
    EXPECT_EQ(transaction->detailView().valueOf(LtRuntime::textByKey("ravu_card_type")), "-");
    transaction->showFeeNotice();
    ASSERT_TRUE(waitFor([&] { return dialogs.isOpen(); }));
    EXPECT_EQ(dialogs.last().options.title, LtRuntime::textByKey("finance_bill_fee"));
    EXPECT_EQ(dialogs.last().options.content,
              LtRuntime::textByKey("ravu_transaction_failed_reason_pre_authorization_fee_description"));
    EXPECT_TRUE(dialogs.last().options.twoButtons) << "the shared dialog's Cancel and OK";
    Get::remove<ravuCardTransactionRecordDetailLogic>();
    Get::remove<ravuCardFundDetailLogic>();
}

} // namespace
