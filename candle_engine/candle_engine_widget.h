#pragma once
// The candle chart as a Qt Quick item: holds zoom, scroll, selection, fling and the candle-close
// countdown, paints through a new ChartPainter on every repaint and draws the info window of the
// selected candle. Touch and mouse input arrive through KChartGesture (candle_engine_gesture.h).
#include "candle_engine/chart_style.h"
#include "candle_engine/chart_translations.h"
#include "candle_engine/entity/info_window_entity.h"
#include "candle_engine/renderer/chart_painter.h"
#include "platform/core/clock.h"

#include <QImage>
#include "candle_engine/shown_painted_item.h"
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class KChartGesture;

class KChartWidget : public ShownPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // Each input tells only its own change: a live push moves the candle count at most, and a host
    // binding one of them is not woken by the others.
    Q_PROPERTY(double secondaryHeight READ secondaryHeight WRITE setSecondaryHeight NOTIFY secondaryHeightChanged)
    Q_PROPERTY(bool isLine READ isLine WRITE setIsLine NOTIFY isLineChanged)
    Q_PROPERTY(bool lineOnZoomOut READ lineOnZoomOut WRITE setLineOnZoomOut NOTIFY lineOnZoomOutChanged)
    Q_PROPERTY(qint64 klineIntervalMs READ klineIntervalMsOrZero WRITE setKlineIntervalMsOrZero NOTIFY klineIntervalMsChanged)
    Q_PROPERTY(QString symbol READ symbol WRITE setSymbol NOTIFY symbolChanged)
    Q_PROPERTY(double mainChartHeight READ mainChartHeight WRITE setMainChartHeight NOTIFY mainChartHeightChanged)
    Q_PROPERTY(double totalHeight READ totalHeight WRITE setTotalHeight NOTIFY totalHeightChanged)
    Q_PROPERTY(bool showInfoWindowAmount READ showInfoWindowAmount WRITE setShowInfoWindowAmount NOTIFY showInfoWindowAmountChanged)
    Q_PROPERTY(int candleType READ candleTypeInt WRITE setCandleTypeInt NOTIFY candleTypeChanged)
    /// Height of the lower panes, so a host can lay its overlay over the candle area only.
    Q_PROPERTY(double lowerPanesHeight READ lowerPanesHeight NOTIFY lowerPanesHeightChanged)
    Q_PROPERTY(QString countDownText READ countDownText NOTIFY countDownTextChanged)
    Q_PROPERTY(int candleCount READ candleCount NOTIFY candleCountChanged)
    /// What the last paint drew of each indicator series: {"BOLL.UP": segments, "MACD.BAR": bars, …}.
    Q_PROPERTY(QVariantMap drawnSeries READ drawnSeries NOTIFY drawnSeriesChanged)

public:
    static constexpr qint64 kFlingDurationMs = 600;
    static constexpr double kFlingRatio = 0.5;

    explicit KChartWidget(QQuickItem* parent = nullptr);
    ~KChartWidget() override;

    // ---- inputs (a host sets them, then the chart repaints) ----
    void setDatas(KLineListPtr datas);
    KLineListPtr datas() const { return _datas; }
    void setChartStyle(const ChartStyle& style);
    const ChartStyle& chartStyle() const { return _style; }
    void setChartColors(const ChartColors& colors);
    void setMainStates(std::vector<MainState> states);
    void setSecondaryStates(std::vector<SecondaryState> states);
    void setPriceFormatter(PriceFormatter f);
    void setNumberFormatter(NumberFormatter f);
    void setChartTranslations(ChartTranslations t);
    void setBidAsk(std::optional<double> bid, std::optional<double> ask);
    std::optional<double> bidPrice() const { return _bid; }
    std::optional<double> askPrice() const { return _ask; }
    void setCurrentOrders(std::optional<std::vector<CurrentOrderEntity>> orders);
    void setPositions(std::optional<std::vector<PositionEntity>> positions);
    void setHistoryOrders(std::optional<std::vector<HistoryOrderEntity>> orders);
    void setKlineIntervalMs(std::optional<qint64> ms);
    void setCandleType(CandleType type);
    void setIsAiSignal(bool on) { _isAiSignal = on; }
    void setOnReachEdge(std::function<void(bool)> fn) { _onReachEdge = std::move(fn); }
    void setOnClickSingleKline(std::function<void(QString)> fn) { _onClickSingleKline = std::move(fn); }

    double secondaryHeight() const { return _secondaryHeight; }
    void setSecondaryHeight(double h);
    bool isLine() const { return _isLine; }
    void setIsLine(bool on);
    bool lineOnZoomOut() const { return _lineOnZoomOut; }
    void setLineOnZoomOut(bool on);
    qint64 klineIntervalMsOrZero() const { return _klineIntervalMs.value_or(0); }
    void setKlineIntervalMsOrZero(qint64 ms) { setKlineIntervalMs(ms > 0 ? std::optional<qint64>(ms) : std::nullopt); }
    QString symbol() const { return _symbol; }
    void setSymbol(const QString& symbol);
    double mainChartHeight() const { return _mainChartHeight.value_or(0); }
    void setMainChartHeight(double h);
    double totalHeight() const { return _totalHeight.value_or(0); }
    void setTotalHeight(double h);
    bool showInfoWindowAmount() const { return _showInfoWindowAmount; }
    void setShowInfoWindowAmount(bool on);
    int candleTypeInt() const { return int(_candleType); }
    void setCandleTypeInt(int t) { setCandleType(CandleType(std::clamp(t, 0, 3))); }
    double lowerPanesHeight() const { return _secondaryHeight * double(_secondaryStates.size()); }
    QString countDownText() const { return _countDownText; }
    int candleCount() const { return _datas ? int(_datas->size()) : 0; }
    QVariantMap drawnSeries() const { return _drawnSeries; }
    /// Date labels formatted since the chart was made (a repaint reuses those still shown).
    int dateLabelsFormatted() const { return _dateLabels.formatted(); }

    // ---- state ----
    double scaleX() const { return _scaleX; }
    double scrollX() const { return _scrollX; }
    double selectX() const { return _selectX; }
    double selectY() const { return _selectY; }
    bool showCross() const { return _showCross; }
    bool isLongPress() const { return _isLongPress; }
    bool isOnTap() const { return _isOnTap; }
    bool isScaling() const { return _isScaling; }
    bool zoomedToLine() const { return _zoomedToLine; }
    double defaultScrollX() const { return _defaultScrollX; }
    /// The largest scroll offset of this chart (its last paint with candles decides).
    double maxScrollX() const { return _maxScrollX; }
    bool isFlinging() const { return _fling.isActive(); }
    /// The candle the info window shows, when it is shown.
    std::optional<InfoWindowEntity> infoWindow() const;
    /// The info window's rows (label, value), as painted.
    QList<QPair<QString, QString>> infoRows() const;

    // ---- gesture handlers (KChartGesture calls them; every change repaints) ----
    void onTapUp(QPointF position);
    void onHorizontalDragDown();
    void onHorizontalDragUpdate(double dx);
    void onHorizontalDragEnd(double velocity);
    void onLongPressStart(QPointF position);
    void onLongPressMove(QPointF position);
    void onLongPressEnd();
    void onScaleStart();
    void onScaleUpdate(double scale);
    void onScaleEnd();

    /// Paints the chart as it would appear at this item's size (tests and benchmarks).
    QImage renderToImage(QSize size);
    void paint(QPainter* painter) override;

    /// One countdown tick (the 1-second timer calls it). The timer runs only while the chart's page
    /// is on screen (PageVisibility); a chart in no window (tests, benches) counts as shown.
    void updateCountDown();
    bool isCountingDown() const { return _countDown.isActive(); }
    /// Milliseconds until the newest candle closes; nothing without two candles or an interval.
    std::optional<qint64> remainingMs(qint64 nowMs) const;

