// Every guarded submit, tapped twice while the sandbox answers slowly, puts one request on the wire; once
// its answer is in, the form takes a tap again.
#include "common/network/network_fixture_test.h"
#include "common/network/submit_wire_fixture_test.h"
#include "common/network/submit_failure.h"
#include "l10n/lt.h"
#include "platform/get/get.h"
#include "common/service/currency_service.h"
#include "features/activity/controller/coupons_manage_controller.h"
#include "features/ai/controller/ai_bot_pledge_detail_controller.h"
#include "features/ai/controller/ai_commission_details_page_controller.h"
#include "features/ai/controller/ai_strategy_boost_page_controller.h"
#include "features/finance/controller/finance_coupon_order_logic.h"
#include "features/finance/controller/finance_pledge_order_logic.h"
#include "features/invite/controller/invite_code_list_controller.h"
#include "features/invite/controller/invite_page_controller.h"
#include "features/finance/finance_service.h"
#include "features/ravu_card/controller/ravu_card_deposit_controller.h"
#include "features/asset/apis/transfer_data_source.h"
#include "features/asset/controller/transfer_controller.h"
#include "features/account/controller/edit_nickname_controller.h"
#include "features/account/controller/edit_profile_controller.h"
#include "features/account/controller/login_controller.h"
#include "features/account/controller/register_controller.h"
#include "features/account/controller/reset_password_controller.h"
#include "features/account/controller/security_ga_controllers.h"
#include "features/account/controller/security_mobile_bind_controller.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "features/account/preference/preference_notification_controller.h"
#include "features/trade/pricewarning/controller/price_warning_create_logic.h"
#include "features/trade/pricewarning/controller/price_warning_list_logic.h"
#include "features/finance/controller/finance_bonus_logic.h"
#include "features/ravu_card/controller/ravu_card_payee_logic.h"
#include "features/ravu_card/controller/ravu_card_transfer_controller.h"
#include "features/red_package/controller/create_red_package_controller.h"
#include "features/red_package/controller/red_package_controller.h"
#include "features/trade/futures/global_state/futures_state.h"
#include "features/trade/futures/notifier/futures_providers.h"
#include "features/trade/futures/pages/history/futures_history_state.h"
#include "features/trade/futures/pages/home/futures_current_delegation_page_state.h"
#include "features/trade/futures/pages/home/futures_position_page_state.h"
#include "features/trade/futures/widgets/dialogs/futures_close_pop_state.h"
#include "features/visa/widgets/visa_pin_sheets.h"
#include "tests/support/demo_session.h"

#include <QJsonObject>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include "tests/support/test_text.h"

