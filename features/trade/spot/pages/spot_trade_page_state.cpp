#include "features/trade/spot/pages/spot_trade_page_state.h"

#include "common/network/websocket/spot_balance_ws.h"
#include "common/service/user_service.h"
#include "features/trade/common/apis/config_repositories.h"
#include "features/trade/common/apis/spot_trade_repository.h"
#include "features/trade/spot/utils/spot_order_calc.h"
#include "features/trade/spot/utils/spot_trade_prefs.h"
#include "platform/get/get.h"

// The user follow, with the balance pushes passed on (the shared follow drops them).
class SpotTradePageState::Follow : public SpotUserRepository
{
public:
    explicit Follow(SpotTradePageState* page) : SpotUserRepository(page), _page(page) {}
    void didReceiveBalanceChange(const SpotBalance& b) override
    {
        if (b.coin)
            _page->onBalance(*b.coin, b.balance.value_or(QString()), b.frozen.value_or(QString()));
    }

private:
    SpotTradePageState* _page;
};

namespace {
bool isLoggedIn()
{
    const auto* user = Get::tryFind<UserService>();
    return user && user->isLogin();
}
bool isOpen(const SpotOrderInfo& o)
{
    const QString st = o.state.value_or(QString());
    return st == QLatin1String("NEW") || st == QLatin1String("PARTIALLY_FILLED");
}
} // namespace

SpotTradePageState::SpotTradePageState(QObject* parent) : QObject(parent)
{
    _form.setIsLogin(&isLoggedIn);
    if (auto* user = Get::tryFind<UserService>()) {
        connect(user, &UserService::isLoggedInChanged, this, &SpotTradePageState::onSignInChanged);
        connect(user, &UserService::authTokenChanged, this, &SpotTradePageState::onSignInChanged);
    }
    connect(&_form, &SpotTradeLeftWidgetState::succeeded, this, [this] { refresh(); });
}

SpotTradePageState::~SpotTradePageState()
{
    *_alive = false;
    stop();
}

QVariantList SpotTradePageState::openOrders() const
{
    QVariantList out;
    for (const auto& o : _orders)
        out.append(o.toJson().toVariantMap());
    return out;
}

void SpotTradePageState::start(const QString& symbol)
{
    _symbol = symbol.isEmpty() ? SpotTradePrefs::getSpotTradeSymbol() : symbol;
    SpotTradePrefs::setSpotTradeSymbol(_symbol);
    _running = true;
    _last.reset();
    _form.setMarketConfig(SpotMarketConfigRepository::instance().getSpotMarketConfig(_symbol));
    _form.setQuantityStep(SpotMarketConfigRepository::instance().getTickerSize(_symbol));
    Q_EMIT symbolChanged();
    if (!_ticker)
        _ticker = std::make_unique<SpotTickerRepository>(this);
    _ticker->startTickerFollow(_symbol);
    refresh();
}

void SpotTradePageState::stop()
{
    _running = false;
    if (_ticker)
        _ticker->stopTickerFollow();
    if (_follow)
        _follow->stopUserFollow();
}

void SpotTradePageState::refresh()
{
    _signedIn = isLoggedIn();
    if (!_signedIn) {
        clearUserData();
        return;
    }
    if (!_follow)
        _follow = std::make_unique<Follow>(this);
    if (_running && !_follow->isFollowing())
        _follow->startUserFollow();
    loadBalances();
    loadOrders();
}

void SpotTradePageState::onSignInChanged()
{
    const bool now = isLoggedIn();
    if (now == _signedIn)
        return;
    _signedIn = now;
    if (!now) {
        // The follows leave under the key they were taken with; nothing of the last user stays.
        if (_follow)
            _follow->stopUserFollow();
        clearUserData();
    } else if (_running) {
        refresh();
    }
}

void SpotTradePageState::clearUserData()
{
    _balances.clear();
    _hasBalances = false;
    _orders.clear();
    _form.setAvailableBalances(std::nullopt);
    Q_EMIT openOrdersChanged();
}

void SpotTradePageState::pushBalances() { _form.setAvailableBalances(_balances); }

QCoro::Task<> SpotTradePageState::loadBalances()
{
    std::weak_ptr<bool> alive = _alive;
    SpotTradeRepository repo;
    const auto model = co_await repo.getCoinAmount();
    if (alive.expired() || !model || !model->assets || !isLoggedIn())
        co_return;
    _balances.clear();
    for (const auto& b : *model->assets)
        _balances.insert(b.currency().toLower(), b.availableAmount());
    _hasBalances = true;
    pushBalances();
}

QCoro::Task<> SpotTradePageState::loadOrders()
{
    std::weak_ptr<bool> alive = _alive;
    SpotTradeRepository repo;
    const auto orders = co_await repo.getTradeEntrust();
    if (alive.expired() || !orders || !isLoggedIn())
        co_return;
    _orders = *orders;
    Q_EMIT openOrdersChanged();
}

void SpotTradePageState::cancelOrder(const QString& orderId)
{
    [](SpotTradePageState* self, std::weak_ptr<bool> alive, QString id) -> QCoro::Task<> {
        SpotTradeRepository repo;
        co_await repo.cancelOrder(id);
        if (!alive.expired())
            self->refresh();
    }(this, _alive, orderId);
}

void SpotTradePageState::cancelAll()
{
    [](SpotTradePageState* self, std::weak_ptr<bool> alive, QString symbol) -> QCoro::Task<> {
        SpotTradeRepository repo;
        co_await repo.cancelAllOrder(symbol);
        if (!alive.expired())
            self->refresh();
    }(this, _alive, _symbol);
}

void SpotTradePageState::didReceiveTickerData(const TickerModel& ticker)
{
    if (ticker.symbol != _symbol)
        return;
    _last = ticker.lastPrice;
    _form.setTicker(ticker.symbol, ticker.lastPrice);
    Q_EMIT tickerChanged();
}

void SpotTradePageState::didReceiveOrderChange(const SpotOrderInfo& order)
{
    if (!isLoggedIn() || !order.orderId)
        return;
    int at = -1;
    for (int i = 0; i < _orders.size(); ++i) {
        if (_orders[i].orderId == order.orderId)
            at = i;
    }
    if (isOpen(order)) {
        if (at >= 0)
            _orders[at] = order;
        else
            _orders.prepend(order);
    } else if (at >= 0) {
        _orders.removeAt(at);
    }
    Q_EMIT openOrdersChanged();
}

void SpotTradePageState::onBalance(const QString& coin, const QString& balance, const QString& frozen)
{
    if (!isLoggedIn())
        return;
    // Exact decimal subtraction, kept as plain text.
    _balances.insert(coin.toLower(), spot_calc::availableAmount(balance, frozen));
    pushBalances();
}
