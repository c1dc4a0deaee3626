#include "features/trade/futures/widgets/diamond_node_slisder_state.h"
#include "platform/core/property_update.h"

#include <algorithm>
#include <cmath>

DiamondNodeSlisderState::DiamondNodeSlisderState(QObject* parent) : QObject(parent) {}

void DiamondNodeSlisderState::setTrackWidth(double width)
{
    width = std::max(0.0, width);
    if (width == _track)
        return;
    _track = width;
    _thumb = _value * _track;
    Q_EMIT changed();
}

int DiamondNodeSlisderState::percent() const
{
    return int(std::lround(_value * 100));
}

QString DiamondNodeSlisderState::bubbleText() const
{
    const int p = percent();
    return (p == 0 ? QString::number(_minimum) : QString::number(p)) + _suffix;
}

void DiamondNodeSlisderState::setMinimum(int minimum)
{
    updateProperty(this, _minimum, minimum, &DiamondNodeSlisderState::changed);
}

void DiamondNodeSlisderState::setSuffix(const QString& suffix)
{
    updateProperty(this, _suffix, suffix, &DiamondNodeSlisderState::changed);
}

double DiamondNodeSlisderState::nodeX(int i) const
{
    const double gap = (_track - kNodes * kNodeSize) / (kNodes - 1);
    return (gap + kNodeSize) * i;
}

void DiamondNodeSlisderState::updateValue(double v)
{
    if (!(v >= 0 && v <= 1))
        return;
    _value = v;
    _thumb = v * _track;
    Q_EMIT changed();
}

void DiamondNodeSlisderState::press(double x)
{
    for (int i = 0; i < kNodes; ++i) {
        if (x >= nodeX(i) && x <= nodeX(i) + kNodeSize) {
            x = _track * i / (kNodes - 1);
            break;
        }
    }
    updateDx(x);
}

void DiamondNodeSlisderState::drag(double x)
{
    updateDx(x);
}

void DiamondNodeSlisderState::release()
{
    setValue();
}

void DiamondNodeSlisderState::updateDx(double x)
{
    _thumb = std::clamp(x, 0.0, _track);
    setValue();
}

void DiamondNodeSlisderState::setValue()
{
    // A track not laid out yet has no fraction to give.
    _value = _track > 0 ? _thumb / _track : 0;
    _showBubble = true;
    Q_EMIT changed();
    _bubble = Timer::singleShot(kBubbleMs, [this] {
        _showBubble = false;
        Q_EMIT changed();
    }, this);
    Q_EMIT percentChanged(percent());
}
