// The outbound transfer's pure rules: lenient readers of the remittance answers, the cert, wallet
// and status resolvers, the risk guard, route matching, and the flow's figures (estimate, quote
// amount cut, minimum, fees, surcharge, payment from the quote and the balance check).
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"
#include "features/visa/visa_outbound_transfer/models/visa_outbound_transfer_models.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_adaptive_amount.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_card_display.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_guard.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_nav.h"

#include <QJsonArray>
#include <QFont>
#include <QFontMetricsF>
#include <QJsonDocument>
#include <cmath>
#include <gtest/gtest.h>
#include "l10n/l10n_fixture_test.h"
#include "tests/support/test_text.h"

namespace {
using test_text::obj;


// Dereferences the parse result without a check, so the text must be a valid decimal literal;
// anything else is undefined behaviour, not a failed test.
Decimal rate(const char* text)
{
    return *Decimal::parse(text);
}

// Folds an empty optional into "none", so one EXPECT_EQ checks both presence and value. The true
// argument drops trailing zeros, which is why "12.50" is expected as "12.5" below.
QString str(const std::optional<Decimal>& d)
{
    return d ? d->toPlainString(true) : QStringLiteral("none");
}

// Same folding for optional text. A field that really held the word "none" would look empty here,
// so test data must avoid that value.
QString str(const OptText& t)
{
    return t.value_or(QStringLiteral("none"));
}

/// A flow with Alipay ids and a rate table, as the confirm page sees it.
struct Flow
{
    VisaOutboundTransferFlowController c;
    // Sets up what a quote request needs: a rate, an amount, both ids and the receiving currency.
    // With the defaults the estimate is 100 x 7.1234 = 712.34 CNY. Tests override the amount and
    // the rates and leave the ids alone, so their results turn on the figures.
    explicit Flow(const char* amount = "100", ConvertMap rates = {{"usdt", {{"cny", rate("7.1234")}}}})
    {
        c.setRatesForTest(rates);
        c.setAmountText(QString::fromLatin1(amount));
        c.saveRemittancePayerId(QStringLiteral("P-1"));
        c.saveRemittancePayeeAccountId(QStringLiteral("A-1"));
        c.setCalculatorFiat(FiatCurrency{QStringLiteral("CNY"), QStringLiteral("¥"), {}});
    }
    // Feeds a quote through the same JSON reader the records tests cover, so a test can state just
    // the fields it cares about and leave the others absent.
    void quote(const char* json) { c.setRemittanceQuote(VisaRemittanceQuote::fromJson(obj(json))); }
};

} // namespace

