/*
 * Opens pages for the home controller, from links that reach the app and from taps on the page,
 * and runs the AI account and page start steps. A link arrives through the router's handlers or
 * through onAppLink; both end in handleDeepLink, where home_deep_links::decide picks the action.
 * Most taps end in a navigation started without waiting, so a page that fails to open is logged
 * and the caller goes on. Coroutines that use the controller after a wait hold it in a QPointer
 * and test that first, because it may be destroyed meanwhile.
 */
#include "features/home/controller/home_controller_support.h"
#include "common/constant/router_name.h"
#include "common/utils/splash_image_cache.h"
#include "common/service/attribution_services.h"
#include "common/service/deep_link_service.h"
#include "common/widgets/alert.h"
#include "features/asset/deposit/otc_payment_method_controller.h"
#include "platform/core/property_update.h"

void HomeController::initDeepLinks()
{
    // Links the system opens the app with: universal links and the app's schemes alike.
    if (DeepLinkService* links = Get::tryFind<DeepLinkService>())
        connect(links, &DeepLinkService::appLinkArrived, this, &HomeController::onAppLink, Qt::UniqueConnection);
    // The router is registered at start; without it (tests of other parts) there are no links.
    URLRouterService* router = Get::tryFind<URLRouterService>();
    if (!router)
        return;
    // An app link without a path goes where "/otc" goes.
    for (const QString& path : home_deep_links::paths() + QStringList{QString()}) {
        // The router keeps these handlers and may outlive the controller, so each holds a QPointer
        // and does nothing once the controller is gone.
        QPointer<HomeController> self(this);
        router->addHandler([self, path](const QVariantMap& args) {
            if (!self)
                return;
            const QUrl url(args.value(QStringLiteral("url")).toString());
            AppErrorZone::run(self->handleDeepLink(path, QUrlQuery(url)));
        }, path);
    }
}

// Links with a home path, or with none, go straight to handleDeepLink without passing through the
// router; other links are handed to the router, and are dropped if none is registered.
void HomeController::onAppLink(const QString& link)
{
    const QUrl uri(link);
    const QString path = uri.path();
    if (path.isEmpty() || home_deep_links::paths().contains(path)) {
        AppErrorZone::run(handleDeepLink(path, QUrlQuery(uri)));
        return;
    }
    // The router and the link are parameters, not captures: a coroutine copies its parameters into
    // its frame, while captures stay in the temporary lambda, which is gone after this statement.
    if (URLRouterService* router = Get::tryFind<URLRouterService>())
        AppErrorZone::run([](URLRouterService* router, QString link) -> QCoro::Task<> { co_await router->handle(link); }(router, link));
}

// Path and query are taken by value because the coroutine still reads them after its waits, when
// the caller's own strings may no longer exist.
QCoro::Task<> HomeController::handleDeepLink(QString path, QUrlQuery query)
{
    QPointer<HomeController> self(this);
    const auto webUrlOf = [](const QString& page) { return SpeedTestDomainManager::instance().getH5Url(page); };
    HomeDeepLinkAction action = home_deep_links::decide(path, query, isLogin(), webUrlOf);
    // Fired before the delay and just once: the event of the second decision below is not looked
    // at.
    if (action.busEvent != 0)
        eventBus().fire(MessageEvent{action.busEvent, QVariant()});
    if (action.delayMs > 0) {
        co_await Clock::instance().delay(action.delayMs);
        if (!self)
            co_return;
        // Decided again because the login state may have changed during the delay; the first
        // answer could send a user who has just signed in to the login page.
        action = home_deep_links::decide(path, query, isLogin(), webUrlOf);
    }
    using Kind = HomeDeepLinkAction::Kind;
    switch (action.kind) {
    case Kind::none:
        logger.w(QStringLiteral("home: link dropped (%1): %2").arg(action.reason, path));
        co_return;
    case Kind::router:
        co_return;
    case Kind::login:
        co_await Router::instance().offNamed(kLoginRoute);
        co_return;
    case Kind::inviteShare:
        co_await getInviteProfileInfo();
        co_return;
    case Kind::route: {
        // The mark applies to the next route, so it has to be set before toNamed.
        if (!action.entrySource.isEmpty())
            AnalyticsService::instance().markNextRouteEntrySource(action.entrySource, action.entryEvent);
        // Route parameters are strings, so each value goes through QVariant::toString: the number
        // 5 becomes "5", while a map or a list would become an empty string.
        RouteParameters parameters;
        for (auto it = action.parameters.begin(); it != action.parameters.end(); ++it)
            parameters.insert(it.key(), it.value().toString());
        // An empty map is passed on as an invalid QVariant, so the page can tell "no arguments"
        // from a map of arguments.
        const QVariant arguments = action.arguments.isEmpty() ? QVariant() : QVariant(action.arguments);
        try {
            co_await Router::instance().toNamed(action.route, arguments, parameters);
            if (!self)
                co_return;
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("home: %1 did not open: %2").arg(action.route, QString::fromUtf8(e.what())));
        }
        co_return;
    }
    }
}

