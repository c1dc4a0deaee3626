// The card's records: lenient readers, status and type codes, the card-number masks, the three
// number styles of the products and the opening requests' keys.
#include "features/ravu_card/models/card_center_item.h"
#include "features/ravu_card/models/create_order_req.h"
#include "features/ravu_card/models/create_order_resp.h"
#include "features/ravu_card/models/open_card_req.h"
#include "features/ravu_card/models/open_vcard_req.h"
#include "features/ravu_card/models/ravu_card_models.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


// Joins the keys in the order the object holds them, so a single comparison covers their names,
// their number and their order.
QString orderedKeys(const OrderedJson& o)
{
    QStringList keys;
    for (auto it = o.begin(); it != o.end(); ++it)
        keys << QString::fromStdString(it.key());
    return keys.join(',');
}

// Every field in the input has a type other than the plain one or is null, and reading must still
// give a usable card.
TEST(RavuCardRecords, CardItemReadsLenientlyAndWritesItsThirteenKeys)
{
    const auto c = RavuCardCardItem::fromJson(
        obj(R"({"id":"12","userId":7.9,"cardNumber":4111111111111111,"amount":12.5,"cardStatus":true,"cvv":null})"));
    EXPECT_EQ(c.id, 12);
    // The fraction is cut off, not rounded: 7.9 becomes 7 and not 8.
    EXPECT_EQ(c.userId, 7);
    // A number given in place of text keeps all sixteen digits, with no exponent and no rounding.
    EXPECT_EQ(c.cardNumber, "4111111111111111");
    EXPECT_EQ(c.amount, "12.5");
    EXPECT_EQ(c.cvv, "");
    EXPECT_EQ(c.cardType(), RavuCardVisaCardType::virtual_) << "a missing type is virtual";
    EXPECT_EQ(c.cardStatus(), ravuCardStatus::unverified) << "code 1 (true) is unverified";
    EXPECT_EQ(c.cardBalance(), Decimal::fromString("12.5"));
    // A card without an amount counts as zero, so the balance can be used without asking first
    // whether it was set.
    EXPECT_TRUE(RavuCardCardItem().cardBalance().isZero());
    const OrderedJson written = c.toJson();
    EXPECT_EQ(orderedKeys(written), "id,userId,cardNumber,amount,coin,createTime,updateTime,expireTime,cardType,"
                                    "cardStatus,merOrderNo,cvv,cardExpiryDate");
    // The status was read from true but is written as a number: what goes out is the code, not the
    // form it came in.
    EXPECT_TRUE(written["cardStatus"].is_number_integer());
    // Writing, reading and writing again must give the same object, so a stored card does not
    // change from one save to the next.
    EXPECT_EQ(RavuCardCardItem::fromJson(toQJsonValue(written).toObject()).toJson(), written);
}

// Code 5 is the issued state. A frozen card, code 6, is refused just like those still being
// applied for.
TEST(RavuCardRecords, OnlyAnIssuedCardTakesTopUpsAndRemittances)
{
    for (qint64 code : {0, 1, 2, 3, 4, 5, 6, 7}) {
        RavuCardCardItem c;
        c.cardStatusCode = code;
        EXPECT_EQ(c.depositRemitEnabled(), code == 5) << code;
    }
}

