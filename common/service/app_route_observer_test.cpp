#include "common/service/app_route_observer.h"

#include <gtest/gtest.h>

namespace {

struct Recorder : RouteAware
{
    QStringList heard;
    void didPush() override { heard << "push"; }
    void didPop() override { heard << "pop"; }
    void didPushNext() override { heard << "pushNext"; }
    void didPopNext() override { heard << "popNext"; }
};

} // namespace

TEST(AppRouteObserverTest, APageHearsWhenItIsCoveredUncoveredAndPopped)
{
    Router router;
    for (const char* name : {"/", "/a", "/b"})
        router.addRoute(GetPage(name, QUrl(QStringLiteral("qrc:/none.qml"))));
    AppRouteObserver observer;
    router.addObserver(&observer);
    router.offAllNamed("/");
    router.toNamed("/a");

    Recorder home;
    observer.subscribe(&home, router.stack().first().key);
    Recorder onA;
    const quint64 aKey = router.top()->key;
    observer.subscribe(&onA, aKey);
    router.toNamed("/b");
    router.back();
    router.dialog(RoutePage{QUrl(QStringLiteral("qrc:/none.qml")), {}});
    router.closeDialog();
    router.back();
    EXPECT_EQ(onA.heard, (QStringList{"push", "pushNext", "popNext", "pop"}));
    EXPECT_EQ(home.heard, (QStringList{"push", "popNext"})); // subscribed while covered

    observer.unsubscribe(&onA);
    router.toNamed("/a");
    router.back();
    EXPECT_EQ(onA.heard.size(), 4);
    router.removeObserver(&observer);
}