TEST(VisaOutboundRecords, LenientReaders)
{
    // Amount objects: a numeric string reads, anything else gives nothing; non-objects are no amount.
    EXPECT_EQ(str(VisaGsAmount::fromJson(obj(R"({"amount":"12.50"})")).amount), "12.5");
    // Unreadable text leaves the amount empty instead of turning it into zero, so a bad answer
    // cannot pass for a real figure of 0.
    EXPECT_EQ(str(VisaGsAmount::fromJson(obj(R"({"amount":"abc"})")).amount), "none");
    // A bare number is not an amount object. The result itself is empty, unlike the case above,
    // where an object exists but its amount does not.
    EXPECT_FALSE(VisaGsAmount::fromValue(QJsonValue(5)));

    // Three readings in one record: a null accountNo falls back to accountHolder, the text "7"
    // becomes the integer 7, and a boolean userId is dropped because it is not turned into text.
    const auto payee = VisaRemittancePayee::fromJson(obj(R"({"accountNo":null,"accountHolder":"a@b.cn","id":"7","userId":true})"));
    EXPECT_EQ(str(payee.accountNo), "a@b.cn");
    EXPECT_EQ(payee.id, 7);
    EXPECT_FALSE(payee.userId);

    // The two wallet fields disagree on purpose. paymentMethod wins over walletType, so the order
    // reads as PAYPAL. The pay amount goes into amountUsdt as it stands: 30 USD gives 30, with no
    // rate applied.
    const auto order = VisaOutboundOrderDetail::fromJson(
        obj(R"({"paymentMethod":"paypal_wallet","walletType":"ALIPAY","payAmount":{"amount":30,"currency":"USD"},
                "receiveAmount":{"amount":"210.5","currency":"CNY"},"failReason":"x"})"));
    EXPECT_EQ(str(order.walletType), "PAYPAL");
    EXPECT_EQ(str(order.amountUsdt), "30");
    EXPECT_EQ(str(order.fiatAmount), "210.5");
    EXPECT_EQ(str(order.fiatCurrency), "CNY");
    EXPECT_EQ(str(order.failReason), "x");
    // An empty object still prints all its keys, with null for the missing values. The comparison
    // is on exact text, so renaming or reordering a field breaks it.
    EXPECT_EQ(VisaOutboundOrderDetail::fromJson({}).toString(),
              R"({"orderId":null,"status":null,"walletType":null,"amountUsdt":null,"fiatAmount":null,"fiatCurrency":null,"failReason":null})");

    // The name appears at the top level and inside payeeAccount, and the inner one wins: "Inner",
    // not "Top". The numeric id 41 becomes text, and the creation time is kept as received.
    const auto recent = VisaOutboundRecentRecipient::fromJson(
        obj(R"({"id":41,"payeeFirstName":"Top","payeeAccount":{"firstName":"Inner","accountId":"A-9","accountNo":"138"},
                "gsCreateTime":"2026-01-02T03:04:05","receiveAmount":{"amount":7.5,"currency":"CNY"},"status":"FAILED"})"));
    EXPECT_EQ(str(recent.id), "41");
    EXPECT_EQ(str(recent.payeeFirstName), "Inner");
    EXPECT_EQ(str(recent.payeeAccountId), "A-9");
    EXPECT_EQ(str(recent.account), "138");
    EXPECT_EQ(str(recent.createTime), "2026-01-02T03:04:05");
    // The recent record carries a receive amount but no pay amount, so the converted detail has
    // 7.5 as its fiat amount and leaves amountUsdt empty instead of deriving it.
    const auto asDetail = recent.toOrderDetail();
    EXPECT_EQ(str(asDetail.fiatAmount), "7.5");
    EXPECT_FALSE(asDetail.amountUsdt);

    // Lists keep objects only, in order; any other shape is an empty list.
    EXPECT_EQ(visaRemittancePayersFromResponse(obj(R"({"data":[{"payerId":"1"},"x",3,{"payerId":"2"}]})")).size(), 2);
    EXPECT_TRUE(visaRemittancePayersFromResponse(obj(R"({"data":"text"})")).isEmpty());
    EXPECT_TRUE(visaRemittancePayeesFromResponse(std::nullopt).isEmpty());
    EXPECT_TRUE(visaRemittanceOrdersFromResponse(obj(R"({"data":{"a":1}})")).isEmpty());

    // Ids: unwrapped, trimmed, a number becomes text, blank is none.
    EXPECT_EQ(str(visaRemittanceIdFromResponse(obj(R"({"data":{"payerId":" P-3 "}})"), "payerId")), "P-3");
    EXPECT_EQ(str(visaRemittanceIdFromResponse(obj(R"({"accountId":12})"), "accountId")), "12");
    EXPECT_EQ(str(visaRemittanceIdFromResponse(obj(R"({"accountId":"  "})"), "accountId")), "none");

    // The fee is the minimum plus the percentage, not the larger of the two: 1 + 150 x 0.01 = 2.5.
    // The numeric fields may arrive as numbers or as text, and a number among the payment methods
    // becomes text too.
    const auto params = VisaRemittanceParams::fromJson(obj(R"({"gsTransferMinFee":1,"gsTransferFeeRate":"0.01","paymentMethods":["ALIPAY",2]})"));
    EXPECT_EQ(str(params.platformTransferFeeUsdForAmount("150")), "2.5");
    EXPECT_EQ(params.paymentMethods->value(1), "2");
    // With a blank rate there is no fee at all, although the minimum of 1 is still set. Falling
    // back to the minimum alone would show a figure lower than the real fee could be.
    VisaRemittanceParams blankRate = params;
    blankRate.gsTransferFeeRate = QStringLiteral(" ");
    EXPECT_EQ(str(blankRate.platformTransferFeeUsdForAmount("150")), "none");
}

TEST(VisaOutboundRecords, Resolvers)
{
    // Codes, English labels and the digits "0" and "1" resolve to the same set of types. Case and
    // outer blanks do not matter, and empty or unknown text falls back to ID_CARD, so the result
    // can be sent without a further check.
    const QList<std::pair<QString, QString>> certs = {
        {"", "ID_CARD"},           {"passport", "PASSPORT"}, {" driving_license ", "DRIVING_LICENSE"},
        {"Driving licence", "DRIVING_LICENSE"}, {"1", "PASSPORT"}, {"0", "ID_CARD"},
        {"Business permit", "BUSINESS_LICENSE"}, {"anything", "ID_CARD"}};
    for (const auto& [in, out] : certs)
        EXPECT_EQ(VisaRemittanceCertTypes::resolve(in), out) << in.toStdString();

    // When the method names both wallets, PAYPAL wins even though ALIPAY comes first in the text.
    // A method that names neither gives nothing, not a default wallet.
    EXPECT_EQ(str(visaRemittanceWalletTypeFromPaymentMethod(QStringLiteral("ALIPAY_PAYPAL"))), "PAYPAL");
    EXPECT_EQ(str(visaRemittanceWalletTypeFromPaymentMethod(QStringLiteral(" alipay "))), "ALIPAY");
    EXPECT_EQ(str(visaRemittanceWalletTypeFromPaymentMethod(QStringLiteral("BANK"))), "none");

    using S = VisaRemittanceOrderUiStatus;
    // A missing status counts as processing, so an order is not shown as finished without word
    // from the server. PROCESS_FAILED must come out as failed although it starts like a processing
    // state, so the order of the matches matters.
    const QList<std::pair<OptText, S>> statuses = {{QStringLiteral(" cancelled "), S::failed},
                                                   {QStringLiteral("PENDING"), S::processing},
                                                   {std::nullopt, S::processing},
                                                   {QStringLiteral("succeeded"), S::success},
                                                   {QStringLiteral("PROCESS_FAILED"), S::failed}};
    for (const auto& [in, out] : statuses)
        EXPECT_EQ(visaRemittanceOrderListUiStatus(in), out) << str(in).toStdString();

    // The add-payer body: trimmed values, "+" dropped, optional keys only when present.
    VisaRemittancePayerInput payer{" Li ", "Wei", "passport", " E123 ", "", "", "+86", " 13800 "};
    const QJsonObject body = payer.toAddPayerBody();
    EXPECT_EQ(body.value("firstName"), "Li");
    EXPECT_EQ(body.value("certType"), "PASSPORT");
    EXPECT_FALSE(body.contains("region"));
    EXPECT_EQ(body.value("mobile").toObject().value("nationCode"), "86");
    // The phone number decides whether the mobile object is sent. With the number cleared the
    // whole object goes, even though the dialling code "+86" is still set.
    payer.mobile.clear();
    EXPECT_FALSE(payer.toAddPayerBody().contains("mobile"));
}

