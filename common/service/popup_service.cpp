/*
 * Fetches a map from route path to pop-up record and opens a record's dialog when its route
 * becomes current. init loads the map, shows the home record if "/" is already on top, and only
 * then subscribes to route changes, which show their records after a delay. Showing a record also
 * reports it read, and a successful report fetches the map again. Requests run detached from the
 * dialogs, so the coroutines check _alive after a request before they touch members.
 */
#include "common/service/popup_service.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/network/api_client.h"
#include "common/service/route_history_manager.h"
#include "common/widgets/show_ok_dialog.h"
#include "platform/router/router.h"
#include "platform/core/injection_points.h"

namespace {

// One handler for the whole process, kept outside the service so that it outlasts the instance of
// any one sign-in.
std::function<void(const QString&)>& linkHandler()
{
    static std::function<void(const QString&)> handler;
    return handler;
}

ApiClient::GetOptions popupRequestOptions()
{
    ApiClient::GetOptions o = ApiClient::GetOptions::withoutLoading();
    // Failures are only printed: a pop-up never shows an error to the user.
    o.errorCallback = [](const ApiException& e) {
        logger.d(QStringLiteral("pop-up request failed: ") + e.message);
        return true;
    };
    return o;
}

} // namespace

PopupService::PopupService(QObject* parent) : QObject(parent) {}

PopupService::~PopupService()
{
    *_alive = false;
}

void PopupService::setLinkHandler(std::function<void(const QString&)> handler)
{
    linkHandler() = std::move(handler);
    InjectionPoints::report(QStringLiteral("PopupService::setLinkHandler"), bool(linkHandler()));
}

QString PopupService::routePath(const std::optional<QString>& route)
{
    if (!route)
        return QString();
    // "/ravu/ai/home?from=banner" has its "?" at index 13, so the first 13 characters,
    // "/ravu/ai/home", remain. No route gives an empty path, which _onRoute ignores.
    const qsizetype q = route->indexOf(QLatin1Char('?'));
    return q < 0 ? *route : route->left(q);
}

QCoro::Task<PopupService*> PopupService::init()
{
    // A failed fetch is caught inside, so the listener is set up even then and works with whatever
    // a later fetch brings.
    co_await fetchPopupData(true);
    _setupRouteListener();
    co_return this;
}

QCoro::Task<> PopupService::fetchPopupData(bool isInit)
{
    // The service may be deleted while the request runs. Its shared pointer dies with it, so the
    // weak one has expired by the time the coroutine resumes.
    std::weak_ptr<bool> alive = _alive;
    try {
        const ApiClient::Data data = co_await ApiClient::instance().get(getPath, popupRequestOptions());
        if (alive.expired() || !data)
            co_return;
        // Cleared only once an answer is there: a failed request leaves the previous map in place.
        _popupData.clear();
        for (auto it = data->constBegin(); it != data->constEnd(); ++it)
            if (it.value().isObject())
                _popupData.insert(it.key(), it.value().toObject());
        if (isInit)
            co_await showHomePopup();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("pop-up fetch failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> PopupService::showHomePopup()
{
    const QString home = QStringLiteral("/");
    if (_popupData.contains(home) && Router::instance().hasContext() && Router::instance().currentRoute() == home
        && !_homePopupShown) {
        // Set before showing, so that the route listener does not schedule the home pop-up a
        // second time.
        _homePopupShown = true;
        _showPopupForRoute(home);
    }
    co_return;
}

void PopupService::_setupRouteListener()
{
    _routes = RouteHistoryManager::instance().currentRouteName().listen(
        [this](const std::optional<QString>& route) { _onRoute(route); });
}

void PopupService::_onRoute(const std::optional<QString>& route)
{
    const QString path = routePath(route);
    if (path.isEmpty() || !_popupData.contains(path))
        return;
    if (path == QStringLiteral("/")) {
        if (_homePopupShown)
            return;
        // Set when the delay starts, not when it ends, so a second arrival on "/" within the 600
        // ms queues no second dialog.
        _homePopupShown = true;
    }
    // Let the screen settle before the dialog opens over it.
    std::erase_if(_delays, [](const Timer& t) { return !t.isActive(); });
    // The path is captured on arrival: the pop-up of that route opens even if the user has moved
    // on meanwhile.
    _delays.push_back(Timer::singleShot(
        kRouteDelayMs,
        [this, path]() {
            if (Router::instance().hasContext())
                _showPopupForRoute(path);
        },
        this));
}

void PopupService::_showPopupForRoute(const QString& path)
{
    // The map may have been fetched anew during the delay and no longer hold this path.
    const auto found = _popupData.constFind(path);
    if (found == _popupData.constEnd())
        return;
    // A copy, because the read report below ends in a fetch that clears the map.
    const QJsonObject popup = found.value();
    const QJsonValue id = popup.value(QStringLiteral("id"));
    // toInteger gives 0 for a fraction, so 1.5 differs from 0 and is refused, while 301 passes.
    // Without an id the pop-up could not be reported read.
    if (!id.isDouble() || id.toDouble() != static_cast<double>(id.toInteger())) {
        logger.d(QStringLiteral("pop-up of %1 has no integer id; not shown").arg(path));
        return;
    }
    AppErrorZone::run(_markPopupAsRead(id.toInteger()));

    const auto text = [&](const char* key) {
        const QJsonValue v = popup.value(QLatin1String(key));
        return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
    };
    OkDialogOptions options;
    options.title = text("title").value_or(QString());
    options.content = text("content").value_or(QString());
    options.okText = text("directButton");
    const std::optional<QString> cancel = text("cancelButton");
    options.twoButtons = cancel && !cancel->isEmpty();
    if (options.twoButtons)
        options.cancelText = cancel;
    const QJsonValue direct = popup.value(QStringLiteral("directUrl"));
    const QJsonValue click = direct.toObject().value(QStringLiteral("clickUrl"));
    if (direct.isObject() && click.isString()) {
        const QString url = click.toString();
        // Captures only the URL, so the dialog may outlive the service, and looks the handler up
        // at the tap, so the one set at that moment counts.
        options.onTapOk = [url]() {
            if (linkHandler())
                linkHandler()(url);
            else
                logger.d(QStringLiteral("pop-up link not opened: no URL router"));
        };
    }
    options.barrierDismissible = true;
    AppErrorZone::run(showOkDialog(&Router::instance(), std::move(options)));
}

QCoro::Task<> PopupService::_markPopupAsRead(qint64 id)
{
    std::weak_ptr<bool> alive = _alive;
    try {
        ApiClient::GetOptions o = popupRequestOptions();
        o.queryParameters = {{QStringLiteral("popupId"), id}};
        const ApiClient::Data data = co_await ApiClient::instance().get(readPath, o);
        if (alive.expired() || !data)
            co_return;
        // Not an init fetch, so it replaces the map without opening the home pop-up.
        co_await fetchPopupData();
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("pop-up read report failed: ") + QString::fromUtf8(e.what()));
    }
}

void PopupService::onClose()
{
    // The subscription goes first, so that no route change adds a delay after the list is emptied.
    _routes.cancel();
    _delays.clear();
}
