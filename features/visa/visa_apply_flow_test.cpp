// The card application and security controllers against the sandbox: the application sheet's
// products, fees and submission; the submitted pages' events; the cardholder form's checks and the
// dialling code it keeps; the verification sheets handing a single-use proof to the freeze and
// PIN requests; and an application whose outcome is not known.
#include "features/account/account_fixture_test.h"
#include "features/ai/repository/ai_repository.h"
#include "features/kyc/kyc_status_service.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/controller/visa_cardholder_info_controller.h"
#include "features/visa/controller/visa_submission_success_controller.h"
#include "features/visa/controller/visa_asset_controller.h"
#include "features/visa/controller/visa_card_rules.h"
#include "features/visa/widgets/visa_apply_virtual_card_sheet.h"
#include "features/visa/widgets/visa_confirm_identity_sheet.h"
#include "features/visa/widgets/visa_pin_sheets.h"
#include "features/visa/widgets/visa_security_verification_sheets.h"

#include "common/constant/router_name.h"
#include "common/network/submit_failure.h"
#include "common/widgets/common_snack_bar.h"
#include "common/service/event_bus.h"
#include "common/service/message_event.h"
#include "tests/support/demo_session.h"
#include "sandbox/src/deposit/sandbox_deposit.h"

#include <QJsonArray>
#include <QTest>

using account_test::AccountSandboxTest;

namespace {

// Fixture with a signed-in demo account, the application's routes and a record of the message
// events in order of arrival. Controllers live in the Get registry and outlast a test body, so
// TearDown has to remove them.
class VisaApplyFlowTest : public AccountSandboxTest
{
protected:
    void SetUp() override
    {
        AccountSandboxTest::SetUp();
        Router::instance().reset();
        Router::instance().setRoutes(RouterName::routerNames());
        signInDemo();
        events = EventBus::eventBus().on<MessageEvent>([this](const MessageEvent& e) { posted.append(e); });
    }
    void TearDown() override
    {
        // The callback captures this. It is cancelled before the controllers go, so what they post
        // while closing no longer reaches posted.
        events.cancel();
        // A given test registers only some of these; removing them all also covers a test that
        // stopped early at an ASSERT.
        Get::remove<VisaApplyVirtualCardController>();
        Get::remove<VisaCardVerificationBase>();
        Get::remove<VisaConfirmIdentityController>();
        Get::remove<VisaAssetController>({}, true);
        Router::instance().reset();
        AccountSandboxTest::TearDown();
    }
    // The message numbers in order of arrival. Delivery is asynchronous, so tests wait before they
    // compare; a look right after posting could find the list still empty.
    QList<int> codes() const
    {
        QList<int> out;
        for (const MessageEvent& e : posted)
            out << e.msg_type;
        return out;
    }
    Subscription events;
    QList<MessageEvent> posted;
};

} // namespace