Q_SIGNALS:
    void secondaryHeightChanged();
    void isLineChanged();
    void lineOnZoomOutChanged();
    void klineIntervalMsChanged();
    void symbolChanged();
    void mainChartHeightChanged();
    void totalHeightChanged();
    void showInfoWindowAmountChanged();
    void candleTypeChanged();
    void lowerPanesHeightChanged();
    void candleCountChanged();
    void countDownTextChanged();
    void drawnSeriesChanged();
    void reachEdge(bool newest);
    void singleKlineClicked(const QString& price);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mouseUngrabEvent() override;
    void touchUngrabEvent() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void build();
    void reset();
    void priceCallback();
    void keepPointerWhileHeld();
    void paintChart(QPainter& painter, QSizeF size);
    void paintInfoWindow(QPainter& painter, QSizeF size);
    void updateImplicitHeight();
    /// Tells the figures that follow the candles and lower panes, when they moved.
    void tellDerived();

    KLineListPtr _datas;
    ChartStyle _style;
    ChartColors _colors = ChartColors::light();
    std::vector<MainState> _mainStates;
    std::vector<SecondaryState> _secondaryStates;
    PriceFormatter _priceFormatter;
    NumberFormatter _numberFormatter;
    ChartTranslations _translations;
    std::optional<double> _bid, _ask;
    std::optional<std::vector<CurrentOrderEntity>> _currentOrders;
    std::optional<std::vector<PositionEntity>> _positions;
    std::optional<std::vector<HistoryOrderEntity>> _historyOrders;
    std::optional<qint64> _klineIntervalMs;
    CandleType _candleType = CandleType::Default;
    bool _isAiSignal = false;
    std::function<void(bool)> _onReachEdge;
    std::function<void(QString)> _onClickSingleKline;
    double _secondaryHeight = 64;
    bool _isLine = false;
    bool _lineOnZoomOut = false;
    QString _symbol;
    std::optional<double> _mainChartHeight;
    std::optional<double> _totalHeight;
    bool _showInfoWindowAmount = true;

    double _defaultScrollX = 225;
    double _scaleX = 1;
    double _scrollX = 225;
    double _selectX = 0, _selectY = 0;
    double _lastScale = 1;
    bool _isScaling = false, _isLongPress = false, _isOnTap = false, _showCross = false;
    bool _zoomedToLine = false;
    std::optional<QString> _lastSymbol;
    std::optional<qint64> _lastIntervalMs;
    QString _countDownText;
    int _toldCandleCount = 0;
    double _toldLowerPanesHeight = 0;
    std::optional<InfoWindowEntity> _info;
    double _maxScrollX = 0;
    DateLabels _dateLabels;
    std::unique_ptr<ChartPainter> _painter;
    QVariantMap _drawnSeries;

    Timer _fling;
    double _flingFrom = 0, _flingTo = 0;
    qint64 _flingStart = 0;
    Timer _countDown;
    void followScreen();

    std::unique_ptr<KChartGesture> _gesture;
};
