/*
 * Draws bids on the left half and asks on the right half as filled volume curves, and lets a long
 * press read out one level. Setters store their value and repaint; each paint builds a short-lived
 * DepthChartPainter from the item's current state. Mouse events pass through a 500 ms timer that
 * tells a long press from a tap or swipe, and the result reaches the painter as the press offset
 * and the long-press flag. The readout outlives the release and stays until a later tap clears the
 * flag.
 */
#include "candle_engine/depth_chart.h"

#include "candle_engine/candle_engine_gesture.h"
#include "candle_engine/renderer/text_painter.h"
#include "platform/core/clock.h"

#include <QMouseEvent>
#include <QPainterPath>
#include <cmath>

DepthChartColors DepthChartColors::light()
{
    return {0xFF17C186, 0xFFFD5760, 0xFF6C7A86, 0xFFFFFFFF, ChartTextStyle{}, 0x66000000};
}

DepthChartColors DepthChartColors::dark()
{
    return {0xFF17C186, 0xFFFD5760, 0xFF6C7A86, 0xFF262626, ChartTextStyle{}, 0xFFFFFFFF};
}

DepthChartPainter::DepthChartPainter(const std::vector<DepthEntity>& bids, const std::vector<DepthEntity>& asks,
                                     const DepthChartColors& colors, PriceFormatter priceFormatter,
                                     NumberFormatter amountFormatter, std::optional<QPointF> pressOffset, bool isLongPress)
    : _bids(bids), _asks(asks), _colors(colors), _priceFormatter(std::move(priceFormatter)),
      _amountFormatter(std::move(amountFormatter)), _pressOffset(pressOffset), _isLongPress(isLongPress)
{
}

// Bisects evenly spaced points for the index nearest to x. With step 10, origin 0, five levels and
// x = 27, the range 0..4 narrows to 2..4, then 2..3, and 3 wins because 30 is closer than 20. An x
// outside the points gives the first or last index, and a tie goes to the higher one. An empty
// list would give 0, which is no valid index, so callers rule that out first.
int DepthChartPainter::_indexOfTranslateX(const std::vector<DepthEntity>& list, double step, double origin, double x) const
{
    int start = 0, end = int(list.size()) - 1;
    auto xAt = [&](int i) { return origin + step * i; };
    while (true) {
        if (start >= end)
            return start;
        // Neighbours must be settled here: mid would equal start, and an x between the two would
        // set start to itself forever.
        if (end - start == 1)
            return std::abs(x - xAt(start)) < std::abs(x - xAt(end)) ? start : end;
        const int mid = start + (end - start) / 2;
        if (x < xAt(mid))
            end = mid;
        else if (x > xAt(mid))
            start = mid;
        else
            return mid;
    }
}

// The flag is true for a bid, and the index belongs to that side's list. With width 300 and three
// asks the points lie at 150, 225 and 300, so x = 200 picks ask 1. The exact middle counts as a
// bid.
std::optional<std::pair<bool, int>> DepthChartPainter::selectedLevel(double x, double width) const
{
    if (_bids.empty() || _asks.empty())
        return std::nullopt;
    const double M = width / 2;
    if (x <= M) {
        // A single level has no gap to divide by, so the whole half serves as its step.
        const double step = _bids.size() > 1 ? M / double(_bids.size() - 1) : M;
        return std::make_pair(true, _indexOfTranslateX(_bids, step, 0, x));
    }
    const double step = _asks.size() > 1 ? M / double(_asks.size() - 1) : M;
    return std::make_pair(false, _indexOfTranslateX(_asks, step, M, x));
}