TEST_F(VisaApplyFlowTest, ApplicationSheetOrdersProductsChargesAndSubmits)
{
    // false asks for the virtual card. The registry holds the controller and TearDown removes it
    // there, so the test must not delete it.
    auto* c = Get::put(new VisaApplyVirtualCardController(false));
    await(c->_ensureSheetDataReady());
    const QVariantList products = c->products();
    // ASSERT, since the next line indexes the list.
    ASSERT_EQ(products.size(), 2);
    EXPECT_FALSE(products[0].toMap().value("android").toBool()); // ios first, preselected
    EXPECT_EQ(c->selectedIndex(), 0);
    // Without the card tab there is no card list: the first card, free above the threshold.
    EXPECT_TRUE(c->isFirstCardForOpenFee());
    // Holdings of 1,500 reach the threshold of 1,000 and no live card is known, so the fee of 10
    // falls to 0. Both conditions are needed: the next block keeps the holdings and changes only
    // the cards.
    EXPECT_EQ(c->feeText(), "0.00 USDT");
    EXPECT_EQ(c->holdingsText(), "1,500.00");
    EXPECT_EQ(c->thresholdText(), "1,000.00");
    EXPECT_TRUE(codes().contains(221));
    // The loaders' own fields: the custody position read through the account, the spot balances.
    ASSERT_TRUE(c->investPosition().fixedAmount.has_value());
    EXPECT_EQ(visa_rules::amountText(*c->investPosition().fixedAmount), "1,500.00");
    EXPECT_TRUE(c->spotAssets().assets.has_value());
    EXPECT_TRUE(c->visaCards().isEmpty());

    // A live virtual card makes it a second card, which pays; a cancelled one does not.
    VisaAccountCardData live;
    live.cardType = QStringLiteral("VIRTUAL");
    live.status = QStringLiteral("ACTIVE");
    // The fee follows the list at once, without loading again.
    c->setVisaCards({live});
    EXPECT_FALSE(c->isFirstCardForOpenFee());
    EXPECT_EQ(c->feeText(), "10.00 USDT");
    // Only the status differs from the live card, so the change of fee can come from nothing else.
    VisaAccountCardData cancelled = live;
    cancelled.status = QStringLiteral("CANCELLED");
    c->setVisaCards({cancelled});
    EXPECT_TRUE(c->isFirstCardForOpenFee());
    EXPECT_EQ(c->feeText(), "0.00 USDT");

    // Detours remember the kind; a submission opens the submitted page.
    posted.clear();
    c->sendMessage();
    // The list was cleared before, so equality also shows that no other event had arrived by then.
    EXPECT_TRUE(QTest::qWaitFor([&] { return codes() == QList<int>{231}; }, 2000)); // delivered after the poster returns
    EXPECT_TRUE(await(c->postCardApplies()));
    EXPECT_EQ(Router::instance().currentRoute(), "/ravu/visa/submit/success");
}

// The sheet's missing pieces go out together: the card products do not wait behind the AI
// position. A plain "no" to the application leaves the sheet where it was and says nothing.
TEST_F(VisaApplyFlowTest, TheSheetLoadsSideBySideAndAPlainNoLeavesItOpen)
{
    // The account's answer is held until releaseHeld(). If the open parameters waited for it,
    // their request would not go out and the wait below would run into its limit.
    sandbox().injectHttpFault(AiRepository::accountInfoPath, SandboxHttpFault::heldAnswer(1));
    auto* c = Get::put(new VisaApplyVirtualCardController(false));
    // A QCoro task starts running at once, so the requests go out without an await. Awaiting here
    // would block, as the task cannot finish before the release.
    auto ready = c->_ensureSheetDataReady();
    EXPECT_TRUE(waitFor([&] { return !sandbox().requests(VisaRepository::openParamsPath).isEmpty(); }))
        << "the open parameters are asked while the AI account is unanswered";
    EXPECT_EQ(sandbox().answered(AiRepository::accountInfoPath), 0);
    sandbox().releaseHeld(AiRepository::accountInfoPath);
    await(std::move(ready));
    EXPECT_EQ(c->products().size(), 2);

    // Clears earlier toasts, so that the empty list checked below speaks for this submission
    // alone.
    SnackBarState::instance().resetForTest();
    const QString before = Router::instance().currentRoute();
    // A snapshot, because loading may already have asked; the refusal must not add to it.
    const int checks = sandbox().answered(VisaRepository::checkPath);
    // The request itself succeeds and carries the value false, which is a refusal and not a
    // network error.
    sandbox().addRoute("POST", VisaRepository::cardAppliesPath,
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonValue(false)); });
    EXPECT_FALSE(await(c->postCardApplies()));
    // Moves the clock past the toast's debounce time; before that, an empty list would prove
    // little.
    advance(SnackBarState::debounceMs);
    EXPECT_TRUE(shownErrors().isEmpty());
    EXPECT_EQ(Router::instance().currentRoute(), before);
    EXPECT_EQ(sandbox().answered(VisaRepository::checkPath), checks) << "no card tab reload";
    // The busy flag has to drop after a refusal too, or the sheet could not be submitted again.
    EXPECT_FALSE(c->applying());
}

