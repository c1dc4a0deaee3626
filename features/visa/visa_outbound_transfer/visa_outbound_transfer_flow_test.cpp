// The outbound flow controller against the sandbox's remittance service as the demo account: payer
// reuse, favourites, recent paging, joined parameter loads, and one order per quote that debits the
// card by the quote's pay amount.
#include "features/account/account_fixture_test.h"
#include "features/account/security/user_fa_repository.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"

#include "common/extensions/number_format_extension.h"
#include "common/network/api_client.h"
#include "common/network/submit_failure.h"

#include "common/widgets/loading.h"

#include <QJsonArray>

using account_test::AccountSandboxTest;

namespace {

const ConvertMap sandboxRates = {{"usdt", {{"cny", *Decimal::parse("7.2954")}, {"usd", *Decimal::parse("1.0002")}}}};

class VisaOutboundFlowTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        signInDemo();
        flow = std::make_unique<VisaOutboundTransferFlowController>();
        flow->setRatesForTest(sandboxRates);
    }
    void TearDown() override
    {
        flow.reset();
        AccountSandboxTest::TearDown();
    }
    qsizetype sent(const QByteArray& method, const QString& path)
    {
        qsizetype n = 0;
        for (const SandboxRecord& r : sandbox().requests(path))
            n += r.method == method;
        return n;
    }
    QString proof()
    {
        const auto item = await(
            UserFaRepository::shared().getFaCheckItemResp(QString(), FaBizType::visaOutboundTransfer, QString()));
        if (!item || !item->faCheckId)
            return {};
        User2faVerifyReq req;
        req.faCheckId = *item->faCheckId;
        req.faBizType = faBizTypeCode(FaBizType::visaOutboundTransfer);
        req.emailCode = req.mobileCode = req.googleCode = QStringLiteral("123456");
        const auto result = await(UserFaRepository::shared().getFaResult(req));
        return result ? result->faResultId.value_or(QString()) : QString();
    }
    void fillPayer(const char* cert)
    {
        VisaRemittancePayerInput p;
        p.firstName = "Mira";
        p.lastName = "Holloway";
        p.certType = "PASSPORT";
        p.certNumber = QString::fromLatin1(cert);
        flow->setPayerInput(p);
    }
    /// The toasts the user saw since the last look (the debounce keeps only the last of a burst).
    QStringList toasts()
    {
        advance(SnackBarState::debounceMs);
        QStringList shown;
        for (const auto& m : SnackBarState::instance().history())
            shown << m.text;
        SnackBarState::instance().resetForTest();
        return shown;
    }
    std::unique_ptr<VisaOutboundTransferFlowController> flow;
};

} // namespace

TEST_F(VisaOutboundFlowTest, CardholderPrefillKeepsTypedValuesAndFollowsTheRecordElsewhere)
{
    VisaRemittancePayerInput typed;
    typed.firstName = "Ann";
    typed.mobile = "90001111";
    typed.region = "CN";
    typed.nationCode = "86";
    flow->setPayerInput(typed);
    await(flow->prefillPayerFromCardholder());
    const VisaRemittancePayerInput p = flow->payerInput();
    EXPECT_EQ(p.firstName, "Ann");
    EXPECT_EQ(p.mobile, "90001111");
    EXPECT_EQ(p.lastName, "Holloway"); // empty, so filled
    EXPECT_EQ(p.region, "SG");
    EXPECT_EQ(p.birthday, "1991-04-17");
    EXPECT_EQ(p.nationCode, "65");
    EXPECT_TRUE(p.certType.isEmpty()) << "the document type is the user's own choice";
}

TEST_F(VisaOutboundFlowTest, PayerIsRegisteredOnEachConfirmation)
{
    const QString payers = VisaRepository::remittancePayersPath;
    fillPayer("K4419022");
    EXPECT_TRUE(await(flow->submitRemittancePayer()));
    const QString first = flow->remittancePayerId();
    EXPECT_FALSE(first.isEmpty());
    EXPECT_EQ(sent("POST", payers), 1);
    EXPECT_EQ(sent("GET", payers), 0) << "the registered payers are not consulted here";
    // The body in the service's key order, the type as its key.
    const QJsonObject body = QJsonDocument::fromJson(sandbox().requests(payers).last().body).object();
    EXPECT_EQ(body.value("subjectType").toString(), "INDIVIDUAL");
    EXPECT_EQ(body.value("certNumber").toString(), "K4419022");

    EXPECT_TRUE(await(flow->submitRemittancePayer()));
    EXPECT_EQ(sent("POST", payers), 2) << "each confirmation registers again";

    // Letters are the form's rule; the registration itself stops only at an empty field.
    VisaRemittancePayerInput hyphen = flow->payerInput();
    hyphen.firstName = QStringLiteral("Anne-Marie");
    flow->setPayerInput(hyphen);
    EXPECT_TRUE(await(flow->submitRemittancePayer()));
    EXPECT_EQ(sent("POST", payers), 3);

    fillPayer("");
    EXPECT_FALSE(await(flow->submitRemittancePayer())); // incomplete: nothing sent
    EXPECT_EQ(sent("POST", payers), 3);
}