void DepthChartPainter::paint(QPainter& canvas, QSizeF size)
{
    if (_bids.empty() || _asks.empty())
        return;
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, true);
    // The lowest 18 pixels are kept for the price labels; the curves end at Hc.
    const double W = size.width(), M = W / 2, Hc = size.height() - 18;
    // Only the outermost volumes are looked at, so the data must be cumulative and grow away from
    // the middle: bids run from the farthest price to the nearest, asks the other way round. The 5
    // percent is headroom: with a largest volume of 100 and Hc = 210, the scale ends at 105 and
    // the peak sits at y = 10.
    const double maxVolume = std::max(_bids.front().vol, _asks.back().vol) * 1.05;
    const double step = maxVolume / 4;
    auto yOf = [&](double v) { return Hc - Hc * v / maxVolume; };

    auto side = [&](const std::vector<DepthEntity>& list, double origin, quint32 color) {
        const double dx = list.size() > 1 ? M / double(list.size() - 1) : M;
        QColor fill = argb(color);
        fill.setAlphaF(0.2);
        QPainterPath area;
        // One point makes no curve, so a single level becomes a flat block across its half,
        // without an outline.
        if (list.size() == 1) {
            area.addRect(QRectF(QPointF(origin, yOf(list[0].vol)), QPointF(origin + M, Hc)));
        } else {
            // Two paths are needed: the area is closed down to the base line for filling, while
            // the line stays open so that the stroke doesn't run along the sides and bottom.
            area.moveTo(origin, yOf(list[0].vol));
            QPainterPath line;
            line.moveTo(origin, yOf(list[0].vol));
            for (size_t i = 1; i < list.size(); ++i) {
                const QPointF p(origin + dx * double(i), yOf(list[i].vol));
                area.lineTo(p);
                line.lineTo(p);
            }
            area.lineTo(origin + dx * double(list.size() - 1), Hc);
            area.lineTo(origin, Hc);
            area.closeSubpath();
            canvas.setPen(QPen(argb(color), 1));
            canvas.setBrush(Qt::NoBrush);
            canvas.drawPath(line);
        }
        canvas.setPen(Qt::NoPen);
        canvas.setBrush(fill);
        canvas.drawPath(area);
    };
    side(_bids, 0, _colors.buyColor);
    side(_asks, M, _colors.sellColor);

    const QColor textColor = argb(_colors.textColor);
    // Labels run from the top down and leave out zero: a maximum of 105 gives 105, 78.75, 52.5 and
    // 26.25.
    for (int i = 0; i < 4; ++i) {
        const TextPainter tp(_amountFormatter(maxVolume - step * i, 2), _colors.textStyle, textColor);
        tp.paint(canvas, QPointF(W - 12 - tp.width, Hc / 4 * i + tp.height / 2));
    }
    const double firstBid = _bids.front().price, lastBid = _bids.back().price;
    const double firstAsk = _asks.front().price, lastAsk = _asks.back().price;
    const double mid = (lastBid + firstAsk) / 2;
    // A negative align puts the text's left edge at the anchor, a positive one its right edge, and
    // zero centres it.
    auto bottomLabel = [&](double price, double anchor, int align) {
        const TextPainter tp(_priceFormatter(price), _colors.textStyle, textColor);
        const double left = align < 0 ? anchor : (align > 0 ? anchor - tp.width : anchor - tp.width / 2);
        tp.paint(canvas, QPointF(left, Hc + (18 - tp.height) / 2));
    };
    bottomLabel(firstBid, 0, -1);
    bottomLabel(mid, M, 0);
    bottomLabel(lastAsk, W, 1);
    // The quarter labels are plain averages, not prices of the levels drawn above them. Bids from
    // 90 to 99 and asks from 101 to 110 give 100 in the middle and 95 and 105 at the quarters.
    bottomLabel((firstBid + mid) / 2, M / 2, 0);
    bottomLabel((lastAsk + mid) / 2, (M + W) / 2, 0);

    if (_isLongPress && _pressOffset) {
        const auto level = selectedLevel(_pressOffset->x(), W);
        if (level) {
            const bool bid = level->first;
            const std::vector<DepthEntity>& list = bid ? _bids : _asks;
            const DepthEntity& e = list[size_t(level->second)];
            const double dx = list.size() > 1 ? M / double(list.size() - 1) : M;
            // The marker snaps to the chosen level; dx and the origin must match those used for
            // the curve, or it would leave the line.
            const QPointF p((bid ? 0 : M) + dx * level->second, yOf(e.vol));
            const QColor color = argb(bid ? _colors.buyColor : _colors.sellColor);
            canvas.setPen(Qt::NoPen);
            canvas.setBrush(color);
            canvas.drawEllipse(p, 8.0 / 3, 8.0 / 3);
            canvas.setPen(QPen(color, 1));
            canvas.setBrush(Qt::NoBrush);
            canvas.drawEllipse(p, 8, 8);

            const QPen border(argb(0xFF6C7A86), 0.5);
            const TextPainter price(_priceFormatter(e.price), _colors.textStyle, textColor);
            // Centres the text under the marker, then pushes it back inside the chart at either
            // edge; the box is drawn 3 pixels wider on both sides.
            double left = p.x() - price.width / 2;
            if (left < 0)
                left = 0;
            if (left + price.width > W)
                left = W - price.width;
            const QRectF priceBox(QPointF(left - 3, Hc + 3), QPointF(left + price.width + 3, Hc + 18));
            canvas.setPen(border);
            canvas.setBrush(argb(_colors.selectFillColor));
            canvas.drawRect(priceBox);
            price.paint(canvas, QPointF(left, priceBox.center().y() - price.height / 2));

            const TextPainter amount(_amountFormatter(e.vol, 2), _colors.textStyle, textColor);
            // The amount sits at the right edge level with the marker and is held between the top
            // and the base line, clear of the price row.
            double top = p.y() - amount.height / 2;
            if (top < 0)
                top = 0;
            if (top + amount.height > Hc)
                top = Hc - amount.height;
            const QRectF amountBox(QPointF(W - amount.width - 6, top - 3), QPointF(W, top + amount.height + 3));
            canvas.drawRect(amountBox);
            amount.paint(canvas, QPointF(amountBox.center().x() - amount.width / 2, top));
        }
    }
    canvas.restore();
}

