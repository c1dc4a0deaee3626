// The card's fund-flow and transaction calls against the sandbox: the signed-out gate, the query
// each filter sends, pages that run past the first for both demo cards, the figures, the details
// by kind with a failed remittance's reason, a move appended later, and a fresh user's empty lists.
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/ravu_card_fixture_test.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "sandbox/src/ravu_card/sandbox_ravu_card_records.h"

#include <QUrlQuery>
#include <set>
#include <gtest/gtest.h>

namespace {

// Calls the repository directly, without pages or controllers, and waits for each answer. The
// answer shows what the app reads, and the sandbox's request log shows what it sent.
class RavuCardRecordsRepositoryTest : public ravu_card_test::CardRecordsTest
{
protected:
    // The newest request to the path. At least one must have been sent, so the tests call this
    // after the repository call they want to look at.
    QUrlQuery lastQuery(const QString& path) { return sandbox().requests(path).last().query; }
    // Keeps the names in the order they were sent, so comparing the list pins the order of the
    // parameters as well as their presence.
    QStringList namesOf(const QUrlQuery& q)
    {
        QStringList out;
        for (const auto& item : q.queryItems())
            out << item.first;
        return out;
    }
};

// Nobody signs in here. Each call must give back no value, and the empty logs show that it was
// stopped before anything was sent, not refused by the sandbox.
TEST_F(RavuCardRecordsRepositoryTest, SignedOutListsSendNothing)
{
    const DateRange range = lastThirtyDays();
    EXPECT_FALSE(await(RavuCardRepository::getCryptoCurrencyFundRecordLists({}, range.startTime, range.endTime, 1, 20)));
    EXPECT_FALSE(await(RavuCardRepository::getFiatCurrencyFundRecordLists({}, {}, range.startTime, range.endTime, 1, 20)));
    // The order of arguments differs from the fund-flow calls: the end of the range comes second
    // and its start last.
    EXPECT_FALSE(await(RavuCardRepository::getCurrentUserTransactionRecords(301, range.endTime, 1, 20, range.startTime)));
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::fundFlowPagePath).isEmpty());
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::transactionPagePath).isEmpty());
}

TEST_F(RavuCardRecordsRepositoryTest, DemoFundFlowsPageAndFilter)
{
    signInDemo();
    const DateRange range = lastThirtyDays();
    // The two empty arguments are the bill type and the card type, both left open.
    const auto fiat = await(RavuCardRepository::getFiatCurrencyFundRecordLists({}, {}, range.startTime, range.endTime, 1, 20));
    ASSERT_TRUE(fiat.has_value());
    EXPECT_EQ(fiat->items.size(), 20);
    // More than 40 records at 20 a page means at least three pages, so paging past the first has
    // something to fetch.
    EXPECT_GT(fiat->total, 40);
    QUrlQuery q = lastQuery(RavuCardRepository::fundFlowPagePath);
    EXPECT_EQ(q.queryItemValue("currencyTypeEnum"), "FIAT_CURRENCY");
    EXPECT_EQ(q.queryItemValue("startTime"), QString::number(range.startTime));
    // A filter left open is missing from the query altogether, not sent with an empty value.
    EXPECT_FALSE(q.hasQueryItem("transactionTypeEnum"));
    EXPECT_FALSE(q.hasQueryItem("cardTypeEnums"));
    for (const ravuCardFundRecord& r : fiat->items) {
        // In the records 2 marks fiat and 1 crypto, so this catches a record from the other list.
        EXPECT_EQ(r.currencyType, 2);
        EXPECT_GE(r.createdTime, range.startTime);
    }
    EXPECT_GE(fiat->items.first().createdTime, fiat->items.last().createdTime) << "newest first";

    const auto remits = await(RavuCardRepository::getFiatCurrencyFundRecordLists(
        ravuCardFiatCurrencyBillType::remit, RavuCardVisaCardType::virtual_, range.startTime, range.endTime, 1, 20));
    ASSERT_TRUE(remits && !remits->items.isEmpty());
    q = lastQuery(RavuCardRepository::fundFlowPagePath);
    EXPECT_EQ(q.queryItemValue("transactionTypeEnum"), "REMITTANCE");
    EXPECT_EQ(q.queryItemValue("cardTypeEnums"), "VISA_K");
    // The five fixed parameters come first, and the two optional filters follow in this order when
    // they are set.
    EXPECT_EQ(namesOf(q), (QStringList{"currencyTypeEnum", "startTime", "endTime", "pageNum", "pageSize",
                                       "transactionTypeEnum", "cardTypeEnums"}));
    for (const ravuCardFundRecord& r : remits->items) {
        EXPECT_EQ(r.fiatBillType, ravuCardFiatCurrencyBillType::remit);
        EXPECT_EQ(r.cardType, "VISA_K");
    }

    const auto crypto = await(RavuCardRepository::getCryptoCurrencyFundRecordLists({}, range.startTime, range.endTime, 1, 20));
    ASSERT_TRUE(crypto.has_value());
    EXPECT_GT(crypto->total, 20);
    // Each flag gathers over the whole page: one transfer and one USDT deposit anywhere in it are
    // enough.
    bool transfer = false, deposit = false;
    for (const ravuCardFundRecord& r : crypto->items) {
        EXPECT_EQ(r.currencyType, 1);
        transfer |= r.cryptoBillType == ravuCardCryptoCurrencyBillType::transfer;
        deposit |= r.cryptoBillType == ravuCardCryptoCurrencyBillType::deposit && r.currency == "USDT";
    }
    EXPECT_TRUE(transfer && deposit);
    // Asks for the page right after the last one. The answer is present but has no items, unlike
    // the signed-out case, where there is no answer at all.
    const auto last = await(RavuCardRepository::getCryptoCurrencyFundRecordLists(
        {}, range.startTime, range.endTime, int(ravu_card_records::pageCount(crypto->total, 20)) + 1, 20));
    ASSERT_TRUE(last.has_value());
    EXPECT_TRUE(last->items.isEmpty()) << "past the last page nothing comes";
}

