#pragma once
// The stage funnel of the member tab: an inverted triangle with rounded corners, filled with a
// deepening gradient and cut into four equal bands by white lines. It depends on its size alone.
#include <QQuickPaintedItem>

class InvertedEquilateralTrianglePainter : public QQuickPaintedItem
{
    Q_OBJECT

public:
    explicit InvertedEquilateralTrianglePainter(QQuickItem* parent = nullptr);
    void paint(QPainter* painter) override;
};