TEST(RavuCardRecords, StatusCodesTextsAndColours)
{
    // One row per code: the status it reads as, the key of its text and its colour. An empty
    // colour means that the status has none.
    struct Case { qint64 code; ravuCardStatus status; const char* key; const char* colour; };
    const Case cases[] = {
        {0, ravuCardStatus::unverified, "ravu_card_status_0", ""},
        {1, ravuCardStatus::unverified, "ravu_card_status_0", ""},
        {2, ravuCardStatus::kycVerifying, "ravu_card_kyc_status_2", "#407ff9"},
        {3, ravuCardStatus::kycRejected, "ravu_card_kyc_status_1", "#ef454a"},
        {4, ravuCardStatus::kycApproved, "ravu_card_kyc_status_3", "#00adcb"},
        {5, ravuCardStatus::issued, "ravu_card_kyc_status_4", "#ffa216"},
        {6, ravuCardStatus::frozen, "ravu_card_kyc_status_5", "#ef454a"},
        {7, ravuCardStatus::unverified, "ravu_card_status_0", ""},
    };
    // The numbers in the text keys do not follow the codes: code 3 uses "ravu_card_kyc_status_1"
    // and code 4 uses "ravu_card_kyc_status_3". Codes 0, 1 and 7 share one status.
    for (const Case& c : cases) {
        const ravuCardStatus s = ravu_card_status::fromCode(c.code);
        EXPECT_EQ(s, c.status) << c.code;
        EXPECT_EQ(ravu_card_status::displayNameKey(s), c.key) << c.code;
        const auto colour = ravu_card_status::color(s);
        // The colour is optional, so it is read only when there is one. QColor gives its name in
        // lower case with a leading #, which is the form used in the table.
        EXPECT_EQ(colour ? colour->name() : QString(), c.colour) << c.code;
    }
    EXPECT_TRUE(ravu_card_status::icon(ravuCardStatus::frozen).endsWith("ic_ravu_apply_failure.svg"));
    EXPECT_TRUE(ravu_card_status::icon(ravuCardStatus::kycApproved).endsWith("ic_ravu_apply_progress.svg"));

    // Code 1 is the one read as the physical card, VISA_H; the other codes tried here fall back to
    // virtual.
    for (qint64 code : {0, 2, 3, 7})
        EXPECT_EQ(ravu_card_type::fromCode(code), RavuCardVisaCardType::virtual_) << code;
    EXPECT_EQ(ravu_card_type::serverKey(ravu_card_type::fromCode(1)), "VISA_H");
    EXPECT_EQ(ravu_card_type::unit(RavuCardVisaCardType::virtual_), "USD");
}

TEST(RavuCardRecords, CardNumberMasks)
{
    // For each number: the masked form, the spaced form and the last four digits.
    struct Case { const char* number; const char* hidden; const char* grouped; const char* lastFour; };
    const Case cases[] = {
        {"4111222233334444", "4111 **** **** 4444", "4111 22223333 4444", "4444"},
        {"41112222333344445", "4111 **** **** * 4445", "4111 222233334 4445", "4445"},
        {"12345678", "12345678", "12345678", "5678"},
        {"4111-2222-3333-4444", "4111-2222-3333-4444", "4111-2222-3333-4444", "4444"},
        {"123", "123", "123", "123"},
        {"", "", "", ""},
    };
    // With 17 digits, nine lie between the first and last four, so the mask shows "**** **** *",
    // while the spaced form keeps those nine together. Eight digits have nothing in between and
    // stay as they are, and so does a number with dashes. A text shorter than four comes back
    // whole as its own ending.
    for (const Case& c : cases) {
        RavuCardCardItem item;
        item.cardNumber = c.number;
        EXPECT_EQ(item.hideCardNumber(), c.hidden) << c.number;
        EXPECT_EQ(item.cardNumberFormat(), c.grouped) << c.number;
        EXPECT_EQ(item.lastFourDigitsOfCard(), c.lastFour) << c.number;
    }
    // The record with the security code groups its number in the same way as the card item.
    EXPECT_EQ(ravuCardCVV::fromJson(obj(R"({"cardNo":"4111222233334444","cvv":"123","expiry":"12/29"})")).cardNoFormat(),
              "4111 22223333 4444");
}

