// The countdown ring's clock, the dashed decorations' geometry and the dashed line's pixels.
#include "common/widgets/painters.h"
#include "common/widgets/widgets_fixture_test.h"
#include "tests/support/page_harness.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <memory>

namespace {

// The fixture adds nothing of its own; it gives the countdown tests the virtual clock that
// advance() moves.
class CountdownTest : public VirtualTimeTest
{};

TEST_F(CountdownTest, RunsDownOnceAndFinishesOnce)
{
    CountdownTimerCircularWidgetState ring;
    ring.setSeconds(30);
    QSignalSpy finished(&ring, &CountdownTimerCircularWidgetState::finished);
    // The length is set and the spy connected before this call; from here the ring runs down as
    // the clock advances.
    ring.componentComplete();
    EXPECT_EQ(ring.remainSecondsString(), "30s");
    advance(15000);
    EXPECT_EQ(ring.remainSecondsString(), "15s");
    EXPECT_NEAR(ring.value(), 0.5, 0.01);
    // This brings the elapsed time to 29.99 s. The 10 ms left still read as 1s and finished has
    // not fired; the next 100 ms cross the end.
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
        // The inner scope destroys the ring 2 s into its 5 s. The counter is declared outside it,
        // so the lambda's reference stays valid, and the 10 s that follow run well past the moment
        // the ring would have ended.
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
    // The 11 on each side is 7 plus half of 8, which leaves 116 - 2 * 11 = 94 for the width and
    // height.
    EXPECT_EQ(arc.bounds, QRectF(11, 11, 94, 94));
    // Angles grow clockwise from three o'clock, so -90 is the top, and a quarter of 360 with a
    // minus sign runs anticlockwise.
    EXPECT_DOUBLE_EQ(arc.startDegrees, -90);
    EXPECT_DOUBLE_EQ(arc.sweepDegrees, -90);
}

TEST(Painters, DashedUnderlineAndCircle)
{
    const auto dashes = DashedUnderlinePainter::dashes(QSizeF(100, 10), {.dash = 4, .space = 2});
    // Dashes start every 4 + 2 = 6, from 0 to 96, which makes 17. The last one ends exactly at 100
    // and stays whole. The assertion stops the test before back() could read an empty list.
    ASSERT_EQ(dashes.size(), 17u);
    EXPECT_EQ(dashes.back(), QRectF(96, 9, 4, 1));

    const auto circle = DashedCirclePainter::dashes(QSizeF(280, 280), 2, 8, 4);
    // The radius is 140 less half of the 2, so 139. The way round is about 873.4, and 873.4 / 12 =
    // 72.8 is cut to 72 dashes.
    EXPECT_EQ(circle.size(), size_t(2 * 3.14159265358979 * 139 / 12));
    EXPECT_NEAR(circle.front().p1().x(), 140 + 139, 1e-9);
    // Here the radius is 1 - 1 = 0, which leaves no length to divide into dashes.
    EXPECT_TRUE(DashedCirclePainter::dashes(QSizeF(2, 2), 2, 8, 4).empty()) << "too small for one dash";
}

TEST(Painters, DashedLineCutsTheLastDashAndHonoursCountThicknessAndDirection)
{
    using Style = DashedUnderlinePainter::Style;
    struct Case
    {
        const char* name;
        QSizeF size;
        Style style;
        std::vector<QRectF> want;
    };
    const Case cases[] = {
        {"22 wide at a step of 5: the fifth dash is cut to 2", QSizeF(22, 1), {.dash = 3, .space = 2},
         {QRectF(0, 0, 3, 1), QRectF(5, 0, 3, 1), QRectF(10, 0, 3, 1), QRectF(15, 0, 3, 1), QRectF(20, 0, 2, 1)}},
        {"a dash that would start at the end is left out", QSizeF(20, 1), {.dash = 3, .space = 2},
         {QRectF(0, 0, 3, 1), QRectF(5, 0, 3, 1), QRectF(10, 0, 3, 1), QRectF(15, 0, 3, 1)}},
        {"a half-pixel line sits on the bottom edge", QSizeF(7, 12), {.dash = 3, .space = 2, .thickness = 0.5},
         {QRectF(0, 11.5, 3, 0.5), QRectF(5, 11.5, 2, 0.5)}},
        {"a count stops short of the width", QSizeF(30, 1), {.dash = 2, .space = 2, .count = 2},
         {QRectF(0, 0, 2, 1), QRectF(4, 0, 2, 1)}},
        {"vertical runs down the left edge", QSizeF(3, 9), {.dash = 4, .space = 2, .vertical = true},
         {QRectF(0, 0, 1, 4), QRectF(0, 6, 1, 3)}},
        {"no dash length draws nothing", QSizeF(30, 1), {.dash = 0, .space = 2}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DashedUnderlinePainter::dashes(c.size, c.style), c.want);
    }
    // Spaces lie only between dashes: 17 * 2 + 16 * 2 = 66. A count of 0 has to give 0, where the
    // same sum would give -2.
    EXPECT_DOUBLE_EQ(DashedUnderlinePainter::lengthFor({.dash = 2, .space = 2, .count = 17}), 66);
    EXPECT_DOUBLE_EQ(DashedUnderlinePainter::lengthFor({.dash = 2, .space = 2, .count = 0}), 0);
}

// What the screens see: the item's own pixels, one scene node however long the line.
TEST(Painters, DashedLinePaintsItsDashesAndSizesItselfToACount)
{
    QmlFiles files;
    const QUrl url = files.write("DashedLines.qml", R"(
import QtQuick
import App
Item {
    width: 40; height: 10
    DashedUnderlinePainter { objectName: "cut"; width: 22; dashWidth: 3; dashSpace: 2; color: "red" }
    DashedUnderlinePainter { objectName: "counted"; y: 4; count: 3; dashWidth: 2; dashSpace: 2; color: "red" }
}
)");
    PageHarness page;
    page.setWindowColor(Qt::white);
    ASSERT_TRUE(page.load(url, {}, {.windowSize = QSize(40, 10), .fillWindow = false}));
    page.settle();
    // The QML sets neither width nor height on this item, so both come from the count and the
    // line: 3 * 2 + 2 * 2 = 10.
    EXPECT_EQ(page.item("counted")->width(), 10) << "three dashes and the spaces between";
    EXPECT_EQ(page.item("counted")->height(), 1) << "as thick as the line";
    EXPECT_TRUE(page.item("counted")->childItems().isEmpty());

    const QImage shot = page.grab();
    const double dpr = shot.devicePixelRatio();
    // Reads 30 logical pixels of one row as text, x for pure red and a dot for anything else,
    // blended edges included. Coordinates are scaled by dpr because the grabbed image is indexed
    // in device pixels.
    auto row = [&](int y) {
        QString out;
        for (int x = 0; x < 30; ++x)
            out += shot.pixelColor(int(x * dpr), int(y * dpr)) == QColor(Qt::red) ? QLatin1Char('x') : QLatin1Char('.');
        return out;
    };
    EXPECT_EQ(row(0), QStringLiteral("xxx..xxx..xxx..xxx..xx........"));
    EXPECT_EQ(row(4), QStringLiteral("xx..xx..xx...................."));
}

} // namespace
