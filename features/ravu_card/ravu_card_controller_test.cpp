// The card screens' controllers against the sandbox: the centre's holdings, pledge and open flow
// per identity status, the order's failures, my cards' taps, the detail's refresh and secrets,
// the application detail, the profile texts and the landing's fee text.
#include "common/constant/h5_path.h"
#include "common/extensions/string_ext.h"
#include "common/models/token_model.h"
#include "common/network/submit_failure.h"
#include "common/widgets/loading.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_apply_detail_logic.h"
#include "features/ravu_card/controller/ravu_card_center_controller.h"
#include "features/ravu_card/controller/ravu_card_detail_logic.h"
#include "features/ravu_card/controller/ravu_card_landing_logic.h"
#include "features/ravu_card/controller/ravu_card_mine_logic.h"
#include "features/ravu_card/controller/ravu_card_person_info_controller.h"
#include "features/ravu_card/ravu_card_fixture_test.h"
#include "l10n/lt_runtime.h"
#include "platform/vendors/clipboard/clipboard.h"
#include "sandbox/src/ravu_card/sandbox_ravu_card.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace {

using ravu_card_test::CardSandboxTest;

// Each test gets a fresh centre, registered after the base fixture is set up. The tests call the
// controller's single steps directly, so that they can wait for each one.
class RavuCardCentreTest : public CardSandboxTest
{
protected:
    ravuCardCenterController* centre = nullptr;
    void SetUp() override
    {
        CardSandboxTest::SetUp();
        centre = Get::put(new ravuCardCenterController());
    }
    // Waits for products, own cards and pledge one after the other. The open flow and the holdings
    // checks depend on all three, so a test that needs them calls this after signing in.
    void loadAll()
    {
        await(centre->_getCardCenterList(false));
        await(centre->_getMyCardList());
        await(centre->_userPledge());
    }
};

TEST_F(RavuCardCentreTest, HoldingsAndPledgeOfTheDemoAccount)
{
    signInDemo();
    loadAll();
    ASSERT_EQ(centre->cardProducts().size(), 2);
    EXPECT_TRUE(centre->hasVirtualCard());
    EXPECT_TRUE(centre->hasPhysicalCard());
    EXPECT_EQ(centre->pledgedTotal(), 1200.0);
    // The limit is inclusive: 1200 pledged reaches 1200 but not 1200.5. A requirement of 0 or less
    // does not count as reached, although 1200 is larger.
    for (const auto& [required, reached] : std::vector<std::pair<double, bool>>{{0, false}, {-1, false}, {1200, true}, {1200.5, false}})
        EXPECT_EQ(centre->isReachPledgeValue(required), reached) << required;
    // The physical card is the second product. The 1200 pledged covers the 1000 USDT its tip
    // names, so reachedPledge is true.
    const QVariantMap physical = centre->products().at(1).toMap();
    EXPECT_TRUE(physical.value("reachedPledge").toBool());
    EXPECT_TRUE(physical.value("pledgeTip").toString().contains("1000 USDT")) << physical.value("pledgeTip").toString().toStdString();
    EXPECT_TRUE(physical.value("pledgeTip").toString().contains("  0  ")) << "the highlighted zero keeps its blanks";
    EXPECT_EQ(centre->products().at(0).toMap().value("spendingLimit"), LtRuntime::textByKey("ravu_card_amount_unlimited"));

    // A pledge query that fails leaves the total unknown, and opening does nothing.
    sandbox().injectHttpFault("/v1/spot/account/qv-card/pledage/" + QString::number(uid()), SandboxHttpFault::withStatus(500));
    await(centre->_userPledge());
    // Unknown is an empty optional and not 0, so a failed query cannot be taken for an account
    // without a pledge.
    EXPECT_FALSE(centre->pledgedTotal().has_value());
    // Neither a refusal nor an identity dialog may appear while the pledge is unknown.
    centre->open(2);
    EXPECT_TRUE(dialogs.shown.empty());
}

