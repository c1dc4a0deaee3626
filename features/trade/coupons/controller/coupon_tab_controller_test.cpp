/*
 * Drives the coupon centre's controllers against the sandbox server and checks both what they show
 * and what they put on the wire. The plain tests feed literal values into the row, title, content
 * and route helpers. The fixture builds a new tab controller for each of its tests; those that
 * read lists pick the business first, then ask for a status tab's list, which is made on that
 * first request, and then page, filter or claim. Injected errors and held replies fix the order in
 * which answers arrive, so repeated taps and late pages can be tested without relying on timing.
 */
#include "features/trade/coupons/controller/coupon_exchange_controller.h"
#include "features/trade/coupons/controller/coupon_tab_controller.h"

#include "common/network/network_fixture_test.h"
#include "platform/get/get.h"
#include "platform/core/clock.h"
#include "sandbox/src/coupons/sandbox_coupons.h"
#include "sandbox/src/sandbox_server.h"
#include "tests/support/sandbox_fixture.h"

#include <QCoro/QCoroTimer>
#include <QJsonDocument>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// The result is dereferenced unchecked, so the text must be a JSON object that CouponPageItem
// accepts; even {} will do.
CouponPageItem coupon(const char* json)
{
    return *CouponPageItem::fromJson(QJsonDocument::fromJson(json).object());
}

TEST(CouponCardRowTest, TitlesBadgesAndDimming)
{
    // A fixed present, so the validity texts don't depend on the day the test runs: 1700010800000
    // lies 10,800,000 ms, or three hours, ahead of it.
    const qint64 now = 1700000000000;
    const QString hour = QString::number(3600000);
    // One card and what its row must say. The checks after the loop pick rows 1, 5 and 6 by
    // position, so a new case belongs at the end of the table.
    struct Case
    {
        const char* json;
        CouponBizType biz;
        UserCouponStatus tab;
        const char* title;
        const char* badge;
        bool dimmed;
    };
    const Case cases[] = {
        {R"({"couponType":"BONUS","distributeAmount":10,"effectiveStartTime":1699990000000,"couponExpireTime":1800000000000})",
         CouponBizType::future, UserCouponStatus::active, "Futures Bonus", "", false},
        {R"({"couponType":"COUPON","useProportion":0.5,"effectiveStartTime":1699990000000,"couponExpireTime":1800000000000})",
         CouponBizType::spot, UserCouponStatus::active, "Spot Coupons", "deduct", false},
        {R"({"couponType":"COUPON"})", CouponBizType::spot, UserCouponStatus::used, "Spot Coupons", "used", true},
        {R"({"couponType":"BONUS"})", CouponBizType::spot, UserCouponStatus::risk, "Spot Bonus", "expired", true},
        {R"({})", CouponBizType::future, UserCouponStatus::expire, "Futures Coupons", "expired", true},
        // validity begins in three hours
        {R"({"couponType":"BONUS","effectiveStartTime":1700010800000,"couponExpireTime":1800000000000})",
         CouponBizType::spot, UserCouponStatus::active, "Spot Bonus", "", true},
        // past its end
        {R"({"couponType":"BONUS","effectiveStartTime":1600000000000,"couponExpireTime":1600000000001})",
         CouponBizType::spot, UserCouponStatus::active, "Spot Bonus", "", true},
    };
    for (const auto& c : cases) {
        const QVariantMap row = couponCardRow(coupon(c.json), c.biz, c.tab, now);
        EXPECT_EQ(row.value("title").toString(), c.title) << c.json;
        EXPECT_EQ(row.value("badge").toString(), c.badge) << c.json;
        EXPECT_EQ(row.value("dimmed").toBool(), c.dimmed) << c.json;
    }
    // useProportion is a fraction, so 0.5 must come out as 50%.
    EXPECT_EQ(couponCardRow(coupon(cases[1].json), CouponBizType::spot, UserCouponStatus::active, now).value("deductText"), "Deduct50%");
    EXPECT_EQ(couponCardRow(coupon(cases[5].json), CouponBizType::spot, UserCouponStatus::active, now).value("validity"),
              "Available after 3 hours");
    EXPECT_EQ(couponCardRow(coupon(cases[6].json), CouponBizType::spot, UserCouponStatus::active, now).value("validity"), "")
        << "past its end: no line";
    // A coupon without an amount shows a dash as its face value, yet on the unclaimed tab it can
    // still be claimed.
    EXPECT_EQ(couponCardRow(coupon(R"({})"), CouponBizType::spot, UserCouponStatus::init, now).value("faceValue"), "-");
    EXPECT_TRUE(couponCardRow(coupon(R"({})"), CouponBizType::spot, UserCouponStatus::init, now).value("claimable").toBool());
}

