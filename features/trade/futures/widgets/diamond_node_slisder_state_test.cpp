#include "features/trade/futures/widgets/diamond_node_slisder_state.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(DiamondNodeSlisderRules, TapsSnapToNodesDragsStopAtTheEndsAndUpdatesDoNotReport)
{
    ScopedVirtualClock clock;
    DiamondNodeSlisderState s;
    s.setTrackWidth(351);
    QSignalSpy reports(&s, &DiamondNodeSlisderState::percentChanged);

    // A tap on the third node: the middle, reported on press and on release.
    s.press(s.nodeX(2) + 3);
    s.release();
    ASSERT_EQ(reports.size(), 2);
    EXPECT_EQ(reports[0][0].toInt(), 50);
    EXPECT_EQ(reports[1][0].toInt(), 50);
    EXPECT_DOUBLE_EQ(s.thumbPosition(), 351 / 2.0);
    EXPECT_TRUE(s.showBubble());
    clock.advance(DiamondNodeSlisderState::kBubbleMs);
    EXPECT_FALSE(s.showBubble());

    // Past either end the thumb stops.
    s.drag(-40);
    EXPECT_EQ(reports.last()[0].toInt(), 0);
    s.drag(900);
    EXPECT_EQ(reports.last()[0].toInt(), 100);
    EXPECT_DOUBLE_EQ(s.thumbPosition(), 351);

    // Moved from outside: no report; out of range: ignored.
    const auto before = reports.size();
    s.updateValue(0.3);
    EXPECT_EQ(s.percent(), 30);
    s.updateValue(1.2);
    EXPECT_EQ(s.percent(), 30);
    EXPECT_EQ(reports.size(), before);

    // Nodes reached at 26 %.
    s.updateValue(0.26);
    const bool reached[] = {true, true, false, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(s.nodeReached(i), reached[i]) << i;

    // The bubble shows the minimum at 0.
    s.setMinimum(1);
    s.setSuffix(QStringLiteral("%"));
    s.updateValue(0);
    EXPECT_EQ(s.bubbleText(), QStringLiteral("1%"));
}
} // namespace