// A product whose figure is of another JSON kind makes the list unreadable: the centre keeps the
// products it had, and a missing list still empties it.
TEST_F(RavuCardCentreTest, AnUnreadableProductListKeepsTheProductsAlreadyShown)
{
    signInDemo();
    loadAll();
    ASSERT_EQ(centre->cardProducts().size(), 2);
    const QString products = RavuCardRepository::cardCenterListPath;
    sandbox().injectHttpFault(products, SandboxHttpFault::bookedAnswering(R"([{"id":1,"cardType":1,"transactionFee":"free"}])", 1));
    // The error reaches the caller, and the two products must survive it. That holds as long as
    // the answer is parsed completely before the shown list is replaced.
    EXPECT_THROW(await(centre->_getCardCenterList(false)), JsonTypeError);
    EXPECT_EQ(centre->cardProducts().size(), 2);
    // An object without a list is readable and means no products, so this time the list is
    // replaced by an empty one.
    sandbox().injectHttpFault(products, SandboxHttpFault::bookedAnswering("{}", 1));
    await(centre->_getCardCenterList(false));
    EXPECT_TRUE(centre->cardProducts().isEmpty());
}

// A pull-down on a centre that closes before the products answer reads nothing more for it.
TEST_F(RavuCardCentreTest, ACentreClosedDuringItsRefreshAsksNothingMore)
{
    signInDemo();
    const QString products = RavuCardRepository::cardCenterListPath;
    // The final checks look for requests that were not sent, so anything received up to here has
    // to be forgotten first.
    sandbox().clearReceived();
    sandbox().injectHttpFault(products, SandboxHttpFault::held(1));
    centre->pullRefresh();
    // The centre may be removed only once its request is under way; removed earlier, the test
    // would not cover a close in the middle of a refresh.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sandbox().requests(products).size() == 1; }, 5000));
    ASSERT_TRUE(Get::remove<ravuCardCenterController>());
    // Deferred deletions run when their event is delivered. Sending it here makes sure a
    // controller waiting for deletion is gone before the answer arrives.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The removed controller must not be reached through the fixture's pointer any more.
    centre = nullptr;
    EXPECT_EQ(sandbox().releaseHeld(products), 1);
    // The end of the loading display shows that the refresh has run on after the release. Without
    // this wait, the empty request lists below would prove nothing.
    ASSERT_TRUE(QTest::qWaitFor([] { return !Loading::isShowing(); }, 5000));
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::cardListPath).isEmpty());
    EXPECT_TRUE(sandbox().requests(QStringLiteral("/v1/spot/account/qv-card/pledage/%1").arg(uid())).isEmpty());
}

// Walks the opening of a card from the outside in: a card already held stops it with a snack bar,
// then the identity status decides between a dialog and the confirm sheet.
TEST_F(RavuCardCentreTest, OpenFlowFollowsHoldingsAndTheIdentityStatus)
{
    signInDemo();
    loadAll();
    // The demo account already holds a physical card, so type 1 ends in a snack bar before the
    // identity status matters.
    centre->open(1);
    ASSERT_FALSE(SnackBarState::instance().calls().isEmpty());
    EXPECT_EQ(SnackBarState::instance().calls().last().text, LtRuntime::textByKey("ravu_card_exist_physical_card"));
    EXPECT_TRUE(dialogs.shown.empty());

    // The outcome is either the word "sheet" or the text key of the dialog's title. The picture is
    // compared for dialogs only, hence the empty one in the sheet cases.
    struct Case { UserKycAuthStatus status; const char* outcome; const char* picture; };
    const Case cases[] = {
        {UserKycAuthStatus::unverified, "ravu_card_failure_reminder", "assets/images/common/ic_status_fail.svg"},
        {UserKycAuthStatus::basicRejected, "ravu_card_failure_reminder", "assets/images/common/ic_status_fail.svg"},
        {UserKycAuthStatus::basicUnderReview, "ravu_card_under_review_title", "assets/images/common/ic_status_success.svg"},
        {UserKycAuthStatus::basicVerification, "sheet", ""},
        {UserKycAuthStatus::advancedRejected, "sheet", ""},
    };
    const CardCenterItem product = *centre->product(RavuCardVisaCardType::virtual_);
    for (const Case& c : cases) {
        status->update(c.status, 0, "VN");
        // Shown dialogs add up over the loop, so each case compares with the count before its own
        // call.
        const size_t before = dialogs.shown.size();
        centre->_handleOpen(RavuCardVisaCardType::virtual_, product);
        // Wrapping both sides compares the characters; comparing the bare pointers would compare
        // addresses.
        if (QLatin1String(c.outcome) == QLatin1String("sheet")) {
            EXPECT_EQ(dialogs.shown.size(), before) << c.outcome;
            ASSERT_TRUE(waitFor([] { return Router::instance().isBottomSheetOpen(); })) << int(c.status);
            Router::instance().closeBottomSheet();
            // The sheet has to be gone before the next case, or that case's wait could be met by
            // the sheet of this one.
            ASSERT_TRUE(waitFor([] { return !Router::instance().isBottomSheetOpen(); }));
        } else {
            ASSERT_EQ(dialogs.shown.size(), before + 1) << int(c.status);
            EXPECT_EQ(dialogs.last().options.title, LtRuntime::textByKey(QLatin1String(c.outcome))) << int(c.status);
            // The title carries its picture, 45 high, above the text.
            EXPECT_EQ(dialogs.last().options.titleWidget.properties.value("icon").toString(), QString::fromUtf8(c.picture));
            EXPECT_EQ(dialogs.last().options.titleWidget.properties.value("iconSize").toInt(), 45);
            dialogs.tapCancel();
        }
    }

    // "View it now" opens the basic identity form, which returns to the centre.
    status->update(UserKycAuthStatus::unverified, 0, "VN");
    // The loop left the status at advancedRejected, which leads to the sheet, so unverified is set
    // again to get the dialog whose OK button leads to the form.
    centre->_handleOpen(RavuCardVisaCardType::virtual_, product);
    dialogs.tapOk();
    ASSERT_TRUE(waitFor([&] { return route() == "/kyc/basicInfoPage"; }));
    EXPECT_EQ(params().value("kyc.backTo"), "/ravuCard/center");
}

