/*
 * Drives the router singleton and checks what the real QML views then show: which page is on top,
 * what is visible, where it sits and who receives a tap. The fixture writes small QML pages to
 * files, points the routes at them and empties the shared singletons around each test. The page
 * tests push "/" before they load the view, act through the router, and read the result back from
 * the loaded items. Slides, fades and deletions finish later than the call that starts them, so
 * the tests wait for them before checking an end state and skip the wait where they look at the
 * state in between.
 */
#include "app/router/router_stack_binder.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/widgets_fixture_test.h"
#include "platform/get/get.h"
#include "platform/router/overlay_host.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"

#include <QQmlEngine>
#include <QPointer>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

/// A controller that a page registers from QML, to see which route scope it lands in.
class PageController : public QObject, public GetLifeCycle
{
    Q_OBJECT
};

// Lets QML reach Get::put. The probe page calls it from Component.onCompleted, so the registration
// happens while the router's push is still building that page.
class ControllerProbe : public QObject
{
    Q_OBJECT
public:
    // The new controller is handed over to Get and no pointer is kept here; the test follows it
    // through Get::isRegistered.
    Q_INVOKABLE void registerController() { Get::put(new PageController); }
};

// One page serves all the routes and names itself after the route, with slashes turned into
// underscores: "/a" becomes "page_a" and "/" becomes "page_". It counts the taps that reach it,
// which is how the tests prove that an overlay kept a tap to itself.
const char* kProbePage = R"(
import QtQuick
import RouterTest
Rectangle {
    property string routeName
    property var routeArguments
    property string title: ""
    property int taps: 0
    objectName: "page" + routeName.replace(/\//g, "_")
    color: "white"
    TapHandler { onTapped: parent.taps++ }
    Component.onCompleted: if (title === "withController") Probe.registerController()
}
)";

// Smaller than the 375 by 812 window, so there is room beside it for a tap outside. It has no tap
// handler of its own.
const char* kCard = R"(
import QtQuick
Rectangle { objectName: "card"; width: 200; height: 120; color: "white" }
)";

// A sheet whose row closes it from its tap, as a picker does.
const char* kPicker = R"(
import QtQuick
import App
Rectangle {
    objectName: "picker"; width: 375; height: 600; color: "white"
    TapHandler { onTapped: Router.closeBottomSheet("row") }
}
)";

// Differs from the plain card in its openTransitionMs property, which is how content asks the
// overlay for an opening fade.
const char* kFadingCard = R"(
import QtQuick
Rectangle { objectName: "fadingCard"; readonly property int openTransitionMs: 300; width: 200; height: 120; color: "white" }
)";

// The message property is filled from the map given to OverlayHost::show.
const char* kToast = R"(
import QtQuick
Text { property string message; objectName: "toastText"; text: message; anchors.centerIn: parent }
)";