TEST_F(VisaOutboundFlowTest, FavouritesAndRecentPaging)
{
    await(flow->loadRemittancePayees());
    ASSERT_EQ(flow->remittancePayees().size(), 2);
    flow->setPayee(" Wei ", "Zhang", "13800138000");
    EXPECT_TRUE(flow->isPayeeInRemittanceList());
    EXPECT_FALSE(await(flow->addCurrentPayeeAsFavorite())); // already a favourite

    flow->setPayee("Lan", "Chen", "13911112222");
    EXPECT_TRUE(await(flow->addCurrentPayeeAsFavorite()));
    EXPECT_EQ(flow->remittancePayees().size(), 3);
    EXPECT_FALSE(flow->remittancePayeeAccountId().isEmpty());
    EXPECT_TRUE(await(flow->removeRemittancePayee(flow->remittancePayees().last())));
    EXPECT_EQ(flow->remittancePayees().size(), 2);

    // 25 orders: a full first page promises more; the next page comes from the last id.
    await(flow->loadRecentOrders());
    EXPECT_EQ(flow->recentOrders().size(), 20);
    EXPECT_TRUE(flow->hasMoreRecent());
    await(flow->showMoreRecent());
    EXPECT_EQ(flow->recentOrders().size(), 25);
    EXPECT_EQ(flow->recentVisibleCount(), 40);
    EXPECT_FALSE(flow->hasMoreRecent());
    EXPECT_EQ(sandbox().requests(VisaRepository::remittanceOrdersPath).last().query.queryItemValue("fromId"),
              flow->recentOrders().at(19).id.value_or(QString()));

    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(await(VisaRepository::visaRemittanceDeleteOrder(flow->recentOrders().at(i).orderId.value_or(QString()))));
    await(flow->loadRecentOrders());
    EXPECT_EQ(flow->recentOrders().size(), 19);
    EXPECT_FALSE(flow->hasMoreRecent());

    // A past order fills the payee form and its account id.
    await(flow->applyRecent(flow->recentOrders().first()));
    EXPECT_FALSE(flow->payeeAccountNo().isEmpty());
    EXPECT_FALSE(flow->remittancePayeeAccountId().isEmpty());

    // A favourite whose id is blank has none: it leaves the list here, and nothing is sent.
    sandbox().addRoute("GET", VisaRepository::remittancePayeesPath, [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonArray{QJsonObject{{"firstName", "Lan"}, {"lastName", "Chen"},
                                                       {"accountNo", "13911112222"}, {"accountId", " "}}});
    });
    await(flow->loadRemittancePayees());
    ASSERT_EQ(flow->remittancePayees().size(), 1);
    const qsizetype deletes = sent("DELETE", VisaRepository::remittancePayeesPath + "/ ");
    EXPECT_TRUE(await(flow->removeRemittancePayee(flow->remittancePayees().first())));
    EXPECT_TRUE(flow->remittancePayees().isEmpty());
    EXPECT_EQ(sent("DELETE", VisaRepository::remittancePayeesPath + "/ "), deletes);
}

TEST_F(VisaOutboundFlowTest, ParameterLoadsAreJoined)
{

    auto first = flow->ensureRemittanceParams();
    auto second = flow->ensureRemittanceParams();
    await(std::move(first));
    await(std::move(second));
    EXPECT_TRUE(flow->hasRemittanceParams());
    EXPECT_EQ(sandbox().requests(VisaRepository::remittanceParamsPath).size(), 1);
    await(flow->ensureRemittanceParams());
    EXPECT_EQ(sandbox().requests(VisaRepository::remittanceParamsPath).size(), 1);
}

