#pragma once
// The depth bars of one side of an order book, one per row, drawn by one item on one clock.
//
// Rows stand rowHeight apart from rowTop; a bar is inset vertically by inset and spans share × span,
// rounded to whole device pixels, either ending at originX (leftward) or centred on it. A new share
// slides over 500 ms (in and out quadratically) from where the bar stands; a bar whose row is out of
// [viewTop, viewBottom) takes it at once and is not drawn, and with slidesFromNothing false a bar at
// zero appears at once too. Only a step that moves an edge across a device pixel asks for a frame.
// A bar with no width (or out of view) has no node: the renderer walks every node on each frame.
#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

class DepthBars : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int count READ count WRITE setCount NOTIFY layoutChanged)
    Q_PROPERTY(qreal rowTop READ rowTop WRITE setRowTop NOTIFY layoutChanged)
    Q_PROPERTY(qreal rowHeight READ rowHeight WRITE setRowHeight NOTIFY layoutChanged)
    Q_PROPERTY(qreal inset READ inset WRITE setInset NOTIFY layoutChanged)
    Q_PROPERTY(qreal originX READ originX WRITE setOriginX NOTIFY layoutChanged)
    Q_PROPERTY(qreal span READ span WRITE setSpan NOTIFY layoutChanged)
    Q_PROPERTY(bool centred READ centred WRITE setCentred NOTIFY layoutChanged)
    Q_PROPERTY(bool slidesFromNothing READ slidesFromNothing WRITE setSlidesFromNothing NOTIFY layoutChanged)
    Q_PROPERTY(qreal viewTop READ viewTop WRITE setViewTop NOTIFY layoutChanged)
    Q_PROPERTY(qreal viewBottom READ viewBottom WRITE setViewBottom NOTIFY layoutChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY layoutChanged)

public:
    explicit DepthBars(QQuickItem* parent = nullptr);
    ~DepthBars() override;

    int count() const { return int(_bars.size()); }
    void setCount(int count);
    qreal rowTop() const { return _rowTop; }
    void setRowTop(qreal v) { setLayout(_rowTop, v); }
    qreal rowHeight() const { return _rowHeight; }
    void setRowHeight(qreal v) { setLayout(_rowHeight, v); }
    qreal inset() const { return _inset; }
    void setInset(qreal v) { setLayout(_inset, v); }
    qreal originX() const { return _originX; }
    void setOriginX(qreal v) { setLayout(_originX, v); }
    qreal span() const { return _span; }
    void setSpan(qreal v) { setLayout(_span, v); }
    bool centred() const { return _centred; }
    void setCentred(bool v);
    bool slidesFromNothing() const { return _slidesFromNothing; }
    void setSlidesFromNothing(bool v);
    qreal viewTop() const { return _viewTop; }
    void setViewTop(qreal v);
    qreal viewBottom() const { return _viewBottom; }
    void setViewBottom(qreal v);
    QColor color() const { return _color; }
    void setColor(const QColor& c);

    /// The row's new share (clamped to 0..1); slide false sets it at once (a row just made).
    Q_INVOKABLE void setShare(int row, qreal share, bool slide = true);
    /// Where the row's bar is drawn now, in this item's coordinates (empty when not drawn).
    Q_INVOKABLE QRectF barRect(int row) const;
    /// Whether the row's bar is sliding.
    Q_INVOKABLE bool sliding(int row) const;

Q_SIGNALS:
    void layoutChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    class Clock;
    class Node;
    struct Bar
    {
        qreal from = 0;
        qreal to = 0;
        qreal now = 0;
        int start = 0; ///< clock time the slide began
        bool moving = false;
        QRectF drawn; ///< as last handed to the scene
    };
    friend class Clock;
    void setLayout(qreal& field, qreal v);
    void tick(int ms);
    bool inView(int row) const;
    QRectF rectFor(int row, qreal dpr) const;
    qreal pixelRatio() const;
    /// Asks for a frame when a bar's drawn rectangle changed.
    void refresh();

    std::vector<Bar> _bars;
    std::unique_ptr<Clock> _clock;
    qreal _rowTop = 0;
    qreal _rowHeight = 0;
    qreal _inset = 0;
    qreal _originX = 0;
    qreal _span = 0;
    bool _centred = false;
    bool _slidesFromNothing = true;
    qreal _viewTop = -qInf();
    qreal _viewBottom = qInf();
    QColor _color;
    bool _colorChanged = true;
};
