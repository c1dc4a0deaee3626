/*
 * Connects services that take their collaborators as callbacks to the controllers and repositories
 * that answer them. The install functions fill a local struct of lambdas and move it into a
 * setter, or pass a lambda straight to one. Controllers that come and go are looked up when a
 * callback runs, not when it is stored, so the wiring can be done before they exist. A callback
 * whose target is missing gives its own answer, such as false, zero, an empty text, nullopt or no
 * action at all.
 */
#include "app/app_wiring.h"

#include "common/base/error_zone.h"
#include "common/log/logger.h"
#include "common/service/push_notification_tap.h"
#include "common/constant/router_name.h"
#include "common/jsbridge/ravu_js_api.h"
#include "common/navigation/tab_shell.h"
#include "common/service/home_standing.h"
#include "common/service/analytics_service.h"
#include "common/service/auth_session.h"
#include "common/service/currency_service.h"
#include "common/service/kyc_status.h"
#include "common/service/popup_service.h"
#include "common/service/url_router_service.h"
#include "common/utils/daily_gold_navigation_util.h"
#include "common/widgets/gallery/widget_gallery.h"
#include "features/account/login/authorize_controller.h"
#include "features/account/security/user_fa_repository.h"
#include "features/ai/controller/choose_coupons_controller.h"
#include "features/ai/repository/ai_pledge_status.h"
#include "features/ai/repository/ai_repository.h"
#include "features/asset/repository/balance_service_setup.h"
#include "features/asset/controller/withdraw/withdraw_page_controllers.h"
#include "features/asset/deposit/otc_payment_method_controller.h"
#include "features/asset/utils/asset_services.h"
#include "features/home/controller/home_controller.h"
#include "features/home/utils/home_promotion_popup_helper.h"
#include "features/invite/controller/invite_poster_sheets.h"
#include "features/kyc/kyc_status_service.h"
#include "features/main/nav/bottom_tab_id.h"
#include "features/main/nav/nav_controller.h"
#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "features/main/splash/ravu_splash_page_state.h"
#include "features/kyc/liveness_camera_module.h"
#include "features/message/message_setup.h"
#include "features/share/apis/share_repository.h"
#include "features/share/controller/base_invite_controller.h"
#include "features/share/controller/invite_share_actions.h"
#include "features/share/controller/screenshot_controller.h"
#include "features/common/pages/web_view_page_state.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/market/seckill/seckill_invite_code_dialog.h"
#include "features/visa/apis/visa_repository.h"
#include "features/visa/widgets/visa_sheet_entries.h"
#include "platform/router/router.h"
#include "platform/vendors/badge/app_badge.h"

