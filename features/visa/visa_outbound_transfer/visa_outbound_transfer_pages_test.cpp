// The outbound transfer in the app's navigator as the demo account, in both themes: start,
// recipient (a new payee saved as a favourite), amount, confirm and the code page to the status
// page, with the card debited by the quote's payment and the order heading the recent list; the
// risk switch that leaves at once; the passkey sheet placing one order; the status outcomes, the
// empty card state and the smallest amount size.
#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/extensions/number_format_extension.h"
#include "common/service/currency_service.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "features/account/account_fixture_test.h"
#include "features/account/controller/captcha_controller.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/visa_outbound_transfer/controller/visa_outbound_transfer_flow_controller.h"
#include "features/visa/visa_outbound_transfer/visa_outbound_transfer_nav.h"
#include "common/widgets/loading.h"
#include "platform/core/clock.h"
#include "platform/router/overlay_host.h"
#include "tests/support/demo_session.h"
#include "tests/support/label_contrast.h"

#include <QJsonDocument>
#include <QQuickItem>

namespace {

using namespace account_test;

// Drives the pages through the global Router and reads the outcome from the registered flow
// controller as well as from the drawn items. The Router, the Get registry, the passkey port and
// the navigation guards are all shared by the process, so what a case changes there has to be put
// back or it reaches the next case.
class VisaOutboundPagesTest : public AccountPageTest
{
protected:
    VisaOutboundPagesTest() : AccountPageTest(true) {}
    void SetUp() override
    {
        AccountPageTest::SetUp();
        // The guards outlive a case. Without the reset, an opening within 500 ms of the previous
        // one by the clock would be dropped, and the wait for the start page would time out.
        VisaOutboundTransferNav::resetForTest();
        // With no usable passkey the confirm page goes on to the codes page. The passkey case
        // replaces this function before it opens the flow.
        VisaOutboundPasskeyPort::current().hasUsablePasskey = []() -> QCoro::Task<bool> { co_return false; };
        Router::instance().setRoutes(RouterName::routerNames());
        ASSERT_TRUE(page->load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
        // What opened the flow: the bottom route, which is never popped.
        AppErrorZone::run([]() -> QCoro::Task<> {
            // Its name "/" is not an outbound route, so the pop loop of exitFlow() ends here.
            const RoutePage bottom{QUrl("qrc:/App/features/visa/visa_outbound_transfer/pages/VisaOutboundButton.qml"), {}};
            (void)co_await Router::instance().to(bottom, "/");
        }());
        ASSERT_TRUE(page->waitForStackIdle());
    }
    void TearDown() override
    {
        VisaOutboundPasskeyPort::resetForTest();
        // A case may end with the flow still open, and then nothing else has dropped its
        // controller.
        Get::remove<VisaOutboundTransferFlowController>({}, true);
        page.reset();
        Router::instance().setRoutes({});
        AccountPageTest::TearDown();
    }
    bool at(const QString& route)
    {
        // The comparison is exact, unlike VisaOutboundTransferNav::_routeIs, which also takes a
        // query. When the route is not reached the result is false without a wait for the stack.
        return page->waitFor([&] { return Router::instance().currentRoute() == route; }) && page->waitForStackIdle();
    }
    // Looked up again on each call, because the controller comes with the opening and goes with
    // exitFlow(). A pointer kept across either would be stale.
    VisaOutboundTransferFlowController* flow() { return Get::tryFind<VisaOutboundTransferFlowController>(); }
    // Falls back to a default view, so a condition polled while the flow opens or closes reads
    // plain defaults instead of going through a null pointer.
    VisaOutboundTransferView view() { return flow() ? flow()->view() : VisaOutboundTransferView(); }
    const AppColors& colours() const
    {
        // The expected colours come from the theme table for the case's own parameter, so one
        // check serves both the light and the dark run.
        return AppThemeData::colorsFor(GetParam() == PageTheme::Dark ? Brightness::dark : Brightness::light);
    }
    QColor colourOf(const char* name) { return page->item(name)->property("color").value<QColor>(); }
    std::optional<QJsonObject> post(const QString& path, const QJsonObject& body)
    {
        ApiClient::PostOptions o;
        // Keeps the loading overlay out of the calls that merely prepare the sandbox, so it does
        // not cover the page under test.
        o.isShowLoading = false;
        o.data = QJsonValue(body);
        return await(ApiClient::instance().post(path, std::move(o)));
    }
    /// Opens the flow as the card tab does and waits for the card and its balance.
    void openStart()
    {
        // Not awaited: open() completes when the start page closes, so waiting for it here would
        // block while the page is up.
        AppErrorZone::run(VisaOutboundTransferNav::open("VC-7001"));
        ASSERT_TRUE(at(VisaOutboundTransferNav::startRoute));
        ASSERT_TRUE(flow());
        // The app's rate table (no currency service runs here): the sandbox's own rates.
        flow()->setRatesForTest({{"usdt", {{"cny", *Decimal::parse("7.2954")}, {"usd", *Decimal::parse("1.0002")}}}});
        // The selected card and its balance are waited for together because callers read the
        // balance next. CodePathDebitsTheQuotedPaymentOnce parses it straight away, and "--" is no
        // number.
        ASSERT_TRUE(page->waitFor([&] { return view().cardState == "selected" && view().accountBalance != "--"; }));
    }
    /// The balance, the rate and the fee note sit inside the shown page's calculator box.
    void expectMetaRowsInCalculator()
    {
        // The start and the amount page use the same item names, and the start page stays in the
        // stack below the amount page, so the lookup has to go by what is shown.
        QQuickItem* calculator = page->shown("visaOutboundCalculatorBox");
        ASSERT_TRUE(calculator);
        for (const char* name : {"visaOutboundValue_balance", "visaOutboundValue_rate", "visaOutboundFeeNote"})
            EXPECT_TRUE(calculator->isAncestorOf(page->shown(name))) << name;
    }
    /// Recipient to confirm with a ready quote.
    void toConfirm(const char* first, const char* last, const char* account, bool favourite)
    {
        // The start page must be on top, so openStart() comes first. With favourite set, the payee
        // must not be on the list yet, since the step waits for the list to grow by one; the flag
        // also turns on the checks of how the amount page looks.
        page->setText("visaOutboundAmountInput", "50");
        page->tap("visaOutboundStartNext");
        ASSERT_TRUE(at(VisaOutboundTransferNav::recipientRoute));
        ASSERT_TRUE(page->waitFor([&] { return page->text("visaOutboundPayerFirst") == "Mira" || view().payer.firstName == "Mira"; }));
        page->setText("visaOutboundPayerCert", "K4419022");
        // The dialling code becomes +65 when the cardholder record has been applied. The payer
        // edit below starts from the view's payer, so made earlier it would lack the region and
        // the mobile.
        ASSERT_TRUE(page->waitFor([&] { return view().dialCode == "+65"; }));
        // The document type from its sheet: the box says a type is wanted, then shows the chosen one.
        if (view().payer.certType.isEmpty()) {
            EXPECT_EQ(page->text("visaOutboundCertTypeText"), "Please select the document type");
        }
        page->tap("visaOutboundCertType");
        ASSERT_TRUE(page->waitFor([&] { return page->shown("visaOutboundCertOption_PASSPORT") != nullptr; }));
        // The option can be found while the sheet is still moving. A tap at that moment could land
        // beside it.
        ASSERT_TRUE(page->waitForRest());
        ASSERT_TRUE(page->tapShown("visaOutboundCertOption_PASSPORT"));
        ASSERT_TRUE(page->waitFor([&] { return view().payer.certType == "PASSPORT"; }));
        ASSERT_TRUE(page->waitForStackIdle());
        EXPECT_EQ(page->text("visaOutboundCertTypeText"), "Passport");
        QVariantMap payer = view().payer.toMap(); // the cardholder's region and mobile stay
        // Inserting a map into a QMap replaces the values of keys that are already there, so these
        // three win over what the prefill or the fields had set.
        payer.insert({{"firstName", "Mira"}, {"lastName", "Holloway"}, {"certNumber", "K4419022"}});
        flow()->editPayer(payer);
        // The payer step first; the payee form comes after it.
        EXPECT_FALSE(page->item("visaOutboundPayeeStep")->isVisible());
        // One button serves both steps: this tap sends the payer and opens the payee form, and the
        // tap after the payee is filled in leads to the amount page.
        page->tap("visaOutboundRecipientNext");
        ASSERT_TRUE(page->waitFor([&] { return page->item("visaOutboundPayeeStep")->isVisible(); }));
        EXPECT_FALSE(page->item("visaOutboundPayerStep")->isVisible());
        EXPECT_FALSE(view().canRecipientNext) << "an empty payee form";
        page->setText("visaOutboundPayeeFirst", first);
        page->setText("visaOutboundPayeeLast", last);
        page->setText("visaOutboundPayeeAccount", account);
        // The controller gets the same values directly, so the boxes on the page and the payee
        // that the flow sends agree.
        flow()->editPayee(first, last, account);
        ASSERT_TRUE(page->waitFor([&] { return view().canRecipientNext; }));
        if (favourite) {
            const qsizetype before = flow()->remittancePayees().size();
            page->tap("visaOutboundAddFavourite");
            ASSERT_TRUE(page->waitFor([&] { return flow()->remittancePayees().size() == before + 1; }));
            // Rows count from 0, so row 19 is the last of a full first page of 20 orders. Waiting
            // for it means that the screenshot shows a filled list.
            ASSERT_TRUE(page->waitFor([&] { return page->exists("visaOutboundRecent19"); }));
            page->waitForStackIdle();
            page->screenshot(shot("visa_outbound_recipient"));
        }
        page->tap("visaOutboundRecipientNext");
        ASSERT_TRUE(at(VisaOutboundTransferNav::amountRoute));
        if (favourite) {
            // The receive text ends with the currency code once there is a converted amount. Read
            // earlier, the estimate could still be "--".
            ASSERT_TRUE(page->waitFor([&] { return view().receiveDisplay.endsWith("CNY"); }));
            // The estimate reads once, as a number without its code (the box names the currency).
            const QString estimate = page->shown("visaOutboundEstimate")->property("text").toString();
            EXPECT_EQ(estimate, view().estimate);
            EXPECT_FALSE(estimate.contains("CNY")) << estimate.toStdString();
            EXPECT_NE(estimate, "--");
            // Here a typed amount and its estimate brighten to the primary colour.
            EXPECT_EQ(colourOf("visaOutboundAmountInput"), colours().textPrimary());
            EXPECT_EQ(colourOf("visaOutboundEstimate"), colours().textPrimary());
            expectMetaRowsInCalculator();
            // The payee summary is its own bordered box with larger rows than the meta rows.
            QQuickItem* summary = page->shown("visaOutboundPayeeSummary");
            ASSERT_TRUE(summary);
            EXPECT_EQ(summary->property("border").value<QObject*>()->property("color").value<QColor>(), colours().dividerColor());
            EXPECT_GT(summary->property("border").value<QObject*>()->property("width").toReal(), 0);
            struct Look { const char* name; int size; QFont::Weight weight; };
            for (const Look& l : {Look{"visaOutboundLabel_payee", 14, QFont::Normal}, Look{"visaOutboundValue_payee", 14, QFont::Normal},
                                  Look{"visaOutboundLabel_payeeAccount", 14, QFont::Normal}, Look{"visaOutboundValue_payeeAccount", 14, QFont::Normal},
                                  Look{"visaOutboundLabel_receive", 14, QFont::Normal}, Look{"visaOutboundValue_receive", 16, QFont::Medium},
                                  Look{"visaOutboundLabel_balance", 12, QFont::Normal}, Look{"visaOutboundValue_balance", 12, QFont::Normal}}) {
                QQuickItem* text = page->shown(l.name);
                ASSERT_TRUE(text) << l.name;
                const QFont f = text->property("font").value<QFont>();
                EXPECT_DOUBLE_EQ(f.pointSizeF(), ScreenUtil::instance().pxFont(l.size)) << l.name;
                EXPECT_EQ(f.weight(), l.weight) << l.name;
                // Checks both directions with one line. "visaOutboundValue_receive" contains
                // "receive" and must lie inside the summary box; "visaOutboundLabel_balance"
                // contains neither word, so it must lie outside.
                EXPECT_EQ(summary->isAncestorOf(text), QByteArray(l.name).contains("payee") || QByteArray(l.name).contains("receive")) << l.name;
            }
            page->screenshot(shot("visa_outbound_amount"));
        }
        page->tap("visaOutboundAmountNext");
        ASSERT_TRUE(at(VisaOutboundTransferNav::confirmRoute));
        // Confirming becomes possible once the quote is in, so a caller can read the payment
        // amount right after this helper.
        ASSERT_TRUE(page->waitFor([&] { return view().canConfirm; }));
    }
    void submitCodes()
    {
        // Code fields that are absent or hidden are skipped. exists() is asked first, so item() is
        // not used on a field that the page does not have.
        for (const char* f : {"emailCode", "mobileCode", "googleCode"})
            if (page->exists(f) && page->item(f)->isVisible())
                page->setText(QString::fromLatin1(f) + "Field", "123456");
        page->tap("securitySubmit");
    }
};

} // namespace

// Follows the money from end to end: the balance is read before the order, the payment is taken
// from the quote, and the balance read afterwards must be lower by exactly that payment, whatever
// was typed as the amount.
TEST_P(VisaOutboundPagesTest, CodePathDebitsTheQuotedPaymentOnce)
{
    openStart();
    // The flow's bar: semi-bold title, a 20 back arrow.
    EXPECT_EQ(page->item("commonAppBarTitle")->property("font").value<QFont>().weight(), QFont::DemiBold);
    EXPECT_DOUBLE_EQ(page->item("newBackButtonIcon")->width(), ScreenUtil::instance().w(20));
    expectMetaRowsInCalculator();
    page->screenshot(shot("visa_outbound_start"));
    const Decimal before = *Decimal::parse(flow()->selectedCardAvailableUsdt());
    toConfirm("Lan", "Chen", "13911112222", true);
    const auto payment = flow()->confirmPagePaymentAmount();
    ASSERT_TRUE(payment);
    EXPECT_EQ(page->text("visaOutboundValue_payment"), DecimalNumberFormatExtension::formatDown(*payment, 2, true) + " USDT");
    page->screenshot(shot("visa_outbound_confirm"));

    // A second tap while the first is under way opens nothing more.
    if (Get::isRegistered<CaptchaController>())
        Get::remove<CaptchaController>({}, true);
    page->tap("visaOutboundConfirmNext");
    page->tap("visaOutboundConfirmNext");
    ASSERT_TRUE(at(VisaOutboundTransferNav::verificationRoute));
    // A captcha controller from earlier was removed before the taps, so the one found here was
    // registered on the way to this page.
    EXPECT_TRUE(Get::isRegistered<CaptchaController>()) << "the codes page finds a captcha controller";
    // The confirm page is still in the stack below. It must not accept another order while this
    // one is being verified.
    EXPECT_FALSE(view().canConfirm);
    ASSERT_TRUE(page->waitFor([&] { return page->exists("securitySubmit") && page->item("securitySubmit")->isVisible(); }));
    page->screenshot(shot("visa_outbound_verification"));
    submitCodes();
    ASSERT_TRUE(at(VisaOutboundTransferNav::statusRoute));
    EXPECT_EQ(page->text("visaOutboundStatusTitle"), "Transferring");
    // The clock is drawn in the theme's form.
    EXPECT_TRUE(page->item("visaOutboundStatusImage")->property("source").toString().endsWith(
        GetParam() == PageTheme::Dark ? "icon_transfer_processing_dark.png" : "icon_transfer_processing.png"));
    page->screenshot(shot("visa_outbound_status_processing"));
    qsizetype orders = 0;
    // The same path also answers the GET of the recent list, so just the POST records count as
    // orders.
    for (const SandboxRecord& r : sandbox().requests(VisaRepository::remittanceOrdersPath))
        orders += r.method == "POST";
    EXPECT_EQ(orders, 1);

    // Read explicitly, so the check does not depend on when the pages refresh the balance
    // themselves.
    await(flow()->refreshSelectedCardBalance());
    // The subtraction comes first and the cut to two places last. With 100.00 before and a payment
    // of 50.505, the rest of 49.495 reads 49.49; cutting the payment to 50.50 first would give
    // 49.50.
    EXPECT_EQ(flow()->selectedCardAvailableUsdt(), DecimalNumberFormatExtension::formatDown(before - *payment, 2));
    await(flow()->loadRecentOrders());
    EXPECT_EQ(flow()->recentOrders().first().orderId, flow()->outboundOrderDetail()->orderId);

    // Back leaves the whole flow.
    page->tap("visaOutboundStatusBack");
    ASSERT_TRUE(page->waitFor([&] { return !VisaOutboundTransferNav::isOutboundRoute(Router::instance().currentRoute()); }));
    // Popping the screens alone would leave the controller registered, and the next visitor would
    // meet the old payee and quote.
    EXPECT_FALSE(flow());
}

TEST_P(VisaOutboundPagesTest, TheAmountKeepsTheDecimalsOfUsdt)
{
    // The token list gives USDT six decimals.
    auto* currencies = Get::put(new CurrencyService(), {}, true);
    // The token is in place before the flow opens, so the amount field can find its precision from
    // the first typed character on.
    TokenModel usdt;
    usdt.id = 1;
    usdt.currency = QStringLiteral("usdt");
    usdt.maxPrecision = 6;
    currencies->setTokenList({usdt});
    openStart();
    struct Case { const char* typed; const char* kept; };
    // Extra decimals are cut and not rounded: rounding 20.12345678 to six places would give
    // 20.123457. A leading dot gains its zero, a second dot goes while the digits after it stay,
    // and the minus sign is dropped.
    const Case cases[] = {{"20.12345678", "20.123456"}, {".5", "0.5"}, {"1.2.3", "1.23"}, {"-7", "7"}};
    for (const Case& c : cases) {
        // Emptied first, so that each input is judged alone and not together with the text kept
        // from the one before.
        page->setText("visaOutboundAmountInput", "");
        page->typeText("visaOutboundAmountInput", c.typed);
        EXPECT_EQ(page->text("visaOutboundAmountInput"), c.kept) << c.typed;
        EXPECT_EQ(flow()->amountText(), c.kept) << "what the flow prices and sends: " << c.typed;
    }
    // This fixture's TearDown removes just the flow controller, so the service with its one-token
    // list is taken out here.
    Get::remove<CurrencyService>({}, true);
}

TEST_P(VisaOutboundPagesTest, RiskSwitchLeavesAtOnce)
{
    // The ban has to be in the sandbox before the flow opens, because no tap follows that could
    // make the flow ask again. The MOBILE rule selects the phone-change text, and 12 is the number
    // of hours that must appear in it.
    ASSERT_TRUE(post("/sandbox/withdraw/risk", {{"banned", true}, {"riskRule", "MOBILE"}, {"bannedHours", 12}}));
    // openStart() cannot be used here: it waits for a selected card and its balance, while this
    // flow closes by itself.
    AppErrorZone::run(VisaOutboundTransferNav::open("VC-7001"));
    ASSERT_TRUE(page->waitFor([&] { return !flow() && !VisaOutboundTransferNav::isOutboundRoute(Router::instance().currentRoute()); }));
    // The snack bar holds a message back for the debounce time. Without moving the clock past it,
    // the history would not have the warning yet.
    advance(SnackBarState::debounceMs);
    bool warned = false;
    for (const auto& m : SnackBarState::instance().history())
        warned = warned || m.text.contains("12 hours after modifying the phone number");
    EXPECT_TRUE(warned);
    // The ban is kept by the sandbox and not by the flow, so it is lifted again once the case is
    // done.
    post("/sandbox/withdraw/risk", {{"banned", false}});
}

TEST_P(VisaOutboundPagesTest, PasskeySheetPlacesTheOrder)
{
    // The demo account registers a passkey; the fake authenticator answers with it.
    ASSERT_TRUE(post("/v1/uaa/webauthn/register/begin", {}));
    // Finishing completes the registration that the begin call started, so the order of the two
    // calls matters.
    ASSERT_TRUE(post("/v1/uaa/webauthn/register/finish", {{"credential", R"({"id":"cred-1"})"}, {"userName", "demo"}}));
    // Replaced after SetUp, which installs the answer "no passkey", and before openStart(), so the
    // flow sees the passkey when it looks for one.
    VisaOutboundPasskeyPort::current().hasUsablePasskey = []() -> QCoro::Task<bool> { co_return true; };
    VisaOutboundPasskeyPort::current().credential = [](QString) -> QCoro::Task<std::optional<QString>> {
        co_return QStringLiteral(R"({"id":"cred-1"})");
    };
    openStart();
    // The answer decides whether the confirm page shows the passkey sheet or goes to the codes
    // page, so it must be in before the flow gets there.
    ASSERT_TRUE(page->waitFor([&] { return flow()->isPasskeyAvailable(); }));
    toConfirm("Wei", "Zhang", "13800138000", false);
    page->tap("visaOutboundConfirmNext");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaOutboundPasskeyStart"); }));
    page->waitForStackIdle();
    page->screenshot(shot("visa_outbound_passkey_sheet"));
    // Counts anew on each call, so the same lambda can show 0 after the abandoned check and 1
    // after the completed one.
    auto orders = [&] {
        qsizetype n = 0;
        for (const SandboxRecord& r : sandbox().requests(VisaRepository::remittanceOrdersPath))
            n += r.method == "POST";
        return n;
    };
    // The sheet closed while the check runs: no order goes out.
    page->tap("visaOutboundPasskeyStart");
    Router::instance().closeBottomSheet();
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    // The check waits this long by the clock, so the sheet was closed in the middle of it. Moving
    // the clock now gives the abandoned check its chance to go on; without that step, finding no
    // order would prove nothing.
    advance(VisaOutboundTransferFlowController::passkeyDelayMs);
    // The busy mark has to clear as well, or the second attempt below could not start.
    ASSERT_TRUE(page->waitFor([&] { return !view().passkeyBusy; }));
    EXPECT_EQ(orders(), 0);
    EXPECT_EQ(Router::instance().currentRoute(), VisaOutboundTransferNav::confirmRoute);
    page->tap("visaOutboundConfirmNext");
    // The sheet was open once before, so its open state is asked together with the button. The
    // button alone might be a remnant of the closed sheet.
    ASSERT_TRUE(page->waitFor([&] { return Router::instance().isBottomSheetOpen() && page->shown("visaOutboundPasskeyStart"); }));
    page->waitForStackIdle();
    page->tap("visaOutboundPasskeyStart");
    // The clock has not moved since the first tap, so this one falls into the running check and
    // must not lead to a second order.
    page->tap("visaOutboundPasskeyStart");
    advance(VisaOutboundTransferFlowController::passkeyDelayMs);
    ASSERT_TRUE(at(VisaOutboundTransferNav::statusRoute));
    EXPECT_EQ(orders(), 1);
}

TEST_P(VisaOutboundPagesTest, StatusOutcomesEmptyCardsAndSmallestSize)
{
    // PENDING shares its title with the order that has just been placed in the codes case: both
    // read "Transferring", as neither has an outcome yet.
    const QList<std::pair<const char*, const char*>> outcomes = {
        {"SUCCESS", "Transfer successful"}, {"FAILED", "Transfer failed"}, {"PENDING", "Transferring"}};
    for (const auto& [status, title] : outcomes) {
        VisaOutboundOrderDetail d;
        d.status = QString::fromLatin1(status);
        d.walletType = QStringLiteral("ALIPAY");
        d.fiatAmount = QStringLiteral("364.77");
        d.fiatCurrency = QStringLiteral("CNY");
        // The loop runs with no flow open. The page draws from the detail in its arguments, so no
        // card, quote or order is needed to see an outcome.
        VisaOutboundTransferStatusPageArgs args;
        args.detail = d;
        args.fromRecent = true;
        // The arguments go in as a parameter and not as a capture. A coroutine copies its
        // parameters into its own frame, whereas captures stay in the lambda object, a temporary
        // that is gone after this statement while the page is still open.
        AppErrorZone::run([](QVariant arguments) -> QCoro::Task<> {
            (void)co_await Router::instance().toNamed(VisaOutboundTransferNav::statusRoute, arguments);
        }(QVariant::fromValue(args)));
        ASSERT_TRUE(at(VisaOutboundTransferNav::statusRoute));
        EXPECT_EQ(page->text("visaOutboundStatusTitle"), title);
        EXPECT_EQ(page->text("visaOutboundStatusAmount"), "364.77 CNY");
        page->screenshot(shot(QStringLiteral("visa_outbound_status_") + QString::fromLatin1(status).toLower()));
        page->tap("visaOutboundStatusBack");
        // The old status page must be gone before the next round. Otherwise at() would be
        // satisfied by it at once, and the next title would be compared with the previous outcome.
        ASSERT_TRUE(page->waitFor([&] { return Router::instance().currentRoute() != VisaOutboundTransferNav::statusRoute; }));
        page->waitForStackIdle();
    }

    // Long amounts shrink to the smallest size; a digit more is refused.
    openStart();
    page->setText("visaOutboundAmountInput", "12345678901234567890");
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaOutboundEstimate") != "--"; }));
    const QString kept = page->text("visaOutboundAmountInput");
    EXPECT_EQ(kept, "12345678901234567890");
    page->setText("visaOutboundAmountInput", kept + "1234567890");
    EXPECT_EQ(page->text("visaOutboundAmountInput"), kept);
    // The start page keeps a typed amount and its estimate muted; both arrows are pictures.
    EXPECT_EQ(colourOf("visaOutboundAmountInput"), colours().textTertiary());
    // toConfirm() expects the primary colour for the same two items on the amount page, so one
    // fixed colour in the shared calculator cannot satisfy both pages.
    EXPECT_EQ(colourOf("visaOutboundEstimate"), colours().textTertiary());
    for (const char* arrow : {"visaOutboundSourceArrow", "visaOutboundFiatArrow"})
        EXPECT_TRUE(page->item(arrow)->property("source").toString().endsWith("caret_down.svg")) << arrow;
    page->screenshot(shot("visa_outbound_start_long_amount"));

    // A user without an eligible card.
    VisaOutboundTransferNav::exitFlow();
    // The demo user's screens are gone before another account signs in, so none of them goes on
    // working under the new session.
    ASSERT_TRUE(page->waitFor([&] { return !VisaOutboundTransferNav::isOutboundRoute(Router::instance().currentRoute()); }));
    page->waitForStackIdle();
    ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
    // The earlier opening left its time behind. The reset lets the next one through even if the
    // clock has moved less than 500 ms since.
    VisaOutboundTransferNav::resetForTest();
    // With an empty id open() adds no "cardId" parameter. openStart() would not do, since it waits
    // for a selected card and this user has none.
    AppErrorZone::run(VisaOutboundTransferNav::open(QString()));
    ASSERT_TRUE(at(VisaOutboundTransferNav::startRoute));
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaOutboundSourceEmpty") == "No card available"; }));
    ASSERT_TRUE(answeredAndAtRest());
    page->screenshot(shot("visa_outbound_start_no_card"));
}

// Type sizes are plain pixels and the calculator's lengths design units: on a wider phone the
// first stay and the second grow; the recipient form's boxes are plain pixels too.
TEST_P(VisaOutboundPagesTest, StatedSizesOnAWidePhone)
{
    // The screen measures are shared by the process. A destructor puts them back even when a
    // failed ASSERT leaves the case early, which a call at the end would not do.
    struct Reset { ~Reset() { ScreenUtil::instance().resetForTest(); } } reset;
    // Set before the flow opens, so the pages are laid out at this size from the start.
    ScreenUtil::instance().configure(430, 932);
    // At a factor of 1 a design unit and a plain pixel are the same length, and the checks below
    // could not tell them apart. Above 1.1, a length of 24 units is drawn wider than 26.4.
    ASSERT_GT(ScreenUtil::instance().scaleWidth(), 1.1);
    openStart();
    const ScreenUtil& su = ScreenUtil::instance();
    auto px = [&](const char* name) {
        QQuickItem* item = page->item(name);
        // A missing item gives -1, which no font size equals, so the check fails with the item's
        // name instead of reading through a null pointer.
        return item ? su.fontPixels(item->property("font").value<QFont>()) : -1.0;
    };
    const struct { const char* item; double pixels; } fonts[] = {
        {"visaOutboundLabel_balance", 12}, {"visaOutboundValue_balance", 12}, {"visaOutboundHint_rate", 10},
        {"visaOutboundAmountInput", 20}, {"visaOutboundEstimate", 20},
    };
    for (const auto& f : fonts)
        EXPECT_DOUBLE_EQ(px(f.item), f.pixels) << f.item;
    // The rate hint is muted, like the estimate beside an empty amount.
    EXPECT_EQ(colourOf("visaOutboundHint_rate"), colours().textTertiary());
    // A width or height of -1 means that this side is not checked: the amount field has a stated
    // width alone, and the button a stated height alone.
    const struct { const char* item; double width, height; } boxes[] = {
        {"visaOutboundTokenIcon", su.w(24), su.w(24)}, {"visaOutboundFiatIcon", su.w(24), su.w(24)},
        {"visaOutboundAmountInput", su.w(160), -1}, {"visaOutboundStartNext", -1, su.h(48)},
    };
    for (const auto& b : boxes) {
        QQuickItem* item = page->item(b.item);
        ASSERT_TRUE(item) << b.item;
        if (b.width >= 0) {
            EXPECT_DOUBLE_EQ(item->width(), b.width) << b.item;
        }
        if (b.height >= 0) {
            EXPECT_DOUBLE_EQ(item->height(), b.height) << b.item;
        }
    }

    page->tap("visaOutboundStartNext");
    ASSERT_TRUE(at(VisaOutboundTransferNav::recipientRoute));
    ASSERT_TRUE(page->waitFor([&] { return view().dialCode == "+65"; }));
    // These heights are compared with 48 itself, while the start page's button above is compared
    // with su.h(48). Turning one kind into the other would break the look on this screen.
    for (const char* box : {"visaOutboundPayerFirstBox", "visaOutboundCertType", "visaOutboundPayerNationalityBox",
                            "visaOutboundWalletSelector", "visaOutboundRecipientNext"})
        EXPECT_DOUBLE_EQ(page->item(box)->height(), 48) << box;
    EXPECT_DOUBLE_EQ(px("visaOutboundPayerDialCodeText"), 16);
    // The document type sheet's title is 18 on any phone.
    page->tap("visaOutboundCertType");
    ASSERT_TRUE(page->waitFor([&] { return page->shown("visaOutboundCertTypeTitle") != nullptr; }));
    EXPECT_DOUBLE_EQ(px("visaOutboundCertTypeTitle"), 18);
    EXPECT_EQ(page->text("visaOutboundCertTypeTitle"), "Select Document Type");
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("visa_outbound_cert_type_sheet"));
    Router::instance().closeBottomSheet();
    // The sheet has to be gone first, so that the back() below acts on the recipient page and not
    // on the sheet.
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    EXPECT_TRUE(page->item("visaOutboundPayerDialCodeArrow")->property("source").toString().endsWith("caret_down.svg"));
    // The payee step is still hidden at this point, but its items already exist, so the colour can
    // be read without filling in the payer.
    EXPECT_EQ(colourOf("visaOutboundPayeeAccountError"), colours().errorDefault());
    // Back on the start page: the incomplete form's Next Step is drawn faded, as designed.
    Router::instance().back();
    ASSERT_TRUE(at(VisaOutboundTransferNav::startRoute));
}

