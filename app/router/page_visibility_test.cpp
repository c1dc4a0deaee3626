// What runs by itself on a page (clocks, the chart's countdown, marquees, banner polling, the
// controller's own work) stops while another page is pushed over it, while its tab is not the
// current one and while the app is in the background, and starts again on return.
#include "candle_engine/candle_engine_widget.h"
#include "common/base/base_controller.h"
#include "common/base/page_controller_binding.h"
#include "common/widgets/widgets_fixture_test.h"
#include "features/trade/market/seckill/seckill_banner_widget_state.h"
#include "features/trade/market/seckill/seckill_repository.h"
#include "platform/core/app_lifecycle.h"
#include "platform/get/get.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"
#include "tests/support/scoped_instance.h"

#include <functional>
#include <optional>
#include <gtest/gtest.h>

namespace {

// Takes the place of a page's controller: the Binding in kPage writes the page's pageOnScreen into
// it, and the counters let a test tell one notification from two.
class VisibilityProbeController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(bool pageOnScreen READ pageOnScreen WRITE setPageOnScreen NOTIFY pageOnScreenChanged)
public:
    int shows = 0;
    int hides = 0;
    bool pageOnScreen() const { return _onScreen; }
    void setPageOnScreen(bool shown)
    {
        // A repeated value leaves the counters alone, so they count changes, not writes.
        if (shown == _onScreen)
            return;
        _onScreen = shown;
        ++(shown ? shows : hides);
        Q_EMIT pageOnScreenChanged();
    }
Q_SIGNALS:
    void pageOnScreenChanged();

private:
    // Starts as true, so an early write of false counts as a hide; the first test therefore
    // compares against a baseline, not zero.
    bool _onScreen = true;
};

// kPage asks for the controller by its name, so it has to be registered before a page loads; this
// initialiser does that, and SetUp() checks its result.
const bool kPageVisibilityTestRegistered = PageControllerRegistry::add<VisibilityProbeController>([] { return new VisibilityProbeController; });

// Answers the banner with an empty list, which is a successful reply, not the nullopt of a missing
// one, so no real repository is asked.
class QuietGuide : public SeckillRepository
{
public:
    QCoro::Task<std::optional<QList<SeckillActivityModel>>> getSeckillActivityGuide() override
    {
        co_return QList<SeckillActivityModel>{};
    }
};

// The probes and tests look these items up by objectName, so a rename here must be repeated there.
// tab starts at 0, which leaves secondTab unselected. RestoreNone keeps the Binding from putting
// an older value back into the controller when it lets go.
const char* kPage = R"(
import QtQuick
import QtQuick.Layouts
import App
import App.features.trade
BasePage {
    id: page
    property string routeName
    property var routeArguments
    property int tab: 0
    objectName: "visibilityPage"
    controllerType: "VisibilityProbeController"
    Binding { target: page.safeController; property: "pageOnScreen"; value: page.pageOnScreen; when: page.safeController !== null; restoreMode: Binding.RestoreNone }
    Column {
        width: parent.width
        Timer { objectName: "clock"; interval: 1000; repeat: true; running: page.pageOnScreen }
        KChartWidget { objectName: "chart"; width: 300; height: 120 }
        EventContractMarqueeRichTicker {
            objectName: "marquee"; width: 200; startDelay: 1
            entries: [{ name: "a", middle: " won ", prize: "5" }]
        }
        SeckillBannerWidget { objectName: "banner"; width: 300 }
        StackLayout {
            width: 100; height: 40
            currentIndex: page.tab
            Item {}
            Item { objectName: "secondTab"; readonly property bool onScreen: PageVisibility.shown }
        }
    }
}
)";

const char* kCover = R"(
import QtQuick
Rectangle { property string routeName; property var routeArguments; objectName: "cover"; color: "white" }
)";

// The probe looks its object up again at each call, because expectAll() polls it while the view is
// still changing.
struct Runner
{
    const char* what;
    std::function<bool(PageHarness&)> running;
};

const std::vector<Runner>& runners()
{
    static const std::vector<Runner> all = {
        {"a clock bound to the page", [](PageHarness& p) { return p.find<QObject>("clock")->property("running").toBool(); }},
        {"the chart's countdown", [](PageHarness& p) { return p.find<KChartWidget>("chart")->isCountingDown(); }},
        {"a marquee", [](PageHarness& p) { return p.item("marquee")->property("running").toBool(); }},
        {"the flash-sale banner's polling",
         [](PageHarness& p) {
             // If the cast gives null, the probe reports "not polling" and does not dereference
             // it.
             auto* state = qobject_cast<SeckillBannerWidgetState*>(p.item("banner")->property("bannerState").value<QObject*>());
             return state && state->isPolling();
         }},
        {"the page's controller", [](PageHarness&) { return Get::find<VisibilityProbeController>()->pageOnScreen(); }},
    };
    return all;
}

class PageVisibilityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kPageVisibilityTestRegistered);
        ASSERT_TRUE(files.isValid());
        useGuide.emplace(guide);
        router().reset();
        router().setRoutes({GetPage("/", files.write("Page.qml", kPage)), GetPage("/cover", files.write("Cover.qml", kCover))});
    }
    void TearDown() override
    {
        // The lifecycle is shared by the whole process, so a paused state must not reach the next
        // test.
        AppLifecycle::instance().simulate(AppLifecycleState::resumed);
        // Dropping the routes is not enough: the view still has to let the page go before its
        // controller unregisters, hence the wait before Get::reset().
        router().reset();
        (void)page.waitFor([] { return !Get::isRegistered<VisibilityProbeController>(); }, 3000);
        Get::reset();
        OverlayHost::instance().clear();
        useGuide.reset();
    }

    static Router& router() { return Router::instance(); }
    bool idle()
    {
        // While the stack is busy a transition is still under way, and a check made then could see
        // the state before the navigation.
        return page.waitFor([&] { return !page.find<QQuickItem>("routerStack")->property("busy").toBool(); });
    }
    void expectAll(bool running, const char* when)
    {
        for (const Runner& r : runners())
            EXPECT_TRUE(page.waitFor([&] { return r.running(page) == running; }, 3000))
                << r.what << (running ? " does not run " : " still runs ") << when;
    }

    // Members are destroyed in reverse order, so the harness with its view goes before the guide
    // and the QML files it uses.
    QmlFiles files;
    QuietGuide guide;
    std::optional<ScopedInstance<SeckillRepository>> useGuide;
    PageHarness page;
};

} // namespace

TEST_F(PageVisibilityTest, WhatRunsByItselfStopsUnderAPushedPageAndInTheBackground)
{
    router().toNamed("/");
    ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    ASSERT_TRUE(idle());
    expectAll(true, "on the top page");
    auto* controller = Get::find<VisibilityProbeController>();
    // The counters are compared with these values from here on: the cover adds one hide and one
    // show, the background another of each, which gives hides + 2 and shows + 2 at the end.
    const int hides = controller->hides; // the binding may have said "hidden" before the first showing
    const int shows = controller->shows;

    router().toNamed("/cover");
    ASSERT_TRUE(idle());
    expectAll(false, "under a pushed page");
    EXPECT_EQ(controller->hides, hides + 1);

    router().back();
    ASSERT_TRUE(idle());
    expectAll(true, "after the pushed page is popped");
    EXPECT_EQ(controller->shows, shows + 1) << "told of the return once";

    AppLifecycle::instance().simulate(AppLifecycleState::paused);
    expectAll(false, "in the background");
    AppLifecycle::instance().simulate(AppLifecycleState::resumed);
    expectAll(true, "back in the foreground");
    EXPECT_EQ(controller->hides, hides + 2);
    EXPECT_EQ(controller->shows, shows + 2);
}

TEST_F(PageVisibilityTest, OnlyTheCurrentTabOfTheTopPageIsShown)
{
    router().toNamed("/");
    ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    ASSERT_TRUE(idle());
    // The pointer stays usable under the cover, since a covered page keeps its item and is not
    // rebuilt on return.
    QQuickItem* second = page.find<QQuickItem>("secondTab");
    EXPECT_FALSE(second->property("onScreen").toBool()) << "a tab not selected";
    // No route changes here, so what flips onScreen is the tab selection alone.
    page.find<QQuickItem>("visibilityPage")->setProperty("tab", 1);
    EXPECT_TRUE(page.waitFor([&] { return second->property("onScreen").toBool(); }));

    router().toNamed("/cover");
    ASSERT_TRUE(idle());
    EXPECT_FALSE(second->property("onScreen").toBool()) << "the current tab of a covered page";
    // tab is still 1 on the kept page, so the second tab shows again without being selected anew.
    router().back();
    ASSERT_TRUE(idle());
    EXPECT_TRUE(second->property("onScreen").toBool());
}

#include "page_visibility_test.moc"
