#pragma once
// The small arrow on the "+" menu's card: fills the triangle from the middle of its top edge to its
// bottom corners with one colour.
#include <QColor>
#include <QQuickPaintedItem>

class TrianglePainter : public QQuickPaintedItem
{
    Q_OBJECT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)

public:
    explicit TrianglePainter(QQuickItem* parent = nullptr);

    QColor color() const { return _color; }
    void setColor(const QColor& color);
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void colorChanged();

private:
    QColor _color = Qt::white;
};
