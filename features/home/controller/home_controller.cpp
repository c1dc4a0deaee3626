#include "features/home/controller/home_controller.h"
#include "features/kyc/kyc_status_service.h"

#include "app/error_zone.h"
#include "common/base/page_controller_binding.h"
#include "common/log/logger.h"
#include "common/models/token_model.h"
#include "common/network/api_client.h"
#include "common/network/smart_domain/speed_test_domain_manager.h"
#include "common/service/analytics_service.h"
#include "common/service/app_repository.h"
#include "common/service/currency_service.h"
#include "common/service/url_router_service.h"
#include "common/service/user_service.h"
#include "common/constant/h5_path.h"
#include "common/utils/storage/key_value_storage.h"
#include "common/widgets/common_snack_bar.h"
#include "features/ai/models/ai_product_models.h"
#include "features/ai/repository/ai_repository.h"
#include "features/asset/repository/asset_repository.h"
#include "features/account/login/authorize_controller.h"
#include "features/home/apis/home_repository.h"
#include "features/home/cache/home_cache.h"
#include "features/home/repository/function_repository.h"
#include "features/home/utils/home_deep_links.h"
#include "features/home/utils/home_promotion_popup_helper.h"
#include "features/common/widgets/promotion_dialog.h"
#include "common/theme/app_theme_data.h"
#include "features/main/nav/ravu_bottom_nav_bar_controller.h"
#include "features/trade/market/controller/market_controller.h"
#include "features/trade/common/events/event_bus.h"
#include "features/trade/common/utils/trade_route_helper.h"
#include "features/trade/common/events/message_event.h"
#include "common/service/market_data/market_repositories.h"
#include "l10n/localization_host.h"
#include "platform/core/injection_points.h"
#include "platform/router/router.h"
#include "platform/core/clock.h"

#include <QJsonArray>
#include <QPointer>
#include <cmath>

// Pages and widgets reach the registered controller by name.
static const bool registered = PageControllerRegistry::add<HomeController>([] { return new HomeController; });

namespace {

// The app message of a sign-up that began on a shared page: {"isFromShare", "shareUrl"}.
constexpr int kOpenSharePageMessage = 226;

QString localText(const char* key)
{
    auto* host = LocalizationHost::instance();
    return host ? host->text(QString::fromLatin1(key)) : QString::fromLatin1(key);
}

void logFailure(const char* what, const std::exception& e)
{
    logger.w(QStringLiteral("home: %1 failed: %2").arg(QString::fromLatin1(what), QString::fromUtf8(e.what())));
}

// The AI product record's "items", or the list other answers carry in its place.
QList<ProductListItems> aiProductsOf(const QJsonObject& record)
{
    const QJsonValue items = record.value(QLatin1String("items"));
    if (!items.isArray())
        return ai_models::productsFromPayload(QJsonValue(record));
    QList<ProductListItems> out;
    for (const QJsonValue& v : items.toArray())
        if (v.isObject())
            out.append(ProductListItems::fromJson(v.toObject()));
    return out;
}

QString decimalText(const std::optional<Decimal>& d)
{
    return d ? d->toString() : QStringLiteral("--");
}

} // namespace

HomeController::HomeController(QObject* parent) : BaseController(parent)
{
    _messages = eventBus().on<MessageEvent>([this](const MessageEvent& e) { onMessageEvent(e.code, e.data); });
    // Lives as long as the app (a permanent service): it never stops listening.
    InjectionPoints::report(QStringLiteral("HomeController::onMessageEvent"), true);
    _logins = AuthorizeController::instance().loginObserver().listen([this](const LoginEvent& e) {
        onLoginChanged(e.loggedIn);
        // A new user's verification badge: the status service dropped the previous user's record.
        if (auto* kyc = Get::tryFind<KycStatusService>(); kyc && e.loggedIn)
            run(kyc->refreshKycStatus());
    });
    if (UserService* user = Get::tryFind<UserService>(); user && user->isLogin())
        onLoginChanged(true);
}

HomeController::~HomeController()
{
    *_alive = false;
}

int HomeController::kycBadgeStatus() const
{
    const auto* kyc = Get::tryFind<KycStatusService>();
    return kyc ? kyc->badgeStatusIndex() : 0;
}

QString HomeController::kycBadgeKey() const
{
    const auto* kyc = Get::tryFind<KycStatusService>();
    return kyc ? kyc->badgeKey() : QStringLiteral("kyc_status_unverified");
}

void HomeController::onLoginChanged(bool signedIn)
{
    if (!signedIn) {
        if (_firstDepositExists) {
            _firstDepositExists.reset();
            Q_EMIT firstDepositExistsChanged();
            Q_EMIT hasFirstDepositChanged();
        }
        if (_aiPledgeRegistrationStatus) {
            _aiPledgeRegistrationStatus.reset();
            Q_EMIT aiPledgeRegistrationStatusChanged();
        }
        return;
    }
    AppErrorZone::run(checkFirstDeposit());
    AppErrorZone::run(fetchAiPledgeRegistrationStatus());
}

void HomeController::refreshFirstDeposit()
{
    AppErrorZone::run(checkFirstDeposit());
}

