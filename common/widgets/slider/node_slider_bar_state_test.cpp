/*
 * Drives the slider state through its gesture methods and reads back fractions, texts and signals,
 * with no item drawn. The fixture's track has 200 pixels between the outer node centres, so an
 * unsnapped x gives (x - 4) / 200. Virtual time steps through the bubble's delay without waiting.
 * Tests that need another maximum or width build their own slider and rely on its default sizes
 * and minimum.
 */
#include "common/widgets/slider/node_slider_bar_state.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class NodeSliderTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        // The override replaces the base set-up, so it has to be called explicitly.
        VirtualTimeTest::SetUp();
        s.setWidth(208); // nodes of 8, 42 apart: node i spans [50 i, 50 i + 8]
        s.setNodeSize(8);
        s.setThumbSize(8);
        s.setMaxValue(100);
        s.setMinValue(1);
        s.setUnit("%");
    }
    NodeSliderBarState s;
};

} // namespace

TEST_F(NodeSliderTest, ATapInsideANodeSnapsToItsCentreAndReportsTwice)
{
    QSignalSpy changed(&s, &NodeSliderBarState::changed);
    QSignalSpy ended(&s, &NodeSliderBarState::changeEnd);
    s.tapDown(52);
    EXPECT_DOUBLE_EQ(s.value(), 0.25);
    EXPECT_TRUE(s.showBubble());
    s.tapUp();
    // The press and the lift each emit once. The lift reuses the stored x, which is why the two
    // reports are equal.
    ASSERT_EQ(changed.size(), 2);
    EXPECT_EQ(changed.at(0), changed.at(1));
    EXPECT_EQ(changed.at(0).at(0).toInt(), 25);
    // Only dragEnd emits changeEnd; a tap does not.
    EXPECT_EQ(ended.size(), 0);

    advance(249);
    EXPECT_TRUE(s.showBubble());
    advance(1);
    EXPECT_FALSE(s.showBubble()) << "the bubble stays 250 ms after the finger lifts";

    s.tapDown(30); // in the gap: no snapping
    // Node 0 reaches to 9.66 and node 1 begins at 48.34, so 30 is used as it is: (30 - 4) / 200 =
    // 0.13.
    EXPECT_NEAR(s.value(), 26.0 / 200, 1e-9);
}

// A tap anywhere on a drawn node, its diamond's tips included, reads that node's percent exactly.
TEST_F(NodeSliderTest, ATapOnAnyPartOfADrawnNodeReadsItsPercentExactly)
{
    // The last two widths give fractional gaps, 27.75 and 75.75, so the quarters must hold for
    // positions that are not whole pixels.
    for (const double width : {208.0, 151.0, 343.0}) {
        s.setWidth(width);
        // The 1e-9 keeps the tap just inside the limit, where rounding could otherwise push it
        // out.
        const double tip = 8 / std::sqrt(2.0) - 1e-9; // half the diamond's width
        for (int i = 0; i < 5; ++i) {
            for (const double off : {-tip, -4.0, 0.0, 4.0, tip}) {
                s.tapDown(s.nodeCenterX(i) + off);
                s.tapUp();
                EXPECT_EQ(s.amount(), 25 * i) << "width " << width << ", node " << i << ", offset " << off;
                EXPECT_DOUBLE_EQ(s.value(), 0.25 * i);
            }
        }
        // Just past a tip is the track.
        EXPECT_EQ(s.tapIndex(s.nodeCenterX(4) - 8 / std::sqrt(2.0) - 0.01), -1);
    }
}

TEST_F(NodeSliderTest, DraggingPastTheEndsClampsAndEndsOnce)
{
    QSignalSpy ended(&s, &NodeSliderBarState::changeEnd);
    s.dragUpdate(-40);
    // -40 is clamped to the first centre, 4, and 400 below to the last one, 204, which give
    // exactly 0 and 1.
    EXPECT_EQ(s.value(), 0);
    s.dragUpdate(400);
    EXPECT_EQ(s.value(), 1);
    s.dragEnd();
    ASSERT_EQ(ended.size(), 1);
    EXPECT_EQ(ended.at(0).at(0).toInt(), 100);
}

TEST_F(NodeSliderTest, ItShowsAtLeastTheMinimumButReportsTheRoundedAmount)
{
    struct Case { double max; QString unit; double fraction; QString bubble; int reported; };
    // A fraction of 0.002 makes 0.25, which rounds to 0: the bubble falls back to the minimum of 1
    // while changed carries 0. A fraction of 0.016 makes 2, above that fallback.
    const std::vector<Case> cases = {
        {125, "X", 0.0, "1X", 0},     // shows the minimum but reports the amount
        {125, "X", 0.002, "1X", 0},
        {125, "X", 0.016, "2X", 2},
        {125, "X", 0.5, "63X", 63},   // 62.5 rounds up
        {100, "%", 0.75, "75%", 75},
    };
    for (const auto& c : cases) {
        // The 4 and 200 in the drag below hold only for the default node size of 8 at width 208.
        NodeSliderBarState slider;
        slider.setWidth(208);
        slider.setMaxValue(c.max);
        slider.setUnit(c.unit);
        QSignalSpy changed(&slider, &NodeSliderBarState::changed);
        // Drag to the fraction: position = nodeSize/2 + fraction * (width - nodeSize).
        slider.dragUpdate(4 + c.fraction * 200);
        EXPECT_EQ(slider.bubbleText(), c.bubble);
        // There is no lift here, so the single drag step is the only report.
        ASSERT_EQ(changed.size(), 1);
        EXPECT_EQ(changed.at(0).at(0).toInt(), c.reported) << c.bubble.toStdString();
    }
}

TEST_F(NodeSliderTest, NodesLabelsAndOutsideUpdates)
{
    NodeSliderBarState lev;
    lev.setWidth(208);
    lev.setMaxValue(125);
    lev.setUnit("X");
    // The first label is the minimum, not 0. The others round 31.25, 62.5, 93.75 and 125.
    EXPECT_EQ(lev.labels(), (QStringList{"1X", "31X", "63X", "94X", "125X"}));

    s.updateValue(0.74);
    EXPECT_FALSE(s.nodeReached(3));
    s.updateValue(0.75);
    EXPECT_TRUE(s.nodeReached(3));

    QSignalSpy changed(&s, &NodeSliderBarState::changed);
    s.updateValue(0);
    s.updateValue(1.5);
    // The 0 comes from the call before; 1.5 was rejected and left it in place.
    EXPECT_EQ(s.value(), 0) << "outside 0..1 is ignored";
    EXPECT_EQ(s.thumbLeft(), 0);
    EXPECT_FALSE(s.showBubble());
    EXPECT_EQ(changed.size(), 0);

    NodeSliderBarState narrow;
    // The width equals the node size, so no track is left, and the fraction must be 0 instead of a
    // division by zero.
    narrow.setWidth(8);
    narrow.dragUpdate(100);
    EXPECT_EQ(narrow.value(), 0);
}
