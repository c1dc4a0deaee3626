/*
 * Drives a Router through pushes, pops, replacements and removals, then checks its stack, its
 * awaited results and what its collaborators recorded. The fixture registers a small set of plain
 * routes under a virtual clock, and tests add their own pages where they need guards, builders or
 * bindings. Helper middlewares, an observer and a controller write into string logs, so the order
 * of callbacks is asserted as one list comparison. Teardown resets the router, then the Get
 * registry, then the clock.
 */
#include "platform/router/router.h"

#include "platform/core/clock.h"
#include "platform/get/get.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include "tests/support/await_task.h"
#include "tests/support/scoped_instance.h"
#include <string>
#include <vector>
#include <optional>

namespace {

using namespace test_tasks;

// Reads the flag through a pointer on every redirect check, so a test can change the sign-in state
// after the page is registered. The flag must outlive the navigations that consult it.
struct Guard : GetMiddleware
{
    explicit Guard(bool* signedIn) : GetMiddleware(0), signedIn(signedIn) {}
    std::optional<RouteSettings> redirect(const QString&) override
    {
        if (*signedIn)
            return std::nullopt;
        return RouteSettings{"/login", {}, {}};
    }
    bool* signedIn;
};

/// Records its hooks into a shared log; wraps the built page.
struct Recorder : GetMiddleware
{
    Recorder(int priority, QString tag, QStringList* log) : GetMiddleware(priority), tag(std::move(tag)), log(log) {}
    // Returns the page unchanged; only the log entry matters, as it shows this hook running before
    // the page is built.
    GetPage onPageCalled(const GetPage& page) override
    {
        *log << tag + ".called " + page.name;
        return page;
    }
    RoutePage onPageBuilt(const RoutePage& page) override
    {
        *log << tag + ".built";
        // The incoming page is const, so a copy is changed and returned. Each Recorder inserts
        // under the same key, so with several in a chain the last one to run leaves its tag.
        RoutePage wrapped = page;
        wrapped.properties.insert("wrappedBy", tag);
        return wrapped;
    }
    void onPageDispose() override { *log << tag + ".dispose"; }
    QString tag;
    QStringList* log;
};

// Writes to a log it does not own, so the record of onClose can still be read once the controller
// is gone.
struct Controller : QObject, GetLifeCycle
{
    explicit Controller(QStringList* log) : log(log) {}
    void onClose() override { *log << "controller.close"; }
    QStringList* log;
};

struct Observer : RouteObserver
{
    // A null neighbour is written as "-", which keeps "no route there" visible in the log.
    static QString n(const RouteInfo* r) { return r ? r->name : QStringLiteral("-"); }
    void didPush(const RouteInfo& r, const RouteInfo* p) override { log << "push " + r.name + " over " + n(p); }
    void didPop(const RouteInfo& r, const RouteInfo* p) override { log << "pop " + r.name + " to " + n(p); }
    // The new route comes first in the parameters, but the text names the old one first: replacing
    // /a with /b gives "replace /a by /b".
    void didReplace(const RouteInfo* r, const RouteInfo* o) override { log << "replace " + n(o) + " by " + n(r); }
    void didRemove(const RouteInfo& r, const RouteInfo* p) override { log << "remove " + r.name + " above " + n(p); }
    QStringList log;
};

class RouterTest : public ::testing::Test
{
protected:
    // The clock is installed before any navigation. Route names carry their own slash, so "/login"
    // becomes "qrc:/pages/login.qml".
    void SetUp() override
    {
        useClock.emplace(clock);
        for (const char* name : {"/", "/splash", "/login", "/a", "/b", "/c", "/webView"})
            router.addRoute(GetPage{name, QUrl(QStringLiteral("qrc:/pages%1.qml").arg(name))});
    }
    // The order matters: routes go first, then the registry their bindings filled. Deferred
    // deletions are then flushed by hand, as no event loop is running here, and the virtual clock
    // stays installed until they are done.
    void TearDown() override
    {
        router.reset();
        Get::reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        useClock.reset();
    }

