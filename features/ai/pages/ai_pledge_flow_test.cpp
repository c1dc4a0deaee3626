// A first pledge in the app's navigator: the demo account opens the pledge detail from the futures
// assets' pledge card; with the has-been-pledged question failing nothing is sent; then it is shown
// the risk notice, signs it on the landscape pad with driven strokes, pledges, and sees the current
// pledge, its flow record and the futures balance grow; a repayment gives them back.
#include "features/ai/pages/ai_navigator_fixture_test.h"
#include "common/base/error_zone.h"
#include "common/service/currency_service.h"
#include "common/service/upload_repository.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/controller/ai_bot_pledge_detail_controller.h"
#include "features/ai/repository/ai_repository.h"
#include "features/asset/controller/asset_controller.h"
#include "features/asset/controller/future_asset_tab_controller.h"
#include "features/home/controller/home_controller.h"
#include "platform/core/system_chrome.h"
#include "sandbox/src/ai_market/sandbox_ai_ledger.h"

#include <QQuickItem>
#include <QTest>

namespace {

// Runs one long scenario through the app's router and a sandbox server, checking after each tap
// what the page shows and how many requests reached a path. The steps depend on one another: the
// balance read before pledging is the baseline for the comparisons after the pledge and after the
// repayment, and the signature must exist before the notice lets the pledge go on. The helpers
// read the balance from the registered futures controller, scroll the notice and draw a stroke
// with real mouse events. Most results arrive asynchronously, so steps wait on a condition before
// asserting.
class AiPledgeFlowTest : public AiNavigatorTest
{
protected:
    qsizetype sent(const QString& path) { return sandbox().requests(path).size(); }
    // Gives an empty string when the controller is not registered or has no cards yet, so the test
    // waits for a non-empty value before taking its baseline. The text keeps its display
    // formatting, including grouping commas.
    QString wallet()
    {
        auto* futures = Get::tryFind<FutureAssetTabController>();
        const QVariantList cards = futures ? futures->cards() : QVariantList();
        return cards.isEmpty() ? QString() : cards.first().toMap().value("walletBalance").toString();
    }
    /// The preview sits below the notice: scroll to it.
    void scrollNotice()
    {
        QQuickItem* s = page->item("riskNoticeScroll");
        // The lower bound keeps a notice shorter than its viewport at the top: content 300 in a
        // height of 500 would otherwise give -200.
        s->setProperty("contentY", std::max(0.0, s->property("contentHeight").toDouble() - s->height()));
        clock().runFrame();
    }
    // A failed ASSERT here returns from this helper alone; the calling test carries on with its
    // next line.
    void sign()
    {
        QQuickItem* pad = page->shown("signaturePad");
        ASSERT_TRUE(pad);
        const QPoint start = pad->mapToScene(QPointF(60, pad->height() / 2)).toPoint();
        QTest::mousePress(page->window(), Qt::LeftButton, {}, start);
        // The moves start at (20,10), (40,20), (60,0) from the press point and end at x 200; the
        // release at 220 finishes one continuous stroke.
        for (int i = 1; i <= 10; ++i)
            QTest::mouseMove(page->window(), start + QPoint(i * 20, (i % 3) * 10), 8);
        QTest::mouseRelease(page->window(), Qt::LeftButton, {}, start + QPoint(220, 0));
    }
};

} // namespace