// The title depends on the kind and the amount, the content on the kind and the business: the same
// trial bonus names the Spot or the Futures account.
TEST(CouponClaimedTextTest, TitleAndContentByKind)
{
    EXPECT_EQ(couponClaimedTitle(CouponType::experienceGold, "10 USDT"), "Congratulations! You have received a 10 USDT trial bonus.");
    EXPECT_EQ(couponClaimedTitle(CouponType::deduction, "5 USDT"), "Congratulations! You have received 5 USDT deduction credits.");
    EXPECT_EQ(couponClaimedContent(CouponType::experienceGold, CouponBizType::spot),
              "Bonus credited to the Spot account, start trading with it now!");
    EXPECT_EQ(couponClaimedContent(CouponType::experienceGold, CouponBizType::future),
              "Bonus credited to the Futures account, start trading with it now!");
}

// Gives each test a signed-in user and a controller whose futures check and opening prompt are
// replaced: futuresOpen is the check's next answer, and prompts counts how often the prompt was
// asked for.
class CouponTabControllerTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        // The sandbox takes its time from the app's clock, so both sides agree on which coupons
        // are valid.
        sandbox().setNow([] { return Clock::instance().nowMs(); });
        signIn();
        ctl = std::make_unique<CouponTabController>();
        // Answered later, as the network would.
        ctl->isOpenFutures = [this]() -> QCoro::Task<std::optional<bool>> {
            // Copied before the wait, so a test that changes futuresOpen afterwards affects the
            // next check and not the one under way.
            const std::optional<bool> answer = futuresOpen;
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            co_return answer;
        };
        ctl->showOpenFuturesPrompt = [this]() -> QCoro::Task<> {
            ++prompts;
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
        };
    }
    void TearDown() override
    {
        // The controller goes while the base fixture still stands; its two callbacks also point
        // into this object.
        ctl.reset();
        NetworkTest::TearDown();
    }
    static inline const QString kPages = QStringLiteral("/v1/invite/bonus/page");
    // Counts the page requests of every tab and kind together, so tests compare it with a number
    // taken beforehand.
    int pagesAsked() { return int(sandbox().requests(kPages).size()); }
    // The spot "Used" tab with its first page of 20 shown, or null.
    CouponListController* openUsedSpotTab()
    {
        // The controller starts with futures, so the business is changed before the list is asked
        // for; otherwise the first page would be a futures one.
        ctl->setBizType(CouponBizType::spot);
        auto* used = list(UserCouponStatus::used);
        // gtest's ASSERT macros need a function that returns void, so a wrong first page is
        // reported as null and the caller asserts on it.
        return used->couponList().size() == 20 ? used : nullptr;
    }
    CouponListController* list(UserCouponStatus s)
    {
        // list() takes a tab's position, so the status is looked up in tabStatuses(); it hands
        // back a plain QObject, hence the cast.
        auto* l = static_cast<CouponListController*>(ctl->list(int(CouponTabController::tabStatuses().indexOf(s))));
        waitFor([&] { return l->loaded(); });
        return l;
    }
    std::unique_ptr<CouponTabController> ctl;
    std::optional<bool> futuresOpen = true;
    int prompts = 0;
};

TEST_F(CouponTabControllerTest, CountsTabsKindsAndPaging)
{
    ctl->setBizType(CouponBizType::spot);
    await(ctl->couponStatusCount());
    EXPECT_EQ(ctl->count(UserCouponStatus::active), 3);
    EXPECT_EQ(ctl->count(UserCouponStatus::init), 2);
    EXPECT_EQ(ctl->count(UserCouponStatus::expire), 3) << "expired and risk together";
    const QStringList titles = ctl->tabTitles();
    ASSERT_EQ(titles.size(), 4);
    EXPECT_TRUE(titles[0].startsWith("In Use") && titles[0].endsWith("(3)")) << titles[0].toStdString();
    EXPECT_TRUE(titles[1].startsWith("Unclaimed") && titles[1].endsWith("(2)")) << titles[1].toStdString();
    EXPECT_FALSE(titles[2].contains('(')) << "no count on Used";
    ASSERT_EQ(ctl->kinds().size(), 2) << "spot offers no trial bonus kind";

    auto* used = list(UserCouponStatus::used);
    EXPECT_EQ(used->couponList().size(), 20);
    // At 20 a page, 45 coupons make pages of 20, 20 and 5, so two more loads reach the end.
    EXPECT_EQ(used->totalPage(), 3) << "45 coupons";
    await(used->onLoadMore());
    await(used->onLoadMore());
    EXPECT_EQ(used->couponList().size(), 45);
    EXPECT_EQ(used->refreshController()->footerStatus(), RefreshController::LoadStatus::noMore);
    const int pages = int(sandbox().requests("/v1/invite/bonus/page").size());
    await(used->onLoadMore());
    EXPECT_EQ(int(sandbox().requests("/v1/invite/bonus/page").size()), pages) << "the last page asks nothing more";

    const int counts = int(sandbox().requests("/v1/invite/bonus/status/summary").size());
    // All is the kind the controller starts with, so this selection changes nothing.
    ctl->selectCouponType(CouponType::all);
    EXPECT_EQ(int(sandbox().requests("/v1/invite/bonus/status/summary").size()), counts) << "the same kind sends nothing";
    ctl->selectCouponType(CouponType::deduction);
    // The new kind travels from the controller to the lists already made, and the newest page
    // request must carry it in its query.
    ASSERT_TRUE(waitFor([&] { return sandbox().requests("/v1/invite/bonus/page").last().query.hasQueryItem("couponType"); }));
    EXPECT_EQ(used->couponType(), CouponType::deduction);
}

