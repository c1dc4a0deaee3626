// What the shared snack bar shows, and when.
#include "common/network/network_fixture_test.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "tests/support/virtual_time.h"

namespace {

class SnackBarTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        // The virtual clock is set up before the resets and taken down after them, so both
        // singletons are reset under virtual time.
        VirtualTimeTest::SetUp();
        SnackBarState::instance().resetForTest();
        LoadingState::instance().resetForTest();
    }
    void TearDown() override
    {
        SnackBarState::instance().resetForTest();
        LoadingState::instance().resetForTest();
        VirtualTimeTest::TearDown();
    }
    static QStringList shown()
    {
        QStringList out;
        for (const auto& m : SnackBarState::instance().history())
            out << m.text;
        return out;
    }
    ScopedLocale locale;
};

TEST_F(SnackBarTest, DropsMeaninglessTextsAndShowsOnlyTheLastOfABurst)
{
    for (const char* text : {"Unknown exception", "Network Failure, please try again later", "Trading pair does not exist",
                             "connect timeout", "", "Order failed: Unknown mistake"})
        CommonSnackBar::showError(QString::fromUtf8(text));
    // Waits out the whole debounce, so an empty history means the texts were dropped and not
    // merely delayed.
    advance(SnackBarState::debounceMs);
    EXPECT_TRUE(shown().isEmpty());

    CommonSnackBar::showError(QStringLiteral("first"));
    advance(500);
    CommonSnackBar::showError(QStringLiteral("second"));
    // The second call came at 500 ms and began a new wait, so nothing may show at 1299 ms and the
    // toast is due at 1300.
    advance(799);
    EXPECT_TRUE(shown().isEmpty());
    advance(1);
    EXPECT_EQ(shown(), QStringList{QStringLiteral("second")});
    EXPECT_EQ(SnackBarState::instance().kindName(), QStringLiteral("error"));

    CommonSnackBar::showSuccess(QStringLiteral("Saved"));
    // post() returns before it reaches the debouncer, so the waiting "Saved" is not cancelled.
    CommonSnackBar::showWarn(QString()); // an empty warning shows nothing
    advance(SnackBarState::debounceMs);
    // The history still holds "second" from before, hence only the last entry is compared.
    EXPECT_EQ(shown().last(), QStringLiteral("Saved"));
    EXPECT_EQ(SnackBarState::instance().kindName(), QStringLiteral("success"));
}

TEST_F(SnackBarTest, TheLoadingOverlayIsOneForAll)
{
    Loading::show(LoadingMaskType::none);
    EXPECT_TRUE(Loading::isShowing());
    EXPECT_FALSE(LoadingState::instance().blocksTaps());
    Loading::show(LoadingMaskType::clear);
    EXPECT_TRUE(LoadingState::instance().blocksTaps());
    Loading::dismiss(); // whoever dismisses hides it for everyone
    EXPECT_FALSE(Loading::isShowing());
    // Counts the calls to show, not the overlays open: it stays at 2 after the dismissal.
    EXPECT_EQ(LoadingState::instance().showCount(), 2);
}

} // namespace