// The members are destroyed in reverse order, so the loaded page goes before the files its QML
// came from. TearDown runs earlier still, while the page is alive.
class RouterViewTest : public ::testing::Test
{
protected:
    // Registered once for the suite, because QML type registration holds for the whole process.
    static void SetUpTestSuite()
    {
        // The engine that imports RouterTest calls the factory and owns the probe it returns.
        qmlRegisterSingletonType<ControllerProbe>("RouterTest", 1, 0, "Probe",
                                                  [](QQmlEngine*, QJSEngine*) -> QObject* { return new ControllerProbe; });
    }

    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test starts without its
        // QML files.
        ASSERT_TRUE(files.isValid());
        pageUrl = files.write("Page.qml", kProbePage);
        cardUrl = files.write("Card.qml", kCard);
        toastUrl = files.write("Toast.qml", kToast);
        pickerUrl = files.write("Picker.qml", kPicker);
        // The router outlives a single test, so routes and pages from an earlier one are dropped
        // before the table is filled.
        router().reset();
        router().setRoutes({GetPage("/", pageUrl, RouteTransition::Fade), GetPage("/a", pageUrl), GetPage("/b", pageUrl)});
        // Same page file as the others, but its title makes the page register a controller when it
        // completes.
        GetPage withController("/c", pageUrl);
        withController.pageProperties = {{"title", "withController"}};
        router().addRoute(withController);
    }
    void TearDown() override
    {
        router().reset();
        Get::reset();
        OverlayHost::instance().clear();
    }

    static Router& router() { return Router::instance(); }

    // Looks the stack up anew on each call, so it gives the top page of that moment. The view must
    // be loaded first.
    QQuickItem* current()
    {
        auto* stack = page.find<QQuickItem>("routerStack");
        return stack->property("currentItem").value<QQuickItem*>();
    }
    // The depth the view reports, which is apart from router().depth(): the tests compare the two
    // to see that the view keeps up.
    int depth() { return page.root()->property("depth").toInt(); }
    // Waits for the running transition to end. The result tells whether it did, so callers wrap it
    // in ASSERT_TRUE rather than go on to check a page in mid-slide.
    bool idle()
    {
        return page.waitFor([&] { return !page.find<QQuickItem>("routerStack")->property("busy").toBool(); });
    }

    QmlFiles files;
    QUrl pageUrl, cardUrl, toastUrl, pickerUrl;
    PageHarness page;
};

// The depth goes 1, 2, 1 for a push and a pop, stays 1 over the replacement, then goes 2 and back
// to 1 when the lower page is removed.
TEST_F(RouterViewTest, FollowsPushPopReplaceAndRemovalFromBelow)
{
    // Pushed before the view exists, so the view has to take up a stack that is already there
    // instead of following a change.
    router().toNamed("/");
    ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    EXPECT_TRUE(router().hasContext());
    EXPECT_EQ(depth(), 1) << "a stack built before the view is shown at once";
    EXPECT_EQ(current()->objectName(), "page_");

    router().toNamed("/a", QVariantMap{{"n", 1}});
    EXPECT_EQ(depth(), 2);
    // A QPointer turns null when its object is deleted, which is what the wait after the pop looks
    // for.
    QPointer<QQuickItem> pageA = current();
    EXPECT_EQ(pageA->objectName(), "page_a");
    EXPECT_EQ(pageA->property("routeArguments").toMap().value("n").toInt(), 1);

    router().back();
    // The depth falls at once, although the popped page lives on until its animation is over.
    EXPECT_EQ(depth(), 1);
    ASSERT_TRUE(idle());
    EXPECT_TRUE(page.waitFor([&] { return pageA.isNull(); })) << "a popped page is deleted once its animation ends";

    router().offNamed("/b");
    ASSERT_TRUE(idle());
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(current()->objectName(), "page_b");

    router().toNamed("/a");
    // Kept to compare identity later: a page rebuilt for the same route would have the same object
    // name but another address.
    QQuickItem* top = current();
    router().removeRoute("/b"); // from below, while the push still animates, as the splash route leaves
    ASSERT_TRUE(idle());
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(current(), top) << "the page on top stays the same object";
    EXPECT_TRUE(top->isVisible());
    EXPECT_EQ(top->x(), 0) << "the interrupted push still ends in place";

    // With /a below them, /b and /c make three pages, so offAllNamed has several to clear at once.
    router().toNamed("/b", {}, {}, false);
    router().toNamed("/c");
    router().offAllNamed("/b");
    ASSERT_TRUE(idle());
    EXPECT_EQ(depth(), 1);
    EXPECT_EQ(current()->objectName(), "page_b");
    EXPECT_EQ(router().depth(), 1);
}

