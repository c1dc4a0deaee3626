/*
 * Runs the spot trade page's guided tour on a loaded QML page and checks when it starts, what its
 * cards show and what is remembered afterwards. startTour launches show() without waiting and
 * hands back a slot, which the tests poll while advanceUntil moves virtual time and lets real
 * events run. The stored tour status, the profile loader and the theme are shared by the whole
 * process, so the fixtures set them up and put them back. A test calls tourState() first, signs in
 * if it needs to, then loads the page. The last test checks the step tables without a page.
 */
#include "features/user_guide/user_intro.h"

#include "common/network/network_fixture_test.h"
#include "common/service/user_service.h"
#include "common/theme/app_theme_data.h"
#include "common/theme/screen_util.h"
#include "common/utils/storage/key_value_storage.h"
#include "features/trade/spot/pages/spot_trade_page_state.h"
#include "platform/get/get.h"
#include "tests/support/page_harness.h"
#include "tests/support/page_theme.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QString kSpotPage = QStringLiteral("qrc:/App/features/trade/spot/pages/SpotTradePage.qml");

/// Starts a tour; the answer lands in the returned slot when show() completes.
std::shared_ptr<std::optional<bool>> startTour(QQuickItem* context)
{
    // An empty slot means show() is still running, while a stored false means it finished without
    // a tour. The coroutine shares ownership, so it can still write after the caller's copy is
    // gone.
    auto out = std::make_shared<std::optional<bool>>();
    // The slot and the item are passed as parameters because a coroutine copies those into its
    // frame; captures would die with this temporary lambda at the end of the statement. The
    // QPointer turns null if the item is deleted meanwhile. Dropping the returned task does not
    // stop the coroutine.
    [](std::shared_ptr<std::optional<bool>> slot, QPointer<QQuickItem> ctx) -> QCoro::Task<> {
        *slot = co_await UserIntro(IntroStepType::spot).show(ctx);
    }(out, QPointer<QQuickItem>(context));
    return out;
}

class TourState
{
public:
    TourState(bool profileLoads = true)
    {
        KeyValueStorage::instance().initialize();
        // A status saved by an earlier test would make show() answer false at once.
        KeyValueStorage::instance().remove(UserIntro::statusKey);
        // Answers with the fixed flag in place of a real profile load; false makes show() refuse
        // even a signed-in user.
        UserIntro::setUserInfoLoader([profileLoads]() -> QCoro::Task<bool> { co_return profileLoads; });
    }
    ~TourState()
    {
        // A test that stops at a failed ASSERT may leave its tour open, so it is closed here,
        // before the next test.
        UserIntro::hideAll();
        UserIntro::setUserInfoLoader({});
    }
};

QString counter(PageHarness& page) { return page.text("userIntroCounter"); }
/// A new step's card shows once the old one has faded out.
bool cardShows(PageHarness& page, const QString& count)
{
    // The counter is compared first, so the card item is looked up only once the wanted step is
    // there. Opacity is read from the card's parent, and exactly 1.0 means the fade is over.
    return page.waitFor([&] { return counter(page) == count && page.item("userIntroCard")->parentItem()->opacity() == 1.0; });
}

// The trade page signed in against the sandbox, on virtual time (the tour's own waits run on it).
class TourTest : public NetworkTest
{
protected:
    void SetUp() override
    {
        NetworkTest::SetUp();
        _page = std::make_unique<PageHarness>();
        _state = std::make_unique<SpotTradePageState>();
    }
    void TearDown() override
    {
        // The order matters: the tour closes while the page it covers still exists, and the page
        // goes before the state, because its QML holds a raw pointer to _state.
        _tour.reset();
        _page.reset();
        _state.reset();
        NetworkTest::TearDown();
    }
    void tourState(bool profileLoads = true) { _tour = std::make_unique<TourState>(profileLoads); }
    PageHarness& page() { return *_page; }
    QQuickItem* loadPage(bool autoStart = false)
    {
        // The root is null when the loaded object is not a QQuickItem. With autoStart off the page
        // does not ask for its tour, which leaves the start to startTour.
        auto* root = qobject_cast<QQuickItem*>(
            page().load(kSpotPage, {{"pageState", QVariant::fromValue(_state.get())}, {"autoStart", autoStart}}));
        page().settle();
        return root;
    }
    /// Moves app time in small steps, letting real events run, until predicate holds.
    bool advanceUntil(const std::function<bool()>& predicate, int maxMs = 3000)
    {
        // The predicate is tested before time moves, so a condition that already holds costs
        // nothing. With the default 3000 the loop makes 61 rounds (0, 50, ... 3000), or 3050 ms of
        // app time, before the last check.
        for (int t = 0; t <= maxMs; t += 50) {
            if (predicate())
                return true;
            advance(50);
            page().settle();
        }
        return predicate();
    }
    bool tourShown()
    {
        // Two waits in sequence: virtual time runs until the engine exists and is open, then the
        // overlay must finish fading in.
        return advanceUntil([] { return UserIntro::engine() && UserIntro::engine()->isOpen(); })
            && page().waitFor([&] { return page().item("userIntroOverlay")->opacity() == 1.0; });
    }

private:
    std::unique_ptr<TourState> _tour;
    std::unique_ptr<PageHarness> _page;
    std::unique_ptr<SpotTradePageState> _state;
};

