// The demo account against the sandbox, through the screens: a binary option on the shortest
// period counted down to its result, the balance and the history row; a coupon claimed and a code
// redeemed; an alert created, found on the list page and deleted there.
#include "common/constant/router_name.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "common/widgets/show_ok_dialog.h"
#include "features/account/apis/authorize_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/trade/common/trade_screens_fixture_test.h"
#include "features/trade/options/pages/options_navigator_fixture_test.h"
#include "features/trade/coupons/controller/coupon_tab_controller.h"
#include "features/trade/options/apis/options_repository.h"
#include "features/trade/options/controller/options_order_page_state.h"
#include "features/trade/options/controller/options_trade_controller.h"
#include "features/trade/pricewarning/apis/price_warning_repository.h"
#include "features/trade/pricewarning/apis/price_warning_type.h"
#include "features/trade/pricewarning/controller/price_warning_create_logic.h"
#include "features/trade/pricewarning/controller/price_warning_list_logic.h"
#include "platform/core/clock.h"
#include "sandbox/src/coupons/sandbox_coupons.h"
#include "sandbox/src/sandbox_server.h"

#include <algorithm>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

// One signed-in session carries a single long test through three features in turn. The sandbox
// takes its time from the same clock that runUntil advances, so an option's countdown on the
// screen and its settlement in the sandbox reach their end together. The first two parts finish
// with backToRoot, so the next one pushes its route onto a navigator that is at rest.
class DemoTradeExtrasFlow : public OptionsNavigatorTest
{
protected:
    void SetUp() override
    {
        // The qualified call skips a SetUp declared by the classes in between, so sign-in and
        // opening the navigator are done here, in this order.
        TradeScreensTest::SetUp();
        SpotMarketDataSource::resetForTest();
        // The lambda reads the clock on each call instead of passing one fixed time, so later
        // steps of virtual time reach the sandbox too.
        sandbox().setNow([] { return Clock::instance().nowMs(); });
        signInDemo();
        // An ASSERT inside signInDemo returns from signInDemo only. Without this check SetUp would
        // go on and open the navigator with nobody signed in.
        if (HasFatalFailure())
            return;
        openNavigator();
    }
    void backToRoot()
    {
        Router::instance().popUntilFirst();
        page().waitForStackIdle();
    }
};

