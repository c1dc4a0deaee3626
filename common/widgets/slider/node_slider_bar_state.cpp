/*
 * Turns a horizontal position on a five-node track into a fraction from 0 to 1, and derives the
 * amount, texts, thumb and node positions from it. A press or drag stores its x through updateDx,
 * and setValue computes the fraction from that x and emits the signals. Lifting the finger runs
 * setValue again on the stored x, which repeats the report and starts the delay that hides the
 * bubble. setInitialValue and updateValue write the fraction directly and do not emit changed.
 */
#include "common/widgets/slider/node_slider_bar_state.h"

#include "platform/core/property_update.h"

#include <algorithm>
#include <cmath>

NodeSliderBarState::NodeSliderBarState(QObject* parent) : QObject(parent) {}

void NodeSliderBarState::setWidth(double v)
{
    // thumbLeft depends on the width but notifies through valueChanged, so geometryChanged alone
    // would leave its bindings stale.
    if (updateProperty(this, _width, v, &NodeSliderBarState::geometryChanged))
        Q_EMIT valueChanged();
}

void NodeSliderBarState::setNodeSize(double v)
{
    // The properties that notify through valueChanged do not read the node size, so one signal is
    // enough.
    updateProperty(this, _nodeSize, v, &NodeSliderBarState::geometryChanged);
}

void NodeSliderBarState::setThumbSize(double v)
{
    if (updateProperty(this, _thumbSize, v, &NodeSliderBarState::geometryChanged))
        Q_EMIT valueChanged();
}

void NodeSliderBarState::setMaxValue(double v)
{
    if (updateProperty(this, _maxValue, v, &NodeSliderBarState::geometryChanged))
        Q_EMIT valueChanged();
}

void NodeSliderBarState::setMinValue(double v)
{
    if (updateProperty(this, _minValue, v, &NodeSliderBarState::geometryChanged))
        Q_EMIT valueChanged();
}

void NodeSliderBarState::setUnit(const QString& unit)
{
    if (updateProperty(this, _unit, unit, &NodeSliderBarState::geometryChanged))
        Q_EMIT valueChanged();
}

void NodeSliderBarState::setInitialValue(double v)
{
    _initial = v;
    _value = v;
    Q_EMIT geometryChanged();
    Q_EMIT valueChanged();
}

double NodeSliderBarState::spacing() const
{
    // Four gaps share what five nodes leave: at width 208 and node size 8, (208 - 40) / 4 = 42.
    // The result is negative when the nodes do not fit.
    return (_width - 5 * _nodeSize) / 4;
}

int NodeSliderBarState::roundHalfUp(double v)
{
    // 62.5 gives 63 and -0.5 gives 0, where std::round would give -1.
    return int(std::floor(v + 0.5));
}

int NodeSliderBarState::amount() const
{
    return roundHalfUp(_value * _maxValue);
}

int NodeSliderBarState::shownAmount() const
{
    const int a = amount();
    return a <= 1 ? roundHalfUp(_minValue) : a;
}

QString NodeSliderBarState::bubbleText() const
{
    return QString::number(shownAmount()) + _unit;
}

QStringList NodeSliderBarState::labels() const
{
    QStringList out;
    for (int i = 0; i < 5; ++i) {
        const int v = i == 0 ? roundHalfUp(_minValue) : roundHalfUp(_maxValue / 4 * i);
        out.append(QString::number(v) + _unit);
    }
    return out;
}

double NodeSliderBarState::thumbLeft() const
{
    // The thumb's left edge travels the width less the thumb, so the thumb ends flush with the
    // right edge. The clamp matters because setInitialValue takes a fraction unchecked.
    return std::clamp(_value, 0.0, 1.0) * (_width - _thumbSize);
}

double NodeSliderBarState::nodeLeft(int i) const
{
    return i * (_nodeSize + spacing());
}

double NodeSliderBarState::nodeCenterX(int i) const
{
    return nodeLeft(i) + _nodeSize / 2;
}

bool NodeSliderBarState::nodeReached(int i) const
{
    return i == 0 || amount() >= _maxValue / 4 * i;
}

int NodeSliderBarState::tapIndex(double x) const
{
    // The node is drawn as its square turned into a diamond, whose tips reach half a diagonal from
    // its centre: a tap anywhere on what is drawn takes the node (a tap on a tip of the last one read
    // 96 % on a phone-wide slider).
    const double half = _nodeSize / std::sqrt(2.0);
    // With nodes of 8 the reach is about 5.66, so a node centred on 54 takes 48.34 to 59.66. If
    // diamonds overlap on a narrow track, the lower index wins.
    for (int i = 0; i < 5; ++i) {
        if (std::abs(x - nodeCenterX(i)) <= half)
            return i;
    }
    return -1;
}

double NodeSliderBarState::valueFromPosition(double dx) const
{
    const double track = _width - _nodeSize;
    // Besides the division by zero, this guards std::clamp, whose lower bound must not exceed its
    // upper one.
    if (track <= 0)
        return 0;
    const double clamped = std::clamp(dx, _nodeSize / 2, _width - _nodeSize / 2);
    // The fraction runs between the centres of the outer nodes: at width 208, x = 4 gives 0, 104
    // gives 0.5 and 204 gives 1.
    return (clamped - _nodeSize / 2) / track;
}

void NodeSliderBarState::updateDx(double x)
{
    _dx = x;
    setValue(true);
}

void NodeSliderBarState::setValue(bool showBubble)
{
    _value = valueFromPosition(_dx);
    // The bubble leans outwards from the middle: fraction 0 gives -0.02, 0.5 stays 0.5 and 1 gives
    // 1.02.
    _bubbleOffset = _value + (_value - 0.5) * 0.04;
    if (showBubble) {
        // Without this, a hide still pending from the previous lift would close the bubble under a
        // new press.
        _hideBubble.cancel();
        _showBubble = true;
    } else {
        _hideBubble = Timer::singleShot(
            250,
            [this]() {
                _showBubble = false;
                Q_EMIT valueChanged();
            },
            this);
    }
    Q_EMIT valueChanged();
    Q_EMIT changed(amount(), _value);
}

void NodeSliderBarState::tapDown(double x)
{
    const int node = tapIndex(x);
    // Using the node's centre makes the fraction an exact quarter: x = 52 hits node 1, and (54 -
    // 4) / 200 = 0.25.
    updateDx(node >= 0 ? nodeCenterX(node) : x);
}

void NodeSliderBarState::tapUp()
{
    setValue(false);
}

void NodeSliderBarState::dragUpdate(double x)
{
    updateDx(x);
}

void NodeSliderBarState::dragEnd()
{
    // changed goes out before changeEnd, both with the same rounded amount.
    setValue(false);
    Q_EMIT changeEnd(amount());
}

void NodeSliderBarState::updateValue(double fraction)
{
    if (fraction < 0 || fraction > 1)
        return;
    _value = fraction;
    Q_EMIT valueChanged();
}
