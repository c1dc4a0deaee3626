// The coupon centre in both themes against the sandbox: lists with counts, a claim and its
// congratulation dialog, redeeming a refused and a good code, the kind and explanation sheets.
#include "features/trade/common/trade_navigator_fixture_test.h"
#include "common/theme/app_theme_data.h"
#include "features/trade/coupons/controller/coupon_tab_controller.h"
#include "sandbox/src/coupons/sandbox_coupons.h"
#include "platform/core/clock.h"
#include "sandbox/src/sandbox_server.h"

#include <QColor>
#include <QJsonDocument>
#include <QQuickItem>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

// Opens the coupon centre through its route, so the tests work on the pages and the controller as
// the navigator builds them, with answers from the sandbox.
class CouponPages : public TradeNavigatorTest
{
protected:
    void SetUp() override
    {
        // Calls TradeScreensTest's SetUp by name, so one defined by TradeNavigatorTest would not
        // run. The navigator is opened last, once the sandbox has the app's clock and the user is
        // signed in.
        TradeScreensTest::SetUp();
        sandbox().setNow([] { return Clock::instance().nowMs(); });
        signIn();
        openNavigator();
    }
    CouponTabController* open(const char* biz)
    {
        Router::instance().toNamed("/trade/couponTabPage", QVariantMap{{"coupon.bizType", biz}});
        CouponTabController* c = nullptr;
        // Each poll looks the controller up again, then wants the counts and the first active row.
        // The outcome isn't asserted, so callers check the pointer for null; a non-null one alone
        // doesn't prove that the row appeared.
        page().waitFor([&] { return (c = Get::tryFind<CouponTabController>()) && c->statusCountMap() && shows("couponItem_ACTIVE_0"); });
        page().waitForStackIdle();
        return c;
    }
};