TEST(VisaOutboundRules, RiskGuardAndRoutes)
{
    struct Case
    {
        // Blocking and the message are separate expectations, because a transfer can be blocked
        // with no specific text to show.
        bool banned;
        std::optional<QString> rule;
        bool blocked;
        const char* messageStart; // nullptr: no specific message
    };
    // The leading part of the rule decides. "MOBILE/GA" blocks with the phone text, while
    // "GA/MOBILE" does not block even though banned is set. An empty first part is skipped, so
    // "/NEW_DEVICE_LOGIN" still finds its text. " MOBILE" is not trimmed: it blocks, but matches
    // no message. With banned false nothing blocks, whatever the rule says.
    const QList<Case> cases = {
        {true, QStringLiteral("MOBILE/GA"), true, "Transfers are temporarily not supported within 48 hours after modifying the phone"},
        {true, QStringLiteral("GA/MOBILE"), false, nullptr},
        {true, QStringLiteral("/NEW_DEVICE_LOGIN"), true, "Transfers are temporarily not supported within 48 hours after logging in"},
        {true, QStringLiteral(" MOBILE"), true, nullptr},
        {true, std::nullopt, true, nullptr},
        {false, QStringLiteral("MOBILE"), false, nullptr},
    };
    for (const Case& c : cases) {
        WithdrawRiskReasonResp r;
        r.banned = c.banned;
        // The same 48 must turn up in the message texts above, which shows that the hours come
        // from the answer and are not fixed in the wording.
        r.bannedHours = 48;
        r.riskRule = c.rule;
        EXPECT_EQ(visaOutboundTransferWithdrawRiskBlocked(r), c.blocked) << str(c.rule).toStdString();
        const auto message = visaOutboundTransferRiskBlockMessage(r);
        EXPECT_EQ(message.has_value(), c.messageStart != nullptr) << str(c.rule).toStdString();
        // Guards the dereference: a missing message has already been reported by the check above,
        // and the loop can go on to the remaining cases.
        if (message && c.messageStart) {
            EXPECT_TRUE(message->startsWith(QString::fromUtf8(c.messageStart))) << message->toStdString();
        }
    }
    // An answer without hours reads as 24, so the message has a number to show.
    EXPECT_EQ(WithdrawRiskReasonResp::fromJson(obj(R"({"banned":true,"riskRule":"MOBILE"})")).bannedHours, 24);

    // The query is ignored, but the path must match as a whole: "confirmed" merely starts with a
    // known route and is refused. No route and a null string are refused as well.
    EXPECT_TRUE(VisaOutboundTransferNav::_isOutboundTransferRoute(QStringLiteral("/ravu/visa/outbound/confirm?x=1")));
    EXPECT_FALSE(VisaOutboundTransferNav::_isOutboundTransferRoute(QStringLiteral("/ravu/visa/outbound/confirmed")));
    EXPECT_FALSE(VisaOutboundTransferNav::_isOutboundTransferRoute(std::nullopt));
    EXPECT_FALSE(VisaOutboundTransferNav::_isOutboundTransferRoute(QString()));
}

class VisaOutboundLockTextLanguageTest : public L10nTest
{};

// The lock's hours go to the lookup as the message's value, so a stored translation places them too.
TEST_F(VisaOutboundLockTextLanguageTest, TheHoursReachAStoredTranslation)
{
    startOverTheAir();
    // The placeholder sits in the middle of the sentence, so the expected text can come out right
    // only if the number is put into the translation itself, not appended to it.
    serve(QJsonObject{{"pt", QJsonObject{{"visa_outbound_security_lock_new_device", QStringLiteral("Sem envios por {num} h")}}}});
    // Must outlive the lookup at the end of the test, so it is kept as a named local; a temporary
    // would be destroyed before the message is built.
    WiredLocalizationHost wired(&ota, AppLocale(QStringLiteral("pt")));
    // ASSERT and not EXPECT: without a ready host the message would come from some other text, and
    // the comparison below would fail for a misleading reason.
    ASSERT_TRUE(wired.host.ready());
    WithdrawRiskReasonResp r;
    r.banned = true;
    r.bannedHours = 36;
    r.riskRule = QStringLiteral("NEW_DEVICE_LOGIN");
    EXPECT_EQ(visaOutboundTransferRiskBlockMessage(r), QStringLiteral("Sem envios por 36 h"));
}