TEST_F(AiPledgeFlowTest, ASignedFirstPledgeGrowsTheMarginAndARepaymentGivesItBack)
{
    // The has-been-pledged question fails from the start, so the home page caches no answer.
    SandboxAiLedger::of(sandbox()).setPledgeSwitches(true, false);
    Get::put(new CurrencyService(), {}, true);
    HomeController* home = Get::put(new HomeController(), {}, true);
    ASSERT_EQ(await(home->aiPledge().fetchRegistrationStatus(true)), true);
    Get::put(new AssetController());
    auto* futures = Get::put(new FutureAssetTabController());
    const RoutePage futuresTab{QUrl("qrc:/App/features/asset/pages/FutureAssetTab.qml"), {}};
    // The route is a parameter, not a capture: a coroutine copies its parameters into its own
    // frame, while captures live in the lambda object, which is destroyed at the end of this
    // statement even if the navigation is still suspended.
    AppErrorZone::run([](RoutePage p) -> QCoro::Task<> { (void)co_await Router::instance().to(p, QStringLiteral("/assetsFuturesTab")); }(futuresTab));
    ASSERT_TRUE(at("/assetsFuturesTab"));
    ASSERT_TRUE(page->waitFor([&] { return !wallet().isEmpty() && page->shown("pledgeListIcon"); }));
    const QString before = wallet();

    ASSERT_TRUE(tapped("pledgeListIcon"));
    ASSERT_TRUE(at("/asset/vevoz/pledge/detail"));
    auto* c = Get::tryFind<VeVozPledgeDetailController>();
    ASSERT_TRUE(c);
    ASSERT_TRUE(tapped("pledgeModeToggle"));
    ASSERT_TRUE(tapped("pledgeOrder_0"));
    page->typeText("pledgeAmountField", "100");
    ASSERT_EQ(c->pledgeAmount(), "100");

    // No answer to "pledged before?": asked twice, then nothing is sent.
    ASSERT_TRUE(tapped("pledgeConfirm"));
    ASSERT_TRUE(page->waitFor([&] {
        clock().advance(100); // toasts are debounced on the app's clock
        return SnackBarState::instance().text() == "Request failed, please try again";
    }));
    EXPECT_FALSE(page->shown("pledgeRiskNoticeSheet"));
    EXPECT_EQ(sent(AiRepository::pledgeCreatePath), 0);
    // Clearing the first switch lets the question be answered, so the same button now leads to the
    // notice. It must follow the zero-request check above, which covers the failing case.
    SandboxAiLedger::of(sandbox()).setPledgeSwitches(false, false);

    ASSERT_TRUE(tapped("pledgeConfirm"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("pledgeRiskNoticeSheet") != nullptr; }));
    ASSERT_TRUE(page->waitForStackIdle());
    scrollNotice();
    EXPECT_TRUE(page->shown("signatureHint"));
    ASSERT_TRUE(tapped("riskNoticeConfirm"));
    EXPECT_EQ(sent(UploadRepository::uploadPath), 0) << "Confirm waits for a signature";

    ASSERT_TRUE(tapped("signaturePreview"));
    ASSERT_TRUE(at("/pledgeRisk/notice/sign"));
    EXPECT_TRUE(SystemChrome::instance().isLandscapeOnly());
    ASSERT_TRUE(tapped("signatureDone"));
    EXPECT_EQ(Router::instance().currentRoute(), "/pledgeRisk/notice/sign") << "Completed waits for a stroke";
    sign();
    // The hint disappears once the stroke has registered. Tapping Done earlier would leave the
    // route on the pad, as the check before signing shows.
    ASSERT_TRUE(page->waitFor([&] { return !page->shown("signaturePadHint"); }));
    ASSERT_TRUE(tapped("signatureDone"));
    ASSERT_TRUE(page->waitForStackIdle());
    scrollNotice();
    ASSERT_TRUE(page->waitFor([&] { return page->item("signatureTrash")->isVisible(); }));
    ASSERT_TRUE(page->waitForStackIdle());
    EXPECT_FALSE(SystemChrome::instance().isLandscapeOnly());

    ASSERT_TRUE(tapped("riskNoticeConfirm"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("alertPositiveTop") != nullptr; })) << "the pledge confirmation";
    // By the time the confirmation appears, the image has been uploaded and the signature
    // submitted, once each; the pledge itself is sent after the tap on that alert.
    EXPECT_EQ(sent(UploadRepository::uploadPath), 1);
    EXPECT_EQ(sent(AiRepository::pledgeSignaturePath), 1);
    ASSERT_TRUE(page->waitForStackIdle());
    ASSERT_TRUE(tapped("alertPositiveTop"));
    ASSERT_TRUE(page->waitFor([&] { return sent(AiRepository::pledgeCreatePath) == 1 && page->shown("alertPositive"); }));
    ASSERT_TRUE(page->waitForStackIdle());
    ASSERT_TRUE(tapped("alertPositive"));
    // The answer is read from the home controller's pledge object, so a pledge made on the detail
    // page has to reach that shared state too.
    EXPECT_EQ(home->aiPledge().hasBeenPledged(), true);

    ASSERT_TRUE(tapped("pledgeTab_1"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("currentPledge_0") != nullptr; }));
    EXPECT_TRUE(page->text("releasableTotals").contains("100.00"));
    c->setCurrentTab(3); // past the window's edge
    ASSERT_TRUE(page->waitFor([&] { return page->shown("flowAmount_0") && page->text("flowAmount_0") == "+100"; }));

    Router::instance().back();
    ASSERT_TRUE(at("/assetsFuturesTab"));
    futures->refresh();
    // The refresh completes later, so the text must be seen to change before the two balances are
    // subtracted.
    ASSERT_TRUE(page->waitFor([&] { return wallet() != before; }));
    // Commas are removed before parsing: "1,100.00" and "1,000.00" become 1100.00 and 1000.00, a
    // difference of 100. The QString copies are needed because remove() edits in place and the
    // baseline is reused at the end.
    EXPECT_EQ(Decimal::fromString(QString(wallet()).remove(',')) - Decimal::fromString(QString(before).remove(',')), Decimal(100));

    // The repayment returns the margin.
    ASSERT_TRUE(tapped("pledgeListIcon"));
    ASSERT_TRUE(at("/asset/vevoz/pledge/detail"));
    // The earlier detail page was left with back(), so the controller is looked up again rather
    // than reusing the old pointer.
    c = Get::tryFind<VeVozPledgeDetailController>();
    ASSERT_TRUE(tapped("pledgeTab_1"));
    ASSERT_TRUE(tapped("repayModeToggle"));
    ASSERT_TRUE(tapped("currentPledge_0"));
    page->typeText("repayAmountField", "100");
    ASSERT_TRUE(tapped("repayConfirm"));
    ASSERT_TRUE(page->waitFor([&] { return page->shown("alertPositiveTop") != nullptr; }));
    ASSERT_TRUE(page->waitForStackIdle());
    ASSERT_TRUE(tapped("alertPositiveTop"));
    // This result alert is closed through its negative button, unlike the one after pledging,
    // which is closed through the positive one.
    ASSERT_TRUE(page->waitFor([&] { return sent(AiRepository::pledgeRepayPath) == 1 && page->shown("alertNegative"); }));
    ASSERT_TRUE(page->waitForStackIdle());
    ASSERT_TRUE(tapped("alertNegative"));
    ASSERT_TRUE(page->waitFor([&] { return c->currentPledgeOrders().isEmpty() && page->shown("pledgingEmpty"); }));
    Router::instance().back();
    ASSERT_TRUE(at("/assetsFuturesTab"));
    futures->refresh();
    // Compares the formatted text, not the number: repaying the full 100 has to restore the same
    // string, grouping and decimals included.
    ASSERT_TRUE(page->waitFor([&] { return wallet() == before; }));
}
