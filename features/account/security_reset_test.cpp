// The lost-authenticator flow (reset item, code check, questionnaire and its pickers), passkey
// management and the mobile binding form, against the in-process sandbox; countdowns on virtual time.
#include "tests/support/virtual_time.h"
#include "common/network/interceptors/curl_logger_interceptor.h"
#include "features/account/account_fixture_test.h"
#include "features/account/controller/passkey_management_controller.h"
#include "features/account/controller/reset_security_info_verification_controller.h"
#include "features/account/controller/reset_security_item_controller.h"
#include "features/account/controller/security_ga_guide_controller.h"
#include "features/account/controller/security_ga_success_controller.h"
#include "features/account/controller/security_mobile_bind_controller.h"
#include "features/account/controller/verify_security_item_state.h"
#include "features/account/security/user_fa_repository.h"
#include "features/account/service/passkey_service.h"
#include "platform/vendors/passkey/passkey_authenticator.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "tests/support/snack_texts.h"
#include "tests/support/blank_routes.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QJsonArray>
#include <QSignalSpy>

namespace {

using sandbox_accounts::kFixedCode;

using namespace account_test;

// Drives the account security controllers directly, without their pages, and judges them by what
// reaches the sandbox, which route is on top and which messages the user gets. Blank routes stand
// where the pages would be, and they have to be added before a test pushes them. Coroutine calls
// are awaited, while calls that return at once are followed by a wait on a visible effect. Router,
// Get and the sandbox's request list are shared by everything in a test, so the order of steps
// matters. The plain TEST cases cover parsing, validation and request building without this
// fixture.
class SecurityResetTest : public AccountSandboxTest
{
protected:
    // The requests are drained while the base fixture still stands. The other order would leave
    // them to finish after the things they rely on were taken down.
    void TearDown() override
    {
        drainRequests();
        AccountSandboxTest::TearDown();
    }

    // Moves virtual time past the snack bar's debounce and then looks for the whole text of the
    // key. Every call therefore advances running countdowns by the same amount, which matters when
    // a test checks a label to the second.
    bool snackShown(const QString& key)
    {
        advance(SnackBarState::debounceMs);
        return snack_test::shown().contains(LtRuntime::textByKey(key));
    }

    /// The verification of the reset, run to its result id; the questionnaire controller then holds it.
    ResetSecurityInfoVerificationController* verifyCodes()
    {
        // Both routes are needed: the first is pushed here, the second is opened by handleNext
        // when the codes are accepted.
        blank_routes::add({"/security/verifySecurityItem", "/security/infoVerification"});
        Router::instance().push("/security/verifySecurityItem");
        VerifySecurityItemState state;
        state.start(QVariantMap{{"msgType", "USER_2017"}, {"faBizType", 33}});
        // The controller can still be null at first, so it is tested before its flag is read.
        // EXPECT is used throughout because the ASSERT macros return without a value and do not
        // compile in a function that returns a pointer.
        EXPECT_TRUE(waitFor([&] { return state.verification() && state.verification()->isBindMobile(); }));
        state.setEmailCode(kFixedCode);
        state.setMobileCode(kFixedCode);
        EXPECT_TRUE(await(state.handleNext()));
        // Gives null when the verification registered no questionnaire, so the caller has to
        // assert the result. The local state ends here, while the questionnaire stays registered
        // under its tag.
        return Get::tryFind<ResetSecurityInfoVerificationController>(ResetSecurityInfoVerificationController::tag());
    }
};

// Answers the item request from a plain list and ignores both arguments. It always delivers a
// value, so it cannot play a failed request; an empty list means an account without items.
class ItemsRepository : public UserFaRepository
{
public:
    // Read when the request runs, not when the object is registered, so a test may fill it after
    // Get::put.
    QList<FaUserItem> items;
    QCoro::Task<std::optional<QList<FaUserItem>>> getFaUserItems(QString, QString) override { co_return items; }
};

// Covers the reading of route arguments first, then a table of bind and enable flags with a
// repository that replaces the server.
TEST(ResetSecurityItem, ArgumentsAndWhichItemCanBeReset)
{
    ResetSecurityItemController c;
    // The empty mobile gives way to plainMobile, whose blanks are trimmed. The numeric 7 is not
    // turned into the text "7" but counts as no check id.
    c.readArguments(QVariantMap{{"mobile", ""}, {"plainMobile", "  81234567 "}, {"email", "a@b.c"}, {"faCheckId", 7}});
    EXPECT_EQ(c.mobile(), "81234567");
    EXPECT_EQ(c.email(), "a@b.c");
    EXPECT_EQ(c.faCheckId(), "") << "a check id that is not a text";
    // Reading arguments replaces what was there before: the number 81234567 from the first call
    // must be gone, although this argument holds nothing usable.
    c.readArguments(QStringLiteral("not a map"));
    EXPECT_EQ(c.mobile(), "");

    struct Case { int bind; int enable; bool resettable; };
    // The authenticator has to be both bound and enabled. The middle case, bound but switched off,
    // shows that being bound is not enough.
    for (const Case& k : {Case{1, 1, true}, Case{1, 0, false}, Case{0, 0, false}}) {
        auto* repo = new ItemsRepository();
        Get::put<UserFaRepository>(repo);
        repo->items = {FaUserItem{"EMAIL", 1, 1}, FaUserItem{"GA", k.bind, k.enable}};
        ResetSecurityItemController item;
        test_tasks::await(item.refreshFaUserItems());
        EXPECT_EQ(item.isGoogleResettable(), k.resettable);
        EXPECT_EQ(item.confirmEnabled(), k.resettable) << "the row comes already chosen";
        item.tapMethod(0);
        // In the first case the row was already chosen and stays so after the tap. In the other
        // two the tap is ignored and the selection remains on phone.
        EXPECT_EQ(item.selectedMethod(), k.resettable ? ResetSecurityMethod::google : ResetSecurityMethod::phone)
            << "an unavailable row cannot be chosen";
        // Each case registers a repository of its own, so the slot is cleared for the next round,
        // and after the last one no fake is left for other tests.
        Get::remove<UserFaRepository>();
    }
}

// Checks the hand-over from the reset screen to the verification. The two arguments read at the
// end are the ones VerifySecurityItemState::start takes in the tests below.
TEST_F(SecurityResetTest, ResetItemOpensTheVerificationOfTheAuthenticatorReset)
{
    signInDemo();
    blank_routes::add({"/security/resetSecurityItem", "/security/verifySecurityItem"});
    Router::instance().push("/security/resetSecurityItem");
    ResetSecurityItemController c;
    c.readArguments(QVariantMap{{"mobile", ""}, {"email", sandbox_accounts::kDemoEmail}});
    await(c.refreshFaUserItems());
    ASSERT_TRUE(c.isGoogleResettable()) << "the demo account's authenticator is bound and on";
    c.confirm();
    // The navigation need not be finished when confirm returns, so the route is polled before its
    // arguments are read.
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == "/security/verifySecurityItem"; }));
    const QVariantMap args = Router::instance().arguments().toMap();
    EXPECT_EQ(args.value("faBizType").toInt(), 33);
    EXPECT_EQ(args.value("msgType").toString(), "USER_2017");
}