TEST(VisaOutboundFigures, EstimateQuoteRequestAndMinimum)
{
    Flow f("100");
    EXPECT_EQ(str(f.c.estimatedReceiveFiatAmount()), "712.34");
    auto request = f.c.buildRemittanceQuoteRequest();
    // Stops the test here if no request was built, because the next lines dereference it.
    ASSERT_TRUE(request);
    // The request carries the receiving side, not the USDT typed by the user: it asks for a quote
    // on 712.34 CNY, and amountType tells the server which side is fixed.
    EXPECT_EQ(request->value("amount").toDouble(), 712.34);
    EXPECT_EQ(request->value("receiveCurrency"), "CNY");
    EXPECT_EQ(request->value("amountType"), "RECEIVE_AMOUNT");

    Flow half("0.5", {{"usdt", {{"cny", rate("7.1289")}}}});
    // The estimate keeps full precision, 0.5 x 7.1289 = 3.56445. The limit of two decimals applies
    // to the quote request alone, so code that needs the exact figure must not read it back from
    // there.
    EXPECT_EQ(str(half.c.estimatedReceiveFiatAmount()), "3.56445");
    EXPECT_EQ(half.c.buildRemittanceQuoteRequest()->value("amount").toDouble(), 3.56); // cut, not rounded

    // Block reasons in their order.
    struct Block
    {
        const char* amount;
        bool payer, payee;
        ConvertMap rates;
        const char* reason;
    };
    const ConvertMap cny = {{"usdt", {{"cny", rate("7")}}}};
    // Each failing row breaks one condition and leaves the others met, so the reason can be traced
    // to it. Zero and unreadable amounts share a reason. An empty rate table is reported as a
    // missing receive figure, and the last row has everything it needs.
    for (const Block& b : QList<Block>{{"0", true, true, cny, "net_amount_not_positive"},
                                       {"abc", true, true, cny, "net_amount_not_positive"},
                                       {"5", false, true, cny, "missing_payer_id"},
                                       {"5", true, false, cny, "missing_payee_account_id"},
                                       {"5", true, true, {}, "receive_fiat_null"},
                                       {"5", true, true, cny, "none"}}) {
        VisaOutboundTransferFlowController c;
        c.setRatesForTest(b.rates);
        c.setAmountText(QString::fromLatin1(b.amount));
        if (b.payer)
            c.saveRemittancePayerId(QStringLiteral("P"));
        if (b.payee)
            c.saveRemittancePayeeAccountId(QStringLiteral("A"));
        EXPECT_EQ(str(c.remittanceQuoteBlockReason()), QString::fromLatin1(b.reason)) << b.reason;
        // Ties the two methods together: a request exists exactly when the reason is "none". A new
        // condition added to one of them has to be added to the other.
        EXPECT_EQ(c.buildRemittanceQuoteRequest().has_value(), QString::fromLatin1(b.reason) == "none");
    }

    // Minimum: the server's when positive, else 20; equal passes.
    VisaOutboundTransferFlowController c;
    // The controller is shared by the rows, and the last one leaves 15.5 as the minimum, which the
    // checks after the loop rely on. Keep that row last or change them with it.
    for (const auto& [min, threshold, text] : QList<std::tuple<const char*, const char*, const char*>>{
             {"0", "20", "20.00"}, {"abc", "20", "20.00"}, {"15.5", "15.5", "15.50"}}) {
        VisaRemittanceParams p;
        p.gsTransferMinAmount = QString::fromLatin1(min);
        c.setRemittanceParams(p);
        EXPECT_EQ(str(c.minTransferAmountUsdtThreshold()), threshold);
        EXPECT_EQ(c.minTransferAmountThresholdDisplayText(), text);
    }
    // The input is trimmed before comparing. Empty text fails the minimum instead of being let
    // through as not yet typed.
    EXPECT_TRUE(c.isTransferAmountMeetsMinimum(" 15.5 "));
    EXPECT_FALSE(c.isTransferAmountMeetsMinimum("15.49"));
    EXPECT_FALSE(c.isTransferAmountMeetsMinimum(""));
}