// One long walk whose parts build on each other: the payer must be complete before the payee step
// opens, that step loads the recent orders and the frequent payees, and the deletes work on those
// loaded lists.
TEST_P(VisaOutboundPagesTest, SharedFiatSheetPayerContactAndConfirmedDeletes)
{
    openStart();
    // The card picker opens on fresh balances and a pick selects the card.
    page->tap("visaOutboundSourceTile");
    // The longer wait leaves time for the balances to be read before the rows appear.
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaOutboundPickCard0"); }, 5000)) << view().cards.size();
    ASSERT_TRUE(page->waitForStackIdle());
    EXPECT_TRUE(page->item("visaOutboundPickCardSelected0")->isVisible());
    // Its title: semi-bold 18, in a 48-unit band.
    QQuickItem* pickerTitle = page->shown("visaOutboundPickerTitle");
    ASSERT_TRUE(pickerTitle);
    EXPECT_EQ(pickerTitle->property("text").toString(), "Select expenditure account");
    EXPECT_DOUBLE_EQ(pickerTitle->height(), ScreenUtil::instance().h(48));
    EXPECT_EQ(pickerTitle->property("font").value<QFont>().weight(), QFont::DemiBold);
    EXPECT_DOUBLE_EQ(ScreenUtil::instance().fontPixels(pickerTitle->property("font").value<QFont>()), 18);
    page->screenshot(shot("visa_outbound_card_picker"));
    ASSERT_TRUE(page->tapShown("visaOutboundPickCard0"));
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    EXPECT_EQ(flow()->selectedCardId(), "VC-7001");
    ASSERT_TRUE(page->waitForStackIdle());

    // The shared display-currency sheet, fiat only: the pick is this flow's alone.
    page->tap("visaOutboundFiatCode");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("fiatRow_EUR"); }, 5000));
    // Fiat only holds whether the crypto rows are absent or merely hidden, so both are accepted.
    EXPECT_FALSE(page->exists("cryptoRow_BTC") && page->item("cryptoRow_BTC")->isVisible());
    page->waitForStackIdle();
    page->screenshot(shot("visa_outbound_fiat_sheet"));
    page->tap("fiatRow_EUR");
    ASSERT_TRUE(page->waitFor([&] { return view().fiatCode == "EUR" && !Router::instance().isBottomSheetOpen(); }));

    // The orders path also serves the recent list, so if this count grows before the payer is
    // sent, the list was loaded too early.
    const qsizetype ordersBefore = sandbox().requests(VisaRepository::remittanceOrdersPath).size();
    page->tap("visaOutboundStartNext");
    ASSERT_TRUE(at(VisaOutboundTransferNav::recipientRoute));
    // Nationality and dialling code follow the cardholder record.
    ASSERT_TRUE(page->waitFor([&] { return view().dialCode == "+65"; }));
    EXPECT_EQ(page->text("visaOutboundPayerNationality"), "SG");
    EXPECT_EQ(flow()->payerInput().mobile, "81234567");
    // An incomplete payer keeps Next off; a complete one opens the payee step.
    EXPECT_FALSE(view().canRecipientNext);
    page->setText("visaOutboundPayerCert", "K4419022");
    QVariantMap payer = view().payer.toMap();
    // The cardholder prefill leaves the document type empty, so the payer stays incomplete until
    // the type and the number are given here.
    payer.insert({{"certType", "PASSPORT"}, {"certNumber", "K4419022"}});
    flow()->editPayer(payer);
    ASSERT_TRUE(page->waitFor([&] { return view().canRecipientNext; }));
    ASSERT_TRUE(page->waitForStackIdle());
    page->screenshot(shot("visa_outbound_payer_form"));
    EXPECT_EQ(sandbox().requests(VisaRepository::remittanceOrdersPath).size(), ordersBefore) << "the payee lists wait for the payer";
    page->tap("visaOutboundRecipientNext");
    // Asked straight after the tap without any wait, so the overlay has to be up by the time the
    // tap returns. A delay would leave the page open to a second tap.
    EXPECT_TRUE(Loading::isShowing()) << "the overlay covers the page while the payer goes out";
    ASSERT_TRUE(page->waitFor([&] { return page->item("visaOutboundPayeeStep")->isVisible(); }));
    EXPECT_FALSE(Loading::isShowing());
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaOutboundRecent0") && !flow()->remittancePayees().isEmpty(); }));
    EXPECT_FALSE(page->exists("visaOutboundFavourite0")) << "frequent payees wait in their sheet";

    // Scrolls the form until the item is in view.
    auto reveal = [&](const char* name) {
        QQuickItem* list = page->item("visaOutboundRecipientScroll");
        auto* content = list->property("contentItem").value<QQuickItem*>();
        // The position is taken within the scrolled content, and 200 pixels are left above the
        // item. An item at 900 scrolls the list to 700; one at 150 would give -50, which is raised
        // to 0 so that the list does not go above its top.
        const double y = page->item(name)->mapToItem(content, QPointF()).y();
        list->setProperty("contentY", std::max(0.0, y - 200));
        ASSERT_TRUE(page->waitForStackIdle());
    };
    auto answer = [&](const char* button) {
        ASSERT_TRUE(page->waitFor([&] { return page->exists(button) && page->item(button)->isVisible(); }));
        page->waitForStackIdle();
        page->tap(button);
        ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
        page->waitForStackIdle();
    };
    // A copy of the id, because the delete replaces the list that it came from.
    const OptText first = flow()->recentOrders().first().orderId;
    reveal("visaOutboundRecentEdit");
    page->tap("visaOutboundRecentEdit");
    ASSERT_TRUE(page->waitFor([&] { return page->item("visaOutboundRecentDelete0")->isVisible(); }));
    reveal("visaOutboundRecentDelete0");
    {
        // The bins are drawn in the text colour, so they read on the page in both themes.
        QQuickItem* bin = page->item("visaOutboundRecentDelete0");
        const QColor tint = bin->property("tint").value<QColor>();
        EXPECT_EQ(tint, colours().textPrimary());
        EXPECT_GE(label_contrast::ratio(tint, bin->window()->color()), 3.0);
    }
    page->tap("visaOutboundRecentDelete0");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaOutboundConfirmYes"); }));
    page->waitForStackIdle();
    page->screenshot(shot("visa_outbound_delete_confirm"));
    answer("visaOutboundConfirmNo");
    EXPECT_EQ(flow()->recentOrders().first().orderId, first) << "Cancel deletes nothing";
    // Cancelling leaves the edit mode on, so the bin can be tapped again without another tap on
    // Edit.
    reveal("visaOutboundRecentDelete0");
    page->tap("visaOutboundRecentDelete0");
    answer("visaOutboundConfirmYes");
    // The list may be empty for a moment while it reloads, and first() must not be called on an
    // empty list, so isEmpty() is asked first.
    ASSERT_TRUE(page->waitFor([&] { return !flow()->recentOrders().isEmpty() && flow()->recentOrders().first().orderId != first; }));

    // The frequent payees sheet: the bin asks first and the sheet stays open on the reloaded list.
    const qsizetype payees = flow()->remittancePayees().size();
    // Unlike answer(), this waits for the question alone to go. The payees sheet stays open
    // beneath it, so a wait for no open sheet would run into its time limit.
    const auto sheetAnswer = [&](const char* button) {
        ASSERT_TRUE(page->waitFor([&] { return page->exists(button) && page->item(button)->isVisible(); }));
        page->waitForStackIdle();
        page->tap(button);
        ASSERT_TRUE(page->waitFor([&] { return !page->exists("visaOutboundConfirmYes"); }));
        page->waitForStackIdle();
    };
    reveal("visaOutboundPayeeContacts");
    page->tap("visaOutboundPayeeContacts");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("visaOutboundFavouriteName0") && page->item("visaOutboundFavouriteName0")->isVisible(); }));
    page->waitForStackIdle();
    page->screenshot(shot("visa_outbound_favourite_sheet"));
    // Rows count from 0, so of two payees the last is row 1. The list was seen to be filled when
    // the payee step opened, so the index is not negative.
    const int lastRow = int(payees) - 1;
    const VisaRemittancePayee newest = flow()->remittancePayees().at(lastRow);
    // Trimming the joined name covers a payee with one name missing: an empty first name and
    // "Chen" join to " Chen" and read "Chen".
    EXPECT_EQ(page->text(QString("visaOutboundFavouriteName%1").arg(lastRow)),
              (newest.firstName.value_or("") + " " + newest.lastName.value_or("")).trimmed());
    EXPECT_EQ(page->text(QString("visaOutboundFavouriteAccount%1").arg(lastRow)), newest.accountNo.value_or("").trimmed());
    page->tap("visaOutboundFavouriteDelete0");
    sheetAnswer("visaOutboundConfirmNo");
    EXPECT_EQ(flow()->remittancePayees().size(), payees);
    EXPECT_TRUE(page->exists("visaOutboundFavouriteSheet"));
    page->tap("visaOutboundFavouriteDelete0");
    sheetAnswer("visaOutboundConfirmYes");
    ASSERT_TRUE(page->waitFor([&] { return flow()->remittancePayees().size() == payees - 1; }));
    ASSERT_TRUE(page->exists("visaOutboundFavouriteSheet")) << "the sheet stays on the reloaded list";
    // If the deleted payee was the last one there is nothing left to pick, so the case ends here
    // after checking the empty text.
    if (flow()->remittancePayees().isEmpty()) {
        EXPECT_TRUE(page->item("visaOutboundFavouriteEmpty")->isVisible());
        return;
    }

    // Picking one fills the form and closes the sheet.
    const VisaRemittancePayee picked = flow()->remittancePayees().first();
    // Row 0 exists before and after the reload, so its text is what tells the two apart. Tapped
    // too early, it would still stand for the deleted payee.
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaOutboundFavouriteName0") == (picked.firstName.value_or("") + " " + picked.lastName.value_or("")).trimmed(); }));
    page->tap("visaOutboundFavouriteBody0");
    ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
    ASSERT_TRUE(page->waitFor([&] { return page->text("visaOutboundPayeeFirst") == picked.firstName.value_or(""); }));
    EXPECT_EQ(page->text("visaOutboundPayeeLast"), picked.lastName.value_or(""));
    EXPECT_EQ(page->text("visaOutboundPayeeAccount"), picked.accountNo.value_or(""));
    EXPECT_EQ(page->text("visaOutboundAddFavouriteText"), "Added as a frequent payee");
    // The picked payee is on the list already, so adding it again is off.
    EXPECT_FALSE(view().canAddFavourite);
}