// Runs the order through a chain of failures on one centre. The steps build on each other: the
// balance tip set by the first has to last through the refusals that follow, and the snack bars
// are counted across them.
TEST_F(RavuCardCentreTest, OrderFailuresKeepTheSheetAndNeverOpenAnEmptyOrder)
{
    signInDemo();
    loadAll();
    setCardAccount(Decimal(5));
    // A balance of 5 does not cover the order. The refusal comes back as false and a flag for the
    // sheet, not as an error that the caller has to catch.
    EXPECT_FALSE(await(centre->nextTask(RavuCardVisaCardType::virtual_)));
    EXPECT_TRUE(centre->insufficientBalance());
    EXPECT_TRUE(SnackBarState::instance().calls().isEmpty()) << "the balance tip replaces the snack bar";
    EXPECT_EQ(centre->confirmSheet(2).value("insufficientBalance"), true);

    // Another refusal says the server's reason as an error snack bar, or nothing without one, and
    // leaves the balance tip as it was.
    sandbox().addRoute("POST", RavuCardRepository::createOrderPath,
                       [](const SandboxRequest&) { return SandboxReply::fail(4242, QStringLiteral("Card limit reached"), QJsonArray()); });
    EXPECT_FALSE(await(centre->nextTask(RavuCardVisaCardType::virtual_)));
    // The balance refusal said nothing, so this is the first snack bar of the test, and the
    // refusal without a reason below must leave the count at 1.
    ASSERT_EQ(SnackBarState::instance().calls().size(), 1);
    EXPECT_EQ(SnackBarState::instance().calls().last().kind, SnackBarKind::error);
    EXPECT_EQ(SnackBarState::instance().calls().last().text, "Card limit reached");
    EXPECT_TRUE(centre->insufficientBalance());
    sandbox().addRoute("POST", RavuCardRepository::createOrderPath,
                       [](const SandboxRequest&) { return SandboxReply::fail(4243, QString()); });
    EXPECT_FALSE(await(centre->nextTask(RavuCardVisaCardType::virtual_)));
    EXPECT_EQ(SnackBarState::instance().calls().size(), 1) << "no reason, nothing said";
    EXPECT_TRUE(centre->insufficientBalance());

    // A success without an order number is a failure: no identity page without "kyc.orderNo".
    sandbox().addRoute("POST", RavuCardRepository::createOrderPath,
                       [](const SandboxRequest&) { return SandboxReply::ok(QJsonObject{{"h5url", QJsonValue()}}); });
    EXPECT_FALSE(await(centre->nextTask(RavuCardVisaCardType::virtual_)));
    // Here the balance tip is withdrawn, unlike after the two refusals: the server accepted the
    // order, so the balance can no longer be what stands in the way.
    EXPECT_FALSE(centre->insufficientBalance());
    ASSERT_FALSE(SnackBarState::instance().calls().isEmpty());
    EXPECT_EQ(SnackBarState::instance().calls().last().text, LtRuntime::textByKey("COMMON_003"));
    sandbox().addRoute("POST", RavuCardRepository::createOrderPath,
                       [](const SandboxRequest&) { return SandboxReply::ok(); });
    // A success with no data at all must end the same way as one with data but no order number.
    EXPECT_FALSE(await(centre->nextTask(RavuCardVisaCardType::virtual_)));
    // The route is still the root, so none of the failures has opened a page.
    EXPECT_EQ(route(), "/");

    // A 5xx after booking may have ordered (and charged the fee): said once as unknown, the cards
    // read again, no identity page, nothing sent again.
    SnackBarState::instance().resetForTest();
    sandbox().clearReceived();
    // The sandbox handles the order and then answers 500, so the client cannot tell from the
    // status whether the order exists.
    sandbox().injectHttpFault(RavuCardRepository::createOrderPath, SandboxHttpFault::failedAfterHandling(500, 1));
    EXPECT_FALSE(await(centre->nextTask(RavuCardVisaCardType::virtual_)));
    // The reload of the cards is not awaited by nextTask's result, so the test waits for its
    // request to arrive.
    ASSERT_TRUE(waitFor([&] { return sandbox().requests(RavuCardRepository::cardListPath).size() == 1; }));
    QStringList said;
    for (const auto& m : SnackBarState::instance().calls())
        said << m.text;
    // Comparing the whole list demands exactly one message; a general error beside the unknown
    // outcome would fail here.
    EXPECT_EQ(said, QStringList{submit_failure::outcomeUnknownText()});
    // A second request could place a second order, so the count must stay at 1.
    EXPECT_EQ(sandbox().requests(RavuCardRepository::createOrderPath).size(), 1);
    EXPECT_EQ(route(), "/");
}