namespace {

// Gathers the bridge's callbacks in one struct and hands it over whole. The two tab callbacks
// return whether there was a bar to act on, so a request that comes before the tab shell exists
// gets false and changes nothing.
void installJsBridgeServices()
{
    JsBridgeServices s;
    s.tabShellRegistered = []() { return RavuBottomNavBarController::find() != nullptr; };
    s.goToTradeTab = [](const QString& subTab) {
        RavuBottomNavBarController* bar = RavuBottomNavBarController::find();
        if (!bar)
            return false;
        // Only the contract key selects the contract tab. Any other text, an unknown key included,
        // opens spot_goods, and the callback still returns true because the bar was found.
        bar->goToTradeTabWidthId(subTab == bottomTradeKey(BottomTradeId::contract) ? BottomTradeId::contract
                                                                                  : BottomTradeId::spot_goods);
        return true;
    };
    s.switchAssetTab = []() {
        RavuBottomNavBarController* bar = RavuBottomNavBarController::find();
        if (!bar)
            return false;
        bar->switchQvAssetTab();
        return true;
    };
    // The callback is synchronous while the poster is shown by a task, so the task is handed to
    // AppErrorZone instead of being awaited here.
    s.showNodeInvitePoster = []() { AppErrorZone::run(ShareNodeBottomDialog::show()); };
    // Three outcomes reach the caller: the code itself, an empty text when the profile has no
    // code, and nullopt when there is no profile. A reply that does not parse is logged and leaves
    // profile unset, so it ends as nullopt too. Other exceptions pass on to whoever awaits the
    // task.
    s.inviteCode = []() -> QCoro::Task<std::optional<QString>> {
        std::optional<InviteProfileInfo> profile;
        try {
            profile = co_await ShareRepository::getInviteProfileInfo();
        } catch (const JsonTypeError& e) {
            // No code to share: the poster goes without one.
            logger.w(QStringLiteral("invite profile does not read: ") + QString::fromUtf8(e.what()));
        }
        if (!profile)
            co_return std::nullopt;
        co_return profile->inviteCode.value_or(QString());
    };
    s.inviteLink = [](const QString& code) { return BaseInviteController::getInviteLink(code); };
    s.inviteNewLink = [](const QString& code) { return BaseInviteController::getInviteNewLink(code); };
    s.showShareSheet = [](QString link) -> QCoro::Task<> { co_await SimpleShareDialog::show(std::move(link)); };
    // Keeps "not known" apart from "no": nullopt means the open parameters did not arrive, while
    // parameters without a kyc value count as false.
    s.cardOpenParamsKyc = [](QString cardType) -> QCoro::Task<std::optional<bool>> {
        const std::optional<VisaAccountConfigData> params = co_await VisaRepository::visaGetOpenParams(std::move(cardType));
        if (!params)
            co_return std::nullopt;
        co_return params->kyc.value_or(false);
    };
    // The identity sheet's flows return to the web page that asked.
    s.cardOpeningCheck = [](bool physical) { VisaConfirmIdentitySheet::show(false, false, QString(), physical); };
    // The registration check makes this a no-op when the deposit page's controller was not made or
    // is already gone.
    s.removeDepositMethodController = []() {
        if (Get::isRegistered<OtcPaymentMethodController>())
            Get::remove<OtcPaymentMethodController>({}, true);
    };
    // Passes true, as refreshedUserInfo does in installCommonServices, where false stands for the
    // stored copy. The user info itself is dropped, so the caller learns just that the refresh has
    // ended.
    s.refreshUserInfo = []() -> QCoro::Task<> {
        QCoro::Task<std::optional<UserInfo>> refresh = AuthorizeController::instance().getCurrentUserInfo(true);
        co_await refresh;
    };
    s.markNextRouteEntrySource = [](const QString& source, const QString& event) {
        AnalyticsService::instance().markNextRouteEntrySource(source, event);
    };
    s.setLoginJumpPage = [](const LoginJumpPage& page) { AuthorizeController::instance().setLoginJumpPage(page); };
    // The struct is moved from here, so a callback assigned below this line would not reach the
    // bridge.
    ravuJsApi::setServices(std::move(s));
    // The two hooks are a pair: the first hands a web view's controller to the screenshot side,
    // the second withdraws it and takes no argument, so it does not say which controller is meant.
    WebViewPageState::setScreenshotHooks({[](WebViewController* c) { ScreenshotController::registerWebViewController(c); },
                                          [] { ScreenshotController::unregisterWebViewController(); }});
}

void installDailyGoldServices()
{
    DailyGoldServices s;
    // Without a registered KYC service the task completes at once and reports nothing. A caller
    // that goes on to ask isKycVerified then gets false.
    s.refreshKycStatus = []() -> QCoro::Task<> {
        if (KycStatusService* kyc = Get::tryFind<KycStatusService>())
            co_await kyc->refreshKycStatus();
    };
    s.isKycVerified = []() {
        KycStatusService* kyc = Get::tryFind<KycStatusService>();
        if (!kyc)
            return false;
        const UserKycAuthStatus status = kyc->kycAuthStatus();
        // Basic and advanced verification both count as verified. Every other status, like a
        // missing service, counts as not verified.
        return status == UserKycAuthStatus::basicVerification || status == UserKycAuthStatus::advancedVerification;
    };
    s.isNewAiUser = [](QString productType) { return AiRepository::getIsNewAiUser(std::move(productType)); };
    // The analytics' inviterCode in installCommonServices asks the same repository call; change
    // both together, or the two will disagree about who invited the user.
    s.inviterCode = []() { return AiRepository::getUserInviteFather(); };
    s.showInviteCodeDialog = [](std::function<void()> onComplete) { SeckillInviteCodeDialog::show(std::move(onComplete)); };
    DailyGoldNavigationUtil::setServices(std::move(s));
}

// These hooks are set through static functions, so they are in place whether or not a navigation
// controller exists yet. The sign-in controller and the route names get what they need without
// including the router, badge or tab code themselves.
void installSignInHooks()
{
    AuthorizeController::setIgnoreLoginRedirects([]() { return RouterName::ignoreLoginRedirects(); });
    AuthorizeController::setBadgeSetter([](int count) { AppBadge::instance().setCount(count); });
    // An empty optional means that there is no tab shell controller. It must stay distinct from
    // index 0, which is a real tab.
    RouterName::setNavTabIndexProvider([]() -> std::optional<int> {
        if (NavController* nav = NavController::find())
            return nav->currentIndex();
        return std::nullopt;
    });
}

} // namespace