class UserIntroScreens : public TourTest, public ::testing::WithParamInterface<PageTheme>
{
protected:
    void SetUp() override
    {
        TourTest::SetUp();
        usePageTheme(GetParam());
    }
    void TearDown() override
    {
        TourTest::TearDown();
        // The theme outlives the fixture, so light is restored for the tests that follow.
        updateTheme(Brightness::light);
    }
    QString shotName(const QString& name) const { return name + u'_' + pageThemeName(GetParam()) + ".png"; }
};

TEST_P(UserIntroScreens, WalksTheTradePageTargetsOnceAndRemembersIt)
{
    tourState();
    signIn();
    QQuickItem* root = loadPage();
    ASSERT_TRUE(root);

    auto shown = startTour(root);
    ASSERT_TRUE(tourShown());
    // show() completes when the tour appears, not when the user finishes it, so the answer and the
    // saved status are both there while card 1 is up.
    ASSERT_TRUE(shown->has_value());
    EXPECT_TRUE(**shown);
    EXPECT_TRUE(UserIntro::isContainStatus("spot"));

    // the hole sits over the pair name, grown as the step asks
    QQuickItem* symbol = page().item("spotSymbolArea");
    const QRectF measured = symbol->mapRectToScene(QRectF(0, 0, symbol->width(), symbol->height()));
    // The margins are 5 at the sides and 8 above and below: a 100x20 target at (50, 40) would give
    // a 110x36 hole at (45, 32).
    EXPECT_EQ(UserIntro::engine()->holeRect(), measured.adjusted(-5, -8, 5, 8));
    EXPECT_EQ(page().text("userIntroTitle"), "Select Symbol");
    // The card's title and text are 16 and 14 pixels on any screen.
    EXPECT_DOUBLE_EQ(page().item("userIntroTitle")->property("font").value<QFont>().pointSizeF(), ScreenUtil::instance().pxFont(16));
    EXPECT_DOUBLE_EQ(page().item("userIntroText")->property("font").value<QFont>().pointSizeF(), ScreenUtil::instance().pxFont(14));
    EXPECT_TRUE(cardShows(page(), "1/5"));
    EXPECT_EQ(page().text("userIntroNextText"), "Next step");
    page().screenshot(shotName("user_intro_spot_symbol"));

    // The test does not wait for card 2 between the taps; both must count to reach 3/5.
    page().tap("userIntroNext");
    page().tap("userIntroNext");
    EXPECT_TRUE(cardShows(page(), "3/5"));
    EXPECT_EQ(page().text("userIntroTitle"), "Enter Order Price and Quantity");
    page().screenshot(shotName("user_intro_spot_form"));

    page().tap("userIntroNext");
    page().tap("userIntroNext");
    EXPECT_TRUE(cardShows(page(), "5/5"));
    EXPECT_EQ(page().text("userIntroNextText"), "Completed");
    page().tap("userIntroNext");
    ASSERT_TRUE(advanceUntil([] { return UserIntro::layer() == nullptr; }));

    // never again on this device
    auto again = startTour(root);
    ASSERT_TRUE(advanceUntil([&] { return again->has_value(); }));
    EXPECT_FALSE(**again);
    EXPECT_EQ(UserIntro::layer(), nullptr);
}

INSTANTIATE_PAGE_THEMES(UserIntroScreens);

using UserIntroRules = TourTest;

TEST_F(UserIntroRules, NothingForAGuestOrWhenTheProfileDoesNotLoad)
{
    tourState(/*profileLoads=*/false);
    QQuickItem* root = loadPage();
    // The first round is a guest, the second a signed-in user. The loader answers false in both,
    // so the second round shows that signing in alone is not enough.
    for (bool signedIn : {false, true}) {
        if (signedIn)
            signIn();
        auto shown = startTour(root);
        ASSERT_TRUE(advanceUntil([&] { return shown->has_value(); }));
        EXPECT_FALSE(**shown);
        EXPECT_FALSE(UserIntro::isContainStatus("spot")) << "nothing saved, so it is offered later";
        EXPECT_EQ(UserIntro::layer(), nullptr);
    }
}

