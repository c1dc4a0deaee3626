// The app bars' height rule.
#include "common/widgets/app_bars.h"

#include <gtest/gtest.h>

namespace {

TEST(AppBars, CommonBarEndsOnAWholePhysicalPixel)
{
    // 47 + 48 + 0.5 is 95.5, times 3 is 286.5, and the half rounds up to 287 physical pixels.
    EXPECT_NEAR(AppBars::commonAppBarHeight(47, 48, true, 0.5, 3), 287.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(AppBars::commonAppBarHeight(47, 48, false, 0.5, 3), 95);
    EXPECT_DOUBLE_EQ(AppBars::commonAppBarHeight(0, 48, true, 0.5, 1), 49); // 48.5 rounds up
    EXPECT_DOUBLE_EQ(AppBars::toolbarIconVerticalPadding(18), 15);
}

} // namespace
