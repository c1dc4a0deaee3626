#include "features/home/controller/home_controller_support.h"
#include "common/network/quiet_get.h"
#include "features/trade/market/models/market_list_row.h"
#include "features/asset/repository/asset_repository.h"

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
        CommonSnackBar::showError(lt("network_error"));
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
    std::optional<QJsonObject> data;
    try {
        data = co_await quietGet(QStringLiteral("/v1/invest/product/list"));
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
        // The market list's own texts: the close cut to the pair's precision and grouped, the
        // change with a sign only away from zero.
        const MarketListRow row = MarketListRow::fromSpot(*e);
        rows.append(QVariantMap{{"symbol", e->name},
                                {"base", e->symbol.baseCurrency.toUpper()},
                                {"quote", e->symbol.quoteCurrency.toUpper()},
                                {"logo", logo},
                                {"price", row.closePrice()},
                                {"changeText", row.displayChangePercent()},
                                {"sign", row.changeSign()}});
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
    // The chart is one account's: an answer that lands after a sign-out or a switch is not shown.
    const quint64 asked = UserSession::session();
    const auto answer = co_await AssetRepository::instance().getBalanceFundBalanceTotalHistory(days);
    if (!self || !UserSession::stillCurrent(asked))
        co_return;
    if (!answer)
        co_return;
    HomeCache::saveBalanceFundBalanceTotalHistory(*answer);
    _balanceHistory = *answer;
    Q_EMIT balanceHistoryChanged();
}

QCoro::Task<> HomeController::_checkFirstDeposit()
{
    if (!isLogin())
        co_return;
    co_await _firstDeposit.check();
}

QCoro::Task<> HomeController::_loadVipConfigList()
{
    QPointer<HomeController> self(this);
    if (!isLogin())
        co_return;
    // Kept only once the controller is known to be alive: the page may close while this is asked.
    QList<TeamVipConfigEntity> list = co_await HomeRepository::getVipConfigList();
    if (!self)
        co_return;
    _vipConfigList = std::move(list);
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
    // The level is one account's: an outcome that lands after a sign-out or a switch (a cancel reads
    // as no level) must not put the next account at level 0.
    const quint64 asked = UserSession::session();
    const auto level = co_await HomeRepository::getVipCurrentLevel();
    if (!self || !UserSession::stillCurrent(asked))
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
    // One account's answer: its failure or cancel after a sign-out or a switch would take the next
    // account's AI account away.
    const quint64 asked = UserSession::session();
    bool has = false;
    try {
        const auto info = co_await AiRepository::getAiAccountInfo();
        has = info && info->hasAccount();
    } catch (const std::exception& e) {
        logFailure("reading the AI account", e);
    }
    if (!self || !UserSession::stillCurrent(asked))
        co_return;
    setHasAiAccount(has);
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
    AppLinks::instance().setShareLinks(invite.value_or(domains.getH5Url(QStringLiteral("/en/account/register"))),
                                       share.value_or(domains.getH5Url(QStringLiteral("/en"))),
                                       fresh.value_or(domains.getH5Url(QStringLiteral("/en/account/register"))));
    Q_EMIT linksChanged();
}

QCoro::Task<> HomeController::refreshActiveH5Switch()
{
    QPointer<HomeController> self(this);
    const auto answer = co_await HomeRepository::getActivitySwitch();
    if (!self)
        co_return;
    if (!answer)
        co_return;
    AppLinks::instance().setActivityH5(answer->enable, answer->path);
    Q_EMIT activityChanged();
}
