// Toasts: the dropped texts, the 800 ms debounce, one toast at a time and its life on the overlay;
// the loading overlay's masks.
#include "common/theme/screen_util.h"
#include "common/widgets/common_snack_bar.h"
#include "common/widgets/loading.h"
#include "common/widgets/widget_page_test.h"
#include "l10n/l10n_fixture_test.h"
#include "l10n/locale_controller.h"
#include "l10n/localization_host.h"
#include "platform/router/overlay_host.h"
#include "tests/support/virtual_time.h"

namespace {

// The toast, overlay and screen scale are singletons that outlive a test, so they are reset here.
// The resets run inside the base fixture's set-up and tear-down, while its clock is in place.
class ToastTest : public VirtualTimeTest
{
protected:
    void SetUp() override
    {
        VirtualTimeTest::SetUp();
        resetOverlayStateForTest();
    }
    void TearDown() override
    {
        resetOverlayStateForTest();
        ScreenUtil::instance().resetForTest();
        VirtualTimeTest::TearDown();
    }
    static SnackBarState& toast() { return SnackBarState::instance(); }
    // Reads the history rather than the current toast, so toasts that have already left still
    // count, while calls that were replaced before showing do not.
    static QStringList shownTexts()
    {
        QStringList out;
        for (const SnackBarMessage& m : toast().history())
            out << m.text;
        return out;
    }
};

TEST_F(ToastTest, BurstShowsOnlyTheLastAfterTheQuietPeriod)
{
    CommonSnackBar::showSuccess("one");
    advance(100);
    CommonSnackBar::showSuccess("two");
    advance(100);
    CommonSnackBar::showSuccess("three");
    // The calls come at 0, 100 and 200 ms and each restarts the wait, so the last is due at 1000.
    // This stops at 999, one short of it.
    advance(799);
    EXPECT_TRUE(shownTexts().isEmpty());
    advance(1);
    EXPECT_EQ(shownTexts(), QStringList{"three"});
    EXPECT_EQ(toast().kindName(), "success");
    EXPECT_EQ(toast().icon(), CommonSnackBar::successIcon);
    EXPECT_EQ(OverlayHost::instance().count(), 1);
    // Replaced calls are still recorded as calls, though only one reached the history.
    EXPECT_EQ(toast().calls().size(), 3);
}

TEST_F(ToastTest, DroppedTextsNeitherShowNorCancelThePendingToast)
{
    struct Case
    {
        const char* what;
        std::function<void()> call;
    };
    // The cases are spread over showInfo, showWarn, showError and showSuccess, since the filter
    // must not depend on the kind of toast. Some texts match whole and others only contain the
    // dropped words.
    const Case dropped[] = {
        {"pair does not exist", [] { CommonSnackBar::showInfo("Trading pair does not exist"); }},
        {"contains unknown mistake", [] { CommonSnackBar::showWarn("Error: Unknown mistake (42)"); }},
        {"error containing unknown mistake", [] { CommonSnackBar::showError("Oops, Unknown mistake"); }},
        {"unknown exception", [] { CommonSnackBar::showSuccess("Unknown exception"); }},
        {"connect timeout", [] { CommonSnackBar::showInfo("connect timeout"); }},
        {"try again", [] { CommonSnackBar::showWarn("Please try again"); }},
        {"network failure as error", [] { CommonSnackBar::showError("Network Failure, please try again later"); }},
        {"empty", [] { CommonSnackBar::showSuccess(""); }},
    };
    for (const Case& c : dropped) {
        SCOPED_TRACE(c.what);
        toast().resetForTest();
        CommonSnackBar::showInfo("kept");
        advance(500);
        c.call();
        // 500 + 300 is exactly the 800 ms of the kept toast. Had the dropped call restarted the
        // wait, it would be due at 1300 and the list would be empty here.
        advance(300);
        EXPECT_EQ(shownTexts(), QStringList{"kept"});
    }
}

TEST_F(ToastTest, NewToastReplacesTheOldAtOnceAndEachLeavesByItself)
{
    CommonSnackBar::showError("first");
    advance(800);
    const int firstEntry = toast().overlayEntry();
    EXPECT_EQ(toast().phase(), SnackBarState::Phase::entering);
    advance(900);
    EXPECT_EQ(toast().phase(), SnackBarState::Phase::shown);

    CommonSnackBar::showInfo("second");
    // The first toast has been up for 900 + 800 = 1700 ms by now, short of the 3400 at which it
    // would start to leave, so only the second can have removed it.
    advance(800);
    EXPECT_FALSE(OverlayHost::instance().contains(firstEntry)) << "removed without its exit";
    EXPECT_EQ(OverlayHost::instance().count(), 1);
    EXPECT_EQ(toast().text(), "second");
    EXPECT_EQ(toast().phase(), SnackBarState::Phase::entering);

    // A toast's life is 900 ms entering, 2500 shown and 300 exiting, 3700 in all.
    advance(900 + 2500);
    EXPECT_EQ(toast().phase(), SnackBarState::Phase::exiting);
    advance(300);
    EXPECT_EQ(toast().phase(), SnackBarState::Phase::hidden);
    EXPECT_EQ(OverlayHost::instance().count(), 0);
}

TEST_F(ToastTest, TappingTheIconStartsTheExit)
{
    CommonSnackBar::showWarn("tap me");
    // 800 ms of debounce and 1000 more take it past the 900 ms entrance, so it is fully shown when
    // tapped.
    advance(800 + 1000);
    toast().tapIcon(toast().toastId() - 1); // an older toast's tap changes nothing
    EXPECT_EQ(toast().phase(), SnackBarState::Phase::shown);
    toast().tapIcon(toast().toastId());
    EXPECT_EQ(toast().phase(), SnackBarState::Phase::exiting);
    advance(300);
    EXPECT_FALSE(toast().visible());
}

TEST_F(ToastTest, SideMarginsCentreAToastOfTheMaximumWidth)
{
    ScreenUtil::instance().configure(375, 812);
    EXPECT_DOUBLE_EQ(SnackBarState::sideMargin(375), 50);
    ScreenUtil::instance().configure(600, 900); // width factor 1.2: 400w = 480, 300w = 360
    // 120 is (600 - 360) / 2, so the margins leave exactly the scaled 300w between them.
    EXPECT_DOUBLE_EQ(SnackBarState::sideMargin(600), 120);
}

TEST_F(ToastTest, LoadingMasksAndTouches)
{
    struct Case
    {
        std::optional<LoadingMaskType> mask;
        bool blocks;
        QRgb maskColor;
    };
    // The shows follow one another without a dismiss, so the last case also checks that the
    // half-opaque black of the one before is not kept when no mask is given.
    for (const Case c : {Case{LoadingMaskType::none, false, 0}, Case{LoadingMaskType::clear, true, 0},
                         Case{LoadingMaskType::black, true, 0x80000000}, Case{std::nullopt, true, 0}}) {
        Loading::show(c.mask);
        EXPECT_TRUE(Loading::isShowing());
        EXPECT_EQ(LoadingState::instance().blocksTaps(), c.blocks);
        EXPECT_EQ(LoadingState::instance().maskColor().rgba(), c.maskColor);
    }
    EXPECT_EQ(OverlayHost::instance().count(), 1) << "one overlay, whatever the number of shows";
    // One dismiss ends the loading after four shows: they are not counted against each other.
    Loading::dismiss();
    EXPECT_FALSE(Loading::isShowing());
    EXPECT_EQ(OverlayHost::instance().count(), 1) << "still fading out";
    advance(LoadingState::closingMs);
    EXPECT_EQ(OverlayHost::instance().count(), 0);
    EXPECT_EQ(LoadingState::instance().showCount(), 4);
    EXPECT_EQ(LoadingState::instance().dismissCount(), 1);

    Loading::config();
    EXPECT_TRUE(LoadingState::instance().isConfigured());
    EXPECT_DOUBLE_EQ(LoadingState::instance().indicatorSize(), 42);
}

class ToastLanguageTest : public L10nTest
{};

// The dropped texts follow the localization: the served Chinese text is dropped while Chinese is
// current, and the English one, dropped in the test above, is shown.
TEST_F(ToastLanguageTest, OnlyTheCurrentLanguagesTextsAreDropped)
{
    startOverTheAir();
    serve(QJsonObject{{"zh", QJsonObject{{"ravu_network_unstable", QStringLiteral("请重试")}}}});
    WiredLocalizationHost wired(&ota, AppLocale(QStringLiteral("zh")));
    ASSERT_TRUE(wired.host.ready());

    // This fixture does not derive from VirtualTimeTest, so the test brings its own clock and
    // clears the toast and overlay itself at the end.
    ScopedVirtualClock time;
    SnackBarState::instance().resetForTest();
    CommonSnackBar::showError(QStringLiteral("请重试"));
    time.advance(800);
    EXPECT_TRUE(SnackBarState::instance().history().isEmpty());
    CommonSnackBar::showError(QStringLiteral("Please try again"));
    time.advance(800);
    ASSERT_EQ(SnackBarState::instance().history().size(), 1);
    EXPECT_EQ(SnackBarState::instance().text(), "Please try again");
    SnackBarState::instance().resetForTest();
    OverlayHost::instance().clear();
}

} // namespace
