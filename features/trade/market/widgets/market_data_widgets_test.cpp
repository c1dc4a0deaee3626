// The market data tab's drawn pieces: the arc gauge's geometry and its one-second animation on
// virtual time, the chart texts and ranges, the bevelled split bar, and the flash-sale card's
// countdown boundaries.
#include "features/trade/market/utils/market_data_format.h"
#include "features/trade/market/widgets/arc_progress_bar.h"
#include "features/trade/market/widgets/market_cap_chart.h"
#include "features/trade/market/widgets/multi_bevel_clipper.h"
#include "features/trade/market/widgets/vevoz_countdown_banner_state.h"
#include "tests/support/virtual_time.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

namespace {

// Image y grows downwards, so negative angles lie on the upper half: −π is the left end, −π/2 the
// top and 0 the right end.
QColor pixelOnArc(const QImage& image, double centreX, double centreY, double radius, double angle)
{
    return image.pixelColor(int(std::lround(centreX + radius * std::cos(angle))),
                            int(std::lround(centreY + radius * std::sin(angle))));
}

QImage paintArc(const QList<QColor>& colors, int width = 100)
{
    // A width of 100 gives a height of 55 + 1 = 56, the size of the blank image that the empty
    // case is compared with.
    QImage image(width, int(width / 1.8) + 1, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    ArcPaint arc;
    arc.colors = colors;
    arc.paint(painter, image.size());
    return image;
}

void expectNear(QPointF a, QPointF b)
{
    // The positions come from sine and cosine, which miss round values by tiny amounts, so exact
    // equality would be too strict.
    EXPECT_NEAR(a.x(), b.x(), 1e-9);
    EXPECT_NEAR(a.y(), b.y(), 1e-9);
}

} // namespace

TEST(ArcGauge, FourBandsOnTheUpperHalfCircle)
{
    // 100 wide: radius 34 around (50, 50), each band 45 degrees, clockwise from 9 o'clock.
    const QImage image = paintArc(ArcPaint::gaugeColors());
    const QColor expected[] = {QColor("#F44336"), QColor("#FF9800"), QColor("#4CAF50"), QColor("#2196F3")};
    for (int band = 0; band < 4; ++band) {
        SCOPED_TRACE(band);
        // Samples the middle of each band, away from the joints where two colours meet. Band 0 is
        // read at −180 + 22.5 = −157.5 degrees.
        const double middle = -M_PI + (band + 0.5) * M_PI / 4;
        EXPECT_EQ(pixelOnArc(image, 50, 50, 34, middle), expected[band]);
    }
    EXPECT_EQ(image.pixelColor(50, 50).alpha(), 0) << "not joined to the centre";

    const QImage one = paintArc({Qt::red});
    // One colour has to cover the whole half circle, so it is read near both ends.
    EXPECT_EQ(pixelOnArc(one, 50, 50, 34, -M_PI * 0.1), QColor(Qt::red));
    EXPECT_EQ(pixelOnArc(one, 50, 50, 34, -M_PI * 0.9), QColor(Qt::red));
    const QImage none = paintArc({});
    // Compares whole images, so a single painted pixel would fail it.
    EXPECT_EQ(none, [] { QImage i(100, 56, QImage::Format_ARGB32); i.fill(Qt::transparent); return i; }());
}

TEST(ArcGauge, KnobSitsOnTheArcCentreLine)
{
    // The radius is half the width less the inset, 50 − 16 = 34, so the knob goes from (16, 50)
    // over the top at (50, 16) to (84, 50).
    expectNear(ArcProgressBar::thumbCenter(100, 0), {16, 50});
    expectNear(ArcProgressBar::thumbCenter(100, 50), {50, 16});
    expectNear(ArcProgressBar::thumbCenter(100, 100), {84, 50});
    expectNear(ArcProgressBar::thumbCenter(100, 150), {84, 50});
    expectNear(ArcProgressBar::thumbCenter(100, -3), {16, 50});
    expectNear(ArcProgressBar::thumbCenter(100, std::nan("")), {16, 50});
    const QPointF quarter = ArcProgressBar::thumbCenter(300, 25);
    // At 300 wide the centre is (150, 150) and the radius 150 − 16 = 134; the distance alone shows
    // that a figure between the ends stays on the arc.
    EXPECT_NEAR(std::hypot(quarter.x() - 150, quarter.y() - 150), 134, 1e-9);
}

class ArcGaugeAnimation : public VirtualTimeTest
{
};

TEST_F(ArcGaugeAnimation, RunsOverOneSecondSlowAtBothEndsAndRestartsFromTheShownValue)
{
    ArcProgressBar gauge;
    gauge.setValue(20);
    EXPECT_DOUBLE_EQ(gauge.shownValue(), 0) << "the first value animates from 0";
    advance(100);
    EXPECT_LT(gauge.shownValue(), 20 * 0.1) << "slow at the start";
    advance(400);
    // Half the time gives half the way. The tolerance is 2.5 % of the distance, 0.5 of 20 here and
    // 1.5 of 60 in the second run.
    EXPECT_NEAR(gauge.shownValue(), 10, 0.5);
    // 1100 ms have passed by now, more than the run's 1000, so the final value has to be exact and
    // the ticker stopped.
    advance(600);
    EXPECT_DOUBLE_EQ(gauge.shownValue(), 20);
    EXPECT_FALSE(gauge.animating());

    gauge.setValue(80);
    advance(500);
    EXPECT_NEAR(gauge.shownValue(), 50, 1.5) << "from the old value to the new one";
    // 1000 is no multiple of the 16 ms frame; 63 frames take 1008 ms, so the wait of 1020 ms in
    // total leaves room for a last frame.
    advance(520);
    EXPECT_DOUBLE_EQ(gauge.shownValue(), 80);

    // Created after the run has ended, so it counts only what the repeated value causes.
    QSignalSpy spy(&gauge, &ArcProgressBar::shownValueChanged);
    gauge.setValue(80);
    advance(1000);
    EXPECT_EQ(spy.count(), 0) << "the same value does not animate again";
}

// The steps build on each other: each width that is refused must leave the one accepted before it,
// first the initial 300, later 100.
TEST(ArcGauge, DrawsAtTheAvailableWidthBelow500)
{
    ArcProgressBar gauge;
    gauge.setWidth(600);
    EXPECT_DOUBLE_EQ(gauge.gaugeWidth(), 300) << "too wide: the first width stays";
    gauge.setWidth(100);
    EXPECT_DOUBLE_EQ(gauge.gaugeWidth(), 100);
    EXPECT_NEAR(gauge.implicitHeight(), 100 / 1.8, 1e-9);
    gauge.setWidth(520);
    EXPECT_DOUBLE_EQ(gauge.gaugeWidth(), 100) << "the last width below 500 stays";
}

TEST(MarketDataFormat, CompactAmounts)
{
    // Digits are cut off towards zero, not rounded: 12345 gives 12.34K and -12.345 gives -12.34.
    // Trailing zeros go when there is a suffix (1K) but stay without one (0.00). Text that is no
    // number comes back unchanged, and above T the figure is grouped instead of getting a larger
    // unit.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},          {"abc", "abc"},         {"999.999", "999.99"},     {"0", "0.00"},
        {"-12.345", "-12.34"}, {"1000", "1K"},      {"12345", "12.34K"},       {"1,234,567", "1.23M"},
        {"1500000", "1.5M"}, {"2345678901", "2.34B"}, {"1234000000000000", "1,234T"}, {"-1500", "-1.5K"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(market_data_format::formatAmount(in), out) << in;
}

TEST(MarketDataFormat, FiveTimesFromFirstToLastInEnglish)
{
    // Built as local time, as the expected texts are, so the test doesn't depend on the machine's
    // time zone.
    const QDateTime noon(QDate(2026, 3, 2), QTime(12, 0));
    const QList<QPointF> points{QPointF(double(noon.toMSecsSinceEpoch()), 1),
                                QPointF(double(noon.addSecs(3600).toMSecsSinceEpoch()), 2),
                                QPointF(double(noon.addSecs(4 * 3600).toMSecsSinceEpoch()), 3)};
    // The labels divide the span evenly, four hours into four steps of one hour; the point in
    // between has no influence on them.
    EXPECT_EQ(market_data_format::timeLabels(points),
              (QStringList{"12:00 PM", "1:00 PM", "2:00 PM", "3:00 PM", "4:00 PM"}));
    EXPECT_EQ(market_data_format::timeText(QDateTime(QDate(2026, 3, 2), QTime(15, 5)).toMSecsSinceEpoch()), "3:05 PM");
    EXPECT_TRUE(market_data_format::timeLabels({}).isEmpty());
}

TEST(MarketCapChartTest, RangesTrackballAndTooltips)
{
    const QList<QPointF> points{{0, 10}, {1000, 40}, {2000, 25}};
    const auto single = MarketCapChart::singleRange(points);
    EXPECT_DOUBLE_EQ(single.min, 10);
    EXPECT_DOUBLE_EQ(single.max, 40);
    // The range is 40 − 10 = 30, over five intervals.
    EXPECT_DOUBLE_EQ(single.interval, 6);
    const auto flat = MarketCapChart::singleRange({{0, 5}, {1, 5}});
    EXPECT_LT(flat.min, 5);
    EXPECT_GT(flat.max, 5);
    EXPECT_GT(flat.interval, 0) << "a flat series still has an axis";
    EXPECT_DOUBLE_EQ(MarketCapChart::singleRange({}).interval, 0);

    // The highest sum is at the second index, 2.0e12 + 0.45e12 = 2.45e12. A fifth of it is 4.9e11,
    // which rounds up to a step of 5e11.
    const QList<MarketCapChart::Series> stack{{"BTC", Qt::yellow, {{0, 1.9e12}, {1, 2.0e12}}},
                                              {"ETH", Qt::blue, {{0, 0.4e12}, {1, 0.45e12}}}};
    const auto stacked = MarketCapChart::stackedRange(stack);
    EXPECT_DOUBLE_EQ(stacked.min, 0);
    EXPECT_GE(stacked.max, 2.45e12);
    EXPECT_DOUBLE_EQ(stacked.interval, 5e11);

    // 1400 is 400 from the second point and 600 from the third; 1600 is the reverse.
    EXPECT_EQ(MarketCapChart::nearestIndex(points, 1400), 1);
    EXPECT_EQ(MarketCapChart::nearestIndex(points, 1600), 2);
    EXPECT_EQ(MarketCapChart::nearestIndex({}, 1), -1);

    const double at305 = double(QDateTime(QDate(2026, 3, 2), QTime(15, 5)).toMSecsSinceEpoch());
    MarketCapChart chart;
    // The size has to be set before touch(), which does nothing while the plot has no width.
    chart.setSize({300, 150});
    chart.setSeries({QVariantMap{{"name", ""}, {"points", QVariantList{QPointF(at305, 2.41e12), QPointF(at305 + 3.6e6, 2.5e12)}}}});
    chart.touch(0);
    EXPECT_EQ(chart.tooltipText(), "3:05 PM/2.41T");
    // Five intervals have six boundaries, both ends included.
    EXPECT_EQ(chart.axisLabels().size(), 6);
    EXPECT_LT(chart.plotWidth(), 300) << "the value labels keep their room";

    chart.setStacked(true);
    chart.setSeries({QVariantMap{{"name", "BTC"}, {"points", QVariantList{QPointF(at305, 1.9e12)}}},
                     QVariantMap{{"name", "ETH"}, {"points", QVariantList{QPointF(at305, 4.3e11)}}}});
    // Both series hold one point, so any x selects index 0, and the tooltip writes one line for
    // each series in the order given.
    chart.touch(10);
    EXPECT_EQ(chart.tooltipText(), "BTC: 1.9T/3:05 PM\nETH: 430B/3:05 PM");
}

TEST(GainersLosersBarTest, SegmentsMeetAtSlantedNotches)
{
    const QPainterPath clip = MultiBevelClipper{5, 5}.getClip({100, 12});
    // The cut rectangle has six corners, and the seventh element leads back to the start.
    EXPECT_EQ(clip.elementCount(), 7);
    EXPECT_EQ(QPointF(clip.elementAt(1)), QPointF(95, 0));
    EXPECT_EQ(QPointF(clip.elementAt(2)), QPointF(100, 5));
    EXPECT_EQ(QPointF(clip.elementAt(4)), QPointF(5, 12));
    EXPECT_EQ(QPointF(clip.elementAt(5)), QPointF(0, 7));
    // The first number is the top-right cut and the second the bottom-left one, so here only the
    // bottom-left corner is missing.
    const QPainterPath rightOnly = MultiBevelClipper{0, 5}.getClip({100, 12});
    EXPECT_TRUE(rightOnly.contains(QPointF(99.5, 0.5))) << "no top-right cut leaves that corner square";
    EXPECT_FALSE(rightOnly.contains(QPointF(0.5, 11.5)));
    EXPECT_TRUE((MultiBevelClipper{5, 0}.shouldReclip(MultiBevelClipper{0, 0})));

    const auto parts = GainersLosersBar::segments(200, 0.6, 0.1, 0.3, 5);
    // The shares of 200 are 120, 20 and 60, so the parts start at 0, 120 and 140.
    EXPECT_DOUBLE_EQ(parts[0].width, 120);
    EXPECT_DOUBLE_EQ(parts[1].x, 120);
    EXPECT_DOUBLE_EQ(parts[2].x, 140);
    EXPECT_DOUBLE_EQ(parts[2].width, 60);
    // The bar's two outer ends stay square; the cuts are for the edges where parts meet.
    EXPECT_EQ(parts[0].clip.bottomLeftCut, 0);
    EXPECT_EQ(parts[2].clip.topRightCut, 0);
    EXPECT_DOUBLE_EQ(GainersLosersBar::segments(200, 0, 1, 0, 5)[0].width, 0) << "a share of 0 has no width";
}

// ---- the flash-sale card's countdown ---------------------------------------------------------

namespace {

class CountdownTest : public VirtualTimeTest
{
protected:
    // Sets the status before the times and starts last, so that start() finds both in place.
    void start(int status, qint64 startTime, qint64 nowTime)
    {
        state.setSaleStatus(status);
        state.setActivity({{"startTime", startTime}, {"nowTime", nowTime}});
        state.start();
    }
    QString shown() const { return state.hoursText() + ":" + state.minutesText() + ":" + state.secondsText(); }
    VevozCountdownBannerState state;
    // Must stay below state: members are initialised in the order of declaration, and the spy
    // connects to state as it is constructed.
    QSignalSpy ends{&state, &VevozCountdownBannerState::countdownEnd};
};

} // namespace

TEST_F(CountdownTest, CountsWholeSecondsFromTheServersClockDownToZeroOnce)
{
    const qint64 now = 1'700'000'000'000;
    start(0, now + 90'500, now);
    // Time left is rounded up to whole seconds: 90.5 s show as 91. This is why 0.5 s still show as
    // 00:00:01 further down and zero comes only when the time has run out.
    EXPECT_EQ(shown(), "00:01:31");
    advance(1000);
    EXPECT_EQ(shown(), "00:01:30");
    advance(89'000);
    EXPECT_EQ(shown(), "00:00:01");
    EXPECT_EQ(ends.count(), 0);
    advance(1000);
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_EQ(ends.count(), 1);
    EXPECT_FALSE(state.counting());
    advance(5000);
    EXPECT_EQ(ends.count(), 1) << "the timer stopped";

    // 399,999 s are left, which is 111 h 6 min 39 s. Only the hours are capped; minutes and
    // seconds keep their own values.
    state.setActivity({{"startTime", now + 400'000'000}, {"nowTime", now + 1000}});
    EXPECT_EQ(state.hoursText(), "99") << "100 hours or more show 99";
    EXPECT_EQ(state.minutesText() + state.secondsText(), "0639");
}

TEST_F(CountdownTest, PausesOffScreenAndGoesOnFromTheTimeThatPassed)
{
    const qint64 now = 1'700'000'000'000;
    start(0, now + 90'500, now);
    advance(1000);
    ASSERT_EQ(shown(), "00:01:30");
    QSignalSpy ticks(&state, &VevozCountdownBannerState::remainingChanged);
    state.setRunning(false);
    // Cleared after the pause, so that a signal sent by pausing itself isn't counted as a tick.
    ticks.clear();
    advance(30'000);
    EXPECT_EQ(ticks.count(), 0) << "an unseen card does not tick";
    EXPECT_FALSE(state.counting());
    state.setRunning(true);
    // 1 + 30 of the 90.5 s have passed, so the count resumes from the time that is really left,
    // not from the 00:01:30 it showed when paused.
    EXPECT_EQ(shown(), "00:01:00") << "59.5 s left count as 60";
    advance(1000);
    EXPECT_EQ(shown(), "00:00:59");

    state.setRunning(false);
    advance(120'000);
    EXPECT_EQ(ends.count(), 0);
    state.setRunning(true);
    EXPECT_EQ(shown(), "00:00:00");
    EXPECT_EQ(ends.count(), 1) << "the end that passed unseen is announced on return";
    EXPECT_FALSE(state.counting());
}

// jumpMs moves the wall clock alone: the device asleep with the card on screen, a stalled loop, or
// the clock set back; the count follows the time left, a second a tick at the least.
TEST_F(CountdownTest, FollowsTheClockWhenTicksAreLost)
{
    // After 3 s of ticks 87.5 s are left, shown as 88. A jump of 30 s leaves 57.5, shown as 58.
    // Setting the clock back would raise the time left to 117.5 s, yet the display still goes down
    // by one to 00:01:28.
    const std::tuple<const char*, qint64, const char*, int> cases[] = {{"noJump", 0, "00:01:28", 0},
                                                                       {"asleep30s", 30'000, "00:00:58", 0},
                                                                       {"asleepPastTheStart", 120'000, "00:00:00", 1},
                                                                       {"clockSetBack", -30'000, "00:01:28", 0}};
    for (const auto& [why, jumpMs, text, endCount] : cases) {
        SCOPED_TRACE(why);
        ends.clear();
        // The times start from the current virtual clock, because the earlier cases have moved it
        // and state is used again.
        start(0, clock().nowMs() + 90'500, clock().nowMs());
        advance(2000);
        clock().setNow(clock().now().addMSecs(jumpMs));
        advance(1000);
        EXPECT_EQ(shown(), QString::fromLatin1(text));
        EXPECT_EQ(ends.count(), endCount);
        EXPECT_EQ(state.counting(), endCount == 0);
    }
}

TEST_F(CountdownTest, EndsAtOnceWhenNothingIsLeftAndShowsTheStatusBoxes)
{
    const qint64 now = 1'700'000'000'000;
    const std::tuple<const char*, qint64, qint64> zero[] = {
        {"start passed", now - 1, now}, {"start equals now", now, now}, {"no start", 0, now}, {"no server time", now + 5000, 0}};
    for (const auto& [why, startTime, nowTime] : zero) {
        SCOPED_TRACE(why);
        ends.clear();
        start(0, startTime, nowTime);
        // Exactly one announcement, although the helper calls both setActivity() and start() with
        // nothing left to count.
        EXPECT_EQ(ends.count(), 1);
        EXPECT_EQ(shown(), "00:00:00");
    }

    ends.clear();
    state.setSaleStatus(1);
    EXPECT_EQ(shown(), "00:00:00");
    state.setSaleStatus(2);
    EXPECT_EQ(shown(), "--:--:--");
    // A minute is left and twice that passes, so a countdown running under status 2 would have
    // announced its end by now.
    state.setActivity({{"startTime", now + 60'000}, {"nowTime", now}});
    advance(120'000);
    EXPECT_EQ(ends.count(), 0) << "only a sale not started counts down";
}
