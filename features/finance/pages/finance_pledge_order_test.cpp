// The stake forms against the sandbox as the demo account, in both themes: the invite-code gate and
// the order checks in order, the summary asked 1,200 ms after the last keystroke, the stake with an
// invite code bound on the way, the earn account check's "Not Now", and the first form's RAVU part,
// auto-balance sheet and coin sheet.
#include "common/constant/router_name.h"
#include "common/theme/themed_image.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/finance/controller/finance_pledge_order_logic.h"
#include "features/finance/pages/finance_navigator_fixture_test.h"
#include "platform/router/router.h"
#include "sandbox/src/finance/sandbox_finance.h"

#include <QJsonDocument>
#include <QQuickItem>

namespace {

class FinancePledgeOrderTest : public FinanceNavigatorTest
{
protected:
    // A page under the form, for the form to go back to.
    QString firstRoute() const override { return QStringLiteral("/finance/myTeam"); }
    /// Opens the form and waits until product, balances, user info and the first summary are in.
    FinancePledgeOrderLogic2* open(const QVariantMap& arguments)
    {
        Router::instance().toNamed("/finance/pledge/order2", arguments);
        FinancePledgeOrderLogic2* c = nullptr;
        const bool ready = page->waitFor([&] {
            c = Get::tryFind<FinancePledgeOrderLogic2>();
            return c && c->product() && c->symbolBalance() && c->orderSummery()
                   && !sandbox().requests("/v1/earn/user/userInfo").isEmpty();
        }, 8000);
        EXPECT_TRUE(ready);
        EXPECT_TRUE(page->waitForRest());
        return ready ? c : nullptr;
    }
    /// Waits until the last summary asked for has been answered and delivered.
    bool summaryAnswered(const QString& coinAmount)
    {
        const QString path = QStringLiteral("/v1/earn/order/summary");
        const bool answered = page->waitFor([&] {
            return summaryBodies().last().value("coinAmount").toString() == coinAmount
                   && sandbox().answered(path) == sandbox().requests(path).size();
        });
        ScopedVirtualClock::pumpEvents();
        return answered;
    }
    QList<QJsonObject> summaryBodies()
    {
        QList<QJsonObject> out;
        for (const SandboxRecord& r : sandbox().requests("/v1/earn/order/summary"))
            out << r.json().toObject();
        return out;
    }
};

} // namespace

TEST_P(FinancePledgeOrderTest, TheGateAndTheChecksStopInOrder)
{
    FinancePledgeOrderLogic2* c = open({{"productId", "1001"}, {"coin", "USDT"}});
    ASSERT_TRUE(c);
    EXPECT_TRUE(page->item("financeInviteBox")->isVisible());
    EXPECT_EQ(c->summaryView().qty, "--");
    EXPECT_EQ(summaryBodies().first().value("coinAmount").toString(), "0");
    page->screenshot(shot("finance_pledge_order2_invite_box"));

    // No inviter and no code: the box shakes and nothing is sent.
    page->tap("financeStakeNow");
    EXPECT_EQ(c->shake().count(), 1);
    EXPECT_EQ(shownErrors().value(0), "Please fill in the invitation code before staking");
    EXPECT_TRUE(sandbox().requests("/v1/earn/welfare/rebate/bind").isEmpty());

    // A refused code shows the server's text and no check runs.
    SnackBarState::instance().resetForTest();
    c->setInviteCode("NOPE");
    page->tap("financeStakeNow");
    ASSERT_TRUE(page->waitFor([&] { return !SnackBarState::instance().calls().isEmpty(); }));
    EXPECT_EQ(shownErrors(), QStringList{"The invitation code does not exist"});

    SandboxFinance::of(sandbox()).bindParent(user().getUserId());
    await(c->fetchUserInfo());
    EXPECT_TRUE(page->waitFor([&] { return !page->item("financeInviteBox")->isVisible(); }));

    struct Case { QString amount; QString error; };
    const Case cases[] = {
        {"", "Please enter the staking amount"},
        {"0", "Please enter the staking amount"},
        {"820.51", "Insufficient available balance, please transfer first before trying again."},
        {"9.99", "Minimum stake amount: 10.00USDT"},
    };
    for (const Case& k : cases) {
        SnackBarState::instance().resetForTest();
        c->validationController()->setText(k.amount);
        advance(FinancePledgeOrderLogic2::summaryDelayMs);
        ASSERT_TRUE(summaryAnswered(k.amount.isEmpty() ? "0" : k.amount));
        EXPECT_EQ(c->orderRefusal(), k.error) << k.amount.toStdString();
        EXPECT_TRUE(SnackBarState::instance().calls().isEmpty()) << "asking the checks shows nothing";
        await(c->orderNow());
        EXPECT_EQ(shownErrors(), QStringList{k.error}) << k.amount.toStdString();
    }
    c->validationController()->setText("10");
    advance(FinancePledgeOrderLogic2::summaryDelayMs);
    ASSERT_TRUE(summaryAnswered("10"));
    EXPECT_EQ(c->orderRefusal(), std::nullopt) << "the minimum itself may be staked";
    EXPECT_TRUE(sandbox().requests("/v1/earn/order/staking").isEmpty());
}