TEST(RavuCardRecords, ApplicationReadsItsCodesAndDefaults)
{
    // The card type 7 has no kind of its own and the amount is empty, so this input tests the
    // fallbacks together with the plain codes.
    const auto a = ravuCardApply::fromJson(obj(R"({"status":2,"cardType":7,"cardStatus":3,"settleAmount":""})"));
    EXPECT_EQ(a.status, ravuCardApplyStatus::success);
    EXPECT_EQ(a.cardType, RavuCardVisaCardType::virtual_);
    EXPECT_EQ(a.cardStatus, ravuCardStatus::kycRejected);
    EXPECT_EQ(a.settleAmount, "0.00");
    // An application without a status counts as still processing, not as failed or done.
    EXPECT_EQ(ravuCardApply::fromJson({}).status, ravuCardApplyStatus::processing);
    const OrderedJson written = a.toJson();
    EXPECT_EQ(orderedKeys(written), "merOrderNo,cardNumber,orderNo,appliedCardNumber,settleAmount,currency,status,"
                                    "createTime,completeTime,failReason,ext,cardType,cardStatus,firstName,lastName,"
                                    "countryCode,phone,fullAddress");
    // The code written comes from the kind that was read, so the 7 in the input is not kept.
    EXPECT_EQ(written["cardType"], 2) << "a virtual card is written as 2";
    EXPECT_EQ(written["cardStatus"], 3);
    EXPECT_EQ(written["status"], 2);
    EXPECT_EQ(written["settleAmount"], "0.00");
}

TEST(RavuCardRecords, TransactionKinds)
{
    // Every one of these numbers, even -1, ends as TRADE, so reading an odd number still gives a
    // kind that can be shown.
    for (qint64 n : {3, 7, 9, -1})
        EXPECT_EQ(transaction_type::serverKey(transaction_type::fromNumber(n)), "TRADE") << n;
    EXPECT_EQ(transaction_type::serverKey(transaction_type::fromNumber(4)), "TRANSFER");
    EXPECT_EQ(transaction_type::serverKey(transaction_type::fromNumber(0)), "CARD_ISSUE");
    // Trade codes 0 and 13 both show a dash, while code 9 has a text key.
    EXPECT_EQ(transaction_trade::display(transaction_trade::fromCode(0)), "-");
    EXPECT_EQ(transaction_trade::display(transaction_trade::fromCode(13)), "-");
    EXPECT_EQ(transaction_trade::displayKey(transaction_trade::fromCode(9)), "ravu_card_consumption");
    // These are the names the fund-flow query sends as transactionTypeEnum, so changing one
    // changes which records a filter finds.
    EXPECT_EQ(billTypeKey(ravuCardFiatCurrencyBillType::remit), "REMITTANCE");
    EXPECT_EQ(billTypeKey(ravuCardCryptoCurrencyBillType::openCard), "CARD_ISSUE");
}

TEST(RavuCardRecords, NumberStyles)
{
    // One value in three styles: natural keeps its decimals, up2 fixes two, and percent multiplies
    // by 100.
    struct Case { double value; const char* natural; const char* up2; const char* percent; };
    const Case cases[] = {
        {12345.6, "12,345.6", "12,345.60", "1234560%"},
        {1000, "1,000", "1,000.00", "100000%"},
        {10.001, "10.001", "10.01", "1000.1%"},
        {0.015, "0.015", "0.02", "1.5%"},
        {0.01234, "0.01234", "0.02", "1.24%"},
        {0.02, "0.02", "0.02", "2%"},
        {0, "0", "0.00", "0%"},
    };
    // up2 rounds upwards: 10.001 gives 10.01 and 0.01234 gives 0.02, while an exact 0.02 stays.
    // percent also rounds up to two decimals, so 0.01234 is 1.234 and shows 1.24%, but it drops
    // trailing zeros and has no thousands commas.
    for (const Case& c : cases) {
        EXPECT_EQ(card_number_style::natural(c.value), c.natural) << c.value;
        EXPECT_EQ(card_number_style::up2(c.value), c.up2) << c.value;
        EXPECT_EQ(card_number_style::percent(c.value), c.percent) << c.value;
    }
}