TEST_F(UserIntroRules, TargetsNotOnScreenAreLeftOut)
{
    tourState();
    signIn();
    QQuickItem* root = loadPage();
    // Hidden before the start, because the steps are counted then: the last two drop out and the
    // total falls from 5 to 3.
    page().item("spotTradeBottom")->setVisible(false);
    auto shown = startTour(root);
    ASSERT_TRUE(tourShown());
    ASSERT_TRUE(shown->has_value());
    ASSERT_TRUE(**shown);
    EXPECT_TRUE(cardShows(page(), "1/3"));
    page().tap("userIntroNext");
    page().tap("userIntroNext");
    EXPECT_TRUE(cardShows(page(), "3/3"));
    EXPECT_EQ(page().text("userIntroTitle"), "Enter Order Price and Quantity");
    // Skip ends it at once
    page().tap("userIntroSkip");
    ASSERT_TRUE(advanceUntil([] { return UserIntro::layer() == nullptr; }));
    EXPECT_TRUE(UserIntro::isContainStatus("spot"));
}

TEST_F(UserIntroRules, SkipOnTheFirstCardEndsTheTour)
{
    tourState();
    signIn();
    ASSERT_TRUE(loadPage(/*autoStart=*/true));
    clock().runFrame();
    ASSERT_TRUE(tourShown());
    ASSERT_TRUE(cardShows(page(), "1/5"));
    // a click on the word itself, as a user taps it
    QQuickItem* skip = page().item("userIntroSkip");
    // The click goes to the window at the word's centre in scene coordinates, so an item lying
    // over the word would catch it and fail the test.
    const QPointF at = skip->mapToScene(QPointF(skip->width() / 2, skip->height() / 2));
    QTest::mouseClick(page().window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    ASSERT_TRUE(advanceUntil([] { return UserIntro::layer() == nullptr; }));
    EXPECT_TRUE(UserIntro::isContainStatus("spot")) << "a skipped tour does not come back";
}

TEST_F(UserIntroRules, ATapBeforeTheTourAppearsCancelsItUntilNextTime)
{
    tourState();
    signIn();
    QQuickItem* root = loadPage();
    auto shown = startTour(root);
    ASSERT_NE(UserIntro::layer(), nullptr) << "the layer is up at once, waiting for the targets";
    // The status is saved as soon as the tour is asked for. The cancel below has to take it back,
    // or the second start would be refused.
    EXPECT_TRUE(UserIntro::isContainStatus("spot"));
    page().tap("userIntroBlocker");
    ASSERT_TRUE(advanceUntil([&] { return shown->has_value(); }));
    EXPECT_FALSE(**shown);
    EXPECT_EQ(UserIntro::layer(), nullptr);
    EXPECT_FALSE(UserIntro::isContainStatus("spot"));

    auto again = startTour(root);
    ASSERT_TRUE(tourShown());
    ASSERT_TRUE(again->has_value());
    EXPECT_TRUE(**again);
}

TEST_F(UserIntroRules, TheTradePageAsksForItsTourAfterItsFirstFrame)
{
    tourState();
    signIn();
    ASSERT_TRUE(loadPage(/*autoStart=*/true));
    EXPECT_EQ(UserIntro::layer(), nullptr);
    clock().runFrame();
    ASSERT_TRUE(tourShown());
    EXPECT_EQ(page().text("userIntroTitle"), "Select Symbol");
}

TEST(IntroSteps, SpotTourOrderKeysAndFrames)
{
    const QList<IntroStep> spot = intro_steps::getStepEnums(IntroStepType::spot);
    ASSERT_EQ(spot.size(), 5);
    EXPECT_EQ(intro_steps::name(spot[3]), "spotPositionTab");
    // Orders count from 1 while the list counts from 0, so order 3 is the third card, at spot[2].
    EXPECT_EQ(intro_steps::order(IntroStep::spotOrderPriceAmount), 3);
    EXPECT_EQ(intro_steps::order(IntroStep::futureMoreBtn), 7);
    EXPECT_EQ(intro_steps::info(IntroStep::spotAssetsTab).title, "View Current Assets");
    const IntroFrame f{QRectF(100, 200, 50, 20), 8};
    // The left edge moves out by 6 (100 to 94) and the right by 13 (150 to 163), giving width 69;
    // top and height stay.
    EXPECT_EQ(intro_steps::configFrame(IntroStep::spotOrderType, f).rect, QRectF(94, 200, 69, 20));
    // Grown by 91 left, 12 up, 8 right and 36 down: the right edge goes from 150 to 158 and the
    // bottom from 220 to 256.
    EXPECT_EQ(intro_steps::configFrame(IntroStep::assetsRateSwitch, f).rect, QRectF(9, 188, 149, 68));
    EXPECT_EQ(intro_steps::configFrame(IntroStep::futureMoreBtn, f), f);
}

} // namespace