TEST_P(FinancePledgeOrderTest, TheSummaryWaitsForTheLastKeystroke)
{
    FinancePledgeOrderLogic2* c = open({});
    ASSERT_TRUE(c);
    EXPECT_EQ(c->symbol(), "RAVU");
    const qsizetype before = summaryBodies().size();
    for (const char* text : {"1", "12", "120"}) {
        c->validationController()->setText(text);
        advance(1000);
    }
    EXPECT_EQ(summaryBodies().size(), before);
    advance(200);
    ASSERT_TRUE(page->waitFor([&] { return summaryBodies().size() == before + 1; }));
    EXPECT_EQ(summaryBodies().last().value("coinAmount").toString(), "120");
    EXPECT_EQ(summaryBodies().last().value("productId").toString(), "1001");
    ASSERT_TRUE(page->waitFor([&] { return c->summaryView().qty != "--"; }));
    page->screenshot(shot("finance_pledge_order2_summary"));

    // Another coin clears the amount and asks at once.
    c->chooseCoin("USDT");
    EXPECT_EQ(c->validationController()->text(), "");
    ASSERT_TRUE(page->waitFor([&] { return summaryBodies().last().value("coin").toString() == "USDT"; }));
    EXPECT_EQ(summaryBodies().last().value("coinAmount").toString(), "0");
}

