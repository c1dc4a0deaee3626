#include "features/home/controller/home_controller.h"
#include "common/service/user_session.h"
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
#include "features/home/apis/flash_news_repository.h"
#include "features/home/apis/home_repository.h"
#include "features/home/cache/home_cache.h"
#include "features/invite/controller/invite_share_actions.h"
#include "features/invite/controller/share_invite_controller.h"
#include "features/home/repository/function_repository.h"
#include "features/home/utils/home_deep_links.h"
#include "features/home/utils/home_marketing_link_navigation.h"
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
#include "platform/core/build_settings.h"
#include "platform/vendors/badge/app_badge.h"
#include "platform/vendors/chat/chat_sdk.h"
#include "platform/vendors/connectivity/connectivity.h"
#include "common/service/locale_controller.h"
#include "common/widgets/dialog/app_dialogs.h"
#include "features/message/apis/im_repository.h"
#include "features/message/controller/vip_customer_service_entry_controller.h"
#include "features/message/service/message_unread_service.h"

#include <QCoro/QCoroSignal>
#include <QJsonArray>
#include <QPointer>
#include <cmath>

// Pages and widgets reach the registered controller by name.
static const bool registered = PageControllerRegistry::add<HomeController>([] { return new HomeController; });

namespace {

// The app message of a sign-up that began on a shared page: {"isFromShare", "shareUrl"}.
constexpr int kOpenSharePageMessage = 226;
// A registration completed: the sign-up bonus chain.
constexpr int kSignUpMessage = 230;
// The flash-news refresh: its title goes under the app bar.
constexpr int kScrollToFlashNewsMessage = 233;
// Home tapped again while the flash news is in view: back to the top.
constexpr int kScrollToTopMessage = 234;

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
            out.append(ProductListItems::fromJson(v.toObject(), AiReadMode::lenient));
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
    // One sign-in listener for the controller's whole life, so a sign-in runs each of its loads
    // once (the asset pages read the first-deposit answer before the home page is ready).
    _lastLogin = isLogin();
    if (UserService* user = Get::tryFind<UserService>())
        _loginSubscription = user->isLoginStream().distinct().listen([this](bool loggedIn) {
            if (loggedIn == _lastLogin)
                return;
            _lastLogin = loggedIn;
            onLogin(loggedIn);
        });
    // Already signed in: the asset pages read these before the home page's first frame.
    if (_lastLogin) {
        run(checkFirstDeposit());
        run(_loadAiPledgeStatuses());
    }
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

// ---- AI pledge status cache ---------------------------------------------------------------------

namespace {
const QString kRegistrationStatusPath = QStringLiteral("/v1/invest-pledge/registration/status");
const QString kHasBeenPledgedPath = QStringLiteral("/v1/invest-pledge/order/hasBeenPledged");

qint64 currentAccountId()
{
    UserService* user = Get::tryFind<UserService>();
    return user && user->isLogin() ? user->getUserId() : 0;
}
} // namespace

QCoro::Task<std::optional<bool>> HomeController::fetchAiPledgeRegistrationStatus(bool forceRefresh)
{
    return fetchPledgeStatus(_registrationCache, kRegistrationStatusPath, forceRefresh,
                             &HomeController::aiPledgeRegistrationStatusChanged);
}

QCoro::Task<std::optional<bool>> HomeController::fetchAiPledgeHasBeenPledgedStatus(bool forceRefresh)
{
    return fetchPledgeStatus(_pledgedCache, kHasBeenPledgedPath, forceRefresh, &HomeController::aiPledgeHasBeenPledgedChanged);
}

void HomeController::resetPledge(PledgeCache& cache, void (HomeController::*changed)())
{
    const bool had = cache.value->has_value();
    cache.value->reset();
    cache.request = nullptr;
    cache.accountId = 0;
    ++cache.generation;
    if (had)
        Q_EMIT(this->*changed)();
}

QCoro::Task<> HomeController::_loadAiPledgeStatuses(bool forceRefresh)
{
    QPointer<HomeController> guard(this);
    try {
        co_await fetchAiPledgeHasBeenPledgedStatus(forceRefresh);
        if (guard)
            co_await fetchAiPledgeRegistrationStatus(forceRefresh);
    } catch (const std::exception& e) {
        logFailure("reading the pledge statuses", e);
    }
}

void HomeController::_resetAiPledgeState()
{
    resetPledge(_registrationCache, &HomeController::aiPledgeRegistrationStatusChanged);
    resetPledge(_pledgedCache, &HomeController::aiPledgeHasBeenPledgedChanged);
}

void HomeController::markAiPledgeHasBeenPledged()
{
    const bool changed = _aiPledgeHasBeenPledged != true;
    _aiPledgeHasBeenPledged = true;
    _pledgedCache.accountId = currentAccountId();
    if (changed)
        Q_EMIT aiPledgeHasBeenPledgedChanged();
}

QCoro::Task<std::optional<bool>> HomeController::fetchPledgeStatus(PledgeCache& cache, QString path, bool forceRefresh,
                                                                  void (HomeController::*changed)())
{
    QPointer<HomeController> self(this);
    if (!isLogin()) {
        resetPledge(cache, changed);
        co_return std::nullopt;
    }
    const qint64 account = currentAccountId();
    if (account != cache.accountId) {
        resetPledge(cache, changed);
        cache.accountId = account;
        forceRefresh = true;
    }
    if (!forceRefresh) {
        if (cache.value->has_value())
            co_return *cache.value;
        if (std::shared_ptr<AiPledgeRequest> pending = cache.request) {
            if (!pending->finished)
                co_await qCoro(pending.get(), &AiPledgeRequest::done);
            if (!self)
                co_return std::nullopt;
            if (pending->failed)
                throw std::runtime_error(pending->error.toStdString());
            co_return pending->result;
        }
    }
    // Deleted on a later turn of the loop: a waiter may be resumed from its signal.
    const std::shared_ptr<AiPledgeRequest> request(new AiPledgeRequest(), [](AiPledgeRequest* r) { r->deleteLater(); });
    cache.request = request;
    const int generation = ++cache.generation;
    std::optional<bool> result;
    try {
        result = co_await HomeRepository::getPledgeStatus(path);
    } catch (const std::exception& e) {
        request->failed = true;
        request->error = QString::fromUtf8(e.what());
        if (self && cache.request == request)
            cache.request = nullptr;
        request->finish();
        throw;
    }
    if (!self) {
        request->finish();
        co_return std::nullopt;
    }
    if (cache.request == request)
        cache.request = nullptr;
    if (generation != cache.generation) {
        // Reset (sign-out, another account) while this was asked: the answer is not kept.
        request->result = *cache.value;
        request->finish();
        co_return *cache.value;
    }
    if (isLogin() && currentAccountId() == cache.accountId && result && result != *cache.value) {
        *cache.value = result;
        Q_EMIT(this->*changed)();
    }
    request->result = *cache.value;
    request->finish();
    co_return *cache.value;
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
    return UserSession::signedIn();
}

void HomeController::onInit()
{
    BaseController::onInit();
    _showLatestMessage = true;
    run(_checkFlashNewsEnabled());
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
    run(initNetWorkListen());
    followUnreadService();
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
        co_await getInviteProfileInfo();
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
        // The first deposit and the pledge statuses were asked at construction or by the sign-in.
        run(_checkAiAccountInfo());
        run(_loadUnread());
        run(_loadTotalBalance());
    } else {
        run(_loadHotCoinList());
    }
    run(refreshImChatBotInfo());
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
    run(registerPush());
    subscribeRefreshSources();
    AppBadge::instance().setCount(0);
}

