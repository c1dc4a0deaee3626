// The home's banner strip as a finger swipes it: each swipe pages the banners and none of them opens
// the page its banner leads to.
#include "tests/journeys/journey_fixture.h"

#include <QTest>

namespace {

using HomeJourneyTest = JourneyTest;

TEST_F(HomeJourneyTest, ASwipeOverTheBannersPagesThemAndOpensNothing)
{
    startRunner();
    const QString strip = QStringLiteral("ravuCarouselStrip");
    ASSERT_TRUE(QTest::qWaitFor([&] { return ask({{"cmd", "reveal"}, {"name", strip}}).value("ok").toBool(); }, 30000))
        << shownNames().toStdString();
    const auto current = [&] { return ask({{"cmd", "prop"}, {"name", "ravuCarousel"}, {"prop", "current"}}).value("value").toInt(); };
    const auto settled = [&] {
        return !ask({{"cmd", "prop"}, {"name", strip}, {"prop", "moving"}}).value("value").toBool()
            && !ask({{"cmd", "prop"}, {"name", strip}, {"prop", "dragging"}}).value("value").toBool();
    };
    // The strip takes a finger once it holds more than one banner.
    ASSERT_TRUE(QTest::qWaitFor([&] { return ask({{"cmd", "prop"}, {"name", strip}, {"prop", "count"}}).value("value").toInt() > 1; }, 20000));
    for (int swipe = 0; swipe < 3; ++swipe) {
        ASSERT_TRUE(QTest::qWaitFor(settled, 5000));
        const int before = current();
        const int count = ask({{"cmd", "prop"}, {"name", strip}, {"prop", "count"}}).value("value").toInt();
        ASSERT_TRUE(ask({{"cmd", "swipe"}, {"name", strip}, {"dx", -240}}).value("ok").toBool());
        // Held and dragged, the strip restarts its 5 s auto-play, so a turn within the glide is the swipe's.
        ASSERT_TRUE(QTest::qWaitFor([&] { return current() == (before + 1) % count; }, 1500)) << "swipe " << swipe << " from " << before;
        ASSERT_TRUE(QTest::qWaitFor(settled, 5000));
        EXPECT_FALSE(waitShown(QStringLiteral("aiHomePage"), true, 1000)) << "a swipe opened the banner's page";
    }
    EXPECT_TRUE(waitShown(strip)) << "the home is still on top";
}

} // namespace
