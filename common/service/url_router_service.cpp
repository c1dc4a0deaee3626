/*
 * Decides what a link does and carries it out. handle() adjusts the text, passes it to dispatch()
 * and turns any exception into a logged false. dispatch() tries a web page, the registered
 * handlers, the route table check, the special paths and last a plain route, and stops at the
 * first that applies. Screens are reached through the callbacks given to setNavigation(); when one
 * is missing, the step is skipped and the link still counts as handled.
 */
#include "common/service/url_router_service.h"

#include "common/utils/navigation.h"
#include "common/base/error_zone.h"
#include "common/constant/h5_path.h"
#include "common/constant/router_name.h"
#include "common/log/logger.h"
#include "common/service/user_service.h"
#include "common/service/user_session.h"
#include "common/widgets/common_snack_bar.h"
#include "l10n/lt_runtime.h"
#include "platform/get/get.h"
#include "platform/router/router.h"
#include "platform/core/injection_points.h"

#include <QUrl>
#include <stdexcept>

namespace {

const QString kTeamDaily = QStringLiteral("/ravu/features/ai/teamDaily/page");
const QString kEventContract = QStringLiteral("/trade/event-contract");
const QString kDefaultSymbol = QStringLiteral("btc_usdt");

RouteParameters queryMap(const QUrlQuery& query)
{
    RouteParameters map;
    for (const auto& [key, value] : query.queryItems(QUrl::FullyDecoded))
        map.insert(key, value);
    return map;
}

QVariantMap toVariantMap(const RouteParameters& params)
{
    QVariantMap map;
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        map.insert(it.key(), it.value());
    return map;
}

/// The value of a parameter the special path cannot do without.
QString required(const RouteParameters& query, const QString& key)
{
    // Only a missing key throws, and handle() turns that into false. A key with an empty value
    // passes: "tab=" gives an empty word, which matches no tab.
    if (!query.contains(key))
        throw std::invalid_argument(QStringLiteral("missing query parameter \"%1\"").arg(key).toStdString());
    return query.value(key);
}

// Kept out of the coroutines: GCC 12 miscompiles braced lists inside them.
const QStringList& bottomTabWords()
{
    static const QStringList words{QStringLiteral("home"),     QStringLiteral("market"), QStringLiteral("trade"),
                                   QStringLiteral("contract"), QStringLiteral("mine"),   QStringLiteral("asset")};
    return words;
}

const QStringList& assetTabWords()
{
    static const QStringList words{QStringLiteral("spot"), QStringLiteral("account"), QStringLiteral("ai"),
                                   QStringLiteral("card")};
    return words;
}

QStringList handlerKeys(const QString& path)
{
    return QStringList{path, URLRouterService::appSchemes.first() + path};
}

// The "title" key is present in either case; without a title its value is an invalid QVariant.
QVariantMap webPageArguments(const QString& url, const std::optional<QString>& title)
{
    return QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("title"), title ? QVariant(*title) : QVariant()}};
}

QVariantMap functionViewArguments()
{
    return QVariantMap{{QStringLiteral("source"), QStringLiteral("function_view")}};
}

QVariantMap handlerArguments(const QString& url, const QVariantMap& query)
{
    return QVariantMap{{QStringLiteral("url"), url}, {QStringLiteral("query"), query}};
}

RouteParameters chatParameters(const QString& id)
{
    return RouteParameters{{QStringLiteral("userID"), id}, {QStringLiteral("groupID"), QString()}};
}

} // namespace

URLRouterService::URLRouterService(QObject* parent) : QObject(parent) {}

URLRouterService* URLRouterService::find()
{
    return Get::findOrPut<URLRouterService>([] { return new URLRouterService(); }, {}, true);
}

void URLRouterService::setNavigation(URLRouterNavigation navigation)
{
    // Replaces the whole set: a callback left empty in the new value is dropped, not kept from
    // before, and setNavigation({}) clears them all.
    URLRouterNavigation& n = installedServices<URLRouterNavigation>();
    n = std::move(navigation);
    InjectionPoints::report(QStringLiteral("URLRouterService::setNavigation"), {{"switchBottomTab", bool(n.switchBottomTab)}, {"switchTabAt", bool(n.switchTabAt)}, {"selectAssetTab", bool(n.selectAssetTab)}, {"openFuturesHistory", bool(n.openFuturesHistory)}, {"goSpotTradePage", bool(n.goSpotTradePage)}, {"goFutureUTradePage", bool(n.goFutureUTradePage)}, {"goEventContractEmbeddedInContractTab", bool(n.goEventContractEmbeddedInContractTab)}, {"customerServiceAgentId", bool(n.customerServiceAgentId)}, {"refreshImChatBotInfo", bool(n.refreshImChatBotInfo)}});
}

const URLRouterNavigation& URLRouterService::navigation()
{
    return installedServices<URLRouterNavigation>();
}