// Follows one verification from the fetched check through refused submissions, a sent code and its
// countdown to the questionnaire. The request counts carry over from step to step, so a request
// sent too early would also break later checks.
TEST_F(SecurityResetTest, VerifyingTheItemsSendsCodesCountsDownAndOpensTheQuestionnaire)
{
    signInDemo();
    blank_routes::add({"/security/verifySecurityItem", "/security/infoVerification"});
    Router::instance().push("/security/verifySecurityItem");
    VerifySecurityItemState state;
    state.start(QVariantMap{{"msgType", "USER_2017"}});
    ASSERT_TRUE(waitFor([&] { return state.verification()->isBindMobile(); }));
    LoginVerificationController* c = state.verification();
    EXPECT_TRUE(c->isBindEmail());
    EXPECT_FALSE(c->isBindGoogle()) << "the lost item itself is not asked for";
    // No faBizType was handed to start, so the 33 in this request is what the state uses by itself
    // for a signed-in user.
    EXPECT_EQ(sandbox().requests("/v1/user/fa/getFaCheckItem").last().query.queryItemValue("faBizType"), "33");

    // Next is drawn enabled only with both codes at 6 characters; a tap before sends nothing.
    state.setEmailCode(kFixedCode);
    // The e-mail code is complete but the mobile code is still empty, and both are required.
    EXPECT_FALSE(state.nextEnabled());
    state.setMobileCode("12345");
    // Six characters in one field and five in the other: handleNext reports false and, as the next
    // line shows, sends nothing.
    EXPECT_FALSE(await(state.handleNext()));
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/getFaResult").isEmpty());
    EXPECT_EQ(state.codeError("12345", "placeholder_input_mobile_verification_code"),
              LtRuntime::textByKey("error_message_6_digit_verification_code"));
    // The checks before a send pass no hint; an empty code must fail them too.
    EXPECT_FALSE(state.codeError("", QString()).isEmpty());
    // The sign-in controller has a check of its own, so the rule for empty codes is tested on both
    // objects.
    EXPECT_FALSE(c->codeError("", QString()).isEmpty());
    state.setEmailCode(QString());
    state.setMobileCode(QString());
    EXPECT_FALSE(await(state.handleNext()));
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/getFaResult").isEmpty()) << "empty codes went to the server";
    state.setEmailCode(kFixedCode);

    // A sent code counts down on its own channel; a second tap while it runs sends nothing.
    state.sendCode(true);
    // The count begins some time after sendCode returns, since a captcha and a request come first.
    // Once it runs, the request is certain to be in the sandbox's list.
    ASSERT_TRUE(waitFor([&] { return c->mobileCounting(); }));
    const auto sent = sandbox().requests("/v1/user/msg/doSendCode").last();
    EXPECT_EQ(sent.query.queryItemValue("codeType"), "USER_2017");
    EXPECT_FALSE(sent.json().toObject().value("puzzleValidateString").toString().isEmpty()) << "the captcha's pass token";
    EXPECT_FALSE(c->emailCounting());
    EXPECT_TRUE(snackShown("tips_verification_code_sent"));
    // The inner step is called directly with a token, past the captcha, so the refusal comes from
    // the running countdown itself. The request count below must stay at one.
    EXPECT_FALSE(await(state._handleSendCode(true, "pt")));
    EXPECT_EQ(sandbox().requests("/v1/user/msg/doSendCode").size(), 1);
    // One second more than the 60 of the countdown. The label goes down to zero first, and the
    // offer to send again follows after that.
    advance(61000);
    EXPECT_TRUE(c->mobileResentEnabled());
    EXPECT_EQ(c->mobileSendLabel(), LtRuntime::textByKey("resend"));

    state.setMobileCode(kFixedCode);
    EXPECT_TRUE(state.nextEnabled());
    ASSERT_TRUE(await(state.handleNext()));
    // The query of the last submission is kept for the checks below. An absent key and an empty
    // one both read as an empty text, so the googleCode check holds for either form.
    const auto result = sandbox().requests("/v1/user/fa/getFaResult").last().query;
    EXPECT_EQ(result.queryItemValue("faBizType"), "33");
    EXPECT_EQ(result.queryItemValue("googleCode"), "");
    auto* questionnaire = Get::tryFind<ResetSecurityInfoVerificationController>(ResetSecurityInfoVerificationController::tag());
    ASSERT_NE(questionnaire, nullptr);
    // The result id is what submitResetGoogle needs later, so the questionnaire must already hold
    // it when its page opens.
    EXPECT_FALSE(questionnaire->faResultId().value_or("").isEmpty());
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == "/security/infoVerification"; }));
    // The codes just entered travel on as route arguments, besides the result id held by the
    // controller.
    EXPECT_EQ(Router::instance().arguments().toMap().value("mobileCode").toString(), kFixedCode);
}