void HomeController::subscribeRefreshSources()
{
    // A new line serves other hosts: the lists, the share links and the push registration follow it.
    _lineChangedSubscription = SpeedTestDomainManager::instance().lineChangedStream().listen([this](const NetworkLine&) {
        refreshHome();
        run(_getShareLinks());
        run(registerPush());
    });
    _localeSubscription = LocaleController::localeStream().listen([this](const AppLocale&) { refreshHome(); });
}

QCoro::Task<> HomeController::registerPush()
{
    // The device's registration with the back end; the chat layer registers its own push at sign-in.
    const bool registered = co_await PushRepository::registerPushToken();
    if (!registered)
        logger.d(QStringLiteral("home: push registration did not complete"));
}

QCoro::Task<> HomeController::initNetWorkListen()
{
    QPointer<HomeController> self(this);
    const auto toNames = [](const ConnectivityKinds& kinds) {
        QStringList names;
        for (ConnectivityKind k : kinds)
            names.append(connectivityKindName(k));
        return names;
    };
    Connectivity& connectivity = Connectivity::instance();
    auto last = std::make_shared<QStringList>();
    connect(&connectivity, &Connectivity::connectivityChanged, this, [this, toNames, last](const ConnectivityKinds& kinds) {
        const QStringList names = toNames(kinds);
        if (names == *last)
            return;
        *last = names;
        setNetType(names);
        // Back online (or on another link): everything again. An empty report says nothing.
        if (!kinds.isEmpty())
            loadData();
    });
    const ConnectivityKinds now = co_await connectivity.checkConnectivity();
    if (!self)
        co_return;
    if (last->isEmpty())
        *last = toNames(now);
    setNetType(toNames(now));
}