// The balance of 500 lets both orders pass, and each card type has to lead to its own identity
// page with the new order number and the way back.
TEST_F(RavuCardCentreTest, NextStepOpensTheIdentityPageOfItsType)
{
    signInDemo();
    loadAll();
    setCardAccount(Decimal(500));
    struct Case { RavuCardVisaCardType type; const char* route; };
    for (const Case& c : {Case{RavuCardVisaCardType::virtual_, "/ravuCard/kyc/virtual/verify"},
                          Case{RavuCardVisaCardType::physical, "/ravuCard/kyc/verify"}}) {
        // Returns to the root first, so that the second type does not start on top of the page
        // opened by the first.
        Router::instance().popUntil("/");
        EXPECT_TRUE(await(centre->nextTask(c.type)));
        ASSERT_TRUE(waitFor([&] { return route() == c.route; })) << c.route;
        EXPECT_TRUE(params().value("kyc.orderNo").startsWith("QV"));
        EXPECT_EQ(params().value("kyc.backTo"), "/ravuCard/center");
    }
    // The physical type ran last, so the last order sent must carry card type 1 and the signed-in
    // user.
    const QJsonObject sent = sandbox().requests(RavuCardRepository::createOrderPath).last().json().toObject();
    EXPECT_EQ(sent.value("cardType"), 1);
    EXPECT_EQ(sent.value("userId").toInteger(), uid());
}

