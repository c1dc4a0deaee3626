/*
 * Takes links from the platform channel, both those pushed while the app runs and the one it was
 * launched with, and passes them on once the start screens are gone. Every link goes through
 * handleLink, which either restarts the app's start sequence or keeps the link in _pending.
 * dispatchWhenReady then watches the router until the current route is no start route, takes the
 * link out and delivers it after the next frame. Delivery goes to the listeners of appLinkArrived
 * or, when there are none, to the URL router service.
 */
#include "common/service/deep_link_service.h"

#include "common/utils/navigation.h"
#include "common/base/error_zone.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/service/url_router_service.h"
#include "platform/channels/method_channel.h"
#include "platform/core/clock.h"
#include "platform/core/injection_points.h"
#include "platform/get/get.h"
#include "platform/router/router.h"

#include <QMetaMethod>

namespace {

// A static inside the function is built on first use, so a provider can be set at any point of
// startup.
std::function<QString(Router&)>& startRouteProvider()
{
    static std::function<QString(Router&)> provider;
    return provider;
}

// The route a restart goes to: the provider's choice, or the splash route while none is set.
QString startRoute(Router& router)
{
    return startRouteProvider() ? startRouteProvider()(router) : kSplashRoute;
}

bool isAppLink(const QString& link)
{
    for (const QString& prefix : URLRouterService::appSchemes) {
        if (link.startsWith(prefix))
            return true;
    }
    return false;
}

// The system opens the app with a web link only for the app's own sites.
bool isUniversalLink(const QString& link)
{
    return link.startsWith(QLatin1String("https://")) || link.startsWith(QLatin1String("http://"));
}

} // namespace

DeepLinkService::DeepLinkService(QObject* parent) : QObject(parent)
{
    MethodChannel(channelName).setMethodCallHandler(
        [this](const MethodCall& call) {
            // Calls of another method, or with an argument that is not text, are ignored.
            if (call.method == QLatin1String("handleDeepLink") && call.arguments.typeId() == QMetaType::QString) {
                const QString link = call.arguments.toString();
                logger.d(QStringLiteral("收到 Deep Link: ") + link);
                handleLink(link);
            }
        },
        this);
    Clock::instance().singleShot(1000, [this]() { requestInitialLink(); }, this);
}

DeepLinkService::~DeepLinkService()
{
    QObject::disconnect(_stackWatch);
}

DeepLinkService* DeepLinkService::registerService()
{
    return Get::findOrPut<DeepLinkService>([] { return new DeepLinkService(); }, {}, true);
}

// An empty function removes the provider, which brings back the splash route and is reported as
// not installed.
void DeepLinkService::setStartRouteProvider(std::function<QString(Router&)> provider)
{
    startRouteProvider() = std::move(provider);
    InjectionPoints::report(QStringLiteral("DeepLinkService::setStartRouteProvider"), bool(startRouteProvider()));
}

// While one of these is the current route, links are held back.
const QStringList& DeepLinkService::startRoutes()
{
    static const QStringList routes{kSplashRoute, QStringLiteral("/onboarding")};
    return routes;
}

void DeepLinkService::requestInitialLink()
{
    AppErrorZone::run(this, [this]() -> OwnedTask {
        try {
            const QVariant link = co_await MethodChannel(channelName).invoke(QStringLiteral("getInitialLink"));
            // Anything but text means that there was no launch link.
            if (link.typeId() != QMetaType::QString)
                co_return;
            logger.d(QStringLiteral("应用启动时的 Deep Link: ") + link.toString());
            handleLink(link.toString());
        } catch (...) {
            logger.e(QStringLiteral("获取初始 Deep Link 失败: ") + AppError::fromException(std::current_exception()).text);
        }
    });
}

void DeepLinkService::handleLink(const QString& link)
{
    try {
        // Tested first and returns early, so a restart link never lands in _pending. A link
        // already held there stays and is delivered after the new start sequence.
        if (link.startsWith(restartScheme)) {
            // A restart runs the start sequence again; the link's path and query are not used.
            logger.d(QStringLiteral("处理 Deep Link: ") + link);
            Router& router = Router::instance();
            const QString start = startRoute(router);
            Navigation::run(start, router.offAllNamed(start));
            return;
        }
        if (!isAppLink(link) && !isUniversalLink(link))
            return;
        // There is one slot: if links A and B both arrive during the splash screen, only B is
        // opened.
        _pending = link;
        dispatchWhenReady();
    } catch (...) {
        logger.e(QStringLiteral("处理 Deep Link 失败: ") + AppError::fromException(std::current_exception()).text);
        // An exception while handling a link leads back to the start route. This covers only what
        // runs inside this call, not the delivery after the next frame.
        Router& router = Router::instance();
        const QString start = startRoute(router);
        Navigation::run(start, router.offAllNamed(start));
    }
}

void DeepLinkService::dispatchWhenReady()
{
    // Each pass drops the previous watch before it may add a new one. Otherwise every stack change
    // during startup would add a connection and multiply the calls.
    QObject::disconnect(_stackWatch);
    Router& router = Router::instance();
    if (startRoutes().contains(router.currentRoute())) {
        _stackWatch = connect(&router, &Router::stackChanged, this, [this]() { dispatchWhenReady(); });
        return;
    }
    // Taking the link empties the slot, so it is delivered once and a later pass without a new
    // link ends here.
    const QString link = std::exchange(_pending, QString());
    if (link.isEmpty())
        return;
    // The screen now on top is built by its first frame; the tab shell installs what links that
    // switch tabs or open the trade page need as it is built.
    Clock::instance().afterNextFrame([this, link]() {
        // A listener gets app and web links alike. Without one, only app links go on to the router
        // service and a web link is dropped.
        if (isSignalConnected(QMetaMethod::fromSignal(&DeepLinkService::appLinkArrived)))
            Q_EMIT appLinkArrived(link);
        else if (isAppLink(link))
            URLRouterService::find()->handle(link);
    }, this);
}
