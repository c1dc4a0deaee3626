// The gate opens after the frame that follows its completion, not before, and a gate gone before
// that frame is left alone.
#include "common/widgets/first_frame_gate.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

TEST(FirstFrameGateTest, OpensOnlyAfterTheNextFrameAndNotWhenGoneBefore)
{
    ScopedVirtualClock time;
    FirstFrameGate gate;
    QSignalSpy opened(&gate, &FirstFrameGate::passedChanged);
    time.runFrame();
    EXPECT_FALSE(gate.passed()) << "opened before it was complete";
    gate.componentComplete();
    EXPECT_FALSE(gate.passed());
    time.runFrame();
    EXPECT_TRUE(gate.passed());
    EXPECT_EQ(opened.count(), 1);

    auto* gone = new FirstFrameGate();
    gone->componentComplete();
    delete gone;
    time.runFrame(); // would touch freed memory if the wait outlived the gate
}
