/*
 * Draws a half-circle gauge with a thumb that glides to its value. setValue() starts an animation
 * whose ticks call step(), which moves the shown value and asks for a repaint; paint() then draws
 * the coloured arcs and places the thumb with thumbCenter(). The drawing scales with _gaugeWidth,
 * which follows the item's width within limits.
 */
#include "features/trade/market/widgets/arc_progress_bar.h"

#include "platform/core/property_update.h"

#include <QEasingCurve>
#include <QPainterPath>
#include <cmath>

QList<QColor> ArcPaint::gaugeColors()
{
    return {QColor(0xF4, 0x43, 0x36), QColor(0xFF, 0x98, 0x00), QColor(0x4C, 0xAF, 0x50), QColor(0x21, 0x96, 0xF3)};
}

void ArcPaint::paint(QPainter& painter, const QSizeF& size) const
{
    if (colors.isEmpty())
        return;
    const double w = size.width();
    // The circle's square is built from the width alone; the item shows its upper half, so the
    // height plays no part here.
    const QRectF square(inset, inset, w - 2 * inset, w - 2 * inset);
    if (square.width() <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    const int n = int(colors.size());
    const double part = totalSweep / n;
    for (int i = 0; i < n; ++i) {
        QPen pen(colors[i], strokeWidth, Qt::SolidLine, strokeCap);
        painter.setPen(pen);
        // QPainter counts angles anticlockwise from 3 o'clock in 1/16 degree; ours run clockwise.
        const double start = -M_PI + i * part;
        // The first arc starts at -π, which becomes 180 * 16 = 2880, the 9 o'clock point. A
        // negative span runs clockwise, over the top.
        const int startQt = int(std::lround(-start * 180.0 / M_PI * 16.0));
        const int spanQt = int(std::lround(-part * 180.0 / M_PI * 16.0));
        painter.drawArc(square, startQt, spanQt);
    }
    painter.restore();
}

ArcProgressBar::ArcProgressBar(QQuickItem* parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitWidth(_gaugeWidth);
    // The circle's centre line lies at half the width, and the ratio leaves space below it for the
    // thumb: 180 wide gives a height of 100 with the centre line at 90.
    setImplicitHeight(_gaugeWidth / 1.8);
}

void ArcProgressBar::setValue(double value)
{
    // NaN never equals itself, so it is tested apart; otherwise setting NaN again would restart
    // the animation. _valueSet lets a first value through even when it equals the initial one.
    if (_valueSet && (value == _value || (std::isnan(value) && std::isnan(_value))))
        return;
    const double from = _valueSet ? _value : 0.0;
    _valueSet = true;
    _value = value;
    Q_EMIT valueChanged();
    startAnimation(std::isnan(from) ? 0.0 : from, value);
}

void ArcProgressBar::setThumbColor(const QColor& color)
{
    if (updateProperty(this, _thumbColor, color, &ArcProgressBar::thumbColorChanged))
        update();
}

void ArcProgressBar::startAnimation(double from, double to)
{
    _from = from;
    _to = std::isnan(to) ? 0.0 : to;
    _startedMs = Clock::instance().elapsedMs();
    _ticker = Timer::periodic(frameMs, [this]() { step(); }, this);
    // The first step runs at once, so a hidden gauge gets its value without waiting for a tick.
    step();
}

void ArcProgressBar::step()
{
    // Hidden (another tab, a page behind): straight to the value; an animation nobody sees would
    // still draw the window's frames.
    const double t = !isVisible() ? 1.0
                                  : std::clamp(double(Clock::instance().elapsedMs() - _startedMs) / double(durationMs), 0.0, 1.0);
    static const QEasingCurve curve(QEasingCurve::InOutCubic);
    // The curve is slow at both ends: from 20 to 60, a quarter of the time gives 20 + 40 * 0.0625
    // = 22.5 and half of it gives 40.
    const double shown = _from + (_to - _from) * curve.valueForProgress(t);
    if (t >= 1.0)
        _ticker.cancel();
    if (shown != _shownValue || t >= 1.0) {
        // The end takes _to itself, so no rounding remains in the shown value.
        _shownValue = t >= 1.0 ? _to : shown;
        Q_EMIT shownValueChanged();
        update();
    }
}

QPointF ArcProgressBar::thumbCenter(double gaugeWidth, double value)
{
    const double v = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 100.0);
    const double r = gaugeWidth / 2 - inset;
    // Maps 0 to 100 onto 90 to -90 degrees from the vertical: 0 is the left end, 50 the top and
    // 100 the right end. Values outside are clamped and NaN sits at 0.
    const double a = (90.0 - 1.8 * v) * M_PI / 180.0;
    return {gaugeWidth / 2 - r * std::sin(a), gaugeWidth / 2 - r * std::cos(a)};
}

void ArcProgressBar::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        updateGaugeWidth();
}

void ArcProgressBar::updateGaugeWidth()
{
    // A very wide place (a tablet row) keeps the last sensible size rather than a huge arc.
    const double available = width();
    // The equality test also ends the round trip when setting the implicit width below changes the
    // item's width again.
    if (available <= 0 || available >= 500 || available == _gaugeWidth)
        return;
    _gaugeWidth = available;
    setImplicitWidth(_gaugeWidth);
    setImplicitHeight(_gaugeWidth / 1.8);
    Q_EMIT gaugeWidthChanged();
    update();
}

void ArcProgressBar::paint(QPainter* painter)
{
    ArcPaint arc;
    arc.colors = ArcPaint::gaugeColors();
    arc.strokeWidth = strokeWidth;
    arc.inset = inset;
    arc.paint(*painter, QSizeF(_gaugeWidth, _gaugeWidth / 1.8));

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(_thumbColor);
    // Drawn after the arcs so that the thumb lies on top of them.
    painter->drawEllipse(thumbCenter(_gaugeWidth, _shownValue), thumbSize / 2, thumbSize / 2);
    painter->restore();
}