// Paths are compared as exact text, so a bare path and its full app link count as two different
// handlers and both can be registered.
bool URLRouterService::addHandler(std::function<void(const QVariantMap&)> callback, const QString& path)
{
    for (const URLRouterHandler& h : _handlers) {
        if (h.path == path) {
            logger.e(QStringLiteral("URLRouterService: handler already exists for ") + path);
            return false;
        }
    }
    _handlers.push_back(URLRouterHandler{path, std::move(callback)});
    return true;
}

// Gives none when the parameter is absent or empty, so that the caller leaves the argument out.
// Any other value except 0, false and no, in any letter case, means true: "NO" is false, "abc" is
// true.
std::optional<bool> URLRouterService::_parseShowAppBarFromQuery(const QUrlQuery& query)
{
    if (!query.hasQueryItem(QStringLiteral("showAppBar")))
        return std::nullopt;
    const QString value = query.queryItemValue(QStringLiteral("showAppBar"), QUrl::FullyDecoded).toLower();
    if (value.isEmpty())
        return std::nullopt;
    return !(value == QLatin1String("0") || value == QLatin1String("false") || value == QLatin1String("no"));
}

QCoro::Task<QVariant> URLRouterService::handle(QString url, std::optional<QString> title,
                                               std::optional<QString> userAgent)
{
    if (url.isEmpty())
        co_return QVariant(false);
    url = H5Path::pathLan(url);
    try {
        // Awaited inside the try so that an exception thrown after dispatch() has been suspended
        // also lands in the catch below.
        co_return co_await dispatch(url, title, userAgent);
    } catch (...) {
        logger.e(QStringLiteral("URLRouterService: handle error ") + AppError::fromException(std::current_exception()).text);
    }
    co_return QVariant(false);
}

QCoro::Task<QVariant> URLRouterService::dispatch(QString text, std::optional<QString> title,
                                                 std::optional<QString> userAgent)
{
    const QUrl uri(text, QUrl::StrictMode);
    if (!uri.isValid())
        throw std::invalid_argument(QStringLiteral("not a link: %1").arg(uri.errorString()).toStdString());
    Router& router = Router::instance();
    const QString scheme = uri.scheme().toLower();

    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) {
        QVariantMap arguments = webPageArguments(text, title);
        if (userAgent)
            arguments.insert(QStringLiteral("UserAgentKey"), *userAgent);
        if (const auto showAppBar = _parseShowAppBarFromQuery(QUrlQuery(uri)))
            arguments.insert(QStringLiteral("showAppBar"), *showAppBar);
        co_return co_await router.toNamed(QStringLiteral("/webView"), arguments);
    }

    const QString path = uri.path();
    const RouteParameters query = queryMap(QUrlQuery(uri));
    const URLRouterHandler* handler = nullptr;
    const QStringList candidates = handlerKeys(path);
    // The outer loop runs over the keys, so a handler under the bare path wins over one under the
    // full link, whatever their order of registration.
    for (const QString& candidate : candidates) {
        for (const URLRouterHandler& h : _handlers) {
            if (h.path == candidate) {
                handler = &h;
                break;
            }
        }
        if (handler)
            break;
    }
    if (handler) {
        const auto callback = handler->callback; // a callback may add handlers
        const QVariantMap args = handlerArguments(text, toVariantMap(query));
        callback(args);
        co_return QVariant(true);
    }

    // Only paths of the route table are ever opened.
    const QStringList routes = RouterName::routePaths();
    const bool appLink = std::any_of(appSchemes.cbegin(), appSchemes.cend(),
                                     [&](const QString& prefix) { return text.contains(prefix); });
    if (!appLink && !routes.contains(path)) {
        logger.e(QStringLiteral("URLRouterService: handler not found for ") + text);
        co_return QVariant(false);
    }

    const URLRouterNavigation& nav = navigation();
    // A guest gets the login page and the answer true at once. A signed-in user falls through to
    // the plain route at the end.
    if (path == activityCenterPath && !UserSession::signedIn()) {
        Navigation::open(kLoginRoute);
        co_return QVariant(true);
    }
    // The same page as for a signed-in user, but opened without arguments and without waiting for
    // its result.
    if (path == kTeamDaily && !UserSession::signedIn()) {
        Navigation::open(kTeamDaily);
        co_return QVariant(true);
    }
    if (path == rootTabPath) {
        // Read before popUntil(), so a link without a tab fails while the open pages are still in
        // place.
        const QString tab = required(query, QStringLiteral("tab"));
        // Back to the shell first: the assets tab opens "/login" over it for a guest, which stays.
        router.popUntil(QStringLiteral("/"));
        // An unknown word still returns to the shell and answers true; only the tab switch is left
        // out.
        if (bottomTabWords().contains(tab) && nav.switchBottomTab)
            nav.switchBottomTab(tab);
        co_return QVariant(true);
    }
    if (path == assetTabPath) {
        const QString tab = required(query, QStringLiteral("tab"));
        router.popUntil(QStringLiteral("/"));
        // The bottom tab is selected before its inner tab. With an unknown word such as "tab=foo"
        // the user ends on the asset tab and no inner tab is chosen.
        if (nav.switchBottomTab)
            nav.switchBottomTab(QStringLiteral("asset"));
        if (assetTabWords().contains(tab) && nav.selectAssetTab)
            nav.selectAssetTab(tab);
        co_return QVariant(true);
    }
    if (path == futureHistoryPath) {
        bool ok = false;
        const int tab = required(query, QStringLiteral("tab")).toInt(&ok);
        if (!ok)
            throw std::invalid_argument("the futures history tab is not a whole number");
        // "tab=2" opens the history, "tab=7" opens nothing but still answers true, and "tab=abc"
        // has already thrown above and ends as false.
        if (tab >= 0 && tab <= 2 && nav.openFuturesHistory)
            nav.openFuturesHistory(tab, futureHistoryPath);
        co_return QVariant(true);
    }
    if (path == customerServicePath)
        co_return co_await _openCustomerServiceChat();
    if (path == couponPath) {
        // A coupon link opens a trade tab; the coupon page itself is only opened by the trade screens.
        const QString type = required(query, QStringLiteral("type"));
        // Both parameters are read up front, so a missing symbol refuses the link even for a type
        // that would not use it.
        const QString symbol = required(query, QStringLiteral("symbol"));
        if (type == QLatin1String("contract")) {
            if (nav.goFutureUTradePage)
                nav.goFutureUTradePage(symbol);
        } else if (nav.goSpotTradePage) {
            // Of the types that reach this line only "spotTrade" keeps its symbol:
            // "type=other&symbol=eth_usdt" opens spot trading on btc_usdt.
            nav.goSpotTradePage(type == QLatin1String("spotTrade") ? symbol : kDefaultSymbol);
        }
        co_return QVariant(true);
    }
    // Only the link without a query goes to the embedded tab. With one, such as "?x=1", it falls
    // through and opens as a plain route.
    if (path == kEventContract && query.isEmpty()) {
        if (nav.goEventContractEmbeddedInContractTab)
            nav.goEventContractEmbeddedInContractTab();
        co_return QVariant(true);
    }
    // The match is on part of the path, so any path with "login" in it is answered true for a
    // signed-in user and opens nothing.
    if (path.contains(QLatin1String("login")) && UserSession::signedIn())
        co_return QVariant(true);
    if (routes.contains(path)) {
        // The query is passed twice, as the page's arguments and as route parameters. Without a
        // query the page gets the fixed "source" argument and no parameters.
        if (!query.isEmpty())
            co_return co_await router.toNamed(path, toVariantMap(query), query);
        const QVariantMap arguments = functionViewArguments();
        co_return co_await router.toNamed(path, arguments);
    }
    co_return QVariant(false);
}