// Where a tap leads depends on the card: a freshly ordered one still needs its identity page, an
// issued one opens the detail.
TEST_F(CardSandboxTest, MyCardsOpenTheIdentityPageOrTheDetail)
{
    signInDemo();
    setCardAccount(Decimal(500));
    // The new order joins the demo account's cards, which makes three; it is the one at index 2
    // that is tapped below.
    ASSERT_TRUE(await(RavuCardRepository::createOrder({uid(), 1})));
    auto* mine = Get::put(new RavuCardMineLogic());
    QSignalSpy done(mine, &RavuCardMineLogic::refreshDone);
    await(mine->onRefresh());
    // The signal ends the pull-down display, so it has to come once for each refresh, whether that
    // succeeds or fails.
    EXPECT_EQ(done.count(), 1);
    ASSERT_EQ(mine->cardCount(), 3);
    EXPECT_EQ(mine->cardsValue().at(0).toMap().value("cardNumber"), "4000 **** **** 1234");
    EXPECT_EQ(mine->menuEntriesValue().size(), 4);
    EXPECT_TRUE(mine->hint().contains(RavuCardMineLogic::serviceEmail()));

    mine->tapCard(2);
    ASSERT_TRUE(waitFor([&] { return route() == "/ravuCard/kyc/verify"; }));
    EXPECT_EQ(params().value("kyc.orderNo"), mine->cards().at(2).merOrderNo);
    EXPECT_EQ(params().value("kyc.backTo"), "/ravuCard/mine");
    mine->tapCard(0);
    ASSERT_TRUE(waitFor([&] { return route() == "/ravuCard/detail"; }));
    EXPECT_EQ(Router::instance().arguments().toMap().value("merOrderNo"), mine->cards().at(0).merOrderNo);

    // A failed reload keeps the cards and still ends the refresh.
    sandbox().injectHttpFault(RavuCardRepository::cardListPath, SandboxHttpFault::withStatus(500));
    await(mine->onRefresh());
    EXPECT_EQ(done.count(), 2);
    EXPECT_EQ(mine->cardCount(), 3);
    Get::remove<RavuCardMineLogic>();
}

// Follows one virtual card from order to issue. The detail starts from the card it was handed and
// must take everything shown from later refreshes.
TEST_F(CardSandboxTest, DetailFollowsTheRefreshedCardAndRevealsSecretsAfterTheCodes)
{
    signInDemo();
    setCardAccount(Decimal(500));
    const QString order = await(RavuCardRepository::createOrder({uid(), 2}))->merOrderNo.value_or(QString());
    auto cards = await(RavuCardRepository::getMyCardList());
    // This is a copy taken before the card is issued; its id is used again further down to make
    // the detail request fail.
    const RavuCardCardItem fresh = cards->last();
    auto* detail = Get::put(new ravuCardDetailLogic());
    // The card travels as a plain map, in the form in which a page receives its route arguments.
    detail->start(toQJsonValue(fresh.toJson()).toObject().toVariantMap());
    EXPECT_EQ(detail->view().number, "-");
    EXPECT_FALSE(detail->view().showLink) << "no number, no secrets";

    // The card is issued meanwhile: face, balance, status and number all follow the refresh.
    OpenVcardReq v;
    v.merOrderNo = order;
    v.businessScene = "TRAVEL";
    v.cardArea = "SG";
    v.firstName = "Demo";
    v.lastName = "User";
    v.email = "demo@ravu.test";
    v.birthday = "1990-07-15";
    ASSERT_TRUE(await(RavuCardRepository::openVirtualCard(v)));
    // Submitting the application does not issue the card; this hook plays the reviewer's approval.
    // The detail learns of it with the refresh that follows.
    hook("/sandbox/ravuCard/review", {{"merOrderNo", order}, {"approve", true}});
    await(detail->onRefresh());
    const RavuCardDetailView view = detail->view();
    EXPECT_EQ(view.statusText, LtRuntime::textByKey("ravu_card_kyc_status_4"));
    EXPECT_TRUE(view.faceNumber.contains("****"));
    // The face and the number row must show the same masked text, so neither may keep the "-" from
    // before the issue.
    EXPECT_EQ(view.faceNumber, view.number);
    EXPECT_EQ(view.balance, "USD 20.00");
    EXPECT_TRUE(view.showLink);

    // A failed refresh keeps the card shown.
    sandbox().injectHttpFault(RavuCardRepository::cardDetailPath + QString::number(fresh.id), SandboxHttpFault::withStatus(500));
    await(detail->onRefresh());
    // Compared with the view saved before the fault, so the status must neither fall back nor go
    // blank.
    EXPECT_EQ(detail->view().statusText, view.statusText);

    // A wrong code gives nothing; the right one the secrets.
    EXPECT_FALSE(await(detail->fetchCVV("000000", checkId(), "000000", "000000")).has_value());
    const auto secrets = await(detail->fetchCVV("123456", checkId(), "123456", "123456"));
    ASSERT_TRUE(secrets.has_value());
    detail->setSecrets(secrets);
    EXPECT_EQ(detail->secretsView().cardNo, secrets->cardNoFormat());
    RecordingClipboard clipboard;
    Clipboard* previous = Clipboard::setInstance(&clipboard);
    detail->copyCardNumber();
    // The page shows the number in its formatted form, but the copied text is the bare number
    // without blanks.
    EXPECT_EQ(clipboard.text(), secrets->cardNo);
    EXPECT_FALSE(clipboard.text().contains(' '));
    // The recording clipboard lives on this test's stack, so the former instance has to be back
    // before the test ends.
    Clipboard::setInstance(previous);
    detail->resetCVV();
    // After the reset the logic must hold no secrets, so they cannot be shown again without new
    // codes.
    EXPECT_FALSE(detail->hasSecrets());

    detail->openApplyDetail();
    ASSERT_TRUE(waitFor([&] { return route() == "/ravuCard/applyDetail"; }));
    EXPECT_EQ(params().value("merOrderNo"), order);
    Get::remove<ravuCardDetailLogic>();
}