// Loads the physical sheet once per threshold with a fresh controller each time. Holdings equal to
// the threshold count as reached: 1,500 against 1,500 waives the fee of 30, 1,501 does not.
TEST_F(VisaApplyFlowTest, PhysicalFeeRowWaivesOnceHoldingsReachTheThreshold)
{
    // The sandbox's holdings are 1500. The row waives at a threshold of 0 too; the analytics fee text
    // waives only above 0.
    const struct
    {
        QJsonValue threshold;
        bool waived;
        const char* fee;
        const char* analyticsFee;
    } cases[] = {
        {0, true, "0.00 USDT", "30.00"},
        {QJsonValue(), true, "0.00 USDT", "30.00"},
        {1500, true, "0.00 USDT", "0.00"},
        {1501, false, "30.00 USDT", "30.00"},
    };
    for (const auto& c : cases) {
        // Set anew in each round, before the controller loads. The lambda keeps its own copy of
        // the threshold because it runs later, when the sheet asks.
        sandbox().addRoute("GET", VisaRepository::openParamsPath, [t = c.threshold](const SandboxRequest&) {
            QJsonObject params{{"visaOpenFee", 30}};
            // The null row leaves the key out altogether, so it tests an absent threshold.
            if (!t.isNull())
                params.insert("freeInvestPositionValue", t);
            return SandboxReply::ok(params);
        });
        auto* ctl = Get::put(new VisaApplyVirtualCardController(true));
        await(ctl->_ensureSheetDataReady());
        EXPECT_EQ(ctl->legacyFeeWaived(), c.waived) << c.threshold.toDouble();
        EXPECT_EQ(ctl->feeText(), c.fee) << c.threshold.toDouble();
        // The full fee stays at 30 whether or not the row waives it.
        EXPECT_EQ(ctl->legacyFullFeeText(), "30.00 USDT");
        EXPECT_EQ(ctl->getCurrentFeeAmountStr(), c.analyticsFee) << c.threshold.toDouble();
        // Each row has to start with a sheet that has loaded nothing yet.
        Get::remove<VisaApplyVirtualCardController>();
    }
}

// Confirms both submitted pages. Without a card type nothing is posted and the page only goes
// back; with "PHYSICAL", 232 arrives before 218 and carries the card type along.
TEST_F(VisaApplyFlowTest, SubmittedPagesPostTheirEventsInOrder)
{
    // Two routes are pushed so that going back lands on a known page, which is checked below.
    Router::instance().toNamed("/ravu/visa/profile");
    Router::instance().toNamed("/ravu/visa/submit/success");
    VisaSubmissionSuccessController plain(QVariant{});
    plain.onConfirm();
    EventBus::eventBus().fire(MessageEvent{-1, {}}); // a marker: what was posted before it has arrived
    ASSERT_TRUE(QTest::qWaitFor([&] { return codes().contains(-1); }, 2000));
    // Only the marker arrived, so the plain page posted nothing.
    EXPECT_EQ(codes(), QList<int>{-1});
    posted.clear();
    EXPECT_EQ(Router::instance().currentRoute(), "/ravu/visa/profile");

    Router::instance().toNamed("/ravu/visa/physical/submit/success");
    VisaSubmissionSuccessController physical(QVariantMap{{"cardType", "PHYSICAL"}});
    physical.onConfirm();
    ASSERT_TRUE(QTest::qWaitFor([&] { return codes().size() >= 2; }, 2000));
    // Compares the whole list, so a third event delivered by now would fail as well. ASSERT also
    // guards the index on the next line.
    ASSERT_EQ(codes(), (QList<int>{232, 218}));
    EXPECT_EQ(posted[1].data.toMap().value("cardType").toString(), "PHYSICAL");
}

// The cardholder form closes before its countries answer: the late answer finds nothing of it.
TEST_F(VisaApplyFlowTest, ACardholderFormClosedWhileItsCountriesAreAskedIsLeftAlone)
{
    const QString countries = VisaRepository::countriesPath;
    // Holding the request keeps the form's loading suspended while the form is destroyed.
    sandbox().injectHttpFault(countries, SandboxHttpFault::held(1));
    auto form = std::make_unique<VisaCardholderInfoController>(QVariantMap{{"status", true}});
    bool ended = false;
    // The task and the flag go in as parameters, not captures. A coroutine lambda's captures live
    // in the lambda object, here a temporary that is gone after the call, while parameters are
    // kept in the coroutine's own frame.
    auto loading = [](QCoro::Task<> task, bool* done) -> QCoro::Task<> {
        co_await std::move(task);
        *done = true;
    }(form->_initData(), &ended);
    // The form may close only once the request is out; closing earlier would not test a late
    // answer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(countries).size() == 1; }, 5000));
    form->onClose();
    form.reset();
    // The suspended loading resumes after its controller is gone. It still has to run to its end,
    // and it must not touch the form's members on the way.
    EXPECT_EQ(sandbox().releaseHeld(countries), 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 5000));
}

