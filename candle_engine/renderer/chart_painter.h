/*
 * Holds everything one paint of the candle chart needs and plugs this chart's own drawing steps
 * into BaseChartPainter, which declares them as virtual functions. The inputs arrive in one struct
 * at construction and stay fixed, since the class offers only const access to them. One main
 * renderer and a list of secondary renderers are owned here; price and pixel conversions are
 * forwarded to the main one and give 0 while there is none. A map of drawn series and the
 * now-price box are state that the drawing steps leave behind.
 */
#pragma once
// The candle chart's painter: builds the pane renderers, decides each candle's share of every pane's
// range, and draws dates, the cross with its boxes, the extreme marks, the now price and the user's
// orders and positions.
#include "candle_engine/chart_style.h"
#include "candle_engine/chart_translations.h"
#include "candle_engine/entity/info_window_entity.h"
#include "candle_engine/entity/order_entity.h"
#include "candle_engine/renderer/base_chart_painter.h"
#include "candle_engine/renderer/date_labels.h"
#include "candle_engine/renderer/main_renderer.h"
#include "candle_engine/renderer/text_painter.h"
#include "candle_engine/utils/number_util.h"

#include <QPainterPath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Plain values with defaults, so a host sets just the fields that differ. The struct does not own
// dateLabels and never deletes it, so the holder it points to must outlive every painter given
// these inputs.
struct ChartPainterInputs
{
    KLineListPtr datas;
    double scaleX = 1;
    double scrollX = 0;
    double selectX = 0;
    double selectY = 0;
    bool showCross = false;
    bool isLongPress = false;
    bool isOnTap = false;
    bool isLine = false;
    ChartStyle chartStyle;
    ChartColors chartColors = ChartColors::light();
    std::vector<MainState> mainStates;
    std::vector<SecondaryState> secondaryStates;
    double secondaryHeight = 64;
    CandleType candleType = CandleType::Default;
    PriceFormatter priceFormatter;
    NumberFormatter numberFormatter;
    std::function<void(const std::optional<InfoWindowEntity>&)> sink;
    ChartTranslations chartTranslations;
    bool showLastPrice = true;
    bool showCountDown = true;
    QString countDownText;
    std::optional<double> bidPrice;
    std::optional<double> askPrice;
    // For this list and the two below, an absent optional and an empty list are different values;
    // test the optional before reading the list.
    std::optional<std::vector<CurrentOrderEntity>> currentOrders;
    std::optional<std::vector<PositionEntity>> positions;
    std::optional<std::vector<HistoryOrderEntity>> historyOrders;
    std::optional<qint64> klineIntervalMs;
    bool isAiSignal = false;
    /// The host's labels of earlier paints, reused while they still fit; none formats every label anew.
    DateLabels* dateLabels = nullptr;
};

/// A rectangle rounded by radius on the corners of one side only.
QPainterPath sideRounded(const QRectF& r, double radius, Qt::Edge side);

// The unique_ptr members make a painter movable at most, never copyable by default. New inputs
// need a new painter, because nothing here replaces the ones it was built with.
class ChartPainter : public BaseChartPainter
{
public:
    explicit ChartPainter(ChartPainterInputs inputs);

    // Without a main renderer both conversions answer 0, which is also an ordinary coordinate or
    // price, so a caller cannot tell the two cases apart from the result.
    double getMainY(double price) const { return mMainRenderer ? mMainRenderer->getY(price) : 0; }
    double mainYAxisToPrice(double y) const { return mMainRenderer ? mMainRenderer->yAxisToPrice(y) : 0; }
    // QRectF::contains counts a point on the edge as inside.
    bool isInMainRect(QPointF point) const { return mMainRect.contains(point); }
    QString getDate(std::optional<qint64> time) const;
    TextPainter getTextPainter(const QString& text, std::optional<quint32> color = std::nullopt) const;
    TextPainter getTextPainter2(const QString& text, std::optional<quint32> color = std::nullopt) const;

    // Refers to the painter's own member, so the reference is good only while the painter lives.
    const ChartPainterInputs& inputs() const { return in; }
    /// The indicator segments and bars the last paint drew, by series ("BOLL.UP", "MACD.DIF").
    const std::map<QString, int>& drawnSeries() const { return _drawn; }

protected:
    void initFormats() override;
    const std::vector<SecondaryState>& secondaryStatesList() const override { return in.secondaryStates; }
    double secondaryPaneHeight() const override { return in.secondaryHeight; }
    void initChartRenderer() override;
    void drawGrid(QPainter& canvas) override;
    void drawChart(QPainter& canvas, QSizeF size) override;
    void drawVerticalText(QPainter& canvas) override;
    void drawDate(QPainter& canvas, QSizeF size) override;
    void drawText(QPainter& canvas, const KLineEntity& data, double x) override;
    void drawMaxAndMin(QPainter& canvas, QSizeF size) override;
    void drawNowPrice(QPainter& canvas) override;
    void drawCrossLineText(QPainter& canvas, QSizeF size) override;
    void drawOrders(QPainter& canvas) override;
    void getMainMaxMinValue(const KLineEntity& item, int index) override;
    Pair<double, double> getSingleSecondaryChartMaxMinValue(SecondaryState state, const KLineEntity& item) override;

private:
    void drawCrossLine(QPainter& canvas, QSizeF size);
    void _drawCurrentOrders(QPainter& canvas);
    void _drawSingleOrder(QPainter& canvas, const CurrentOrderEntity& order);
    void _drawCurrentPositions(QPainter& canvas);
    void _drawSinglePositions(QPainter& canvas, const PositionEntity& position);
    TextPainter _eventContractOpenLineLabelPainter(const QString& text, bool white, quint32 color) const;
    void dashes(QPainter& canvas, double from, double to, double y, const QColor& color) const;
    TextPainter dateLabel(std::optional<qint64> time, std::optional<quint32> color = std::nullopt) const;
    double rightBoxLeft(double width, double y, double height) const;

    // Declared before the renderers, and so destroyed after them. MainRenderer keeps references to
    // the style and colours it is given, which makes this order matter for whatever it takes from
    // here.
    ChartPainterInputs in;
    // Null until a renderer is built, which is why the inline conversions above test it first.
    std::unique_ptr<MainRenderer> mMainRenderer;
    std::vector<std::unique_ptr<BaseChartRenderer>> mSecondaryRenderers;
    bool isMA = false, isEMA = false, isBOLL = false, isSAR = false;
    bool isVOL = false, isMACD = false, isKDJ = false, isRSI = false, isWR = false, isOBV = false, isStochRSI = false;
    std::map<QString, int> _drawn;
    std::optional<QRectF> mNowPriceBox; // this paint's now-price box, which an order or position box must not cover
};