TEST_F(RavuCardRecordsRepositoryTest, DetailsByKindAndAFailedRemittancesReason)
{
    signInDemo();
    // Covers all times up to one millisecond past the sandbox's present, so failed remittances
    // older than thirty days are found as well.
    const DateRange wide{1, sandbox().nowMs() + 1};
    const auto remits =
        await(RavuCardRepository::getFiatCurrencyFundRecordLists(ravuCardFiatCurrencyBillType::remit, {}, wide.startTime, wide.endTime, 1, 50));
    ASSERT_TRUE(remits.has_value());
    // A set, so several remittances failing for the same reason count once and the size is the
    // number of different reasons.
    std::set<int> reasons;
    for (const ravuCardFundRecord& r : remits->items) {
        // A detail is asked for with the type and id from the list record plus the currency code,
        // here 2 for fiat.
        const auto d = await(RavuCardRepository::getTransactionDetail(r.transactionType, r.id, 2));
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->currencyType, 2);
        EXPECT_EQ(d->kind(), TransactionTypeEnum::remittance);
        // The reason is read just for failed remittances; on the others it would add a value that
        // means nothing to the count.
        if (d->status() == TransactionStatus::failed)
            reasons.insert(int(d->failureReason));
    }
    EXPECT_EQ(reasons.size(), 6) << "every reason, the other one included";
    // The path carries the kind by name and the record's id, and each record was asked for once in
    // the loop above.
    EXPECT_EQ(sandbox().requests(RavuCardRepository::fundFlowDetailPath + "/REMITTANCE/" + QString::number(remits->items.at(0).id)).size(), 1);

    const auto crypto = await(RavuCardRepository::getCryptoCurrencyFundRecordLists(ravuCardCryptoCurrencyBillType::deposit, wide.startTime,
                                                                                     wide.endTime, 1, 20));
    ASSERT_TRUE(crypto && !crypto->items.isEmpty());
    // The first 1 is the transaction type of a deposit, the last 1 the crypto currency code. The
    // next call but one repeats the id with type 0 and must find nothing.
    const auto twin = await(RavuCardRepository::getTransactionDetail(1, crypto->items.at(0).id, 1));
    ASSERT_TRUE(twin.has_value());
    EXPECT_EQ(twin->currency, "USDT");
    EXPECT_EQ(twin->fromCurrency, "USDT");
    EXPECT_FALSE(await(RavuCardRepository::getTransactionDetail(0, crypto->items.at(0).id, 1))) << "the kind must match";
}