// Nobody is signed in here, so the account is known by its e-mail address and by the check id from
// the sign-in step. Compare the business type 43 in these requests with the 33 of a signed-in
// user.
TEST_F(SecurityResetTest, ASignedOutUserVerifiesThroughTheCheckOfTheSignInStep)
{
    // The sign-in step's check (its id reaches the verification through the reset screen).
    const auto check = await(UserFaRepository::shared().getFaCheckItemResp(sandbox_accounts::kDemoEmail, FaBizType::RESET_PASSWD, ""));
    ASSERT_TRUE(check.has_value());
    blank_routes::add({"/security/resetSecurityItem", "/security/verifySecurityItem", "/security/infoVerification"});
    Router::instance().push("/security/resetSecurityItem");
    auto* reset = Get::put(new ResetSecurityItemController());
    // The controller is registered in Get before this, which matters further down: the
    // verification starts with an empty map and can take the address and the check id from here.
    reset->readArguments(QVariantMap{{"email", sandbox_accounts::kDemoEmail}, {"faCheckId", check->faCheckId.value_or("")}});
    await(reset->refreshFaUserItems());
    EXPECT_TRUE(reset->isGoogleResettable()) << "found by the e-mail address while signed out";

    Router::instance().push("/security/verifySecurityItem");
    VerifySecurityItemState state;
    state.start(QVariantMap{});
    ASSERT_TRUE(waitFor([&] { return state.verification()->isBindMobile(); }));
    const auto fetched = sandbox().requests("/v1/user/fa/getFaCheckItem").last().query;
    EXPECT_EQ(fetched.queryItemValue("faBizType"), "43");
    // The id from the first check has to arrive in the second request unchanged, since it links
    // the two steps for a user without a session.
    EXPECT_EQ(fetched.queryItemValue("faCheckId"), check->faCheckId.value_or(""));
    state.setEmailCode(kFixedCode);
    state.setMobileCode(kFixedCode);
    ASSERT_TRUE(await(state.handleNext()));
    // The submission uses the same business type as the check fetched before it.
    EXPECT_EQ(sandbox().requests("/v1/user/fa/getFaResult").last().query.queryItemValue("faBizType"), "43");
}

// Two controllers of the same type live side by side, one untagged for the sign-in step and one
// under the tag of the verification. The test runs a complete verification on the second and then
// compares the first with what it held before.
TEST_F(SecurityResetTest, TheSignInStepBelowKeepsItsOwnCheckAndAccount)
{
    // The sign-in step lies below, holding the check of its own sign-in.
    const auto signInCheck =
        await(UserFaRepository::shared().getFaCheckItemResp(sandbox_accounts::kDemoEmail, FaBizType::RESET_PASSWD, ""));
    ASSERT_TRUE(signInCheck.has_value());
    auto* signIn = Get::put(new LoginVerificationController());
    signIn->setUserName(sandbox_accounts::kDemoEmail);
    // Gives the sign-in controller a check with a known id, so that an overwrite by the
    // verification would show in the comparison at the end.
    signIn->holdCheckItem(*signInCheck);
    signInDemo();

    blank_routes::add({"/security/verifySecurityItem", "/security/infoVerification"});
    Router::instance().push("/security/verifySecurityItem");
    {
        // Lives in a block of its own, so the state is gone as well before the sign-in controller
        // is examined.
        VerifySecurityItemState state;
        state.start(QVariantMap{{"msgType", "USER_2017"}});
        ASSERT_TRUE(waitFor([&] { return state.verification() && state.verification()->isBindMobile(); }));
        EXPECT_NE(state.verification(), signIn) << "a controller of its own";
        state.sendCode(true);
        ASSERT_TRUE(waitFor([&] { return state.verification()->mobileCounting(); }));
        state.setEmailCode(kFixedCode);
        state.setMobileCode(kFixedCode);
        ASSERT_TRUE(await(state.handleNext()));
        // Called explicitly so that both tagged registrations, the verification and its captcha
        // controller, can be checked while the state object still exists.
        state.release();
        EXPECT_FALSE(Get::isRegistered<LoginVerificationController>(VerifySecurityItemState::tag())) << "removed on release";
        EXPECT_FALSE(Get::isRegistered<CaptchaController>(VerifySecurityItemState::tag()));
    }
    // The pointer is compared first, because a new controller with equal contents would not be the
    // one the sign-in step works with.
    ASSERT_EQ(Get::tryFind<LoginVerificationController>(), signIn);
    EXPECT_EQ(signIn->userName(), sandbox_accounts::kDemoEmail);
    ASSERT_TRUE(signIn->faCheckItem().has_value());
    EXPECT_EQ(signIn->faCheckItem()->faCheckId, signInCheck->faCheckId) << "the sign-in step submits its own check";
}