namespace {
using test_text::q;


// The number serves as id and, in text form, as profitId: order(45) carries 45 and "45". That way
// one helper fits both the plain cancel and the TP/SL cancel, whichever of the two a request is
// built from.
FuturesOrderModel order(qint64 id)
{
    FuturesOrderModel o;
    o.id = id;
    o.profitId = QString::number(id);
    o.symbol = q("btc_usdt");
    return o;
}

/// The history screen's current orders on the given tab.
FuturesHistoryListState* historyOn(FuturesHistoryListState::Kind tab)
{
    auto* h = new FuturesHistoryListState();
    // The tab is chosen before any tap because it decides where a cancel goes: on limit it is
    // posted to order-entrust/cancel, on stopPL to cancel-profit-stop.
    h->selectKind(tab);
    return h;
}

// A long isolated position with size, entry price and margin filled in, so the closing forms have
// something to close. The amounts are text, as the model holds them.
FuturesPositionModel position()
{
    FuturesPositionModel p;
    p.symbol = q("btc_usdt");
    p.positionSide = q("LONG");
    p.positionSize = q("100");
    p.entryPrice = q("60000");
    p.isolatedMargin = q("100");
    p.positionType = q("ISOLATED");
    return p;
}

using submit_wire::make;
using submit_wire::Submit;
using submit_wire::tap;
using submit_wire::tapVoid;

// The id ends up in the request path: inviteCode(5) is what makes the remark row expect a path
// ending in /remark/5.
InviteCodeItem inviteCode(qint64 id)
{
    InviteCodeItem c;
    c.id = id;
    c.remark = q("friends");
    return c;
}

/// A fresh two-factor check on a security form: each check answers once.
void freshCheck(SecurityVerificationController* form, FaBizType biz)
{
    // Set by the coroutine through a pointer. It stays valid while the wait below keeps this
    // function on the stack.
    bool done = false;
    // The lambda captures nothing and takes what it needs as parameters. Parameters are copied
    // into the coroutine's frame, while captures would die with the temporary lambda at its first
    // suspension.
    auto check = [](SecurityVerificationController* f, FaBizType biz, bool* done) -> QCoro::Task<> {
        co_await f->_getFaCheckItem(biz);
        *done = true;
    }(form, biz, &done);
    // Both conditions matter: the form may still hold the id of the check it has used up, so a
    // non-empty id alone would not show that the new one has arrived.
    EXPECT_TRUE(QTest::qWaitFor([&] { return done && !form->faCheckId().isEmpty(); }, 8000));
}

/// The transfer form from spot to futures with an amount typed, its coin list loaded.
TransferController* openTransfer(const QString& amount)
{
    // Reuses the service if one is registered, so several forms opened in one test load the coin
    // list once.
    auto* currency = Get::tryFind<CurrencyService>();
    if (!currency) {
        currency = Get::put(new CurrencyService(), {}, true);
        currency->refreshTokenList();
        // The list comes over the network, so the form is not built until it is there. The wait is
        // given up after 8000 ms and reported as a failure.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !currency->tokenList().isEmpty(); }, 8000));
    }
    auto* c = new TransferController();
    // Answers the clear-bonus question with yes at once. Otherwise onConfirm() could stop at a
    // question that nobody in the test answers.
    c->confirmClearBonus = []() -> QCoro::Task<bool> { co_return true; };
    c->attach({{"fromAccount", "SPOT"}, {"toAccount", "FUTURES"}, {"coin", "USDT"}}, {});
    // The coin is resolved after attach() returns, and the amount is typed once it is known.
    EXPECT_TRUE(QTest::qWaitFor([&] { return c->currency().has_value(); }, 8000));
    c->setAmount(amount);
    // Submitting becomes possible when the balance has arrived as well, so a tap made after this
    // point is a real submit and not one the form turns down.
    EXPECT_TRUE(QTest::qWaitFor([&] { return c->canSubmit(); }, 8000)) << "the balance did not load";
    return c;
}

// Adds to the network fixture what the forms expect around them: a locale, a flavor, a user
// service and a signed-in demo session. The teardown goes the other way and starts with the
// requests still under way.
class SubmitGuardWireTest : public SubmitWireFixture<NetworkTest>
{
protected:
    void SetUp() override
    {
        // The base comes first, since the steps below build on the network it sets up.
        NetworkTest::SetUp();
        // Held by a member rather than a local, so the locale stays in force for the whole test
        // and not just for SetUp.
        _locale = std::make_unique<ScopedLocale>();
        F::currentFlavor = Flavor::qa;
        // The sandbox's demo account, so the reads around a submit (balances, lists) are answered too.
        Get::put(new UserService(), {}, true);
        // Without the session the rows would fail for a reason that has nothing to do with the
        // guard, so the test stops here.
        ASSERT_TRUE(demo_session::useToken());
    }
    void TearDown() override
    {
        // Requests still running are finished first, so that no late answer reaches state which
        // the next lines reset.
        drainRequests();
        resetFuturesProvidersForTest();
        resetFuturesStateForTest();
        // Released by hand, because as a plain member it would outlive the base's TearDown.
        _locale.reset();
        NetworkTest::TearDown();
    }

private:
    std::unique_ptr<ScopedLocale> _locale;
};

// A table of submits, one row for each. A row gives a label for messages, the HTTP method and path
// to watch, a way to build the form and the tap itself. Where needed, it adds the sandbox's reply
// and a step that makes the form ready for another tap. To cover a new submit, add a row here and
// leave the loop as it is.
TEST_F(SubmitGuardWireTest, TwoTapsOnAnySubmitPutOneRequestOnTheWire)
{
    using Close = FuturesClosePopWidgetState;
    using Positions = FuturesPositionPageWidgetState;
    using Orders = FuturesCurrentDelegationPageWidgetState;
    using History = FuturesHistoryListState;
    using Pin = VisaModifyPinController;
    using Notices = PreferenceNotificationController;
    using NewAlert = PriceWarningCreateLogic;
    using Alerts = PriceWarningListLogic;
    using Codes = InviteCodeListController;
    using sandbox_accounts::kFixedCode;
    using GaForm = SecurityGAFormController;
    using MobileForm = SecurityMobileBindController;
    using Code = SecurityVerificationController;
    // Builds the factory for the authenticator form, with bind and unbind differing in one
    // argument. The action is captured as a pointer, which is fine for string literals because
    // they live as long as the program.
    const auto gaForm = [](const char* action) {
        return make<GaForm>([action] {
            auto* c = new GaForm();
            c->setArguments({{"gaFaBizType", action}, {"googleSecret", "GEZDGNBVGY3TQOJQ"}});
            return c;
        });
    };
    // Shared by the bind and unbind rows: the tap is the same for both, and the form's argument
    // decides which of the two paths it posts to.
    const auto gaTap = tap<GaForm, bool>([](GaForm* c) { return c->handleSubmit(kFixedCode, "", kFixedCode, std::nullopt, QString()); });
    const std::vector<Submit> submits = {
        {"transfer", "POST", q("/v1/spot/fund/balance/transfer"), make<TransferController>([] { return openTransfer(q("1")); }),
         [](QObject* o) -> QCoro::Task<> { co_await static_cast<TransferController*>(o)->onConfirm(); },
         SandboxReply::ok(QJsonValue(true)),
         [](QObject* o) {
             auto* c = static_cast<TransferController*>(o);
             // The amount is entered again and the balance waited for, so the tap after the answer
             // starts from a form that can submit.
             c->setAmount(q("1"));
             EXPECT_TRUE(QTest::qWaitFor([&] { return c->canSubmit(); }, 8000));
         }},
        {"futures close", "POST", q("/v1/future-u/trade/order/create"), make<Close>([] {
             // The form gets its position and its slider value before the tap, as it would from
             // the page and the user.
             auto* c = new Close();
             c->setup(KlineMarketType::uType, position(), true);
             c->sliderMoved(100);
             return c;
         }),
         tap<Close, bool>([](Close* c) { return c->createCloseOrder(); })},
        {"futures market close", "POST", q("/v1/future-u/trade/order/create"), make<Positions>([] { return new Positions(); }),
         tap<Positions, bool>([](Positions* p) { return p->closeAtMarket(position()); })},
        {"futures close all", "POST", q("/v1/future-u/trade/position/close-all"), make<Positions>([] { return new Positions(); }),
         tap<Positions, bool>([](Positions* p) { return p->closeAllPositions(); })},
        {"futures order cancel", "POST", q("/v1/future-u/trade/order-entrust/cancel"), make<Orders>([] { return new Orders(); }),
         tap<Orders, bool>([](Orders* o) {
             // A local order, which hides the helper of the same name inside this lambda.
             FuturesOrderModel order;
             order.id = 42;
             order.symbol = q("btc_usdt");
             // The tab type passed along selects the endpoint: limit goes to order-entrust/cancel,
             // while stopPL in the next row goes to cancel-profit-stop.
             return o->cancelOrder(order, FuturesEntrustTabType::limit);
         })},
        {"futures TP/SL cancel", "POST", q("/v1/future-u/trade/entrust/cancel-profit-stop"), make<Orders>([] { return new Orders(); }),
         tap<Orders, bool>([](Orders* o) {
             FuturesOrderModel order;
             // The id and profitId differ on purpose here, 43 against "9", unlike in the order()
             // helper, where they match.
             order.id = 43;
             order.profitId = q("9");
             order.symbol = q("btc_usdt");
             return o->cancelOrder(order, FuturesEntrustTabType::stopPL);
         })},
        {"futures history cancel", "POST", q("/v1/future-u/trade/order-entrust/cancel"),
         make<History>([] { return historyOn(History::Kind::limit); }),
         tap<History, bool>([](History* h) { return h->cancelOneOrder(order(44)); })},
        {"futures history TP/SL cancel", "POST", q("/v1/future-u/trade/entrust/cancel-profit-stop"),
         make<History>([] { return historyOn(History::Kind::stopPL); }),
         tap<History, bool>([](History* h) { return h->cancelOneOrder(order(45)); })},
        {"futures history cancel all", "POST", q("/v1/future-u/trade/order/cancel-all"),
         make<History>([] { return historyOn(History::Kind::limit); }),
         tap<History, bool>([](History* h) { return h->confirmCancelAll(); })},
        {"futures history TP/SL cancel all", "POST", q("/v1/future-u/trade/entrust/cancel-all-profit-stop"),
         make<History>([] { return historyOn(History::Kind::stopPL); }),
         tap<History, bool>([](History* h) { return h->confirmCancelAll(); })},
        {"physical card activation", "POST", q("/v1/spot/account/visa/physical/active"),
         make<Pin>([] { return new Pin(true, q("fa-1")); }),
         tap<Pin, bool>([](Pin* p) { return p->submitActivateCard(q("135790"), q("135790"), q("12345678")); }),
         SandboxReply::ok(QJsonValue(true)), {}, true},
        {"card PIN change", "POST", q("/v1/spot/account/visa/physical/modify-pin"), make<Pin>([] { return new Pin(false, q("fa-1")); }),
         tap<Pin, bool>([](Pin* p) { return p->submitModifyPin(q("135790"), q("246801"), q("246801")); }),
         SandboxReply::ok(QJsonValue(true)), {}, true},
        {"card remittance", "POST", q("/v1/spot/account/qv-card/card-payee"),
         make<ravuCardTransferController>([] { return new ravuCardTransferController(); }),
         tap<ravuCardTransferController, bool>([](ravuCardTransferController* c) { return c->cardTransfer(q("rent"), q("10")); })},
        {"red packet create", "POST", q("/v1/redpacket/digital-bonus/create"), make<CreateRedPackageController>([] {
             // Amount and count are both filled in before the tap, since createRedPackage() itself
             // is given nothing but the check id.
             auto* c = new CreateRedPackageController();
             c->setAmountText(q("10"));
             c->setCountText(q("2"));
             return c;
         }),
         tap<CreateRedPackageController, std::optional<CreateRedPacketResponse>>(
             [](CreateRedPackageController* c) { return c->createRedPackage(q("fa-1")); }),
         SandboxReply::ok(QJsonObject{{"id", 7}, {"code", "AB12"}})},
        {"red packet claim", "GET", q("/v1/redpacket/digital-bonus/receive/AB12"),
         make<RedPackageController>([] { return new RedPackageController(); }),
         [](QObject* o) -> QCoro::Task<> { co_await static_cast<RedPackageController*>(o)->open(q("AB12"), RedPacketDetailResponse{}); },
         SandboxReply::ok(QJsonObject{{"amount", "1"}, {"currency", "USDT"}})},
        {"AI reinvest", "PUT", q("/v1/invest/productorder/reorder/88"), make<AiCommissionDetailsPageController>([] {
             auto* c = new AiCommissionDetailsPageController();
             // The order id becomes the last part of the path this row watches, so 88 here and
             // /reorder/88 above must change together.
             c->readArguments(QVariantMap{{"orderId", "88"}, {"productId", "5"}});
             return c;
         }),
         [](QObject* o) -> QCoro::Task<> { co_await static_cast<AiCommissionDetailsPageController*>(o)->reorder(); }},
        {"AI strategy boost", "POST", q("/v1/invest/productorder/upgrade"), make<AIStrategyBoostPageController>([] {
             auto* c = new AIStrategyBoostPageController();
             c->onInit();
             // The page loads its orders after onInit(). Until they are in, the upgrade body is
             // empty and a tap would have nothing to send.
             EXPECT_TRUE(QTest::qWaitFor([&] { return c->loadState() == 1 && !c->upgradeBody().isEmpty(); }, 8000));
             return c;
         }),
         tapVoid<AIStrategyBoostPageController>([](AIStrategyBoostPageController* c) { return c->upgrade(); }),
         SandboxReply::ok(QJsonValue(true)),
         // The orders are asked again after an upgrade: their targets come back with them.
         [](QObject* o) {
             auto* c = static_cast<AIStrategyBoostPageController*>(o);
             EXPECT_TRUE(QTest::qWaitFor([&] { return c->loadState() == 1 && !c->upgradeBody().isEmpty(); }, 8000));
         }},
        {"earn bonus claim", "POST", q("/v1/earn/stakCoupon/receiveCoupon"), make<FinanceBonusGetLogic>([] {
             auto* l = new FinanceBonusGetLogic();
             // The claim takes its code from the form, so it is set before the tap.
             l->setCode(q("BONUS1"));
             return l;
         }),
         [](QObject* o) -> QCoro::Task<> { co_await static_cast<FinanceBonusGetLogic*>(o)->onGet(); }},
        {"notification switch", "PUT", q("/v1/message/private/user-notice-config"),
         make<Notices>([] { return new Notices(); }),
         tapVoid<Notices>([](Notices* c) { return c->change(q("PUSH"), q("SYSTEM"), false); })},
        {"nickname change", "PUT", q("/v1/user/nick-name"), make<EditNicknameController>([] { return new EditNicknameController(); }),
         tap<EditNicknameController, bool>([](EditNicknameController* c) { return c->updateNickname(q("neo")); })},
        {"avatar change", "PUT", q("/v1/user/head-img"), make<EditProfileController>([] { return new EditProfileController(); }),
         tap<EditProfileController, bool>(
             [](EditProfileController* c) { return c->updateHeadImage(EditProfileController::defaultAvatars().at(1), true); })},
        {"invite code add", "POST", q("/v1/invite/invite-code"), make<Codes>([] { return new Codes(); }),
         tapVoid<Codes>([](Codes* c) { return c->addInviteCode(false, q("x"), 80); })},
        {"invite code remark", "PUT", q("/v1/invite/invite-code/remark/5"), make<Codes>([] { return new Codes(); }),
         tapVoid<Codes>([](Codes* c) { return c->editAlias(inviteCode(5)); })},
        {"invite code default", "PUT", q("/v1/invite/invite-code/default/5"), make<Codes>([] { return new Codes(); }),
         tapVoid<Codes>([](Codes* c) { return c->setAsDefault(inviteCode(5)); })},
        {"price alert create", "POST", q("/v1/spot/convert-price/symbol/price/alarm/add"), make<NewAlert>([] {
             auto* c = new NewAlert();
             // start() comes before the price is typed, as when the page opens and the user then
             // fills it in. The step after the answer types the price again for the next tap.
             c->start(q("1"), q("SPOT"));
             c->setPriceText(q("12345"));
             return c;
         }),
         tap<NewAlert, bool>([](NewAlert* c) { return c->createSubmit(); }), SandboxReply::ok(QJsonValue(true)),
         [](QObject* o) { static_cast<NewAlert*>(o)->setPriceText(q("12345")); }},
        {"price alert delete all", "DELETE", q("/v1/spot/convert-price/symbol/price/alarm/delete"),
         make<NewAlert>([] {
             // No price is set here: deleting goes by the ids handed to deleteItems(), so the form
             // just has to be started.
             auto* c = new NewAlert();
             c->start(q("1"), q("SPOT"));
             return c;
         }),
         tapVoid<NewAlert>([](NewAlert* c) { return c->deleteItems(QList<qint64>{1}); })},
        {"price alert list delete", "DELETE", q("/v1/spot/convert-price/symbol/price/alarm/delete"),
         make<Alerts>([] { return new Alerts(); }),
         tapVoid<Alerts>([](Alerts* c) { return c->deleteItems(QList<qint64>{1}, false); })},
        {"authenticator bind", "POST", q("/v1/user/fa/item/bindGoogleAuth"), gaForm("BIND"), gaTap},
        {"authenticator unbind", "POST", q("/v1/user/fa/item/unBindGoogleAuth"), gaForm("UNBIND"), gaTap},
        {"mobile bind", "POST", q("/v1/user/fa/item/bindMobile"), make<MobileForm>([] {
             auto* c = new MobileForm();
             c->setArguments({{"mobileFaBizType", "BIND"}});
             // The form asks for its two-factor check by itself after the arguments are set. The
             // tap has to wait for the check's id, and a second tap needs a new one, which is why
             // this row ends with freshCheck().
             EXPECT_TRUE(QTest::qWaitFor([&] { return !c->faCheckId().isEmpty(); }, 8000));
             return c;
         }),
         tap<MobileForm, bool>([](MobileForm* c) { return c->submitMobile(q("91234567"), kFixedCode, kFixedCode, kFixedCode, kFixedCode); }),
         SandboxReply::ok(QJsonValue(true)),
         [](QObject* o) { freshCheck(static_cast<MobileForm*>(o), FaBizType::BIND_MOBILE); }},
        {"security code send", "POST", q("/v1/user/msg/doSendCode"), make<Code>([] { return new Code(); }),
         tap<Code, bool>([](Code* c) { return c->handleSendCode(MsgType::USER_2008, false, sandbox_accounts::kDemoEmail, false); }),
         SandboxReply::ok(QJsonObject{{"receiveAddress", "d***@ravu.test"}})},
        {"password reset", "PUT", q("/v1/user/fa/item/resetPasswd"), make<ResetPasswordConfirmController>([] {
             auto* c = new ResetPasswordConfirmController();
             // The result of the earlier identity check arrives as a page argument, so the test
             // hands one in instead of going through that step.
             c->setArguments({{"faResultId", "fa-result-reset"}});
             return c;
         }),
         tap<ResetPasswordConfirmController, bool>([](ResetPasswordConfirmController* c) { return c->resetPassword(q("Newpass123")); })},
        {"sign-up first code", "POST", q("/v1/user/msg/doSendCode"), make<RegisterController>([] { return new RegisterController(); }),
         tapVoid<RegisterController>([](RegisterController* c) {
             // Starts at the step that sends the code and passes the certificate in directly, so
             // the row tests the send without a captcha in front of it.
             return c->_sendCodeAndOpen(IpInterceptResp(), q("cert"), QString(), q("new.one@ravu.test"));
         }),
         SandboxReply::ok(QJsonObject{{"receiveAddress", "n***@ravu.test"}})},
        {"sign-in first code", "POST", q("/v1/user/msg/doSendCode"), make<LoginController>([] { return new LoginController(); }),
         tapVoid<LoginController>([](LoginController* c) -> QCoro::Task<> {
             // The address and password are in place before the captcha callback runs. Both steps
             // are awaited in one coroutine, so a single tap covers the two of them.
             co_await c->setFormArguments(sandbox_accounts::kDemoPassword, sandbox_accounts::kDemoEmail);
             co_await c->_onCaptchaPassed(q("cert"));
         }),
         SandboxReply::ok(QJsonObject{{"receiveAddress", "d***@ravu.test"}})},
        {"password reset first code", "POST", q("/v1/user/msg/doSendCode"),
         make<ResetPasswordController>([] { return new ResetPasswordController(); }),
         tapVoid<ResetPasswordController>([](ResetPasswordController* c) { return c->_sendCodeAndOpen(sandbox_accounts::kDemoEmail, q("cert")); }),
         SandboxReply::ok(QJsonObject{{"receiveAddress", "d***@ravu.test"}})},
        {"sign-up code check", "POST", q("/v1/user/check-code"), make<RegisterVerificationController>([] {
             auto* c = new RegisterVerificationController();
             RegisterReq req;
             req.userName = q("new.one@ravu.test");
             // A RegisterReq is a type of its own, so it travels in the argument map wrapped by
             // QVariant::fromValue and is unwrapped by the controller.
             c->setArguments({{"registerType", "email"}, {"registerReq", QVariant::fromValue(req)}});
             return c;
         }),
         tap<RegisterVerificationController, bool>([](RegisterVerificationController* c) { return c->checkVerificationCode(kFixedCode); })},
    };
    // The rows run one after another within a single test and share its sandbox and session. Some
    // of them watch the same path, for example the code sends, so the label is what tells them
    // apart.
    for (const Submit& s : submits)
        check(s);
}

// The money and reward submits of the other screens, each opened as its page opens it.
TEST_F(SubmitGuardWireTest, TwoTapsOnAMoneyOrRewardSubmitPutOneRequestOnTheWire)
{
    using TopUp = RavuCardDepositController;
    using Stake = FinancePledgeOrderLogic;
    using Pledge = VeVozPledgeDetailController;
    // Registered before any row is run, because the forms are built inside the loop at the end and
    // not where the table is written.
    Get::put(new FinanceService(), {}, true);
    VeVozPledgeDetailController::Hooks hooks;
    // These two hooks stand in for the risk notice and the confirmation. They answer at once, so
    // submitPledge() goes on to its request without a user.
    hooks.showRiskNotice = []() -> QCoro::Task<std::optional<QString>> { co_return q("https://files/n.png"); };
    hooks.confirm = [](bool) -> QCoro::Task<bool> { co_return true; };
    VeVozPledgeDetailController::setHooks(hooks);
    const std::vector<Submit> submits = {
        {"card top-up", "POST", q("/v1/spot/account/qv-card/top-up"), make<TopUp>([] {
             auto* c = new TopUp();
             // Started with no arguments, so the card and the exchange rate come from the network.
             // The amount is typed when both are there and the rate is not zero.
             c->start({});
             EXPECT_TRUE(QTest::qWaitFor([&] { return c->hasCard() && !c->exchangeRate().isZero(); }, 8000));
             c->setDepositAmount(q("10"));
             return c;
         }),
         tap<TopUp, bool>([](TopUp* c) { return c->deposit(); })},
        {"earn stake", "POST", q("/v1/earn/order/staking"), make<Stake>([] {
             auto* c = new Stake(Stake::Form::second);
             // The product is named in the page arguments and loaded by onInit(), so the arguments
             // must be read first. Calling them the other way round would load without a product
             // id.
             c->readArguments(QVariantMap{{"productId", "1001"}, {"coin", "USDT"}});
             c->onInit();
             EXPECT_TRUE(QTest::qWaitFor([&] { return c->product().has_value(); }, 8000));
             // Typed after the product has loaded, so the amount is entered with the product
             // already known. The step after the answer types it again for the next tap.
             c->validationController()->setText(q("20"));
             return c;
         }),
         [](QObject* o) -> QCoro::Task<> { co_await static_cast<Stake*>(o)->submit(); },
         SandboxReply::ok(QJsonObject{{"orderId", "E1"}}),
         [](QObject* o) { static_cast<Stake*>(o)->validationController()->setText(q("20")); }},
        {"earn coupon stake", "POST", q("/v1/earn/stakCoupon/stakingCoupon"), make<FinanceCouponOrderLogic>([] {
             FinanceBonusModel coupon;
             coupon.id = q("B7");
             coupon.productId = q("1001");
             coupon.price = q("100");
             auto* c = new FinanceCouponOrderLogic();
             // The arguments are made by the model's own toJson(), so the key names match what the
             // model reads and need not be repeated here.
             c->readArguments(coupon.toJson().toVariantMap());
             return c;
         }),
         tapVoid<FinanceCouponOrderLogic>([](FinanceCouponOrderLogic* c) { return c->orderNow(); }),
         SandboxReply::ok(QJsonObject{{"orderId", "E2"}})},
        {"AI pledge", "POST", q("/v1/invest-pledge/order/create"), make<Pledge>([] {
             auto* c = new Pledge();
             c->onInit();
             // The order picked below has to be among the eligible ones, so the list must be
             // loaded before it is selected.
             EXPECT_TRUE(QTest::qWaitFor([&] { return c->isInitialDataLoaded() && !c->eligibleOrders().isEmpty(); }, 8000));
             // The pledge mode is switched before the order is selected, the sequence a user
             // follows on the page.
             c->togglePledgeMode(true);
             c->toggleSelect(q("900102"), true);
             return c;
         }),
         tap<Pledge, bool>([](Pledge* c) { return c->submitPledge(q("100")); }),
         SandboxReply::ok(QJsonValue(true)),
         [](QObject* o) {
             auto* c = static_cast<Pledge*>(o);
             // Selects the order again if the submit left nothing selected; a selection that
             // survived is left alone.
             if (c->selectedVevozOrderIds().isEmpty())
                 c->toggleSelect(q("900102"), true);
         }},
        {"coupon centre claim", "GET", q("/v1/activity/act/info/receive"), make<CouponsManageController>([] {
             auto* c = new CouponsManageController();
             // The coupons to claim are listed on this tab, and the tap reads its task id from the
             // list, so the list has to be filled first.
             c->switchTab(1);
             EXPECT_TRUE(QTest::qWaitFor([&] { return !c->couponList().isEmpty(); }, 8000));
             return c;
         }),
         [](QObject* o) -> QCoro::Task<> {
             auto* c = static_cast<CouponsManageController*>(o);
             // The id is read at the moment of the tap, from the first coupon in the list. With an
             // empty list, or a coupon without a task id, it falls back to 0, which avoids calling
             // front() on an empty list.
             co_await c->claimReward(c->couponList().isEmpty() ? 0 : c->couponList().front().taskId.value_or(0));
         }},
        {"invite reward claim", "GET", q("/v1/invite/fund-retention-rebate/receive"),
         make<InvitePageController>([] { return new InvitePageController(); }),
         tap<InvitePageController, std::optional<SubmitOutcome>>([](InvitePageController* c) { return c->receiveReward(7); })},
    };
    for (const Submit& s : submits)
        check(s);
    // The hooks belong to the class and not to one controller, so they are cleared for the tests
    // that follow.
    VeVozPledgeDetailController::setHooks({});
}

// Sends three transfers of the same amount. The first is handled but its answer is lost, so the
// second must repeat its bizId; the second is answered, so the third must carry a new one. That
// lets the back end tell a repeated tap from a new transfer.
TEST_F(SubmitGuardWireTest, ATransferTappedAgainAfterALostAnswerCarriesTheSameBizId)
{
    const QString path = q("/v1/spot/fund/balance/transfer");
    // Answers each transfer with success, so whatever goes wrong in this test comes from the
    // injected fault alone.
    sandbox().addRoute("POST", path, [](const SandboxRequest&) { return SandboxReply::ok(QJsonValue(true)); });
    // openTransfer() returns a bare pointer, and the test takes ownership of it here.
    std::unique_ptr<TransferController> c(openTransfer(q("5")));
    // One tap followed to its end: it returns when onConfirm() has finished, so the request count
    // can be read right after it. The controller and the flag are passed as parameters for the
    // same reason as in freshCheck().
    const auto confirm = [&] {
        bool done = false;
        auto t = [](TransferController* c, bool* d) -> QCoro::Task<> {
            co_await c->onConfirm();
            *d = true;
        }(c.get(), &done);
        EXPECT_TRUE(settle([&] { return done; }));
    };
    // Reads the sandbox's request log afresh on each call, in the order of arrival. A request
    // without a bizId would show up as an empty string and not be skipped, so the size is also the
    // number of requests.
    const auto bizIds = [&] {
        QStringList out;
        for (const SandboxRecord& r : sandbox().requests(path))
            out << r.json().toObject().value("bizId").toString();
        return out;
    };

    // Booked, but the answer never arrives: the outcome is unknown, the form keeps its amount.
    sandbox().injectHttpFault(path, SandboxHttpFault::lostAfterHandling(1));
    // The fault covers one request and strikes after the sandbox has handled it, so the request is
    // in the log although the form gets no answer.
    confirm();
    EXPECT_TRUE(shownErrors().contains(submit_failure::outcomeUnknownText()));
    // The kept amount is what makes the next tap a repeat: the form is unchanged, so it may use
    // the same key again.
    EXPECT_EQ(c->amount(), q("5"));
    ASSERT_EQ(bizIds().size(), 1) << "never sent again by itself";

    // The user taps again with the form unchanged: the same key, which the back end books once.
    confirm();
    // Checked with ASSERT because the next line indexes into the list.
    ASSERT_EQ(bizIds().size(), 2);
    EXPECT_EQ(bizIds()[1], bizIds()[0]);

    // That one was answered; the next transfer is a new one.
    c->setAmount(q("5"));
    // The amount is the same "5" as before, so the new key cannot come from a different value: it
    // comes from the previous transfer having been answered.
    confirm();
    ASSERT_EQ(bizIds().size(), 3);
    // Comparing with the first key is enough, since the second was just shown to equal it.
    EXPECT_NE(bizIds()[2], bizIds()[0]);
}

} // namespace