TEST_F(CardSandboxTest, ApplicationDetailByStatus)
{
    auto* logic = Get::put(new ravuCardApplyDetailLogic());
    QSignalSpy closed(logic, &ravuCardApplyDetailLogic::closeRequested);
    // Without an order number there is nothing to query, so the page asks to be closed at once.
    logic->start({});
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(sandbox().requests(RavuCardRepository::applyQueryPath).isEmpty()) << "no order number, no query";

    ravuCardApply issued;
    issued.cardStatus = ravuCardStatus::issued;
    issued.cardType = RavuCardVisaCardType::physical;
    issued.settleAmount = "12.345";
    issued.currency = "USD";
    issued.createTime = "2024-01-02 10:00:00";
    issued.fullAddress = "Somewhere 1";
    logic->setApplication(issued);
    // 12.345 has to read 12.34 here. The transaction texts round up instead and would show 12.35.
    EXPECT_EQ(logic->view().settlement, "12.34 USD");
    EXPECT_TRUE(logic->view().showAddress);
    EXPECT_FALSE(logic->view().showShippingTip) << "no number yet, no shipping tip";
    // The rows are checked by position: the creation time is at 3, with its dashes turned into
    // slashes, while the rows at 1 and 4 show "-" for values the application lacks.
    EXPECT_EQ(logic->rows().at(3).value.toString(), "2024/01/02 10:00:00");
    EXPECT_EQ(logic->rows().at(4).value.toString(), "-");
    EXPECT_EQ(logic->rows().at(1).value.toString(), "-");
    EXPECT_EQ(logic->rowMaps().at(3).toMap().value("value"), "2024/01/02 10:00:00") << "the page reads the same rows";

    ravuCardApply rejected;
    rejected.cardStatus = ravuCardStatus::kycRejected;
    logic->setApplication(rejected);
    EXPECT_EQ(logic->view().failHintKey, "ravu_apply_progress_fail_hint");
    // Verifying again is offered for a rejected physical card only. The same rejection without
    // that type gives the plain hint and no button.
    EXPECT_FALSE(logic->view().showReVerify);
    EXPECT_FALSE(logic->view().showAddress);
    rejected.cardType = RavuCardVisaCardType::physical;
    logic->setApplication(rejected);
    EXPECT_EQ(logic->view().failHintKey, "ravu_apply_progress_fail_hint_2");
    EXPECT_TRUE(logic->view().showReVerify);

    signInDemo();
    setCardAccount(Decimal(500));
    // The detail page is opened first so that the last check can tell replacing from pushing: had
    // the identity page been pushed, the previous route would be the detail and not the root.
    Router::instance().toNamed("/ravuCard/applyDetail");
    ASSERT_TRUE(waitFor([&] { return route() == "/ravuCard/applyDetail"; }));
    await(logic->kycReCertificationTask());
    ASSERT_TRUE(waitFor([&] { return route() == "/ravuCard/kyc/verify"; }));
    EXPECT_TRUE(params().value("kyc.orderNo").startsWith("QV"));
    EXPECT_EQ(params().value("kyc.backTo"), "/ravuCard/mine");
    EXPECT_EQ(Router::instance().previousRoute(), "/") << "the detail page is replaced";
    Get::remove<ravuCardApplyDetailLogic>();
}