TEST_P(CouponPages, SpotListsClaimAndRedeem)
{
    CouponTabController* c = open("spot");
    ASSERT_TRUE(c);
    EXPECT_EQ(c->selectedBizType(), CouponBizType::spot);
    EXPECT_EQ(page().text("couponTabLabel_0"), c->tabTitles().at(0));
    {
        // Both amounts of the usage line stand out in medium primary text; the sentence stays secondary.
        const QString primary = AppThemeData::instance().currentColors()->textPrimary().name();
        // QColor::name() writes its hex digits in lower case and the page may not, so the two
        // amount checks ignore case.
        const QString amount = QStringLiteral("<font color=\"%1\"><span style=\"font-weight:500\">%2</span></font>");
        const QString line = page().text("couponUsedLine");
        EXPECT_TRUE(line.contains(amount.arg(primary, "2.5 USDT"), Qt::CaseInsensitive)) << line.toStdString();
        EXPECT_TRUE(line.contains(amount.arg(primary, "7.5 USDT"), Qt::CaseInsensitive)) << line.toStdString();
        EXPECT_FALSE(line.contains(amount.arg(primary, "Used"))) << line.toStdString();
        EXPECT_EQ(page().item("couponUsedLine")->property("color").value<QColor>(),
                  AppThemeData::instance().currentColors()->textSecondary());
    }
    settle();
    page().screenshot(shot("coupon_spot_in_use"));

    page().tapShown("couponKindFilter");
    ASSERT_TRUE(page().waitFor([&] { return shows("dialogItem_COUPON"); }));
    EXPECT_FALSE(page().exists("dialogItem_BONUS")) << "spot offers no trial bonus kind";
    settle();
    page().screenshot(shot("coupon_kind_sheet"));
    // All is already chosen, so this only closes the sheet. The sheet must be gone before the next
    // tap, which is meant for the page beneath.
    page().tapShown("dialogItem_ALL");
    ASSERT_TRUE(page().waitFor([&] { return !shows("dropdownItemDialog"); }));

    page().tapShown("couponTab_1");
    ASSERT_TRUE(page().waitFor([&] { return shows("couponClaim_0"); }));
    settle();
    page().screenshot(shot("coupon_spot_unclaimed"));
    page().tapShown("couponClaim_0");
    ASSERT_TRUE(page().waitFor([&] { return shows("couponClaimedTitleText"); }));
    EXPECT_TRUE(page().text("couponClaimedTitleText").contains("Congratulations"));
    EXPECT_TRUE(page().text("couponClaimedTitleText").contains("color:#00D98D; font-weight:600")) << "the amount is semi-bold";
    settle();
    page().screenshot(shot("coupon_claimed_dialog"));
    // Closed rather than confirmed, since the OK button would leave the coupon centre for trading.
    page().tapShown("couponClaimedClose");
    ASSERT_TRUE(page().waitFor([&] { return !shows("couponClaimedTitleText"); }));
    // The sandbox starts spot with two unclaimed coupons, so one claim leaves one.
    ASSERT_TRUE(page().waitFor([&] { return c->count(UserCouponStatus::init) == 1; }));

    ASSERT_NE(page().item("couponRedeem"), nullptr);
    EXPECT_NE(page().item("couponRedeem")->findChild<QQuickItem*>("xOutlinedButtonArea"), nullptr) << "the shared outlined button";
    page().tapShown("couponRedeem");
    ASSERT_TRUE(page().waitFor([&] { return shows("couponCodeField"); }));
    EXPECT_FALSE(page().item("couponRedeemSubmit")->isEnabled());
    // Without a code the button is the grey button colour.
    EXPECT_EQ(page().item("couponRedeemSubmit")->findChild<QQuickItem*>("xTextButtonBackground")->property("color").value<QColor>(),
              AppThemeData::instance().currentColors()->bgButtonGray());
    // The blanks around the code test the trimming. The claim above already made a grant request,
    // so the body is read from the last one.
    page().typeText("couponCodeField", "  NOPE ");
    page().tapShown("couponRedeemSubmit");
    ASSERT_TRUE(page().waitFor([&] { return shows("couponCodeError"); }));
    EXPECT_EQ(page().text("couponCodeError"), "Invalid redemption code");
    EXPECT_EQ(QJsonDocument::fromJson(sandbox().requests("/v1/invite/bonus/grant").last().body).object().value("bonusCode").toString(), "NOPE")
        << "sent without the blanks";
    settle();
    page().screenshot(shot("coupon_redeem_error"));
    page().typeText("couponCodeField", "X");
    EXPECT_FALSE(shows("couponCodeError")) << "typing clears the message";
    // Puts the good code in place of the whole text, which by now holds the refused code and the
    // extra X.
    page().setText("couponCodeField", SandboxCoupons::kSpotRedeemCode);
    page().tapShown("couponRedeemSubmit");
    // Both are needed: the congratulation must show and the redeem sheet must have closed.
    ASSERT_TRUE(page().waitFor([&] { return shows("couponClaimedTitleText") && !shows("couponCodeField"); }));
    page().tapShown("couponClaimedClose");
    ASSERT_TRUE(page().waitFor([&] { return !shows("couponClaimedTitleText"); }));

    page().tapShown("couponHelp");
    ASSERT_TRUE(page().waitFor([&] { return shows("couponAboutDialog"); }));
    settle();
    page().screenshot(shot("coupon_about_spot"));
}

TEST_P(CouponPages, FuturesClaimEmptiesTheUnclaimedTab)
{
    CouponTabController* c = open("future");
    ASSERT_TRUE(c);
    // All, trial bonus and deduction; spot lacks the trial bonus.
    EXPECT_EQ(c->kinds().size(), 3);
    page().tapShown("couponTab_1");
    ASSERT_TRUE(page().waitFor([&] { return shows("couponClaim_0"); }));
    // isOpenFutures is left at its default here, so the claim has to get through the controller's
    // own account check.
    page().tapShown("couponClaim_0");
    ASSERT_TRUE(page().waitFor([&] { return shows("couponClaimedTitleText"); }));
    page().tapShown("couponClaimedClose");
    // Futures start with a single unclaimed coupon, so one claim and the reload after it bring up
    // the empty view.
    ASSERT_TRUE(page().waitFor([&] { return shows("couponEmpty_INIT"); }));
    settle();
    page().screenshot(shot("coupon_futures_unclaimed_empty"));
}

// Supplies the theme each TEST_P runs with; without an instantiation gtest has no parameter to run
// them with.
INSTANTIATE_PAGE_THEMES(CouponPages);
} // namespace