    QStringList names() const { return router.stackNames(); }
    void open(const QStringList& path)
    {
        for (const auto& name : path)
            router.toNamed(name);
    }

    // Declared before the router and the scoped instance, so it is destroyed after both.
    VirtualClock clock;
    Router router;
    std::optional<ScopedInstance<Clock>> useClock;
};

// The counters show that a redirect happens before both the binding and the builder: they stay at
// 0 through two guarded attempts and reach 1 only once the flag is set.
TEST_F(RouterTest, GuardRedirectsToLoginWithoutBuildingThePage)
{
    bool signedIn = false;
    int built = 0;
    int bound = 0;
    GetPage deposit{"/deposit", QUrl("qrc:/pages/deposit.qml")};
    deposit.binding = [&] { ++bound; };
    deposit.builder = [&](const RouteInfo&) { ++built; return RoutePage{QUrl("qrc:/pages/deposit.qml"), {}}; };
    deposit.middlewares = {std::make_shared<Guard>(&signedIn)};
    router.addRoute(deposit);
    open({"/"});

    router.toNamed("/deposit", QVariantMap{{"coin", "btc"}});
    EXPECT_EQ(names(), (QStringList{"/", "/login"}));
    EXPECT_EQ(built, 0);
    EXPECT_EQ(bound, 0);
    router.offAllNamed("/deposit");
    EXPECT_EQ(names(), (QStringList{"/login"})) << "every named push of a guarded path is checked";

    signedIn = true;
    router.toNamed("/deposit");
    EXPECT_EQ(router.currentRoute(), "/deposit");
    EXPECT_EQ(built, 1);
    EXPECT_EQ(bound, 1);
}

TEST_F(RouterTest, MiddlewaresRunByPriorityAndMayWrapThePage)
{
    QStringList log;
    GetPage page{"/wrapped", QUrl("qrc:/pages/w.qml")};
    // Listed with priority 5 before -1, so the expected log can only come from sorting: the lower
    // number runs first.
    page.middlewares = {std::make_shared<Recorder>(5, "late", &log), std::make_shared<Recorder>(-1, "early", &log)};
    router.addRoute(page);
    open({"/"});

    router.toNamed("/wrapped");
    EXPECT_EQ(log, (QStringList{"early.called /wrapped", "late.called /wrapped", "early.built", "late.built"}));
    // "late" receives the page already wrapped by "early" and overwrites its tag.
    EXPECT_EQ(router.top()->page.properties.value("wrappedBy").toString(), "late");
    router.back();
    // The push logged four entries, two hooks for each of two middlewares; mid(4) leaves only what
    // the pop added.
    EXPECT_EQ(log.mid(4), (QStringList{"early.dispose", "late.dispose"}));
}

TEST_F(RouterTest, ToNamedResolvesWithTheResultThePageIsPoppedWith)
{
    open({"/"});
    auto a = router.toNamed("/a");
    auto b = router.toNamed("/b");
    // The result goes to the popped top route, /b. The task for /a stays pending until offAllNamed
    // removes its route, and then yields an invalid QVariant.
    EXPECT_TRUE(router.back(42));
    EXPECT_FALSE(b.isReady()) << "the awaiting code resumes on a later turn, not inside back()";
    EXPECT_EQ(QCoro::waitFor(b), QVariant(42));
    router.offAllNamed("/login");
    EXPECT_EQ(QCoro::waitFor(a), QVariant()) << "removed without a result";
}

TEST_F(RouterTest, NavigationStacks)
{
    struct Case
    {
        // Printed when the case fails, since all cases share one assertion.
        const char* what;
        QStringList start;
        std::function<void(Router&)> op;
        QStringList expected;
    };
    const std::vector<Case> cases = {
        {"offAllNamed leaves only the new route", {"/", "/a", "/b"}, [](Router& r) { r.offAllNamed("/login"); }, {"/login"}},
        {"offNamed replaces the top", {"/", "/a"}, [](Router& r) { r.offNamed("/b"); }, {"/", "/b"}},
        {"popUntil a name", {"/", "/a", "/b", "/c"}, [](Router& r) { r.popUntil("/a"); }, {"/", "/a"}},
        {"popUntil an absent name stops at the bottom", {"/splash", "/a", "/b"}, [](Router& r) { r.popUntil("/x"); }, {"/splash"}},
        {"popUntilFirst", {"/", "/a", "/b"}, [](Router& r) { r.popUntilFirst(); }, {"/"}},
        {"back never pops the bottom route", {"/"}, [](Router& r) { EXPECT_FALSE(r.back()); }, {"/"}},
        {"offNamedUntil keeps the route that passes",
         {"/", "/a", "/b"},
         [](Router& r) { r.offNamedUntil("/webView", Router::withName("/")); },
         {"/", "/webView"}},
        {"offNamedUntil with a name not on the stack removes all",
         {"/", "/a"},
         [](Router& r) { r.offNamedUntil("/c", Router::withName("/x")); },
         {"/c"}},
        {"removeRoute takes the topmost of that name from the middle",
         {"/splash", "/a", "/a", "/b"},
         [](Router& r) { EXPECT_TRUE(r.removeRoute("/a")); },
         {"/splash", "/a", "/b"}},
        {"removeRoute keeps the last route", {"/splash"}, [](Router& r) { EXPECT_FALSE(r.removeRoute("/splash")); }, {"/splash"}},
    };
    // The fixture's router is reused, so each case resets it and registers the routes again before
    // building its start stack.
    for (const auto& c : cases) {
        router.reset();
        for (const char* name : {"/", "/splash", "/login", "/a", "/b", "/c", "/webView"})
            router.addRoute(GetPage{name, QUrl("qrc:/p.qml")});
        // The last argument turns duplicate prevention off; otherwise the start stack /splash, /a,
        // /a, /b would lose its second /a.
        for (const auto& name : c.start)
            router.toNamed(name, {}, {}, false);
        c.op(router);
        EXPECT_EQ(names(), c.expected) << c.what;
    }
}

// Before the last call the stack is /splash, /c. offAllNamed pushes /login over /c first, then
// removes the old routes from the top down, reporting both without a previous route although
// /splash lay beneath /c.
TEST_F(RouterTest, ObserversSeeEachChangeWithThePreviousRoute)
{
    Observer obs;
    router.addObserver(&obs);
    open({"/splash", "/"});
    router.toNamed("/a");
    router.offNamed("/b");
    router.back();
    router.toNamed("/c");
    router.removeRoute("/");
    router.offAllNamed("/login");
    EXPECT_EQ(obs.log, (QStringList{
                           "push /splash over -",
                           "push / over /splash",
                           "push /a over /",
                           "replace /a by /b",
                           "pop /b to /",
                           "push /c over /",
                           "remove / above /splash",
                           "push /login over /c",
                           "remove /c above -",
                           "remove /splash above -",
                       }));
    EXPECT_EQ(router.previousRoute(), "");
}

TEST_F(RouterTest, PreventDuplicatesSkipsThePushAndCompletesAtOnce)
{
    open({"/", "/webView"});
    // The query is left out of the comparison, so "/webView?url=x" counts as the /webView already
    // on top. The task is ready at once with an empty result, so an awaiting caller does not hang.
    auto skipped = router.toNamed("/webView?url=x");
    ASSERT_TRUE(skipped.isReady());
    EXPECT_EQ(QCoro::waitFor(skipped), QVariant());
    EXPECT_EQ(router.depth(), 2);

    router.toNamed("/webView", {}, {}, false);
    EXPECT_EQ(router.depth(), 3);
}

TEST_F(RouterTest, DialogsAreRoutesWithAwaitableResults)
{
    open({"/", "/a"});
    auto answer = router.dialog(RoutePage{QUrl("qrc:/dialogs/confirm.qml"), {}});
    EXPECT_TRUE(router.isDialogOpen());
    EXPECT_EQ(router.currentRoute(), "/a") << "a dialog is not the current page";
    // Closing is specific to the kind of route: with a dialog on top, a request to close a bottom
    // sheet is refused and leaves the dialog open.
    EXPECT_FALSE(router.closeBottomSheet());
    EXPECT_TRUE(router.closeDialog("confirmed"));
    EXPECT_FALSE(router.isDialogOpen());
    EXPECT_EQ(QCoro::waitFor(answer), QVariant("confirmed"));

    // The final false makes the sheet non-dismissible. That blocks only dismiss(); back() still
    // pops it and delivers 7.
    auto sheet = router.bottomSheet(RoutePage{QUrl("qrc:/sheets/pick.qml"), {}}, DialogOptions{{}, {}, false});
    const quint64 key = router.top()->key;
    EXPECT_TRUE(router.isBottomSheetOpen());
    EXPECT_FALSE(router.dismiss(qint64(key))) << "not dismissible by a tap outside";
    EXPECT_TRUE(router.back(7));
    EXPECT_EQ(QCoro::waitFor(sheet), QVariant(7));
}

TEST_F(RouterTest, QueryAndExplicitParametersMerge)
{
    open({"/"});
    // x and y come from the query, with %20 decoded to a space. z is given twice, and the explicit
    // value wins over "q". The map travels separately as arguments.
    router.toNamed("/a?x=1&y=two%20words&z=q", QVariantMap{{"source", "function_view"}}, {{"z", "explicit"}});
    EXPECT_EQ(router.currentRoute(), "/a");
    EXPECT_EQ(router.parameters(), (RouteParameters{{"x", "1"}, {"y", "two words"}, {"z", "explicit"}}));
    EXPECT_EQ(router.arguments().toMap().value("source").toString(), "function_view");
    EXPECT_EQ(router.previousRoute(), "/");

    // A page passed directly needs no registered route, yet its name is still split into path and
    // query.
    router.to(RoutePage{QUrl("qrc:/pages/history.qml"), {}}, "/futureTrade/futureHistory?tab=2");
    EXPECT_EQ(router.currentRoute(), "/futureTrade/futureHistory");
    EXPECT_EQ(router.parameters().value("tab"), "2");
}

TEST_F(RouterTest, UnknownRouteFailsAndPushesNothing)
{
    open({"/"});
    // The failure arrives through the returned task, and the stack is left as it was.
    auto task = router.toNamed("/nowhere");
    EXPECT_EQ(errorOf(task), "Router: no route named \"/nowhere\"");
    EXPECT_EQ(names(), QStringList{"/"});
    EXPECT_TRUE(router.routeNames().startsWith("/"));
    EXPECT_TRUE(router.hasRoute("/webView"));
    EXPECT_FALSE(router.hasRoute("/nowhere"));
}

TEST_F(RouterTest, ControllersOfABindingEndWithTheirRoute)
{
    QStringList log;
    GetPage home{"/ai/home", QUrl("qrc:/pages/ai.qml")};
    // lazyPut only stores the factory; the controller exists once find() asks for it. Hence the
    // find() calls below, without which there would be no onClose to log.
    home.binding = [&] { Get::lazyPut<Controller>([&] { return new Controller(&log); }); };
    router.addRoute(home);
    open({"/", "/ai/home"});
    Get::find<Controller>();
    router.back();
    // With no view attached, back() ends the route's scope at once.
    EXPECT_FALSE(Get::isRegistered<Controller>());
    EXPECT_EQ(log, QStringList{"controller.close"});

    // With a view attached, the scope ends when the view lets the page go.
    log.clear();
    router.attachView();
    EXPECT_TRUE(router.hasContext());
    router.toNamed("/ai/home");
    const quint64 key = router.top()->key;
    Get::find<Controller>();
    router.back();
    EXPECT_TRUE(Get::isRegistered<Controller>()) << "the page is still animating out";
    // The list names the routes the view still holds. While it contains this key the controller
    // survives; the empty list lets it go.
    router.releaseRouteViews({key});
    EXPECT_TRUE(Get::isRegistered<Controller>());
    router.releaseRouteViews({});
    EXPECT_FALSE(Get::isRegistered<Controller>());
    EXPECT_EQ(log, QStringList{"controller.close"});
    router.detachView();
}

} // namespace
