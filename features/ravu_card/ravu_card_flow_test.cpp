// The virtual card's road end to end against the sandbox: a fresh sign-up whose basic identity
// the sandbox approves and whose card account it credits opens a card from the centre, submits
// the holder form, has the card issued, finds it in my cards and reveals its secrets after the
// two-factor codes; neither the number nor the CVV reaches the log.
#include "common/log/console_capture_test.h"
#include "common/log/log_service.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/apis/user_repository.h"
#include "features/account/controller/account_flow.h"
#include "features/ravu_card/kyc/ravu_vcard_kyc_controller.h"
#include "features/ravu_card/apis/ravu_card_repository.h"
#include "features/ravu_card/controller/ravu_card_center_controller.h"
#include "features/ravu_card/controller/ravu_card_detail_logic.h"
#include "features/ravu_card/controller/ravu_card_mine_logic.h"
#include "features/ravu_card/ravu_card_fixture_test.h"
#include "sandbox/src/accounts/sandbox_accounts.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

// An empty subclass gives the road its own suite name while it keeps the sandbox, identity status
// and recording dialogs of the shared fixture.
class RavuCardRoadTest : public ravu_card_test::CardSandboxTest
{
};

TEST_F(RavuCardRoadTest, FreshUserOpensAVirtualCardAndRevealsItsSecrets)
{
    // The log service is reset and given a fixed device id before it starts, so nothing from an
    // earlier test is in play when the log is searched at the end.
    LogService::resetForTest();
    LogService::setDeviceIdProvider([]() -> QCoro::Task<QString> { co_return QStringLiteral("dev-1"); });
    await(LogService::instance().init());
    ConsoleCapture console;

    signUpFresh("fresh.card@ravu.test");
    // Basic identity submitted and approved, the card account credited.
    hook("/v1/user/xkyc/junior/auth", {{"realName", "Ann Lee"}, {"cardId", "G12345678"}, {"frontImg", "https://x/front.png"},
                                       {"countryId", "9"}, {"countryCode", "84"}, {"country", "VN"}, {"cardType", 2}});
    hook("/sandbox/kyc/review", {{"level", "basic"}, {"approve", true}});
    setCardAccount(Decimal(100));

    // Each load is awaited in turn, so the identity status and the centre's own data are in place
    // before hasVirtualCard is read and open is called.
    auto* centre = Get::put(new ravuCardCenterController());
    await(status->refreshKycStatus());
    await(centre->_getCardCenterList(false));
    await(centre->_getMyCardList());
    await(centre->_userPledge());
    EXPECT_FALSE(centre->hasVirtualCard());
    // Opening stops at the risk warning. Tapping OK there leads to the bottom sheet, and nextTask
    // carries the order on to the identity page, whose route parameters hold the order number used
    // from here on.
    centre->open(2);
    ASSERT_TRUE(dialogs.isOpen()) << "the risk warning";
    dialogs.tapOk();
    ASSERT_TRUE(waitFor([] { return Router::instance().isBottomSheetOpen(); })) << "the confirmation sheet";
    EXPECT_TRUE(await(centre->nextTask(RavuCardVisaCardType::virtual_)));
    ASSERT_TRUE(waitFor([&] { return route() == "/ravuCard/kyc/virtual/verify"; }));
    const QString order = params().value("kyc.orderNo");
    ASSERT_FALSE(order.isEmpty());
    // The account began at 100, so 69.996 left means that opening the card took 30.004.
    EXPECT_EQ(SandboxAsset::of(sandbox()).book(uid()).accountUsdt["ravu_CARD"], Decimal::fromString("69.996"));

    auto* form = Get::put(new RavuVCardKycController());
    form->start({{"kyc.orderNo", order}, {"kyc.backTo", "/ravuCard/center"}});
    // The business types arrive after start, and the index of ONLINE_SHOPPING can be looked up
    // only once they are there; indexOf would give -1 on an empty list.
    ASSERT_TRUE(waitFor([&] { return !form->businessTypes().isEmpty(); }));
    form->setFirstName("Ann");
    form->setLastName("Lee");
    form->setEmail("fresh.card@ravu.test");
    form->setBirthdayDate("1991-03-04");
    form->selectBusinessType(form->businessTypes().indexOf("ONLINE_SHOPPING"));
    form->selectRegion(0);
    ASSERT_TRUE(form->canSubmit());
    EXPECT_TRUE(await(form->submitTask()));
    EXPECT_EQ(route(), "/ravuCard/kyc/submitted");

    // The approval names the order taken from the route, and it has to come before the refresh for
    // the list to show the card as issued.
    hook("/sandbox/ravuCard/review", {{"merOrderNo", order}, {"approve", true}});
    auto* mine = Get::put(new RavuCardMineLogic());
    await(mine->onRefresh());
    ASSERT_EQ(mine->cardCount(), 1);
    EXPECT_EQ(mine->cards().at(0).cardStatus(), ravuCardStatus::issued);
    mine->tapCard(0);
    ASSERT_TRUE(waitFor([&] { return route() == "/ravuCard/detail"; }));

    auto* detail = Get::put(new ravuCardDetailLogic());
    detail->start(Router::instance().arguments());
    ASSERT_TRUE(detail->view().showLink);
    // The fresh user's check is the e-mail code; the security page hands the secrets back.
    auto* security = Get::put(new RavuCardSecurityController());
    // The reveal stays pending while the security page is open, so the test waits for the route
    // instead of a result. The codes go in through the security controller, and the secrets come
    // back to the detail controller.
    detail->reveal();
    ASSERT_TRUE(waitFor([&] { return route() == "/ravuCard/security"; }));
    EXPECT_FALSE(await(security->handleSubmit("000000", "", "", FaBizType::checkRavuCardCVV, ""))) ;
    EXPECT_EQ(route(), "/ravuCard/security") << "a wrong code keeps the page";
    await(security->handleSubmit(sandbox_accounts::kFixedCode, "", "", FaBizType::checkRavuCardCVV, ""));
    ASSERT_TRUE(waitFor([&] { return detail->hasSecrets(); }));
    EXPECT_EQ(route(), "/ravuCard/detail");
    ASSERT_TRUE(dialogs.isOpen()) << "the card-number dialog";
    // A copy is taken because cancelling the dialog clears the controller's secrets, while the log
    // search below still needs the number and the CVV.
    const ravuCardCVV secrets = *detail->secrets();
    EXPECT_EQ(secrets.cardNo, mine->cards().at(0).cardNumber);
    EXPECT_EQ(dialogs.last().options.contentWidget.properties.value("cardNo"), secrets.cardNoFormat());
    dialogs.tapCancel();
    EXPECT_FALSE(detail->hasSecrets()) << "cancel forgets them";

    ASSERT_TRUE(await(LogService::instance().flush()));
    const QString logged = ravu_card_test::loggedText(console);
    // Finding the request's name first shows that the call was logged at all; without it the
    // absence checks would also pass on an empty log.
    EXPECT_TRUE(logged.contains("get-cvv"));
    EXPECT_FALSE(logged.contains(secrets.cardNo));
    EXPECT_FALSE(logged.contains(secrets.cardNoFormat()));
    // The CVV is searched together with its JSON key, since so short a run of digits could turn up
    // elsewhere in the log by chance.
    EXPECT_FALSE(logged.contains(QStringLiteral("\"cvv\":\"") + secrets.cvv));
    // The controllers are removed in the reverse order of their creation, the security page first
    // and the centre last.
    Get::remove<RavuCardSecurityController>();
    Get::remove<ravuCardDetailLogic>();
    Get::remove<RavuCardMineLogic>();
    Get::remove<RavuVCardKycController>();
    Get::remove<ravuCardCenterController>();
    LogService::resetForTest();
}

} // namespace
