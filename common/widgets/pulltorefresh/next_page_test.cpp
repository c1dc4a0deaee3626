/*
 * Checks when a hand-paged list may ask for its next page and what the footer shows afterwards.
 * Each test drives a real ReloadGuard and RefreshController through next_page::start and
 * next_page::landed, with no list or network behind them. The guard decides which generation is
 * current, while the footer status shows whether the helpers settled it or left it alone.
 */
#include "common/widgets/pulltorefresh/next_page.h"
#include "tests/support/virtual_time.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using Footer = RefreshController::LoadStatus;

class NextPageTest : public VirtualTimeTest
{
};

} // namespace

// Whether a next page may be asked for, and the footer left behind when it may not.
TEST_F(NextPageTest, ANextPageIsAskedForOnceAndNeverWhileTheReloadLoads)
{
    struct Case
    {
        const char* name;
        // Brings the fresh guard and controller into the state the case is named after.
        std::function<void(ReloadGuard&, RefreshController&)> before;
        bool asks;
        Footer footer;
    };
    const std::vector<Case> cases = {
        {"an idle list", [](ReloadGuard&, RefreshController&) {}, true, Footer::loading},
        {"the reload's first page on its way", [](ReloadGuard& g, RefreshController&) { g.start(); }, false, Footer::idle},
        {"another next page on its way",
         [](ReloadGuard& g, RefreshController& r) { ASSERT_TRUE(next_page::start(g, r)); },
         false, Footer::loading},
        {"the reload answered", [](ReloadGuard& g, RefreshController&) { g.ended(g.start()); }, true, Footer::loading},
        {"the next page before answered",
         [](ReloadGuard& g, RefreshController& r) {
             const auto generation = next_page::start(g, r);
             ASSERT_TRUE(generation);
             ASSERT_TRUE(next_page::landed(g, r, *generation));
         },
         true, Footer::loading},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReloadGuard guard;
        RefreshController refresh;
        c.before(guard, refresh);
        // The footer is set loading first, as by a pull, so that a refused request shows whether
        // start handed it back to idle or left it to the page already on its way.
        refresh.beginLoading();
        EXPECT_EQ(next_page::start(guard, refresh).has_value(), c.asks);
        EXPECT_EQ(refresh.footerStatus(), c.footer);
    }
}

// A next page a reload dropped hands a footer still loading for it back, unless a next page of the
// reloaded list holds it now.
TEST_F(NextPageTest, APageAReloadDroppedSettlesOnlyItsOwnFooter)
{
    ReloadGuard guard;
    RefreshController refresh;
    refresh.beginLoading();
    const auto old = next_page::start(guard, refresh);
    ASSERT_TRUE(old);
    // A whole reload starts and ends here, so the page under old is out of date while the list is
    // ready for another.
    guard.ended(guard.start());
    EXPECT_FALSE(guard.nextPagePending()) << "the reload dropped it";
    refresh.beginLoading();
    const auto fresh = next_page::start(guard, refresh);
    ASSERT_TRUE(fresh);
    EXPECT_FALSE(next_page::landed(guard, refresh, *old));
    EXPECT_EQ(refresh.footerStatus(), Footer::loading) << "the new list's next page still loads";
    EXPECT_TRUE(next_page::landed(guard, refresh, *fresh));
    EXPECT_FALSE(guard.nextPagePending());

    // No beginLoading is needed: landed does not touch the footer when a page is current, so it is
    // still loading. The reload below then leaves no next page pending, and the dropped one
    // settles the footer.
    const auto late = next_page::start(guard, refresh);
    ASSERT_TRUE(late);
    guard.start();
    EXPECT_FALSE(next_page::landed(guard, refresh, *late));
    EXPECT_EQ(refresh.footerStatus(), Footer::idle) << "the reload's first page decides what follows";
}
