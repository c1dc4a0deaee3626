#pragma once
// The chart gallery: the candle chart fed live from the back end's candles with every indicator on, and
// the depth chart, in the app's theme. Candles come through a small source seam so the gallery does not
// depend on the market-data layer's repositories.
#include "candle_engine/candle_engine_widget.h"
#include "candle_engine/depth_chart.h"
#include "candle_engine/utils/data_util.h"
#include "platform/core/clock.h"
#include "platform/get/subscription.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <functional>

/// Candles of a symbol and interval (wire text), oldest first; throws when they cannot be had.
using CandleSource = std::function<QCoro::Task<KLineList>(QString symbol, QString interval, int limit)>;

class KlineGalleryController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString error READ error NOTIFY loadedChanged)

public:
    explicit KlineGalleryController(QObject* parent = nullptr);

    /// The spot candle REST of the current line ("/v1/spot/market/public/kline").
    static CandleSource restCandleSource();
    static void setCandleSource(CandleSource source);

    QString symbol() const { return _symbol; }
    void setSymbol(const QString& s);
    bool loaded() const { return _loaded; }
    QString error() const { return _error; }

    /// Styles the charts, loads the candles and keeps the newest one live.
    Q_INVOKABLE void attach(KChartWidget* chart, DepthChart* depth);
    /// Fetches the newest candles and applies them (the live timer calls it).
    Q_INVOKABLE void refresh();

    /// The chart colours of the app's current theme.
    static ChartColors themedColors();

Q_SIGNALS:
    void symbolChanged();
    void loadedChanged();

private:
    QCoro::Task<> load();
    QCoro::Task<> poll();
    void applyTheme();
    void applyDepth();
    void applyMarks();
    void followHolders();
    void applySettings();

    QString _symbol = QStringLiteral("btc_usdt");
    QString _interval = QStringLiteral("15m");
    QPointer<KChartWidget> _chart;
    QPointer<DepthChart> _depth;
    KLineListPtr _candles = std::make_shared<KLineList>();
    IndicatorCalculator _calculator;
    IndicatorParams _params;
    bool _loaded = false;
    bool _polling = false;
    QString _error;
    Timer _live;
    Subscription _theme;
    Subscription _holders;
    Subscription _paramsChanged;
    Subscription _indicatorsChanged;
};
