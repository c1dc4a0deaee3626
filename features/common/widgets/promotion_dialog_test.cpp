/*
 * Checks the pop-up at two levels: first without a window, against the router, the stored counters
 * and recorded analytics, then as a rendered page under the page themes. The first group plays the
 * part of QML by fetching the open state from the top route and calling its methods; the second
 * taps and holds the real items. Both fixtures run on a virtual clock, keep app data in a
 * temporary directory and reset the static showing flag, so that one test's shows do not count in
 * the next.
 */
#include "features/common/widgets/promotion_dialog.h"
#include "platform/core/app_paths.h"
#include "platform/get/get.h"
#include "platform/preferences/preferences.h"
#include "platform/router/router.h"
#include "platform/vendors/analytics/analytics_sdk.h"
#include "tests/support/blank_routes.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"
#include "platform/vendors/recording/recording_vendor.h"

#include <QCoro/QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

OpenScreenListItem card(std::optional<int> id, std::optional<int> interval = {}, std::optional<int> maxShows = {},
                        QString link = "/activity")
{
    OpenScreenListItem c;
    c.id = id;
    c.timeInterval = interval;
    c.maxImpressions = maxShows;
    c.link = link;
    c.adcodeId = "app_poppup_new";
    return c;
}

/// A pop-up's state while it is open (headless: the route holds it).
PromotionDialogState* openState()
{
    const auto top = Router::instance().top();
    return top && top->kind == RouteKind::Dialog ? qobject_cast<PromotionDialogState*>(top->page.properties.value("dialog").value<QObject*>()) : nullptr;
}

class PromotionDialogTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        ASSERT_TRUE(home.isValid());
        AppPaths::setRootForTest(home.path());
        Preferences::resetForTest();
        // Local time, as the day text is. From 9:00 the two hours of the interval test stay within
        // one calendar day, so no daily clear resets them.
        clock().setNow(QDateTime(QDate(2026, 4, 1), QTime(9, 0), Qt::LocalTime));
        Router::instance().reset();
        // The home page under the pop-up (the bottom route is never popped).
        Router::instance().setRoutes({GetPage("/", QUrl("qrc:/App/none.qml"))});
        Router::instance().toNamed("/");
        // The flag is static: left set by a test that ended with a pop-up open, it would make
        // show() refuse in the next.
        PromotionDialog::resetForTest();
        useAnalytics.emplace(analytics);
    }
    void TearDown() override
    {
        Router::instance().reset();
        useAnalytics.reset();
        Preferences::resetForTest();
        AppPaths::setRootForTest({});
        VirtualTimeTest::TearDown();
    }
    /// Opens the pop-up, lets its first card be seen, then closes it with the close button.
    std::optional<QString> showAndClose(const QList<OpenScreenListItem>& cards, bool limits = true)
    {
        // show() runs up to its suspension before it returns, so the dialog can be looked up at
        // once. When the cards are refused there is no state and the task is already complete.
        auto shown = PromotionDialog::show(cards, "app_poppup_new", limits);
        if (auto* s = openState()) {
            s->shown();
            s->tapClose();
        }
        return QCoro::waitFor(shown);
    }
    // Compares counts, since events from earlier shows in the test stay in the recorder. shown()
    // logs the one view that makes the difference.
    bool wasShown(const QList<OpenScreenListItem>& cards)
    {
        const int before = int(analytics.events("home_popup_view").size());
        showAndClose(cards);
        return analytics.events("home_popup_view").size() > before;
    }
    QTemporaryDir home;
    RecordingAnalyticsSdk analytics;
    std::optional<ScopedVendor<AnalyticsSdk>> useAnalytics;
};

} // namespace

// The limit check reads 0, 1 and 2 for the first three shows and 3 for the fourth, which is not
// below the maximum.
TEST_F(PromotionDialogTest, ADailyMaximumCountsShowsAndANewDayStartsAfresh)
{
    const QList<OpenScreenListItem> cards{card(7, std::nullopt, 3)};
    EXPECT_TRUE(wasShown(cards));
    EXPECT_TRUE(wasShown(cards));
    EXPECT_TRUE(wasShown(cards));
    EXPECT_FALSE(wasShown(cards)) << "three shows a day";
    EXPECT_EQ(Preferences::instance()->getInt(PromotionDialog::_getImpressionCountKey(7)), 3);

    // Only the date has to change, not 24 hours: 00:05 the next day is some 15 hours on. The next
    // filter run then removes the stored 3.
    clock().setNow(QDateTime(QDate(2026, 4, 2), QTime(0, 5), Qt::LocalTime));
    EXPECT_TRUE(wasShown(cards));
    EXPECT_EQ(Preferences::instance()->getString(PromotionDialog::lastClearDateKey), "2026-04-02");
}

