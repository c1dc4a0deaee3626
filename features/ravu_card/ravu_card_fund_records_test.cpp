// The card's fund flows and transactions: the lenient readers, the list texts, the queries each
// filter sends, the page counts that end the paging, the day chips and both detail views.
#include "features/ravu_card/models/ravu_card_fund_models.h"
#include "features/ravu_card/models/ravu_card_fund_records.h"
#include "features/ravu_card/models/ravu_card_transaction_detail.h"
#include "features/ravu_card/models/ravu_card_transaction_records.h"
#include "l10n/lt_text.h"

#include <QDateTime>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <tuple>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


// Milliseconds since the epoch for a wall-clock time in the machine's own zone, so the days
// expected below hold wherever the test runs.
qint64 local(int y, int m, int d, int h = 0, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)).toMSecsSinceEpoch();
}

TEST(RavuCardFundRecords, RecordKindsTagsAndAmounts)
{
    struct Case { const char* json; const char* tag; const char* colour; const char* amount; bool opens; };
    // The text key depends on currencyType and transactionType together: type 1 is a deposit under
    // both currencies but has two keys. Side 1 has no sign, while 2 and 0 put a minus, even before
    // zero. Amounts round up, so 12.341 gives 12.35, and empty or unreadable text counts as zero.
    const Case cases[] = {
        {R"({"currencyType":2,"transactionType":1,"amount":"12.341","side":1})", "ravu_card_fiat_currency_bill_type_deposit", "#00adcb", "12.35", true},
        {R"({"currencyType":2,"transactionType":2,"amount":"1234","side":2})", "ravu_card_fiat_currency_bill_type_remit", "#ffa216", "-1,234.00", true},
        {R"({"currencyType":2,"transactionType":7,"amount":"","side":0})", "ravu_card_fiat_currency_bill_type_trade", "#ef454a", "-0.00", true},
        {R"({"currencyType":1,"transactionType":0,"amount":"abc","side":1})", "ravu_card_crypto_currency_bill_type_open_card", "#00adcb", "0.00", true},
        {R"({"currencyType":1,"transactionType":1,"amount":5,"side":1})", "ravu_card_crypto_currency_bill_type_deposit", "#00adcb", "5.00", true},
    };
    for (const Case& c : cases) {
        const auto r = ravuCardFundRecord::fromJson(obj(c.json));
        EXPECT_EQ(r.displayBillType(), lt(c.tag)) << c.json;
        EXPECT_EQ(r.displayTypeColor().name(), c.colour) << c.json;
        EXPECT_EQ(r.signedAmount(), c.amount) << c.json;
        EXPECT_EQ(r.opensDetail(), c.opens) << c.json;
        // Reading back what was written must give the same JSON, which ties the reader and the
        // writer to the same keys even after loose input such as "abc" has been normalised.
        EXPECT_EQ(ravuCardFundRecord::fromJson(r.toJson()).toJson(), r.toJson());
    }
    // A transfer takes its text from the remark, split at the dash: FUTURES_U on the left is the
    // source and VISA on the right the target. It has no detail page to open.
    const auto transfer = ravuCardFundRecord::fromJson(obj(R"({"currencyType":1,"transactionType":4,"remark":"FUTURES_U-VISA"})"));
    EXPECT_EQ(transfer.displayBillType(), lt("asset_future_account") + " > Card " + lt("account"));
    EXPECT_EQ(transfer.displayTypeColor().name(), "#ffa216");
    EXPECT_FALSE(transfer.opensDetail());
    const auto noDash = ravuCardFundRecord::fromJson(obj(R"({"currencyType":1,"transactionType":4,"remark":"INVEST"})"));
    EXPECT_EQ(noDash.transferFromType, fund_records::BizType::ai);
    EXPECT_EQ(noDash.transferToType, fund_records::BizType::spot) << "no target account reads as spot";

    const auto trade = ravuCardFundRecord::fromJson(obj(R"({"id":"9","currencyType":2,"transactionType":7})"));
    // The currency type comes from the argument plus one and not from the record: this record
    // holds 2, yet argument 0 gives 1. The id, sent as the text "9", is passed on as a number.
    EXPECT_EQ(trade.detailArguments(1), (QVariantMap{{"transactionType", 7}, {"id", 9}, {"currencyType", 2}}));
    EXPECT_EQ(trade.detailArguments(0).value("currencyType"), 1);
    // An unreadable time falls back to 0 and does not reject the record.
    EXPECT_EQ(ravuCardFundRecord::fromJson(obj(R"({"createdTime":"x"})")).createdTime, 0);
}

