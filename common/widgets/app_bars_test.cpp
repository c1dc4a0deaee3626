// The app bars' height rule and the web page's app-bar switch.
#include "common/widgets/app_bars.h"

#include <gtest/gtest.h>

namespace {

TEST(AppBars, CommonBarEndsOnAWholePhysicalPixel)
{
    EXPECT_NEAR(AppBars::commonAppBarHeight(47, 48, true, 0.5, 3), 287.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(AppBars::commonAppBarHeight(47, 48, false, 0.5, 3), 95);
    EXPECT_DOUBLE_EQ(AppBars::commonAppBarHeight(0, 48, true, 0.5, 1), 49); // 48.5 rounds up
    EXPECT_DOUBLE_EQ(AppBars::toolbarIconVerticalPadding(18), 15);
}

TEST(AppBars, WebPageShowsItsBarUnlessToldNot)
{
    struct Case
    {
        std::optional<QString> value;
        std::optional<bool> parsed;
    };
    const Case cases[] = {
        {"NO", false}, {"False", false}, {"0", false}, {"1", true}, {"yes", true}, {"abc", true},
        {QString(), std::nullopt}, {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AppBars::_parseShowAppBarFromUrl(c.value), c.parsed) << c.value.value_or("<absent>").toStdString();

    EXPECT_FALSE(AppBars::showAppBarForWebPage({}, "https://h5.app.com/page?showAppBar=no&x=1"));
    EXPECT_TRUE(AppBars::showAppBarForWebPage({}, "https://h5.app.com/page?showAppBar="));
    EXPECT_TRUE(AppBars::showAppBarForWebPage({}, "https://h5.app.com/page"));
    EXPECT_TRUE(AppBars::showAppBarForWebPage(true, "https://h5.app.com/page?showAppBar=0"));
    EXPECT_FALSE(AppBars::showAppBarForWebPage(false, "https://h5.app.com/page?showAppBar=1"));
}

} // namespace