// A refused show stores no time, so both gaps are measured from the first show: 90 minutes is
// 5400000 ms, less than the 7200000 of two hours; with 30 more the gap equals it and is accepted.
TEST_F(PromotionDialogTest, AnIntervalInHoursBetweenShows)
{
    const QList<OpenScreenListItem> cards{card(3, 2)};
    EXPECT_TRUE(wasShown(cards));
    advance(90 * 60 * 1000);
    EXPECT_FALSE(wasShown(cards));
    advance(30 * 60 * 1000);
    EXPECT_TRUE(wasShown(cards)) << "from 120 minutes on";

    // Read as a real limit, 9999 hours would refuse the second show, so its success means the
    // value is taken as no limit.
    const QList<OpenScreenListItem> unlimited{card(4, 9999, 9999)};
    EXPECT_TRUE(wasShown(unlimited));
    EXPECT_TRUE(wasShown(unlimited));
    EXPECT_EQ(Preferences::instance()->getInt(PromotionDialog::_getImpressionCountKey(4)), 2) << "still counted";
}

TEST_F(PromotionDialogTest, EachCardCountsOncePerPopUpHoweverOftenItIsViewed)
{
    auto shown = PromotionDialog::show({card(1), card(2)}, "app_poppup_new");
    PromotionDialogState* s = openState();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->autoPlay());
    s->shown();
    s->pageChanged(1);
    s->pageChanged(0);
    s->pageChanged(1);
    // Three page changes plus shown() make 4 views, of positions 0, 1, 0, 1; _recorded holds each
    // card to one stored count.
    EXPECT_EQ(analytics.events("home_popup_view").size(), 4);
    EXPECT_EQ(Preferences::instance()->getInt(PromotionDialog::_getImpressionCountKey(1)), 1);
    EXPECT_EQ(Preferences::instance()->getInt(PromotionDialog::_getImpressionCountKey(2)), 1);

    EXPECT_EQ(QCoro::waitFor(PromotionDialog::show({card(5)}, "x")), std::nullopt) << "never two at once";
    QSignalSpy autoPlay(s, &PromotionDialogState::advance);
    // The timer dates from shown(): the pageChanged() calls did not restart it and took no virtual
    // time. Without QML the signal moves no card.
    advance(4000);
    EXPECT_EQ(autoPlay.size(), 1) << "auto-play every 4 seconds";

    s->tapCard(1);
    EXPECT_EQ(QCoro::waitFor(shown), QString("/activity"));
    EXPECT_EQ(analytics.events("home_dialog_click").first().parameters.value("url").toString(), "/activity");
    EXPECT_FALSE(PromotionDialog::isShowing());
}

TEST_F(PromotionDialogTest, WithoutLimitsNothingIsStoredAndCardsWithoutIdAreNeverShown)
{
    // The id rule holds with limits off too: both cards drop out and show() returns before it
    // touches the router.
    EXPECT_EQ(showAndClose({card(std::nullopt), card(std::nullopt)}, false), std::nullopt);
    EXPECT_FALSE(Router::instance().isDialogOpen());

    bool closed = false;
    // One hour and one show are set on the card, yet with limits off they are neither read nor
    // recorded.
    auto shown = PromotionDialog::show({card(9, 1, 1, QString())}, "withdraw_success", false, [&] { closed = true; });
    openState()->shown();
    openState()->tapCard(0);
    EXPECT_EQ(QCoro::waitFor(shown), QString("")) << "a card without a link gives an empty text";
    EXPECT_FALSE(closed) << "a card's button does not run onClose";
    // Not even the last clear date is written, because _filterCards returns before the daily
    // clear.
    EXPECT_TRUE(Preferences::instance()->keys().isEmpty());
    EXPECT_EQ(analytics.events("home_popup_view").size(), 1);
}