QCoro::Task<> HomeController::checkFirstDeposit()
{
    const std::shared_ptr<bool> alive = _alive;
    try {
        const std::optional<bool> exists = co_await AssetRepository::instance().confirmFundFirstDeposit();
        if (!*alive)
            co_return;
        if (exists != _firstDepositExists) {
            _firstDepositExists = exists;
            Q_EMIT firstDepositExistsChanged();
            Q_EMIT hasFirstDepositChanged();
        }
        if (exists == false) {
            const std::optional<HomeBannerListModel> banners =
                co_await AssetRepository::instance().getHomeBannerListNew(QStringLiteral("ASSET_OVERVIEW_GUIDE"));
            if (!*alive)
                co_return;
            if (banners && banners->data) {
                _assetGuideBanners = *banners->data;
                Q_EMIT assetGuideBannersChanged();
                Q_EMIT assetsAdListChanged();
            }
        }
    } catch (const std::exception& e) {
        logger.d(QStringLiteral("home: first-deposit check failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<> HomeController::fetchAiPledgeRegistrationStatus()
{
    const std::shared_ptr<bool> alive = _alive;
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return;
    const qint64 asked = user->getUserId();
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    options.errorCallback = [](const ApiException&) { return true; };
    const auto data = co_await ApiClient::instance().get(QStringLiteral("/v1/invest-pledge/registration/status"), options);
    if (!*alive || !data)
        co_return;
    // An answer for an account that is gone since is not kept.
    UserService* now = Get::tryFind<UserService>();
    if (!now || !now->isLogin() || now->getUserId() != asked)
        co_return;
    const QJsonValue v = data->value(QLatin1String("data"));
    const std::optional<bool> status = v.isBool() ? std::optional<bool>(v.toBool()) : std::optional<bool>(false);
    if (status != _aiPledgeRegistrationStatus) {
        _aiPledgeRegistrationStatus = status;
        Q_EMIT aiPledgeRegistrationStatusChanged();
    }
}

QVariantList HomeController::assetGuideBannerMaps() const
{
    QVariantList out;
    for (const HomeBannerItem& b : _assetGuideBanners)
        out.append(QVariantMap{{"pic", b.pic.value_or(QString())},
                               {"blackPic", b.blackPic.value_or(QString())},
                               {"title", b.title.value_or(QString())},
                               {"desc", b.desc.value_or(QString())},
                               {"url", b.url.value_or(QString())}});
    return out;
}

HomeController* HomeController::find()
{
    return Get::tryFind<HomeController>();
}

void HomeController::run(QCoro::Task<> task)
{
    AppErrorZone::run(std::move(task));
}

bool HomeController::isLogin() const
{
    UserService* user = Get::tryFind<UserService>();
    return user && user->isLogin();
}

void HomeController::onInit()
{
    BaseController::onInit();
    _showLatestMessage = true;
    _hideAmount = KeyValueStorage::instance().getBool(hideAssetAmountKey);
    // Cached copies first, so the page has content before any answer.
    try {
        _functionList = HomeCache::getFunctionList();
    } catch (const std::exception& e) {
        logFailure("reading the stored shortcuts", e);
    }
    try {
        _bannerList = visibleBanners(HomeCache::getBannerList());
    } catch (const std::exception& e) {
        logFailure("reading the stored banners", e);
    }
    _homeTopBannerList = HomeCache::getHomeBannerTopList();
    _homeHelpBannerList = HomeCache::getHomeBannerList();
    if (auto products = HomeCache::getAiProductList())
        _aiProducts = aiProductsOf(*products);
    _btcDominanceList = HomeCache::getMarketBtcDominance();
    _fearGreedIndex = HomeCache::getMarketFearGreedIndex();
    try {
        if (auto history = HomeCache::getBalanceFundBalanceTotalHistory())
            _balanceHistory = *history;
        if (UserService* user = Get::tryFind<UserService>(); user && user->isLogin())
            if (auto total = HomeCache::getTotalAssetBalance(user->getUserId()))
                _totalUsdtAmount = total->totalUsdtAmount.value_or(QString());
        _hotTopSymbols = HomeCache::getMarketTopSymbols();
    } catch (const std::exception& e) {
        logFailure("reading the stored lists", e);
    }
    run(_loadOfficialInfo());
    initDeepLinks();
    if (CurrencyService* currency = Get::tryFind<CurrencyService>())
        connect(currency, &CurrencyService::currentFiatCurrencyChanged, this, &HomeController::fiatChanged);
    connect(this, &HomeController::totalBalanceChanged, this, &HomeController::fiatChanged);
}

void HomeController::initDeepLinks()
{
    // The router is registered at start; without it (tests of other parts) there are no links.
    URLRouterService* router = Get::tryFind<URLRouterService>();
    if (!router)
        return;
    for (const QString& path : home_deep_links::paths()) {
        QPointer<HomeController> self(this);
        router->addHandler([self, path](const QVariantMap& args) {
            if (!self)
                return;
            const QUrl url(args.value(QStringLiteral("url")).toString());
            AppErrorZone::run(self->handleDeepLink(path, QUrlQuery(url)));
        }, path);
    }
}

QCoro::Task<> HomeController::handleDeepLink(QString path, QUrlQuery query)
{
    QPointer<HomeController> self(this);
    const auto webUrlOf = [](const QString& page) { return SpeedTestDomainManager::instance().getH5Url(page); };
    HomeDeepLinkAction action = home_deep_links::decide(path, query, isLogin(), webUrlOf);
    if (action.busEvent != 0)
        eventBus().fire(MessageEvent{action.busEvent, QVariant()});
    if (action.delayMs > 0) {
        co_await Clock::instance().delay(action.delayMs);
        if (!self)
            co_return;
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
        co_await Router::instance().offNamed(QStringLiteral("/login"));
        co_return;
    case Kind::inviteShare:
        // The invite campaign's share dialog comes with the invite screens.
        logger.i(QStringLiteral("home: invite share link ") + _inviteNewBaseLink);
        co_return;
    case Kind::route: {
        if (!action.entrySource.isEmpty())
            AnalyticsService::instance().markNextRouteEntrySource(action.entrySource, action.entryEvent);
        RouteParameters parameters;
        for (auto it = action.parameters.begin(); it != action.parameters.end(); ++it)
            parameters.insert(it.key(), it.value().toString());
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

void HomeController::onReady()
{
    BaseController::onReady();
    _lastLogin = isLogin();
    // The app bar's verification badge follows the status service, refreshed as the home page starts.
    if (auto* kyc = Get::tryFind<KycStatusService>()) {
        connect(kyc, &KycStatusService::changed, this, &HomeController::kycBadgeChanged, Qt::UniqueConnection);
        if (isLogin())
            run(kyc->refreshKycStatus());
    }
    run(_requestBannerData());
    run(_getShareLinks());
    run(_loadVipLevelNotice());
    run(_getOpenScreen());
    run(_loadFunctionList(false));
    run(refreshActiveH5Switch());
    run(_loadAiProductList());
    if (isLogin()) {
        run(_checkAiAccountInfo());
        run(_checkFirstDeposit());
        run(_loadUnread());
        run(_loadTotalBalance());
    } else {
        run(_loadHotCoinList());
    }
    run(_loadHomeBannerList());
    run(_loadHomeBannerTopList());
    if (isLogin()) {
        run(_loadMarketIndicators());
        run(_loadBalanceHistory(180));
    }
    // Hot coins follow the spot market data (prices of the strip and the symbols it can show).
    _marketSubscription = SpotMarketDataSource::get().stream().listen([this](const std::shared_ptr<SpotMarketData>&) {
        rebuildHotCoins();
    });
    if (UserService* user = Get::tryFind<UserService>())
        _loginSubscription = user->isLoginStream().distinct().listen([this](bool loggedIn) {
            if (loggedIn == _lastLogin)
                return;
            _lastLogin = loggedIn;
            onLogin(loggedIn);
        });
}

void HomeController::onClose()
{
    _loginSubscription.cancel();
    _marketSubscription.cancel();
    BaseController::onClose();
}

void HomeController::onLogin(bool loggedIn)
{
    Q_EMIT loginChanged();
    if (loggedIn) {
        run(_checkFirstDeposit());
        _hotCoinSymbols.clear();
        _hotCoinRows.clear();
        Q_EMIT hotCoinListChanged();
        run(_loadMarketIndicators());
        run(_loadBalanceHistory(180));
        run(_loadUnread());
        run(_loadTotalBalance());
        run(_loadVipLevelNotice());
        run(_checkAiAccountInfo());
    } else {
        _firstDepositExists.reset();
        Q_EMIT firstDepositExistsChanged();
        Q_EMIT hasFirstDepositChanged();
        _fearGreedIndex.reset();
        Q_EMIT fearGreedIndexChanged();
        _btcDominanceList.clear();
        Q_EMIT btcDominanceListChanged();
        _hasUnread = false;
        Q_EMIT unreadChanged();
        _totalUsdtAmount.clear();
        Q_EMIT totalBalanceChanged();
        clearHomeLatestMessageOnLogout();
        run(_loadHotCoinList());
    }
}

void HomeController::onMessageEvent(int code, const QVariant& data)
{
    if (code != kOpenSharePageMessage)
        return;
    const QVariantMap share = data.toMap();
    const QString url = share.value(QStringLiteral("shareUrl")).toString();
    if (!share.value(QStringLiteral("isFromShare")).toBool() || url.isEmpty())
        return;
    const QVariantMap args{{QStringLiteral("url"), url}, {QStringLiteral("title"), QString()}};
    AppErrorZone::run([](QVariantMap args) -> QCoro::Task<> {
        try {
            co_await Router::instance().toNamed(QStringLiteral("/webView"), args);
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("home: the shared page did not open: ") + QString::fromUtf8(e.what()));
        }
    }(args));
}

void HomeController::setFlashNewsEnabled(bool enabled)
{
    if (enabled == _flashNewsEnabled)
        return;
    _flashNewsEnabled = enabled;
    Q_EMIT flashNewsEnabledChanged();
}

void HomeController::refreshFlashNewsAndScrollToTop()
{
    if (!_flashNewsEnabled)
        return;
    ++_flashNewsRefreshCount;
    Q_EMIT flashNewsRefreshCountChanged();
    // Reloading the list and scrolling the home page to the feed come with the feed itself.
}

// ---- pure rules ------------------------------------------------------------------------------

QString HomeController::getVipName(int level)
{
    return level > 6 ? QStringLiteral("SVIP%1").arg(level - 6) : QStringLiteral("VIP%1").arg(level);
}

QString HomeController::vipRateFor(const QList<TeamVipConfigEntity>& configs, int level)
{
    for (const TeamVipConfigEntity& c : configs) {
        if (c.level.value_or(-1) != level)
            continue;
        if (!c.profitRate || !(*c.profitRate > 0))
            return QStringLiteral("--");
        return QString::number(std::llround(*c.profitRate * 100)) + QLatin1Char('%');
    }
    return QStringLiteral("--");
}

QList<SpotMarketEntryPtr> HomeController::pickHotCoins(const QList<TopSymbolModel>& tops, const SpotMarketData& market)
{
    QList<SpotMarketEntryPtr> found;
    for (const TopSymbolModel& t : tops) {
        if (!t.symbol)
            continue;
        if (SpotMarketEntryPtr e = market.allSymbols.find(*t.symbol))
            found.append(e);
    }
    QStringList bases;
    for (const SpotMarketEntryPtr& e : found)
        if (!bases.contains(e->symbol.baseCurrency.toLower()))
            bases.append(e->symbol.baseCurrency.toLower());
    QList<SpotMarketEntryPtr> out;
    for (const QString& base : bases)
        for (const SpotMarketEntryPtr& e : found)
            if (e->symbol.baseCurrency.toLower() == base && e->symbol.quoteCurrency.toLower() == QLatin1String("usdt")) {
                out.append(e);
                break;
            }
    return out;
}

bool HomeController::isDailyProduct(const QString& name)
{
    if (name.isEmpty())
        return false;
    const QString lower = name.toLower();
    return lower.contains(QLatin1String("daily")) || lower.contains(QStringLiteral("活期"));
}

int HomeController::aiProductPriority(const QString& lowerName, bool has360)
{
    if (lowerName.contains(QLatin1String("360")))
        return 1;
    const int shift = has360 ? 1 : 0;
    if (isDailyProduct(lowerName))
        return 1 + shift;
    if (lowerName.contains(QLatin1String("180")))
        return 2 + shift;
    if (lowerName.contains(QLatin1String("90")))
        return 3 + shift;
    if (lowerName.contains(QLatin1String("30")))
        return 4 + shift;
    return 5 + shift;
}

QList<int> HomeController::aiProductOrder(const QStringList& names)
{
    bool has360 = false;
    for (const QString& n : names)
        has360 = has360 || n.toLower().contains(QLatin1String("360"));
    QList<int> order;
    for (int i = 0; i < names.size(); ++i)
        order.append(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return aiProductPriority(names.at(a).toLower(), has360) < aiProductPriority(names.at(b).toLower(), has360);
    });
    return order;
}

QString HomeController::aiYieldText(const QString& dailyReturnRate)
{
    const auto rate = Decimal::parse(dailyReturnRate.trimmed());
    if (!rate)
        return QStringLiteral("0.00");
    const Decimal yearly = (*rate * Decimal::fromString("365")).setScale(2, Decimal::Rounding::HalfUp);
    bool ok = false;
    const double value = yearly.toPlainString().toDouble(&ok);
    return ok ? QString::number(value, 'f', 2) : QStringLiteral("0.00");
}

QList<BannerModel> HomeController::visibleBanners(const QList<BannerModel>& list)
{
    QList<BannerModel> out;
    for (const BannerModel& b : list)
        if (b.actType.value_or(-1) == 7)
            out.append(b);
    return out;
}

QString HomeController::netTypeFor(const QStringList& kinds)
{
    if (kinds.contains(QLatin1String("vpn")))
        return QStringLiteral("vpn");
    if (kinds.contains(QLatin1String("wifi")))
        return QStringLiteral("wifi");
    if (kinds.contains(QLatin1String("mobile")))
        return QStringLiteral("mobile");
    return {};
}

void HomeController::setNetType(const QStringList& kinds)
{
    const QString type = netTypeFor(kinds);
    if (type == _netType)
        return;
    _netType = type;
    Q_EMIT netTypeChanged();
}

// ---- reload sequences ---------------------------------------------------------------------

void HomeController::loadData()
{
    refreshHome();
    run(_loadFunctionList(true));
    if (isLogin())
        run(_loadTotalBalance());
}

void HomeController::refreshHome()
{
    run(_requestBannerData());
    if (isLogin()) {
        run(_loadUnread());
        run(_loadVipLevelNotice());
        if (!_officialInfoLoaded)
            run(_loadOfficialInfo());
        run(_checkFirstDeposit());
        run(_loadBalanceHistory(180));
        run(_loadMarketIndicators());
        run(_checkAiAccountInfo());
    } else {
        resetSignedOutState();
        run(_loadHotCoinList());
    }
    run(_loadAiProductList());
    run(_loadHomeBannerList());
    run(_loadHomeBannerTopList());
}

void HomeController::resetSignedOutState()
{
    _hasUnread = false;
    _systemUnreadCount = _imUnreadCount = _totalUnreadCount = 0;
    Q_EMIT unreadChanged();
    clearHomeLatestMessageOnLogout();
    _firstDepositExists.reset();
    Q_EMIT firstDepositExistsChanged();
    Q_EMIT hasFirstDepositChanged();
    _balanceHistory.clear();
    Q_EMIT balanceHistoryChanged();
    _aiProducts.clear();
    _aiProductRows.clear();
    Q_EMIT aiProductListChanged();
    _fearGreedIndex.reset();
    Q_EMIT fearGreedIndexChanged();
    _btcDominanceList.clear();
    Q_EMIT btcDominanceListChanged();
}

void HomeController::loadBalanceHistory(int days)
{
    run(_loadBalanceHistory(days));
}

void HomeController::loadUnread()
{
    run(_loadUnread());
}

void HomeController::closeLatestMessage()
{
    if (!_showLatestMessage)
        return;
    _showLatestMessage = false;
    Q_EMIT latestMessageChanged();
}

void HomeController::clearHomeLatestMessageOnLogout()
{
    _latestSystemMessage.reset();
    Q_EMIT latestMessageChanged();
}

// ---- loaders ----------------------------------------------------------------------------------

QCoro::Task<> HomeController::_loadFunctionList(bool showError)
{
    QPointer<HomeController> self(this);
    std::optional<QList<HomeFunctionItem>> answer;
    try {
        answer = co_await FunctionRepository::instance().getFunctionList();
        if (!self)
            co_return;
    } catch (const std::exception& e) {
        logFailure("loading the shortcuts", e);
    }
    if (answer) {
        HomeCache::saveFunctionList(*answer);
        _functionList = *answer;
        Q_EMIT functionListChanged();
    } else if (showError) {
        CommonSnackBar::showError(localText("network_error"));
    }
    _refreshController.refreshCompleted();
    if (_showSkeleton) {
        _showSkeleton = false;
        Q_EMIT showSkeletonChanged();
    }
}

QCoro::Task<> HomeController::_requestBannerData()
{
    QPointer<HomeController> self(this);
    const auto answer = co_await BannerRepository::getBannerList();
    if (!self)
        co_return;
    const QList<BannerModel> list = answer && answer->data ? *answer->data : QList<BannerModel>();
    HomeCache::saveBannerList(list);
    // An empty answer only empties the cache: the banners on screen stay.
    if (list.isEmpty())
        co_return;
    _bannerList = visibleBanners(list);
    Q_EMIT bannerListChanged();
}

QCoro::Task<> HomeController::_loadHomeBannerTopList()
{
    QPointer<HomeController> self(this);
    try {
        const auto answer = co_await BannerRepository::getHomeBannerListNew(QStringLiteral("HOME_BANNER_NEW"));
        if (!self)
            co_return;
        if (!answer || !answer->data)
            co_return;
        HomeCache::saveHomeBannerTopList(*answer->data);
        _homeTopBannerList = *answer->data;
        Q_EMIT homeTopBannerListChanged();
    } catch (const std::exception& e) {
        logFailure("loading the top banners", e);
    }
}

QCoro::Task<> HomeController::_loadHomeBannerList()
{
    QPointer<HomeController> self(this);
    std::optional<QList<HomeBannerItem>> list;
    try {
        const auto answer = co_await BannerRepository::getHomeBannerListNew(QStringLiteral("HOME_HELP"));
        if (!self)
            co_return;
        if (answer && answer->data)
            list = answer->data;
    } catch (const std::exception& e) {
        logFailure("loading the help banners", e);
    }
    HomeCache::saveHomeBannerList(list);
    _homeHelpBannerList = list.value_or(QList<HomeBannerItem>());
    Q_EMIT homeHelpBannerListChanged();
}

QCoro::Task<> HomeController::_loadAiProductList()
{
    QPointer<HomeController> self(this);
    ApiClient::GetOptions options;
    options.isShowLoading = false;
    options.errorCallback = [](const ApiException&) { return true; };
    std::optional<QJsonObject> data;
    try {
        data = co_await ApiClient::instance().get(QStringLiteral("/v1/invest/product/list"), options);
        if (!self)
            co_return;
    } catch (const std::exception& e) {
        logFailure("loading the AI products", e);
    }
    if (!data)
        co_return;
    HomeCache::saveAiProductList(*data);
    // The record's "items" (or the list the back end sends in its place); none keeps the list.
    const bool hasList = data->value(QLatin1String("items")).isArray() || data->value(QLatin1String("list")).isArray()
                         || data->value(QLatin1String("data")).isArray();
    if (!hasList)
        co_return;
    _aiProducts = aiProductsOf(*data);
    _aiProductRows.clear();
    Q_EMIT aiProductListChanged();
}

QCoro::Task<> HomeController::_loadHotCoinList()
{
    QPointer<HomeController> self(this);
    try {
        const QList<TopSymbolModel> cached = HomeCache::getMarketTopSymbols();
        if (!cached.isEmpty())
            showHotCoinList(cached);
    } catch (const std::exception& e) {
        logFailure("reading the stored hot coins", e);
    }
    const auto answer = co_await SpotMarketRepository::getMarketTopSymbols(MarketTopType::HOT);
    if (!self)
        co_return;
    if (!answer || answer->isEmpty())
        co_return;
    HomeCache::saveMarketTopSymbols(*answer);
    showHotCoinList(*answer);
}

void HomeController::showHotCoinList(const QList<TopSymbolModel>& list)
{
    _hotTopSymbols = list;
    rebuildHotCoins();
}

void HomeController::rebuildHotCoins()
{
    const auto market = SpotMarketDataSource::instance().current();
    if (!market || market->allSymbols.isEmpty())
        return;
    const QList<SpotMarketEntryPtr> picked = isLogin() ? QList<SpotMarketEntryPtr>() : pickHotCoins(_hotTopSymbols, *market);
    QList<TokenModel> tokens;
    if (CurrencyService* currency = Get::tryFind<CurrencyService>())
        tokens = currency->tokenList();
    QStringList symbols;
    QVariantList rows;
    for (const SpotMarketEntryPtr& e : picked) {
        QString logo;
        for (const TokenModel& t : tokens)
            if (t.currency.value_or(QString()).toLower() == e->symbol.baseCurrency.toLower()) {
                logo = t.logo.value_or(QString());
                break;
            }
        symbols.append(e->name);
        const std::optional<Decimal> rate = e->ticker.cr;
        const bool rising = !rate || !rate->isNegative();
        QString change = QStringLiteral("--");
        if (rate)
            change = (rising ? QStringLiteral("+") : QString()) + (*rate * Decimal::fromString("100")).setScale(2, Decimal::Rounding::HalfUp).toPlainString() + QLatin1Char('%');
        rows.append(QVariantMap{{"symbol", e->name},
                                {"base", e->symbol.baseCurrency.toUpper()},
                                {"quote", e->symbol.quoteCurrency.toUpper()},
                                {"logo", logo},
                                {"price", decimalText(e->ticker.c)},
                                {"changeText", change},
                                {"rising", rising}});
    }
    if (rows == _hotCoinRows)
        return;
    _hotCoinSymbols = symbols;
    _hotCoinRows = rows;
    Q_EMIT hotCoinListChanged();
}

QCoro::Task<> HomeController::_loadMarketIndicators()
{
    QPointer<HomeController> self(this);
    try {
        if (auto index = co_await AssetRepository::instance().getMarketFearGreedIndex()) {
            if (!self)
                co_return;
            HomeCache::saveMarketFearGreedIndex(*index);
            _fearGreedIndex = *index;
            Q_EMIT fearGreedIndexChanged();
        }
    } catch (const std::exception& e) {
        logFailure("loading the fear and greed index", e);
    }
    try {
        if (auto list = co_await AssetRepository::instance().getMarketBtcDominance()) {
            if (!self)
                co_return;
            HomeCache::saveMarketBtcDominance(*list);
            _btcDominanceList = *list;
            Q_EMIT btcDominanceListChanged();
        }
    } catch (const std::exception& e) {
        logFailure("loading the dominance", e);
    }
}

QCoro::Task<> HomeController::_loadBalanceHistory(int days)
{
    QPointer<HomeController> self(this);
    if (!isLogin())
        co_return;
    const auto answer = co_await HomeRepository::getBalanceFundBalanceTotalHistory(days);
    if (!self)
        co_return;
    if (!answer || !isLogin())
        co_return;
    HomeCache::saveBalanceFundBalanceTotalHistory(*answer);
    _balanceHistory = *answer;
    Q_EMIT balanceHistoryChanged();
}

QCoro::Task<> HomeController::_checkFirstDeposit()
{
    if (!isLogin())
        co_return;
    co_await checkFirstDeposit();
}

QCoro::Task<> HomeController::_loadVipConfigList()
{
    QPointer<HomeController> self(this);
    if (!isLogin())
        co_return;
    _vipConfigList = co_await HomeRepository::getVipConfigList();
    if (!self)
        co_return;
    _vipRateText = vipRateFor(_vipConfigList, _vipLevel);
    Q_EMIT vipChanged();
}

QCoro::Task<> HomeController::_loadVipLevelNotice()
{
    QPointer<HomeController> self(this);
    if (!isLogin()) {
        _vipLevel = 0;
        Q_EMIT vipChanged();
        co_return;
    }
    const auto level = co_await HomeRepository::getVipCurrentLevel();
    if (!self)
        co_return;
    _vipLevel = int(level.value_or(0));
    if (_vipConfigList.isEmpty()) {
        co_await _loadVipConfigList();
        if (!self)
            co_return;
    } else {
        _vipRateText = vipRateFor(_vipConfigList, _vipLevel);
        Q_EMIT vipChanged();
    }
}

QCoro::Task<> HomeController::_loadOfficialInfo()
{
    QPointer<HomeController> self(this);
    const auto info = co_await HomeRepository::getOfficialInfo();
    if (!self)
        co_return;
    if (!info)
        co_return;
    _officialInfo = *info;
    _officialInfoLoaded = true;
}

QCoro::Task<> HomeController::_checkAiAccountInfo()
{
    QPointer<HomeController> self(this);
    bool has = false;
    try {
        const auto info = co_await AiRepository::getAiAccountInfo();
        if (!self)
            co_return;
        has = info && info->accountId && !info->accountId->isEmpty();
    } catch (const std::exception& e) {
        logFailure("reading the AI account", e);
    }
    if (has != _hasAiAccount) {
        _hasAiAccount = has;
        Q_EMIT hasAiAccountChanged();
    }
}

QCoro::Task<> HomeController::_getShareLinks()
{
    QPointer<HomeController> self(this);
    const std::optional<QString> invite = co_await AppRepository::getShareLink();
    if (!self)
        co_return;
    const std::optional<QString> share = co_await AppRepository::getShareDefaultLink();
    if (!self)
        co_return;
    const std::optional<QString> fresh = co_await AppRepository::getShareNewLink();
    if (!self)
        co_return;
    SpeedTestDomainManager& domains = SpeedTestDomainManager::instance();
    _inviteBaseLink = invite.value_or(domains.getH5Url(QStringLiteral("/en/account/register")));
    _shareDefaultLink = share.value_or(domains.getH5Url(QStringLiteral("/en")));
    _inviteNewBaseLink = fresh.value_or(domains.getH5Url(QStringLiteral("/en/account/register")));
    Q_EMIT linksChanged();
}

QCoro::Task<> HomeController::_loadUnread()
{
    QPointer<HomeController> self(this);
    if (!isLogin())
        co_return;
    qint64 accountId = 0;
    if (UserService* user = Get::tryFind<UserService>())
        accountId = user->getAccountId();
    const auto categories = co_await HomeRepository::getMessageCategories(accountId);
    if (!self)
        co_return;
    if (!categories || !isLogin())
        co_return;
    int system = 0;
    std::optional<HomeLetterItem> latest;
    for (const HomeLetterCategory& c : *categories) {
        system += int(std::min<qint64>(c.unreadNum, 100000));
        if (c.latest && (!latest || c.latest->createTime.value_or(0) > latest->createTime.value_or(0)))
            latest = c.latest;
    }
    _latestSystemMessage = latest;
    Q_EMIT latestMessageChanged();
    setUnread(system, _imUnreadCount);
}

void HomeController::setUnread(int system, int im)
{
    _systemUnreadCount = system;
    _imUnreadCount = im;
    _totalUnreadCount = system + im;
    _hasUnread = _totalUnreadCount > 0;
    Q_EMIT unreadChanged();
}

QCoro::Task<> HomeController::_loadTotalBalance()
{
    QPointer<HomeController> self(this);
    UserService* user = Get::tryFind<UserService>();
    if (!user || !user->isLogin())
        co_return;
    const qint64 asked = user->getUserId();
    const auto total = co_await HomeRepository::getTotalAssetsBalance();
    if (!self)
        co_return;
    // An answer for an account that is gone since is neither shown nor kept.
    UserService* now = Get::tryFind<UserService>();
    if (!total || !now || !now->isLogin() || now->getUserId() != asked)
        co_return;
    const TotalAssetsBalance balance = TotalAssetsBalance::fromJson(*total);
    HomeCache::saveTotalAssetBalance(asked, balance);
    _totalUsdtAmount = balance.totalUsdtAmount.value_or(QString());
    Q_EMIT totalBalanceChanged();
}

QCoro::Task<> HomeController::refreshActiveH5Switch()
{
    QPointer<HomeController> self(this);
    const auto answer = co_await HomeRepository::getActivitySwitch();
    if (!self)
        co_return;
    if (!answer)
        co_return;
    _activityH5Enabled = answer->enable;
    if (!answer->path.isEmpty())
        _activityH5Path = answer->path;
    Q_EMIT activityChanged();
}

// ---- taps -------------------------------------------------------------------------------------

void HomeController::openLink(const QString& link, const QString& title)
{
    const QString trimmed = link.trimmed();
    if (trimmed.isEmpty())
        return;
    // The equity-token link opens its web page rather than routing the app link.
    const QString target = trimmed == QLatin1String("ravuex://app.com/token/mvq") ? H5Path::mvqEquityTokenUrl() : trimmed;
    const std::optional<QString> shownTitle = title.isEmpty() ? std::nullopt : std::optional<QString>(title);
    AppErrorZone::run([](QString target, std::optional<QString> title) -> QCoro::Task<> {
        co_await URLRouterService::find()->handle(target, title);
    }(target, shownTitle));
}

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

void HomeController::logEvent(const QString& name)
{
    AnalyticsService::instance().logEvent(name);
}

void HomeController::openMarketData()
{
    if (auto* nav = RavuBottomNavBarController::find())
        nav->switchTabWithId(BottomTabId::market);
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
        if (self)
            self->loadUnread();
    }(QPointer<HomeController>(this)));
}

void HomeController::openAiProduct(const QVariant& productId)
{
    if (!isLogin()) {
        openRoute(QStringLiteral("/login"));
        return;
    }
    if (!_hasAiAccount) {
        run(_checkAiAccountInfo());
        return;
    }
    AnalyticsService::instance().markNextRouteEntrySource(QStringLiteral("home_ai_product_recommendation_card"),
                                                          QStringLiteral("vevoz_detail_view"));
    const QVariantMap args{{QStringLiteral("mProductId"), productId}};
    AppErrorZone::run([](QVariantMap args) -> QCoro::Task<> {
        try {
            co_await Router::instance().toNamed(QStringLiteral("/ravu/ai/createOrder"), args);
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("home: the AI order page did not open: ") + QString::fromUtf8(e.what()));
        }
    }(args));
}

void HomeController::openHotCoin(const QString& symbol)
{
    goKlinePage(KlineMarketType::spot, symbol.isEmpty() ? QStringLiteral("btc_usdt") : symbol);
}

void HomeController::openFunction(int index)
{
    if (index < 0 || index >= _functionList.size())
        return;
    const HomeFunctionItem item = _functionList.at(index);
    if (item.needLogin && !isLogin()) {
        openRoute(QStringLiteral("/login"));
        return;
    }
    AnalyticsService::instance().logEvent(QStringLiteral("home_shortcut_click"), {{"shortcut_id", item.id}});
    if (item.linkUrl().contains(QLatin1String("ravuex://app.com")) || item.isDefaulted == 1) {
        openLink(item.linkUrl());
        return;
    }
    if (item.link == QLatin1String("/service.html"))
        openLink(H5Path::servicePath());
}

// ---- values for QML -------------------------------------------------------------------------

QVariantList HomeController::functionListVariant() const
{
    QVariantList out;
    const qsizetype n = std::min<qsizetype>(_functionList.size(), 8);
    for (qsizetype i = 0; i < n; ++i) {
        const HomeFunctionItem& f = _functionList.at(i);
        out.append(QVariantMap{{"index", int(i)},
                               {"id", f.id},
                               {"name", f.name()},
                               {"dayIcon", f.dayIcon},
                               {"nightIcon", f.nightIcon},
                               {"newLabel", f.newLabel.trimmed()},
                               {"label", f.label}});
    }
    return out;
}

static QVariantList bannerRows(const QList<HomeBannerItem>& list)
{
    QVariantList out;
    for (const HomeBannerItem& b : list)
        out.append(QVariantMap{{"id", b.id ? QVariant(*b.id) : QVariant()},
                               {"pic", b.pic.value_or(QString())},
                               {"blackPic", b.blackPic.value_or(QString())},
                               {"title", b.title.value_or(QString())},
                               {"desc", b.desc.value_or(QString())},
                               {"url", b.url.value_or(QString())},
                               {"templateCode", b.templateCode.value_or(QString())}});
    return out;
}

QVariantList HomeController::homeTopBannerVariant() const
{
    return bannerRows(_homeTopBannerList);
}

QVariantList HomeController::homeHelpBannerVariant() const
{
    return bannerRows(_homeHelpBannerList);
}

QVariantList HomeController::aiProductVariant() const
{
    QStringList names;
    for (const ProductListItems& p : _aiProducts)
        names.append(p.productName.value_or(QString()));
    QVariantList out;
    int position = 0;
    for (int i : aiProductOrder(names)) {
        const ProductListItems& p = _aiProducts.at(i);
        const QString name = p.productName.value_or(QString());
        const bool daily = isDailyProduct(name);
        out.append(QVariantMap{{"id", p.id ? QVariant(*p.id) : QVariant()},
                               {"placeholder", p.id.value_or(0) == -1},
                               {"name", name.isEmpty() ? QStringLiteral("--") : name},
                               {"tag1", daily ? localText("finance_huo_qi") : (name.isEmpty() ? localText("finance_time_saving") : name)},
                               {"tag2", daily ? localText("home_flexible_access") : localText("finance_tag_popular_use")},
                               {"yieldText", aiYieldText(p.dailyReturnRate.value_or(QString()))},
                               {"image", QStringLiteral("assets/image/svg/icon_home_ai_image_%1.svg").arg(position % 4 + 1)}});
        ++position;
    }
    return out;
}

QVariantList HomeController::hotCoinVariant() const
{
    return _hotCoinRows;
}

int HomeController::fearGreedValue() const
{
    if (!_fearGreedIndex || !_fearGreedIndex->value)
        return 0;
    bool ok = false;
    const int v = _fearGreedIndex->value->trimmed().toInt(&ok);
    return ok ? v : 0;
}

QString HomeController::fearGreedClassification() const
{
    return _fearGreedIndex ? _fearGreedIndex->valueClassification.value_or(QString()) : QString();
}

QVariantList HomeController::btcDominanceVariant() const
{
    QVariantList out;
    for (const MarketBtcDominanceItem& d : _btcDominanceList) {
        const QString percent = d.totalMarketCapPercent.value_or(QStringLiteral("0"));
        out.append(QVariantMap{{"symbolName", d.symbolName.value_or(QString())},
                               {"percentText", dominancePercentText(percent) + QLatin1Char('%')},
                               {"share", dominanceShare(percent)},
                               {"color", d.getColor()}});
    }
    return out;
}

int HomeController::dominanceShare(const QString& percent)
{
    const auto p = Decimal::parse(percent.trimmed());
    if (!p || p->isNegative())
        return 0;
    const Decimal share = (*p * Decimal::fromString("10")).setScale(0, Decimal::Rounding::Down);
    bool ok = false;
    const int n = share.toPlainString().toInt(&ok);
    return ok ? n : 0;
}

QString HomeController::dominancePercentText(const QString& percent)
{
    if (percent == QLatin1String("--"))
        return percent;
    const auto p = Decimal::parse(percent.trimmed());
    if (!p || p->isZero())
        return QStringLiteral("0.00");
    const bool tiny = (p->isNegative() ? -*p : *p) < Decimal::fromString("0.01");
    const QString plain = p->setScale(tiny ? 8 : 2, Decimal::Rounding::Down).toPlainString();
    // Thousands separators in the whole part.
    const qsizetype dot = plain.indexOf(QLatin1Char('.'));
    QString whole = dot < 0 ? plain : plain.left(dot);
    const QString fraction = dot < 0 ? QString() : plain.mid(dot);
    const bool negative = whole.startsWith(QLatin1Char('-'));
    if (negative)
        whole.remove(0, 1);
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, QLatin1Char(','));
    return (negative ? QStringLiteral("-") : QString()) + whole + fraction;
}

QVariantMap HomeController::displayedLatestMessage() const
{
    if (!_latestSystemMessage)
        return {};
    return {{"title", _latestSystemMessage->title},
            {"time", _latestSystemMessage->createTime ? QVariant(*_latestSystemMessage->createTime) : QVariant()},
            {"type", _latestSystemMessage->type ? QVariant(*_latestSystemMessage->type) : QVariant()}};
}

QString HomeController::totalUsdtText() const
{
    if (_totalUsdtAmount.isEmpty())
        return QStringLiteral("--");
    const auto d = Decimal::parse(_totalUsdtAmount);
    return d ? d->setScale(2, Decimal::Rounding::Down).toPlainString() : QStringLiteral("--");
}

void HomeController::setHideAmount(bool hide)
{
    if (hide == _hideAmount)
        return;
    _hideAmount = hide;
    KeyValueStorage::instance().putBool(hideAssetAmountKey, hide);
    Q_EMIT hideAmountChanged();
}

QString HomeController::fiatCode() const
{
    CurrencyService* currency = Get::tryFind<CurrencyService>();
    const QString code = currency ? currency->currentFiatCurrencySymbol() : QString();
    return code.isEmpty() ? QStringLiteral("USD") : code;
}

QString HomeController::fiatTotalText() const
{
    if (_totalUsdtAmount.isEmpty())
        return QStringLiteral("--");
    // Dollar totals need no rate; other currencies wait for the asset controller's conversion.
    return fiatCode() == QLatin1String("USD") ? totalUsdtText() : QStringLiteral("--");
}

void HomeController::checkSplashAdUpdate()
{
    run(_getOpenScreen());
}

QCoro::Task<> HomeController::_getOpenScreen()
{
    QPointer<HomeController> self(this);
    // A failed pop-up request only means no pop-ups: the open-screen files still get updated.
    try {
        const auto answer = co_await BannerRepository::getHomeBannerListNew(QStringLiteral("app_poppup_new"));
        if (!self)
            co_return;
        if (answer && answer->data && !answer->data->isEmpty() && self) {
            const QList<OpenScreenListItem> items =
                home_promotion::mapHomeBannerNewToOpenScreenItems(*answer->data, isDarkMode());
            run(showHomePageDialogs(items));
        }
    } catch (const std::exception& e) {
        logFailure("loading the home pop-ups", e);
    }
    if (!self)
        co_return;
    std::optional<VisaSplashAdData> record;
    try {
        record = co_await AppRepository::homeGetOpenScreen();
        if (!self)
            co_return;
    } catch (const std::exception& e) {
        logFailure("loading the open screen", e);
    }
    if (!record)
        co_return;
    auto* host = LocalizationHost::instance();
    const QString tag = host ? QString(host->localeName()).replace(QLatin1Char('_'), QLatin1Char('-')) : QString();
    co_await home_promotion::storeOpenScreen(home_promotion::openScreenValues(*record, tag));
    if (!self)
        co_return;
}

QCoro::Task<> HomeController::showHomePageDialogs(QList<OpenScreenListItem> items)
{
    QPointer<HomeController> self(this);
    if (Router::instance().currentRoute() != QLatin1String("/")) {
        logger.i(QStringLiteral("home: pop-ups wait for the home route"));
        co_return;
    }
    std::optional<QString> link;
    try {
        link = co_await PromotionDialog::show(items, QStringLiteral("app_poppup_new"));
        if (!self)
            co_return;
    } catch (const std::exception& e) {
        // One failed pop-up never blocks what follows it.
        logFailure("showing the home pop-up", e);
        co_return;
    }
    if (link && !link->trimmed().isEmpty())
        openLink(*link);
}