// Compares the request as text, because a QJsonObject sorts its keys and a comparison of parsed
// objects would hide their order. After that it walks through the rules for each answer.
TEST(ResetQuestionnaire, TheRequestCarriesEveryKeyInOrder)
{
    ResetSecurityInfoVerificationController c;
    c.setFaResultId("  r-1 ");
    c.setApplyReason("   ");
    EXPECT_FALSE(c.isStep1Valid()) << "a reason of blanks";
    // One character over the limit: the text is cut to 200 instead of being refused.
    c.setApplyReason(QString(201, QLatin1Char('x')));
    EXPECT_EQ(c.applyReason().size(), 200);
    c.setApplyReason(" lost phone ");
    EXPECT_TRUE(c.isStep1Valid());

    // Nothing else answered: nulls and empty lists.
    EXPECT_EQ(QString::fromUtf8(dumpCompact(c.buildRequest().toJson())),
              R"({"faResultId":"r-1","faBizType":43,"lastLoginCountryId":null,"lastLoginDevice":null,"ownedCoins":[],)"
              R"("spotFavoriteSymbols":[],"applyReason":"lost phone","tradeTypes":[],"depositHashValues":[],"kycName":"","kycIdNumber":""})");

    CountryInfo sg;
    sg.id = 1;
    // Set to a different number than id, so the request shows which of the two is used. With both
    // present it is 86; when countryId is cleared further down, id 1 takes its place.
    sg.countryId = 86;
    c.setLastLoginLocation(sg);
    c.setLastLoginDevice(InfoLoginDevice::computer);
    // Contract is ticked before spot on purpose. The request must still list SPOT first.
    c.setTradeContract(true);
    c.setTradeSpot(true);
    // Eleven codes, one more than allowed. The request built below carries ten.
    c.setOwnedCoinCodes({"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10", "c11"});
    // Just the third box is filled. The empty ones leave no gaps, so the list becomes the single
    // trimmed entry h3.
    c.setHashValue3(" h3 ");
    c.setKycName("A");
    EXPECT_FALSE(c.isStep2Valid()) << "no ID number";
    c.setKycIdNumber("ID1");
    EXPECT_TRUE(c.isStep2Valid());
    // This request is a snapshot of the answers so far. Later changes to the controller need
    // another buildRequest to become visible.
    FaResetGoogleReq req = c.buildRequest();
    EXPECT_EQ(req.lastLoginCountryId, 86);
    EXPECT_EQ(req.lastLoginDevice, "COMPUTER");
    EXPECT_EQ(req.tradeTypes, QStringList({"SPOT", "FUTURES"})) << "in kind order, whatever the ticking order";
    EXPECT_EQ(req.depositHashValues, QStringList{"h3"});
    EXPECT_EQ(req.ownedCoins.size(), 10);
    sg.countryId.reset();
    c.setLastLoginLocation(sg);
    EXPECT_EQ(c.buildRequest().lastLoginCountryId, 1);

    c.setDeposited(false);
    c.setHashValue3("");
    // No hash is left at this point, yet the step is valid, because without a deposit none is
    // asked for.
    EXPECT_TRUE(c.isStep2Valid());
    c.setHashValue1("kept");
    EXPECT_TRUE(c.buildRequest().depositHashValues.isEmpty()) << "not deposited: no hashes, whatever the boxes hold";
    c.setDeposited(true);
    // The text in the first box was kept while deposits were switched off and would make the step
    // valid again, so it has to be cleared to reach the case without a hash.
    c.setHashValue1("");
    EXPECT_FALSE(c.isStep2Valid()) << "deposited needs one hash";
}

// Runs the whole reset for a signed-in user: codes, answers, submission, the pending record on the
// server and the way back through the route stack.
TEST_F(SecurityResetTest, SubmittingTheQuestionnaireLeavesAPendingReviewAndReturnsToTheEntry)
{
    signInDemo();
    blank_routes::add({"/security/changePassword", "/security/resetSecurityItem", "/security/infoVerificationStep2"});
    // These two routes lie under everything verifyCodes opens. They are the two possible targets
    // for the way back at the end.
    Router::instance().push("/security/changePassword");
    Router::instance().push("/security/resetSecurityItem");
    ResetSecurityInfoVerificationController* q = verifyCodes();
    ASSERT_NE(q, nullptr);
    q->setApplyReason("lost my phone");
    q->setKycName("Demo User");
    q->setKycIdNumber("S1234567A");
    q->setDeposited(false);
    q->setFavoritePairSymbols({"btc_usdt"});
    ASSERT_TRUE(await(q->submitResetGoogle()));
    const QJsonObject sent = sandbox().requests("/v1/user/fa/reset/resetGoogle").last().json().toObject();
    // The signed-in flow carries 33 into the request as well, whereas a questionnaire built
    // without that flow sends 43.
    EXPECT_EQ(sent.value("faBizType").toInt(), 33);
    EXPECT_EQ(sent.value("spotFavoriteSymbols").toArray().first().toString(), "btc_usdt");
    // The device question was left open, and an open question goes out as null instead of being
    // dropped.
    EXPECT_TRUE(sent.value("lastLoginDevice").isNull());

    const auto pending = await(UserFaRepository::shared().faResetPendingRecordCheck(sandbox_accounts::kDemoEmail, ""));
    ASSERT_TRUE(pending.has_value());
    EXPECT_TRUE(pending->hasPending);
    // The same answers are submitted a second time and must fail, so one verification is good for
    // one request.
    EXPECT_FALSE(await(q->submitResetGoogle())) << "the result id was used";

    // The way back: the topmost entry screen wins over the reset screen above it.
    Router::instance().push("/security/infoVerificationStep2");
    // The stack holds changePassword below and resetSecurityItem above it. The search for an entry
    // screen passes over the reset screen, although that one would be reached first from the top.
    InfoVerificationForgotSecurityNav::backToForgotSecurityItemEntry(true);
    EXPECT_EQ(Router::instance().currentRoute(), "/security/changePassword");
}

// Renders the log line for a real questionnaire request and looks for the personal values in it.
// Rendering just builds text, so nothing is sent to the address in the options.
TEST(ResetQuestionnaire, TheOwnersNameAndIdNumberStayOutOfTheRequestLog)
{
    ResetSecurityInfoVerificationController c;
    c.setFaResultId("r-1");
    c.setKycName("Jane Roe");
    c.setKycIdNumber("S7654321Z");
    RequestOptions options;
    options.method = "POST";
    options.url = QStringLiteral("http://127.0.0.1:1/v1/user/fa/reset/resetGoogle");
    options.data = dumpCompact(c.buildRequest().toJson());
    const QString curl = CurlLoggerDioInterceptor::render(options);
    EXPECT_FALSE(curl.contains("S7654321Z"));
    EXPECT_FALSE(curl.contains("Jane Roe"));
    EXPECT_FALSE(curl.contains("r-1")) << "nor the result id";
    // Shows that the body really is part of the rendered text. Without this check a log line with
    // no body at all would pass the three tests above it.
    EXPECT_TRUE(curl.contains("applyReason"));
}