namespace {

class PromotionDialogPageTest : public ThemedPageTest
{
protected:
    void SetUp() override
    {
        ThemedPageTest::SetUp();
        AppPaths::setRootForTest(home.path());
        Preferences::resetForTest();
        Router::instance().reset();
        PromotionDialog::resetForTest();
        ASSERT_TRUE(blank_routes::install(home, {"/"}, blank_routes::kThemedPage));
        ASSERT_TRUE(page().load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    }
    void TearDown() override
    {
        Router::instance().reset();
        Get::reset();
        ThemedPageTest::TearDown();
        Preferences::resetForTest();
        AppPaths::setRootForTest({});
    }
    QTemporaryDir home;
    ScopedVirtualClock time;
};

} // namespace

TEST_P(PromotionDialogPageTest, CardPicturesKeepTheCardsRoundedCorners)
{
    // One flat colour, so that a corner pixel of another colour points to the clipping, not to the
    // picture.
    QImage solid(310, 450, QImage::Format_ARGB32);
    solid.fill(Qt::red);
    ASSERT_TRUE(solid.save(home.filePath("card.png")));
    OpenScreenListItem a = card(1);
    a.url = QUrl::fromLocalFile(home.filePath("card.png")).toString();
    auto shown = PromotionDialog::show({a}, "app_poppup_new", true, [] {});
    ASSERT_TRUE(page().waitFor([&] { return page().exists("promotionPicture_0"); }));
    QQuickItem* picture = page().item("promotionPicture_0");
    // 1 is Image.Ready in QML; before that the picture has no pixels to compare.
    ASSERT_TRUE(page().waitFor([&] { return picture->property("status").toInt() == 1; }));
    // The result is left unchecked: this just gives the card up to 500 ms to reach full scale
    // before the grab.
    page().waitFor([&] { return page().item("promotionCard_0")->scale() == 1.0; }, 500);
    const QImage shot = page().grab();
    const QColor corner = shot.pixelColor(picture->mapToScene(QPointF(1, 1)).toPoint());
    const QColor middle = shot.pixelColor(picture->mapToScene(QPointF(picture->width() / 2, picture->height() / 2)).toPoint());
    EXPECT_EQ(middle, QColor(Qt::red));
    EXPECT_NE(corner, QColor(Qt::red)) << "the picture is clipped to the card's rounded corner";
    page().screenshot(shotName("promotion_dialog_rounded_card"));
    page().tap("promotionClose");
    QCoro::waitFor(shown);
}

TEST_P(PromotionDialogPageTest, CardsIndicatorAndButtons)
{
    bool closed = false;
    OpenScreenListItem a = card(1);
    a.button = "Claim now";
    auto shown = PromotionDialog::show({a, card(2)}, "app_poppup_new", true, [&] { closed = true; });
    ASSERT_TRUE(page().waitFor([&] { return page().exists("promotionButton_0"); }));
    EXPECT_TRUE(page().item("promotionIndicator")->isVisible());
    EXPECT_EQ(page().text("promotionButtonText_1"), "Join now") << "an empty label reads Join now";
    page().settle();
    EXPECT_TRUE(page().waitFor([&] { return page().item("promotionCard_0")->scale() == 1.0; }))
        << "the card in view is drawn at full size: " << page().item("promotionCard_0")->scale();
    page().screenshot(shotName("promotion_dialog"));
    // A card without a picture shows the missing-picture icon (the icon set's file when installed).
    QQuickItem* missing = page().item("promotionMissingPicture");
    ASSERT_NE(missing, nullptr);
    EXPECT_TRUE(missing->isVisible());
    EXPECT_EQ(missing->width(), 48.0);
    EXPECT_EQ(missing->property("color").value<QColor>(), QColor(0xFF757575));
    QTest::mouseClick(page().window(), Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(Router::instance().isDialogOpen()) << "the barrier does not close it";
    page().tap("promotionClose");
    EXPECT_EQ(QCoro::waitFor(shown), std::nullopt);
    EXPECT_TRUE(closed);
}

TEST_P(PromotionDialogPageTest, AutoPlayWaitsWhileTheCarouselIsHeld)
{
    auto shown = PromotionDialog::show({card(1), card(2)}, "app_poppup_new", false, [] {});
    ASSERT_TRUE(page().waitFor([&] { return page().exists("promotionCard_0"); }));
    page().settle();
    QQuickItem* carousel = page().item("promotionCarousel");
    QObject* dialog = page().item("promotionDialog")->property("dialog").value<QObject*>();
    const QPoint centre = carousel->mapToScene(QPointF(carousel->width() / 2, carousel->height() / 3)).toPoint();

    QTest::mousePress(page().window(), Qt::LeftButton, {}, centre);
    // 5000 ms is past the 4000 ms period, so a timer left running would have moved the carousel by
    // now.
    time.advance(PromotionDialogState::autoPlayMs + 1000);
    page().settle();
    EXPECT_EQ(dialog->property("currentIndex").toInt(), 0) << "no card moves on while the carousel is held";

    QTest::mouseRelease(page().window(), Qt::LeftButton, {}, centre);
    // 3900 ms after the release is still short of the period; the 200 ms below bring it to 4100,
    // past the tick at 4000.
    time.advance(PromotionDialogState::autoPlayMs - 100);
    page().settle();
    EXPECT_EQ(dialog->property("currentIndex").toInt(), 0) << "a full period starts when it is let go";
    time.advance(200);
    EXPECT_TRUE(page().waitFor([&] { return dialog->property("currentIndex").toInt() == 1; }));
    page().tap("promotionClose");
    QCoro::waitFor(shown);
}

INSTANTIATE_PAGE_THEMES(PromotionDialogPageTest);