TEST(VisaOutboundFigures, FeesSurchargeAndPaymentFromTheQuote)
{
    // Figures used throughout the test: 150 USDT gives 150 x 7 = 1050 CNY, the platform fee is 1 +
    // 150 x 0.01 = 2.5, and USD amounts are divided by 0.9998 to get USDT.
    Flow f("150", {{"usdt", {{"cny", rate("7")}, {"usd", rate("0.9998")}}}});
    VisaRemittanceParams p;
    p.gsTransferMinFee = QStringLiteral("1");
    p.gsTransferFeeRate = QStringLiteral("0.01");
    f.c.setRemittanceParams(p);
    EXPECT_EQ(str(f.c.platformTransferFeeUsdtForAmount()), "2.5");

    // Without a ready quote: no fee, payment or their texts, so the page shows "--" and stays
    // disabled; the receipt is the estimate, shown at once.
    EXPECT_FALSE(f.c.confirmPageTotalFeeUsdt());
    EXPECT_FALSE(f.c.confirmPagePaymentAmountText());
    EXPECT_EQ(str(f.c.confirmPageReceiveAmountText()), "1,050.00 CNY");
    // A blank quoteId means the quote is not ready, so its pay amount of 160 is ignored although
    // it is readable.
    f.quote(R"({"quoteId":" ","payAmount":{"amount":160,"currency":"USD"}})");
    EXPECT_FALSE(f.c.confirmPagePaymentAmount());

    // Surcharge: 1 / 0.9998 = 1.00020004, and with the fee of 2.5 the total is 3.50020004.
    // Payment: 153.4 / 0.9998 = 153.430686137..., cut to eight decimals as 153.43068613. The local
    // sum would be 153.50020004, so the two sources cannot be confused.
    f.quote(R"({"quoteId":"Q-1","surcharge":{"amount":1,"currency":"USD"},
                "payAmount":{"amount":"153.4","currency":"USD"},"receiveAmount":{"amount":1050,"currency":"CNY"}})");
    EXPECT_EQ(str(f.c.quoteGsSurchargeUsdt()), "1.00020004");
    EXPECT_EQ(str(f.c.confirmPageTotalFeeUsdt()), "3.50020004");
    // The payment is the quote's pay amount in USDT, not the local sum of amount and fees.
    EXPECT_EQ(str(f.c.confirmPagePaymentAmount()), "153.43068613");
    EXPECT_EQ(str(f.c.confirmPagePaymentAmountText()), "153.43 USDT");
    EXPECT_EQ(str(f.c.confirmPageReceiveAmountText()), "1,050.00 CNY");

    // Balance check against that payment: equal passes, empty never exceeds.
    for (const auto& [available, exceeds] : QList<std::pair<const char*, bool>>{
             {"153.43068613", false}, {"153.43", true}, {"", false}, {"abc", false}, {"1000", false}}) {
        f.c.setSelectedCardAvailableUsdt(QString::fromLatin1(available));
        EXPECT_EQ(f.c.isConfirmPagePaymentExceedsCardBalance(), exceeds) << available;
    }

    // Amounts already in USDT are taken as they are. Dividing them by the usd rate would turn 152
    // into about 152.03.
    f.quote(R"({"quoteId":"Q-2","surcharge":{"amount":2,"currency":"USDT"},"payAmount":{"amount":152,"currency":"USDT"}})");
    EXPECT_EQ(str(f.c.quoteGsSurchargeUsdt()), "2");
    EXPECT_EQ(str(f.c.confirmPagePaymentAmount()), "152");
    // A surcharge of zero leaves the platform fee of 2.5 as the total. With no pay amount in the
    // quote, the payment falls back to 150 + 2.5 = 152.5.
    f.quote(R"({"quoteId":"Q-3","surcharge":{"amount":0}})");
    EXPECT_EQ(str(f.c.confirmPageTotalFeeUsdt()), "2.5");
    // A quote without its own figures is never a dead end: amount plus fee, and the estimate.
    EXPECT_EQ(str(f.c.confirmPagePaymentAmount()), "152.5");
    EXPECT_EQ(str(f.c.confirmPagePaymentAmountText()), "152.50 USDT");
    EXPECT_EQ(str(f.c.confirmPageReceiveAmountText()), "1,050.00 CNY");

    // Without any usdt-to-usd rate, a USD surcharge counts one for one; loading hides everything.
    Flow noUsd("10", {{"usdt", {{"cny", rate("7")}}}});
    noUsd.quote(R"({"quoteId":"Q","surcharge":{"amount":1}})");
    EXPECT_EQ(str(noUsd.c.quoteGsSurchargeUsdt()), "1");
    // The quote is still stored and readable at this point. The loading flag alone hides the fee,
    // so figures from an old quote are not shown while a new one is on its way.
    noUsd.c.setQuoteLoading(true);
    EXPECT_FALSE(noUsd.c.confirmPageTotalFeeUsdt());

    VisaRemittanceParams big;
    big.gsTransferMinFee = QStringLiteral("1234.5");
    big.gsTransferFeeRate = QStringLiteral("0");
    // Loading must be cleared first, or the fee text below would stay empty whatever the quote and
    // parameters say.
    noUsd.c.setQuoteLoading(false);
    noUsd.quote(R"({"quoteId":"Q"})");
    // A rate of "0" is a valid rate, unlike a blank one: the fee is 1234.5 + 10 x 0 = 1234.5,
    // large enough to show the thousands separator.
    noUsd.c.setRemittanceParams(big);
    EXPECT_EQ(str(noUsd.c.confirmPageTransferFeeUsdtText()), "1,234.50 USDT");
}

