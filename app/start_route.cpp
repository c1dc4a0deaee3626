/*
 * Picks the route the app opens on and feeds the start page its state. initialRoute() prefers a
 * built splash page and falls back to the start page; StartPageState copies the current line and
 * sign-in state, then follows both through stored subscriptions.
 */
#include "app/start_route.h"

#include "common/base/qml_singleton.h"
#include "common/constant/router_name.h"

#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/user_service.h"
#include "platform/get/get.h"

GetPage startRoutePage()
{
    return GetPage(kStartRoute, QUrl(QStringLiteral("qrc:/App/app/StartPage.qml")), RouteTransition::Fade);
}

QString initialRoute(Router& router)
{
    // A splash route that still points at the coming-soon page counts as not built.
    if (router.hasRoute(kSplashRoute) && router.routePage(kSplashRoute) != QUrl(RouterName::comingSoonPage))
        return kSplashRoute;
    // Added only when missing, so repeated calls leave one entry.
    if (!router.hasRoute(kStartRoute))
        router.addRoute(startRoutePage());
    return kStartRoute;
}

StartPageState& StartPageState::instance()
{
    static StartPageState* state = new StartPageState(); // lives as long as the process
    return *state;
}

StartPageState* StartPageState::create(QQmlEngine*, QJSEngine*)
{
    StartPageState* state = sharedWithQml(instance());
    // Filled before QML gets the object, so its first bindings read real values.
    state->refresh();
    return state;
}

void StartPageState::refresh()
{
    SpeedTestDomainManager& lines = SpeedTestDomainManager::instance();
    _lineName = lines.fetcher().currentLine.name.value_or(QString());
    _baseUrl = lines.baseUrl();
    _line = lines.networkLineStream().listen([this](const NetworkLine& line) {
        _lineName = line.name.value_or(QString());
        _baseUrl = SpeedTestDomainManager::instance().baseUrl();
        Q_EMIT changed();
    });

    // Without a user service the page shows signed out until refresh() runs again.
    UserService* user = Get::tryFind<UserService>();
    _signedIn = user && user->isLoggedIn();
    _user = user ? Subscription(connect(user, &UserService::isLoggedInChanged, this, [this, user]() {
        _signedIn = user->isLoggedIn();
        Q_EMIT changed();
    }))
                 : Subscription();
    Q_EMIT changed();
}