TEST(RavuCardFundRecords, QueriesFollowTheFilter)
{
    const DateRange range{100, 200};
    // A filter that is not set leaves its key out of the query altogether; no empty value is sent
    // for the kind or the card type.
    const QVariantMap all = ravu_card_records::fiatFundQuery({std::nullopt, std::nullopt, range}, 1, 20);
    EXPECT_EQ(all, (QVariantMap{{"currencyTypeEnum", "FIAT_CURRENCY"}, {"startTime", 100}, {"endTime", 200}, {"pageNum", 1},
                                {"pageSize", 20}}));
    const QVariantMap chosen = ravu_card_records::fiatFundQuery(
        {ravuCardFiatCurrencyBillType::remit, RavuCardVisaCardType::virtual_, range}, 3, 20);
    EXPECT_EQ(chosen.value("transactionTypeEnum"), "REMITTANCE");
    EXPECT_EQ(chosen.value("cardTypeEnums"), "VISA_K");
    EXPECT_EQ(chosen.value("pageNum"), 3);
    // The card type travels as a code of its own: VISA_K stands for the virtual card and VISA_H
    // for the physical one.
    EXPECT_EQ(ravu_card_records::fiatFundQuery({std::nullopt, RavuCardVisaCardType::physical, range}, 1, 20).value("cardTypeEnums"),
              "VISA_H");
    // The crypto filter has no card type to set, so its query must not carry that key, while the
    // currency type is fixed by the function called.
    const QVariantMap crypto = ravu_card_records::cryptoFundQuery({ravuCardCryptoCurrencyBillType::openCard, range}, 1, 20);
    EXPECT_EQ(crypto.value("currencyTypeEnum"), "CRYPTO_CURRENCY");
    EXPECT_EQ(crypto.value("transactionTypeEnum"), "CARD_ISSUE");
    EXPECT_FALSE(crypto.contains("cardTypeEnums"));

    // Here zero means "not chosen": id 0 and the bounds 0 and -5 are dropped, which leaves just
    // the paging keys. The next call shows the same keys present once the values are positive.
    EXPECT_EQ(ravu_card_transactions::recordsQuery(0, {0, -5}, 1, 20), (QVariantMap{{"pageNum", 1}, {"pageSize", 20}}));
    EXPECT_EQ(ravu_card_transactions::recordsQuery(7, range, 2, 20),
              (QVariantMap{{"pageNum", 2}, {"pageSize", 20}, {"startTime", 100}, {"endTime", 200}, {"id", 7}}));
    // The overview query treats zeros differently from the records query: it drops id 0 but still
    // sends both times as 0.
    EXPECT_EQ(ravu_card_transactions::overviewQuery(RavuCardVisaCardType::physical, 0, {0, 0}),
              (QVariantMap{{"cardTypeEnums", "VISA_H"}, {"startTime", 0}, {"endTime", 0}}));
    EXPECT_EQ(ravu_card_transactions::overviewQuery(RavuCardVisaCardType::virtual_, 3, range).value("id"), 3);
}