// Answers true on every way out, including the one that ends in an error message. The answer does
// not wait for the login or chat page to close.
QCoro::Task<QVariant> URLRouterService::_openCustomerServiceChat()
{
    Router& router = Router::instance();
    if (!UserSession::signedIn()) {
        Navigation::open(kLoginRoute);
        co_return QVariant(true);
    }
    const URLRouterNavigation nav = navigation(); // a copy: it may change while this waits
    // Called a second time after the refresh, which may have made the id known. Trimming makes an
    // id of blanks count as missing.
    auto agentId = [&nav]() { return nav.customerServiceAgentId ? nav.customerServiceAgentId().trimmed() : QString(); };
    QString id = agentId();
    if (id.isEmpty() && nav.refreshImChatBotInfo) {
        co_await nav.refreshImChatBotInfo();
        id = agentId();
    }
    if (!id.isEmpty()) {
        const RouteParameters parameters = chatParameters(id);
        Navigation::open(kChatRoute, QVariant(), parameters);
    } else {
        // The translated text is looked up only when the router has a context; otherwise the fixed
        // English text is shown.
        CommonSnackBar::showError(router.hasContext() ? LtRuntime::textByKey(QStringLiteral("request_failed"))
                                                      : QStringLiteral("Request failed"));
    }
    co_return QVariant(true);
}

// Calling this again adds nothing, since both paths are then refused. The handlers fetch
// navigation() anew for each link, so they follow later calls of setNavigation().
void CustomURLRouterHandler::addHandler()
{
    URLRouterService* router = URLRouterService::find();
    // The query is a map nested in the handler's arguments. A missing or empty symbol gives
    // btc_usdt.
    auto symbolOf = [](const QVariantMap& args) {
        const QString symbol = args.value(QStringLiteral("query")).toMap().value(QStringLiteral("symbol")).toString();
        return symbol.isEmpty() ? kDefaultSymbol : symbol;
    };
    // Registered under the first scheme only, yet links with the other schemes and bare paths
    // arrive here too, because handlerKeys() builds this same key from the path.
    router->addHandler(
        [symbolOf](const QVariantMap& args) {
            if (const auto& go = URLRouterService::navigation().goSpotTradePage)
                go(symbolOf(args));
        },
        URLRouterService::appSchemes.first() + QStringLiteral("/trade/spot"));
    router->addHandler(
        [symbolOf](const QVariantMap& args) {
            if (const auto& go = URLRouterService::navigation().goFutureUTradePage)
                go(symbolOf(args));
        },
        URLRouterService::appSchemes.first() + QStringLiteral("/trade/future-u"));
}
