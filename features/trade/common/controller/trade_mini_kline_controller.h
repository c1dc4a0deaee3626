#pragma once
// Whether the trade pages show the mini K-line chart (spot alone, and all trade pages), restored
// from the preferences and stored when the user toggles it.
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Announces a toggle of the shared chart switch to trade pages that exist before any controller.
class TradeMiniKlineSwitch : public QObject
{
    Q_OBJECT

public:
    static TradeMiniKlineSwitch& instance();

Q_SIGNALS:
    void changed();
};

class TradeMiniKlineController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("find() it")
    Q_PROPERTY(bool showSpotKChart READ showSpotKChart NOTIFY changed)
    Q_PROPERTY(bool showKChart READ showKChart NOTIFY changed)

public:
    static constexpr const char* kSpotKey = "spotShowKChartOnTradePage";
    static constexpr const char* kKey = "kTradePageShowKchartIsOn";

    explicit TradeMiniKlineController(QObject* parent = nullptr);
    /// The registered controller, registered first when there is none.
    static TradeMiniKlineController* find();

    void onInit();
    bool showSpotKChart() const { return _showSpotKChart; }
    bool showKChart() const { return _showKChart; }
    Q_INVOKABLE void setFuturesShowKChartOnTradePage(bool show);

Q_SIGNALS:
    void changed();

private:
    bool _showSpotKChart = true;
    bool _spotFlag = false;
    bool _showKChart = true;
    bool _flag = false;
};