TEST_P(FinancePledgeOrderTest, StakesAfterBindingTheInviteCode)
{
    FinancePledgeOrderLogic2* c = open({{"productId", "1002"}, {"coin", "USDT"}});
    ASSERT_TRUE(c);
    EXPECT_EQ(page->text("financeProductTag"), "Exclusive for new users");
    // The form's look: the primary button (black, teal in the dark theme) with corners of 6 and 12
    // around its label, the invite code typed in the app's text field, the summary right under the amount.
    const QColor primary = GetParam() == PageTheme::Dark ? QColor(0xFF00ADCB) : QColor(Qt::black);
    QQuickItem* stake = page->item("financeStakeNow");
    QQuickItem* label = page->item("financeStakeNowLabel");
    EXPECT_EQ(stake->property("radius").toReal(), 6);
    const auto fill = [](QQuickItem* button) {
        return button->findChild<QQuickItem*>("xTextButtonBackground")->property("color").value<QColor>();
    };
    EXPECT_EQ(fill(stake), primary);
    EXPECT_EQ(stake->height(), label->height() + 24);
    EXPECT_EQ(stake->parentItem()->height(), stake->height() + 24);
    EXPECT_TRUE(page->exists("financeInviteFieldBox")) << "the invite code is typed in AppTextField";
    EXPECT_EQ(page->text("financeInviteFieldBoxHint"), "Please fill in the invitation code before staking");
    const qsizetype orders = book().orders.size();
    page->typeText("financeAmountField", "100");
    page->typeText("financeInviteField", SandboxFinance::kInviteCode);
    advance(FinancePledgeOrderLogic2::summaryDelayMs);
    ASSERT_TRUE(summaryAnswered("100"));
    page->tap("financeStakeNow");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financePledgeSuccessDialog"); }, 8000));
    ASSERT_EQ(book().orders.size(), orders + 1);
    EXPECT_EQ(book().orders.first().productId, "1002");
    EXPECT_EQ(book().orders.first().coinAmount, Decimal(100));
    EXPECT_TRUE(SandboxFinance::of(sandbox()).hasParent(user().getUserId()));
    EXPECT_EQ(book().balances["USDT"], Decimal::fromString("720.5"));
    ASSERT_TRUE(page->waitFor([&] { return c->balanceView().coin == "720.50 USDT"; }));
    // The code ends in the copy picture, not in a character the fonts may lack.
    EXPECT_TRUE(page->text("financeSuccessCodeText").startsWith("Invitation Code: ")) << page->text("financeSuccessCodeText").toStdString();
    EXPECT_FALSE(page->text("financeSuccessCodeText").contains(QChar(0x29C9)));
    EXPECT_TRUE(page->item("financeSuccessCodeCopy")->isVisible());
    ASSERT_TRUE(page->waitForRest());
    // The title's check, the QR panel's background and its frame are drawn.
    for (const char* name : {"financeSuccessCheck", "financeSuccessCodeBg", "financeSuccessCodeFrame", "financeSuccessCodeCopy"})
        EXPECT_EQ(page->item(name)->property("status").toInt(), int(ThemedImage::Ready)) << name;
    EXPECT_EQ(page->item("financeSuccessCodeFrame")->width(), 162) << "the frame reaches 16 past the code on each side";
    // Two buttons of radius 12, 35 below the code chip.
    for (const char* name : {"financeSuccessLater", "financeSuccessInvite"})
        EXPECT_EQ(page->item(name)->property("radius").toReal(), 12) << name;
    EXPECT_EQ(fill(page->item("financeSuccessInvite")), primary);
    QQuickItem* chip = page->item("financeSuccessCode");
    EXPECT_EQ(page->item("financeSuccessLater")->mapToScene(QPointF(0, 0)).y() - chip->mapToScene(QPointF(0, chip->height())).y(), 35);
    page->screenshot(shot("finance_pledge_order2_success"));
    page->tap("financeSuccessLater");
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isDialogOpen(); }));
    EXPECT_FALSE(page->item("financeInviteBox")->isVisible());
    page->screenshot(shot("finance_pledge_order2_bound"));
}

// The user record said an inviter was bound, yet the stake is refused for want of one: the invite
// box comes back so the user can give the code the server asks for.
TEST_P(FinancePledgeOrderTest, AStakeRefusedForWantOfAnInviterShowsTheInviteBoxAgain)
{
    SandboxFinance::of(sandbox()).bindParent(user().getUserId());
    FinancePledgeOrderLogic2* c = open({{"productId", "1002"}, {"coin", "USDT"}});
    ASSERT_TRUE(c);
    ASSERT_TRUE(page->waitFor([&] { return !page->item("financeInviteBox")->isVisible(); }));
    sandbox().addRoute("POST", QStringLiteral("/v1/earn/order/staking"), [](const SandboxRequest&) {
        return SandboxReply::fail(92007, QStringLiteral("Invitation code cannot be empty"));
    });
    page->typeText("financeAmountField", "100");
    advance(FinancePledgeOrderLogic2::summaryDelayMs);
    ASSERT_TRUE(summaryAnswered("100"));
    page->tap("financeStakeNow");
    ASSERT_TRUE(page->waitFor([&] { return page->item("financeInviteBox")->isVisible(); }, 8000));
    EXPECT_EQ(sandbox().requests("/v1/earn/order/staking").size(), 1);
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("finance_pledge_order2_invite_box_again"));
}