void HomeController::onClose()
{
    _loginSubscription.cancel();
    _marketSubscription.cancel();
    _lineChangedSubscription.cancel();
    _localeSubscription.cancel();
    _unreadSubscription.cancel();
    _messageDisplayTimer.cancel();
    _closeTimer.cancel();
    BaseController::onClose();
}

void HomeController::onLogin(bool loggedIn)
{
    Q_EMIT loginChanged();
    if (loggedIn) {
        // A new user's verification badge: the status service dropped the previous user's record.
        if (auto* kyc = Get::tryFind<KycStatusService>())
            run(kyc->refreshKycStatus());
        run(_checkFirstDeposit());
        run(_loadAiPledgeStatuses(true));
        _hotCoinSymbols.clear();
        _hotCoinRows.clear();
        Q_EMIT hotCoinListChanged();
        run(_loadMarketIndicators());
        run(_loadBalanceHistory(180));
        run(_loadUnread());
        run(_loadTotalBalance());
        run(_loadVipLevelNotice());
        run(_checkAiAccountInfo());
        run(refreshImChatBotInfo());
    } else {
        _firstDepositExists.reset();
        Q_EMIT firstDepositExistsChanged();
        Q_EMIT hasFirstDepositChanged();
        _resetAiPledgeState();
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
        if (auto* entry = Get::tryFind<VipCustomerServiceEntryController>())
            entry->resetChatBotInfo();
    }
}

void HomeController::onMessageEvent(int code, const QVariant& data)
{
    if (code == kSignUpMessage) {
        run(_checkActivityTime());
        return;
    }
    if (code == kScrollToFlashNewsMessage) {
        Q_EMIT scrollFlashNewsUnderAppBar();
        return;
    }
    if (code == kScrollToTopMessage) {
        Q_EMIT scrollToTop();
        return;
    }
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
    refreshFlashNews();
    eventBus().fire(MessageEvent{kScrollToFlashNewsMessage, QVariant()});
}

QCoro::Task<> HomeController::_checkFlashNewsEnabled()
{
    QPointer<HomeController> self(this);
    const bool open = co_await FlashNewsRepository::checkNewOpen();
    if (!self)
        co_return;
    setFlashNewsEnabled(open);
    if (open)
        run(loadFlashNewsList(true));
}