// Next Step first asks again for parameters that did not load, before it looks at the quote.
TEST_F(VisaOutboundFlowTest, NextStepLoadsMissingParametersFirst)
{
    const SandboxHandler params = sandbox().route("GET", VisaRepository::remittanceParamsPath);
    sandbox().addRoute("GET", VisaRepository::remittanceParamsPath,
                       [](const SandboxRequest&) { return SandboxReply::fail(5000, QStringLiteral("busy")); });
    await(flow->ensureRemittanceParams());
    ASSERT_FALSE(flow->hasRemittanceParams());
    sandbox().addRoute("GET", VisaRepository::remittanceParamsPath, params);
    flow->confirmNext();
    ASSERT_TRUE(waitFor([&] { return flow->hasRemittanceParams() && !flow->isOrderInFlight(); }));
}

TEST_F(VisaOutboundFlowTest, AmountNextTakesTheMinimumOnceTheParametersAreIn)
{
    // A slow parameters answer whose minimum is below the built-in 20.
    sandbox().addRoute("GET", VisaRepository::remittanceParamsPath, [](const SandboxRequest&) {
        SandboxReply reply = SandboxReply::ok(QJsonObject{{"paymentMethods", QJsonArray{"ALIPAY", "PAYPAL"}},
                                                          {"gsTransferMinAmount", "10"}, {"gsTransferFeeRate", "0.01"},
                                                          {"gsTransferMinFee", "1"}, {"gsTransferFee", "1"}});
        reply.delayMs = 300;
        return reply;
    });
    const QString belowTen = QString::fromUtf8("Single transfer must be \u226510.00USDT");
    struct Case { const char* amount; QString warned; };
    const Case cases[] = {
        {"", "Please enter amount"},
        {"0.00", "Please enter amount"},
        {"15", {}}, // sent while the slow answer loads: under the built-in minimum, over the loaded one
        {"5", belowTen},
    };
    for (const Case& c : cases) {
        flow->amountNext(QString::fromLatin1(c.amount));
        ASSERT_TRUE(waitFor([&] { return !flow->view().amountChecking; })) << c.amount;
        const QStringList seen = toasts();
        if (c.warned.isEmpty())
            EXPECT_FALSE(seen.contains(QString::fromUtf8("Single transfer must be \u226520.00USDT"))) << c.amount;
        else
            EXPECT_TRUE(seen.contains(c.warned)) << c.amount << ": " << seen.join(" | ").toStdString();
    }
    EXPECT_EQ(sandbox().requests(VisaRepository::remittanceParamsPath).size(), 1);

    // A frozen card is refused before anything else is looked at.
    VisaAccountCardData frozen;
    frozen.cardId = QStringLiteral("VC-7004");
    frozen.status = QStringLiteral("FROZEN");
    frozen.cardType = QStringLiteral("VIRTUAL");
    flow->setOutgoingCards({frozen});
    await(flow->selectCard("VC-7004"));
    ASSERT_TRUE(flow->selectedCard());
    toasts();
    flow->amountNext("50");
    ASSERT_TRUE(waitFor([&] { return !flow->view().amountChecking; }));
    EXPECT_EQ(toasts(), QStringList{"Frozen"});
}

TEST_F(VisaOutboundFlowTest, OneOrderPerQuoteDebitsTheQuotedPayment)
{
    // The preview's fiat code: the calculator fiat's, USD without one.
    const FiatCurrency chosen = flow->calculatorFiat();
    for (const auto& [symbol, code] : {std::pair<std::optional<QString>, QString>{QStringLiteral("EUR"), "EUR"},
                                       {std::nullopt, "USD"}, {QStringLiteral(" "), "USD"}}) {
        FiatCurrency fiat;
        fiat.symbol = symbol;
        flow->setCalculatorFiat(fiat);
        EXPECT_EQ(flow->previewFiatCode(), code);
    }
    flow->setCalculatorFiat(chosen);

    EXPECT_FALSE(await(flow->submit(QString()))); // no quote: nothing sent
    EXPECT_TRUE(sandbox().requests(VisaRepository::remittanceOrdersPath).isEmpty());

    const auto check = await(VisaRepository::getKYCCheck());
    ASSERT_TRUE(check);
    flow->setOutgoingCards(VisaOutboundTransferFlowController::filterAndSortOutgoingTransferCards(check->visaCards));
    await(flow->selectCard("VC-7001"));
    const Decimal before = *Decimal::parse(flow->selectedCardAvailableUsdt());

    fillPayer("K4419022");
    flow->setPayee("Wei", "Zhang", "13800138000");
    flow->setAmountText("50");
    EXPECT_TRUE(await(flow->ensureRemittanceIdsForTransfer()));
    EXPECT_EQ(flow->remittancePayeeAccountId(), "AC-4101");
    ASSERT_TRUE(await(flow->requestQuote()));
    const auto payment = flow->confirmPagePaymentAmount();
    ASSERT_TRUE(payment);
    EXPECT_FALSE(flow->isConfirmPagePaymentExceedsCardBalance());

    ASSERT_TRUE(flow->beginOrder());
    const auto detail = await(flow->submit(proof()));
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->status, "PROCESSING");
    EXPECT_EQ(flow->outboundOrderDetail()->orderId, detail->orderId);
    // The quote is single use: a second order with it is refused, and no order is left behind.
    EXPECT_FALSE(await(flow->submit(proof())));
    EXPECT_FALSE(flow->outboundOrderDetail());
    flow->endOrder();

    await(flow->refreshSelectedCardBalance());
    EXPECT_EQ(flow->selectedCardAvailableUsdt(),
              DecimalNumberFormatExtension::formatDown(before - *payment, 2));
    await(flow->loadRecentOrders());
    EXPECT_EQ(flow->recentOrders().first().orderId, detail->orderId);

    // A failed settlement refunds the card.
    ApiClient::PostOptions o;
    o.isShowLoading = false;
    o.data = QJsonValue(QJsonObject{{"orderId", *detail->orderId}, {"status", "FAILED"}});
    ASSERT_TRUE(await(ApiClient::instance().post("/sandbox/visa/remittance/settle", std::move(o))));
    await(flow->refreshSelectedCardBalance());
    EXPECT_EQ(flow->selectedCardAvailableUsdt(), DecimalNumberFormatExtension::formatDown(before, 2));
}