// A new nationality changes the region and leaves the phone alone. Two failing submits then show
// the order of the checks, and closing posts 218.
TEST_F(VisaApplyFlowTest, CardholderFormKeepsTheProfilesDiallingCodeAndPosts218OnClose)
{
    // Not registered with Get, so the test owns the form and deletes it at the end.
    auto* form = new VisaCardholderInfoController(QVariantMap{{"status", false}});
    form->onInit();
    // onInit() returns while loading goes on; a selected country is the sign that the form is
    // filled.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->selectCountry().has_value(); }, 5000));
    EXPECT_EQ(form->cardHolderData().mobile->nationCode, QString("65"));
    CountryInfo germany;
    germany.name = QStringLiteral("Germany");
    germany.code = QStringLiteral("49");
    germany.shortName = QStringLiteral("DE");
    form->setSelectCountry(germany);
    EXPECT_EQ(form->cardHolderData().region, QString("DE"));
    EXPECT_EQ(form->cardHolderData().mobile->nationCode, QString("65")) << "the nationality is not the phone's country";
    EXPECT_EQ(form->cardHolderData().mobile->mobile, QString("81234567"));

    // Submit checks: the first failure is the toast, nothing is sent.
    SnackBarState::instance().resetForTest();
    // Loading may have used this path already, so the count is taken here and compared after both
    // submits.
    const qsizetype sent = sandbox().requests(VisaRepository::cardHoldersPath).size();
    // The birth date and several inputs are missing. That check comes first, so the digit in
    // "J0hn" is not reported yet.
    form->submit({{"firstName", "J0hn"}, {"lastName", "Lee"}});
    ASSERT_FALSE(SnackBarState::instance().calls().isEmpty());
    EXPECT_EQ(SnackBarState::instance().calls().constLast().text, "Please fill in all required information");
    // The form shows the date alone, while the record keeps the date and time without a zone.
    form->setBirth(QDateTime(QDate(1990, 1, 2), QTime(8, 30)));
    EXPECT_EQ(form->birthText(), "1990-01-02");
    EXPECT_EQ(form->cardHolderData().birth, QString("1990-01-02T08:30:00"));
    const QVariantMap inputs{{"firstName", "J0hn"}, {"lastName", "Lee"}, {"province", "BY"}, {"city", "Munich"},
                             {"address", "Main St 1"}, {"postcode", "80331"}};
    // Everything is filled in now, so the check of the names is reached and the zero in "J0hn"
    // fails it.
    form->submit(inputs);
    EXPECT_EQ(SnackBarState::instance().calls().constLast().text,
              "Cardholder first and last names must contain only English letters and spaces, length 2-40 characters.");
    EXPECT_EQ(sandbox().requests(VisaRepository::cardHoldersPath).size(), sent);

    posted.clear();
    form->onClose();
    EXPECT_TRUE(QTest::qWaitFor([&] { return codes() == QList<int>{218}; }, 2000));
    delete form;
}

// Compares the raw body as a text, so the order of the keys and the nulls count: unset fields go
// out as null and are not left out. Reordering the field table would break this test.
TEST_F(VisaApplyFlowTest, CardholderBodyKeepsTheRecordsKeyOrder)
{
    VisaAccountCardHolderData holder;
    holder.firstName = QStringLiteral("John");
    // The nested records are optional; each needs a value before its fields can be set.
    holder.mobile = VisaAccountCardHolderMobile{};
    holder.mobile->nationCode = QStringLiteral("65");
    holder.billAddress = VisaAccountCardHolderBillAddress{};
    holder.billAddress->city = QStringLiteral("Munich");
    (void)await(VisaRepository::postCardHoldersAdd(holder));
    // The answer was dropped above, as only the body that went out matters. The last request is
    // the one just sent.
    const auto sent = sandbox().requests(VisaRepository::cardHoldersPath);
    ASSERT_FALSE(sent.isEmpty());
    EXPECT_EQ(sent.constLast().body,
              R"({"id":null,"userId":null,"cardHolderId":null,"firstName":"John","lastName":null,"birth":null,"email":null,)"
              R"("mobile":{"nationCode":"65","mobile":null},"region":null,)"
              R"("billAddress":{"postcode":null,"address":null,"city":"Munich","state":null,"country":null},)"
              R"("status":null,"createTime":null,"updateTime":null})");
}