QCoro::Task<> HomeController::loadFlashNewsList(bool refresh)
{
    QPointer<HomeController> self(this);
    if (!_flashNewsEnabled)
        co_return;
    if (_isLoadingFlashNews) {
        logger.d(QStringLiteral("home: a flash-news load is running"));
        co_return;
    }
    if (!refresh && !_flashNewsHasMore)
        co_return;
    _isLoadingFlashNews = true;
    Q_EMIT flashNewsListChanged();
    if (refresh) {
        _flashNewsPageIndex = 1;
        _flashNewsHasMore = true;
        try {
            const QList<FlashNewsModel> cached = HomeCache::getFlashNewsModel();
            if (!cached.isEmpty() && _flashNewsList.isEmpty())
                _flashNewsList = cached;
        } catch (const std::exception& e) {
            logFailure("reading the stored flash news", e);
        }
    }
    const std::optional<FlashNewsListModel> page = co_await FlashNewsRepository::getFlashNewsList(_flashNewsPageIndex, refresh);
    if (!self)
        co_return;
    if (page) {
        if (refresh)
            _flashNewsList.clear();
        if (page->list && !page->list->isEmpty()) {
            HomeCache::saveFlashNewsModel(*page->list);
            _flashNewsList.append(*page->list);
            ++_flashNewsPageIndex;
            _flashNewsHasMore = page->hasMore.value_or(false);
        } else {
            _flashNewsHasMore = false;
        }
    } else {
        logger.w(QStringLiteral("home: no flash-news page %1").arg(_flashNewsPageIndex));
    }
    _isLoadingFlashNews = false;
    Q_EMIT flashNewsListChanged();
}

void HomeController::openFlashNews(const QString& id)
{
    if (id.isEmpty())
        return;
    AppErrorZone::run([](QString id) -> QCoro::Task<> {
        RouteParameters parameters;
        parameters.insert(QStringLiteral("id"), id);
        QVariantMap args;
        args.insert(QStringLiteral("id"), id);
        const QVariant arguments(args);
        try {
            co_await Router::instance().toNamed(QStringLiteral("/flashNewsDetail"), arguments, parameters);
        } catch (const std::exception& e) {
            logger.w(QStringLiteral("home: the flash news did not open: ") + QString::fromUtf8(e.what()));
        }
    }(id));
}

QVariantList HomeController::flashNewsRows() const
{
    // Day groups in the order their day first occurs; items keep list order inside a group.
    QStringList days;
    QHash<QString, QList<int>> members;
    const auto dayOf = [](const FlashNewsModel& m) {
        return m.timestamp ? QDateTime::fromMSecsSinceEpoch(*m.timestamp).toLocalTime().toString(QStringLiteral("yyyy-MM-dd"))
                           : m.date.value_or(QString());
    };
    for (int i = 0; i < _flashNewsList.size(); ++i) {
        const QString day = dayOf(_flashNewsList.at(i));
        if (!members.contains(day))
            days.append(day);
        members[day].append(i);
    }
    QVariantList out;
    for (int g = 0; g < days.size(); ++g) {
        const QList<int>& group = members.value(days.at(g));
        for (int k = 0; k < group.size(); ++k) {
            const FlashNewsModel& m = _flashNewsList.at(group.at(k));
            const QString time = m.timestamp
                                     ? QDateTime::fromMSecsSinceEpoch(*m.timestamp).toLocalTime().toString(QStringLiteral("HH:mm:ss"))
                                     : m.time.value_or(QString());
            const QString change = m.coinChangePercent.value_or(QString()).trimmed();
            out.append(QVariantMap{{"id", m.id.value_or(QString())},
                                   {"title", m.title.value_or(QString())},
                                   {"dayText", days.at(g)},
                                   {"dayHeader", k == 0},
                                   {"firstGroup", g == 0},
                                   {"lastOfDay", k == group.size() - 1},
                                   {"timeText", time},
                                   {"coinSymbol", m.coinSymbol.value_or(QString()).toUpper()},
                                   {"changeText", change},
                                   {"rising", change.startsWith(QLatin1Char('+'))},
                                   {"placeholder", m.id.value_or(QString()) == QLatin1String("-1")}});
        }
    }
    return out;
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
        run(_loadAiPledgeStatuses());
    } else {
        resetSignedOutState();
        run(_loadHotCoinList());
    }
    run(_loadAiProductList());
    run(_loadHomeBannerList());
    run(_loadHomeBannerTopList());
    run(_checkFlashNewsEnabled());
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
    _resetAiPledgeState();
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
    if (!_showLatestMessage || _latestMessageClosing)
        return;
    _latestMessageClosing = true;
    Q_EMIT latestMessageChanged();
    // The strip slides up and fades, then takes no space until the next start or sign-out.
    _closeTimer = Timer::singleShot(latestMessageCloseMs, [this] {
        _showLatestMessage = false;
        _latestMessageClosing = false;
        Q_EMIT latestMessageChanged();
    }, this);
}

