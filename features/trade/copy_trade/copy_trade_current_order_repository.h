#pragma once
// The spot copy-trade follower of the spot trade page: the copy-trade orders with their live
// prices, the user's private spot channels and the public "tickers" channel. The trade page
// only ever stops it, so its private follow never outlives the page's wish to show nothing.
#include "features/trade/common/apis/user_repositories.h"
#include "features/trade/common/web_socket/spot_web_socket_manager.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

enum class CopyTradeType { spot };
/// leader: the user's own (or a public leader's) orders; any later value follows a leader.
enum class CopyTradeStatus { leader, follower };
enum class CopyTradeOrderType { collect };

/// One row of the copy-trade list.
struct CopyTradeOrderWidgetModel
{
    std::optional<qint64> id, orderId, closeTime;
    std::optional<QString> symbol;
    std::optional<double> buySize, buyPrice, currentPrice;
};

class CopyTradeCurrentOrderListener
{
public:
    virtual ~CopyTradeCurrentOrderListener() = default;
    virtual void didReceiveCurrentOrder(const QList<CopyTradeOrderWidgetModel>& orders) = 0;
};

class CopyTradeCurrentOrderRepository;

/// The price source of the rows: the spot public "tickers" channel and the last ticker per symbol.
class CopyTradeSpotTickerRepository : public web_socket::SpotPublicListener
{
public:
    explicit CopyTradeSpotTickerRepository(CopyTradeCurrentOrderRepository* owner) : _owner(owner) {}
    ~CopyTradeSpotTickerRepository() override;

    /// Subscribes "tickers" and listens; held by handle, so a repeat adds nothing.
    void _addFollow();
    /// Unsubscribes "tickers" and stops listening.
    void _removeFollow();
    /// Ends the price following and forgets the watched symbols.
    void stopListen();

    void didReceiveTickersData(const QList<SpotTicker24h>& tickers) override;
    std::optional<QString> getTickerPrice(const QString& symbol) const;
    const QStringList& symbols() const { return _symbols; }
    bool isFollowing() const { return _channel.isValid(); }

private:
    CopyTradeCurrentOrderRepository* _owner;
    QStringList _symbols;
    QHash<QString, SpotTicker24h> _tickers;
    web_socket::ChannelHandle _channel;
};

/// The hook on the user's private spot channels (balance, trigger, order, trade).
class CopyTradeSpotUserRepository : public SpotUserDelegate
{
public:
    explicit CopyTradeSpotUserRepository(CopyTradeCurrentOrderRepository* owner) : _owner(owner), _spotUserRepository(this) {}
    SpotUserRepository& spotUserRepository() { return _spotUserRepository; }

private:
    CopyTradeCurrentOrderRepository* _owner;
    SpotUserRepository _spotUserRepository;
};

class CopyTradeCurrentOrderRepository
{
public:
    /// Builds the follower for a viewing account id; starts nothing.
    CopyTradeCurrentOrderRepository(qint64 accountId, CopyTradeCurrentOrderListener* listener);

    /// Leaves the private spot channels (with the key they were taken with) and the "tickers"
    /// channel, and forgets the watched symbols. Nothing to leave: nothing is sent.
    void stopCurrentOrderObserve();

    qint64 accountId() const { return _accountId; }
    CopyTradeType type() const { return _type; }
    CopyTradeStatus status() const { return _status; }
    CopyTradeOrderType orderType() const { return _orderType; }
    const QList<CopyTradeOrderWidgetModel>& rows() const { return _rows; }
    CopyTradeSpotTickerRepository& tickerRepository() { return _tickerRepository; }
    CopyTradeSpotUserRepository& userRepository() { return _userRepository; }

private:
    void _stopTickerObserve() { _tickerRepository.stopListen(); }

    CopyTradeType _type = CopyTradeType::spot;
    CopyTradeStatus _status = CopyTradeStatus::leader;
    qint64 _accountId;
    CopyTradeCurrentOrderListener* _listener;
    CopyTradeSpotTickerRepository _tickerRepository{this};
    CopyTradeSpotUserRepository _userRepository{this};
    CopyTradeOrderType _orderType = CopyTradeOrderType::collect;
    QList<CopyTradeOrderWidgetModel> _rows;
};