// A second show while the first sheet is up ends without a value and does not disturb the first,
// which still yields its proof. That proof freezes one card and is refused for the next.
TEST_F(VisaApplyFlowTest, FreezeSheetAnswersItsProofAndASecondShowAnswersNull)
{
    auto first = VisaSecurityVerificationSheets::showForCard("demo@ravu.test", false, "4821");
    auto second = VisaSecurityVerificationSheets::showForCard("demo@ravu.test", false, "4821");
    EXPECT_FALSE(await(std::move(second)).has_value());
    // The sheet's controller is found under its base type, which the tests of freezing and of card
    // details share.
    auto* v = Get::find<VisaCardVerificationBase>();
    // The factors and the check id arrive after the sheet is shown, so both are awaited before any
    // codes are entered.
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->showEmail() && !v->faCheckId().isEmpty(); }, 5000));
    EXPECT_TRUE(v->showGoogle());
    EXPECT_FALSE(v->showMobile());
    EXPECT_EQ(v->maskedEmail(), "dem***@ravu.test");
    // The middle code is empty because this account shows no mobile row.
    v->submitCodes("123456", "", "123456");
    const std::optional<QString> proof = await(std::move(first));
    ASSERT_TRUE(proof && !proof->isEmpty());
    EXPECT_TRUE(await(VisaRepository::putCardsFreeze("VC-7001", true, *proof)));
    // Single use.
    EXPECT_FALSE(await(VisaRepository::putCardsFreeze("VC-7004", false, *proof)));
}

// Takes the identity row through seven statuses. The basic step is enough: from basicVerification
// on the row stays verified, even with the advanced step under review or rejected. Only
// basicUnderReview shows as under review.
TEST_F(VisaApplyFlowTest, IdentityRowFollowsEveryKycStatus)
{
    // A service already registered is reused, so that the test changes the instance the controller
    // reads.
    auto* kyc = Get::tryFind<KycStatusService>() ? Get::tryFind<KycStatusService>() : Get::put(new KycStatusService());
    VisaConfirmIdentityController c(true, false, false, QString());
    await(c._loadIdentityOpenParams());
    // The rows below are about a product that demands verification, so the test stops here if this
    // one does not.
    ASSERT_TRUE(c.isKycRequired()) << "the demo's virtual product asks for identity verification";
    struct Row
    {
        UserKycAuthStatus status;
        bool verified, underReview;
    };
    const QList<Row> rows = {{UserKycAuthStatus::unverified, false, false},
                             {UserKycAuthStatus::basicUnderReview, false, true},
                             {UserKycAuthStatus::basicRejected, false, false},
                             {UserKycAuthStatus::basicVerification, true, false},
                             {UserKycAuthStatus::advancedUnderReview, true, false},
                             {UserKycAuthStatus::advancedRejected, true, false},
                             {UserKycAuthStatus::advancedVerification, true, false}};
    for (const Row& r : rows) {
        kyc->setKycAuthStatus(r.status);
        EXPECT_EQ(c.isKycVerified(), r.verified) << int(r.status);
        EXPECT_EQ(c.kycUnderReview(), r.underReview) << int(r.status);
        // Checked in one direction only: an unverified identity blocks the whole, but a verified
        // one does not complete it, as other rows count too.
        if (!r.verified) {
            EXPECT_FALSE(c.isAllVerified()) << int(r.status);
        }
    }
}

