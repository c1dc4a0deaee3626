// The demo account's earn day against the sandbox, through the screens: a stake from
// "/finance/pledge/order2" binding an invite code on the way, the order under "In Progress", an
// ended order reinvested from its detail landing on "Reinvested", a refused bonus code showing
// its earn text, a bonus claimed by code and staked with, and the earn balance following.
#include "common/constant/router_name.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/finance/controller/finance_bonus_logic.h"
#include "features/finance/controller/finance_coupon_order_logic.h"
#include "features/finance/controller/finance_order_detail_logic.h"
#include "features/finance/controller/finance_order_list_logic.h"
#include "features/finance/controller/finance_pledge_order_logic.h"
#include "features/finance/pages/finance_navigator_fixture_test.h"
#include "platform/router/router.h"
#include "sandbox/src/finance/sandbox_finance.h"
#include "tests/support/web_pushes.h"

#include <QColor>
#include <QQuickItem>

namespace {

class FinanceEarnFlowTest : public FinanceNavigatorTest
{
protected:
    /// Waits for a pushed page's slide to end: the item's centre is inside the window.
    bool inWindow(const QString& name)
    {
        return page->waitFor([&] { return centredInWindow(name) && page->item(name)->isVisible(); }, 5000);
    }
};

} // namespace

TEST_P(FinanceEarnFlowTest, StakeFindReinvestClaimAndStakeWithABonus)
{
    // Stake 50 USDT, binding the invite code on the way.
    Router::instance().toNamed("/finance/orderMain");
    ASSERT_TRUE(on("/finance/orderMain"));
    Router::instance().toNamed("/finance/pledge/order2", QVariantMap{{"productId", "1001"}, {"coin", "USDT"}});
    FinancePledgeOrderLogic2* stake = nullptr;
    ASSERT_TRUE(page->waitFor([&] {
        stake = Get::tryFind<FinancePledgeOrderLogic2>();
        return stake && stake->orderSummery() && stake->symbolBalance();
    }, 8000));
    EXPECT_EQ(stake->balanceView().coin, "820.50 USDT");
    page->typeText("financeAmountField", "50");
    page->typeText("financeInviteField", SandboxFinance::kInviteCode);
    advance(FinancePledgeOrderLogic2::summaryDelayMs);
    ASSERT_TRUE(page->waitFor([&] { return stake->orderSummery()->actualStakingCoinAmount != ""; }));
    ASSERT_TRUE(inWindow("financeStakeNow"));
    page->tap("financeStakeNow");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financePledgeSuccessDialog"); }, 8000));
    const QString staked = book().orders.first().id;
    ASSERT_TRUE(page->waitFor([&] { return stake->balanceView().coin == "770.50 USDT"; }));
    // The form starts over: no amount, and none of the last stake's figures.
    EXPECT_EQ(page->text("financeAmountField"), "");
    EXPECT_EQ(stake->orderSummery()->actualStakingCoinAmount, "");
    page->tap("financeSuccessLater");
    ASSERT_TRUE(page->waitFor([] { return !Router::instance().isDialogOpen(); }));
    Router::instance().back();
    ASSERT_TRUE(on("/finance/orderMain"));

    // The new order heads "In Progress" once the list reloads.
    auto* inProgress = Get::find<FinanceOrderListContentLogic>(FinanceOrderStateEx::listTag(FinanceOrderState::inProgress, FinanceOrderStatus::all));
    await(inProgress->onRefresh());
    ASSERT_FALSE(inProgress->orderRecords().isEmpty());
    EXPECT_EQ(inProgress->orderRecords().first().id, staked);

    // An ended order reinvested from its detail: the view lands on "Reinvested".
    ASSERT_TRUE(inWindow("financeOrderGroupTab_1"));
    page->tap("financeOrderGroupTab_1");
    ASSERT_TRUE(page->waitFor([] { return Get::tryFind<FinanceOrderSubListLogic>("Ended"); }));
    settle(); // the groups slide into place
    ASSERT_TRUE(inWindow("financeOrderGroup_finished_status_1"));
    page->tap("financeOrderGroup_finished_status_1");
    FinanceOrderListContentLogic* pending = nullptr;
    ASSERT_TRUE(page->waitFor([&] {
        pending = orderList(FinanceOrderState::finished, FinanceOrderStatus::pendingRedemption);
        return pending && !pending->orderRecords().isEmpty();
    }));
    const QString ended = pending->orderRecords().first().id;
    pending->openDetail(0);
    ASSERT_TRUE(on("/finance/orderDetail"));
    FinanceOrderDetailLogic* detail = nullptr;
    ASSERT_TRUE(page->waitFor([&] { detail = Get::tryFind<FinanceOrderDetailLogic>(); return detail && detail->showButtons(); }));
    advance(1000);
    settle();
    page->screenshot(shot("finance_order_detail_pending"));
    // The auto buy/sell fee explanation leads on to the fee-rate page.
    detail->act("autoBuySellFee");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financeFeeExplainRates"); }));
    settle();
    page->screenshot(shot("finance_order_detail_fee_explain"));
    // The web page refuses the sandbox's plain address and closes again: its arguments are read
    // as it opens.
    WebPushes pushes;
    page->tap("financeFeeExplainRates");
    ASSERT_TRUE(page->waitFor([&] { return !pushes.web.isEmpty(); }));
    const QVariantMap web = pushes.web;
    EXPECT_TRUE(web.value("url").toString().endsWith("/fees")) << web.value("url").toString().toStdString();
    EXPECT_EQ(web.value("title").toString(), "VIP Fee Rates");
    EXPECT_FALSE(page->exists("financeFeeExplainRates")) << "the explanation closed";
    if (Router::instance().currentRoute() == "/webView")
        Router::instance().back();
    ASSERT_TRUE(on("/finance/orderDetail"));
    ASSERT_TRUE(inWindow("financeOrderDetailReorder"));
    page->tap("financeOrderDetailReorder");
    ASSERT_TRUE(page->waitFor([&] { return detail->reordered(); }));
    ASSERT_TRUE(page->waitFor([] { return Get::find<FinanceOrderSubListLogic>("Ended")->currentIndex() == 2; }));
    Router::instance().back();
    ASSERT_TRUE(on("/finance/orderMain"));
    ASSERT_TRUE(page->waitFor([&] { return reinvestedHolds(ended); }));

    // Bonuses: a refused code shows its earn text; the good one claims; "Use" stakes with it.
    Router::instance().toNamed("/finance/bonus");
    ASSERT_TRUE(on("/finance/bonus"));
    FinanceBonusLogic* bonuses = nullptr;
    ASSERT_TRUE(page->waitFor([&] { bonuses = Get::tryFind<FinanceBonusLogic>(); return bonuses && !bonuses->full().isEmpty(); }));
    const qsizetype before = bonuses->full().size();
    ASSERT_TRUE(inWindow("financeBonusClaim"));
    page->tap("financeBonusClaim");
    ASSERT_TRUE(page->waitFor([] { return Get::tryFind<FinanceBonusGetLogic>(); }));
    settle();
    page->typeText("financeBonusCodeField", "EXPIRED1");
    page->tap("financeBonusGetButton");
    ASSERT_TRUE(page->waitFor([] { return Get::find<FinanceBonusGetLogic>()->error() == "This redemption code has expired."; }));
    settle();
    // The body is 212 high; the button stands centred in what the field, error and hint leave, 24 under them.
    {
        QQuickItem* area = page->item("financeBonusGetButtonArea");
        QQuickItem* button = page->item("financeBonusGetButton");
        EXPECT_EQ(page->item("financeBonusGetBody")->height(), 212);
        EXPECT_EQ(button->y(), (area->height() - button->height()) / 2);
        EXPECT_GE(area->height(), button->height());
    }
    page->screenshot(shot("finance_bonus_claim_refused"));
    page->setText("financeBonusCodeField", "");
    Get::find<FinanceBonusGetLogic>()->setCode(SandboxFinance::kBonusCode);
    page->tap("financeBonusGetButton");
    // The shown cards follow the full list a request later: wait until they hold the claimed one too.
    ASSERT_TRUE(page->waitFor([&] {
        return bonuses->full().size() == before + 1 && !bonuses->bonuses().isEmpty()
               && bonuses->bonuses().first().toMap().value("id") == bonuses->full().first().id;
    }, 8000));
    const FinanceBonusModel claimed = bonuses->full().first();
    EXPECT_EQ(claimed.status, FinanceBonusStatus::unused);
    page->screenshot(shot("finance_bonus_list"));

    bonuses->use(0);
    ASSERT_TRUE(on("/finance/coupon/order"));
    FinanceCouponOrderLogic* coupon = nullptr;
    ASSERT_TRUE(page->waitFor([&] { coupon = Get::tryFind<FinanceCouponOrderLogic>(); return coupon && !coupon->showInviteBox()
                                                                                      && coupon->orderSummery().qvPrice != ""; }));
    settle();
    // The divider between the amount and the coin stands out from the box it divides.
    EXPECT_NE(page->item("financeCouponDivider")->property("color").value<QColor>(),
              page->item("financeCouponDivider")->parentItem()->property("color").value<QColor>());
    page->screenshot(shot("finance_coupon_order"));
    ASSERT_TRUE(inWindow("financeCouponStakeNow"));
    page->tap("financeCouponStakeNow");
    ASSERT_TRUE(page->waitFor([&] { return page->exists("financePledgeSuccessDialog"); }, 8000));
    page->tap("financeSuccessLater");
    ASSERT_TRUE(on("/finance/bonus"));
    ASSERT_TRUE(page->waitFor([&] {
        for (const FinanceBonusModel& b : bonuses->full())
            if (b.id == claimed.id)
                return b.status == FinanceBonusStatus::used && !b.orderId.isEmpty();
        return false;
    }, 8000));
    EXPECT_EQ(book().orders.first().couponCode, SandboxFinance::kBonusCode);
    EXPECT_EQ(book().orders.first().productId, "1001");
}

INSTANTIATE_PAGE_THEMES(FinanceEarnFlowTest);