// ---- taps -------------------------------------------------------------------------------------

void HomeController::openLink(const QString& link, const QString& title)
{
    // An empty title becomes nullopt, which tells the navigation that no title was given.
    const std::optional<QString> shownTitle = title.isEmpty() ? std::nullopt : std::optional<QString>(title);
    AppErrorZone::run(HomeMarketingLinkNavigation::open(link, shownTitle));
}

// Starts the navigation and returns at once. The coroutine uses nothing of the controller, so it
// needs no QPointer and may finish after the controller is gone.
void HomeController::openRoute(const QString& route)
{
    AppErrorZone::run([](QString route) -> QCoro::Task<> {
        try {
            co_await Router::instance().toNamed(route);
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("home: %1 did not open: %2").arg(route, QString::fromUtf8(e.what())));
        }
    }(route));
}

void HomeController::logEvent(const QString& name, const QVariantMap& parameters)
{
    AnalyticsService::instance().logEvent(name, parameters);
}

// Each step is optional: without a registered tab switch or market controller that step is
// skipped, and the other still runs.
void HomeController::openMarketData()
{
    if (const auto& switchTab = URLRouterService::navigation().switchBottomTab)
        switchTab(QStringLiteral("market"));
    if (auto* market = Get::tryFind<MarketController>())
        market->jumpTabToIndex(5);
}

void HomeController::openDeposit()
{
    goRechargePage();
}

void HomeController::openMessageCentre()
{
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("home_appbar_message_icon"),
                                                          QStringLiteral("messagecenter_list_view"));
    AppErrorZone::run([](QPointer<HomeController> self) -> QCoro::Task<> {
        try {
            co_await Router::instance().toNamed(QStringLiteral("/home/message/messageList"));
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("home: the message centre did not open: ") + QString::fromUtf8(e.what()));
        }
        // Reached after the navigation has ended, also when it threw, so the counts are asked for
        // again in both cases.
        if (self)
            self->loadUnread();
    }(QPointer<HomeController>(this)));
}

// Three gates in order: a guest goes to the login page, a user with no known AI account goes
// through getAiAccountInfo, and the rest reach the order page with the product's id.
void HomeController::openAiProduct(const QVariant& productId)
{
    if (!isLogin()) {
        openRoute(kLoginRoute);
        return;
    }
    if (!_hasAiAccount) {
        // Asks to open an account; the card does not navigate now, the next tap does.
        run(getAiAccountInfo());
        return;
    }
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("home_ai_product_recommendation_card"),
                                                          QStringLiteral("vevoz_detail_view"));
    const QVariantMap args{{QStringLiteral("mProductId"), productId}};
    home_pages::open(QStringLiteral("/ravu/ai/createOrder"), args, QStringLiteral("home: the AI order page did not open: "));
}

