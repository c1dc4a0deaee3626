#pragma once
// The K-line screen of one market: the pair's 24-hour figures from its live ticker over the candle
// chart. Upright and turned the screen is the same page (the chart widens with the window).
#include "features/trade/common/apis/follow_delegates.h"
#include "features/trade/common/constant/kline_market_type.h"
#include "features/trade/kline/notifier/mini_k_line_market_controller.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

class TickerRepository;

class KlineOrientationPageState : public QObject, public TickerListener
{
    Q_OBJECT
    QML_ELEMENT
    /// The route's "type" (wire text; "1" and anything unknown mean spot) and "symbol".
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY symbolChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(QString marketTypeWire READ marketTypeWire NOTIFY symbolChanged)
    Q_PROPERTY(QString title READ title NOTIFY symbolChanged)
    Q_PROPERTY(MiniKlineMarketController* chartController READ chartController CONSTANT)
    Q_PROPERTY(QString lastPrice READ lastPrice NOTIFY tickerChanged)
    Q_PROPERTY(QString changeText READ changeText NOTIFY tickerChanged)
    /// 1 rising, -1 falling, 0 flat or unknown.
    Q_PROPERTY(int changeSign READ changeSign NOTIFY tickerChanged)
    Q_PROPERTY(QString high READ high NOTIFY tickerChanged)
    Q_PROPERTY(QString low READ low NOTIFY tickerChanged)
    Q_PROPERTY(QString quoteVolume READ quoteVolume NOTIFY tickerChanged)
    Q_PROPERTY(QString baseVolume READ baseVolume NOTIFY tickerChanged)
    Q_PROPERTY(QString quoteName READ quoteName NOTIFY symbolChanged)
    Q_PROPERTY(QString baseName READ baseName NOTIFY symbolChanged)

public:
    explicit KlineOrientationPageState(QObject* parent = nullptr);
    ~KlineOrientationPageState() override;

    QString type() const { return _type; }
    void setType(const QString& type);
    QString symbol() const { return _symbol; }
    void setSymbol(const QString& symbol);
    KlineMarketType marketType() const;
    QString marketTypeWire() const { return klineMarketTypeWire(marketType()); }
    QString title() const;
    MiniKlineMarketController* chartController() { return &_chart; }
    QString lastPrice() const;
    QString changeText() const;
    int changeSign() const;
    QString high() const;
    QString low() const;
    QString quoteVolume() const;
    QString baseVolume() const;
    QString quoteName() const;
    QString baseName() const;

    /// Page visibility: the ticker is followed only while the page is shown.
    Q_INVOKABLE void onVisible();
    Q_INVOKABLE void onInvisible();

    void didReceiveTickerData(const TickerModel& ticker) override;

Q_SIGNALS:
    void symbolChanged();
    void tickerChanged();

private:
    QString price(const std::optional<QString>& text) const;
    std::optional<int> pricePrecision() const;

    QString _type = QStringLiteral("1");
    QString _symbol = QStringLiteral("btc_usdt");
    std::optional<TickerModel> _ticker;
    MiniKlineMarketController _chart;
    std::unique_ptr<TickerRepository> _tickers;
    bool _visible = false;
};