// Two products carry the cases: a virtual card with most figures set, and a physical one with gaps
// and an exchange rate that is not a number.
TEST(RavuCardRecords, ProductTextsAndTotalFee)
{
    const auto virtualCard = CardCenterItem::fromJson(obj(
        R"({"id":2,"cardType":3,"transactionFee":0.015,"atmWithdrawalFeeRate":1.50,"spendingLimit":0,
            "collateralValue":10,"firstAmountByUsdt":20.004,"currency":"","rechargeFeeRate":0.01,
            "rechargeFeeRatePlatform":0.005,"exchangeRate":"7.8","tag":"TOP_PICK"})"));
    EXPECT_EQ(virtualCard.cardType(), RavuCardVisaCardType::virtual_) << "type 3 is a virtual card";
    EXPECT_EQ(virtualCard.unit(), "USD");
    EXPECT_TRUE(virtualCard.isRecommended());
    EXPECT_EQ(virtualCard.displayTransactionFee(), "1.5%");
    // The sum of two rates: 0.01 + 0.005 = 0.015, shown as 1.5%.
    EXPECT_EQ(virtualCard.displayRechargeFeeRate(), "1.5%");
    // This rate is already a percentage: 1.50 shows as 1.5%, whereas the transaction fee of 0.015
    // has to be multiplied by 100 to show the same text.
    EXPECT_EQ(virtualCard.displayAtmWithdrawalFeeRate(), "1.5%");
    // A limit of zero is a real figure and shows as "0"; the withdrawal limit, which is not in the
    // input, shows as a dash.
    EXPECT_EQ(virtualCard.displaySpendingLimit(), "0");
    EXPECT_EQ(virtualCard.displayWithdrawalLimit(), "-");
    EXPECT_EQ(virtualCard.displayFirstAmountUSDT(), "20.01");
    EXPECT_EQ(virtualCard.displayExchangeRate(), "1 USDT ≈7.800000USD");
    // The collateral and the first amount together: 10 + 20.004 = 30.004, rounded up to 30.01. The
    // argument makes no difference for the virtual card.
    EXPECT_EQ(virtualCard.totalFee(false), "30.01");
    EXPECT_EQ(virtualCard.totalFee(true), "30.01");

    const auto physical = CardCenterItem::fromJson(obj(R"({"cardType":1,"collateralValue":100,"currency":"HKD",
        "digitCurrency":"USDC","exchangeRate":"abc","rechargeFeeRatePlatform":0.3})"));
    // For the physical card the argument decides whether the collateral of 100 counts. With true
    // it is left out, and as there is no first amount either, nothing remains.
    EXPECT_EQ(physical.totalFee(true), "0");
    EXPECT_EQ(physical.totalFee(false), "100");
    // A rate that cannot be read as a number shows as 0.00 instead of failing, while a readable
    // one gets six decimals, as in 7.800000 above.
    EXPECT_EQ(physical.displayExchangeRate(), "1 USDC ≈0.00HKD");
    EXPECT_EQ(CardCenterItem().displayRechargeFeeRate(), "0%");
    EXPECT_EQ(CardCenterItem::fromJson(obj(R"({"cardType":1})")).totalFee(false), "0");
    EXPECT_EQ(CardCenterItem().displayTransactionFee(), "-");

    // The platform's part of the recharge fee is read from the input but is not among the keys
    // written, so it does not survive a save.
    const OrderedJson written = physical.toJson();
    EXPECT_EQ(orderedKeys(written),
              "id,cardType,transactionFee,atmWithdrawalFeeRate,spendingLimit,withdrawalLimit,collateralValue,"
              "updatedTime,createdTime,firstAmount,firstAmountByUsdt,atmWithdrawalFeeVal,currency,image,tag,"
              "rechargeFeeRate,rechargeAmount,pledgeValue,payeeFeeRate,payeeThirdFeeRate,exchangeRate,digitCurrency");
    // A product read without an id is written with null, which keeps it apart from a real id of 0.
    EXPECT_TRUE(written["id"].is_null());
}