void HomeController::openFunction(int index)
{
    // The list is replaced whenever the shortcuts load again, so an index from an older list may
    // lie past its end; such a tap is ignored.
    if (index < 0 || index >= _functionList.size())
        return;
    const HomeFunctionItem item = _functionList.at(index);
    if (item.needLogin && !isLogin()) {
        openRoute(kLoginRoute);
        return;
    }
    // Logged after the login gate, so a guest's tap that ends on the login page is not counted as
    // a click.
    AnalyticsService::instance().logEvent(QStringLiteral("home_shortcut_click"), {{"shortcut_id", item.id}});
    if (item.linkUrl().contains(QLatin1String("ravuex://app.com")) || item.isDefaulted == 1) {
        openLink(item.linkUrl());
        return;
    }
    // These links stand for pages whose address H5Path supplies. The emptiness test keeps a
    // shortcut without a link from matching a help centre setting that is itself empty.
    if (item.link == QLatin1String("/service.html"))
        openLink(H5Path::servicePath());
    else if (!item.link.isEmpty() && item.link == BuildSettings::helpCenterProviderDomain())
        openLink(H5Path::helpCenterPath());
}

// Brings _hasAiAccount up to date and, when there is no account, offers to open one. A failed read
// is logged and leaves the flag as it was, with no dialog.
QCoro::Task<> HomeController::getAiAccountInfo()
{
    QPointer<HomeController> self(this);
    std::optional<AiAccountInfo> info;
    try {
        info = co_await AiRepository::getAiAccountInfo();
    } catch (const std::exception& e) {
        logFailure("reading the AI account", e);
        co_return;
    }
    if (!self)
        co_return;
    // The back end answers an account never opened with no record, as the AI-bot gate reads it.
    if (info && info->hasAccount()) {
        setHasAiAccount(true);
        co_return;
    }
    setHasAiAccount(false);
    AlertOptions o;
    o.title = lt("ai_reminder");
    o.content = lt("ai_account_not_opened");
    o.negativeText = lt("ai_not_now");
    // The value given to closeAlert comes back as the dialog's result, so it must stay equal to
    // the string compared below; a dialog closed in another way opens no account.
    o.positiveOnPressed = [] { closeAlert(QStringLiteral("confirm")); };
    const std::optional<QString> choice = co_await showBasicDialog(lt("ai_open_now"), o);
    // The dialog may stay open for long, so the controller is tested again before its member is
    // called.
    if (self && choice == QStringLiteral("confirm"))
        co_await openAiAccount();
}

// The flag changes on a positive answer alone; a refusal or an exception leaves it untouched, and
// the next tap on the card asks again.
QCoro::Task<> HomeController::openAiAccount()
{
    QPointer<HomeController> self(this);
    try {
        const bool opened = co_await AiRepository::openAiAccount();
        if (self && opened)
            setHasAiAccount(true);
    } catch (const std::exception& e) {
        logFailure("opening the AI account", e);
    }
}

void HomeController::setHasAiAccount(bool has)
{
    updateProperty(this, _hasAiAccount, has, &HomeController::hasAiAccountChanged);
}

QCoro::Task<> HomeController::openSplashAdvertLink()
{
    QPointer<HomeController> self(this);
    co_await Clock::instance().delay(splashAdvertLinkDelayMs);
    if (!self)
        co_return;
    const QString link = co_await SplashImageCache::getCachedSplashLinkUrl();
    // Looked up after both waits, so the pointer is not held across them. A link made of spaces
    // counts as none.
    URLRouterService* router = URLRouterService::find();
    if (!self || !router || link.trimmed().isEmpty())
        co_return;
    co_await router->handle(link.trimmed());
}

void HomeController::pageStarted()
{
    // A signed-in start shows the current verification badge.
    if (isLogin())
        if (auto* kyc = Get::tryFind<KycStatusService>())
            run(kyc->refreshKycStatus());
    if (!isLogin())
        AnalyticsService::instance().logEvent(QStringLiteral("home_guest_view"));
    // The deposit sheet's coins are known before the first "Deposit Now" or "Add Funds".
    const bool existed = Get::tryFind<OtcPaymentMethodController>() != nullptr;
    OtcPaymentMethodController& payment = OtcPaymentMethodController::ensure(); // a new one loads them itself
    // Whether a controller existed must be read before ensure(), since afterwards there is one in
    // either case and a new one would be asked for its coins twice.
    if (existed)
        run(payment.getSupportCoin());
    if (FacebookAppEventsService* events = FacebookAppEventsService::find())
        events->logFirstLaunchStartOnHomeOnce();
    if (AdjustService* adjust = AdjustService::find())
        run(adjust->logFirstLaunchStartOnHomeOnce());
}
