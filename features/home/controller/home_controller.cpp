#include "features/home/controller/home_controller_support.h"
#include "features/message/controller/message_chat_controller.h"
#include "platform/core/property_update.h"

// Pages and widgets reach the registered controller by name.
static const bool kHomeControllerRegistered = PageControllerRegistry::add<HomeController>([] { return new HomeController; });

HomeController::HomeController(QObject* parent) : BaseController(parent)
{
    _messages = eventBus().on<MessageEvent>([this](const MessageEvent& e) { onMessageEvent(e.msg_type, e.data); });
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
    // A chat shows the official badge from the list loaded here, without asking again.
    MessageChatController::setOfficialAccountsSource(this, [this] { return &_homeMessages.officialInfo().accountList; });
    connect(&_firstDeposit, &FirstDepositState::existsChanged, this, &HomeController::hasFirstDepositChanged);
    // Already signed in: the asset pages read these before the home page's first frame.
    if (_lastLogin) {
        run(_firstDeposit.check());
        run(_aiPledge.load());
    }
}

HomeController::~HomeController()
{
    *_alive = false;
    _unregisterStates();
    MessageChatController::setOfficialAccountsSource(this, {});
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
    // The AI screens and the asset tabs read these through Get while home runs.
    Get::put<FirstDepositState>(&_firstDeposit, {}, true, Get::Ownership::Borrowed);
    Get::put<AiPledgeState>(&_aiPledge, {}, true, Get::Ownership::Borrowed);
    run(_checkFlashNewsEnabled());
    // Cached copies first, so the page has content before any answer.
    try {
        _functionList = HomeCache::getFunctionList();
    } catch (const std::exception& e) {
        logFailure("reading the stored shortcuts", e);
    }
    _banners.loadCached();
    if (auto products = HomeCache::getAiProductList())
        _aiProducts = aiProductsOf(*products);
    _market.loadCachedIndicators();
    try {
        // The stored chart is the account signed in when it was stored (a sign-out drops it).
        if (auto history = HomeCache::getBalanceFundBalanceTotalHistory(); history && isLogin())
            _balanceHistory = *history;
        _market.loadCachedHotSymbols();
    } catch (const std::exception& e) {
        logFailure("reading the stored lists", e);
    }
    run(_loadOfficialInfo());
    initDeepLinks();
    run(initNetWorkListen());
    _homeMessages.followUnreadService();
}

void HomeController::onReady()
{
    BaseController::onReady();
    // The open-screen advert was tapped: its link opens over the home page.
    if (Router::instance().arguments().toMap().value(QStringLiteral("shouldOpenWebView")).toBool())
        run(openSplashAdvertLink());
    run(_requestBannerData());
    run(_getShareLinks());
    run(_loadVipLevelNotice());
    run(_loadVipConfigList());
    run(_getOpenScreen());
    run(_loadFunctionList(false));
    run(refreshActiveH5Switch());
    run(_loadAiProductList());
    if (isLogin()) {
        // The first deposit and the pledge statuses were asked at construction or by the sign-in.
        run(_checkAiAccountInfo());
        // The chat service reports only its own count here: the letters' count is asked at start.
        run(_loadUnread());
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
        if (_pageHidden)
            _liveRowsStale = true;
        else
            refreshLiveRows();
    });
    run(registerPush());
    subscribeRefreshSources();
    AppBadge::instance().setCount(0);
}

void HomeController::refreshLiveRows()
{
    _market.rebuildHotCoins(isLogin());
    // The flash news' coin chips show live changes.
    if (_flashNewsList.isEmpty())
        return;
    QVariantList rows = flashNewsRows();
    updateProperty(this, _shownFlashNewsRows, std::move(rows), &HomeController::flashNewsListChanged);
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
    _stopBalanceFollow();
    _localeSubscription.cancel();
    _unreadSubscription.cancel();
    _homeMessages.cancelTimers();
    _unregisterStates();
    BaseController::onClose();
}

void HomeController::_unregisterStates()
{
    if (Get::tryFind<AiPledgeState>() == &_aiPledge)
        Get::remove<AiPledgeState>({}, true);
    if (Get::tryFind<FirstDepositState>() == &_firstDeposit)
        Get::remove<FirstDepositState>({}, true);
}

void HomeController::onLogin(bool loggedIn)
{
    Q_EMIT loginChanged();
    // Another user's pushes carry another listen key.
    if (_totalShown)
        _followBalances();
    if (loggedIn) {
        // A new user's verification badge: the status service dropped the previous user's record.
        if (auto* kyc = Get::tryFind<KycStatusService>())
            run(kyc->refreshKycStatus());
        run(_checkFirstDeposit());
        run(_aiPledge.load(true));
        _market.clearHotCoins();
        run(_loadMarketIndicators());
        run(_loadBalanceHistory(180));
        run(_loadUnread());
        run(_loadVipLevelNotice());
        run(_checkAiAccountInfo());
        run(refreshImChatBotInfo());
    } else {
        _firstDeposit.reset();
        _aiPledge.reset();
        _market.clearIndicators();
        // A switch signs out first: the next account's home must not open on this one's chart or counts.
        _balanceHistory.clear();
        HomeCache::saveBalanceFundBalanceTotalHistory({});
        Q_EMIT balanceHistoryChanged();
        _homeMessages.resetUnread();
        MessageUnreadService::instance()->clear();
        _vipLevel = 0;
        _vipRateText = vipRateFor(_vipConfigList, _vipLevel);
        Q_EMIT vipChanged();
        setHasAiAccount(false);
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
    home_pages::open(QStringLiteral("/webView"), args, QStringLiteral("home: the shared page did not open: "));
}

// ---- reload sequences ---------------------------------------------------------------------

void HomeController::loadData()
{
    refreshHome();
    run(_loadFunctionList(true));
    // The summary shows the assets controller's total: a pull reloads it as the assets tab's does.
    if (AssetController* asset = AssetController::find(); asset && isLogin())
        asset->reload(true);
}

void HomeController::refreshHome()
{
    run(_requestBannerData());
    if (isLogin()) {
        run(_loadUnread());
        run(_loadVipLevelNotice());
        run(_loadVipConfigList());
        if (!_homeMessages.officialInfoLoaded())
            run(_loadOfficialInfo());
        run(_checkFirstDeposit());
        run(_loadBalanceHistory(180));
        run(_loadMarketIndicators());
        run(_getShareDefaultLink());
        run(_checkAiAccountInfo());
        run(_aiPledge.load());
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
    _homeMessages.resetUnread();
    clearHomeLatestMessageOnLogout();
    _firstDeposit.reset();
    _balanceHistory.clear();
    Q_EMIT balanceHistoryChanged();
    _aiProducts.clear();
    _aiProductRows.clear();
    Q_EMIT aiProductListChanged();
    _aiPledge.reset();
    _market.clearIndicators();
}

void HomeController::loadBalanceHistory(int days)
{
    run(_loadBalanceHistory(days));
}

void HomeController::loadUnread()
{
    run(_loadUnread());
}