TEST(RavuCardRecords, OpenCardRequestKeysOrderAndEmptyTexts)
{
    // The thirteen form texts go out as "" when unset; everything else as null.
    const QStringList emptyWhenUnset = {"firstName", "lastName", "line1", "line2", "line3", "postalCode", "city",
                                        "deliveryLine1", "deliveryLine2", "deliveryLine3", "deliveryPostalCode",
                                        "deliveryCity", "idNumber"};
    const OrderedJson unset = OpenCardReq().toJson();
    // An ASSERT, because the loop below looks every key up in this object and relies on them all
    // being there.
    ASSERT_EQ(unset.size(), 39u);
    EXPECT_EQ(orderedKeys(unset), OpenCardReq::keys().join(','));
    EXPECT_EQ(OpenCardReq::keys().first(), "cardArea");
    EXPECT_EQ(OpenCardReq::keys().last(), "passImageUrl");
    for (const QString& key : OpenCardReq::keys()) {
        // Each key is checked for its unset form, so a field added to the request has to be put in
        // one group or the other.
        const OrderedJson& v = unset[key.toStdString()];
        if (emptyWhenUnset.contains(key))
            EXPECT_EQ(v, "") << key.toStdString();
        else
            EXPECT_TRUE(v.is_null()) << key.toStdString();
    }

    // The stored record comes back as it was: texts untrimmed, the envelope unchanged.
    const auto read = OpenCardReq::fromJson(obj(R"({"userId":"42","timestamp":1700000000000,"sign":"s1",
        "firstName":" Ann ","phone":13800,"line1":null,"unknown":1})"));
    // Numbers given as text and text given as a number both land in the field's own type: "42"
    // becomes 42, and 13800 becomes "13800".
    EXPECT_EQ(read.userId, 42);
    EXPECT_EQ(read.timestamp, 1700000000000);
    EXPECT_EQ(read.firstName, " Ann ");
    EXPECT_EQ(read.phone, "13800");
    // In memory a null line stays unset. It turns into an empty text only when written, as the
    // check on the written object shows.
    EXPECT_FALSE(read.line1.has_value());
    const OrderedJson back = read.toJson();
    EXPECT_EQ(back["sign"], "s1");
    EXPECT_EQ(back["line1"], "");
    EXPECT_EQ(back["userId"], 42);
    EXPECT_TRUE(back["appKey"].is_null());
}

TEST(RavuCardRecords, OrderRequestAndAnswer)
{
    // The compact dump compares the whole text, so the order of the keys is fixed along with their
    // values.
    EXPECT_EQ(dumpCompact(CreateOrderReq{42, 2}.toJson()), R"({"userId":42,"cardType":2})");
    const auto resp = CreateOrderResp::fromJson(obj(R"({"merOrderNo":"QV1","code":0,"msg":{"a":1}})"));
    EXPECT_EQ(resp.merOrderNo, "QV1");
    EXPECT_EQ(resp.code, 0);
    EXPECT_FALSE(resp.h5url.has_value());
    // The msg object passes through unchanged, the missing h5url goes out as null, and the keys
    // follow the record's own order, not that of the input.
    EXPECT_EQ(dumpCompact(resp.toJson()), R"({"merOrderNo":"QV1","h5url":null,"msg":{"a":1},"code":0})");
    // A missing order number stays unset, so a caller can tell it from an empty one.
    EXPECT_FALSE(CreateOrderResp::fromJson({}).merOrderNo.has_value());

    // Only the first name is set, so the texts compared below show how unset fields go out.
    OpenVcardReq v;
    v.firstName = "Ann";
    EXPECT_TRUE(v.toOrderedJson().startsWith(R"({"appKey":null,"nonce":null,"sign":null,"timestamp":null,"merOrderNo":null,)"))
        << "no order number goes out as null";
    v.merOrderNo = "QV1";
    // Setting the order number replaces the null in its place and moves nothing. Of the two unset
    // fields after it, one goes out as null and the other as an empty text.
    EXPECT_TRUE(v.toOrderedJson().contains(R"("merOrderNo":"QV1","notifyUrl":null,"businessScene":"")"));
}

} // namespace