TEST(RavuCardFundRecords, PagesEndWhenNothingMoreIsExpected)
{
    struct Case { const char* json; int index; int count; int total; int items; };
    // The page count is the total divided by the page size, rounded up: 45 by 20 gives 3, and 20
    // by 20 gives 1. A page size of 0 gives 0 pages and no division by zero. Numbers sent as text
    // are read, and items that are not an array count as an empty list.
    const Case cases[] = {
        {R"({"page":1,"pageSize":20,"total":45,"items":[{}]})", 1, 3, 45, 1},
        {R"({"page":2,"pageSize":0,"total":45})", 2, 0, 45, 0},
        {R"({"page":"1","pageSize":"20","total":"20","items":{}})", 1, 1, 20, 0},
        {R"({})", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const auto fund = ravuCardFundRecordLists::fromJson(obj(c.json)).toPagingData();
        const auto card = ravuCardTransactionRecordPaging::fromJson(obj(c.json)).toPagingData();
        // Both paging types are brought to the same tuple, so one table of cases holds the fund
        // flows and the card transactions to the same rules.
        for (const auto& [index, count, total, items] :
             {std::tuple(fund.pageIndex, fund.pageCount, fund.totalCount, fund.data->size()),
              std::tuple(card.pageIndex, card.pageCount, card.totalCount, card.data->size())}) {
            EXPECT_EQ(index, c.index) << c.json;
            EXPECT_EQ(count, c.count) << c.json;
            EXPECT_EQ(total, c.total) << c.json;
            EXPECT_EQ(items, c.items) << c.json;
        }
    }
}

TEST(RavuCardTransactionRecords, AmountTextsCardChoiceAndDayChips)
{
    struct Case { int kind; double amount; int side; const char* text; };
    // Kind 3 keeps at least one decimal, so 100 reads 100.0, whereas kind 2 shows 20 bare. At most
    // two decimals are shown, and 0.001 rounds up to 0.01. Side 2 puts the minus before the
    // currency; side 0 has no sign here, unlike in the fund records.
    const Case cases[] = {
        {1, 1234.567, 1, "HKD 1,234.57"}, {3, 12.5, 2, "-HKD 12.5"}, {3, 100, 1, "HKD 100.0"},
        {2, 20, 2, "-HKD 20"}, {7, 0.1, 0, "HKD 0.1"}, {0, 0.001, 2, "-HKD 0.01"},
    };
    for (const Case& c : cases) {
        ravuCardTransactionRecord r;
        r.transactionType = c.kind;
        r.amount = c.amount;
        r.side = c.side;
        r.currency = "HKD";
        EXPECT_EQ(r.displayAmount(), c.text) << c.kind << " " << c.amount;
    }
    // The overview's figures may be numbers or text, and a negative one takes its minus before the
    // currency, not next to the digits.
    const CardOverview o = CardOverview::fromJson(obj(R"({"income":1234.567,"expenditure":"0","balance":-20,"currency":"HKD"})"));
    EXPECT_EQ(o.incomeDisplay(), "HKD 1,234.57");
    EXPECT_EQ(o.expenditureDisplay(), "HKD 0");
    EXPECT_EQ(o.balanceDisplay(), "-HKD 20");
    // With no currency the separating space stays, so the text of an empty overview is a space and
    // a zero.
    EXPECT_EQ(CardOverview::fromJson({}).balanceDisplay(), " 0");

    const auto card = [](int type, int status, const char* number) {
        return RavuCardCardItem::fromJson(QJsonObject{{"cardType", type}, {"cardStatus", status}, {"cardNumber", number}});
    };
    // A card of type 1 wins even when it comes last, here at index 2. Without one the first card
    // is taken, and an empty list gives -1, which callers must not use as an index.
    EXPECT_EQ(ravu_card_transactions::preferredCardIndex({card(2, 5, "A"), card(2, 5, "B"), card(1, 5, "C")}), 2);
    EXPECT_EQ(ravu_card_transactions::preferredCardIndex({card(2, 5, "A"), card(2, 5, "B")}), 0);
    EXPECT_EQ(ravu_card_transactions::preferredCardIndex({}), -1);
    // Of the statuses 2, 5 and 6, one alone counts as issued, so a single card is left.
    EXPECT_EQ(ravu_card_transactions::issuedCards({card(1, 2, "1"), card(2, 5, "2"), card(2, 6, "3")}).size(), 1);
    // Thirty days back from 31 March is 1 March. Both ends are shown, so the chip spans 31
    // calendar dates.
    EXPECT_EQ(ravu_card_transactions::dateChipText(lastThirtyDays(QDateTime(QDate(2024, 3, 31), QTime(10, 0)))),
              "2024/03/01 - 2024/03/31");

    // The records run from newest to oldest, and the chip goes on the first record of each day.
    // The two of 5 March share one chip, and 23:59 on 4 March starts the next. The null pointer
    // says that no page came before.
    QList<ravuCardTransactionRecord> page(3);
    page[0].time = local(2024, 3, 5, 18);
    page[1].time = local(2024, 3, 5, 9);
    page[2].time = local(2024, 3, 4, 23, 59);
    ravu_card_transactions::markDayChips(page, nullptr);
    EXPECT_EQ(page[0].dayChip, "03/05");
    EXPECT_EQ(page[1].dayChip, "");
    EXPECT_EQ(page[2].dayChip, "03/04");
    QList<ravuCardTransactionRecord> next(2);
    next[0].time = local(2024, 3, 4, 1);
    next[1].time = local(2024, 3, 3, 1);
    // Passing the last record of the earlier page lets the marking compare across the page border.
    // Without it 4 March would get a second chip in the middle of the list.
    ravu_card_transactions::markDayChips(next, &page.last());
    EXPECT_EQ(next[0].dayChip, "") << "the day goes on from the page before";
    EXPECT_EQ(next[1].dayChip, "03/03");

    ravuCardTransactionRecord transfer;
    // Type 4 is a transfer here too, and it opens no detail page, just as in the fund records.
    transfer.transactionType = 4;
    EXPECT_FALSE(transfer.opensDetail());
    transfer.transactionType = 7;
    EXPECT_EQ(transfer.toVariant().value("kind"), lt("ravu_card_fiat_currency_bill_type_trade"));
    // The arguments name where the detail page was opened from, so that it can tell transactions
    // from fund flows.
    EXPECT_EQ(transfer.detailArguments().value("from"), "transaction");
    EXPECT_EQ(ravuCardTransactionRecord::fromJson(transfer.toJson()).toJson(), transfer.toJson());
}

TEST(RavuCardTransactionRecords, ReadEveryFigureLooselyWithZeroAndEmptyForTheRest)
{
    struct Case
    {
        const char* json;
        qint64 id, side;
        double amount, expenditure;
        QString cardNumber;
    };
    // The second row sends each figure in the wrong type: "12" is read as 12, 2.9 is cut to 2,
    // true counts as 1, and the number 4111 becomes text. Null, unreadable and absent values all
    // end as zero or an empty string.
    const Case cases[] = {
        {R"({"id":12,"side":2,"amount":1.5,"expenditure":0.25,"cardNumber":"4111"})", 12, 2, 1.5, 0.25, "4111"},
        {R"({"id":"12","side":2.9,"amount":"1.5","expenditure":true,"cardNumber":4111})", 12, 2, 1.5, 1, "4111"},
        {R"({"id":null,"side":"x","amount":null,"expenditure":"x","cardNumber":null})", 0, 0, 0, 0, ""},
        {R"({})", 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        const ravuCardTransactionRecord r = ravuCardTransactionRecord::fromJson(obj(c.json));
        // Tying the fields compares all five at once, so both lists must name them in the same
        // order.
        EXPECT_EQ(std::tie(r.id, r.side, r.amount, r.expenditure, r.cardNumber),
                  std::tie(c.id, c.side, c.amount, c.expenditure, c.cardNumber))
            << c.json;
        // All ten keys are written whatever came in, even for an empty object.
        EXPECT_EQ(r.toJson().size(), 10) << c.json;
    }
}

// The records write their keys in their own order, whatever Qt's sorted objects would do.
TEST(RavuCardFundRecords, RecordsWriteTheirKeysInTheirOrder)
{
    const auto keys = [](const OrderedJson& o) {
        QStringList out;
        for (const auto& [k, v] : o.items())
            out.append(QString::fromStdString(k));
        return out;
    };
    // Default-built records are enough, because these writers put out their keys even when the
    // fields hold nothing. A key that is added, dropped or moved in a writer has to be changed in
    // its list too.
    const std::pair<OrderedJson, QStringList> cases[] = {
        {ravuCardPayee().toOrderedJson(),
         {"id", "idNumber", "idType", "mobile", "bankName", "address", "faceImage", "passImage", "backImage", "firstName", "isDefault",
          "name", "cardNumber", "signatureImage"}},
        {ravuCardFundRecord().toOrderedJson(),
         {"id", "cardType", "transactionCardNumber", "orderNumber", "transactionType", "createdTime", "completionTime",
          "transactionTypeId", "updatedTime", "currencyType", "currency", "amount", "status", "side", "remark"}},
        {ravuCardTransactionRecord().toOrderedJson(),
         {"cardNumber", "id", "cardType", "expenditure", "transactionType", "amount", "currency", "status", "time", "side"}},
        {CardOverview().toOrderedJson(), {"income", "expenditure", "balance", "currency"}},
        {RavuCardAssets().toOrderedJson(), {"totalUsdtAmount", "totalBtcAmount", "assets", "fiatAssets"}},
        {ravuCardFiatAsset().toOrderedJson(), {"currency", "amount"}},
    };
    for (const auto& [written, order] : cases)
        EXPECT_EQ(keys(written), order);
    ravuCardPayee p;
    p.isDefault = true;
    EXPECT_EQ(p.toOrderedJson()["isDefault"], true) << "a JSON boolean";
}

TEST(RavuCardTransactionDetail, StatusReasonsAndNumberStyles)
{
    EXPECT_EQ(transaction_status::fromCode(1), TransactionStatus::inProgress);
    EXPECT_EQ(transaction_status::fromCode(3), TransactionStatus::failed);
    EXPECT_EQ(transaction_status::fromCode(2), TransactionStatus::success);
    // Each known key must survive the trip to the enum and back, so two reasons can't share one
    // value unnoticed.
    for (const char* key : {"ravu_PAYEE_NAME_NOT_MATCH", "ravu_PAYEE_PICTURE_MISSING", "ravu_PAYEE_UNSUPPORTED_CARD",
                            "ravu_PAYEE_WEEKEND_TRANSFER_CLOSED", "ravu_PAYEE_INVALID_PHONE_NUMBER"})
        EXPECT_EQ(qv_remittance_error::key(qv_remittance_error::fromKey(key)), key);
    // The lookup is case-sensitive: the same key with an upper-case prefix is not recognised and
    // falls to the general reason, as an empty key does.
    EXPECT_EQ(qv_remittance_error::fromKey("RAVU_PAYEE_NAME_NOT_MATCH"), QvRemittanceError::qvRemittanceOther);
    EXPECT_EQ(qv_remittance_error::fromKey(""), QvRemittanceError::qvRemittanceOther);

    // This format pads to two decimals but cuts nothing, so 12.345 stays whole, and it puts no
    // separator between thousands.
    EXPECT_EQ(ravu_card_detail::formatDecimal(12), "12.00");
    EXPECT_EQ(ravu_card_detail::formatDecimal(0.5), "0.50");
    EXPECT_EQ(ravu_card_detail::formatDecimal(12.345), "12.345");
    EXPECT_EQ(ravu_card_detail::formatDecimal(1234.5), "1234.50");
    // By contrast, this one groups thousands and keeps exactly the given number of decimals. The
    // last argument chooses between cutting and rounding up: 0.129 gives 0.12 or 0.13, and 100.001
    // rounds up to 100.01.
    EXPECT_EQ(ravu_card_detail::formatD(1234.5, 2, false), "1,234.50");
    EXPECT_EQ(ravu_card_detail::formatD(0.129, 2, false), "0.12");
    EXPECT_EQ(ravu_card_detail::formatD(0.129, 2, true), "0.13");
    EXPECT_EQ(ravu_card_detail::formatD(100.001, 2, true), "100.01");

    // The flags accept a word in any case, a number or a digit as text: "TRUE" and 1 are true, "0"
    // is false. The source is kept as text although it came as a number.
    const auto d = ravuCardTransactionDetail::fromJson(obj(R"({"transactionSource":3,"online":"TRUE","pos":1,"inCountry":"0"})"));
    EXPECT_EQ(d.transactionSource, "3");
    EXPECT_TRUE(d.online);
    EXPECT_TRUE(d.pos);
    EXPECT_FALSE(d.inCountry);
    EXPECT_FALSE(d.toJson().contains("failureReason"));
    QStringList written;
    // The ordered object is kept in a variable because the loop walks it and the flag is read from
    // it again below.
    const OrderedJson ordered = d.toOrderedJson();
    for (const auto& [key, value] : ordered.items())
        written.append(QString::fromStdString(key));
    EXPECT_EQ(written, QStringList({"transactionCardNumber", "cardType", "orderNumber", "orderNo", "transactionType", "createdTime", "completionTime", "sum", "side", "amount", "fromCurrency", "toCurrency", "fee", "rate", "payeeName", "payeeCard", "transactionSource", "platformTransactionType", "platformTransactionStatus", "status", "openCardAmount", "firstRecharge", "remark", "crossBoardType", "localCurrency", "currency", "localCurrencyAmt", "transStatus", "platformRemarks", "online", "pos", "inCountry"}))
        << "every key but the failure reason, in the record's order";
    EXPECT_EQ(ordered["online"], true);
}

TEST(RavuCardTransactionDetail, FundDetailGroupsByCurrencyTypeAndKind)
{
    const auto detail = [](const char* json) { return std::optional(ravuCardTransactionDetail::fromJson(obj(json))); };
    const QString fees = lt("finance_bill_fee");
    // The label lists are shared by several cases; their order is the order of the rows on the
    // page.
    const QStringList deposit{lt("ravu_transaction_recharge_total_cost"), lt("deposit_arrival"), fees, lt("exchange_rate")};
    const QStringList remit{lt("ravu_transaction_total_cost"), lt("ravu_transaction_total_received"), fees, lt("exchange_rate")};
    struct Case { int currencyType; const char* json; QStringList labels; const char* sign; const char* amount; };
    // The currency type and kind pick both the rows and the header figure. A crypto deposit shows
    // the sum, 105, but a fiat deposit shows the amount, 98.765 cut to 98.76. Combinations without
    // a figure leave it blank, while a missing sum in a fiat remittance reads 0.00. Side 1 gives a
    // plus, 2 a minus and no side a single space, even for the unknown currency type 0.
    const Case cases[] = {
        {1, R"({"transactionType":4,"amount":3,"side":1})", {}, "+ ", "3.00"},
        {1, R"({"transactionType":0,"amount":10,"currency":"USDT"})", {fees}, " ", "10.00"},
        {1, R"({"transactionType":1,"sum":105,"amount":100})", deposit, " ", "105.00"},
        {1, R"({"transactionType":2,"sum":5})", {}, " ", ""},
        {2, R"({"transactionType":1,"sum":100,"amount":98.765,"side":1})", deposit, "+ ", "98.76"},
        {2, R"({"transactionType":2,"sum":100.001,"side":2,"status":1})", remit, "- ", "100.00"},
        {2, R"({"transactionType":2,"status":3,"failureReason":"ravu_PAYEE_WEEKEND_TRANSFER_CLOSED"})",
         remit + QStringList{lt("cause_failure")}, " ", "0.00"},
        {2, R"({"transactionType":7,"cardType":1,"sum":1})",
         {lt("ravu_transaction_amount"), lt("ravu_transaction_currency"), lt("ravu_transaction_is_online"), lt("ravu_transaction_is_atm"),
          lt("ravu_transaction_is_pos"), lt("ravu_transaction_is_current_country"), lt("ravu_apply_progress_platform_order_num"),
          lt("ravu_transaction_remark")}, " ", "1.00"},
        {2, R"({"transactionType":3,"cardType":2,"sum":1})",
         {lt("ravu_transaction_amount"), lt("ravu_transaction_currency"), lt("ravu_card_transaction_local_currency_amount"),
          lt("ravu_card_transaction_local_currency"), lt("ravu_transaction_remark")}, " ", "1.00"},
        {2, R"({"transactionType":0})", {}, " ", ""},
        {0, R"({"transactionType":2,"side":2,"currency":"HKD"})", {}, "- ", ""},
    };
    for (const Case& c : cases) {
        const DetailView v = ravu_card_detail::fundDetailView(detail(c.json), c.currencyType);
        EXPECT_EQ(v.groupLabels(), c.labels) << c.currencyType << c.json;
        EXPECT_EQ(v.sign, c.sign) << c.json;
        EXPECT_EQ(v.amount, c.amount) << c.json;
    }
    // An unknown currency type yields no group at all, not even a title, which an empty label list
    // alone could not show.
    EXPECT_EQ(ravu_card_detail::fundDetailView(detail(R"({"transactionType":1})"), 0).groups.size(), 0);
    EXPECT_EQ(ravu_card_detail::fundDetailView(detail(R"({"transactionType":4})"), 1).groups.size(), 1)
        << "a crypto transfer shows its group title alone";

    // The same sum is formatted in two ways: the header cuts 100.001 to 100.00, as in the table
    // above, while the total cost row rounds it up to 100.01. Changing one format must not change
    // the other.
    const DetailView failed = ravu_card_detail::fundDetailView(
        detail(R"({"transactionType":2,"status":3,"sum":100.001,"fromCurrency":"HKD","failureReason":"ravu_PAYEE_WEEKEND_TRANSFER_CLOSED"})"), 2);
    EXPECT_TRUE(failed.statusIcon.endsWith("ic_ravu_transaction_status_faild.svg"));
    EXPECT_EQ(failed.valueOf(lt("cause_failure")), lt("ravu_transaction_failed_reason_payee_weekend_transfer_closed"));
    EXPECT_EQ(failed.valueOf(lt("ravu_transaction_total_cost")), "100.01 HKD");
    EXPECT_EQ(failed.valueOf(lt("ravu_apply_progress_finish_time")), "-");
    EXPECT_EQ(failed.valueOf(lt("ravu_apply_progress_card_num")), "-");

    // Platform type 11 puts the fee text and its hint in the fifth base row. Type 13 has no text
    // there, so the row shows a dash and no hint.
    const DetailView fee = ravu_card_detail::fundDetailView(detail(R"({"transactionType":3,"platformTransactionType":11})"), 2);
    EXPECT_TRUE(fee.base.at(4).feeHint);
    EXPECT_EQ(fee.base.at(4).value, fees);
    const DetailView kinds = ravu_card_detail::fundDetailView(detail(R"({"transactionType":3,"platformTransactionType":13})"), 2);
    EXPECT_EQ(kinds.valueOf(lt("ravu_card_transaction_trade_type")), "-");
    EXPECT_FALSE(kinds.base.at(4).feeHint);

    // Before a detail has arrived the view is marked as not loaded and has no groups, yet it still
    // holds its six base rows, each with a dash.
    const DetailView empty = ravu_card_detail::fundDetailView(std::nullopt, 2);
    EXPECT_FALSE(empty.loaded);
    EXPECT_TRUE(empty.groups.isEmpty());
    EXPECT_EQ(empty.base.size(), 6);
    for (const DetailRow& r : empty.base)
        EXPECT_EQ(r.value, "-") << r.label.toStdString();
}

TEST(RavuCardTransactionDetail, TransactionDetailGroupsByKindAndCard)
{
    const auto view = [](const char* json, const QString& from = {}) {
        return ravu_card_detail::transactionDetailView(ravuCardTransactionDetail::fromJson(obj(json)), from);
    };
    // The header takes the amount and not the sum of 100, cut to 98.76. The rate is cut too, after
    // six decimals, so 7.7812345 ends in 4 and is not rounded up.
    const DetailView deposit = view(R"({"transactionType":1,"sum":100,"amount":98.765,"rate":7.7812345,"fromCurrency":"USDT","toCurrency":"HKD"})");
    EXPECT_EQ(deposit.amount, "98.76");
    EXPECT_EQ(deposit.groups.at(0).title, lt("ravu_apply_progress_transfer_info"));
    EXPECT_EQ(deposit.valueOf(lt("exchange_rate")), "1 USDT \u2248 7.781234 HKD");
    // Coming from the fund list changes the title of the first group.
    EXPECT_EQ(view(R"({"transactionType":1})", "fund").groups.at(0).title, lt("ravu_card_transaction_fund"));

    const QString firstDeposit = lt("ravu_card_transaction_first_recharge");
    // The first-deposit row of an opened card belongs to card type 2; type 1 goes without it.
    EXPECT_TRUE(view(R"({"transactionType":0,"cardType":2})").groupLabels().contains(firstDeposit));
    EXPECT_FALSE(view(R"({"transactionType":0,"cardType":1})").groupLabels().contains(firstDeposit));

    const QString atm = lt("ravu_transaction_is_atm");
    const QString local = lt("ravu_card_transaction_local_currency_amount");
    EXPECT_TRUE(view(R"({"transactionType":3,"cardType":1})").groupLabels().contains(atm));
    // Kind 4 is checked with card type 2 on purpose: for a transfer the kind outweighs the card
    // type.
    EXPECT_TRUE(view(R"({"transactionType":4,"cardType":2})").groupLabels().contains(atm)) << "a transfer shows the physical rows";
    // A status and a cross-border type that have no text of their own leave their rows empty, not
    // dashed. The local amount is parsed from text, grouped and cut to 1,234.56.
    const DetailView virtualTrade =
        view(R"({"transactionType":3,"cardType":2,"localCurrencyAmt":"1234.567","localCurrency":"EUR","platformTransactionStatus":"approved","crossBoardType":2})");
    EXPECT_FALSE(virtualTrade.groupLabels().contains(atm));
    EXPECT_EQ(virtualTrade.valueOf(local), "1,234.56 EUR");
    EXPECT_EQ(virtualTrade.valueOf(lt("ravu_card_transaction_trade_status")), "");
    EXPECT_EQ(virtualTrade.valueOf(lt("ravu_card_transaction_trade_cross_board_type")), "");
    EXPECT_EQ(view(R"({"transactionType":3,"localCurrencyAmt":"n/a","localCurrency":"EUR"})").valueOf(local), "-")
        << "an unreadable local amount shows a dash";
    EXPECT_EQ(view(R"({"transactionType":3,"localCurrencyAmt":""})").valueOf(local), "-");
    // The cash-machine row is derived from the transaction source: "4" reads as yes and an empty
    // source as no.
    EXPECT_EQ(view(R"({"transactionType":3,"cardType":1,"transactionSource":"4"})").valueOf(atm), lt("yes"));
    EXPECT_EQ(view(R"({"transactionType":3,"cardType":1,"transactionSource":""})").valueOf(atm), lt("no"));

    // An unknown failure reason is shown with the general payee text, in the last row of the
    // second group. The missing payee account reads "0", whereas other missing values show a dash.
    const DetailView remit = view(R"({"transactionType":2,"status":3,"failureReason":"x","sum":20,"side":2,"transactionCardNumber":"4111****1111"})");
    EXPECT_EQ(remit.sign, "- ");
    EXPECT_EQ(remit.amount, "20.00");
    EXPECT_EQ(remit.groups.size(), 2);
    EXPECT_EQ(remit.groups.at(1).rows.last().value, lt("ravu_transaction_failed_reason_payee_other"));
    EXPECT_EQ(remit.valueOf(lt("ravu_transaction_received_account_number")), "0");
    EXPECT_EQ(remit.valueOf(lt("ravu_apply_progress_card_num")), "4111****1111");
    // The cause row depends on the failed status, so a remittance with status 2 has none.
    EXPECT_FALSE(view(R"({"transactionType":2,"status":2})").groupLabels().contains(lt("cause_failure")));

    // Without a detail this view puts a dash in the header amount and leaves the sign empty, not
    // the single space used for a loaded record without a side.
    const DetailView none = ravu_card_detail::transactionDetailView(std::nullopt, {});
    EXPECT_EQ(none.amount, "-");
    EXPECT_EQ(none.sign, "");
    EXPECT_TRUE(none.groups.isEmpty());
}

} // namespace
