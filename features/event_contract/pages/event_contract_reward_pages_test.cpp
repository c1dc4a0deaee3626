// The reward layer on screen, in both themes, against the sandbox: the demo account settles the
// order that completes a run of five, sees the countdown, picks a tile, gets the win dialog, finds
// the prize in the coupon list, picks it for the next order and sees that settlement pay by the
// coupon's rule; with draws failing it can still leave the gift panel. Screenshots of the module,
// the countdown, the panel before and after a flip, every win card, the coupon list in both tabs
// and in picker mode, the detail page and the rules preview.
#include "common/constant/router_name.h"
#include "common/theme/app_fonts.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/theme/themed_image.h"
#include "features/event_contract/controller/event_contract_controller.h"
#include "features/event_contract/controller/event_contract_lottery_orchestrator.h"
#include "features/event_contract/controller/event_contract_reward_unlock_flow.h"
#include "features/event_contract/pages/event_contract_page_fixture_test.h"
#include "features/share/controller/screenshot_controller.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "sandbox/src/accounts/sandbox_accounts.h"
#include "tests/support/page_harness.h"

#include <QColor>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <cstdlib>

namespace {

class EventContractRewardPagesTest : public EventContractPageTest
{
protected:
    EventContractRewardPagesTest() { pumpStepMs = 250; }
    void SetUp() override
    {
        EventContractPageTest::SetUp();
        EventContractRewardUnlockFlow::installScreenshotRule(); // as the app's start-up does
    }
    void TearDown() override
    {
        ScreenshotController::setSuppressWhile({});
        EventContractRewardUnlockFlow::resetForTest();
        EventContractPageTest::TearDown();
    }
    void afterPageGone() override { Get::remove<EventContractLotteryOrchestrator>({}, true); }
    qint64 userId()
    {
        SandboxRequest probe;
        probe.headers.append({QByteArray("Authorization"), "Bearer " + ctl->_orderOpenSubscriptionListenKeyJwt()->toUtf8()});
        return sandboxSessionUserId(sandbox(), probe).value();
    }
    /// The page open and listening for the lottery's trigger.
    void openListeningPage()
    {
        openPage();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(pump([&] { return sandbox().subscriptions(SandboxSocketKind::EventContract).contains("LOTTERY_TRIGGER"); }));
    }
    /// An order of 10 on HIGHER through the panel, then on to its expiry and settlement.
    void orderAndSettle()
    {
        ctl->setQuantityText("10");
        auto task = ctl->submitOrder(true);
        if (ctl->orderConfirmEnabled()) {
            ASSERT_TRUE(pump([&] { return ctl->confirmationOpen(); }));
            ctl->confirmOrder("10", true);
        }
        await(std::move(task));
        // A second at a time: each step lets the socket's ping and its pong through.
        for (int i = 0; i < 31; ++i)
            advance(1000);
        for (int i = 0; i < 3; ++i)
            sandbox().tick();
        engine().settleDue();
    }
    EventContractRewardUnlockFlow& flow() { return EventContractRewardUnlockFlow::instance(); }
    /// The feedback fill runs corner to corner: near the top-left it is still the tint, while the
    /// top-right corner has already reached the dialog background (a top-down fill has not).
    void expectFillCornerToCorner(QQuickItem* box)
    {
        ASSERT_TRUE(box);
        const QVariantList stops =
            EventContractRewardUnlockFlow::rewardFeedBackDialogBackgroundGradient(theme() == PageTheme::Dark);
        const QColor tint(stops.first().toMap().value("color").toString());
        const QColor ground(stops.last().toMap().value("color").toString());
        const auto near = [](const QColor& a, const QColor& b, int tolerance) {
            return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
                   && std::abs(a.blue() - b.blue()) <= tolerance;
        };
        QColor topLeft, topRight;
        const bool painted = page->waitFor([&] {
            const QImage image = page->grab();
            const auto at = [&](qreal x, qreal y) {
                return image.pixelColor((box->mapToScene(QPointF(x, y)) * image.devicePixelRatio()).toPoint());
            };
            topLeft = at(24, 24);
            topRight = at(box->width() - 24, 24);
            return near(topLeft, tint, 24) && near(topRight, ground, 6);
        });
        EXPECT_TRUE(painted) << topLeft.name().toStdString() << " " << topRight.name().toStdString();
    }
    /// The countdown on screen, then the gift panel.
    void throughCountdown(const QString& countdownShot = {})
    {
        ASSERT_TRUE(appears("ecRewardCountdown"));
        expectCoversWindow("ecRewardCountdownDim");
        EXPECT_TRUE(ScreenshotController::offerSuppressed()) << "no screenshot offer over it";
        expectFillCornerToCorner(shown("ecRewardCountdown"));
        if (!countdownShot.isEmpty()) {
            ASSERT_TRUE(page->waitFor([&] { return shown("ecRewardCountdownDigit")->opacity() == 1.0; }))
                << "the digit has faded in";
            page->screenshot(shot(countdownShot));
        }
        advance(3000);
        ASSERT_TRUE(appears("ecRewardPickPanel"));
        EXPECT_FALSE(ScreenshotController::offerSuppressed());
        ASSERT_TRUE(page->waitFor([&] { return !shown("ecRewardPickPanel")->property("sliding").toBool(); }));
    }
    /// A tile tapped, its flip shown, and the win dialog.
    void drawTile(const QString& tile, const QString& flippedShot = {})
    {
        tapShown(tile);
        ASSERT_TRUE(pump([&] { return flow().revealedIndex() >= 0; }));
        if (!flippedShot.isEmpty()) {
            ASSERT_TRUE(page->waitFor([&] { return shown(tile) && shown(tile)->property("turn").toReal() >= 1.0; }));
            page->screenshot(shot(flippedShot));
        }
        advance(EventContractRewardUnlockFlow::flipMs);
        winDialogIn();
    }
    /// The win dialog faded and scaled in.
    void winDialogIn()
    {
        ASSERT_TRUE(appears("ecRewardWinPanel"));
        ASSERT_TRUE(page->waitFor([&] {
            return shown("ecRewardWin")->opacity() == 1.0 && shown("ecRewardWinPanel")->scale() == 1.0;
        }));
        expectCoversWindow("ecRewardWinDim");
    }
    /// A dim of the flow lies over the whole window, the app bar and its back arrow included.
    void expectCoversWindow(const QString& name)
    {
        QQuickItem* dim = shown(name);
        ASSERT_TRUE(dim) << name.toStdString();
        const QRectF onScreen = dim->mapRectToScene(QRectF(0, 0, dim->width(), dim->height()));
        EXPECT_EQ(onScreen, QRectF(QPointF(0, 0), QSizeF(dim->window()->size()))) << name.toStdString();
    }
};

TEST_P(EventContractRewardPagesTest, OrdersToADrawAndWinACoupon)
{
    openListeningPage();
    ASSERT_TRUE(appears("ecRewardMarquee"));
    EXPECT_EQ(textOf("ecRewardStatValue1"), "3/5");
    orderAndSettle();
    ASSERT_TRUE(pump([&] { return textOf("ecRewardStatValue1") == "4/5"; }));
    page->screenshot(shot("ec_reward_module"));

    // The fifth completed order reaches the run of five: the countdown, the panel, a coupon.
    engine().setNextPrize("FREE_COUPON");
    orderAndSettle();
    throughCountdown("ec_reward_countdown");
    EXPECT_EQ(textOf("ecRewardPickTitle"), "AchievedContinuous Prediction");
    page->screenshot(shot("ec_reward_pick"));
    {
        // The panel opens at the marquee row's bottom edge, the row the page bound as its key.
        QQuickItem* marquee = shown("ecRewardMarquee");
        QQuickItem* area = shown("ecRewardPickArea");
        ASSERT_TRUE(marquee && area);
        EXPECT_EQ(ctl->rewardFundMarqueeKey(), marquee);
        EXPECT_EQ(ctl->rewardFundStatsKey(), shown("ecRewardFundStats"));
        EXPECT_NEAR(area->mapToScene(QPointF(0, 0)).y(), marquee->mapToScene(QPointF(0, marquee->height())).y(), 0.5);
    }
    drawTile("ecRewardTile4", "ec_reward_flipped");
    ASSERT_TRUE(appears("ecRewardWinCoupon"));
    page->screenshot(shot("ec_reward_win_coupon"));
    tapShown("ecRewardWinClose");
    ASSERT_TRUE(pump([&] { return shown("ecRewardOverlay") == nullptr; }));
    ASSERT_TRUE(pump([&] { return ctl->rewards()->rewardCounterValues().value(1) == "0/5"; }));
    ctl->setQuantityText("10");
    EXPECT_TRUE(pump([&] { return !ctl->coupons().isEmpty() && ctl->coupons().first().minStake == 10; }))
        << "the prize is in the coupon list";
}

// The coupon a draw gave (here from a waiting trigger, the run of five is the test above) in the
// picker, spent by its rule, then both tabs of the list and the winners behind the marquee.
TEST_P(EventContractRewardPagesTest, AWonCouponIsPickedSpentByItsRuleAndListed)
{
    openListeningPage();
    const qint64 uid = userId();
    engine().setNextPrize("FREE_COUPON");
    engine().addPending(uid, "POINTS");
    throughCountdown();
    drawTile("ecRewardTile2");
    ASSERT_TRUE(appears("ecRewardWinCoupon"));
    tapShown("ecRewardWinClose");
    ASSERT_TRUE(pump([&] { return shown("ecRewardOverlay") == nullptr; }));

    // The prize is in the coupon list; the picker takes it for the next order.
    ctl->setQuantityText("10");
    ASSERT_TRUE(pump([&] { return !ctl->coupons().isEmpty() && ctl->coupons().first().minStake == 10; }));
    const EventContractCoupon prize = ctl->coupons().first();
    tapShown("ecWelfareCouponRow");
    ASSERT_TRUE(page->waitForStackIdle(8000));
    ASSERT_TRUE(appears("ecCouponCard0"));
    ASSERT_TRUE(appears("ecCouponDontUse"));
    page->screenshot(shot("ec_coupon_picker"));
    tapShown("ecCouponUse");
    ASSERT_TRUE(page->waitForStackIdle(8000));
    ASSERT_TRUE(pump([&] { return ctl->selectedCoupon() && ctl->selectedCoupon()->id == prize.id; }));
    EXPECT_EQ(textOf("ecWelfareCouponValue").left(17), "Free Order Coupon");
    orderAndSettle();
    SandboxEventContract::Order spent;
    for (const auto& o : engine().orders(uid))
        if (o.couponId == prize.id)
            spent = o;
    ASSERT_EQ(spent.status, "SETTLED");
    EXPECT_EQ(spent.couponType, "FREE_ORDER");
    EXPECT_NEAR(spent.pnl, spent.result == "WIN" ? 10 * spent.payoutRate : 0, 0.011) << spent.result.toStdString();

    // Both tabs of the list outside picker mode.
    Router::instance().toNamed(QStringLiteral("/trade/event-contract/coupon-list"));
    ASSERT_TRUE(page->waitForStackIdle(8000));
    ASSERT_TRUE(appears("ecCouponCard0"));
    ASSERT_TRUE(appears("ecCouponExpiringSoon"));
    page->screenshot(shot("ec_coupon_available"));
    {
        // The tabs and the ticket as designed, scaled to the screen.
        const ScreenUtil& su = ScreenUtil::instance();
        const auto* colors = AppThemeData::instance().currentColors();
        QQuickItem* underline = shown("ecCouponTabUnderline0");
        ASSERT_TRUE(underline);
        EXPECT_EQ(QSizeF(underline->width(), underline->height()), QSizeF(su.w(24), su.h(2)));
        EXPECT_FALSE(shown("ecCouponTabUnderline1"));
        struct Look
        {
            const char* name;
            qreal pointSize;
            int weight;
            QColor color; ///< invalid: not read
        };
        const Look looks[] = {
            {"ecCouponTabLabel0", su.spFont(15), QFont::DemiBold, colors->textPrimary()},
            {"ecCouponTabLabel1", su.spFont(15), QFont::Medium, colors->textSecondary()},
            {"ecTicketLeftTitle", su.spFont(16), QFont::DemiBold, QColor(Qt::white)},
            {"ecTicketRightTitle", su.spFont(14), QFont::Medium, colors->textPrimary()},
            {"ecTicketLine0", su.spFont(10), QFont::Normal, colors->textSecondary()},
        };
        for (const Look& l : looks) {
            SCOPED_TRACE(l.name);
            QQuickItem* text = shown(l.name);
            ASSERT_TRUE(text);
            const QFont font = text->property("font").value<QFont>();
            EXPECT_DOUBLE_EQ(font.pointSizeF(), l.pointSize);
            EXPECT_EQ(font.weight(), l.weight);
            EXPECT_EQ(text->property("color").value<QColor>(), l.color);
        }
        QQuickItem* left = shown("ecTicketLeftPanel");
        ASSERT_TRUE(left);
        EXPECT_DOUBLE_EQ(left->width(), su.w(98));
        EXPECT_GE(left->height(), su.h(98));
        EXPECT_DOUBLE_EQ(left->property("cornerRadius").toReal(), su.r(4));
        EXPECT_DOUBLE_EQ(left->property("notchRadius").toReal(), su.r(5));
        EXPECT_EQ(textOf("ecTicketLine2"), "Validity period: Long-term available");
    }
    tapShown("ecCouponTab1");
    ASSERT_TRUE(pump([&] { return textOf("ecCouponUseLabel") == "Used" && shown("ecCouponExpiringSoon") == nullptr; }));
    ASSERT_TRUE(pump([&] { return shown("ecCouponLoading") == nullptr; })) << "the used coupons, not the loading cover";
    page->screenshot(shot("ec_coupon_used"));
    Router::instance().back();
    ASSERT_TRUE(page->waitForStackIdle(8000));

    // The marquee opens the winners, newest first.
    tapShown("ecRewardMarquee");
    ASSERT_TRUE(page->waitForStackIdle(8000));
    ASSERT_TRUE(appears("ecFundDetailRow0"));
    // A highlighted prize is drawn in the accent colour (the theme's brand), not in red.
    const QString accent = theme() == PageTheme::Dark ? "#00d9ff" : "#00bdde";
    bool highlighted = false;
    for (int i = 0; i < 10 && !highlighted; ++i) {
        const QString body = textOf("ecFundDetailBody" + QString::number(i));
        if (body.contains("Lucky Reward")) {
            EXPECT_TRUE(body.contains(accent, Qt::CaseInsensitive)) << body.toStdString();
            EXPECT_FALSE(body.contains(" <font")) << "the reward follows the lead directly";
            highlighted = true;
        }
    }
    EXPECT_TRUE(highlighted);
    page->screenshot(shot("ec_reward_fund_detail"));
    Router::instance().back();
    ASSERT_TRUE(page->waitForStackIdle(8000));
}

TEST_P(EventContractRewardPagesTest, WinCardsRulesAndAWayOutWhenDrawsFail)
{
    openListeningPage();
    const qint64 uid = userId();

    // Each prize shows its picture on the tile's back and in the win card; the gift is drawn before.
    const struct { const char* prize; const char* picture; } wins[] = {
        {"RANDOM_POINTS", "event_star_icon.png"}, {"CASH_FEEDBACK", "event_coupon_icon.png"}};
    const auto drawn = [&](const char* name, const char* picture) {
        ASSERT_TRUE(page->waitFor([&] { return shown(name) && shown(name)->property("status").toInt() == int(ThemedImage::Ready); }))
            << name;
        QQuickItem* image = shown(name);
        EXPECT_TRUE(image->property("loadedPath").toString().endsWith(QLatin1String(picture)))
            << name << " " << image->property("loadedPath").toString().toStdString();
    };
    for (const auto& [prize, picture] : wins) {
        engine().setNextPrize(prize);
        engine().addPending(uid, "POINTS");
        throughCountdown();
        drawn("ecRewardTileGift0", "event_gift.png");
        drawTile("ecRewardTile0");
        ASSERT_TRUE(appears("ecRewardWinAmount"));
        EXPECT_EQ(textOf("ecRewardWinAmount").startsWith("+"), true) << textOf("ecRewardWinAmount").toStdString();
        drawn("ecRewardWinImage", picture);
        EXPECT_TRUE(page->item("ecRewardTileBackImage0")->property("loadedPath").toString().endsWith(QLatin1String(picture)));
        page->screenshot(shot(QStringLiteral("ec_reward_win_") + QString::fromLatin1(prize).toLower()));
        tapShown("ecRewardWinClose");
        ASSERT_TRUE(pump([&] { return !flow().isOpen(); }));
    }

    // Draws failing: after the first failure the panel shows a close control that lets the user go.
    engine().setDrawsFail(true);
    engine().addPending(uid, "CONSECUTIVE_WIN");
    throughCountdown();
    EXPECT_EQ(shown("ecRewardPickClose"), nullptr);
    tapShown("ecRewardTile1");
    ASSERT_TRUE(appears("ecRewardPickClose"));
    page->screenshot(shot("ec_reward_draw_failed"));
    tapShown("ecRewardPickClose");
    ASSERT_TRUE(pump([&] { return shown("ecRewardOverlay") == nullptr; }));
    advance(1000);
    EXPECT_FALSE(flow().isOpen()) << "the dropped record does not come back";

    // "Rules": the community grand reward's preview with its prize table.
    engine().setDrawsFail(false);
    tapShown("ecRewardFundRules");
    throughCountdown();
    ASSERT_TRUE(appears("ecRewardPrizeRow0"));
    {
        // The prize rows scroll inside the table: its bottom never passes the table's.
        QQuickItem* table = shown("ecRewardPrizeTable");
        QQuickItem* rows = shown("ecRewardPrizeRows");
        ASSERT_TRUE(table && rows);
        EXPECT_LE(rows->mapToItem(table, QPointF(0, rows->height())).y(), table->height() + 0.5);
    }
    page->screenshot(shot("ec_reward_rules"));
    tapShown("ecRewardTile0");
    advance(EventContractRewardUnlockFlow::flipMs);
    winDialogIn();
    page->screenshot(shot("ec_reward_win_sample"));
    tapShown("ecRewardWinClose");
    ASSERT_TRUE(pump([&] { return !flow().isOpen(); }));
}

INSTANTIATE_PAGE_THEMES(EventContractRewardPagesTest);

} // namespace