TEST_P(FinancePledgeOrderTest, NotNowLeavesOnlyTheOrderScreenThatAsked)
{
    book().accountOpen = false;
    Router::instance().toNamed("/finance/pledge/order2", QVariantMap{{"productId", "1001"}});
    ASSERT_TRUE(page->waitFor([] { return Router::instance().isDialogOpen(); }, 8000));
    ASSERT_TRUE(page->waitForRest());
    // The title carries the error mark before "Reminder".
    ASSERT_TRUE(page->shown("financeRateChangeTitle"));
    EXPECT_EQ(page->item("financeRateChangeTitle")->property("title").toString(), "Reminder");
    page->screenshot(shot("finance_account_open_dialog"));
    page->tap("okDialogCancel");
    ASSERT_TRUE(page->waitFor([] { return Router::instance().currentRoute() != "/finance/pledge/order2"; }));
    EXPECT_FALSE(Router::instance().isDialogOpen());
    EXPECT_EQ(Router::instance().depth(), 1);

    // A late answer, after the form has gone, opens nothing and closes nothing.
    SandboxHttpFault slow;
    slow.delayMs = 600;
    slow.times = 1;
    sandbox().injectHttpFault("/v1/earn/earn/ieo/earnAccount/check", slow);
    Router::instance().toNamed("/finance/pledge/order2", QVariantMap{{"productId", "1001"}});
    ASSERT_TRUE(page->waitFor([] { return Router::instance().currentRoute() == "/finance/pledge/order2"; }));
    Router::instance().back();
    const int depth = Router::instance().depth();
    EXPECT_FALSE(page->waitFor([] { return Router::instance().isDialogOpen(); }, 1200));
    EXPECT_EQ(Router::instance().depth(), depth);

    // A product the list does not hold closes the form at once.
    Router::instance().toNamed("/finance/pledge/order2", QVariantMap{{"productId", "9999"}});
    ASSERT_TRUE(page->waitFor([] { return Router::instance().currentRoute() == "/finance/pledge/order2"; }));
    EXPECT_TRUE(page->waitFor([] { return Router::instance().currentRoute() == "/finance/myTeam"; }, 5000));
}