void HomeController::clearHomeLatestMessageOnLogout()
{
    _closeTimer.cancel();
    _showLatestMessage = true;
    _latestMessageClosing = false;
    _latestImMessage.reset();
    _latestSystemMessage.reset();
    _displayedImMessage.reset();
    _displayedIsImMessage = false;
    _pendingImMessage.reset();
    _lastMessageDisplayTime.reset();
    _messageDisplayTimer.cancel();
    _messageDisplayLocked = false;
    Q_EMIT latestMessageChanged();
}

// ---- unread counts and the latest chat message ---------------------------------------------

void HomeController::followUnreadService()
{
    // The chat total comes from the message centre's unread service; the badge shows the sum.
    MessageUnreadService* service = MessageUnreadService::instance();
    connect(service, &MessageUnreadService::countsChanged, this, [this, service] {
        if (isLogin())
            setUnread(_systemUnreadCount, service->imUnreadCount());
    });
    connect(service, &MessageUnreadService::imMessageReceived, this, [this](const QVariantMap& message) {
        onReceivevIMMessage(ChatMessage::fromJson(QJsonObject::fromVariantMap(message)));
    });
}

void HomeController::checkIMUnreadCount()
{
    QPointer<HomeController> self(this);
    run([](QPointer<HomeController> self) -> QCoro::Task<> {
        co_await MessageUnreadService::instance()->checkIMUnreadCount();
        if (self)
            self->updateIMUnreadCount(MessageUnreadService::instance()->imUnreadCount());
    }(self));
}

void HomeController::updateIMUnreadCount(int count)
{
    setUnread(_systemUnreadCount, std::max(0, count));
}

void HomeController::updateSystemUnreadCount(int count)
{
    count = std::max(0, count);
    MessageUnreadService::instance()->updateSystemUnreadCount(count);
    setUnread(count, _imUnreadCount);
}

bool HomeController::_isOfficialMessage(const ChatMessage& message)
{
    if (message.elemType == ChatElemType::custom)
        return false;
    // Official only by exact membership in the server's lists: a sender id that merely contains
    // the customer-service marker can be chosen by anyone.
    run(_loadOfficialInfo());
    if (!_officialInfoLoaded)
        return false;
    if (!message.groupID.isEmpty())
        return _officialInfo.isOfficialGroup(message.groupID);
    if (!message.sender.isEmpty())
        return _officialInfo.isOfficialAccount(message.sender);
    return false;
}

void HomeController::onReceivevIMMessage(const ChatMessage& message)
{
    if (!_isOfficialMessage(message))
        return;
    if (message.groupID.isEmpty()) {
        _saveAndUpdateIMMessage(IMMessageWrapper{message, std::nullopt, std::nullopt});
        return;
    }
    run(_receiveImMessage(message));
}

QCoro::Task<> HomeController::_receiveImMessage(ChatMessage message)
{
    QPointer<HomeController> self(this);
    UserService* user = Get::tryFind<UserService>();
    const QString me = user && user->isLogin() ? QString::number(user->getUserId()) : QString();
    if (me.isEmpty() || !message.atUserList.contains(me))
        co_return;
    QCoro::Task<ChatValue<QList<ChatGroupInfo>>> asking = ChatSdk::instance().getGroupsInfo(QStringList{message.groupID});
    const ChatValue<QList<ChatGroupInfo>> info = co_await asking;
    if (!self || !info.ok() || info.data.isEmpty())
        co_return;
    const ChatGroupInfo& group = info.data.first();
    _saveAndUpdateIMMessage(IMMessageWrapper{message, group.groupName, group.faceUrl});
}

bool HomeController::_canUpdateMessage() const
{
    return !_lastMessageDisplayTime || Clock::instance().nowMs() - *_lastMessageDisplayTime >= messageDisplayIntervalMs;
}

void HomeController::_saveAndUpdateIMMessage(IMMessageWrapper wrapper)
{
    _latestImMessage = wrapper;
    if (_canUpdateMessage() && !_messageDisplayLocked)
        _updateMessageDisplay();
    else
        _pendingImMessage = std::move(wrapper);
}

