// The countdown ring's clock and the dashed decorations' geometry.
#include "common/widgets/painters.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <memory>

namespace {

class CountdownTest : public VirtualTimeTest
{};

TEST_F(CountdownTest, RunsDownOnceAndFinishesOnce)
{
    CountdownTimerCircularWidgetState ring;
    ring.setSeconds(30);
    QSignalSpy finished(&ring, &CountdownTimerCircularWidgetState::finished);
    ring.componentComplete();
    EXPECT_EQ(ring.remainSecondsString(), "30s");
    advance(15000);
    EXPECT_EQ(ring.remainSecondsString(), "15s");
    EXPECT_NEAR(ring.value(), 0.5, 0.01);
    advance(14990);
    EXPECT_EQ(ring.remainSecondsString(), "1s") << "rounded up until the very end";
    EXPECT_EQ(finished.size(), 0);
    advance(100);
    EXPECT_EQ(ring.remainSecondsString(), "0s");
    EXPECT_EQ(finished.size(), 1);
    advance(5000);
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(CountdownTest, RemovedBeforeTheEndNeverFinishes)
{
    int calls = 0;
    {
        auto ring = std::make_unique<CountdownTimerCircularWidgetState>();
        ring->setSeconds(5);
        QObject::connect(ring.get(), &CountdownTimerCircularWidgetState::finished, [&] { ++calls; });
        ring->componentComplete();
        advance(2000);
    }
    advance(10000);
    EXPECT_EQ(calls, 0);
}

TEST(Painters, ProgressArcStartsAtTheTopAndRunsAnticlockwise)
{
    const auto arc = CountdownTimerCircularPainter::progressArc(QSizeF(116, 116), 0.25, 8, 7);
    EXPECT_EQ(arc.bounds, QRectF(11, 11, 94, 94));
    EXPECT_DOUBLE_EQ(arc.startDegrees, -90);
    EXPECT_DOUBLE_EQ(arc.sweepDegrees, -90);
}

TEST(Painters, DashedUnderlineAndCircle)
{
    const auto dashes = DashedUnderlinePainter::dashes(QSizeF(100, 10), 4, 2);
    ASSERT_EQ(dashes.size(), 17u);
    EXPECT_EQ(dashes.back(), QLineF(96, 9, 100, 9));

    const auto circle = DashedCirclePainter::dashes(QSizeF(280, 280), 2, 8, 4);
    EXPECT_EQ(circle.size(), size_t(2 * 3.14159265358979 * 139 / 12));
    EXPECT_NEAR(circle.front().p1().x(), 140 + 139, 1e-9);
    EXPECT_TRUE(DashedCirclePainter::dashes(QSizeF(2, 2), 2, 8, 4).empty()) << "too small for one dash";
}

} // namespace
