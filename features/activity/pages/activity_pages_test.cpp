// The activity centre, the coupon page and the coupon chooser against the sandbox, in both themes:
// loading, full, empty and failed states, and the taps that claim, switch and choose.
#include "common/models/authorize_token.h"
#include "common/theme/screen_util.h"
#include "features/activity/controller/activity_center_controller.h"
#include "features/ai/controller/choose_coupons_controller.h"
#include "features/activity/controller/coupons_manage_controller.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/vendors/connectivity/connectivity.h"
#include "tests/support/await_task.h"
#include "tests/support/demo_session.h"
#include "tests/support/page_harness.h"
#include "tests/support/sandbox_app_fixture.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QJsonArray>
#include <QTest>
#include <optional>

using test_tasks::await;

namespace {

const QString kCentre = QStringLiteral("qrc:/App/features/activity/pages/ActivityCenterPage.qml");
const QString kCoupons = QStringLiteral("qrc:/App/features/activity/pages/CouponsManagePage.qml");

class ActivityPagesTest : public SandboxPageTest
{
protected:
    void SetUp() override
    {
        SandboxPageTest::SetUp();
        useConnectivity.emplace(connectivity);
        sandbox_app::useAppRoutes();
    }
    void TearDown() override
    {
        SandboxPageTest::TearDown();
        useConnectivity.reset();
    }
    const PageLoadOptions tall{{375, 1600}, true};

    RecordingConnectivity connectivity;
    std::optional<ScopedVendor<Connectivity>> useConnectivity;
};

} // namespace

TEST_P(ActivityPagesTest, ActivityCentreShowsTasksCouponsAndTabs)
{
    signIn();
    // The coupons come late: the cards show their loading box first.
    // Every coupon answer is held: the page asks once as it loads and again as it is first shown.
    sandbox.server().injectHttpFault("/v1/activity/act/info/coupon/info", SandboxHttpFault::held());
    ASSERT_TRUE(page().load(QUrl(kCentre), {}, tall));
    auto* centre = Get::tryFind<ActivityCenterController>();
    ASSERT_TRUE(centre);
    ASSERT_TRUE(page().waitFor([&] { return centre->taskCards().size() == 12 && !sandbox.server().requests("/v1/activity/act/info/coupon/info").isEmpty(); }, 5000));
    page().settle();
    EXPECT_TRUE(centre->taskCoupons().isEmpty()) << "the first coupon is still on its way";
    EXPECT_EQ(page().text("activityTaskCouponLoading0"), QStringLiteral("加载中..."));
    page().screenshot(shotName("activity_centre_loading"));
    sandbox.server().clearHttpFaults();
    EXPECT_GE(sandbox.server().releaseHeld("/v1/activity/act/info/coupon/info"), 1);
    ASSERT_TRUE(page().waitFor([&] { return centre->taskCoupons().size() == 12 && centre->activityAsset().has_value(); }, 8000));
    page().settle();
    EXPECT_TRUE(page().item("activityCenterNewUser")->isVisible());
    EXPECT_EQ(page().text("activityCenterNewUserAmount"), "100 USDT");
    // The banner and the coupon's divider are their pictures.
    EXPECT_TRUE(page().item("activityCenterNewUserPicture")->property("source").toString().endsWith("img_task_newusers.svg"));
    EXPECT_TRUE(page().item("activityTaskCouponDivider0")->property("source").toString().endsWith("icon_activity_task_line.png"));
    EXPECT_EQ(page().text("activityTaskProgress3"), "1/3");
    EXPECT_FALSE(page().item("activityTaskCoupon3")->isVisible()) << "an invite task shows no coupon";
    page().screenshot(shotName("activity_centre"));

    page().tap("activityCenterTab1");
    EXPECT_TRUE(page().item("activityCenterComingSoon")->isVisible());
    EXPECT_TRUE(page().waitFor([&] { return !page().exists("activityTask0"); }, 2000));
    page().settle();
    page().screenshot(shotName("activity_centre_coming_soon"));
    page().tap("activityCenterTab0");
    ASSERT_TRUE(page().waitFor([&] { return page().exists("activityTask0"); }, 2000));

    // My Coupons sits at the top; the claim below scrolls the page, so it goes last.
    page().tap("activityCenterMyCoupons");
    ASSERT_TRUE(page().waitFor([] { return Router::instance().currentRoute() == "/ravu/activity/coupons/manage/page"; }, 3000));
    Router::instance().back();
    page().tap("activityTaskButton0");
    ASSERT_TRUE(page().waitFor([&] { return centre->taskCards().first().toMap().value("buttonText") == "Claimed"; }, 5000));
}

