#pragma once
// The AI product cards' "30D ROI" sparkline drawn in C++, coloured by sign with a dashed zero line and a
// soft fill toward zero; its geometry is plain functions, so tests check it without a window. The
// evaluation radar lives in radarChart/.
#include <QColor>
#include <QList>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace ai_spark {
struct Range
{
    double maxX = 10;
    double minY = 0;
    double maxY = 0;
};
struct Series
{
    QList<QPointF> points;
    bool positive = true;
};
/// The ranges of n values; n = 0 leaves the state as it was.
Range initData(const QList<double>& ys, Range state = {});
/// The lower bound drawn: -5 for an all-zero range, else minY moved a fifth away from zero.
double lowerBound(const Range& r);
/// The line split where it crosses zero (a zero counts as positive).
QList<Series> splitLineData(const QList<QPointF>& points);
} // namespace ai_spark

class SpotGridTradeListItemKline : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY changed)
    Q_PROPERTY(QColor positiveColor MEMBER _positive NOTIFY changed)
    Q_PROPERTY(QColor negativeColor MEMBER _negative NOTIFY changed)
    Q_PROPERTY(QColor dividerColor MEMBER _divider NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)

public:
    explicit SpotGridTradeListItemKline(QQuickItem* parent = nullptr);
    QVariantList points() const { return _points; }
    void setPoints(const QVariantList& points);
    bool isEmpty() const { return _points.isEmpty(); }
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    QVariantList _points;
    ai_spark::Range _range;
    QColor _positive{0x17, 0xC1, 0x86}, _negative{0xFD, 0x57, 0x60}, _divider{0xE5, 0xE5, 0xE5};
};