TEST_F(VisaOutboundFlowTest, FailedStepsSayTheServersReasonOrThatTheyFailed)
{
    const QString failed = QStringLiteral("Operation failed, please try again later");
    const SandboxHandler payers = sandbox().route("POST", VisaRepository::remittancePayersPath);
    // A refused payer registration: the server's reason, and nothing of the page's own over it.
    sandbox().addRoute("POST", VisaRepository::remittancePayersPath,
                       [](const SandboxRequest&) { return SandboxReply::fail(1001, QStringLiteral("Payer refused")); });
    fillPayer("K0000009");
    flow->setPayee("Wei", "Zhang", "13800138000");
    flow->recipientNext();
    ASSERT_TRUE(waitFor([&] { return !flow->view().recipientBusy && sent("POST", VisaRepository::remittancePayersPath) == 1; }));
    EXPECT_EQ(toasts(), QStringList{"Payer refused"});

    // An answer without the payer's id explains nothing: the page says the step failed, and the
    // payer step stays.
    sandbox().addRoute("POST", VisaRepository::remittancePayersPath,
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{}); });
    flow->recipientNext();
    ASSERT_TRUE(waitFor([&] { return !flow->view().recipientBusy && sent("POST", VisaRepository::remittancePayersPath) == 2; }));
    EXPECT_EQ(toasts(), QStringList{failed});
    EXPECT_EQ(flow->view().recipientStep, 0);
    sandbox().addRoute("POST", VisaRepository::remittancePayersPath, payers);

    // A quote the service refuses: the quote call says nothing itself, so the page tells that it
    // failed; "--" and Next Step off; the page asks again only when it is opened again.
    const SandboxHandler quotes = sandbox().route("POST", VisaRepository::remittanceQuotesPath);
    sandbox().addRoute("POST", VisaRepository::remittanceQuotesPath,
                       [](const SandboxRequest&) { return SandboxReply::fail(5000, QStringLiteral("Quote service busy")); });
    fillPayer("K4419022");
    flow->setAmountText("50");
    const qsizetype quotesBefore = sent("POST", VisaRepository::remittanceQuotesPath);
    flow->confirmStart();
    ASSERT_TRUE(waitFor([&] {
        return sent("POST", VisaRepository::remittanceQuotesPath) == quotesBefore + 1 && !flow->view().isQuoteLoading;
    }));
    EXPECT_EQ(toasts(), QStringList{failed});
    EXPECT_EQ(flow->view().paymentAmount, "--");
    EXPECT_FALSE(flow->view().canConfirm);

    // Leaving the page while its quote is on the way: the answer is dropped, nothing is said.
    sandbox().addRoute("POST", VisaRepository::remittanceQuotesPath, [](const SandboxRequest&) {
        SandboxReply reply = SandboxReply::ok(QJsonObject{{"quoteId", "Q-late"}});
        reply.delayMs = 300;
        return reply;
    });
    flow->confirmStart();
    ASSERT_TRUE(waitFor([&] { return sent("POST", VisaRepository::remittanceQuotesPath) == quotesBefore + 2; }));
    flow->confirmLeave();
    ASSERT_TRUE(waitFor([&] { return !Loading::isShowing(); }));
    EXPECT_FALSE(flow->remittanceQuote());
    EXPECT_EQ(toasts(), QStringList{});

    sandbox().addRoute("POST", VisaRepository::remittanceQuotesPath, quotes);
    flow->confirmStart();
    ASSERT_TRUE(waitFor([&] { return flow->view().canConfirm; }));
    EXPECT_NE(flow->view().paymentAmount, "--");

    // A refused order says why, and only that.
    const auto check = await(VisaRepository::getKYCCheck());
    ASSERT_TRUE(check);
    flow->setOutgoingCards(VisaOutboundTransferFlowController::filterAndSortOutgoingTransferCards(check->visaCards));
    await(flow->selectCard("VC-7001"));
    toasts();
    sandbox().addRoute("POST", VisaRepository::remittanceOrdersPath,
                       [](const SandboxRequest&) { return SandboxReply::fail(1002, QStringLiteral("Insufficient card balance")); });
    EXPECT_FALSE(await(flow->_placeAndShow(proof())));
    EXPECT_EQ(toasts(), QStringList{"Insufficient card balance"});
}