void HomeController::_updateMessageDisplay()
{
    if (_messageDisplayLocked)
        return;
    _messageDisplayLocked = true;
    _messageDisplayTimer.cancel();
    _lastMessageDisplayTime = Clock::instance().nowMs();
    std::optional<IMMessageWrapper> chat = _pendingImMessage ? _pendingImMessage : _latestImMessage;
    _pendingImMessage.reset();
    if (chat && _latestSystemMessage) {
        const qint64 chatMs = chat->message.timestamp * 1000;
        const qint64 letterMs = _latestSystemMessage->createTime.value_or(0);
        _displayedIsImMessage = letterMs < chatMs;
    } else if (chat) {
        _displayedIsImMessage = true;
    } else if (_latestSystemMessage) {
        _displayedIsImMessage = false;
    }
    _displayedImMessage = chat;
    Q_EMIT latestMessageChanged();
    _messageDisplayTimer = Timer::singleShot(messageDisplayIntervalMs, [this] {
        _messageDisplayLocked = false;
        if (_pendingImMessage)
            _updateMessageDisplay();
    }, this);
}

// ---- the sign-up bonus chain ------------------------------------------------------------------

bool HomeController::inInviteWindow(const ActivityInviteTimeData& window, qint64 nowMs)
{
    return nowMs >= window.startTime.value_or(0) && nowMs <= window.endTime.value_or(0);
}

QCoro::Task<> HomeController::_checkActivityTime()
{
    QPointer<HomeController> self(this);
    const auto window = co_await HomeRepository::checkActivityTime();
    if (!self || !window)
        co_return;
    _activityInviteTime = window;
    if (inInviteWindow(*window, Clock::instance().nowMs()))
        co_await _checkNewUserInfoRegister();
}

QCoro::Task<> HomeController::_checkNewUserInfoRegister()
{
    QPointer<HomeController> self(this);
    const auto info = co_await HomeRepository::checkNewUserInfo();
    if (!self || !info)
        co_return;
    _newUserInfo = info;
    if (info->inActivity())
        run(_getMyActivity());
}

QCoro::Task<> HomeController::_getMyActivity()
{
    QPointer<HomeController> self(this);
    const auto tasks = co_await HomeRepository::getMyActivity();
    if (!self || !tasks)
        co_return;
    _myActivityTasks = *tasks;
    co_await _loadTaskCoupons(*tasks);
}

