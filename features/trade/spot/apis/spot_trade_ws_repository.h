#pragma once
// The spot trade page's order-and-asset follow: open orders and balances from REST, then the
// private "order" and "balance" channels with the access token.
#include "features/trade/common/apis/trade_ws_repository.h"
#include "features/trade/copy_trade/available_asset.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"

class SpotTradeWsRepository : public TradeRepository, public web_socket::SpotPrivateListener
{
public:
    explicit SpotTradeWsRepository(TradeChangedListener* delegate) : TradeRepository(delegate) {}
    ~SpotTradeWsRepository() override;

    /// Pushes are handed on as they come; the listener keeps its own list and balances.
    void didReceiveBalanceChange(const SpotBalance& balance) override;
    void didReceiveOrderChange(const SpotOrderInfo& order) override;
    /// Orders filled or balances moved while the socket was down were never pushed: both lists
    /// followed are read again.
    void didReconnect() override;
    /// Drops the order channel (the list stays).
    void stopOrderFollow() { _removeTradeOrderFollow(); }
    /// The open-order list after one pushed change: a new order is placed by time (newest first), a
    /// partly filled one keeps its place, any other state leaves the list.
    static QList<SpotOrderInfo> mergeOrder(QList<SpotOrderInfo> orders, const SpotOrderInfo& order);

protected:
    QCoro::Task<> _getOrdering() override;
    void _addTradeOrderFollow() override;
    void _removeTradeOrderFollow() override;
    QCoro::Task<> _getAsset() override;
    void _addTradeAssetFollow() override;
    void _removeTradeAssetFollow() override;

private:
    QCoro::Task<> _reloadAsset();
    void _updateListener();
    /// Subscribes event with the access token (nothing when signed out) into handle.
    void _follow(web_socket::ChannelHandle& handle, web_socket::SpotPrivateEvent event);
    void _unfollow(web_socket::ChannelHandle& handle);
    web_socket::ChannelHandle _order, _balance;
};
