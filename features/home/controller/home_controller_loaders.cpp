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
    co_await _getShareLink();
    if (!self)
        co_return;
    co_await _getShareDefaultLink();
    if (!self)
        co_return;
    co_await _getShareNewLink();
}

// Each link in the current language; without the share information, the site's English pages.
QCoro::Task<> HomeController::_getShareLink()
{
    QPointer<HomeController> self(this);
    const std::optional<QString> invite = co_await AppRepository::getShareLink();
    if (!self)
        co_return;
    AppLinks::instance().setInviteBaseLink(invite.value_or(SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/en/account/register"))));
    Q_EMIT linksChanged();
}

QCoro::Task<> HomeController::_getShareDefaultLink()
{
    QPointer<HomeController> self(this);
    const std::optional<QString> share = co_await AppRepository::getShareDefaultLink();
    if (!self)
        co_return;
    AppLinks::instance().setShareDefaultLink(share.value_or(SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/en"))));
    Q_EMIT linksChanged();
}

QCoro::Task<> HomeController::_getShareNewLink()
{
    QPointer<HomeController> self(this);
    const std::optional<QString> fresh = co_await AppRepository::getShareNewLink();
    if (!self)
        co_return;
    AppLinks::instance().setInviteNewBaseLink(fresh.value_or(SpeedTestDomainManager::instance().getH5Url(QStringLiteral("/en/account/register"))));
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