TEST_F(CouponTabControllerTest, AFailedNextPageIsAskedForAgainAndNothingIsSkipped)
{
    auto* used = openUsedSpotTab();
    ASSERT_TRUE(used) << "the Used tab's first page of 20";
    const QString path = kPages;
    // Set only after the first page has arrived, so it is the second page that fails.
    sandbox().injectHttpFault(path, SandboxHttpFault::withStatus(500));
    await(used->onLoadMore());
    EXPECT_EQ(used->couponList().size(), 20) << "the rows shown stay";
    EXPECT_EQ(used->refreshController()->footerStateName(), "failed");
    sandbox().clearHttpFaults();
    await(used->onLoadMore());
    // The page number may move on only after a success. Had the failure counted, this would be
    // page 3 and coupons 21 to 40 would never appear.
    EXPECT_EQ(sandbox().requests(path).last().query.queryItemValue("page"), "2") << "the failed page again";
    await(used->onLoadMore());
    QSet<qint64> ids;
    // The list's size alone would not notice one page added twice in place of another, so the ids
    // are gathered in a set; coupons without an id would fall together as -1.
    for (const auto& c : used->couponList())
        ids.insert(c.id.value_or(-1));
    EXPECT_EQ(used->couponList().size(), 45);
    EXPECT_EQ(ids.size(), 45) << "every coupon once";
}

// A second pull-up while the next page is on its way asks nothing: it would ask for the page after
// and skip none of the coupons only by chance.
TEST_F(CouponTabControllerTest, ANextPageIsAskedForOnce)
{
    auto* used = openUsedSpotTab();
    ASSERT_TRUE(used) << "the Used tab's first page of 20";
    const QString path = kPages;
    const int before = pagesAsked();
    RefreshController* footer = used->refreshController();
    // Armed before the request leaves, so the reply to page 2 waits until releaseHeld.
    holdNext(sandbox(), {path});
    footer->beginLoading(); // the user lets go of a pull-up
    QCoro::Task<> more = used->onLoadMore();
    // Seeing the request proves that the first load is under way before the second begins.
    ASSERT_TRUE(waitFor([&] { return pagesAsked() == before + 1; }));
    await(used->onLoadMore());
    EXPECT_EQ(footer->footerStateName(), "loading") << "the page on its way keeps the footer";
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    await(std::move(more));
    EXPECT_EQ(pagesAsked(), before + 1);
    EXPECT_EQ(sandbox().requests(path).last().query.queryItemValue("page"), "2");
    // The first 20 and one more page of 20; with page 3 still to come, the footer returns to idle
    // and not to noMore.
    EXPECT_EQ(used->couponList().size(), 40);
    EXPECT_EQ(footer->footerStateName(), "idle");
}

// A next page of the old kind, held until the new kind's first page is shown, must not be added to it.
TEST_F(CouponTabControllerTest, AKindChangeDropsTheOldKindsLatePage)
{
    auto* used = openUsedSpotTab();
    ASSERT_TRUE(used) << "the Used tab's first page of 20";
    const QString path = kPages;
    const int before = pagesAsked();
    // Only the old kind's page 2 is held; the request for the new kind has to get past it.
    holdNext(sandbox(), {path});
    QCoro::Task<> more = used->onLoadMore();
    ASSERT_TRUE(waitFor([&] { return pagesAsked() == before + 1; }));
    ctl->selectCouponType(CouponType::deduction);
    const auto onlyDeductions = [&] {
        return std::all_of(used->couponList().begin(), used->couponList().end(),
                           [](const CouponPageItem& c) { return c.couponType == CouponType::deduction; });
    };
    // One request is the held page, the other the new kind's first page. An empty list also passes
    // as only deductions, so the request count is checked with it.
    ASSERT_TRUE(waitFor([&] { return pagesAsked() == before + 2 && onlyDeductions(); }));
    const qsizetype shown = used->couponList().size();
    EXPECT_EQ(sandbox().releaseHeld(path), 1);
    await(std::move(more));
    // The late page has been delivered by now; it must neither add rows nor leave the footer
    // loading.
    EXPECT_EQ(used->couponList().size(), shown);
    EXPECT_TRUE(onlyDeductions());
    EXPECT_NE(used->refreshController()->footerStateName(), "loading");
}

