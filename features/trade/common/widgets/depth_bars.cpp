#include "features/trade/common/widgets/depth_bars.h"

#include "platform/core/property_update.h"

#include <QAbstractAnimation>
#include <QEasingCurve>
#include <QQuickWindow>
#include <QSGRectangleNode>
#include <QSGTransformNode>
#include <algorithm>
#include <cmath>

namespace {
constexpr int kSlideMs = 500;
}

// One clock for every bar of the side: the window's animation driver steps it like a QML animation.
class DepthBars::Clock : public QAbstractAnimation
{
public:
    explicit Clock(DepthBars* owner) : _owner(owner) {}
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int ms) override { _owner->tick(ms); }

private:
    DepthBars* _owner;
};

// The side's root node, which knows each bar's rectangle node (null while the bar is not drawn). It is a
// transform node (identity) because the software renderer places a node added later by its parent's
// recorded state, kept for transform, clip and opacity nodes only: under a plain node it draws unmoved.
class DepthBars::Node : public QSGTransformNode
{
public:
    std::vector<QSGRectangleNode*> bars;

    void drop(QSGRectangleNode*& bar)
    {
        if (!bar)
            return;
        removeChildNode(bar);
        delete bar;
        bar = nullptr;
    }
};

DepthBars::DepthBars(QQuickItem* parent) : QQuickItem(parent), _clock(std::make_unique<Clock>(this))
{
    setFlag(ItemHasContents);
}

DepthBars::~DepthBars()
{
    _clock->stop();
}

void DepthBars::setLayout(qreal& field, qreal v)
{
    if (updateProperty(this, field, v, &DepthBars::layoutChanged))
        refresh();
}

void DepthBars::setCount(int count)
{
    count = std::max(0, count);
    if (count == int(_bars.size()))
        return;
    _bars.resize(std::size_t(count));
    Q_EMIT layoutChanged();
    update();
}

void DepthBars::setCentred(bool v)
{
    if (updateProperty(this, _centred, v, &DepthBars::layoutChanged))
        refresh();
}

void DepthBars::setSlidesFromNothing(bool v)
{
    updateProperty(this, _slidesFromNothing, v, &DepthBars::layoutChanged);
}

void DepthBars::setViewTop(qreal v)
{
    setLayout(_viewTop, v);
}

void DepthBars::setViewBottom(qreal v)
{
    setLayout(_viewBottom, v);
}

void DepthBars::setColor(const QColor& c)
{
    if (_color == c)
        return;
    _color = c;
    _colorChanged = true;
    Q_EMIT layoutChanged();
    update();
}

bool DepthBars::inView(int row) const
{
    const qreal top = _rowTop + row * _rowHeight;
    return top + _rowHeight > _viewTop && top < _viewBottom;
}

void DepthBars::setShare(int row, qreal share, bool slide)
{
    if (row < 0)
        return;
    if (row >= int(_bars.size()))
        _bars.resize(std::size_t(row) + 1);
    share = std::clamp(std::isfinite(share) ? share : 0.0, 0.0, 1.0);
    Bar& bar = _bars[std::size_t(row)];
    if (bar.to == share && (bar.moving || bar.now == share))
        return;
    // Out of view nobody sees the slide, and a level that was not there may not slide in.
    if (!slide || !inView(row) || (!_slidesFromNothing && bar.now <= 0)) {
        bar = Bar{share, share, share, 0, false, bar.drawn};
    } else {
        // Starting the clock steps it to 0 at once, so the bar is set first.
        const bool running = _clock->state() == QAbstractAnimation::Running;
        bar.from = bar.now;
        bar.to = share;
        bar.start = running ? _clock->currentTime() : 0;
        bar.moving = true;
        if (!running)
            _clock->start();
    }
    refresh();
}

void DepthBars::tick(int ms)
{
    static const QEasingCurve curve(QEasingCurve::InOutQuad);
    bool moving = false;
    for (Bar& bar : _bars) {
        if (!bar.moving)
            continue;
        const qreal p = std::clamp(qreal(ms - bar.start) / kSlideMs, 0.0, 1.0);
        bar.now = p >= 1 ? bar.to : bar.from + (bar.to - bar.from) * curve.valueForProgress(p);
        bar.moving = p < 1;
        moving = moving || bar.moving;
    }
    refresh();
    if (!moving)
        _clock->stop();
}

bool DepthBars::sliding(int row) const
{
    return row >= 0 && row < int(_bars.size()) && _bars[std::size_t(row)].moving;
}

qreal DepthBars::pixelRatio() const
{
    return window() ? window()->effectiveDevicePixelRatio() : 1.0;
}

QRectF DepthBars::rectFor(int row, qreal dpr) const
{
    if (row < 0 || row >= int(_bars.size()) || !inView(row))
        return {};
    // Whole device pixels, as drawn anyway: a step that moves no edge across a pixel changes nothing.
    const qreal w = std::round(_bars[std::size_t(row)].now * _span * dpr) / dpr;
    if (w <= 0)
        return {};
    const qreal x = _centred ? _originX - w / 2 : _originX - w;
    return {x, _rowTop + row * _rowHeight + _inset, w, _rowHeight - 2 * _inset};
}

QRectF DepthBars::barRect(int row) const
{
    return rectFor(row, pixelRatio());
}

void DepthBars::refresh()
{
    bool changed = false;
    const qreal dpr = pixelRatio(); // asked once per step, not per bar
    for (int i = 0; i < int(_bars.size()); ++i) {
        Bar& bar = _bars[std::size_t(i)];
        const QRectF r = rectFor(i, dpr);
        if (r != bar.drawn) {
            bar.drawn = r;
            changed = true;
        }
    }
    if (changed)
        update();
}

void DepthBars::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    refresh();
}

QSGNode* DepthBars::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    auto* root = old ? static_cast<Node*>(old) : new Node;
    while (root->bars.size() > _bars.size()) {
        root->drop(root->bars.back());
        root->bars.pop_back();
    }
    root->bars.resize(_bars.size(), nullptr);
    for (std::size_t i = 0; i < _bars.size(); ++i) {
        QSGRectangleNode*& node = root->bars[i];
        const QRectF& r = _bars[i].drawn;
        if (r.isEmpty()) {
            root->drop(node);
            continue;
        }
        if (!node) {
            node = window()->createRectangleNode();
            node->setColor(_color);
            node->setRect(r);
            root->appendChildNode(node);
            continue;
        }
        if (_colorChanged)
            node->setColor(_color);
        if (node->rect() != r)
            node->setRect(r);
    }
    _colorChanged = false;
    return root;
}
