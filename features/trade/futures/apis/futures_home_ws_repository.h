#pragma once
// Which public futures topics the futures screen follows: the selected contract's five topics, and
// the tickers and mark prices of every contract the user holds a position in. Socket records are
// turned into state records and handed to the screen.
//
// A position follow is replaced, not stacked, by the next position list: one count per key, the
// contracts that left the list unsubscribed. A malformed event is logged and dropped on its own.
#include "common/market/kline_market_type.h"
#include "features/trade/common/apis/quota_repositories.h"
#include "features/trade/common/models/futures_market_records.h"
#include "features/trade/common/web_socket/futures_web_socket_manager.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <optional>

/// What the futures screen receives.
class FuturesHomeWSPage
{
public:
    virtual ~FuturesHomeWSPage() = default;
    virtual void didReceiveFuturesTickerData(const FuturesTickertModel& model, const QString& symbol) = 0;
    virtual void didReceiveFuturesTickersData(const QList<FuturesTickertModel>& list) = 0;
    virtual void didReceiveFuturesMarkPriceData(const FuturesPriceModel& model, const QString& symbol) = 0;
    virtual void didReceiveFuturesIndexPriceData(const FuturesPriceModel& model, const QString& symbol) = 0;
    virtual void didReceiveFuturesFundRateData(const FuturesFundRate& rate, const QString& symbol) = 0;
    virtual void didReceiveFuturesTradeData(const FuturesTrade& trade) = 0;
};

class FuturesHomeWSRepository : public web_socket::FuturesListener
{
public:
    /// Registers itself as a listener of the kind's public futures manager.
    FuturesHomeWSRepository(KlineMarketType marketType, FuturesHomeWSPage* page);
    ~FuturesHomeWSRepository() override;

    void startSymbolFollow(const QString& symbol);
    void stopSymbolFollow(const QString& symbol);
    void startAllPositionFollow(const QString& selected, const QStringList& symbols);
    void stopAllPositionFollow(const QStringList& symbols);

    KlineMarketType marketType() const { return _marketType; }
    FuturesHomeWSPage* page() const { return _page; }
    const std::optional<QString>& symbol() const { return _symbol; }
    const std::optional<QStringList>& positionSymbols() const { return _positionSymbols; }

    /// {"method": method, "params": trade, fund rate, ticker, mark price, index price of symbol};
    /// an unsubscription keeps ticker and mark price when a followed position still needs them.
    static QJsonObject _symbolFollowParmas(const QString& method, const QString& symbol,
                                           const std::optional<QStringList>& positionSymbols);
    /// {"method": method, "params": [prefix + each symbol]}.
    static QJsonObject positionFrame(const QString& method, const QString& prefix, const QStringList& symbols);

    // FuturesListener
    void didReceiveFuturesTradeData(const FuturesTrade& trade, const QString& symbol) override;
    void didReceiveFuturesTickerData(const FuturesTicker& ticker, const QString& symbol) override;
    void didReceiveFuturesTickersData(const QList<FuturesTicker>& list) override;
    void didReceiveFuturesIndexPriceData(const FuturesMarkIndexPrice& price, const QString& symbol) override;
    void didReceiveFuturesMarkPriceData(const FuturesMarkIndexPrice& price, const QString& symbol) override;
    void didReceiveFuturesFundRateData(const FuturesFundRate& rate, const QString& symbol) override;

private:
    web_socket::FuturesWsManager& manager() const;
    template<class Fn>
    void guarded(const char* event, Fn&& fn);

    KlineMarketType _marketType;
    FuturesHomeWSPage* _page;
    std::optional<QString> _symbol;
    std::optional<QStringList> _positionSymbols;
    /// Every position contract of the last list, the selected one included.
    QStringList _heldSymbols;
    QHash<QString, web_socket::ChannelHandle> _symbolHandles;
    web_socket::ChannelHandle _tickers, _positionsTicker, _positionsMark;
};