TEST_F(CouponTabControllerTest, ClaimAndRedeemWithTheFuturesCheckFirst)
{
    ctl->setBizType(CouponBizType::future);
    auto* unclaimed = list(UserCouponStatus::init);
    ASSERT_EQ(unclaimed->couponList().size(), 1);

    // With the account closed the claim stops at the check: the prompt shows once and the caller
    // gets an empty result.
    futuresOpen = false;
    EXPECT_FALSE(await(unclaimed->exchangeCoupon(unclaimed->couponList().front())).has_value());
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(sandbox().requests("/v1/invite/bonus/grant").isEmpty()) << "nothing sent while futures are closed";

    futuresOpen = true;
    // Tapped twice while the grant is held: one grant on the wire, the second tap gets nothing.
    sandbox().injectHttpFault("/v1/invite/bonus/grant", SandboxHttpFault::held(1));
    auto firstTap = unclaimed->exchangeCoupon(unclaimed->couponList().front());
    // The request in the log shows that the first tap has passed the futures check, which takes a
    // millisecond here, and now waits for its answer.
    ASSERT_TRUE(waitFor([&] { return sandbox().requests("/v1/invite/bonus/grant").size() == 1; }));
    EXPECT_FALSE(await(unclaimed->exchangeCoupon(unclaimed->couponList().front())).has_value());
    EXPECT_EQ(sandbox().requests("/v1/invite/bonus/grant").size(), 1) << "the second tap sent nothing";
    EXPECT_EQ(sandbox().releaseHeld("/v1/invite/bonus/grant"), 1);
    const auto granted = await(std::move(firstTap));
    EXPECT_EQ(sandbox().requests("/v1/invite/bonus/grant").size(), 1);
    ASSERT_TRUE(granted.has_value());
    // Read without waiting: the claim's task must finish only after the list and the counts are up
    // to date.
    EXPECT_TRUE(unclaimed->couponList().isEmpty()) << "the list reloads after a claim";
    EXPECT_EQ(ctl->count(UserCouponStatus::init), 0);

    // Declared before the exchange controller and so destroyed after it, because the handler
    // writes into it by reference.
    QString error;
    CouponExchangeController exchange(ctl.get());
    QObject::connect(&exchange, &CouponExchangeController::redeemErrorChanged, [&](const QString& m) { error = m; });
    // A refused code gives an empty result, and its message arrives through the signal. The
    // futures check passes because futuresOpen is still true.
    EXPECT_FALSE(await(exchange.handleExchangeCoupon("NOPE")).has_value());
    EXPECT_EQ(error, "Invalid redemption code");
    EXPECT_TRUE(await(exchange.handleExchangeCoupon(SandboxCoupons::kFuturesRedeemCode)).has_value());
}

TEST_F(CouponTabControllerTest, TheOpenCentreIsFoundUntilItCloses)
{
    // The fixture's own controller exists already but was never put into Get, so it must not be
    // found.
    EXPECT_EQ(CouponTabController::find(), nullptr);
    CouponTabController* open = Get::put(new CouponTabController);
    EXPECT_EQ(CouponTabController::find(), open);
    Get::remove<CouponTabController>();
    EXPECT_EQ(CouponTabController::find(), nullptr);
}

TEST(CouponBizArgumentTest, ReadsTheRouteArgument)
{
    EXPECT_EQ(CouponTabController::bizTypeFromArgument(QVariantMap{{"coupon.bizType", "spot"}}), CouponBizType::spot);
    // Case doesn't matter for spot; with no argument at all, the business is futures.
    EXPECT_EQ(CouponTabController::bizTypeFromArgument(QVariantMap{{"coupon.bizType", "SPOT"}}), CouponBizType::spot);
    EXPECT_EQ(CouponTabController::bizTypeFromArgument(QVariantMap{{"coupon.bizType", "future"}}), CouponBizType::future);
    EXPECT_EQ(CouponTabController::bizTypeFromArgument({}), CouponBizType::future);
}

} // namespace
