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

class QVariantAnimation;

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
    /// Recomputes the ranges from the points (no points: the ranges stay as they were).
    void initData();
    /// The range state: maxX, minY and maxY.
    ai_spark::Range range() const { return _range; }
    /// The points drawn, (index, value): 30 zeros without points; mid-change, the values on their way.
    QList<QPointF> spotList() const;
    void paint(QPainter* painter) override;
    /// True while a change of points is being drawn over.
    bool isAnimating() const { return _t < 1; }

Q_SIGNALS:
    void changed();

private:
    QList<double> shownYs() const;
    double shownLower() const;
    double shownUpper() const;
    double shownMaxX() const;

    QVariantList _points;
    ai_spark::Range _range;
    // A change of points moves the line from what was drawn to the new values over 250 ms.
    QList<double> _fromYs;
    double _fromLower = 0, _fromUpper = 0, _fromMaxX = 1;
    double _t = 1;
    QVariantAnimation* _move = nullptr;
    QColor _positive{0x17, 0xC1, 0x86}, _negative{0xFD, 0x57, 0x60}, _divider{0xE5, 0xE5, 0xE5};
};