// The countdown follows the test clock that advance() moves, so nobody waits a minute. It reads
// 60, then 59 after one second and 0 after sixty. At 0 it still counts; one second more ends it,
// allows a new code and puts the number back to 60.
TEST_F(VisaApplyFlowTest, CodeCountdownRunsSixtySecondsOfTheClock)
{
    auto pending = VisaSecurityVerificationSheets::showForCard("demo@ravu.test", false, "4821");
    auto* v = Get::find<VisaCardVerificationBase>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->showEmail() && !v->faCheckId().isEmpty(); }, 5000));
    v->sendEmailCode();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->emailCounting(); }, 5000));
    EXPECT_EQ(v->emailCountdownSeconds(), 60);
    EXPECT_FALSE(v->emailResentEnabled());
    advance(1000);
    EXPECT_EQ(v->emailCountdownSeconds(), 59);
    advance(59000);
    EXPECT_EQ(v->emailCountdownSeconds(), 0);
    EXPECT_TRUE(v->emailCounting());
    advance(1000);
    EXPECT_FALSE(v->emailCounting());
    EXPECT_TRUE(v->emailResentEnabled());
    EXPECT_EQ(v->emailCountdownSeconds(), 60);
    EXPECT_FALSE(v->mobileCounting()) << "each channel counts on its own";
    // Finishes the sheet, so the pending task ends before the fixture goes down.
    v->submitCodes("123456", "", "123456");
    EXPECT_TRUE(await(std::move(pending)).has_value());
}

// Follows a new account along the whole path: the identity sheet lacks a cardholder, the form
// supplies one, the application sheet opens on prefetched data and the application yields a card.
// Each stage needs the one before it.
TEST_F(VisaApplyFlowTest, NewUserSavesTheCardholderAppliesAndPaysFromSpot)
{
    // A new account with every factor bound, no cardholder and a first deposit of 10,000 USDT in spot.
    ASSERT_TRUE(demo_session::signIn(demo_session::kFresh));
    SandboxDeposit::of(sandbox()).credit(user().getUserId(), QStringLiteral("usdt"), Decimal(10000));
    // This route and the next are set before any controller is created, because the controllers
    // ask for them while loading.
    sandbox().addRoute("GET", "/v1/user/fa", [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonArray{QJsonObject{{"type", "EMAIL"}, {"bind", 1}, {"enable", 1}},
                                           QJsonObject{{"type", "MOBILE"}, {"bind", 1}, {"enable", 1}},
                                           QJsonObject{{"type", "GA"}, {"bind", 1}, {"enable", 1}}});
    });
    // With kyc false no identity verification is demanded, so the bound factors and a cardholder
    // are enough for isAllVerified() further down.
    sandbox().addRoute("GET", VisaRepository::openParamsPath, [](const SandboxRequest&) {
        return SandboxReply::ok(QJsonObject{{"kyc", false}, {"visaOpenFee", 10}, {"freeInvestPositionValue", 1000},
                                            {"productMappings", QJsonArray{QJsonObject{{"system", "ios"}, {"productCode", "P-VIR-IOS"},
                                                                                       {"openFee", 10}, {"freeInvestPositionValue", 1000}}}}});
    });
    // The card tab has to exist first: it holds the prefetched data that the application sheet
    // takes later.
    auto* tab = Get::put(new VisaAssetController());
    await(tab->refreshAllData());

    auto* identity = Get::put(new VisaConfirmIdentityController(true, false, false, QString()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return identity->bindStatus() && identity->mobileText(); }, 5000));
    EXPECT_FALSE(identity->hasHolder());
    EXPECT_FALSE(identity->isAllVerified());

    // The cardholder form saves and, closing, brings the identity sheet's rows up to date.
    auto* form = new VisaCardholderInfoController(QVariantMap{{"status", false}});
    form->onInit();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form->selectCountry().has_value(); }, 5000));
    form->setBirth(QDateTime(QDate(1990, 1, 2), QTime(0, 0)));
    const QVariantMap inputs{{"firstName", "Ann"}, {"lastName", "Lee"}, {"province", "Central"}, {"city", "Singapore"},
                             {"address", "1 Main St"}, {"postcode", "123456"}};
    // Enters the inputs one by one and saves with onSubmit(), where the form test above passes the
    // whole map to submit().
    for (auto it = inputs.begin(); it != inputs.end(); ++it)
        form->setInput(it.key(), it.value().toString());
    ASSERT_TRUE(await(form->onSubmit()));
    form->onClose();
    delete form;
    ASSERT_TRUE(QTest::qWaitFor([&] { return identity->hasHolder(); }, 5000));
    EXPECT_TRUE(identity->isAllVerified());

    // The application sheet after the identity sheet takes the prefetch: no request of its own.
    await(tab->waitApplySheetPrefetch());
    EXPECT_TRUE(tab->investPrefetchDone() && tab->spotPrefetchDone());
    EXPECT_TRUE(tab->prefetchedSpotAssets() && tab->prefetchedInvestPosition());
    // Counts taken after the prefetch and before the sheet exists. If they are unchanged after
    // loading, the sheet sent none of these three requests.
    const qsizetype params = sandbox().requests(VisaRepository::openParamsPath).size();
    const qsizetype spot = sandbox().requests("/v1/spot/balance/balances").size();
    const qsizetype summary = sandbox().requests(VisaRepository::aiSummaryPath).size();
    auto* sheet = Get::put(new VisaApplyVirtualCardController(false));
    await(sheet->_ensureSheetDataReady());
    EXPECT_EQ(sandbox().requests(VisaRepository::openParamsPath).size(), params);
    EXPECT_EQ(sandbox().requests("/v1/spot/balance/balances").size(), spot);
    EXPECT_EQ(sandbox().requests(VisaRepository::aiSummaryPath).size(), summary);
    // The 10,000 in spot can pay the fee but do not count as holdings: the threshold is 1,000, and
    // the first card still costs 10.
    EXPECT_EQ(sheet->feeText(), "10.00 USDT");
    EXPECT_EQ(sheet->availableText(), "10,000.00 USDT");

    ASSERT_TRUE(await(sheet->postCardApplies()));
    // Reads the card back through the tab. The account had none, so exactly one shows that the
    // application was booked once; ASSERT also protects first() from an empty list.
    await(tab->refreshAllData());
    ASSERT_EQ(tab->cards().size(), 1);
    EXPECT_TRUE(tab->cards().first().cardId->startsWith("VC-"));
    Get::remove<VisaConfirmIdentityController>();
    Get::remove<VisaAssetController>({}, true);
}