// Begins with a submission without a result id and then tries the way back on two stacks, one with
// a reset screen and one without.
TEST_F(SecurityResetTest, AnEmptyResultIdSendsNothingAndTheWayBackFallsBackInOrder)
{
    ResetSecurityInfoVerificationController q;
    q.setApplyReason("r");
    q.setKycName("n");
    q.setKycIdNumber("i");
    // No verification has run and no result id was set, so the call reports false, and the next
    // line proves that no request left the device.
    EXPECT_FALSE(await(q.submitResetGoogle()));
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/reset/resetGoogle").isEmpty());

    blank_routes::add({"/", "/withdraw/verify", "/security/resetSecurityItem", "/security/verifySecurityItem",
                       "/security/infoVerification"});
    Router::instance().push("/");
    Router::instance().push("/withdraw/verify");
    Router::instance().push("/security/resetSecurityItem");
    Router::instance().push("/security/verifySecurityItem");
    Router::instance().push("/security/infoVerification");
    InfoVerificationForgotSecurityNav::backToForgotSecurityItemEntry(false);
    // No entry screen from the first choice is on this stack, so the reset screen is taken. Two
    // routes above it are removed.
    EXPECT_EQ(Router::instance().currentRoute(), "/security/resetSecurityItem");
    EXPECT_EQ(Router::instance().depth(), 3) << "the routes below are kept";

    // Clears the first stack, after which the routes are added again for the second one. This time
    // neither an entry screen nor a reset screen is on it.
    Router::instance().reset();
    blank_routes::add({"/", "/withdraw/verify", "/security/verifySecurityItem"});
    Router::instance().push("/");
    Router::instance().push("/withdraw/verify");
    InfoVerificationForgotSecurityNav::backToForgotSecurityItemEntry(false);
    // With nothing to return to, a verification is opened anew. It is pushed as a new route, so
    // the test waits for it.
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == "/security/verifySecurityItem"; }));
    EXPECT_EQ(Router::instance().stack().first().name, "/") << "the first route stays under a fresh verification";
    EXPECT_EQ(Router::instance().arguments().toMap().value("faBizType").toInt(), 33);
}

// Three independent parts: the display form of a pair, tolerant parsing of the server's lists, and
// the sheet's search and input filter. No requests are needed because the options are set by hand.
TEST(QuestionnaireOptions, ParsingDisplayFormAndSearch)
{
    EXPECT_EQ(infoVerificationFormatSpotSymbol(""), "");
    EXPECT_EQ(infoVerificationFormatSpotSymbol("eth_btc"), "ETH/BTC");
    // The rows are irregular on purpose: an id as text, an id with a fraction next to a numeric
    // currency, and an id that is no number. They must come out as 12, 3 with the currency "5",
    // and 0.
    const QJsonArray list{QJsonObject{{"id", "12"}, {"currency", "btc"}, {"collectionName", "Bitcoin"}},
                          QJsonObject{{"id", 3.9}, {"currency", 5}}, QJsonObject{{"id", "x"}}};
    const auto coins = SpotCurrencyOption::listFromApiMap({{"data", list}});
    // The unreadable id does not drop its row, so all three remain. The count is asserted because
    // the lines below index into the list.
    ASSERT_EQ(coins.size(), 3);
    EXPECT_EQ(coins[0].id, 12);
    EXPECT_EQ(coins[1].id, 3);
    EXPECT_EQ(coins[1].currency, "5");
    EXPECT_EQ(coins[2].id, 0);
    // When data is null the reader turns to list. The line after it shows that a data object that
    // is not an array gives no options, even if it looks like one itself.
    EXPECT_EQ(SpotSymbolOption::listFromApiMap({{"data", QJsonValue::Null}, {"list", QJsonArray{QJsonObject{{"symbol", "a_b"}}}}}).size(), 1);
    EXPECT_TRUE(SpotSymbolOption::listFromApiMap({{"data", QJsonObject{{"symbol", "a_b"}}}}).isEmpty());

    InfoVerificationSheetState sheet;
    sheet.setOptions({{1, "btc", "Bitcoin"}, {2, "wbtc", "Wrapped BTC"}, {3, "eth", "Ethereum"}}, {});
    // The blanks around the query are ignored and a match may lie inside the code, so wbtc is
    // found along with btc while eth is not.
    sheet.setQuery(" btc ");
    EXPECT_EQ(sheet._filtered(), QStringList({"btc", "wbtc"}));
    EXPECT_EQ(sheet.filterInput("bt-c 1_"), "btc1") << "coins take letters and digits only";
    // Kind 1 switches the filter to pairs, where the underscore is part of the symbol and is kept.
    // The hyphen is still removed, and 40 letters are cut to 32.
    sheet.setKind(1);
    EXPECT_EQ(sheet.filterInput("btc_usdt-"), "btc_usdt");
    EXPECT_EQ(sheet.filterInput(QString(40, QLatin1Char('a'))).size(), 32);
    sheet.setOptions({}, {{1, "btc_usdt"}, {2, "eth_btc"}});
    // Upper case still matches. The underscore separates the two pairs: btc_usdt contains btc_
    // while eth_btc ends right after btc.
    sheet.setQuery("BTC_");
    EXPECT_EQ(sheet._filtered(), QStringList{"btc_usdt"});
}

// Fills the sheet exactly to its limit, tries one more, then removes one and adds again. The order
// of the selection is checked at both ends.
TEST_F(SecurityResetTest, TheCoinSheetKeepsTenInTheOrderAdded)
{
    InfoVerificationSheetState sheet;
    QStringList handed{"zzz"}; // not among the options, still counted and returned
    sheet.start(handed);
    ASSERT_TRUE(waitFor([&] { return sheet.rows().size() == 15; })) << "the sandbox's coin list";
    // Nine codes join the one handed in, which makes ten. Each is toggled once, so none of them is
    // taken out again.
    for (const char* code : {"usdt", "btc", "eth", "sol", "xrp", "bnb", "doge", "ada", "trx"})
        sheet._toggle(QString::fromLatin1(code));
    EXPECT_EQ(sheet.selected().size(), 10);
    EXPECT_EQ(sheet.selected().first(), "zzz");
    sheet._toggle("ltc");
    EXPECT_EQ(sheet.selected().size(), 10) << "an eleventh is refused";
    EXPECT_TRUE(snackShown("info_verification_assets_own_max10"));
    // Brings the count down to nine, so the coin refused before now fits. It is appended at the
    // end and does not take the place of btc.
    sheet._toggle("btc");
    EXPECT_FALSE(sheet.selected().contains("btc")) << "a chosen one can still be removed";
    sheet._toggle("ltc");
    EXPECT_EQ(sheet.selected().last(), "ltc");
    EXPECT_EQ(handed, QStringList{"zzz"}) << "the caller's list is untouched";
}