TEST(VisaOutboundFigures, DisplayTexts)
{
    // Blank input and a typed zero are different states: nothing typed shows "-", while "0" shows
    // a zero with its currency.
    Flow f("  ");
    EXPECT_EQ(f.c.receiveFiatAmountDisplayText(), "-");
    EXPECT_FALSE(f.c.exchangeFiatEstimateValue());
    f.c.setAmountText("0");
    EXPECT_EQ(f.c.receiveFiatAmountDisplayText(), "0 CNY");
    // The wallet type overrides the chosen calculator currency: PAYPAL switches the text to USD
    // although CNY is still set, and ALIPAY brings CNY back.
    f.c.setWalletType("PAYPAL");
    EXPECT_EQ(f.c.receiveFiatAmountDisplayText(), "0 USD");
    f.c.setWalletType("ALIPAY");
    f.c.setAmountText("100");
    EXPECT_EQ(f.c.receiveFiatAmountDisplayText(), "712.34 CNY");
    EXPECT_EQ(str(f.c.exchangeFiatEstimateValue()), "712.34");
    EXPECT_EQ(str(f.c.lockedExchangeRateLine()), "1 USDT ≈ 7.12 CNY");

    // The confirm page keeps the rate the amount page showed, even after the rates change.
    f.c.cacheAmountPageExchangeRateLine();
    f.c.setRatesForTest({{"usdt", {{"cny", rate("8")}}}});
    EXPECT_EQ(f.c.confirmPageExchangeRateDisplay(), "1 USDT ≈ 7.12 CNY");

    // With no currency code there is no rate to find, so the line falls back to 0.00 and leaves
    // out the code instead of failing.
    f.c.setCalculatorFiat(FiatCurrency{QString(), QString(), {}});
    EXPECT_EQ(str(f.c.lockedExchangeRateLine()), "1 USDT ≈ 0.00");

    // The payer's nationality and dialling code.
    using C = VisaOutboundTransferFlowController;
    // The China spellings map to one label whatever their case. An unlisted region is shown
    // trimmed but otherwise as entered, so " sg " stays lower case, and blank text gives the
    // placeholder.
    const QList<std::pair<const char*, const char*>> regions = {
        {"", "--"}, {"  ", "--"}, {"cn", "China"}, {"CHN", "China"}, {"china", "China"}, {"SG", "SG"}, {" sg ", "sg"}};
    for (const auto& [region, shown] : regions)
        EXPECT_EQ(C::nationalityLabel(QString::fromLatin1(region)), QString::fromLatin1(shown)) << region;
    // Leading plus signs and blanks are stripped before a single plus is put back, so a code is
    // not given two. If nothing is left, the result is empty and not a lone "+".
    const QList<std::pair<const char*, const char*>> codes = {{"86", "+86"}, {"+86", "+86"}, {" ++65 ", "+65"}, {"+", ""}, {"", ""}};
    for (const auto& [code, shown] : codes)
        EXPECT_EQ(C::dialCodeDisplay(QString::fromLatin1(code)), QString::fromLatin1(shown)) << code;
}

TEST(VisaOutboundFlow, CardsPayeesAndPayerMatching)
{
    auto card = [](const char* id, const char* type, const char* status) {
        VisaAccountCardData c;
        c.cardId = QString::fromLatin1(id);
        c.cardType = QString::fromLatin1(type);
        c.status = QString::fromLatin1(status);
        return c;
    };
    // The frozen card is dropped and virtual cards move to the front. Within each group the input
    // order stays: V1 before V3, P1 before P2. Type and status are compared without case, and
    // ENTITY sorts together with PHYSICAL.
    const auto sorted = VisaOutboundTransferFlowController::filterAndSortOutgoingTransferCards(
        {card("P1", "PHYSICAL", "ACTIVE"), card("V1", "VIRTUAL", "ACTIVE"), card("V2", "VIRTUAL", "FROZEN"),
         card("P2", "ENTITY", "ACTIVE"), card("V3", "virtual", "active")});
    QStringList ids;
    for (const auto& c : sorted)
        ids << c.cardId.value_or(QString());
    EXPECT_EQ(ids.join(','), "V1,V3,P1,P2");

    auto payee = [](const char* first, const char* last, const char* account) {
        VisaRemittancePayee p;
        p.firstName = QString::fromLatin1(first);
        p.lastName = QString::fromLatin1(last);
        p.accountNo = QString::fromLatin1(account);
        return p;
    };
    // The rows differ in case, in padding or by being empty. Four go in and two come out.
    const auto kept = VisaOutboundTransferFlowController::_dedupeRemittancePayees(
        {payee("San", "Zhang", "a@x.cn"), payee(" san", "ZHANG ", "a@x.cn"), payee("San", "Zhang", "A@x.cn"),
         payee("", "", "")});
    EXPECT_EQ(kept.size(), 2);

    VisaOutboundTransferFlowController c;
    VisaRemittancePayerInput form;
    form.firstName = "Li";
    form.lastName = "Wei";
    c.setPayerInput(form);
    // Three near matches for the same form: one differs in the case of the name, one has padded
    // names and certificate X, one has clean names and certificate Y.
    VisaRemittancePayer upper, exact, other;
    upper.firstName = "LI", upper.lastName = "Wei", upper.payerId = "1";
    exact.firstName = " Li", exact.lastName = "Wei ", exact.payerId = "2", exact.certNumber = "X";
    other.firstName = "Li", other.lastName = "Wei", other.payerId = "3", other.certNumber = "Y";
    // With no certificate number in the form, names alone decide. Padding is ignored, so both "2"
    // and "3" fit, and the first in the list is taken.
    EXPECT_EQ(str(c._matchRemittancePayer({upper, exact, other})->payerId), "2"); // case matters
    form.certNumber = "Y";
    c.setPayerInput(form);
    // Once the form has a certificate number it must agree too: "2" holds X and is passed over,
    // which leaves "3".
    EXPECT_EQ(str(c._matchRemittancePayer({upper, exact, other})->payerId), "3");
    EXPECT_FALSE(c._matchRemittancePayer({upper}));

    // A new payer or payee id drops the quote.
    c.setRemittanceQuote(VisaRemittanceQuote::fromJson(obj(R"({"quoteId":"Q"})")));
    // A blank id is not a new id, so the quote survives it. The real id "A-2" then drops the
    // quote, because it was priced for another payee.
    c.saveRemittancePayeeAccountId(QStringLiteral("  "));
    EXPECT_TRUE(c.remittanceQuote());
    c.saveRemittancePayeeAccountId(QStringLiteral("A-2"));
    EXPECT_FALSE(c.remittanceQuote());

    // One order at a time.
    EXPECT_TRUE(c.beginOrder());
    // A second begin is refused until endOrder runs. Every path that finishes an order, including
    // a failed one, has to call endOrder, or no further order can start.
    EXPECT_FALSE(c.beginOrder());
    c.endOrder();
    EXPECT_TRUE(c.beginOrder());
}