// The help page is reached through the general web view, so address and title have to travel as
// route arguments.
TEST_F(CardSandboxTest, TheLandingsHelpIconOpensTheFaqInTheWebView)
{
    ravuCardLandingLogic landing;
    landing.openHelp();
    ASSERT_TRUE(waitFor([&] { return route() == "/webView"; }));
    const QVariantMap arguments = Router::instance().arguments().toMap();
    EXPECT_EQ(arguments.value("url").toString(), H5Path::ravuCardHelpFAQ());
    EXPECT_TRUE(arguments.value("url").toString().endsWith("/support/qv-card-help-faq"));
    EXPECT_EQ(arguments.value("title").toString(), "FAQs");
}

TEST_F(CardSandboxTest, TheLandingShowsADashWhenTheFeeRateFails)
{
    const QString path = StringExt::format(RavuCardRepository::transactionFeePath, {QStringLiteral("1")});
    ravuCardLandingLogic landing;
    await(landing._getTransactionFeeRate());
    EXPECT_EQ(landing.feeText(), "1.5%");
    // The changed route affects the requests from here on, so a second logic is used; the first
    // has already loaded its 1.5%.
    sandbox().addRoute("GET", path, [](const SandboxRequest&) { return SandboxReply::fail(5000, QStringLiteral("busy")); });
    ravuCardLandingLogic failed;
    await(failed._getTransactionFeeRate());
    EXPECT_EQ(failed.feeText(), "-") << "a failure is not a rate of 0";
}

TEST(RavuCardTexts, ProfileAndLandingTexts)
{
    struct Case { const char* code; const char* phone; const char* shown; };
    // A long number keeps its first three and last four digits. "12345" is too short for that, as
    // both parts would overlap, so only "123" stays. Without a phone the text is "-", even when a
    // country code is there.
    const Case cases[] = {
        {"86", "13812345678", "+86 138***5678"},
        {"", "13812345678", "138***5678"},
        {"86", "", "-"},
        {"", "12345", "123***"},
    };
    for (const Case& c : cases) {
        ravuCardPersonInfoController p;
        OpenCardReq r;
        // An empty code in the table leaves the country code unset, so those cases cover a record
        // without one.
        if (*c.code)
            r.countryCode = QString::fromLatin1(c.code);
        r.phone = QString::fromLatin1(c.phone);
        r.email = QString();
        EXPECT_FALSE(p.personInfo()) << "nothing before the record loads";
        p.setPersonInfo(r);
        ASSERT_TRUE(p.personInfo());
        EXPECT_EQ(p.personInfo()->phone, r.phone);
        EXPECT_EQ(p.phoneText(), c.shown) << c.phone;
        EXPECT_EQ(p.emailText(), "-");
        EXPECT_EQ(p.addressText(), "-");
    }
    ravuCardPersonInfoController none;
    // A load that brings no record must show the same dash as an empty phone, and reading the text
    // must not need a record.
    none.setPersonInfo(std::nullopt);
    EXPECT_FALSE(none.personInfo());
    EXPECT_EQ(none.phoneText(), "-");

    ravuCardLandingLogic landing;
    // Before a rate is set the text is "-", which keeps an unknown fee apart from a real rate of
    // 0, shown as "0%".
    EXPECT_EQ(landing.feeText(), "-");
    // Rates are fractions and are shown as percentages without needless zeros: 0.015 times 100
    // gives "1.5%", and 0.1 gives "10%", not "10.0%".
    for (const auto& [rate, shown] : std::vector<std::pair<const char*, const char*>>{{"0.015", "1.5%"}, {"0.1", "10%"}, {"0", "0%"}}) {
        landing.setTransactionFeeRate(Decimal::fromString(rate));
        EXPECT_EQ(landing.feeText(), shown) << rate;
    }
}

} // namespace