// Whatever goes wrong off the device (the options request, its fields, the relying party, the finish
// call), the user reads the one creation failure, never a raw text.
TEST_F(SecurityResetTest, AFailedPasskeyCreationSaysSoInTheUsersWords)
{
    signInDemo();
    DevicePasskeys device;
    ScopedVendor<PasskeyAuthenticator> slot(device);
    // Complete options, used as the base for the broken variants. The case in which the finish
    // call fails needs them whole, or it would already stop at the options.
    const QJsonObject good{{"challenge", "c1"},
                           {"rp", QJsonObject{{"id", "www.ravu.test"}, {"name", "Ravu"}}},
                           {"user", QJsonObject{{"id", "u1"}, {"name", "demo"}, {"displayName", "demo"}}},
                           {"pubKeyCredParams", QJsonArray{QJsonObject{{"type", "public-key"}, {"alg", -7}}}}};
    QJsonObject noRp = good;
    noRp.insert("rp", QJsonObject{{"name", "Ravu"}});
    QJsonObject missing = good;
    missing.remove("challenge");
    struct Case
    {
        const char* what;
        std::optional<QJsonObject> options; // none: the options request fails
        bool finishFails;
    };
    // In the first three rows the finish call would succeed, so their failure has to come from an
    // earlier stage. The last row reverses this.
    const Case cases[] = {{"options request failed", std::nullopt, false},
                          {"missing fields", missing, false},
                          {"empty relying-party id", noRp, false},
                          {"finish call failed", good, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Copied out of the case so that the handler captures its own value and holds no reference
        // to the table, which is local to this test.
        const std::optional<QJsonObject> options = c.options;
        sandbox().addRoute("POST", "/v1/uaa/webauthn/register/begin", [options](const SandboxRequest&) {
            return options ? SandboxReply::ok(*options) : SandboxReply::fail(5001, "busy");
        });
        const bool finishFails = c.finishFails;
        sandbox().addRoute("POST", "/v1/uaa/webauthn/register/finish", [finishFails](const SandboxRequest&) {
            return finishFails ? SandboxReply::fail(5002, "refused") : SandboxReply::ok(QJsonObject{{"ok", true}});
        });
        // Clears the messages of the round before. Otherwise the text from the first case would
        // satisfy the check in all later ones.
        SnackBarState::instance().resetForTest();
        EXPECT_FALSE(await(PasskeyService::instance().registerPasskey("demo@ravu.test")));
        const QStringList told = snack_test::asked(SnackBarKind::error);
        EXPECT_TRUE(told.contains(LtRuntime::textByKey("passkey_creation_failed"))) << told.join(" | ").toStdString();
        // These two are the internal reasons for the second and third case. They may exist inside
        // the service, but the user must not be shown them.
        EXPECT_FALSE(told.contains("registerOptions missing required fields"));
        EXPECT_FALSE(told.contains("register rp.id is empty"));
    }
}

// Captures what the finish request carries and compares it as text, since both the form of the
// credential and the order of the keys matter here.
TEST_F(SecurityResetTest, ANewPasskeyGoesOutAsACredentialTextInItsKeyOrder)
{
    signInDemo();
    DevicePasskeys device;
    ScopedVendor<PasskeyAuthenticator> slot(device);
    // The relying-party id comes as a full URL with scheme, port and path. The registration below
    // must still go through with it.
    sandbox().addRoute("POST", "/v1/uaa/webauthn/register/begin", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{
            {"challenge", "c1"},
            {"rp", QJsonObject{{"id", "https://www.ravu.test:443/x"}, {"name", "Ravu"}}},
            {"user", QJsonObject{{"id", "u1"}, {"name", "demo"}, {"displayName", "demo"}}},
            {"pubKeyCredParams", QJsonArray{QJsonObject{{"type", "public-key"}, {"alg", -7}}}}});
    });
    // Both locals are filled by reference from the handler, so they are declared before the route
    // and read after the registration has been awaited.
    QJsonValue credential;
    QByteArray finishBody;
    sandbox().addRoute("POST", "/v1/uaa/webauthn/register/finish", [&credential, &finishBody](const SandboxRequest& r) {
        // Kept as a JSON value on purpose: toString gives an empty text for an object, so a nested
        // credential would fail the comparison below.
        credential = r.json().toObject().value("credential");
        // The raw bytes are stored as well, because the parsed object sorts its keys and could not
        // show that userName comes first.
        finishBody = r.body;
        return SandboxReply::ok(QJsonObject{{"ok", true}});
    });
    ASSERT_TRUE(await(PasskeyService::instance().registerPasskey("demo@ravu.test")));
    // A text holding JSON, not a nested object; an empty transports list is still written.
    EXPECT_EQ(credential.toString(),
              R"({"id":"cred-demo-1","rawId":"cred-demo-1","response":{"clientDataJSON":"e30",)"
              R"("attestationObject":"o2NmbXRkbm9uZQ","transports":[]},"clientExtensionResults":{},"type":"public-key"})");
    EXPECT_TRUE(finishBody.startsWith(R"({"userName":"demo@ravu.test","credential":)")) << finishBody.toStdString();
}

// Follows one passkey through its life with a single controller, and checks the list, the rows
// made for the page, the messages and the account's own security items.
TEST_F(SecurityResetTest, PasskeysAreAddedListedAndDeleted)
{
    signInDemo();
    DevicePasskeys device;
    ScopedVendor<PasskeyAuthenticator> slot(device);
    {
        PasskeyManagementController c;
        await(c.fetchPasskeys());
        EXPECT_FALSE(c.loading());
        EXPECT_TRUE(c.passkeys().isEmpty());

        ASSERT_TRUE(await(c.addPasskey()));
        // The list was empty before and no fetch is called in between, so addPasskey has to
        // refresh it by itself.
        ASSERT_EQ(c.passkeys().size(), 1);
        EXPECT_EQ(c.passkeyRows().first().toMap().value("title").toString(), "Passkey 1");
        EXPECT_TRUE(c.passkeyRows().first().toMap().value("date").toString().startsWith(LtRuntime::textByKey("add_time") + ": "));
        EXPECT_TRUE(snackShown("passkey_added_success"));
        // Asks the server directly instead of the controller, to see that the account's PASSKEY
        // item is now bound and not just the local list longer.
        const auto fa = await(ApiClient::instance().get(QStringLiteral("/v1/user/fa")));
        bool passkeyBound = false;
        for (const QJsonValue& v : fa->value("data").toArray())
            passkeyBound = passkeyBound || (v.toObject().value("type") == "PASSKEY" && v.toObject().value("bind").toInt() == 1);
        EXPECT_TRUE(passkeyBound) << "the security list sees the new passkey";

        // No passkey has this id, so the deletion is refused. The list must keep its one entry,
        // which the next deletion then removes.
        EXPECT_FALSE(await(c.deletePasskey(999)));
        EXPECT_TRUE(snackShown("passkey_deleted_failed"));
        EXPECT_EQ(c.passkeys().size(), 1);
        // Reading first() is allowed here because the line before has confirmed one entry. The id
        // comes from the list, since the server assigns it.
        ASSERT_TRUE(await(c.deletePasskey(*c.passkeys().first().id)));
        EXPECT_TRUE(c.passkeys().isEmpty());
        EXPECT_TRUE(snackShown("passkey_deleted_success"));
    }
}