// The wallet decides the labels, the limit note and which account is valid, while the typed payee
// has to survive each switch. The payee is therefore typed once, before the loop, and judged again
// under both wallets.
TEST_P(VisaOutboundPagesTest, TheWalletIsPickedInASheetAndTheFormFollowsIt)
{
    openStart();
    page->setText("visaOutboundAmountInput", "50");
    page->tap("visaOutboundStartNext");
    ASSERT_TRUE(at(VisaOutboundTransferNav::recipientRoute));
    // The cardholder's record fills the payer first; the edit comes after it.
    ASSERT_TRUE(page->waitFor([&] { return view().payer.firstName == "Mira" && view().dialCode == "+65"; }));
    page->setText("visaOutboundPayerCert", "K4419022");
    QVariantMap payer = view().payer.toMap();
    payer.insert({{"firstName", "Mira"}, {"lastName", "Holloway"}, {"certType", "PASSPORT"}, {"certNumber", "K4419022"}});
    flow()->editPayer(payer);
    ASSERT_TRUE(page->waitFor([&] { return view().canRecipientNext; }));
    page->tap("visaOutboundRecipientNext");
    ASSERT_TRUE(page->waitFor([&] { return page->item("visaOutboundPayeeStep")->isVisible(); }));
    page->setText("visaOutboundPayeeFirst", "Lan");
    page->setText("visaOutboundPayeeLast", "Chen");
    page->setText("visaOutboundPayeeAccount", "13911112222");
    flow()->editPayee("Lan", "Chen", "13911112222");

    struct Shown { const char* wallet; const char* label; const char* last; const char* first; bool limitNote; bool next; };
    // A digits-only account is an Alipay account, not a PayPal one.
    for (const Shown& s : {Shown{"PAYPAL", "Paypal", "Last Name", "Name", false, false},
                           Shown{"ALIPAY", "Alipay", "Last Name (Pinyin)", "First Name (Pinyin)", true, true}}) {
        page->tap("visaOutboundWalletSelector");
        const QString option = QString("visaOutboundWalletOption_") + s.wallet;
        ASSERT_TRUE(page->waitFor([&] { return page->exists(option) && page->item(option)->isVisible(); }));
        page->waitForStackIdle();
        if (QString(s.wallet) == "PAYPAL")
            page->screenshot(shot("visa_outbound_wallet_sheet"));
        page->tap(option);
        ASSERT_TRUE(page->waitFor([&] { return !Router::instance().isBottomSheetOpen(); }));
        ASSERT_TRUE(page->waitFor([&] { return page->text("visaOutboundWalletLabel") == s.label; }));
        EXPECT_EQ(page->text("visaOutboundPayeeLastLabel"), s.last);
        EXPECT_EQ(page->text("visaOutboundPayeeFirstLabel"), s.first);
        EXPECT_EQ(page->item("visaOutboundAlipayLimit")->isVisible(), s.limitNote);
        EXPECT_EQ(page->text("visaOutboundPayeeFirst"), "Lan") << "the typed payee stays";
        EXPECT_EQ(page->text("visaOutboundPayeeAccount"), "13911112222");
        // The account text is the same in both rounds, so the change from false to true comes from
        // the wallet alone.
        EXPECT_EQ(view().canRecipientNext, s.next) << s.wallet;
    }
    EXPECT_EQ(page->text("visaOutboundAlipayLimit"),
              "Alipay limits transfers to 2 times per day, with a single transaction limit within 50000 RMB.");
    EXPECT_EQ(page->text("visaOutboundPayeeNoticeText"),
              "To ensure the transaction is completed smoothly, please be sure to provide true and valid payee information");
    // The form's boxes and marks as drawn.
    QQuickItem* box = page->item("visaOutboundPayeeLastBox");
    EXPECT_EQ(box->height(), 48);
    EXPECT_EQ(box->property("radius").toDouble(), 8);
    QQuickItem* mark = page->item("visaOutboundPayeeLastRequired");
    EXPECT_TRUE(mark->isVisible());
    EXPECT_EQ(mark->property("text").toString(), "*");
    EXPECT_EQ(mark->property("color").value<QColor>(), QColor("#EF454A")) << "a red mark";
    QQuickItem* next = page->item("visaOutboundRecipientNext");
    EXPECT_EQ(next->height(), 48);
    EXPECT_EQ(next->property("labelSize").toDouble(), 16);
    page->waitForStackIdle();
    page->screenshot(shot("visa_outbound_payee_form"));
}

// Runs each case above once per theme. The TEST_P cases get their parameter from this line, and
// without it GoogleTest would have none to run them with.
INSTANTIATE_TEST_SUITE_P(Themes, VisaOutboundPagesTest, ::testing::Values(PageTheme::Light, PageTheme::Dark));