QCoro::Task<> HomeController::_loadTaskCoupons(QList<ActivityTaskItem> tasks)
{
    QPointer<HomeController> self(this);
    for (const ActivityTaskItem& task : tasks) {
        if (!task.taskId || task.taskType.value_or(-1) != 1)
            continue;
        const std::optional<qint64> id = task.numericTaskId();
        if (!id) {
            logger.w(QStringLiteral("home: a coupon task id that is not a number: ") + *task.taskId);
            continue;
        }
        const auto coupon = co_await HomeRepository::getCouponDetails(*id);
        if (!self)
            co_return;
        if (!coupon) {
            logger.w(QStringLiteral("home: no coupon for task %1").arg(*id));
            continue;
        }
        const QString value = QString::number(coupon->value.value_or(0));
        auto* host = LocalizationHost::instance();
        const QString message = host ? host->message(QStringLiteral("vevoz_signup_bonus_msg"), {value}) : value;
        // Several qualifying tasks give several dialogs, one above the other.
        showSuccessDialog(localText("signup_success_title"), message, localText("my_team_ai_trade_cta"), [] {
            Router::instance().back();
            const QVariantMap args{{QStringLiteral("url"), SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/battle/newUser"))},
                                   {QStringLiteral("title"), localText("activity_center_new_user_activity")}};
            AppErrorZone::run([](QVariantMap args) -> QCoro::Task<> {
                try {
                    co_await Router::instance().toNamed(QStringLiteral("/webView"), args);
                } catch (const std::exception& e) {
                    logger.w(QStringLiteral("home: the new-user page did not open: ") + QString::fromUtf8(e.what()));
                }
            }(args));
        });
        Q_EMIT signupBonusShown(value);
    }
}

QCoro::Task<> HomeController::_checkNewUserInfo(QList<OpenScreenListItem> items)
{
    QPointer<HomeController> self(this);
    const auto info = co_await HomeRepository::checkNewUserInfo();
    if (!self || !info)
        co_return;
    _newUserInfo = info;
    run(showHomePageDialogs(items));
}

// ---- chat bot, customer service and invites -------------------------------------------------

QCoro::Task<> HomeController::refreshImChatBotInfo(bool isShowLoading)
{
    QPointer<HomeController> self(this);
    if (!isLogin()) {
        if (auto* entry = Get::tryFind<VipCustomerServiceEntryController>())
            entry->resetChatBotInfo();
        co_return;
    }
    std::optional<ImChatBotInfo> info;
    try {
        info = co_await IMRepository::getImChatBotInfo(isShowLoading);
    } catch (const std::exception& e) {
        logFailure("reading the chat bot", e);
    }
    if (!self || !info || !isLogin())
        co_return;
    VipCustomerServiceEntryController::find()->applyChatBotInfo(info->imAgentId, info->customerName, info->type == 1,
                                                                info->suffix);
}

void HomeController::openCustomerService()
{
    // The URL router's customer-service path signs guests in first and loads the agent when unknown.
    openLink(URLRouterService::customerServicePath);
}

QCoro::Task<> HomeController::getInviteProfileInfo()
{
    QPointer<HomeController> self(this);
    const std::optional<QString> code = co_await HomeRepository::getInviteCode();
    if (!self || !code)
        co_return;
    co_await SimpleShareDialog::show(BaseInviteController::getInviteNewLink(*code));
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
        has = info && info->hasAccount();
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
    updateSystemUnreadCount(system);
    co_await MessageUnreadService::instance()->checkIMUnreadCount();
    if (self && isLogin())
        updateIMUnreadCount(MessageUnreadService::instance()->imUnreadCount());
}

void HomeController::setUnread(int system, int im)
{
    _systemUnreadCount = system;
    _imUnreadCount = im;
    _totalUnreadCount = system + im;
    _hasUnread = _totalUnreadCount > 0;
    AppBadge::instance().setCount(_totalUnreadCount);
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
    const std::optional<QString> shownTitle = title.isEmpty() ? std::nullopt : std::optional<QString>(title);
    AppErrorZone::run(HomeMarketingLinkNavigation::open(link, shownTitle));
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
    else if (!item.link.isEmpty() && item.link == BuildSettings::helpCenterProviderDomain())
        openLink(H5Path::helpCenterPath());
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
        out.append(QVariantMap{{"id", p.id ? p.id.json().toVariant() : QVariant()},
                               {"placeholder", p.id.integer().value_or(0) == -1},
                               {"name", name.isEmpty() ? QStringLiteral("--") : name},
                               {"tag1", daily ? localText("finance_huo_qi") : (name.isEmpty() ? localText("finance_time_saving") : name)},
                               {"tag2", daily ? localText("home_flexible_access") : localText("finance_tag_popular_use")},
                               {"yieldText", aiYieldText(p.dailyReturnRate.text())},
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
    if (_displayedIsImMessage && _displayedImMessage) {
        const ChatMessage& m = _displayedImMessage->message;
        QString title = m.text;
        if (m.elemType == ChatElemType::image)
            title = QLatin1Char('[') + localText("str_im_image") + QLatin1Char(']');
        const QString from = _displayedImMessage->groupName.value_or(m.nickName.isEmpty() ? m.sender : m.nickName);
        return {{"title", title},
                {"time", m.timestamp * 1000},
                {"isIm", true},
                {"from", from},
                {"faceUrl", _displayedImMessage->groupFaceUrl.value_or(m.faceUrl)}};
    }
    if (!_latestSystemMessage)
        return {};
    return {{"title", _latestSystemMessage->title},
            {"time", _latestSystemMessage->createTime ? QVariant(*_latestSystemMessage->createTime) : QVariant()},
            {"type", _latestSystemMessage->type ? QVariant(*_latestSystemMessage->type) : QVariant()},
            {"isIm", false}};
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
            if (isLogin())
                run(_checkNewUserInfo(items));
            else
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
        co_await home_promotion::handleHomePromotionPopupLinkUrl(*link, self.data());
}
