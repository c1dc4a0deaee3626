// The top-up and remittance figures, the request bodies and the payee and limit readers.
#include "features/ravu_card/controller/ravu_card_funds_logic.h"
#include "features/ravu_card/controller/ravu_card_payee_form_logic.h"
#include "common/widgets/signature_control.h"
#include "l10n/lt_runtime.h"
#include "features/ravu_card/models/ravu_card_fund_models.h"

#include <QImage>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include "tests/support/test_text.h"

namespace {
using test_text::obj;

// Decimals are made from text so that 0.01 or 7.8 is exact; going through a double could shift a
// sum that sits right on a cent.
Decimal d(const char* t)
{
    return Decimal::fromString(t);
}


// The fee is rounded up to a cent, added to the amount, and the sum divided by the rate is rounded
// up to a cent of USDT. The maximum is the largest amount in whole cents whose total still fits
// the balance.
TEST(RavuCardDepositFigures, FeeTotalAndMaximum)
{
    using namespace ravu_card_deposit;
    struct Case { const char* available; const char* rate; const char* feeRate; const char* fiat; const char* max; };
    // First row: 772.27 has a fee of 7.7227, up to 7.73, and 780.00 / 7.8 is exactly 100.00. Last
    // row: the total moves in whole cents, so the 1234.5678 available lets at most 1234.56 be
    // spent, and 1216315.27 plus 18244.73 at 1000 is just that.
    const Case cases[] = {
        {"100", "7.8", "0.01", "780.00", "772.27"},
        {"10.005", "7.8", "0", "78.03", "78"},      // 78.03 costs 10.01: three steps down
        {"100", "0", "0.01", "0.00", "0"},          // no rate yet
        {"0", "7.8", "0.01", "0.00", "0"},
        {"1234.5678", "1000", "0.015", "1,234,567.80", "1216315.27"},
    };
    for (const Case& c : cases) {
        // The fiat text is cut and not rounded: 10.005 at 7.8 is 78.039 and shows 78.03. It
        // carries thousands separators, and maxDepositAmount takes this same text as its starting
        // point.
        const QString fiat = availableFiatText(d(c.available), d(c.rate));
        EXPECT_EQ(fiat, c.fiat) << c.available << " at " << c.rate;
        const QString max = maxDepositAmount(fiat, d(c.available), d(c.rate), d(c.feeRate));
        EXPECT_EQ(max, c.max) << c.available << " at " << c.rate;
        // Without a rate there is nothing to divide by, so the checks on the total are left out
        // for that row.
        if (d(c.rate).isZero())
            continue;
        // The maximum passes the balance test and one cent more does not.
        const QString fee = feeText(max, d(c.feeRate));
        EXPECT_FALSE(isAmountOver(totalSpendText(max, fee, d(c.rate)), d(c.available))) << c.max;
        // This side of the check catches a maximum that is too small: in the first row 772.28 plus
        // 7.73 is 780.01, which costs 100.01 and is over the 100 available.
        const Decimal more = parse(max) + d("0.01");
        const QString moreText = more.toPlainString();
        EXPECT_TRUE(isAmountOver(totalSpendText(moreText, feeText(moreText, d(c.feeRate)), d(c.rate)), d(c.available)));
    }
    EXPECT_EQ(feeText("772.27", d("0.01")), "7.73");
    EXPECT_EQ(totalSpendText("772.27", "7.73", d("7.8")), "100.00");
    EXPECT_EQ(feeText("100", d("0.015")), "1.50");
    EXPECT_EQ(totalSpendText("100", "1.50", d("7.8")), "13.02"); // 101.50 / 7.8 = 13.0128..., cut to 13.012, up
    // Separators in the amount are ignored: 1000 / 8 is 125.
    EXPECT_EQ(totalSpendText("1,000", "0", d("8")), "125.00");
    // 100.01 / 8 = 12.50125 ends after five decimals: taken exactly, so it rounds up past 12.50.
    EXPECT_EQ(totalSpendText("100.01", "0", d("8")), "12.51");
    // 100.001 / 3 = 33.333666...: cut after three decimals before rounding up.
    EXPECT_EQ(totalSpendText("100.001", "0", d("3")), "33.34");
    EXPECT_EQ(totalSpendText("0", "0", d("8")), "0.00");
}

TEST(RavuCardDepositFigures, TextsEnableRuleAndErrorLine)
{
    using namespace ravu_card_deposit;
    // The rate is shown as a percentage with two fixed decimals, so 0.125% becomes 0.13%.
    EXPECT_EQ(feeRateText(d("0.015")), "1.50%");
    EXPECT_EQ(feeRateText(d("0.0125")), "1.25%");
    EXPECT_EQ(feeRateText(d("0.00125")), "0.13%");
    EXPECT_EQ(exchangeRateText(d("7.80"), "HKD"), "1 USDT \u2248 7.8 HKD");
    // Rates are cut after six decimals, as rounding would give 7.123457, and closing zeros are
    // dropped, as in 7.80 above.
    EXPECT_EQ(exchangeRateText(d("7.1234567"), "HKD"), "1 USDT \u2248 7.123456 HKD");
    EXPECT_EQ(availableUsdtText(d("1234.123456789"), 8), "1,234.12345678");
    // What lies below the eighth decimal disappears, and a value cut to nothing still shows two
    // decimals.
    EXPECT_EQ(availableUsdtText(d("0.000000001"), 8), "0.00");
    // A point typed without digits after it is removed before the amount goes into the request.
    EXPECT_EQ(ravuCardDepositReq::amountOf("12."), "12");
    EXPECT_EQ(ravuCardDepositReq::amountOf("12.5"), "12.5");

    struct Case { const char* amount; const char* min; bool over; bool card; bool enabled; const char* error; };
    // Zero stays disabled even with a minimum of 0, and an amount equal to the minimum is allowed.
    // Without a card the button is off but no error is shown, since the amount is not what is
    // wrong.
    const Case cases[] = {
        {"", "0", false, true, false, ""},
        {"0", "0", false, true, false, ""},
        {"10", "10", false, true, true, ""},
        {"9.99", "10", false, true, false, "deposit_less_than_minimum_amount_tip"},
        {"5", "10", true, true, false, "insufficient_available_balance"}, // over wins over the minimum
        {"20", "10", false, false, false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(depositEnabled(c.amount, d(c.min), c.over, c.card), c.enabled) << c.amount;
        EXPECT_EQ(errorKey(c.amount, c.over, d(c.min)), c.error) << c.amount;
    }
}

TEST(RavuCardTransferFigures, FiguresMinimumAndTexts)
{
    using namespace ravu_card_transfer;
    // The three values are rate, fee rate and card type. For 100 the fee is 1.50 on top, so 101.50
    // is deducted, while the receipt is the full 100 times 7.1.
    const CardPayeeRate rate{7.1, 0.015, 1};
    const auto min = CardPayeeLimitItem::fromJson(obj(R"({"payeeLimit":"100","currency":"HKD","type":"VISAH_SINGLE"})"));
    // The last argument holds the previous figures; they matter when there is no rate to work out
    // new ones.
    Figures f = handleAmount("100", min, rate, {});
    EXPECT_FALSE(f.isAmountEmpty);
    EXPECT_FALSE(f.isBelowMinimum) << "equal to the minimum is allowed";
    EXPECT_TRUE(isSubmitEnabled(f));
    EXPECT_EQ(displayUp(f.transferFee), "1.50");
    EXPECT_EQ(displayUp(f.actualDeduction), "101.50");
    EXPECT_EQ(displayDownOrZero(f.actualReceipt), "710.00");
    EXPECT_EQ(feeRateText(rate), "1.5%");
    EXPECT_EQ(exchangeRateText("HKD", rate), "1 HKD \u2248 7.1 CNY");
    EXPECT_EQ(exchangeRateText("HKD", std::nullopt), "1 HKD \u2248 - CNY");

    f = handleAmount("99.99", min, rate, f);
    EXPECT_TRUE(f.isBelowMinimum);
    EXPECT_FALSE(isSubmitEnabled(f));
    // Spaces and separators alone count as empty. The earlier figures are passed in and must not
    // survive: deduction and receipt go back to zero.
    for (const char* blank : {"", "   ", ",,"}) {
        f = handleAmount(blank, min, rate, f);
        EXPECT_TRUE(f.isAmountEmpty);
        EXPECT_FALSE(isSubmitEnabled(f));
        EXPECT_EQ(displayUp(f.actualDeduction), "0.00");
        EXPECT_EQ(displayDownOrZero(f.actualReceipt), "0.00");
    }
    // Without a rate only the flags follow the amount.
    f = handleAmount("200", min, rate, {});
    // The deduction for 200 was 203 with the fee. With no rate for 300 that figure stays, although
    // the flags already belong to the new amount.
    const Figures kept = handleAmount("300", min, std::nullopt, f);
    EXPECT_EQ(kept.actualDeduction, f.actualDeduction);

    // What the user pays is rounded up and what arrives is rounded down: a fee of 1.234 shows
    // 1.24, a receipt of 7.12345 shows 7.12.
    EXPECT_EQ(displayUp(handleAmount("100", {}, CardPayeeRate{7.12345, 0.01234, 1}, {}).transferFee), "1.24");
    EXPECT_EQ(displayDownOrZero(handleAmount("1", {}, CardPayeeRate{7.12345, 0.01234, 1}, {}).actualReceipt), "7.12");
    const Figures noFee = handleAmount("1,000", {}, CardPayeeRate{7.1, 0, 1}, {});
    EXPECT_EQ(noFee.actualDeduction, d("1000"));
    EXPECT_EQ(displayUp(noFee.actualDeduction), "1,000.00");
    // A fee rate of zero shows the same dash as no rate at all. Unlike the top-up's text, closing
    // zeros are dropped here, so 0.02 is 2% and not 2.00%.
    EXPECT_EQ(feeRateText(CardPayeeRate{7.1, 0, 1}), "-%");
    EXPECT_EQ(feeRateText(CardPayeeRate{7.1, 0.00125, 1}), "0.13%");
    EXPECT_EQ(feeRateText(CardPayeeRate{7.1, 0.02, 1}), "2%");
    EXPECT_EQ(feeRateText(std::nullopt), "-%");
}

TEST(RavuCardTransferFigures, MinimumAndRateFollowTheCardType)
{
    using namespace ravu_card_transfer;
    // The lower-case entry comes first on purpose: if its type were matched regardless of case,
    // the physical minimum would be id 1 instead of 2.
    QList<CardPayeeLimitItem> limits;
    for (const char* j : {R"({"id":1,"payeeLimit":"5","currency":"X","type":"visah_single"})",
                          R"({"id":2,"payeeLimit":"100","currency":"HKD","type":"VISAH_SINGLE"})",
                          R"({"id":3,"payeeLimit":"10","currency":"USD","type":"VISAK_SINGLE"})",
                          R"({"id":4,"payeeLimit":"9","type":"DAY_LIMIT"})"})
        limits << CardPayeeLimitItem::fromJson(obj(j));
    EXPECT_FALSE(limits[0].limitType.has_value()) << "keys are compared exactly";
    EXPECT_EQ(minLimitFor(limits, RavuCardVisaCardType::physical)->id, 2);
    EXPECT_EQ(minLimitFor(limits, RavuCardVisaCardType::virtual_)->id, 3);
    // While no card type is known the physical minimum applies, whereas rateFor below gives
    // nothing in that case.
    EXPECT_EQ(minLimitFor(limits, std::nullopt)->id, 2);
    EXPECT_EQ(limits[1].displayLimitAmount(), "100HKD");
    // A missing currency shows as a dash after the amount. A value of the wrong JSON type, here a
    // list and a number, is treated as missing too.
    EXPECT_EQ(limits[3].displayLimitAmount(), "9-");
    EXPECT_EQ(CardPayeeLimitItem::fromJson(obj(R"({"payeeLimit":[1],"currency":7})")).displayLimitAmount(), "--");

    // The third value is the card type, 1 for physical and 2 for virtual, and the rate is found by
    // it.
    const QList<CardPayeeRate> rates{{0.92, 0.01, 1}, {7.1, 0.015, 2}};
    EXPECT_EQ(rateFor(rates, RavuCardVisaCardType::virtual_)->rate, 7.1);
    EXPECT_EQ(rateFor(rates, RavuCardVisaCardType::physical)->rate, 0.92);
    EXPECT_FALSE(rateFor(rates, std::nullopt));
    EXPECT_FALSE(rateFor(std::nullopt, RavuCardVisaCardType::physical));

    RavuCardCardItem card;
    card.coin = QStringLiteral("HKD");
    // The card's own coin comes before the currency derived from the type, which is used when
    // there is no card. With neither, the unit is empty.
    EXPECT_EQ(currentUnit(card, RavuCardVisaCardType::virtual_), "HKD");
    EXPECT_EQ(currentUnit(std::nullopt, RavuCardVisaCardType::virtual_), "USD");
    EXPECT_EQ(currentUnit(std::nullopt, std::nullopt), "");
}

// Bodies are compared as bytes because the key order is part of what is checked; QJsonObject would
// sort the keys by name.
TEST(RavuCardFundWriters, KeepTheirKeyOrder)
{
    ravuCardDepositReq top;
    top.type = 1;
    top.id = 77;
    top.amount = QStringLiteral("12.");
    EXPECT_EQ(top.toBody(), QByteArray("{\"type\":1,\"id\":77,\"amount\":\"12\"}"));

    // Both the type's text and its enum value are filled in, but the text alone is written.
    CardPayeeLimitItem limit{7, QStringLiteral("100"), QStringLiteral("CNY"), QStringLiteral("VISAK_SINGLE"), PayeeLimitType::VISAK_SINGLE};
    EXPECT_EQ(dumpCompact(limit.toOrderedJson()), QByteArray("{\"id\":7,\"payeeLimit\":\"100\",\"currency\":\"CNY\",\"type\":\"VISAK_SINGLE\"}"));
    // Unset values are written as null and not left out, so the keys are the same whatever is
    // known.
    EXPECT_EQ(dumpCompact(CardPayeeRate{}.toOrderedJson()), QByteArray("{\"rate\":null,\"feeRate\":null,\"cardType\":null}"));
}

TEST(RavuCardTransferRequest, AmountIsWrittenDigitForDigit)
{
    struct Case { const char* typed; const char* number; };
    // Closing points and zeros and separators go, and text that is no number becomes 0, so the
    // body stays valid JSON. The long number shows that the digits do not pass through a double,
    // which holds about 17 of them.
    const Case cases[] = {
        {"100", "100"}, {"100.5", "100.5"}, {"100.", "100"}, {"1,234.50", "1234.5"}, {"", "0"}, {"abc", "0"},
        {"123456789012345678901.23", "123456789012345678901.23"}, // more digits than a double holds
    };
    for (const Case& c : cases) {
        CardPayeeReq r;
        r.cardType = RavuCardVisaCardType::virtual_;
        r.transferAmount = c.typed;
        // The quotes in the remark have to be escaped, or the body would end its string too early
        // and fail the parse below.
        r.remark = QStringLiteral("rent \"May\"");
        r.payeeId = 501;
        const QByteArray body = r.toBody();
        EXPECT_EQ(body, QByteArray("{\"cardType\":2,\"transferAmount\":") + c.number
                            + ",\"remark\":\"rent \\\"May\\\"\",\"payeeId\":501,\"currency\":\"CNY\"}");
        EXPECT_TRUE(QJsonDocument::fromJson(body).isObject()) << body.constData();
    }
    CardPayeeReq none;
    EXPECT_TRUE(none.toBody().startsWith("{\"cardType\":null,\"transferAmount\":0,"));
}

TEST(RavuCardPayeeRecord, ReadsLenientlyAndWritesFourteenKeys)
{
    struct Case { const char* json; bool isDefault; };
    // True, the number 1 and the texts 1 and true in either case mean default. Anything else in
    // the rows, the word yes and a missing key among them, means not default.
    const Case cases[] = {
        {R"({"isDefault":true})", true},  {R"({"isDefault":1})", true},     {R"({"isDefault":"TRUE"})", true},
        {R"({"isDefault":"1"})", true},   {R"({"isDefault":"yes"})", false}, {R"({"isDefault":0})", false},
        {R"({"isDefault":null})", false}, {R"({})", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ravuCardPayee::fromJson(obj(c.json)).isDefault, c.isDefault) << c.json;
    // Numbers are taken as text, a list gives an empty string, and with no name the first name is
    // displayed.
    const auto p = ravuCardPayee::fromJson(obj(R"({"id":501,"name":null,"firstName":"Wei Li","mobile":13800138000,"cardNumber":[1]})"));
    EXPECT_EQ(p.id, "501");
    EXPECT_EQ(p.mobile, "13800138000");
    EXPECT_EQ(p.cardNumber, "");
    EXPECT_EQ(p.displayName(), "Wei Li");
    // Five keys were read but the full set is written, so a reader of the record finds the missing
    // ones too.
    EXPECT_EQ(p.toJson().size(), 14);
    EXPECT_TRUE(p.toJson().value("isDefault").isBool());
    // Writing and reading back changes nothing; the edit step relies on this when it starts from a
    // stored record.
    EXPECT_EQ(ravuCardPayee::fromJson(p.toJson()).toJson(), p.toJson());

    const auto assets = RavuCardAssets::fromJson(
        obj(R"({"assets":[{"currency":"BTC","availableAmount":"1"},{"currency":"usdt","availableAmount":"150.5"}],"fiatAssets":7})"));
    // USDT is found whatever the case of its currency and is not simply the first entry. No USDT
    // entry gives an empty text and not zero.
    EXPECT_EQ(assets.usdtCryptoAvailableAmount(), "150.5");
    EXPECT_TRUE(assets.fiatAssets.isEmpty());
    EXPECT_EQ(RavuCardAssets::fromJson({}).usdtCryptoAvailableAmount(), "");
}

TEST(RavuCardPayeeForm, ValidatorsFiltersAndNextRule)
{
    using namespace ravu_card_payee_form;
    const auto format = [](const char* label) {
        return LtRuntime::textByKey("common_input_format_tips").replace("%1$s", LtRuntime::textByKey(label));
    };
    struct Case { const char* key; QString text; QString message; };
    // An empty input gets its own placeholder message, a wrong one the format message. X is
    // accepted at the end of an id number but a letter in the middle is not. One Chinese character
    // is too short for a name, and Latin letters are refused; 138 is too short for a mobile
    // number, 1380 is not.
    const Case cases[] = {
        {"idNumber", "11010119900307123X", ""},
        {"idNumber", "7", ""},
        {"idNumber", "1101A1199003071234", format("ravu_payee_id_card_num")},
        {"idNumber", "", LtRuntime::textByKey("ravu_payee_id_card_num_placeholder")},
        {"name", QString::fromUtf8("\xe6\x9d\x8e\xe4\xbc\x9f"), ""},
        {"name", QString::fromUtf8("\xe6\x9d\x8e"), format("ravu_payee_name")},
        {"name", QString::fromUtf8("\xe6\x9d\x8e Wei"), format("ravu_payee_name")},
        {"mobile", "138", format("ravu_payee_phone")},
        {"mobile", "1380", ""},
        {"bankName", "B", format("ravu_payee_bank_name")},
        {"address", "AB", ""},
        {"firstName", "", ""}, // not validated
    };
    for (const Case& c : cases)
        EXPECT_EQ(validate(c.key, c.text), c.message) << c.key << " " << c.text.toStdString();
    EXPECT_EQ(filter("idNumber", QString(21, QLatin1Char('1'))).size(), 20);
    // The letter is removed before the text is cut to 15: cutting first would leave just 14
    // digits.
    EXPECT_EQ(filter("mobile", "12a3456789012345678"), "123456789012345");
    EXPECT_EQ(filter("firstName", "Li Wei 2!"), "Li Wei ");
    EXPECT_EQ(filter("cardNumber", "6222-0202"), "62220202");

    QVariantMap map{{"idNumber", "1"}, {"name", "n"}, {"firstName", "  "}, {"cardNumber", "6"}, {"bankName", "bb"},
                    {"address", "aa"}, {"mobile", "1234"}, {"isDefault", false}};
    // The next rule looks at whether the texts are empty and not at their format: the name n
    // passes here although validate() would refuse it.
    EXPECT_TRUE(canNext(map)) << "spaces count as filled; isDefault plays no part";
    map.insert("mobile", "");
    EXPECT_FALSE(canNext(map));
}

TEST(RavuCardPayeeForm, FormKeepsOnlyValidTextInTheDraft)
{
    ravuCardPayeeCreateLogic add;
    add.start(QVariant());
    EXPECT_FALSE(add.isEdit());
    EXPECT_FALSE(add.canNext());
    EXPECT_EQ(add.formItems().size(), 10);
    const QStringList values{"11010119900307123X", QString::fromUtf8("\xe6\x9d\x8e\xe4\xbc\x9f"), "Li Wei", "6222020200112233",
                             "Bank of Zhongzhou", "88 Century Avenue", "13800138000"};
    for (int i = 0; i < 7; ++i)
        add.setText(ravu_card_payee_form::textKeys()[i], values[i]);
    EXPECT_TRUE(add.canNext());
    EXPECT_EQ(add.idNumberController()->text(), values[0]);
    EXPECT_EQ(add.mobileController()->text(), values[6]);
    EXPECT_EQ(add.payeeMap().value("bankName").toString(), values[4]);
    EXPECT_EQ(add.autoValidateMode(), ravuCardPayeeCreateLogic::AutoValidateMode::onUserInteraction);
    // An input that fails its check is stored as an empty text, and since canNext refuses empty
    // texts, invalid input blocks the next step without a rule of its own.
    add.setText("mobile", "138");
    EXPECT_FALSE(add.canNext()) << "an invalid input empties its key at once";
    EXPECT_EQ(add.draft()->map.value("mobile").toString(), "");
    EXPECT_EQ(add.errorOf("mobile"), LtRuntime::textByKey("common_input_format_tips").replace("%1$s", LtRuntime::textByKey("ravu_payee_phone")));
    add.setDefaultOn(true);
    EXPECT_TRUE(add.draft()->map.value("isDefault").toBool());
    EXPECT_FALSE(add.canNext()) << "the switch never changes the next rule";

    ravuCardPayeeCreateLogic edit;
    // Several of these values would fail the validators, which shows that opening a stored payee
    // does not run them.
    edit.start(QVariantMap{{"id", "501"}, {"idNumber", "bad id!"}, {"name", "x"}, {"firstName", "x"}, {"cardNumber", "1"},
                           {"bankName", "b"}, {"address", "a"}, {"mobile", "1"}, {"isDefault", true}, {"idType", "ID_CARD"}});
    EXPECT_TRUE(edit.isEdit());
    EXPECT_TRUE(edit.canNext()) << "stored values are taken as they are until touched";
    EXPECT_TRUE(edit.isDefaultOn());
    EXPECT_EQ(edit.textOf("bankName"), "b");
    EXPECT_EQ(edit.addressController()->text(), "a") << "the inputs start from the stored payee";
    EXPECT_EQ(edit.errorOf("idNumber"), "") << "no error before the user touches an input";
    // The text is the same as the stored one, but setting it counts as an input, so it is checked
    // now and emptied in the draft.
    edit.setText("idNumber", "bad id!");
    EXPECT_FALSE(edit.canNext());
    EXPECT_EQ(edit.draft()->map.value("idType").toString(), "ID_CARD");
    // The order is read from the ordered JSON because the draft's QVariantMap keeps its keys
    // sorted and would not show it.
    const auto keys = [](const ravuCardPayeeDraft* d) {
        QStringList out;
        const OrderedJson body = d->toOrderedJson();
        for (const auto& [k, v] : body.items())
            out.append(QString::fromStdString(k));
        return out;
    };
    EXPECT_EQ(keys(add.draft()), QStringList({"idNumber", "name", "firstName", "cardNumber", "bankName", "address", "mobile", "isDefault"}));
    EXPECT_EQ(keys(edit.draft()), QStringList({"id", "idNumber", "idType", "mobile", "bankName", "address", "firstName", "isDefault",
                                               "name", "cardNumber"}))
        << "an edited payee keeps its record's order";
}

TEST(RavuCardPayeeSignature, RendersATransparent512By256Png)
{
    RavuCardPayeeCreateSignLogic sign;
    EXPECT_TRUE(sign.render(Qt::black).isEmpty()) << "an empty pad gives nothing";
    SignatureControl* pad = sign.signatureControl();
    // The pad is 600 by 300, the same two-to-one shape as the picture, and the stroke zigzags
    // between 10 and 290 in height almost across its full width.
    pad->beginStroke({10, 10}, 0, QSizeF(600, 300));
    for (int i = 1; i <= 20; ++i)
        pad->extendStroke({10.0 + i * 29, 10.0 + (i % 2) * 280}, i * 16);
    pad->endStroke();
    const QImage image = QImage::fromData(sign.render(QColor(0, 0, 255)), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(512, 256));
    EXPECT_TRUE(image.hasAlphaChannel());
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 0) << "the margin stays transparent";
    EXPECT_EQ(qAlpha(image.pixel(509, 253)), 0);
    int inked = 0;
    // Starts as a null rectangle, which a union ignores, so bounds ends up as the smallest frame
    // around the pixels that are not fully transparent.
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) {
                ++inked;
                bounds |= QRect(x, y, 1, 1);
            }
    // Strokes are scaled into the inner frame; the pen's half width may reach a little past it.
    EXPECT_TRUE(QRect(4, 4, 504, 248).contains(bounds)) << bounds.x() << "," << bounds.y() << " " << bounds.width() << "x" << bounds.height();
    // A lower limit on the ink, since an empty picture or a stray dot would pass the frame check
    // as well.
    EXPECT_GT(inked, 500);
    // After the reset the pad has no strokes, so render() gives no bytes again instead of the last
    // picture.
    sign.onReset();
    EXPECT_TRUE(sign.render(Qt::black).isEmpty());
}

} // namespace
