#pragma once
// The futures preferences: the trading unit, the order confirmations, five trade-screen behaviours
// and the side of the order panel. Every change is written through at once; a stored value of
// another type reads as missing, so its default shows.
#include "common/market/kline_market_type.h"
#include "platform/get/subscription.h"

#include <QObject>
#include <QStringList>

class FuturesSettingsPageState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int marketType READ marketType WRITE setMarketType NOTIFY changed)
    Q_PROPERTY(QString unitLabel READ unitLabel NOTIFY changed)
    Q_PROPERTY(bool limitOrderIsOn READ limitOrderIsOn WRITE setLimitOrderIsOn NOTIFY changed)
    Q_PROPERTY(bool marketOrderIsOn READ marketOrderIsOn WRITE setMarketOrderIsOn NOTIFY changed)
    Q_PROPERTY(bool stopPLIsOn READ stopPLIsOn WRITE setStopPLIsOn NOTIFY changed)
    Q_PROPERTY(bool klineIsOn READ klineIsOn WRITE setKlineIsOn NOTIFY changed)
    Q_PROPERTY(bool clickDepthBringNumberIsOn READ clickDepthBringNumberIsOn WRITE setClickDepthBringNumberIsOn NOTIFY changed)
    Q_PROPERTY(bool continuouslyPlacingOrdersIsOn READ continuouslyPlacingOrdersIsOn WRITE setContinuouslyPlacingOrdersIsOn NOTIFY changed)
    Q_PROPERTY(bool tradePageShowKchartIsOn READ tradePageShowKchartIsOn WRITE setTradePageShowKchartIsOn NOTIFY changed)
    Q_PROPERTY(bool layoutLeft READ layoutLeft WRITE setLayoutLeft NOTIFY changed)

public:
    static constexpr const char* kLimitOrder = "kFuturesSettingsLimitOrderIsOn";
    static constexpr const char* kMarketOrder = "kFuturesSettingsMarketOrderIsOn";
    static constexpr const char* kStopPL = "kFuturesSettingsStopPLIsOn";
    static constexpr const char* kClickDepth = "kClickDepthBringNumberIsOn";
    static constexpr const char* kContinuous = "kContinuouslyPlacingOrdersIsOn";

    explicit FuturesSettingsPageState(QObject* parent = nullptr);

    int marketType() const { return int(_kind); }
    void setMarketType(int kind);
    QString unitLabel() const;

    bool limitOrderIsOn() const { return _limit; }
    void setLimitOrderIsOn(bool v);
    bool marketOrderIsOn() const { return _market; }
    void setMarketOrderIsOn(bool v);
    bool stopPLIsOn() const { return _stopPL; }
    void setStopPLIsOn(bool v);
    bool klineIsOn() const { return _kline; }
    void setKlineIsOn(bool v);
    bool clickDepthBringNumberIsOn() const { return _depth; }
    void setClickDepthBringNumberIsOn(bool v);
    bool continuouslyPlacingOrdersIsOn() const { return _continuous; }
    void setContinuouslyPlacingOrdersIsOn(bool v);
    bool tradePageShowKchartIsOn() const { return _showKChart; }
    void setTradePageShowKchartIsOn(bool v);
    bool layoutLeft() const { return _left; }
    void setLayoutLeft(bool left);

    /// Reads the five stored switches; each lands when its value arrives.
    Q_INVOKABLE void load();
    Q_INVOKABLE void chooseUnit();
    /// "stopPL", "kline", "continuous", "showChart".
    Q_INVOKABLE void showInfo(const QString& row);
    /// Pushes the page for a market kind.
    static void open(KlineMarketType kind);

Q_SIGNALS:
    void changed();

private:
    void set(bool& field, bool v);
    void store(const char* key, bool v);

    KlineMarketType _kind = KlineMarketType::uType;
    bool _limit = true, _market = true, _stopPL = true, _kline = true, _depth = true, _continuous = false,
         _showKChart = true, _left = false;
    Subscription _unit;
};