TEST(VisaOutboundRules, RecentTextsAndSharedSize)
{
    using namespace VisaOutboundRecentText;
    // An e-mail keeps two characters before the "@" and hides the rest, so "ab" has nothing to
    // hide. A number keeps its first three and last four digits: seven digits stay whole, and
    // eleven become "138****8000" after trimming.
    const QList<std::pair<OptText, QString>> masks = {
        {std::nullopt, "--"},           {QStringLiteral("ab@mail.cn"), "ab@mail.cn"},
        {QStringLiteral("abc@mail.cn"), "ab***@mail.cn"}, {QStringLiteral("1234567"), "1234567"},
        {QStringLiteral(" 13800138000 "), "138****8000"}};
    for (const auto& [in, out] : masks)
        EXPECT_EQ(_maskAccount(in), out) << str(in).toStdString();
    VisaOutboundRecentRecipient r;
    r.receiveAmount = QStringLiteral("1234.567");
    r.receiveCurrency = QStringLiteral("cny");
    // The amount is cut to two decimals, not rounded: 1234.567 gives 1,234.56. Text that is not a
    // number is passed through, still followed by the upper-case currency.
    EXPECT_EQ(_recentAmountText(r), "1,234.56 CNY");
    r.receiveAmount = QStringLiteral("n/a");
    EXPECT_EQ(_recentAmountText(r), "n/a CNY");
    // Text that cannot be read as a time is still tidied: the "T" becomes a space and everything
    // from the dot on is dropped.
    EXPECT_EQ(_formatRecentTime(QStringLiteral("not a timeTx.5")), "not a time x");
    r.paymentMethod = QStringLiteral("paypal_wallet");
    EXPECT_EQ(_recentPaymentMethodIcon(r), "assets/images/visa/icon_paypal.svg");
    r.walletType = QStringLiteral(" alipay ");
    EXPECT_EQ(_recentPaymentMethodIcon(r), "assets/images/visa/icon_alipay.svg") << "a known wallet type wins";
    EXPECT_EQ(VisaOutboundTransferCardDisplay::cardLastFour(VisaAccountCardData{}), "****");

    QFont font;
    font.setWeight(QFont::Medium);
    using H = VisaOutboundAdaptiveAmountTextHelper;
    // Blank and placeholder texts do not count towards the width, so the size stays at its upper
    // limit of 20.
    EXPECT_EQ(H::resolveSharedFontSize(font, {"", " -- "}, 160), 20);
    const double shortSize = H::resolveSharedFontSize(font, {"12.5", "--"}, 160);
    // One size serves the whole list, so the widest text decides: adding the long number shrinks
    // "12.5" as well, within the limits of 10 and 20.
    const double longSize = H::resolveSharedFontSize(font, {"12.5", "123456789012.123"}, 160);
    EXPECT_EQ(shortSize, 20);
    EXPECT_LT(longSize, 20);
    EXPECT_GE(longSize, 10);
    EXPECT_EQ(longSize, std::floor(longSize)); // whole steps only
    const QString huge = QStringLiteral("12345678901234567890123456789012345");
    // The size stops at 10 even when the text still does not fit. That is why the formatter below
    // has to refuse such input.
    EXPECT_EQ(H::resolveSharedFontSize(font, {huge}, 160), 10);
    const VisaOutboundAdaptiveAmountInputFormatter formatter(160, font);
    EXPECT_EQ(formatter.formatEditUpdate("12", huge), "12"); // refused whole, not cut
    EXPECT_EQ(formatter.formatEditUpdate(huge, huge), huge); // selection moves are never refused
    // Deleting must get through, or a user could not shorten a text that has reached the limit.
    EXPECT_EQ(formatter.formatEditUpdate("123", "12"), "12");

    // The field measures the raw edit before the decimals are cut: too wide raw is refused whole.
    VisaOutboundAmountValidator field;
    // Set by name, so the names must match the declared properties. Qt turns an unknown name into
    // a dynamic property and the validator would keep its default.
    field.setProperty("decimalPlaces", 2);
    // The width is measured at 10 pixels, the smallest size the text may shrink to, so it is the
    // widest edit the field can hold. The extra 1 leaves room for fractional glyph widths.
    QFont small(font);
    small.setPixelSize(10);
    const double width = QFontMetricsF(small).horizontalAdvance(QStringLiteral("1234567.12")) + 1;
    field.setProperty("maxWidth", width);
    field.setProperty("font", font);
    // The third row would fit after being cut to "1234567.12" but is refused for its raw width,
    // and its text is left untouched. The second is accepted and cut from four decimals to two in
    // place.
    const struct
    {
        const char* edit;
        QValidator::State state;
        const char* kept;
    } cases[] = {{"1234567.12", QValidator::Acceptable, "1234567.12"},
                 {"12345.6789", QValidator::Acceptable, "12345.67"},
                 {"1234567.123456", QValidator::Invalid, "1234567.123456"},
                 {"", QValidator::Acceptable, ""}};
    for (const auto& c : cases) {
        // validate takes text and cursor by reference and may change both, so each row needs its
        // own copies, and the text is compared after the call.
        QString text = QString::fromLatin1(c.edit);
        int pos = int(text.size());
        EXPECT_EQ(field.validate(text, pos), c.state) << c.edit;
        EXPECT_EQ(text, c.kept) << c.edit;
    }
}