// The recipient page is left while its payer step is on the way: the late answer opens no payee
// step and asks for no payee lists; a payee step needs only a valid payee, not a letters-only payer.
TEST_F(VisaOutboundFlowTest, ALateRecipientStepIsDroppedAfterThePageHasGone)
{
    sandbox().addRoute("POST", VisaRepository::remittancePayersPath, [](const SandboxRequest&) {
        SandboxReply reply = SandboxReply::ok(QJsonObject{{"payerId", "P-late"}});
        reply.delayMs = 300;
        return reply;
    });
    flow->loadRecipientData();
    fillPayer("K4419022");
    flow->recipientNext();
    ASSERT_TRUE(waitFor([&] { return sent("POST", VisaRepository::remittancePayersPath) == 1; }));
    flow->recipientLeave();
    ASSERT_TRUE(waitFor([&] { return !Loading::isShowing(); }));
    EXPECT_EQ(flow->view().recipientStep, 0);
    EXPECT_EQ(sent("GET", VisaRepository::remittancePayeesPath), 0);
    EXPECT_EQ(sent("GET", VisaRepository::remittanceOrdersPath), 0);
    EXPECT_EQ(toasts(), QStringList{});

    // Coming back: the steps run again; a payer name outside the letters does not hold the payee step.
    flow->loadRecipientData();
    fillPayer("K4419022");
    flow->recipientNext();
    ASSERT_TRUE(waitFor([&] { return flow->view().recipientStep == 1; }));
    VisaRemittancePayerInput hyphen = flow->payerInput();
    hyphen.firstName = QStringLiteral("Anne-Marie");
    flow->setPayerInput(hyphen);
    flow->setPayee("Wei", "Zhang", "13800138000");
    EXPECT_TRUE(flow->view().canRecipientNext);
}

// An order whose answer is a 5xx after booking may have debited the card: the user reads "outcome
// unknown" once, the card's balance is read again before the confirm takes another tap, and the
// order is not sent again by itself.
TEST_F(VisaOutboundFlowTest, AnOrderOfUnknownOutcomeIsToldOnceAndReadsTheBalanceAgain)
{
    const auto check = await(VisaRepository::getKYCCheck());
    ASSERT_TRUE(check);
    flow->setOutgoingCards(VisaOutboundTransferFlowController::filterAndSortOutgoingTransferCards(check->visaCards));
    await(flow->selectCard("VC-7001"));
    fillPayer("K4419022");
    flow->setPayee("Wei", "Zhang", "13800138000");
    flow->setAmountText("50");
    ASSERT_TRUE(await(flow->ensureRemittanceIdsForTransfer()));
    ASSERT_TRUE(await(flow->requestQuote()));
    const QString faResultId = proof();
    toasts();
    const qsizetype balanceReads = sandbox().requests(VisaRepository::virtualBalancesPath).size();
    sandbox().injectHttpFault(VisaRepository::remittanceOrdersPath, SandboxHttpFault::failedAfterHandling(500, 1));
    EXPECT_FALSE(await(flow->_placeAndShow(faResultId)));
    EXPECT_GT(sandbox().requests(VisaRepository::virtualBalancesPath).size(), balanceReads) << "the balance is read again";
    EXPECT_EQ(toasts(), QStringList{submit_failure::outcomeUnknownText()});
    EXPECT_EQ(sent("POST", VisaRepository::remittanceOrdersPath), 1) << "never sent again by itself";
}
