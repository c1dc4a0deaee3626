/*
 * Checks how a binding finds, creates, shares and removes a page's controller, first with bare
 * PageControllerBinding objects and then through QML pages written to files and loaded in a
 * PageHarness. Two controller types are listed once for the suite, one with a factory and one
 * without, and the tests look in Get to see what a page registered. g_created counts
 * constructions, and the closed flag shows that a removal reached the controller. Router, Get and
 * the pending deletions are process-wide, so TearDown clears them after each test.
 */
#include "common/base/base_controller.h"
#include "common/base/page_controller_binding.h"
#include "common/log/console_capture_test.h"
#include "common/theme/app_theme_data.h"
#include "common/widgets/widgets_fixture_test.h"
#include "platform/router/router.h"
#include "tests/support/page_harness.h"

#include <QCoreApplication>
#include <QEvent>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace {

// Counts constructions of PageBindingTestController. SetUp zeroes it, because the variable
// outlives a single test.
int g_created = 0;

// The controller most pages here name. Its constant title proves that a page's bindings reached
// it.
class PageBindingTestController : public BaseController
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)

public:
    // Counts direct construction too, so a test that makes one itself starts from 1, not 0.
    PageBindingTestController() { ++g_created; }
    QString title() const { return QStringLiteral("Orders"); }
    // Calls the base first, so the usual closing work still happens, and then leaves a mark the
    // tests can read.
    void onClose() override
    {
        BaseController::onClose();
        closed = true;
    }
    bool closed = false;
};

/// Listed without a factory: only a route binding registers it.
class BoundOnlyController : public BaseController
{
    Q_OBJECT
};

const char* kPage = R"(
import QtQuick
import App
BasePage {
    id: page
    property string routeName
    controllerType: "PageBindingTestController"
    appBar: Component { Rectangle { objectName: "bar"; height: 44; color: "gray" } }
    Text { objectName: "title"; text: page.controller.title }
}
)";

// Sets an app bar although bodyOnly is on, so the test can show that the bar is not built. The tag
// and deleteOnClose: false let the controller be found after the page has gone.
const char* kBodyOnlyPage = R"(
import QtQuick
import App
BasePage {
    bodyOnly: true
    controllerType: "PageBindingTestController"
    controllerTag: "second"
    deleteOnClose: false
    appBar: Component { Rectangle { objectName: "bar"; height: 44 } }
    Rectangle { objectName: "content"; anchors.fill: parent }
}
)";

const char* kStatePage = R"(
import QtQuick
import App
BaseState {
    id: page
    controllerType: "PageBindingTestController"
    Text { objectName: "title"; text: page.controller.title }
}
)";

// Pieces computed by redefining the builders in place of setting the properties; a state page
// keeps its scaffold whatever it asks of the body-only form and the wrapper.
const char* kBuilderPage = R"(
import QtQuick
import App
BasePage {
    controllerType: "PageBindingTestController"
    Component { id: bar; Rectangle { objectName: "builtBar"; height: 30 } }
    Component { id: wrapper; Rectangle { objectName: "wrapper"; anchors.fill: parent } }
    function buildAppBar() { return bar }
    function getBackgroundColor() { return "#123456" }
    function getPageContainer(scaffold) { return wrapper }
}
)";

// Asks for both things a state page refuses, plus an app bar, which it does honour.
const char* kStateAskingForWrappers = R"(
import QtQuick
import App
BaseState {
    controllerType: "PageBindingTestController"
    bodyOnly: true
    pageContainer: Component { Rectangle { objectName: "wrapper"; anchors.fill: parent } }
    appBar: Component { Rectangle { objectName: "bar"; height: 44 } }
}
)";

// The first route names no controller, so whatever appears in the locator later comes from the
// second route.
const char* kRootPage = R"(
import QtQuick
Rectangle { property string routeName; color: "white" }
)";

// With deleteOnClose off the page does not remove its controller, which leaves the route's scope
// as the one to end it.
const char* kRoutedPage = R"(
import QtQuick
import App
BasePage {
    id: page
    property string routeName
    controllerType: "PageBindingTestController"
    controllerTag: "routed"
    deleteOnClose: false
    Text { objectName: "title"; text: page.controller.title }
}
)";

// Reads page.controller only inside touch(), so the page loads without the warning and the test
// chooses when it comes.
const char* kUnboundPage = R"(
import QtQuick
import App
BasePage {
    id: page
    controllerType: "BoundOnlyController"
    Rectangle { objectName: "content"; width: 10; height: 10 }
    function touch() { return page.controller }
}
)";

// Delivers the pending deleteLater() deletions of all objects at once, since a test body does not
// return to an event loop that would do it.
void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

class PageControllerBindingTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Listing by hand stands in for the static initialiser a real controller has. The entries
        // stay for the whole suite, while the instances go after each test.
        PageControllerRegistry::add<PageBindingTestController>([] { return new PageBindingTestController; });
        // With no factory the entry's create stays empty, so a page naming this type cannot make
        // one.
        PageControllerRegistry::add<BoundOnlyController>();
    }
    void SetUp() override
    {
        g_created = 0;
        ASSERT_TRUE(files.isValid());
    }
    void TearDown() override
    {
        // The router goes first, then the registrations, and last the deletions that either step
        // has posted. Flushing earlier would leave those objects to the next test.
        Router::instance().reset();
        Get::reset();
        flushDeletes();
    }

    QmlFiles files;
};

TEST_F(PageControllerBindingTest, PagesOfOneTypeShareTheControllerTheFirstRegistered)
{
    PageControllerBinding first;
    first.setTypeName("PageBindingTestController");
    // No QML engine builds this binding, so the test completes it by hand, after the type name is
    // set.
    first.componentComplete();
    auto* controller = Get::tryFind<PageBindingTestController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(first.controller(), controller);

    PageControllerBinding second;
    second.setTypeName("PageBindingTestController");
    second.componentComplete();
    // The second page finds the registration and does not call the factory, so the count stays at
    // 1.
    EXPECT_EQ(second.controller(), controller);
    EXPECT_EQ(g_created, 1);

    first.onClose();
    // Reads the raw pointer after the removal, which relies on the controller's deletion being
    // deferred rather than immediate.
    EXPECT_TRUE(controller->closed) << "the first page to close removes the shared controller";
    EXPECT_TRUE(controller->cancelToken()->isCancelled());
    // The second binding does not cache, so it looks again and sees that the shared controller has
    // gone.
    EXPECT_EQ(second.safeController(), nullptr);
    second.onClose(); // nothing left to remove
}

TEST_F(PageControllerBindingTest, ARegisteredControllerIsUsedAndTagsKeepControllersApart)
{
    // Registered before any binding exists, and already counted as 1. The untagged page must leave
    // that count alone.
    auto* bound = Get::put(new PageBindingTestController); // as a route binding does
    ASSERT_EQ(g_created, 1);

    PageControllerBinding page;
    page.setTypeName("PageBindingTestController");
    page.setDeleteOnClose(false);
    page.componentComplete();
    EXPECT_EQ(page.controller(), bound);
    EXPECT_EQ(g_created, 1) << "an existing registration is never replaced";

    PageControllerBinding tagged;
    tagged.setTypeName("PageBindingTestController");
    tagged.setTag("btc_usdt");
    tagged.componentComplete();
    // The tag is part of the key, so the untagged instance does not satisfy this page and the
    // factory makes a second one.
    EXPECT_EQ(g_created, 2);
    EXPECT_NE(tagged.controller(), bound);
    EXPECT_EQ(tagged.controller(), Get::tryFind<PageBindingTestController>("btc_usdt"));

    page.onClose();
    EXPECT_EQ(Get::tryFind<PageBindingTestController>(), bound) << "deleteOnClose off leaves it registered";
    tagged.onClose();
    EXPECT_FALSE(Get::isRegistered<PageBindingTestController>("btc_usdt"));
}

TEST_F(PageControllerBindingTest, ControllerNobodyRegisteredIsNullWithAWarning)
{
    // Declared before the bindings so that their warnings are captured from the start.
    ConsoleCapture console;
    PageControllerBinding page;
    page.setTypeName("BoundOnlyController");
    page.componentComplete();
    // safeController() has to be read before controller(), whose warning names the type and would
    // spoil the check for silence.
    EXPECT_EQ(page.safeController(), nullptr);
    EXPECT_FALSE(console.all().contains("BoundOnlyController")) << "safeController is silent";
    EXPECT_EQ(page.controller(), nullptr);
    EXPECT_TRUE(console.all().contains("no BoundOnlyController is registered")) << console.all().toStdString();

    PageControllerBinding unknown;
    unknown.setTypeName("NoSuchController");
    unknown.componentComplete();
    // An unlisted name warns as soon as the binding completes, without anyone reading the
    // controller.
    EXPECT_TRUE(console.all().contains("NoSuchController is listed")) << console.all().toStdString();
}

TEST_F(PageControllerBindingTest, PageBuildsItsScaffoldAroundTheControllersData)
{
    // Lives outside the block, so it can be checked after the page is destroyed, and turns null if
    // the controller is deleted.
    QPointer<PageBindingTestController> controller;
    {
        PageHarness page;
        ASSERT_TRUE(page.load(files.write("Page.qml", kPage)));
        controller = Get::tryFind<PageBindingTestController>();
        ASSERT_TRUE(controller);
        EXPECT_EQ(page.text("title"), "Orders");
        QQuickItem* bar = page.item("bar");
        QQuickItem* body = page.item("basePageBody");
        EXPECT_EQ(body->y(), bar->height()) << "the body sits below the app bar";
        // The page is 812 high and the bar takes 44, which leaves 768 for the body.
        EXPECT_EQ(body->height(), 812 - 44);
        EXPECT_TRUE(page.item("basePageBackground")->isVisible());
        EXPECT_EQ(page.item("basePageBackground")->property("color").value<QColor>(),
                  AppThemeData::instance().currentColors()->bgCommonPrimary());
    }
    // Deletion may still be pending here, so either state passes. The null test comes first to
    // keep closed from being read through a null pointer.
    EXPECT_TRUE(controller.isNull() || controller->closed) << "the page's controller goes with the page";
    EXPECT_FALSE(Get::isRegistered<PageBindingTestController>());
}