TEST(VisaOutboundRules, PayeeAccountRules)
{
    struct Case
    {
        const char* wallet;
        const char* account;
        bool valid;
        // Separate from valid because a blank account is invalid but gives no message: the user
        // has not typed anything to correct.
        bool message;
    };
    // A phone number is accepted for ALIPAY alone, while an e-mail works for both wallets. Outer
    // blanks are ignored, a plus in the local part is allowed, and a domain without a dot is
    // refused.
    for (const Case& c : QList<Case>{{"ALIPAY", "13800138000", true, false},
                                     {"PAYPAL", "13800138000", false, true},
                                     {"ALIPAY", "abc123", false, true},
                                     {"ALIPAY", " li.wei@mail.cn ", true, false},
                                     {"PAYPAL", "jo+pay@mail.co.uk", true, false},
                                     {"PAYPAL", "jo@mail", false, true},
                                     {"PAYPAL", "  ", false, false}}) {
        EXPECT_EQ(VisaOutboundPayeeRules::_isValidPayeeAccount(c.wallet, c.account), c.valid) << c.wallet << " " << c.account;
        EXPECT_EQ(!VisaOutboundPayeeRules::_payeeAccountInvalidMessage(c.wallet, c.account).isEmpty(), c.message) << c.account;
    }
}

TEST(VisaOutboundRules, RecipientStepsNeedLetterNamesAndAUsableAccount)
{
    struct Case
    {
        const char* payerFirst;
        const char* payeeFirst;
        const char* account;
        bool payerStep, payeeStep;
    };
    // Each step looks at its own side: the bad payee names and account leave the payer step open,
    // and an empty payer name leaves the payee step complete. A blank inside a name is allowed,
    // but a name made of blanks is not.
    for (const Case& c : QList<Case>{{"Mira", "Wei", "13800138000", true, true},
                                     {"Mira Jo", "Wei", "13800138000", true, true},
                                     // a digit in the payer's name holds the payer step only; the payee step is the payee's
                                     {"Mira2", "Wei", "13800138000", false, true},
                                     {"Mira", "W\u00e9i", "13800138000", true, false}, // a letter outside A-Z
                                     {"Mira", " ", "13800138000", true, false},
                                     {"Mira", "Wei", "abc123", true, false},
                                     {"", "Wei", "13800138000", false, true}}) {
        // A new flow per row, so that names and accounts from one case cannot carry over into the
        // next.
        VisaOutboundTransferFlowController flow;
        VisaRemittancePayerInput payer;
        // Names are read as UTF-8 because one row holds an accented letter. Read as Latin-1 it
        // would become two other characters and test something else.
        payer.firstName = QString::fromUtf8(c.payerFirst);
        // The other payer fields stay valid and fixed, so the first name alone decides the payer
        // step.
        payer.lastName = "Holloway";
        payer.certType = "PASSPORT";
        payer.certNumber = "K4419022";
        flow.setPayerInput(payer);
        flow.setPayee(QString::fromUtf8(c.payeeFirst), "Zhang", QString::fromLatin1(c.account));
        EXPECT_EQ(flow.view().canRecipientNext, c.payerStep) << c.payerFirst << "/" << c.payeeFirst;
        EXPECT_EQ(flow.isRecipientComplete(), c.payeeStep) << c.payerFirst << "/" << c.payeeFirst << "/" << c.account;
    }
}
