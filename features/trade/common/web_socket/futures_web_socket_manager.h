/*
 * Declares the futures events, the listener interface and the manager that owns one connection.
 * Callers obtain a manager from wsManager or a named accessor, since the constructor is private,
 * and receive data by overriding FuturesListener methods. The market kind and the user flag are
 * fixed at construction and decide the address, the sign-out handling and whether raw bytes may be
 * read directly.
 */
#pragma once
// The futures socket service: a public and a user connection for the real markets and the same
// pair for the simulated ones. USDT- and coin-margined markets share a pair; symbols tell them apart.
#include "common/market/futures_kline.h"
#include "common/market/kline_market_type.h"
#include "features/trade/common/models/market_records.h"
#include "features/trade/common/web_socket/web_socket_manager.h"
#include "platform/get/subscription.h"

#include <QList>

namespace web_socket {

// The position of a value is its index in the list of wire names in the source file; adding or
// moving one means changing that list in step.
enum class FuturesEvent { trade, kline, depth, depthUpdate, ticker, tickers, indexPrice, markPrice, fundRate };
QString wireName(FuturesEvent e);
std::optional<FuturesEvent> futuresEventFromString(const QString& text);

// Also tied by position to a list of names. These names arrive bare, without '@' and parameters.
enum class FuturesUserEvent { userBalance, userPosition, userTrade, userOrder, userEntrust, userProfit,
                              userTrackEntrust, userNotify };
std::optional<FuturesUserEvent> futuresUserEventFromString(const QString& text);

// A market event with its parameters, such as kline with btc_usdt and 1m. fromString reads the
// "<event>@<p1>,<p2>" form and gives nothing for an unknown event.
class FuturesTopic : public Topic
{
public:
    FuturesTopic(FuturesEvent event, QStringList params = {}) : event(event), params(std::move(params)) {}
    QString key() const override { return channelKey(wireName(event), params); }
    static std::optional<FuturesTopic> fromString(const QString& text);
    FuturesEvent event;
    QStringList params;
};

// The methods have empty bodies, so a listener overrides just those it needs. The base is virtual,
// so a class that joins several such interfaces still holds one Listener. Arguments are references
// that may end with the call; copy what has to last.
class FuturesListener : public virtual Listener
{
public:
    virtual void didReceiveFuturesTradeData(const FuturesTrade&, const QString&) {}
    virtual void didReceiveFuturesKlineData(const FuturesKline&, const QString&, const QString&) {}
    virtual void didReceiveFuturesDepthUpdateData(const FuturesDepthUpdate&, const QString&) {}
    virtual void didReceiveFuturesTickerData(const FuturesTicker&, const QString&) {}
    virtual void didReceiveFuturesTickersData(const QList<FuturesTicker>&) {}
    virtual void didReceiveFuturesIndexPriceData(const FuturesMarkIndexPrice&, const QString&) {}
    virtual void didReceiveFuturesMarkPriceData(const FuturesMarkIndexPrice&, const QString&) {}
    virtual void didReceiveFuturesFundRateData(const FuturesFundRate&, const QString&) {}
    virtual void didReceiveFuturesUserBalanceData(const FuturesBalance&) {}
    virtual void didReceiveFuturesUserPositionData(const FuturesPosition&) {}
    virtual void didReceiveFuturesUserOrderData(const FuturesOrder&) {}
    virtual void didReceiveFuturesUserEntrustData(const FuturesOrder&) {}
    virtual void didReceiveFuturesUserProfitData(const FuturesProfitOrder&) {}
    virtual void didReceiveFuturesUserTrackEntrustData(const FuturesOrderModel&) {}
};

class FuturesWsManager : public WebSocketManager
{
public:
    // One fixed name for the user channel, whatever the listen key is.
    static constexpr const char* userChannelKey = "sravu_user";

    static FuturesWsManager& manager();
    static FuturesWsManager& userManager();
    static FuturesWsManager& simManager();
    static FuturesWsManager& simUserManager();
    // Invalidates references handed out before; for tests that need fresh managers.
    static void resetForTest();

    // The kind the shared manager was built with, uType or simUType, even when wsManager was asked
    // for another kind.
    KlineMarketType marketType() const { return _marketType; }
    bool isUser() const { return _isUser; }
    /// The URL the connection uses now.
    QString url() const;

    ChannelHandle addUserChannel(const QString& listenKey);
    void removeUserChannel(ChannelHandle& handle);
    void fstreamHostChanged();
    void parseData(const QJsonObject& frame) override;
    // True means the listeners have been told and the frame is finished; false leaves it to the
    // general path.
    bool distributeBytes(const QByteArray& bytes) override;

    /// The user frame: {"method": "SUBSCRIBE" | "UNSUBSCRIBE", "params": [eight "<event>@<key>"]}.
    static QJsonObject userFrame(bool subscribe, const QString& listenKey);

private:
    FuturesWsManager(KlineMarketType type, bool isUser);
    // Builds the manager on first use and returns the same one until resetForTest.
    static FuturesWsManager& kept(KlineMarketType type, bool isUser);
    KlineMarketType _marketType;
    bool _isUser;
    Subscription _lineChanges;
    // Set for user connections only.
    Subscription _signIn;
};

/// The manager a market kind uses.
FuturesWsManager& wsManager(KlineMarketType type, bool isUser = false);

} // namespace web_socket