// Apart from the balance service, which has its own installer, each block here serves one service
// and does not depend on the others having run. What matters is that a block fills its struct
// before moving it into the setter.
void installCommonServices()
{
    AuthSessionServices session;
    session.storedToken = []() { return AuthorizeController::instance().getAuthorizeToken(); };
    // The flag is the whole difference between the two user info callbacks: false reads what is
    // stored, true asks for a refresh. Swapping them would make a restore wait for a refresh.
    session.storedUserInfo = []() { return AuthorizeController::instance().getCurrentUserInfo(false); };
    session.refreshedUserInfo = []() { return AuthorizeController::instance().getCurrentUserInfo(true); };
    session.logout = [](bool byInvalidToken) { return AuthorizeController::instance().logout(byInvalidToken); };
    session.withdrawalFaCheckItem = []() -> QCoro::Task<std::optional<QJsonObject>> {
        UserFaRepository* repository = Get::tryFind<UserFaRepository>();
        // A missing repository is an error here, not an empty answer, so that it cannot be
        // mistaken for "no check item". Since this is a coroutine, the exception surfaces where
        // the task is awaited, not where the callback is called.
        if (repository == nullptr)
            throw std::runtime_error("no two-factor repository is registered");
        // The check is asked for without a real withdrawal, so the amount is "0", and the loading
        // indicator is turned off.
        FaCheckItemOptions options;
        options.amount = QStringLiteral("0");
        options.isShowLoading = false;
        co_return co_await repository->getFaCheckItem(QString(), FaBizType::withdraw, QString(), options);
    };
    AuthSession::setServices(std::move(session));
    installBalanceService();

    AnalyticsUserServices analytics;
    analytics.inviterCode = []() { return AiRepository::getUserInviteFather(); };
    // The status and the country are read together from one service. With no service there is no
    // pair at all, so a made-up status does not enter the analytics.
    analytics.kyc = []() -> std::optional<std::pair<int, QString>> {
        const KycStatusService* kyc = Get::tryFind<KycStatusService>();
        if (!kyc)
            return std::nullopt;
        return std::pair<int, QString>(kyc->kycStatus(), kyc->kycCountry());
    };
    AnalyticsService::setUserServices(std::move(analytics));

    // The asset tabs show the AI pledge card by the pledge statuses, which live in the AI area above them.
    AssetServices::setAiPledgeSource([]() -> QObject* { return AiPledgeState::find(); });

    // The splash page's background refresh of the advertisement cache is the home tab's open-screen
    // update, which only rewrites the cache while the splash is showing (its pop-ups need the tab shell).
    RavuSplashPageState::setSplashAdRefresher([]() -> QCoro::Task<> {
        if (HomeController* home = HomeController::find())
            co_await home->checkSplashAdUpdate();
    });

    TabShellServices shell;
    // Judged by HomeController and not by NavController: InitialBinding registers the latter
    // before the first route, so its presence says nothing about whether the shell is showing.
    shell.isUp = []() { return Get::isRegistered<HomeController>(); };
    TabShell::setServices(std::move(shell));

    // The user centre shows the VIP standing and reloads the badges of the home tab.
    HomeStandingServices vip;
    // Level 0 and an empty rate text stand for "no home controller". A reader cannot tell that 0
    // from a level of 0 held by the controller.
    vip.level = []() {
        const HomeController* home = HomeController::find();
        return home ? home->vipLevel() : 0;
    };
    vip.rateText = []() {
        const HomeController* home = HomeController::find();
        return home ? home->vipRateText() : QString();
    };
    vip.refresh = []() -> QCoro::Task<> {
        HomeController* home = HomeController::find();
        if (!home)
            co_return;
        // Both at once, as two requests.
        QCoro::Task<> notice = home->_loadVipLevelNotice();
        QCoro::Task<> activity = home->refreshActiveH5Switch();
        // QCoro tasks start running when they are created, so both requests are already under way
        // here and the awaits just collect them. Awaiting the first before creating the second
        // would run them one after the other.
        co_await notice;
        co_await activity;
    };
    // The receiver is the connection's context object, so Qt drops the connection when either the
    // receiver or the home controller is destroyed. If there is no home controller at the time of
    // the call, nothing is connected.
    vip.follow = [](QObject* receiver, std::function<void()> changed) {
        if (HomeController* home = HomeController::find())
            QObject::connect(home, &HomeController::vipChanged, receiver, std::move(changed));
    };
    vip.reloadUnread = []() {
        if (HomeController* home = HomeController::find())
            home->loadUnread();
    };
    HomeStanding::setServices(std::move(vip));

    // The page is held by a QPointer, which turns null when the page is destroyed, so a pop-up
    // that has to wait can still tell whether its page is there.
    WithdrawResultController::setPromotionPresenter(
        [](QPointer<QObject> page) { return home_promotion::showHomeBannerTemplatePopup(std::move(page)); });

    ChooseCouponsController::setProductNameSource([](qint64 productId) -> std::optional<QString> {
        const HomeController* home = Get::tryFind<HomeController>();
        if (!home)
            return std::nullopt;
        // The ids are compared as text: product 42 is looked up as "42". A match without a name,
        // or with an empty one, is passed over and the search goes on; if no named match turns up,
        // the answer is nullopt, not an empty name.
        const QString id = QString::number(productId);
        for (const ProductListItems& p : home->aiProducts())
            if (p.id.text() == id && p.productName && !p.productName->isEmpty())
                return *p.productName;
        return std::nullopt;
    });

    KycStatusProvider::setFinder([]() -> KycStatusProvider* { return Get::tryFind<KycStatusService>(); });
    CurrencyService::setCurrencyConfigLookup(
        [](const QString& code) { return CurrencyConfigRepository::instance().getCurrencyConfig(code); });
}

void installWidgetGallerySections()
{
    WidgetGallery::setSections({QUrl(QStringLiteral("qrc:/App/features/trade/market/widgets/TradeKitGallerySection.qml")),
                                QUrl(QStringLiteral("qrc:/App/features/invite/widgets/InviteKitGallerySection.qml"))});
}

// The order of these calls is not a dependency between them, but all of them must come before the
// code that uses the callbacks.
void installAppWiring()
{
    installCommonServices();
    installWidgetGallerySections();
    installJsBridgeServices();
    installDailyGoldServices();
    installSignInHooks();
    PopupService::setLinkHandler([](const QString& url) {
        // The lambda takes the link by value as a parameter, which copies it into the coroutine's
        // frame. The handler's url is a reference that may be gone once the coroutine has
        // suspended, and a capture would die with the temporary lambda.
        AppErrorZone::run([](QString url) -> QCoro::Task<> {
            QCoro::Task<QVariant> handled = URLRouterService::find()->handle(url);
            co_await handled;
        }(url));
    });
    PushNotificationTap::install();
    installChatLayer();
    // The liveness page records with the platform camera module, loaded when the page first looks.
    KycLivenessActionController::setCameraFactory(&LivenessCameraModule::create);
}