// The stack's own transitions: the page pushed slides in from the right over the one below, which
// is hidden once it is covered; a page popped slides out to the right and the one below returns.
TEST_F(RouterViewTest, PushAndPopSlideAndOnlyTheTopPageStaysShown)
{
    router().toNamed("/");
    ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    QPointer<QQuickItem> home = current();
    auto* stack = page.find<QQuickItem>("routerStack");

    router().toNamed("/a");
    // Read straight after the push, with no wait, so the checks that follow see the slide at its
    // beginning.
    QQuickItem* pageA = current();
    EXPECT_TRUE(stack->property("busy").toBool());
    EXPECT_GT(pageA->x(), 0) << "it starts at the right edge";
    EXPECT_TRUE(home->isVisible()) << "the page below shows while the new one slides over it";
    // Near the left edge, which the page coming in from the right has not covered yet: the click
    // falls where the home page still shows.
    QTest::mouseClick(page.window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(home->property("taps").toInt(), 0) << "a second tap under the sliding page stays off the page below";
    // As a direct child of the stack with the stack's width, the page has an x in stack
    // coordinates, so 0 means it fills its place.
    EXPECT_EQ(pageA->parentItem(), stack);
    EXPECT_EQ(pageA->width(), stack->width());
    ASSERT_TRUE(idle());
    EXPECT_EQ(pageA->x(), 0);
    EXPECT_TRUE(pageA->isVisible());
    EXPECT_FALSE(home->isVisible()) << "a covered page is hidden";

    QPointer<QQuickItem> leaving = pageA;
    router().back();
    // The stack's current item changes as soon as back() is called, while the old page is still
    // sliding out.
    EXPECT_EQ(current(), home.data());
    EXPECT_TRUE(home->isVisible());
    EXPECT_TRUE(leaving->isVisible()) << "the popped page slides out on top";
    ASSERT_TRUE(idle());
    EXPECT_EQ(home->x(), 0);
    EXPECT_EQ(home->opacity(), 1);
    EXPECT_TRUE(page.waitFor([&] { return leaving.isNull(); }));
    // The earlier click left the counter at 0, so exactly 1 shows that this click arrived and the
    // blocked one was not delivered late.
    QTest::mouseClick(page.window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(home->property("taps").toInt(), 1) << "on top again, it takes taps";
}

TEST_F(RouterViewTest, ControllersAPageRegistersEndAfterThePageIsGone)
{
    router().toNamed("/");
    ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    router().toNamed("/c");
    ASSERT_TRUE(Get::isRegistered<PageController>()) << "the page registered its controller while it was built";
    ASSERT_TRUE(idle());

    router().back();
    EXPECT_TRUE(Get::isRegistered<PageController>()) << "kept while the page animates out";
    ASSERT_TRUE(idle());
    // The page may be deleted a little after the stack stops being busy, so the end of the
    // controller is waited for too.
    EXPECT_TRUE(page.waitFor([] { return !Get::isRegistered<PageController>(); }));
}

TEST_F(RouterViewTest, DialogsAndSheetsShowAboveThePagesAndCloseOnATapOutside)
{
    router().toNamed("/");
    ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));

    // The call opens the dialog and returns without an answer; the answer is collected once the
    // dialog has closed.
    auto answer = router().dialog(RoutePage{cardUrl, {}});
    QQuickItem* card = page.item("card");
    // The 200 by 120 card should be centred on 187.5, 406. One pixel of tolerance allows for
    // rounding to whole pixels.
    const QPointF centre = card->mapToScene(QPointF(card->width() / 2, card->height() / 2));
    EXPECT_NEAR(centre.x(), 375 / 2.0, 1);
    EXPECT_NEAR(centre.y(), 812 / 2.0, 1);
    page.tap("card"); // on the card: stays open
    EXPECT_TRUE(router().isDialogOpen());

    // The card covers about x 87 to 288 and y 346 to 466, so (10, 10) is well outside it.
    QTest::mouseClick(page.window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(router().isDialogOpen());
    EXPECT_EQ(current()->property("taps").toInt(), 0) << "neither tap reached the page under the dialog";
    // Closing by a tap outside answers with an empty QVariant, which callers can tell from a
    // picked value.
    EXPECT_EQ(QCoro::waitFor(answer), QVariant());
    // The sheet below shows the same card under the same object name, so the dialog's copy must be
    // gone before the next lookup.
    EXPECT_TRUE(page.waitFor([&] { return !page.exists("card"); }));

    // The last option switches off closing by a tap outside; closing it from code still works and
    // still delivers a result.
    auto sheet = router().bottomSheet(RoutePage{cardUrl, {}}, DialogOptions{{}, {}, false});
    QQuickItem* sheetCard = page.item("card");
    EXPECT_EQ(sheetCard->width(), 375) << "a sheet spans the width";
    // The card's lower edge, mapped to the window, lies on the window's bottom at 812.
    EXPECT_NEAR(sheetCard->mapToScene(QPointF(0, sheetCard->height())).y(), 812, 1);
    QTest::mouseClick(page.window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(router().isBottomSheetOpen()) << "not dismissible";
    router().closeBottomSheet("picked");
    EXPECT_EQ(QCoro::waitFor(sheet), QVariant("picked"));
    EXPECT_EQ(current()->property("taps").toInt(), 0);
    ASSERT_TRUE(page.waitFor([&] { return !page.exists("card"); }));
    auto picked = router().bottomSheet(RoutePage{pickerUrl, {}});
    // The picker closes itself from inside its own tap handler, so the overlay starts to close
    // while that tap is still being handled.
    page.tap("picker");
    EXPECT_EQ(QCoro::waitFor(picked), QVariant("row"));
    EXPECT_EQ(current()->property("taps").toInt(), 0) << "the tap that closed the sheet stays with the sheet";
    ASSERT_TRUE(page.waitFor([&] { return !page.exists("picker"); }));
    QTest::mouseClick(page.window(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(current()->property("taps").toInt(), 1) << "with nothing over it the page takes taps again";
}

TEST_F(RouterViewTest, ADialogThatAsksForAnOpeningTransitionFadesInWithItsVeil)
{
    router().toNamed("/");
    ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    auto plain = router().dialog(RoutePage{cardUrl, {}});
    EXPECT_EQ(page.item("routeOverlay")->opacity(), 1) << "others appear at once";
    router().closeDialog();
    QCoro::waitFor(plain);
    ASSERT_TRUE(page.waitFor([&] { return !page.exists("card"); }));

    auto fading = router().dialog(RoutePage{files.write("FadingCard.qml", kFadingCard), {}});
    ASSERT_TRUE(page.waitFor([&] { return page.exists("fadingCard"); }));
    // Climbs from the card over its holder to the overlay. An item put between them in the
    // overlay's QML would make this find the wrong one.
    auto* overlay = qobject_cast<QQuickItem*>(page.item("fadingCard")->parentItem()->parentItem());
    ASSERT_TRUE(overlay);
    // Has to be read soon after the card appears: the fade lasts 300 ms and afterwards the opacity
    // is 1.
    EXPECT_LT(overlay->opacity(), 1);
    ASSERT_TRUE(page.waitFor([&] { return overlay->opacity() == 1; }));
    router().closeDialog();
    QCoro::waitFor(fading);
}

// On a dark page a dark sheet would melt into what is behind it: it gets an edge, and the scrim dims more.
TEST_F(RouterViewTest, ADarkSheetHasAnEdgeAndDimsThePageMoreThanALightOne)
{
    router().toNamed("/");
    ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    // Holds plain values, because the overlay they are read from is gone by the time the two
    // themes are compared.
    struct Seen
    {
        bool edge;
        double scrim;
    };
    // Runs a whole round of opening, measuring and closing under one theme. It returns after the
    // card has gone, so the next round cannot measure the previous sheet.
    const auto open = [&](Brightness brightness) {
        updateTheme(brightness);
        auto sheet = router().bottomSheet(RoutePage{cardUrl, {}});
        EXPECT_TRUE(page.waitFor([&] { return page.exists("card"); }));
        const Seen seen{page.item("routeOverlaySheetEdge")->isVisible(),
                        page.item("routeOverlayScrim")->property("color").value<QColor>().alphaF()};
        router().closeBottomSheet();
        (void)QCoro::waitFor(sheet);
        EXPECT_TRUE(page.waitFor([&] { return !page.exists("card"); }));
        return seen;
    };
    const Seen light = open(Brightness::light);
    const Seen dark = open(Brightness::dark);
    // The theme is shared by the process, so it is set back to light before the checks.
    updateTheme(Brightness::light);
    EXPECT_FALSE(light.edge);
    EXPECT_TRUE(dark.edge);
    EXPECT_GT(dark.scrim, light.scrim);
}

// A button that opens a sheet, and the sheet's own button where the second tap of a double tap lands.
TEST_F(RouterViewTest, ASheetTakesNoTapsUntilADoubleTapsIntervalHasPassed)
{
    router().toNamed("/");
    ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    // The other tests tap right after opening and count on there being no guard, so it is set here
    // and put back to 0 at the end.
    RouterStackBinder::setOpenTapGuardMs(300);
    auto picked = router().bottomSheet(RoutePage{pickerUrl, {}});
    ASSERT_TRUE(page.waitFor([&] { return page.exists("picker"); }));
    page.tap("picker");
    EXPECT_TRUE(router().isBottomSheetOpen()) << "the tap right after it opened pressed the sheet";
    EXPECT_EQ(current()->property("taps").toInt(), 0) << "nor did it reach the page";
    // The overlay's settled property turns true when the guard interval is over; from then on the
    // same tap closes the sheet.
    ASSERT_TRUE(page.waitFor([&] { return page.item("routeOverlay")->property("settled").toBool(); }));
    page.tap("picker");
    EXPECT_EQ(QCoro::waitFor(picked), QVariant("row"));
    RouterStackBinder::setOpenTapGuardMs(0);
}

// The sheet's own button closes it, and the second tap of that double tap comes where the button was.
TEST_F(RouterViewTest, TheSecondTapOnAClosingSheetLandsNowhere)
{
    router().toNamed("/");
    ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));
    RouterStackBinder::setOpenTapGuardMs(300);
    auto picked = router().bottomSheet(RoutePage{pickerUrl, {}});
    ASSERT_TRUE(page.waitFor([&] { return page.exists("picker") && page.item("routeOverlay")->property("settled").toBool(); }));
    QQuickItem* picker = page.item("picker");
    // The window position is worked out while the picker is still there, since the later clicks
    // must hit the same spot without it.
    const QPoint at = picker->mapToScene(QPointF(picker->width() / 2, picker->height() / 2)).toPoint();
    page.tap("picker");
    EXPECT_EQ(QCoro::waitFor(picked), QVariant("row"));
    // The result has been delivered but the overlay is still in place, and it swallows this click.
    QTest::mouseClick(page.window(), Qt::LeftButton, {}, at);
    EXPECT_EQ(current()->property("taps").toInt(), 0) << "the second tap reached the page under the closed sheet";
    // The closed sheet's overlay stays until the interval has passed. Its disappearance marks the
    // moment when the page may be tapped again.
    ASSERT_TRUE(page.waitFor([&] { return !page.exists("routeOverlay"); }));
    QTest::mouseClick(page.window(), Qt::LeftButton, {}, at);
    EXPECT_EQ(current()->property("taps").toInt(), 1) << "once the interval has passed the page takes taps again";
    RouterStackBinder::setOpenTapGuardMs(0);
}

TEST_F(RouterViewTest, OverlayLayerShowsEntriesWithoutAPage)
{
    // Loads the overlay layer on its own, with no route pushed, to show that its entries need no
    // page. The id from show() is what takes the entry away again.
    ASSERT_TRUE(page.load(QUrl("qrc:/App/app/router/OverlayLayer.qml")));
    const int id = OverlayHost::instance().show(toastUrl, {{"message", "Copied"}});
    EXPECT_TRUE(page.waitFor([&] { return page.exists("toastText"); }));
    EXPECT_EQ(page.text("toastText"), "Copied");
    OverlayHost::instance().dismiss(id);
    EXPECT_TRUE(page.waitFor([&] { return !page.exists("toastText"); }));
}

} // namespace

#include "router_view_test.moc"