// The last argument chooses where the secrets go. In copy mode the card number returns to the
// caller; otherwise the details sheet shows them and the caller gets an empty text, which differs
// from the missing value of a refused sheet.
TEST_F(VisaApplyFlowTest, SecretsGoToTheCallerOrToTheDetailsSheet)
{
    // Copy mode: the sheet answers the full card number.
    auto copy = VisaSecurityVerificationSheets::showDetails("demo@ravu.test", "VC-7001", true);
    auto* v = Get::find<VisaCardVerificationBase>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->showEmail() && !v->faCheckId().isEmpty(); }, 5000));
    EXPECT_TRUE(v->detailsMember());
    v->submitCodes("123456", "", "123456");
    const std::optional<QString> number = await(std::move(copy));
    ASSERT_TRUE(number);
    EXPECT_EQ(*number, "5312600011114821");

    // Otherwise the details sheet opens with the secrets, the expiry as month/year.
    auto show = VisaSecurityVerificationSheets::showDetails("demo@ravu.test", "VC-7001", false);
    // The second sheet has a controller of its own, so the earlier pointer must not be used any
    // more.
    v = Get::find<VisaCardVerificationBase>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return v->showEmail() && !v->faCheckId().isEmpty(); }, 5000));
    v->submitCodes("123456", "", "123456");
    EXPECT_EQ(await(std::move(show)), std::optional<QString>(QString()));
    // The details sheet may open after the answer is back, so its controller is awaited before
    // find().
    ASSERT_TRUE(QTest::qWaitFor([] { return Get::isRegistered<VisaCardDetailController>(); }, 5000));
    auto* detail = Get::find<VisaCardDetailController>();
    EXPECT_EQ(detail->cardNumber(), "5312600011114821");
    EXPECT_EQ(detail->expiryText(), "07/29");
    EXPECT_EQ(detail->cvvText(), "318");
    Router::instance().closeBottomSheet();
}