// Reads both cards first, then adds a move on the sandbox's side and checks that the figures and
// the list pick it up.
TEST_F(RavuCardRecordsRepositoryTest, TransactionsPageForBothCardsAndFollowNewMoves)
{
    signInDemo();
    const auto cards = await(RavuCardRepository::getMyCardList());
    // Later lines use both positions: 0 is the virtual card with its USD figures, and 1 is the
    // last card the loop asks for.
    ASSERT_TRUE(cards && cards->size() == 2);
    const DateRange range = lastThirtyDays();
    for (const RavuCardCardItem& card : *cards) {
        const auto first = await(RavuCardRepository::getCurrentUserTransactionRecords(card.id, range.endTime, 1, 20, range.startTime));
        ASSERT_TRUE(first.has_value());
        EXPECT_EQ(first->items.size(), 20) << card.id;
        // The page size is taken from the answer and not from the request, so the count holds for
        // the size the sandbox really used.
        EXPECT_GT(ravu_card_records::pageCount(first->total, first->pageSize), 1) << card.id;
        QSet<qint64> kinds;
        for (const ravuCardTransactionRecord& r : first->items) {
            EXPECT_EQ(r.cardTypeCode, card.cardTypeCode);
            kinds.insert(r.transactionType);
        }
        EXPECT_GE(kinds.size(), 3);
    }
    // The loop ends with the second card, so the last logged query must carry that card's id.
    QUrlQuery q = lastQuery(RavuCardRepository::transactionPagePath);
    EXPECT_EQ(q.queryItemValue("id"), QString::number(cards->at(1).id));
    EXPECT_EQ(q.queryItemValue("pageSize"), "20");
    EXPECT_EQ(namesOf(q), (QStringList{"pageNum", "pageSize", "startTime", "endTime", "id"}));

    const RavuCardCardItem virtualCard = cards->at(0);
    // Taken before the move is added, as the base for the comparison of the income below.
    const auto before = await(RavuCardRepository::getTransactionCardOverview(virtualCard.cardType(), virtualCard.id, range));
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before->currency, "USD");
    EXPECT_EQ(before->balance, 1234.56);
    q = lastQuery(RavuCardRepository::cardOverviewPath);
    EXPECT_EQ(q.queryItemValue("cardTypeEnums"), "VISA_K");
    EXPECT_EQ(q.queryItemValue("id"), QString::number(virtualCard.id));
    EXPECT_EQ(namesOf(q), (QStringList{"cardTypeEnums", "id", "endTime", "startTime"}));

    RavuCardMove topUp;
    topUp.kind = 1;
    topUp.cardId = virtualCard.id;
    topUp.amount = Decimal(50);
    topUp.fee = Decimal::fromString("0.75");
    topUp.fromCurrency = "USDT";
    topUp.toCurrency = "USD";
    // Written straight into the sandbox's history, with no call from the app. The returned id is
    // what identifies the new record in the list afterwards.
    const qint64 id = SandboxRavuCardHistory::of(sandbox()).append(uid(), topUp);
    // The range is worked out again so that its end is not earlier than the move just added; the
    // old range could leave it out.
    const auto after = await(RavuCardRepository::getTransactionCardOverview(virtualCard.cardType(), virtualCard.id, lastThirtyDays()));
    ASSERT_TRUE(after.has_value());
    // The income grows by the full 50. The fee of 0.75 is not taken off: 49.25 would fail here.
    EXPECT_DOUBLE_EQ(after->income, before->income + 50);
    const auto newest = await(RavuCardRepository::getCurrentUserTransactionRecords(virtualCard.id, lastThirtyDays().endTime, 1, 20,
                                                                                   range.startTime));
    ASSERT_TRUE(newest && !newest->items.isEmpty());
    // The newest record comes first, so the added move has to be at index 0 of page 1.
    EXPECT_EQ(newest->items.at(0).id, id);
    // The amount is shown in the currency the money arrived in, USD, not in the USDT it came from,
    // and without decimals for a whole number.
    EXPECT_EQ(newest->items.at(0).displayAmount(), "USD 50");
}

// Signed in but without any history: each list answers with a value that holds nothing. This is
// the other side of the signed-out test, where no value comes back.
TEST_F(RavuCardRecordsRepositoryTest, AFreshUserHasNoHistory)
{
    signUpFresh("fresh.records@ravu.test");

    const DateRange range = lastNinetyDays();
    const auto fiat = await(RavuCardRepository::getFiatCurrencyFundRecordLists({}, {}, range.startTime, range.endTime, 1, 20));
    ASSERT_TRUE(fiat.has_value());
    EXPECT_EQ(fiat->total, 0);
    const auto crypto = await(RavuCardRepository::getCryptoCurrencyFundRecordLists({}, range.startTime, range.endTime, 1, 20));
    ASSERT_TRUE(crypto.has_value());
    EXPECT_TRUE(crypto->items.isEmpty());
    const auto records = await(RavuCardRepository::getCurrentUserTransactionRecords(0, range.endTime, 1, 20, range.startTime));
    ASSERT_TRUE(records.has_value());
    EXPECT_EQ(records->total, 0);
}

} // namespace