TEST_P(DemoTradeExtrasFlow, OptionCouponAndAlert)
{
    // A binary option on the shortest period.
    Router::instance().toNamed("/trade/options/trade");
    OptionsTradeController* trade = nullptr;
    // The balance text has to be there before it is kept as the baseline below. From an empty
    // baseline, the first balance to load would pass for the payment.
    ASSERT_TRUE(page().waitFor([&] {
        return (trade = Get::tryFind<OptionsTradeController>()) && trade->hasSelectedTime() && !trade->availableText().isEmpty()
               && shows("optionsConfirm");
    }));
    ASSERT_TRUE(page().waitForStackIdle());
    const auto& periods = *trade->optionsConfigs();
    // A period without a length counts as 0 and so comes out as the shortest. Among equal lengths
    // min_element gives the first.
    const auto shortest = std::min_element(periods.begin(), periods.end(), [](const OptionsConfig& a, const OptionsConfig& b) {
        return a.secondsNum.value_or(0) < b.secondsNum.value_or(0);
    });
    // The tile is named by the period's index in the list: if the third entry is the shortest,
    // optionsPeriod_2 is tapped.
    page().tapShown("optionsPeriod_" + QString::number(int(shortest - periods.begin())));
    const QString before = trade->availableText();
    page().typeText("optionsAmountField", "10");
    ASSERT_TRUE(page().item("optionsConfirm")->isEnabled()) << trade->amountError().toStdString();
    page().tap("optionsConfirm");
    ASSERT_TRUE(page().waitFor([&] { return shows("optionsPositionCountdown"); }));
    ASSERT_TRUE(page().waitFor([&] { return trade->availableText() != before; })) << "paid from the spot USDT";
    // The limit is the period's own length plus ten seconds for settling and reading the result. A
    // 30 second period gives 40 seconds, or at most 160 steps of 250 ms, and the run ends as soon
    // as the sheet shows.
    ASSERT_TRUE(runUntil([&] { return shows("optionsResultContinue"); }, int(shortest->secondsNum.value_or(30)) + 10));
    const qint64 orderId = trade->lastOrder()->id;
    page().tapShown("optionsResultContinue");
    ASSERT_TRUE(page().waitFor([&] { return !shows("optionsResultContinue"); }));
    OptionsOrderPageState* const orders = openOrderHistory();
    ASSERT_NE(orders, nullptr);
    // front() has a row to return, because openOrderHistory gives a page only once its history
    // holds an order.
    EXPECT_EQ(historyOf(orders).front().id, orderId) << "the settled order heads the history";
    backToRoot();

    // A coupon claimed and a code redeemed.
    Router::instance().toNamed("/trade/couponTabPage", QVariantMap{{"coupon.bizType", "spot"}});
    CouponTabController* coupons = nullptr;
    ASSERT_TRUE(page().waitFor([&] { return (coupons = Get::tryFind<CouponTabController>()) && coupons->statusCountMap(); }));
    ASSERT_TRUE(page().waitForStackIdle());
    const qint64 unclaimed = coupons->count(UserCouponStatus::init);
    ASSERT_GT(unclaimed, 0);
    page().tapShown("couponTab_1");
    ASSERT_TRUE(page().waitFor([&] { return shows("couponClaim_0"); }));
    page().tapShown("couponClaim_0");
    ASSERT_TRUE(page().waitFor([&] { return shows("couponClaimedTitleText"); }));
    page().tapShown("couponClaimedClose");
    // Compared with the count read at the start, so the number of coupons the account begins with
    // is free: 3 unclaimed must become 2.
    ASSERT_TRUE(page().waitFor([&] { return coupons->count(UserCouponStatus::init) == unclaimed - 1; }));
    page().tapShown("couponRedeem");
    ASSERT_TRUE(page().waitFor([&] { return shows("couponCodeField"); }));
    page().typeText("couponCodeField", SandboxCoupons::kSpotRedeemCode);
    page().tapShown("couponRedeemSubmit");
    ASSERT_TRUE(page().waitFor([&] { return shows("couponClaimedTitleText") && !shows("couponCodeField"); }));
    page().tapShown("couponClaimedClose");
    ASSERT_TRUE(page().waitFor([&] { return !shows("couponClaimedTitleText"); }));
    backToRoot();

    // An alert created, found on the list page and deleted there.
    RouteParameters params;
    params.insert("symbolId", "1");
    params.insert("bizType", "SPOT");
    Router::instance().toNamed("/priceWarning/create", {}, params);
    PriceWarningCreateLogic* create = nullptr;
    ASSERT_TRUE(page().waitFor([&] { return (create = Get::tryFind<PriceWarningCreateLogic>()) && create->hasMarketItem(); }));
    ASSERT_TRUE(page().waitForStackIdle());
    const int before2 = int(create->currentSymbolList().size());
    page().typeText("priceWarningValueField", "12345");
    page().tapShown("priceWarningCreateSubmit");
    ASSERT_TRUE(page().waitFor([&] { return int(create->currentSymbolList().size()) == before2 + 1; }));
    // The new alert is taken to be the one with the highest id: of 7, 9 and 12 it is 12.
    qint64 created = 0;
    for (const auto& a : create->currentSymbolList())
        created = std::max(created, a.id);
    page().tapShown("priceWarningCreateAll");
    PriceWarningListLogic* list = nullptr;
    // Reads through list, so it may run only once list is set. The wait below keeps to that by
    // testing the pointer first.
    auto listed = [&] {
        return std::any_of(list->warningList().begin(), list->warningList().end(), [&](const PriceWarningModel& a) { return a.id == created; });
    };
    ASSERT_TRUE(page().waitFor([&] { return (list = Get::tryFind<PriceWarningListLogic>()) && listed(); }));
    ASSERT_TRUE(page().waitForStackIdle());
    // Slid open, the tile's delete action removes the alert at once.
    QQuickItem* slider = page().item(QStringLiteral("priceWarningTile_%1Slider").arg(created));
    // Sets the scroll position directly instead of dragging: a tile 400 wide is moved by 88.
    slider->setProperty("contentX", slider->width() * 0.22);
    page().settle();
    page().tapShown(QStringLiteral("priceWarningTile_%1Delete").arg(created));
    ASSERT_TRUE(page().waitFor([&] { return !listed(); }));
}

INSTANTIATE_TEST_SUITE_P(Light, DemoTradeExtrasFlow, ::testing::Values(PageTheme::Light),
                         [](const ::testing::TestParamInfo<PageTheme>& info) { return pageThemeName(info.param).toStdString(); });
} // namespace