TEST_F(PageControllerBindingTest, BodyOnlyPageHasNoScaffoldAndCanKeepItsController)
{
    {
        PageHarness page;
        ASSERT_TRUE(page.load(files.write("BodyOnly.qml", kBodyOnlyPage)));
        EXPECT_FALSE(page.exists("bar"));
        EXPECT_FALSE(page.item("basePageBackground")->isVisible());
        // Without a bar the content gets the full 812.
        EXPECT_EQ(page.item("content")->height(), 812);
    }
    EXPECT_TRUE(Get::isRegistered<PageBindingTestController>("second")) << "deleteOnClose: false";
}

TEST_F(PageControllerBindingTest, BuildersRedefinedByAPageMakeItsScaffold)
{
    {
        PageHarness page;
        ASSERT_TRUE(page.load(files.write("Builders.qml", kBuilderPage)));
        EXPECT_EQ(page.item("basePageBody")->y(), 30) << "the app bar of buildAppBar()";
        EXPECT_EQ(page.item("basePageBackground")->property("color").value<QColor>(), QColor("#123456"));
        QQuickItem* wrapper = page.item("wrapper");
        EXPECT_EQ(page.item("basePageScaffold")->parentItem(), wrapper) << "the scaffold sits in getPageContainer()";
    }
    // The first page ended with its block, so this one does not share the untagged controller with
    // it.
    PageHarness page;
    ASSERT_TRUE(page.load(files.write("StateWrappers.qml", kStateAskingForWrappers)));
    EXPECT_FALSE(page.exists("wrapper")) << "a state page has no outer wrapper";
    EXPECT_TRUE(page.item("basePageBackground")->isVisible()) << "nor a body-only form";
    // The bar still pushes the body down by 44, so the state page kept its scaffold.
    EXPECT_EQ(page.item("basePageBody")->y(), 44);
}

TEST_F(PageControllerBindingTest, StatePageAndPageWithoutItsControllerBuild)
{
    {
        PageHarness page;
        ASSERT_TRUE(page.load(files.write("State.qml", kStatePage)));
        EXPECT_EQ(page.text("title"), "Orders");
        // A state page takes its default background from pagePrimary, where the plain page above
        // takes bgCommonPrimary.
        EXPECT_EQ(page.item("basePageBackground")->property("color").value<QColor>(),
                  AppThemeData::instance().currentColors()->pagePrimary());
    }
    PageHarness page;
    QObject* root = page.load(files.write("Unbound.qml", kUnboundPage));
    ASSERT_TRUE(root) << "a page whose controller nobody registered still builds";
    EXPECT_TRUE(page.exists("content"));
    // Announced before touch(), because that call is what reads the controller and raises the
    // warning.
    page.expectWarning("no BoundOnlyController is registered");
    QVariant result;
    QMetaObject::invokeMethod(root, "touch", Q_RETURN_ARG(QVariant, result));
    // The null may arrive as an empty variant or as a variant holding a null pointer.
    EXPECT_TRUE(result.isNull() || result.value<QObject*>() == nullptr);
}

TEST_F(PageControllerBindingTest, ControllerOfARoutedPageEndsWithTheRoute)
{
    Router& router = Router::instance();
    router.setRoutes({GetPage("/", files.write("Root.qml", kRootPage)), GetPage("/orders", files.write("Routed.qml", kRoutedPage))});
    // The first route is entered before the stack view loads, so the view has a page to show from
    // the start.
    router.toNamed("/");
    PageHarness view;
    ASSERT_TRUE(view.load(QUrl("qrc:/App/app/router/RouterStackView.qml")));

    router.toNamed("/orders");
    QPointer<PageBindingTestController> controller = Get::tryFind<PageBindingTestController>("routed");
    ASSERT_TRUE(controller) << "the page registered its controller while it was built";
    EXPECT_EQ(view.text("title"), "Orders");

    router.back();
    // The page may leave some time after back(), so the condition is polled, and each try flushes
    // deletions so that the pointer can turn null.
    EXPECT_TRUE(view.waitFor([&] {
        flushDeletes();
        return controller.isNull();
    })) << "the route's scope ends the controller even when the page keeps it";
    EXPECT_FALSE(Get::isRegistered<PageBindingTestController>("routed"));
}

} // namespace

#include "page_controller_binding_test.moc"
