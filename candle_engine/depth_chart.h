/*
 * Pairs a painter that draws one frame with a Qt Quick item that owns the levels, colours,
 * formatters and press state. The host fills the item through its setters, and the press handlers
 * work on an offset and a long-press flag. The painter takes the same set of values in its
 * constructor but holds the levels and colours by reference, so it must not outlive their owner.
 */
#pragma once
// The order book's cumulative depth: bids filled over the left half, asks over the right, amount labels
// at the right edge, prices along the bottom, and a long-press readout that stays until the next tap.
#include "candle_engine/chart_style.h"
#include "candle_engine/entity/depth_entity.h"
#include "candle_engine/utils/number_util.h"

#include "candle_engine/shown_painted_item.h"
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <vector>

struct DepthChartColors
{
    quint32 buyColor;
    quint32 sellColor;
    quint32 selectBorderColor;
    quint32 selectFillColor;
    ChartTextStyle textStyle;
    quint32 textColor;

    static DepthChartColors light();
    static DepthChartColors dark();
};

class DepthChartPainter
{
public:
    DepthChartPainter(const std::vector<DepthEntity>& bids, const std::vector<DepthEntity>& asks,
                      const DepthChartColors& colors, PriceFormatter priceFormatter, NumberFormatter amountFormatter,
                      std::optional<QPointF> pressOffset, bool isLongPress);

    void paint(QPainter& canvas, QSizeF size);
    bool shouldRepaint() const { return true; }

    /// The level nearest to x on the side x falls on: (is bid, index); nothing without both sides.
    std::optional<std::pair<bool, int>> selectedLevel(double x, double width) const;

private:
    int _indexOfTranslateX(const std::vector<DepthEntity>& list, double step, double origin, double x) const;

    // Bound to the constructor's arguments without a copy: a temporary vector or palette passed
    // there would leave these three references dangling.
    const std::vector<DepthEntity>& _bids;
    const std::vector<DepthEntity>& _asks;
    const DepthChartColors& _colors;
    PriceFormatter _priceFormatter;
    NumberFormatter _amountFormatter;
    std::optional<QPointF> _pressOffset;
    bool _isLongPress;
};

class DepthChart : public ShownPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLongPress READ isLongPress NOTIFY pressChanged)

public:
    explicit DepthChart(QQuickItem* parent = nullptr);

    void setData(std::vector<DepthEntity> bids, std::vector<DepthEntity> asks);
    void setDepthColors(const DepthChartColors& colors);
    void setPriceFormatter(PriceFormatter f);
    void setAmountFormatter(NumberFormatter f);

    bool isLongPress() const { return _isLongPress; }
    std::optional<QPointF> pressOffset() const { return _pressOffset; }

    void onLongPressStart(QPointF p);
    void onLongPressMove(QPointF p);
    void onTap();

    void paint(QPainter* painter) override;
    QImage renderToImage(QSize size);

Q_SIGNALS:
    // Bindings on isLongPress are evaluated again only when this is emitted, so a change of
    // _isLongPress without it leaves QML showing the old state.
    void pressChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    // Qt calls this when another item, such as an enclosing Flickable, takes over the mouse; the
    // release event then goes elsewhere and cannot end the press.
    void mouseUngrabEvent() override;

private:
    void cancelPress();

    std::vector<DepthEntity> _bids, _asks;
    DepthChartColors _colors = DepthChartColors::light();
    PriceFormatter _priceFormatter;
    NumberFormatter _amountFormatter;
    std::optional<QPointF> _pressOffset;
    bool _isLongPress = false;
    bool _pressing = false;
    // Separate from _isLongPress, because the readout outlasts the press that opened it.
    bool _pressIsLong = false;
    QPointF _down;
    quint64 _timerId = 0;
};