TEST_P(ActivityPagesTest, ActivityCentreWhenEveryRequestFails)
{
    signIn();
    for (const char* path : {"/v1/activity/act/info/task", "/v1/activity/act/info/asset", "/v1/activity/act/info/check"})
        sandbox.server().injectHttpFault(path, SandboxHttpFault::withStatus(500));
    ASSERT_TRUE(page().load(QUrl(kCentre), {}, tall));
    auto* centre = Get::tryFind<ActivityCenterController>();
    ASSERT_TRUE(page().waitFor([&] { return sandbox.server().requests("/v1/activity/act/info/asset").size() >= 2; }, 5000));
    drainSandboxRequests();
    page().settle();
    EXPECT_EQ(page().text("activityCenterTotal"), "-- USDT");
    EXPECT_FALSE(page().item("activityCenterNewUser")->isVisible());
    EXPECT_TRUE(centre->taskCards().isEmpty());
    page().screenshot(shotName("activity_centre_failed"));
}

TEST_P(ActivityPagesTest, CouponPageTabsAndTheEmptyState)
{
    signIn();
    ASSERT_TRUE(page().load(QUrl(kCoupons), {}, tall));
    auto* coupons = Get::tryFind<CouponsManageController>();
    ASSERT_TRUE(coupons);
    ASSERT_TRUE(page().waitFor([&] { return coupons->couponCards().size() == 15; }, 5000));
    page().settle();
    EXPECT_EQ(page().text("couponsTabLabel4"), "Invalid");
    // Each card sits on its state's ticket, spent and expired ones on the used one; only an expired
    // one carries the stamp.
    const QVariantList cards = coupons->couponCards();
    int stamped = 0;
    for (int i = 0; i < cards.size() && page().exists(QStringLiteral("couponTicket%1").arg(i)); ++i) {
        const QVariantMap card = cards[i].toMap();
        QQuickItem* ticket = page().item(QStringLiteral("couponTicket%1").arg(i));
        stamped += card.value("stamp").toBool() ? 1 : 0;
        EXPECT_TRUE(ticket->property("source").toString().endsWith(card.value("used").toBool() ? "icon_coupons_vevoz_used.svg" : "icon_coupons_vevoz.svg"))
            << i;
        EXPECT_EQ(page().item(QStringLiteral("couponStamp%1").arg(i))->isVisible(), card.value("stamp").toBool()) << i;
        EXPECT_EQ(page().item(QStringLiteral("couponTicketLine%1").arg(i))->height(), 60) << i;
    }
    EXPECT_GT(stamped, 0) << "an expired card is among those drawn";
    page().screenshot(shotName("coupons_all"));

    page().tap("couponsTab2");
    ASSERT_TRUE(page().waitFor([&] { return coupons->tabIndex() == 2 && coupons->couponCards().size() == 2; }, 5000));
    page().settle();
    EXPECT_TRUE(page().item("couponCountdown0")->isVisible());
    EXPECT_TRUE(page().item("couponCountdownClock0")->isVisible()) << "the countdown line leads with a clock";
    page().screenshot(shotName("coupons_unused"));

    sandbox.server().addRoute("GET", "/v1/activity/act/info/all/coupon", [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    page().tap("couponsTab3");
    ASSERT_TRUE(page().waitFor([&] { return coupons->tabIndex() == 3; }, 3000));
    drainSandboxRequests();
    page().settle();
    EXPECT_TRUE(page().item("couponsEmpty")->isVisible());
    page().screenshot(shotName("coupons_empty"));
}

TEST_P(ActivityPagesTest, ChooserSheetWithBothTabs)
{
    signIn();
    auto* chooser = Get::put(new ChooseCouponsController());
    chooser->setProductId("1", 0);
    ASSERT_TRUE(page().load(QUrl(ChooseCouponsSheet::sheetUrl), {}, PageLoadOptions{{375, 812}, true}));
    page().settle();
    page().screenshot(shotName("choose_coupons_loading"));
    ASSERT_TRUE(page().waitFor([&] { return !chooser->isLoading() && chooser->claimableCount() > 0; }, 5000));
    page().settle();
    page().screenshot(shotName("choose_coupons_available"));
    page().tap("chooseCouponsTab1");
    EXPECT_EQ(chooser->currentTabIndex(), 1);
    EXPECT_TRUE(page().exists("chooseCouponsClaimAll"));
    QQuickItem* pages = page().item("chooseCouponsPages");
    ASSERT_TRUE(page().waitFor([&] { return pages->property("contentX").toDouble() == pages->width(); }, 3000)) << "slid to the pending page";
    page().settle();
    {
        // Each ticket: a 98-wide stub and the body beside it, both cut with notches of radius 8.
        QQuickItem* stub = qobject_cast<QQuickItem*>(page().findAll("couponStub").value(0));
        QQuickItem* body = qobject_cast<QQuickItem*>(page().findAll("couponBody").value(0));
        ASSERT_TRUE(stub && body);
        EXPECT_EQ(stub->width(), 98);
        EXPECT_EQ(body->x(), 98);
        EXPECT_EQ(body->property("radius").toDouble(), 8);
        EXPECT_EQ(body->property("color").value<QColor>(), QColor(Qt::white));
    }
    page().screenshot(shotName("choose_coupons_pending"));
}

TEST_P(ActivityPagesTest, ChooserSheetTextSizesStayFixedOnAWideScreen)
{
    // The chooser's type sizes are plain pixels: a wider phone does not enlarge them.
    struct Reset { ~Reset() { ScreenUtil::instance().resetForTest(); } } reset;
    ScreenUtil::instance().configure(430, 932);
    ASSERT_GT(ScreenUtil::instance().scaleText(), 1.1);
    signIn();
    auto* chooser = Get::put(new ChooseCouponsController());
    chooser->setProductId("1", 0);
    ASSERT_TRUE(page().load(QUrl(ChooseCouponsSheet::sheetUrl), {}, PageLoadOptions{{430, 932}, true}));
    ASSERT_TRUE(page().waitFor([&] { return !chooser->isLoading() && chooser->claimableCount() > 0; }, 5000));
    page().settle();
    const struct { const char* item; double pixelSize; } sizes[] = {
        {"chooseCouponsTitle", 18}, {"couponStubValue", 20}, {"couponStubCurrency", 12}, {"chooseCouponsViewAll", 12},
    };
    for (const auto& s : sizes) {
        QObject* item = page().findAll(s.item).value(0);
        ASSERT_TRUE(item) << s.item;
        EXPECT_DOUBLE_EQ(item->property("pixelSize").toDouble(), s.pixelSize) << s.item;
    }
}

TEST_P(ActivityPagesTest, ChooserSheetEmptyForAGuestProduct)
{
    signIn();
    sandbox.server().addRoute("GET", "/v1/invest/coupon/list", [](const SandboxRequest&) { return SandboxReply::ok(QJsonArray()); });
    auto* chooser = Get::put(new ChooseCouponsController());
    chooser->setProductId("99", 0);
    ASSERT_TRUE(page().load(QUrl(ChooseCouponsSheet::sheetUrl), {}, PageLoadOptions{{375, 812}, true}));
    ASSERT_TRUE(page().waitFor([&] { return !chooser->isLoading(); }, 5000));
    page().settle();
    EXPECT_TRUE(page().item("chooseCouponsAvailableEmpty")->isVisible());
    {
        // The link to every reward stands at the foot of the page, under the centred block.
        QQuickItem* block = page().item("chooseCouponsAvailableEmpty");
        QQuickItem* link = page().item("chooseCouponsAvailableEmptyLink");
        EXPECT_TRUE(link->isVisible());
        EXPECT_EQ(link->y() + link->height() + 16, link->parentItem()->height());
        EXPECT_GT(link->y(), block->y() + block->height());
    }
    EXPECT_EQ(chooser->availableTabText(), "Available Coupons (0)");
    page().screenshot(shotName("choose_coupons_empty"));
}

INSTANTIATE_PAGE_THEMES(ActivityPagesTest);