DepthChart::DepthChart(QQuickItem* parent) : ShownPaintedItem(parent)
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    // Painting calls both formatters without a check. They get a value here, and the setters
    // ignore an empty one and keep the current formatter.
    _priceFormatter = [](double v) { return QString::number(v, 'f', 2); };
    _amountFormatter = [](double v, int d) { return QString::number(v, 'f', d); };
}

void DepthChart::setData(std::vector<DepthEntity> bids, std::vector<DepthEntity> asks)
{
    _bids = std::move(bids);
    _asks = std::move(asks);
    repaint();
}

void DepthChart::setDepthColors(const DepthChartColors& colors)
{
    _colors = colors;
    repaint();
}

void DepthChart::setPriceFormatter(PriceFormatter f)
{
    if (f)
        _priceFormatter = std::move(f);
    repaint();
}

void DepthChart::setAmountFormatter(NumberFormatter f)
{
    if (f)
        _amountFormatter = std::move(f);
    repaint();
}


// Only the x of the stored point selects a level, so vertical movement doesn't change the readout.
void DepthChart::onLongPressStart(QPointF p)
{
    _pressOffset = p;
    _isLongPress = true;
    Q_EMIT pressChanged();
    repaint();
}

void DepthChart::onLongPressMove(QPointF p)
{
    onLongPressStart(p);
}

// Dismisses a readout left by an earlier long press and does nothing when there is none. The old
// offset may stay, since the painter needs the flag as well.
void DepthChart::onTap()
{
    if (!_isLongPress)
        return;
    _isLongPress = false;
    Q_EMIT pressChanged();
    repaint();
}

void DepthChart::paint(QPainter* painter)
{
    DepthChartPainter(_bids, _asks, _colors, _priceFormatter, _amountFormatter, _pressOffset, _isLongPress)
        .paint(*painter, size());
}

// Draws the item's current state, including an open readout, at the given size. The press offset
// is not rescaled, so another width can select another level.
QImage DepthChart::renderToImage(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, and the painter draws no background of its own.
    image.fill(Qt::transparent);
    QPainter p(&image);
    DepthChartPainter(_bids, _asks, _colors, _priceFormatter, _amountFormatter, _pressOffset, _isLongPress)
        .paint(p, QSizeF(size));
    return image;
}

void DepthChart::mousePressEvent(QMouseEvent* event)
{
    _pressing = true;
    _pressIsLong = false;
    _down = event->position();
    // The old timer must go before its id is overwritten, or it could no longer be cancelled.
    Clock::instance().cancel(_timerId);
    _timerId = Clock::instance().singleShot(500, [this] {
        if (!_pressing)
            return;
        _pressIsLong = true;
        setKeepMouseGrab(true); // moving up or down now moves the readout, not the page
        onLongPressStart(_down);
    }, this);
    // Qt Quick sends the later move and release events only to an item that accepted the press.
    event->accept();
}

void DepthChart::mouseMoveEvent(QMouseEvent* event)
{
    if (_pressIsLong) {
        onLongPressMove(event->position());
    } else if (_pressing) {
        // A press that moves before it is long is a swipe: neither a long press nor a tap.
        const QPointF d = event->position() - _down;
        // Distance is measured from the press point on each axis alone, so slow drift adds up.
        // Once cancelled, further moves and the release have no effect until the next press.
        if (std::abs(d.x()) > KChartGesture::kSlop || std::abs(d.y()) > KChartGesture::kSlop)
            cancelPress();
    }
    event->accept();
}

void DepthChart::mouseReleaseEvent(QMouseEvent* event)
{
    // Has to be read before cancelPress() clears both flags, otherwise no release would count as a
    // tap.
    const bool tap = _pressing && !_pressIsLong;
    cancelPress();
    if (tap)
        onTap();
    event->accept();
}

void DepthChart::mouseUngrabEvent()
{
    // A scrolling page took the press over.
    cancelPress();
}

// Ends the gesture but leaves the readout's offset and flag alone, which is why the readout
// survives a release. Dropping the grab lets a parent such as a Flickable take over the mouse
// again.
void DepthChart::cancelPress()
{
    Clock::instance().cancel(_timerId);
    _pressing = false;
    _pressIsLong = false;
    setKeepMouseGrab(false);
}
