/*
 * Drives the footer the way a container does, arming it with setCanLoading and starting the load
 * if it reached canLoading, and counts loadRequested to see whether a load was really asked for.
 */
#include "common/widgets/pulltorefresh/refresh_controller.h"
#include "tests/support/virtual_time.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Footer = RefreshController::LoadStatus;

class RefreshControllerTest : public VirtualTimeTest
{
};

} // namespace

// Pulling up past the threshold and letting go is what the container turns into a load: the footer
// must reach "canLoading" first.
TEST_F(RefreshControllerTest, PullingUpAgainLoadsAfterAFailureButNotWhileLoadingOrAtTheEnd)
{
    struct Case
    {
        const char* name;
        std::function<void(RefreshController&)> reach;
        bool loads;
    };
    // Each entry brings a new controller into a starting state and says whether another pull may
    // load from there.
    const std::vector<Case> cases = {
        {"idle", [](RefreshController&) {}, true},
        {"failed", [](RefreshController& c) { c.beginLoading(); c.loadFailed(); }, true},
        {"loading", [](RefreshController& c) { c.beginLoading(); }, false},
        {"noMore", [](RefreshController& c) { c.loadNoData(); }, false},
    };
    for (const auto& k : cases) {
        RefreshController c;
        k.reach(c);
        // The spy is created after reach, so the loads that reach itself starts are not counted.
        QSignalSpy asked(&c, &RefreshController::loadRequested);
        c.setCanLoading(true);
        if (c.footerStateName() == "canLoading")
            c.beginLoading();
        EXPECT_EQ(asked.size(), k.loads ? 1 : 0) << k.name;
    }
}

TEST_F(RefreshControllerTest, AFailedFooterLetGoShortOfTheThresholdStaysRetryable)
{
    RefreshController c;
    c.beginLoading();
    c.loadFailed();
    // The footer goes from failed to canLoading and, on letting go early, to idle rather than back
    // to failed. The next pull must still arm it from there.
    c.setCanLoading(true);
    c.setCanLoading(false);
    QSignalSpy asked(&c, &RefreshController::loadRequested);
    c.setCanLoading(true);
    ASSERT_EQ(c.footerStateName(), "canLoading");
    c.beginLoading();
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(c.footerStatus(), Footer::loading);
}
