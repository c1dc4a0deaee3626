// The summary's total stays fresh while it is on screen: it reloads when the home is shown again
// and after the user's balance pushes (trades, transfers), as the assets tab reloads on its own.
#include "features/home/controller/home_controller.h"

#include "common/network/websocket/market_web_sockets.h"
#include "common/service/user_service.h"
#include "features/asset/controller/asset_controller.h"
#include "platform/get/get.h"

namespace {

// A burst of pushes (a fill moves two coins) reloads the total once.
constexpr qint64 kTotalReloadDelayMs = 500;

void reloadTotal()
{
    if (AssetController* asset = AssetController::find())
        asset->reload(true);
}

} // namespace

void HomeController::setTotalShown(bool shown)
{
    _pageHidden = !shown;
    if (shown && std::exchange(_liveRowsStale, false))
        refreshLiveRows();
    if (shown == _totalShown)
        return;
    _totalShown = shown;
    if (!shown) {
        _stopBalanceFollow();
        return;
    }
    // The first showing reads what the assets controller loads at sign-in.
    if (_totalShownBefore && isLogin())
        reloadTotal();
    _totalShownBefore = true;
    _followBalances();
}

void HomeController::_followBalances()
{
    _stopBalanceFollow();
    const auto* user = Get::tryFind<UserService>();
    if (!isLogin() || !user)
        return;
    const QString listenKey = user->authToken().accessToken().value_or(QString());
    if (listenKey.isEmpty())
        return;
    _balanceFollow = SpotPrivateWs::instance().subscribeBalance(
        listenKey,
        [this](const SpotBalanceWs&) { _reloadTotalSoon(); },
        {});
    // Balances that moved while the socket was down were never pushed.
    _balanceFollow->onResubscribed = [this] { _reloadTotalSoon(); };
}

void HomeController::_reloadTotalSoon()
{
    if (!_totalShown || _totalReload.isActive())
        return;
    _totalReload = Timer::singleShot(kTotalReloadDelayMs, [] { reloadTotal(); }, this);
}

void HomeController::_stopBalanceFollow()
{
    _totalReload.cancel();
    if (_balanceFollow)
        SpotPrivateWs::instance().unsubscribe(_balanceFollow);
    _balanceFollow.reset();
}