TEST_F(SecurityResetTest, AddingWithoutAUserNameShowsTheBusyMessageAndSendsNothing)
{
    // A new service holds no signed-in user, so there is no name to register a passkey for.
    Get::put(new UserService(), {}, true);
    PasskeyManagementController c;
    EXPECT_FALSE(await(c.addPasskey()));
    EXPECT_TRUE(snackShown("COMMON_002"));
    // The refusal happens before the first request, so not even the options for a new passkey are
    // asked for.
    EXPECT_TRUE(sandbox().requests("/v1/uaa/webauthn/register/begin").isEmpty());
}

TEST(PasskeyRows, NamesDatesAndTimeZones)
{
    const QJsonObject bare{{"id", 4}};
    // A missing name stays absent and does not become an empty text, so the two cases can still be
    // told apart.
    EXPECT_FALSE(PasskeyModel::fromJson(bare).displayName.has_value());
    EXPECT_THROW(PasskeyModel::fromJson({{"id", "4"}}), std::invalid_argument) << "a text where a number belongs";
    // 23:30 UTC is already the next day east of UTC.
    const qint64 lateUtc = QDateTime(QDate(2026, 3, 1), QTime(23, 30), Qt::UTC).toMSecsSinceEpoch();
    EXPECT_EQ(PasskeyManagementController::addedDate(lateUtc, QTimeZone::utc()), "2026-03-01");
    // Singapore is eight hours ahead of UTC, so 23:30 on 1 March is 07:30 on 2 March there. The
    // zone is passed in, which keeps the result independent of the machine running the test.
    EXPECT_EQ(PasskeyManagementController::addedDate(lateUtc, QTimeZone("Asia/Singapore")), "2026-03-02");
}

// Builds the stack a user has when the offer appears after signing in, then skips twice to show
// that the stored destination is used up by the first skip.
TEST_F(SecurityResetTest, PasskeyOfferSkipGoesToThePendingDestinationOnce)
{
    blank_routes::add({"/", "/login", "/account/passkeyBinding", "/assets"});
    Router::instance().push("/");
    Router::instance().push("/login");
    Router::instance().push("/account/passkeyBinding");
    AuthorizeController::instance().setLoginJumpPage(LoginJumpPage{"/assets", QVariantMap{{"tab", 1}}, "/"});
    PasskeyBindingController offer;
    offer.setArguments(QVariantMap{{"userName", "demo@ravu.test"}});
    EXPECT_EQ(offer.userName(), "demo@ravu.test");
    offer._handleSkip();
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == "/assets"; }));
    // The destination and the home route remain. The sign-in screen and the offer are removed, so
    // going back from the destination does not lead to them.
    EXPECT_EQ(Router::instance().depth(), 2);
    EXPECT_FALSE(AuthorizeController::instance().loginJumpPage().has_value());
    offer._handleSkip();
    EXPECT_EQ(Router::instance().currentRoute(), "/") << "no destination left: home";
}

// Goes through a first binding: the check, two refused numbers, a sent code with its label second
// by second, and the submission without a country.
TEST_F(SecurityResetTest, BindingAMobileNumberWithItsCountryAndCountdowns)
{
    signInDemo();
    blank_routes::add({"/security/mobileBind", "/security/gaSuccess"});
    Router::instance().push("/security/mobileBind");
    auto* form = Get::put(new SecurityMobileBindController());
    ASSERT_TRUE(waitFor([&] { return form->selectCountry().has_value(); })) << "the IP or default country";
    form->setArguments({});
    // An empty argument map means a first binding, which asks for its check with type 3. The
    // replacement in the next test uses UPDATE_BIND and type 4.
    EXPECT_EQ(form->mobileFaBizType(), "BIND");
    ASSERT_TRUE(waitFor([&] { return !form->faCheckId().isEmpty(); }));
    EXPECT_EQ(sandbox().requests("/v1/user/fa/getFaCheckItem").last().query.queryItemValue("faBizType"), "3");

    // The new number is checked before anything is sent.
    form->_handleSendCode(false, true, "");
    EXPECT_TRUE(snackShown("placeholder_input_mobile"));
    // Eight characters with a letter among them: a number that is not empty but badly formed gets
    // a different message from the empty one above.
    form->_handleSendCode(false, true, "8123a567");
    EXPECT_TRUE(snackShown("error_message_mobile_format"));
    EXPECT_TRUE(sandbox().requests("/v1/user/msg/doSendCode").isEmpty());

    form->_handleSendCode(false, true, "91234567");
    ASSERT_TRUE(waitFor([&] { return form->newMobileCounting(); }));
    const QJsonObject sent = sandbox().requests("/v1/user/msg/doSendCode").last().json().toObject();
    // The code for a new number goes to the number typed in the form, together with the dialling
    // code of the chosen country.
    EXPECT_EQ(sent.value("receiveAddress").toString(), "91234567");
    EXPECT_EQ(sent.value("countryCode").toString(), form->selectCountry()->code.value_or(""));
    EXPECT_EQ(sandbox().requests("/v1/user/msg/doSendCode").last().query.queryItemValue("codeType"), "USER_2004");
    EXPECT_EQ(form->newMobileLabel(), "60s");
    EXPECT_FALSE(form->emailCounting()) << "the other labels stay usable";
    // After exactly 60 seconds the label reads 0s and is still counting. The offer to send again
    // appears one second later.
    advance(60000);
    EXPECT_EQ(form->newMobileLabel(), "0s");
    advance(1000);
    EXPECT_EQ(form->newMobileLabel(), LtRuntime::textByKey("resend"));

    // Without a country the account's dialling code goes and the binding sends country 0.
    form->setSelectCountry(std::nullopt);
    ASSERT_TRUE(await(form->submitMobile("91234567", kFixedCode, kFixedCode, kFixedCode, "")));
    EXPECT_EQ(sandbox().requests("/v1/user/fa/item/bindMobile").last().json().toObject().value("countryId").toInt(), 0);
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == "/security/gaSuccess"; }));
    EXPECT_EQ(Router::instance().arguments().toMap().value("0").toInt(), 4);
    // A first binding keeps the session, unlike the replacement of a number in the next test.
    EXPECT_TRUE(user().isLogin());
}