TEST_P(FinancePledgeOrderTest, TheFirstFormStakesTheCoinWithRavu)
{
    SandboxFinance::of(sandbox()).bindParent(user().getUserId());
    book().balances["RAVU"] = Decimal(5);
    Router::instance().toNamed("/finance/pledge/order", QVariantMap{{"productId", "1001"}});
    FinancePledgeOrderLogic* c = nullptr;
    ASSERT_TRUE(page->waitFor([&] {
        c = Get::tryFind<FinancePledgeOrderLogic>();
        return c && c->product() && c->symbolBalance() && c->orderSummery() && !c->showInviteBox();
    }, 8000));
    EXPECT_FALSE(c->secondForm());
    EXPECT_EQ(c->symbol(), "USDT");
    // Without the invite box the list runs down to the button's panel, which keeps its own 12.
    QQuickItem* flick = page->item("financeOrderFlick");
    EXPECT_EQ(flick->y() + flick->height(), page->item("financeStakeNow")->parentItem()->y());
    // Nothing typed: one unit is priced, and none of its amounts is shown.
    EXPECT_EQ(summaryBodies().first().value("coinAmount").toString(), "1");
    EXPECT_EQ(c->summaryView().qty, "--");
    EXPECT_EQ(c->summaryView().labels,
              QStringList({"Staking Overview", "Staking Ratio", "Stake Qty.", "Staked Value", "Est. Daily Earnings", "Est. Total Earnings"}));
    EXPECT_TRUE(page->item("financeQvAmount")->isVisible());
    EXPECT_FALSE(page->exists("financeSpotBalance") && page->item("financeSpotBalance")->isVisible());
    EXPECT_EQ(page->text("financeProductAprLabel"), "APR");

    // 100 USDT asks for more RAVU than the 5 held: the box shows what is held, the tip explains.
    c->validationController()->setText("100");
    advance(FinancePledgeOrderLogic::summaryDelayMs);
    ASSERT_TRUE(page->waitFor([&] { return c->summaryView().needBuy; }));
    EXPECT_EQ(c->summaryView().qvAmount, "5.00");
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("finance_pledge_order_first"));
    ASSERT_TRUE(page->item("financeAutoBuyTip")->isVisible());
    page->tap("financeAutoBuyTip");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financeAutoBalanceSheet"); }));
    ASSERT_TRUE(page->waitForRest());
    EXPECT_EQ(page->text("financeAutoBalanceFee").right(4), "0.1%");
    // The user level is set medium in the highlight colour, not bold.
    const QString paragraph = page->text("financeAutoBalanceParagraph");
    EXPECT_TRUE(paragraph.contains("#00ADCB", Qt::CaseInsensitive) && paragraph.contains("font-weight:500")) << paragraph.toStdString();
    EXPECT_FALSE(paragraph.contains("<b>"));
    page->screenshot(shot("finance_pledge_auto_balance"));
    page->tap("financeAutoBalanceClose");
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isBottomSheetOpen(); }));

    // No summary to stake against: the RAVU check stops the order.
    SandboxHttpFault down;
    down.status = 500;
    down.times = 1;
    sandbox().injectHttpFault("/v1/earn/order/summary", down);
    c->validationController()->setText("50");
    advance(FinancePledgeOrderLogic::summaryDelayMs);
    ASSERT_TRUE(page->waitFor([&] { return c->orderSummery() && c->orderSummery()->qvAmount.isEmpty(); }));
    SnackBarState::instance().resetForTest();
    EXPECT_EQ(c->orderRefusal(), QStringLiteral("Invalid QV stake quantity"));
    await(c->orderNow());
    EXPECT_TRUE(shownErrors().contains("Invalid QV stake quantity"));
    EXPECT_TRUE(sandbox().requests("/v1/earn/order/staking").isEmpty());

    c->validationController()->setText("60");
    advance(FinancePledgeOrderLogic::summaryDelayMs);
    ASSERT_TRUE(page->waitFor([&] { return c->orderSummery() && !c->orderSummery()->qvAmount.isEmpty(); }));
    page->tap("financeStakeNow");
    ASSERT_TRUE(page->waitFor([&] { return !sandbox().requests("/v1/earn/order/staking").isEmpty(); }, 8000));
    EXPECT_EQ(book().orders.first().coinAmount, Decimal(60));
    EXPECT_EQ(book().orders.first().productId, "1001");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financePledgeSuccessDialog"); }, 8000));
    page->tap("financeSuccessLater");
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isDialogOpen(); }));

    // Above the product's maximum (100000 in our product list) the typed amount is cut to it.
    c->validationController()->setText("");
    page->typeText("financeAmountField", "2000000");
    EXPECT_EQ(c->validationController()->text(), "100000");
    EXPECT_EQ(page->text("financeAmountField"), "100000");

    // The coin sheet lists the earn coins with their balances; a row changes the coin and clears the amount.
    c->validationController()->setText("3");
    page->tap("financeCoinChooser");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financePledgeCoinRow_BTC"); }, 8000));
    for (const char* hidden : {"financePledgeCoinRow_ROZIVU", "financePledgeCoinRow_KVRT"})
        EXPECT_FALSE(page->exists(hidden)) << hidden;
    // The sheet's 16 of padding holds the header and its divider too.
    EXPECT_EQ(page->item("financePledgeCoinHeader")->y(), 16);
    EXPECT_EQ(page->item("financePledgeCoinDivider")->x(), 16);
    EXPECT_EQ(page->item("financePledgeCoinDivider")->width(), page->item("financePledgeCoinSheet")->width() - 32);
    ASSERT_TRUE(page->waitForRest());
    page->screenshot(shot("finance_pledge_coin_sheet"));
    page->tap("financePledgeCoinRow_BTC");
    ASSERT_TRUE(page->waitFor([&] { return c->symbol() == "BTC"; }));
    EXPECT_EQ(c->validationController()->text(), "");
}

INSTANTIATE_PAGE_THEMES(FinancePledgeOrderTest);