// An application booked and then left unanswered (no answer in time, a 500, a closed or a reset
// connection) went on the wire once: the user reads "outcome unknown", a second tap while it was out
// sent nothing, and the card tab reloads to show the card that was applied for.
TEST_F(VisaApplyFlowTest, AnApplicationOfUnknownOutcomeGoesOnceAndTheTabShowsWhatWasBooked)
{
    // In each row the sandbox books the application before the answer is held, spoilt or lost.
    // That is why a card can exist although the user was told of no success.
    const struct
    {
        const char* what;
        bool physical;
        SandboxHttpFault fault;
    } rows[] = {
        {"virtual, no answer in time", false, SandboxHttpFault::heldAnswer(1)},
        {"virtual, 500", false, SandboxHttpFault::failedAfterHandling(500, 1)},
        {"virtual, connection reset", false, SandboxHttpFault::resetAfterHandling(1)},
        // One physical application at a time.
        {"physical, connection closed", true, SandboxHttpFault::lostAfterHandling(1)},
    };
    // The demo account holds two live virtual cards of the five it may have.
    auto* tab = Get::put(new VisaAssetController());
    // Loaded before the loop, as each virtual row compares with the number of cards shown so far.
    // Three virtual rows take the account from two cards to five, its limit, so one more such row
    // would be refused.
    await(tab->refreshAllData());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString path = row.physical ? VisaRepository::physicalAppliesPath : VisaRepository::cardAppliesPath;
        auto* sheet = new VisaApplyVirtualCardController(row.physical);
        await(sheet->_ensureSheetDataReady());
        const qsizetype cards = tab->cards().size();
        SnackBarState::instance().resetForTest();
        // Drops the requests of loading and of earlier rows, so the counts below belong to this
        // application alone.
        sandbox().clearReceived();
        sandbox().injectHttpFault(path, row.fault);

        bool first = false;
        // Runs the first tap while the test goes on. The pointers are parameters because the
        // lambda object is gone after the call; done is set only when the application has ended.
        auto firstTap = [](VisaApplyVirtualCardController* s, bool* done) -> QCoro::Task<> {
            if (s->isPhysical())
                (void)co_await s->visaCardEntityApplies();
            else
                (void)co_await s->postCardApplies();
            *done = true;
        }(sheet, &first);
        // The second tap has to come while the first is on the wire.
        ASSERT_TRUE(waitFor([&] { return !sandbox().requests(path).isEmpty(); }));
        EXPECT_TRUE(sheet->applying()) << "the confirm button is off";
        if (row.physical)
            EXPECT_FALSE(await(sheet->visaCardEntityApplies())) << "a second tap while it is out sends nothing";
        else
            EXPECT_FALSE(await(sheet->postCardApplies())) << "a second tap while it is out sends nothing";
        // Moves the clock by up to three times 25 seconds, so the unanswered row runs into its
        // time limit; the other rows can end the loop earlier. The real wait in between lets the
        // coroutine take up the result.
        for (int round = 0; round < 3 && !first; ++round) {
            advance(25'000);
            waitFor([&] { return first; }, 2000);
        }
        ASSERT_TRUE(first);
        // Releases the answer held in the first row. Coming after the outcome is settled, it must
        // not change the flag, the request count or the message.
        sandbox().releaseHeld(path);
        EXPECT_FALSE(sheet->applying());
        EXPECT_EQ(sandbox().requests(path).size(), 1) << "on the wire once";
        // Exactly one message: the second tap adds none of its own.
        EXPECT_EQ(shownErrors(), QStringList{submit_failure::outcomeUnknownText()});
        ASSERT_TRUE(waitFor([&] { return sandbox().answered(VisaRepository::checkPath) > 0; }))
            << "the card tab asks again";
        // Only the virtual rows expect one more card in the list; for the physical row the new
        // check request is the proof.
        if (!row.physical) {
            EXPECT_TRUE(waitFor([&] { return tab->cards().size() == cards + 1; })) << "the card applied for shows";
        }
        // Deleted only now that the first tap has ended, since its coroutine works through this
        // raw pointer.
        delete sheet;
    }
}