// A replaced number ends the session, so two navigations could compete: the one to the sign-in
// screen and the one to the result page. The test makes sure that the first is the one that
// remains.
TEST_F(SecurityResetTest, ReplacingTheMobileNumberSignsOutAndLeavesTheUserOnTheSignInScreen)
{
    signInDemo();
    blank_routes::add({"/", "/security/gaSuccess", "/security/mobileBind", "/login"});
    Router::instance().push("/");
    Router::instance().push("/security/mobileBind", QVariantMap{{"mobileFaBizType", "UPDATE_BIND"}});
    // Supplies the navigation that runs on sign-out. The function captures nothing, so it stays
    // valid even if it remains set after this test.
    AuthorizeController::setLogoutNavigation([] {
        Router::instance().popUntil(QStringLiteral("/"));
        Router::instance().push(QStringLiteral("/login"));
    });
    auto* form = Get::put(new SecurityMobileBindController());
    form->setArguments({{"mobileFaBizType", "UPDATE_BIND"}});
    ASSERT_TRUE(waitFor([&] { return !form->faCheckId().isEmpty(); }));
    EXPECT_EQ(sandbox().requests("/v1/user/fa/getFaCheckItem").last().query.queryItemValue("faBizType"), "4");
    EXPECT_TRUE(form->isBindEmail());

    // A five-digit code blocks the submission.
    EXPECT_FALSE(await(form->submitMobile("91234567", "12345", kFixedCode, kFixedCode, kFixedCode)));
    // The check of the codes comes before any request, so the verification is not even started.
    EXPECT_TRUE(sandbox().requests("/v1/user/fa/getFaResult").isEmpty());

    // Started without waiting for a result, as a tap would do, so the effects are polled one by
    // one below.
    form->_handleSubmit("91234567", kFixedCode, kFixedCode, kFixedCode, kFixedCode);
    ASSERT_TRUE(waitFor([&] { return !user().isLogin(); }));
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == "/login"; }));
    const QString bind = QStringLiteral("/v1/user/fa/item/updateBindMobile");
    // The sign-out can be seen before the binding request is fully answered. Waiting for the
    // answer and then pumping events gives a late result page its chance to appear, and just then
    // is the route check meaningful.
    ASSERT_TRUE(waitFor([&] { return sandbox().answered(bind) >= sandbox().requests(bind).size(); }));
    ScopedVirtualClock::pumpEvents();
    EXPECT_EQ(Router::instance().currentRoute(), "/login") << "no result page over the sign-in screen";
    EXPECT_EQ(sandbox().requests("/v1/user/fa/item/updateBindMobile").last().json().toObject().value("mobile").toString(),
              "91234567");
    EXPECT_TRUE(snackShown("tips_successfully_changed_mobile"));
}

// Collects every message event during the life of one form, so that both a missing and a repeated
// event would show.
TEST_F(SecurityResetTest, LeavingTheCardFlowsMobileFormFiresOneEvent)
{
    signInDemo();
    // Declared before the subscription, whose handler writes to it, so the list is destroyed after
    // the subscription.
    QList<int> codes;
    const Subscription sub = eventBus().on<MessageEvent>([&](const MessageEvent& e) { codes << e.msg_type; });
    {
        SecurityMobileBindController form;
        form.setArguments({{"fromVisa", "2"}});
        EXPECT_EQ(form.fromVisa(), "2");
        ASSERT_TRUE(waitFor([&] { return !form.faCheckId().isEmpty(); }));
        // The form is a local object that was never registered in Get, so the closing step is
        // called by hand.
        form.onClose();
    }
    ASSERT_TRUE(waitFor([&] { return !codes.isEmpty(); }));
    // Gives a second event the chance to arrive before the whole list is compared. The wait above
    // ends with the first one.
    QCoreApplication::processEvents();
    EXPECT_EQ(codes, QList<int>{218});
}

// The first part tests the index alone, the second the route stack after a skip.
TEST_F(SecurityResetTest, TutorialPagerWrapsAndSkipLeavesNoTutorialBelow)
{
    SecurityGAGuideController guide;
    guide.pageSettled(5);
    EXPECT_EQ(guide.currentIndex(), 5);
    // The pager can settle one place past the end. Valid indexes are 0 to 5, so 6 is brought back
    // to 0.
    guide.pageSettled(6);
    EXPECT_EQ(guide.currentIndex(), 0) << "past the sixth card the first comes again";

    blank_routes::add({"/security/centerHome", "/security/gaTutorial", "/security/gaSecretKey"});
    Router::instance().push("/security/centerHome");
    Router::instance().push("/security/gaTutorial");
    guide._handleSkip();
    ASSERT_TRUE(waitFor([] { return Router::instance().currentRoute() == "/security/gaSecretKey"; }));
    // The tutorial has to be replaced and not covered: below the key screen comes the security
    // centre, so going back does not return to the cards.
    EXPECT_EQ(Router::instance().previousRoute(), "/security/centerHome");
    EXPECT_FALSE(Router::instance().arguments().toMap().value("isUpdateBind").toBool());
}

} // namespace
